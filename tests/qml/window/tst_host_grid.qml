import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0

// The host page in the real window against local test hosts on loopback:
// tiles from the host list, pairing from a tile, the app page, the context
// menu and the delete question.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null

    TestCase {
        id: testCase
        name: "HostGrid"
        when: windowShown

        property int alphaPort: 0
        property int bravoPort: 0
        property int markupPort: 0
        readonly property string markupName: "<b>Den</b> & <i>x</i>"

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function page() {
            return named("stackView").currentItem
        }

        function tileNamed(grid, name) {
            for (let i = 0; i < grid.count; ++i) {
                const tile = grid.itemAtIndex(i)
                if (tile !== null && tile.name === name)
                    return tile
            }
            return null
        }

        function windowShot(name) {
            waitForRendering(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("pages", name)), name)
        }

        function postPin(address, pin) {
            let status = 0
            const request = new XMLHttpRequest()
            request.onreadystatechange = () => {
                if (request.readyState === XMLHttpRequest.DONE)
                    status = request.status
            }
            request.open("POST", "http://" + address + "/_testhost/state")
            request.setRequestHeader("Content-Type", "application/json")
            request.send(JSON.stringify({ pin: pin }))
            tryVerify(() => status !== 0, 5000, "control request answered")
            compare(status, 200)
        }

        function initTestCase() {
            // Paired before the client starts, as the pairing tool leaves a host.
            alphaPort = QmlTestSupport.startTestHostWith({ name: "Alpha", address: "127.0.0.1", paired: true })
            bravoPort = QmlTestSupport.startTestHostWith({ name: "Bravo", address: "127.0.0.2", uuid: "7b1c1f3e-0000-4000-8000-00000000b2a0", control: true,
                                                          // A real host waits for the PIN to be typed; this one
                                                          // holds its first pairing answer until the test has
                                                          // handed it the PIN shown.
                                                          faults: [{ kind: "delay", command: "pair", when: { phrase: "getservercert" }, times: 1, delay_ms: 3000 }] })
            markupPort = QmlTestSupport.startTestHostWith({ name: markupName, address: "127.0.0.3", uuid: "7b1c1f3e-0000-4000-8000-00000000d3e0" })
            verify(alphaPort !== 0 && bravoPort !== 0 && markupPort !== 0, "test hosts started")

            const component = Qt.createComponent("qrc:/gui/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            root.shell = component.createObject(null, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            verify(root.shell !== null)
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(named("stackView"), "busy", false)
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHosts()
        }

        function test_1_tiles_pairing_and_app_page() {
            const grid = page()
            compare(grid.objectName, "Computers")
            // Hosts of an earlier run may still be listed.
            compare(QmlTestSupport.findObject(grid, "searchingColumn").visible, grid.count === 0, "searching only without hosts")

            verify(tileNamed(grid, "Alpha") !== null, "the stored host is listed from the start")
            ComputerManager.addNewHostManually("127.0.0.2:" + bravoPort)
            tryVerify(() => { const t = tileNamed(grid, "Alpha"); return t !== null && t.online && t.paired }, 30000, "paired host online")
            tryVerify(() => { const t = tileNamed(grid, "Bravo"); return t !== null && t.online }, 30000, "second host online")
            verify(!QmlTestSupport.findObject(grid, "searchingColumn").visible)

            const alpha = tileNamed(grid, "Alpha")
            const bravo = tileNamed(grid, "Bravo")
            verify(!bravo.paired)
            verify(!QmlTestSupport.findObject(alpha, "stateIcon").visible, "a paired online host shows no icon")
            const lock = QmlTestSupport.findObject(bravo, "stateIcon")
            verify(lock.visible && String(lock.source).indexOf("lock") >= 0, "an unpaired host shows the lock")
            compare(QmlTestSupport.findObject(bravo, "pcNameText").text, "Bravo")
            windowShot("host-grid")

            // Pairing from the tile: the PIN shown is the one the host wants.
            mouseClick(bravo)
            const pairDialog = named("pairDialog")
            tryVerify(() => pairDialog.opened, 5000, "pairing dialog open")
            verify(/^[0-9]{4}$/.test(pairDialog.pin), "four-digit PIN: " + pairDialog.pin)
            windowShot("pairing-dialog")
            postPin("127.0.0.2:" + bravoPort, pairDialog.pin)
            tryVerify(() => !pairDialog.visible, 30000, "pairing dialog closes when pairing completes")
            tryVerify(() => bravo.paired, 10000, "the host reads as paired")
            verify(!lock.visible, "a paired online host shows no icon")
            verify(!named("errorDialog").visible)

            // A paired host opens its app page, titled with its name.
            for (const tile of [alpha, bravo]) {
                mouseClick(tile)
                tryCompare(named("stackView"), "depth", 2)
                compare(page().objectName, tile.name)
                compare(page().computerIndex, tile.index)
                keyClick(Qt.Key_Escape)
                tryCompare(named("stackView"), "depth", 1)
                tryCompare(named("stackView"), "busy", false)
            }
        }

        function test_2_menu_and_delete() {
            const grid = page()
            grid.forceActiveFocus()
            grid.currentIndex = tileNamed(grid, "Bravo").index
            keyClick(Qt.Key_Menu)
            const bravo = tileNamed(grid, "Bravo")
            tryVerify(() => bravo.pcContextMenu !== null && bravo.pcContextMenu.opened, 5000, "menu opened by the Menu key")
            const viewAll = QmlTestSupport.findObject(bravo.pcContextMenu, "viewAllAppsItem")
            tryVerify(() => viewAll.activeFocus, 3000, "first usable entry focused")
            windowShot("host-menu")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !bravo.pcContextMenu.visible)

            grid.forceActiveFocus()
            keyClick(Qt.Key_Delete)
            const question = named("deletePcDialog")
            tryVerify(() => question.opened, 5000, "delete question open")
            compare(question.pcName, "Bravo")
            const count = grid.count
            keyClick(Qt.Key_Return) // focus is on Cancel: nothing is deleted
            tryVerify(() => !question.visible)
            compare(grid.count, count)

            grid.forceActiveFocus()
            keyClick(Qt.Key_Delete)
            tryVerify(() => question.opened)
            question.accept()
            compare(grid.count, count - 1, "the tile goes at once")
            compare(tileNamed(grid, "Bravo"), null)
        }

        // A host name is outside text: shown as typed, never as markup.
        // The delete question holds a row number; when the rows re-sort
        // while it is open it closes, so that it cannot delete another host.
        function test_3_plain_names_and_stale_rows() {
            const grid = page()
            ComputerManager.addNewHostManually("127.0.0.3:" + markupPort)
            tryVerify(() => { const t = tileNamed(grid, markupName); return t !== null && t.online }, 30000, "markup host online")
            const tile = tileNamed(grid, markupName)
            const label = QmlTestSupport.findObject(tile, "pcNameText")
            compare(label.text, markupName)
            compare(label.textFormat, Text.PlainText)
            windowShot("host-markup-name")

            const count = grid.count
            grid.forceActiveFocus()
            grid.currentIndex = tile.index
            keyClick(Qt.Key_Delete)
            const question = named("deletePcDialog")
            tryVerify(() => question.opened)
            compare(question.pcName, markupName)
            // "!" sorts before "<": the rows change order under the dialog.
            grid.computerModel.renameComputer(tileNamed(grid, "Alpha").index, "!Alpha")
            tryVerify(() => !question.visible, 5000, "the question closes when the rows change")
            compare(grid.count, count)
            verify(tileNamed(grid, markupName) !== null, "the host asked about is still there")
            verify(tileNamed(grid, "!Alpha") !== null)
        }

        function test_4_add_failure() {
            const grid = page()
            const errorDialog = named("errorDialog")
            // Nothing listens on port 1 of loopback.
            ComputerManager.addNewHostManually("127.0.0.1:1")
            tryVerify(() => errorDialog.opened, 30000, "add failure reported")
            compare(errorDialog.text, "Unable to connect to the specified PC.")
            compare(errorDialog.helpText, "Click the Help button for possible solutions.")
            errorDialog.close()
            tryVerify(() => !errorDialog.visible)
        }

        // A stopped host: warning icon, and a click opens its menu on the
        // tile with the status "Offline" and the entries an offline host has.
        function test_5_stopped_host() {
            const grid = page()
            QmlTestSupport.stopTestHosts()
            const tile = tileNamed(grid, "!Alpha")
            tryVerify(() => !tile.online && !tile.statusUnknown, 60000, "host seen offline")
            const icon = QmlTestSupport.findObject(tile, "stateIcon")
            verify(icon.visible && String(icon.source).indexOf("warning") >= 0, "offline warning icon")
            mouseClick(tile)
            tryVerify(() => tile.pcContextMenu !== null && tile.pcContextMenu.opened, 5000, "menu opened by a click")
            const menu = tile.pcContextMenu
            compare(QmlTestSupport.findObject(menu, "statusItem").text, "PC Status: Offline")
            const shown = ["viewAllAppsItem", "selectAddressItem", "wakeItem", "testNetworkItem", "renameItem", "deleteItem", "detailsItem"]
                .filter(name => QmlTestSupport.findObject(menu, name).visible)
            const wake = tile.wakeable ? ["wakeItem"] : []
            compare(shown.join(" "), wake.concat(["testNetworkItem", "renameItem", "deleteItem", "detailsItem"]).join(" "))
            windowShot("host-offline-menu")
            menu.close()
        }
    }
}
