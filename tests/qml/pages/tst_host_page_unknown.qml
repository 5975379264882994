import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0

// The host page before any host has been polled (nothing polls until the
// last case): a stored host whose state is unknown, and the tile menus that are
// built in the background.
//
// The functions run in the order of their numbers (Qt Quick Test runs them
// by name): 3 starts the polling and stops the host, which ends the
// unknown state the others need.
Item {
    id: root
    width: 1280
    height: 720

    // The window's dark ground: the tile's name is drawn in light text.
    Rectangle {
        anchors.fill: parent
        color: "#101114"
    }

    StackView {
        id: stack
        anchors.fill: parent
    }

    Component {
        id: otherPage
        Item {}
    }

    TestCase {
        name: "HostPageUnknown"
        when: windowShown

        property var grid: null

        function nimbusTile() {
            tryVerify(() => grid.count === 1 && grid.itemAtIndex(0) !== null, 5000, "the stored host's tile")
            return grid.itemAtIndex(0)
        }

        // The tile's menu taken down and being built again in the background.
        function rebuildMenu(tile) {
            const loader = QmlTestSupport.findObject(tile, "pcContextMenuLoader")
            loader.active = false
            compare(tile.pcContextMenu, null)
            loader.active = true
            compare(tile.pcContextMenu, null, "still being built")
            return loader
        }

        function initTestCase() {
            // Stored before the host manager exists, which reads the list once.
            verify(QmlTestSupport.startTestHostWith({ name: "Nimbus", paired: true }) !== 0, "test host started")
            const component = Qt.createComponent("qrc:/gui/PcView.qml")
            compare(component.status, Component.Ready, component.errorString())
            grid = component.createObject(stack)
            stack.push(grid)
            tryCompare(stack, "busy", false)
        }

        function cleanupTestCase() {
            QmlTestSupport.stopTestHosts()
        }

        // Nobody polls on this page: the spinner shows the state is not
        // known but stands still, as nothing is in progress that would
        // change it (a turning spinner redraws the window at display rate).
        function test_1_unknown_status_shows_a_still_spinner() {
            const tile = nimbusTile()
            compare(tile.name, "Nimbus")
            verify(tile.statusUnknown && !tile.online)
            compare(ComputerManager.pollingActive, false)
            const spinner = QmlTestSupport.findObject(tile, "statusUnknownSpinner")
            verify(spinner.visible)
            verify(!QmlTestSupport.findObject(tile, "stateIcon").visible, "no state icon while unknown")
            const turn = QmlTestSupport.findObject(tile, "statusUnknownTurn")
            verify(turn !== null, "the spinner's animation")
            compare(turn.running, false, "no turning while nobody polls")
            let saved = false
            root.grabToImage(result => saved = result.saveToFile(QmlTestSupport.screenshotPath("pages", "host-unknown-status")))
            tryVerify(() => saved, 5000, "screenshot")

            // A click puts the menu on the tile, listing the host as offline.
            tryVerify(() => tile.pcContextMenu !== null, 5000, "menu built")
            mouseClick(tile)
            const menu = tile.pcContextMenu
            tryVerify(() => menu.opened, 5000, "menu open")
            compare([menu.x, menu.y].join(","), "0,0")
            compare(QmlTestSupport.findObject(menu, "statusItem").text, "PC Status: Offline")
            menu.close()
            tryVerify(() => !menu.visible)
        }

        // A request made before the menu exists is carried out once it is
        // built, and only while the page is still on top.
        function test_2_menu_requested_before_it_is_built() {
            const tile = nimbusTile()
            rebuildMenu(tile)
            tile.openContextMenu(false)
            compare(tile.pendingMenuRequest, 1)
            tryVerify(() => tile.pcContextMenu !== null && tile.pcContextMenu.opened, 5000, "opened once built")
            compare(tile.pendingMenuRequest, 0)
            tile.pcContextMenu.close()
            tryVerify(() => !tile.pcContextMenu.visible)

            const loader = rebuildMenu(tile)
            tile.openContextMenu(true)
            compare(tile.pendingMenuRequest, 2)
            stack.push(otherPage)
            tryCompare(stack, "busy", false)
            tryVerify(() => loader.status === Loader.Ready, 5000, "menu built under another page")
            compare(tile.pendingMenuRequest, 0, "the request is dropped")
            verify(!tile.pcContextMenu.visible)
            stack.pop()
            tryCompare(stack, "busy", false)
            verify(!tile.pcContextMenu.visible, "nor opened on return")
        }

        // Once the host is being asked, the spinner turns until the answer
        // (or its absence) makes the state known.
        function test_3_spinner_turns_while_polling() {
            const tile = nimbusTile()
            const turn = QmlTestSupport.findObject(tile, "statusUnknownTurn")
            verify(tile.statusUnknown && !turn.running)
            QmlTestSupport.stopTestHosts()
            ComputerManager.startPolling()
            tryVerify(() => turn.running || !tile.statusUnknown, 5000, "turning while the host is asked")
            ComputerManager.stopPollingAsync()
            compare(ComputerManager.pollingActive, false)
            // The change is announced from the event loop, not from inside
            // the call.
            tryVerify(() => !turn.running, 5000, "still again once polling stopped")
        }
    }
}
