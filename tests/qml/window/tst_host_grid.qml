import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow

// The host page in the real window against local test hosts on loopback:
// tiles from the host list, pairing from a tile, the app page, the context
// menu with its dialogs, the virtual gamepad and the searching state.
//
// The functions share one window and the hosts and run in the order of
// their numbers (Qt Quick Test runs them by name): the pairing (02) lets
// the later menus open Bravo's apps, the renaming (06a) and deletion (07)
// change the tiles the ones after them find, and the stopped hosts (10)
// leave the searching state (11) last.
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
        property int vintagePort: 0
        property int cedarPort: 0
        property int duskPort: 0
        readonly property string markupName: "<b>Den</b> & <i>x</i>"
        // Named like the product: the unsupported-version text must not
        // rebrand a host name.
        readonly property string vintageName: "Corvantis Box"

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function page() {
            return named("stackView").currentItem
        }

        function settle() {
            tryCompare(named("stackView"), "busy", false)
        }

        function tileNamed(grid, name) {
            for (let i = 0; i < grid.count; ++i) {
                const tile = grid.itemAtIndex(i)
                if (tile !== null && tile.name === name)
                    return tile
            }
            return null
        }

        function waitOnline(grid, name) {
            tryVerify(() => { const t = tileNamed(grid, name); return t !== null && t.online }, 30000, name + " online")
            return tileNamed(grid, name)
        }

        // Grabbing renders the window afresh: no frame to wait for.
        function windowShot(name) {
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

        // The menu of a tile, opened from the keyboard.
        function openMenu(grid, tile) {
            grid.forceActiveFocus()
            grid.currentIndex = tile.index
            keyClick(Qt.Key_Menu)
            tryVerify(() => tile.pcContextMenu !== null && tile.pcContextMenu.opened, 5000, "menu of " + tile.name)
            return tile.pcContextMenu
        }

        // A dialog of the page, made when first used: waits for what the
        // test did to make it.
        function made(name, timeout) {
            return AppWindow.dialog(this, QmlTestSupport, root.shell, name, timeout)
        }

        // Whether the page shows that dialog; one not made yet is not.
        function shows(name) {
            return AppWindow.shows(QmlTestSupport, root.shell, name)
        }

        function closeError() {
            const errorDialog = made("errorDialog")
            errorDialog.close()
            tryVerify(() => !errorDialog.visible)
        }

        function initTestCase() {
            // The newest server version this build knows; a host reporting a
            // later one is not supported.
            QmlTestSupport.storeSetting("latestsupportedversion-v1", "3.23.0.74")
            // Paired before the client starts, as the pairing tool leaves a
            // host. Its record also holds a local address that nothing
            // answers on, so that it has two addresses to choose from.
            alphaPort = QmlTestSupport.startTestHostWith({ name: "Alpha", address: "127.0.0.1", paired: true, localAddress: "127.0.0.9" })
            bravoPort = QmlTestSupport.startTestHostWith({ name: "Bravo", address: "127.0.0.2", uuid: "7b1c1f3e-0000-4000-8000-00000000b2a0", control: true,
                                                          // A real host waits for the PIN to be typed; this one
                                                          // holds its first pairing answer until the test has
                                                          // handed it the PIN shown (two attempts).
                                                          faults: [{ kind: "delay", command: "pair", when: { phrase: "getservercert" }, times: 2, delay_ms: 3000 }] })
            markupPort = QmlTestSupport.startTestHostWith({ name: markupName, address: "127.0.0.3", uuid: "7b1c1f3e-0000-4000-8000-00000000d3e0" })
            vintagePort = QmlTestSupport.startTestHostWith({ name: vintageName, address: "127.0.0.4", uuid: "7b1c1f3e-0000-4000-8000-0000000004a0",
                                                            scenario: { gfe_version: "9.1.0.0" } })
            cedarPort = QmlTestSupport.startTestHostWith({ name: "Cedar", address: "127.0.0.5", uuid: "7b1c1f3e-0000-4000-8000-0000000005c0" })
            duskPort = QmlTestSupport.startTestHostWith({ name: "Dusk", address: "127.0.0.6", uuid: "7b1c1f3e-0000-4000-8000-0000000006d0" })
            verify(Array.from([alphaPort, bravoPort, markupPort, vintagePort, cedarPort, duskPort]).every(port => port !== 0), "test hosts started")

            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            verify(root.shell !== null)
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
        }

        function cleanupTestCase() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHosts()
        }

        function test_01_tiles_and_app_page() {
            const grid = page()
            compare(grid.objectName, "Computers")
            compare(grid.currentIndex, -1, "no tile is current before the user acts")
            verify(tileNamed(grid, "Alpha") !== null, "the stored host is listed from the start")
            verify(!QmlTestSupport.findObject(grid, "searchingColumn").visible)

            ComputerManager.addNewHostManually("127.0.0.2:" + bravoPort)
            ComputerManager.addNewHostManually("127.0.0.3:" + markupPort)
            ComputerManager.addNewHostManually("127.0.0.4:" + vintagePort)
            ComputerManager.addNewHostManually("127.0.0.5:" + cedarPort)
            ComputerManager.addNewHostManually("127.0.0.6:" + duskPort)
            for (const name of ["Alpha", "Bravo", markupName, vintageName, "Cedar", "Dusk"])
                waitOnline(grid, name)
            tryVerify(() => tileNamed(grid, "Alpha").paired, 10000, "the stored host reads as paired")
            compare(grid.count, 6)

            const alpha = tileNamed(grid, "Alpha")
            const bravo = tileNamed(grid, "Bravo")
            verify(!bravo.paired)
            verify(!QmlTestSupport.findObject(alpha, "stateIcon").visible, "a paired online host shows no icon")
            const lock = QmlTestSupport.findObject(bravo, "stateIcon")
            verify(lock.visible && String(lock.source).indexOf("lock") >= 0, "an unpaired host shows the lock")
            compare([lock.sourceSize.width, lock.sourceSize.height].join("x"), "28x28")
            compare(QmlTestSupport.findObject(bravo, "pcNameText").text, "Bravo")

            // Six tiles at 1280 px: five in the first row, the left-over
            // width split between the two sides.
            root.shell.width = 1280
            tryCompare(grid, "width", 1280)
            compare(grid.itemsPerRow, 5)
            tryCompare(grid, "leftMargin", 30)
            compare(grid.rightMargin, 30)
            compare(grid.itemAtIndex(0).mapToItem(root.shell.contentItem, 0, 0).x, 30)
            windowShot("host-grid")

            // A paired host opens its app page, titled with its name.
            mouseClick(alpha)
            tryCompare(named("stackView"), "depth", 2)
            compare(page().objectName, "Alpha")
            compare(page().computerIndex, alpha.index)
            keyClick(Qt.Key_Escape)
            tryCompare(named("stackView"), "depth", 1)
            settle()
        }

        // Pairing from the tile: the PIN shown goes to the host; a wrong one
        // ends in the manager's error, the right one in a paired host.
        function test_02_pairing() {
            const grid = page()
            const bravo = tileNamed(grid, "Bravo")
            const lock = QmlTestSupport.findObject(bravo, "stateIcon")

            mouseClick(bravo)
            const pairDialog = made("pairDialog")
            tryVerify(() => pairDialog.opened, 5000, "pairing dialog open")
            verify(/^[0-9]{4}$/.test(pairDialog.pin), "four-digit PIN: " + pairDialog.pin)
            const wrongPin = pairDialog.pin.split("").map(digit => String((Number(digit) + 1) % 10)).join("")
            // Cancelling only closes the dialog: the pairing goes on, and its
            // failure is still reported.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !pairDialog.visible, 5000, "pairing dialog cancelled")
            postPin("127.0.0.2:" + bravoPort, wrongPin)
            const errorDialog = made("errorDialog", 30000)
            tryVerify(() => errorDialog.opened, 30000, "pairing failure reported")
            compare(errorDialog.text, "The PIN from the PC didn't match. Please try again.")
            compare(errorDialog.helpText, "")
            verify(!bravo.paired && lock.visible, "still unpaired after a wrong PIN")
            closeError()

            mouseClick(bravo)
            tryVerify(() => pairDialog.opened, 5000, "pairing dialog open again")
            windowShot("pairing-dialog")
            postPin("127.0.0.2:" + bravoPort, pairDialog.pin)
            tryVerify(() => !pairDialog.visible, 30000, "pairing dialog closes when pairing completes")
            tryVerify(() => bravo.paired, 10000, "the host reads as paired")
            verify(!lock.visible, "a paired online host shows no icon")
            verify(!errorDialog.visible)
        }

        function test_03_unsupported_server() {
            const grid = page()
            const tile = tileNamed(grid, vintageName)
            verify(tile.online && !tile.serverSupported)
            // A help text left from an earlier error.
            grid.showError("earlier", "left from before")
            closeError()
            const errorDialog = made("errorDialog")
            compare(errorDialog.helpText, "left from before")
            mouseClick(tile)
            tryVerify(() => errorDialog.opened, 5000, "unsupported version reported")
            compare(errorDialog.text, "The version of GeForce Experience on Corvantis Box is not supported by this build of Corvantis Rq. "
                                      + "You must update Corvantis Rq to stream from Corvantis Box.")
            compare(errorDialog.helpText, "")
            verify(!shows("pairDialog"), "no pairing starts")
            closeError()
            verify(!tile.paired)
        }

        // A host with two addresses: the dialog offers both beside "Auto",
        // preselects the active entry, warns about the untested one, and
        // only an accepted choice changes the host.
        function test_04_address_dialog() {
            const grid = page()
            const alpha = tileNamed(grid, "Alpha")
            const activeEntry = () => grid.computerModel.getConnectionAddressesForComputer(alpha.index).find(entry => entry.isActive)

            // One real address: nothing to choose, no dialog.
            const bravoMenu = openMenu(grid, tileNamed(grid, "Bravo"))
            verify(!QmlTestSupport.findObject(bravoMenu, "selectAddressItem").visible)
            bravoMenu.close()
            grid.showAddressSelectionForComputer(tileNamed(grid, "Bravo").index, "Bravo", false)
            verify(!shows("selectAddressDialog") && !shows("errorDialog"))

            // Asked to open the apps afterwards, one address goes straight there.
            grid.showAddressSelectionForComputer(tileNamed(grid, "Bravo").index, "Bravo", true)
            tryCompare(named("stackView"), "depth", 2)
            compare(page().objectName, "Bravo")
            keyClick(Qt.Key_Escape)
            tryCompare(named("stackView"), "depth", 1)
            settle()
            verify(!shows("selectAddressDialog"))

            const menu = openMenu(grid, alpha)
            const item = QmlTestSupport.findObject(menu, "selectAddressItem")
            verify(item.visible, "two addresses: the choice is offered")
            item.triggered()
            const dialog = made("selectAddressDialog")
            const combo = QmlTestSupport.findObject(dialog, "addressCombo")
            const warning = QmlTestSupport.findObject(dialog, "untestedWarning")
            tryVerify(() => dialog.opened, 5000, "address dialog open")
            compare(QmlTestSupport.findObject(dialog, "promptText").text, "Choose the IP address to connect to Alpha:")
            compare(dialog.addresses.length, 3)
            compare(combo.currentIndex, 0, "Auto is active before anything is pinned")
            verify(QmlTestSupport.findObject(dialog, "autoNote").visible)
            const local = dialog.addresses.findIndex(entry => entry.address === "127.0.0.9")
            const manual = dialog.addresses.findIndex(entry => entry.address === "127.0.0.1")
            verify(local > 0 && manual > 0)
            combo.currentIndex = local
            verify(warning.visible, "the address nothing answered on is untested")
            windowShot("address-dialog-from-page")
            combo.currentIndex = manual
            verify(!warning.visible, "the polled address is tested")
            dialog.accept()
            tryVerify(() => !dialog.visible)
            compare(activeEntry().address, "127.0.0.1", "the chosen address is pinned")
            verify(!shows("errorDialog"))
            compare(dialog.pcIndex, -1, "reset when closed")

            // Cancel changes nothing; the pinned entry is preselected.
            grid.showAddressSelectionForComputer(alpha.index, "Alpha", false)
            tryVerify(() => dialog.opened)
            compare(combo.currentIndex, manual)
            combo.currentIndex = 0
            dialog.reject()
            tryVerify(() => !dialog.visible)
            compare(activeEntry().address, "127.0.0.1")

            // Auto resets the host to automatic selection.
            grid.showAddressSelectionForComputer(alpha.index, "Alpha", false)
            tryVerify(() => dialog.opened)
            combo.currentIndex = 0
            dialog.accept()
            tryVerify(() => !dialog.visible)
            verify(activeEntry().isAuto === true, "back to automatic selection")
            verify(!shows("errorDialog"))
        }

        // Without the outside test servers the test cannot run: the waiting
        // text with the spinner, then the -1 text with the warning picture.
        function test_05_network_test() {
            const grid = page()
            const menu = openMenu(grid, tileNamed(grid, "Alpha"))
            const testNetwork = QmlTestSupport.findObject(menu, "testNetworkItem") as MenuItem
            testNetwork.triggered()
            const dialog = made("testConnectionDialog")
            const spinner = QmlTestSupport.findObject(dialog, "spinner")
            verify(dialog.visible)
            compare(dialog.text, "Corvantis Rq is testing your network connection to determine if any required ports are blocked.\n\nThis may take a few seconds…")
            verify(dialog.showSpinner && spinner.visible)
            tryVerify(() => !dialog.showSpinner, 10000, "result arrives")
            compare(String(dialog.imageSrc), "qrc:/res/baseline-warning-24px.svg")
            compare(dialog.text, "The network test could not be performed because none of Corvantis Rq's connection testing servers were reachable from this PC. "
                                 + "Check your Internet connection or try again later.")
            tryVerify(() => dialog.opened)
            windowShot("network-test-result")
            dialog.close()
            tryVerify(() => !dialog.visible)

            // The other two outcomes, as the model reports them.
            const outcomes = [
                { result: 0, ports: "", picture: "qrc:/res/baseline-check_circle_outline-24px.svg",
                  text: "This network does not appear to be blocking Corvantis Rq. If you still have trouble connecting, check your PC's firewall settings.\n\n"
                        + "If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC's Internet connection." },
                { result: 2, ports: "TCP 47984\nUDP 47998", picture: "qrc:/res/baseline-error_outline-24px.svg",
                  text: "Your PC's current network connection seems to be blocking Corvantis Rq. Streaming over the Internet may not work while connected to this network.\n\n"
                        + "The following network ports were blocked:\nTCP 47984\nUDP 47998" },
            ]
            for (const outcome of outcomes) {
                dialog.showSpinner = true
                dialog.connectionTestComplete(outcome.result, outcome.ports)
                compare(dialog.text, outcome.text, "result " + outcome.result)
                compare(String(dialog.imageSrc), outcome.picture, "result " + outcome.result)
                verify(!dialog.showSpinner, "result " + outcome.result)
            }
            // A later opening starts from the waiting text again.
            dialog.open()
            verify(dialog.showSpinner)
            verify(dialog.text.indexOf("is testing your network connection") > 0)
            dialog.close()
            tryVerify(() => !dialog.visible)
        }

        function test_06_gamepad() {
            const grid = page()
            const stack = named("stackView")
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            // The navigation passes over what is held when it first polls the
            // new controller: a shoulder button, which sends nothing outside
            // the settings pages, waits until that poll is behind.
            const shoulder = 9
            QmlTestSupport.setGamepadButton(shoulder, true)
            tryVerify(() => QmlTestSupport.gamepadButtonTakenIn(shoulder, true), 3000, "first poll")
            QmlTestSupport.setGamepadButton(shoulder, false)
            tryVerify(() => QmlTestSupport.gamepadButtonTakenIn(shoulder, false), 3000, "second poll")
            grid.forceActiveFocus()
            grid.currentIndex = 0

            // The D-pad moves between tiles; Up on the top row reaches the toolbar.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => grid.currentIndex === 1, "D-pad right")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadLeft, () => grid.currentIndex === 0, "D-pad left")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => grid.currentIndex === grid.itemsPerRow, "D-pad down")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadUp, () => grid.currentIndex === 0, "D-pad up")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadUp, () => !grid.activeFocus, "D-pad up to the toolbar")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => grid.activeFocus, "D-pad down into the page")

            // X opens the menu on the current tile, B closes it.
            const alpha = tileNamed(grid, "Alpha")
            grid.currentIndex = alpha.index
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonX, () => alpha.pcContextMenu !== null && alpha.pcContextMenu.opened, "X opens the menu")
            compare([alpha.pcContextMenu.x, alpha.pcContextMenu.y].join(","), "0,0", "on the tile, not at the cursor")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => !alpha.pcContextMenu.visible, "B closes the menu")

            // A opens the paired host's apps; B comes back to the same tile.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => stack.depth === 2 && !stack.busy, "A opens the app page")
            compare(page().objectName, "Alpha")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack.depth === 1 && !stack.busy, "B goes back")
            compare(grid.currentIndex, alpha.index, "the current tile is kept")

            // With nothing current, coming back with a controller attached
            // makes the first tile current.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => stack.depth === 2 && !stack.busy, "A opens the app page")
            grid.currentIndex = -1
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack.depth === 1 && !stack.busy, "B goes back")
            compare(grid.currentIndex, 0)
            QmlTestSupport.detachVirtualGamepads()
        }

        // Rename: an empty name changes nothing, the field starts empty at
        // every opening, and the on-screen keyboard hint shows only when a
        // controller is attached as the dialog opens.
        function test_06a_rename() {
            const grid = page()
            let dialog = null
            const rename = (name, withController) => {
                if (withController)
                    verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
                const menu = openMenu(grid, tileNamed(grid, name))
                QmlTestSupport.findObject(menu, "renameItem").triggered()
                const opened = made("renamePcDialog")
                verify(dialog === null || opened === dialog, "one rename dialog")
                dialog = opened
                const field = QmlTestSupport.findObject(dialog, "renameField")
                const hint = QmlTestSupport.findObject(dialog, "oskHint")
                tryVerify(() => dialog.opened && field.activeFocus, 5000, "rename dialog open on " + name)
                compare(field.text, "", "the field starts empty")
                compare(hint.visible, withController, "keyboard hint")
                QmlTestSupport.detachVirtualGamepads()
            }

            rename("Cedar", false)
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.visible)
            verify(tileNamed(grid, "Cedar") !== null, "an empty name renames nothing")

            rename("Cedar", true)
            for (const letter of "Cypress")
                keyClick(letter)
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.visible)
            tryVerify(() => tileNamed(grid, "Cypress") !== null, 5000, "renamed")
            verify(tileNamed(grid, "Cedar") === null)

            rename("Cypress", false)
            dialog.reject()
            tryVerify(() => !dialog.visible)
        }

        function test_07_menu_and_delete() {
            const grid = page()
            const bravo = tileNamed(grid, "Bravo")
            openMenu(grid, bravo)
            const viewAll = QmlTestSupport.findObject(bravo.pcContextMenu, "viewAllAppsItem")
            tryVerify(() => viewAll.activeFocus, 3000, "first usable entry focused")
            windowShot("host-menu")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !bravo.pcContextMenu.visible)

            grid.forceActiveFocus()
            keyClick(Qt.Key_Delete)
            const question = made("deletePcDialog")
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
            tryVerify(() => tileNamed(grid, "Bravo") === null, 1000, "no tile left for the host")
        }

        // A host name is outside text: shown as typed, never as markup.
        // The delete question holds a row number; when the rows re-sort
        // while it is open it closes, so that it cannot delete another host.
        function test_08_plain_names_and_stale_rows() {
            const grid = page()
            const tile = tileNamed(grid, markupName)
            const label = QmlTestSupport.findObject(tile, "pcNameText") as Text
            compare(label.text, markupName)
            compare(label.textFormat, Text.PlainText)
            windowShot("host-markup-name")

            const count = grid.count
            grid.forceActiveFocus()
            grid.currentIndex = tile.index
            keyClick(Qt.Key_Delete)
            const question = made("deletePcDialog")
            tryVerify(() => question.opened)
            compare(question.pcName, markupName)
            // "!" sorts before "<": the rows change order under the dialog.
            grid.computerModel.renameComputer(tileNamed(grid, "Alpha").index, "!Alpha")
            tryVerify(() => !question.visible, 5000, "the question closes when the rows change")
            compare(grid.count, count)
            verify(tileNamed(grid, markupName) !== null, "the host asked about is still there")
            verify(tileNamed(grid, "!Alpha") !== null)
        }

        function test_09_add_failure() {
            // Nothing listens on port 1 of loopback.
            ComputerManager.addNewHostManually("127.0.0.1:1")
            const errorDialog = made("errorDialog", 30000)
            tryVerify(() => errorDialog.opened, 30000, "add failure reported")
            // Which address failed, and why.
            compare(errorDialog.text, "Unable to connect to the specified PC.\n\n127.0.0.1:1 could not be added: Connection refused")
            compare(errorDialog.helpText, "Click the Help button for possible solutions.")
            closeError()
        }

        // A stopped host: warning icon, and a click opens its menu on the
        // tile with the status "Offline" and the entries an offline host has.
        function test_10_stopped_host() {
            const grid = page()
            QmlTestSupport.stopTestHosts()
            const tile = tileNamed(grid, "!Alpha")
            tryVerify(() => !tile.online && !tile.statusUnknown, 60000, "host seen offline")
            const icon = QmlTestSupport.findObject(tile, "stateIcon")
            verify(icon.visible && String(icon.source).indexOf("warning") >= 0, "offline warning icon")
            compare([icon.sourceSize.width, icon.sourceSize.height].join("x"), "32x32")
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
            tryVerify(() => !menu.visible)
        }

        // Without hosts the page searches, or says why it does not: discovery
        // switched off, or allowed but unable to run. The tests keep all
        // traffic on the machine (CORVANTIS_LOCAL_ONLY), so no discovery
        // engine runs here: the page must not claim a search and must point
        // at adding by address.
        function test_11_searching_states() {
            const grid = page()
            const column = QmlTestSupport.findObject(grid, "searchingColumn")
            const title = QmlTestSupport.findObject(grid, "searchingTitle")
            const text = QmlTestSupport.findObject(grid, "searchingText")
            const progress = QmlTestSupport.findObject(grid, "searchingProgress")
            const animation = QmlTestSupport.findObject(progress, "phaseAnimation")
            while (grid.count > 0) {
                verify(!column.visible)
                grid.computerModel.deleteComputer(0)
            }
            tryVerify(() => column.visible, 5000, "shown as the last host goes")
            verify(QmlTestSupport.pollingReferences(ComputerManager) > 0, "polling runs")
            compare(ComputerManager.discoveryActive, false, "no discovery without an engine")
            tryCompare(ComputerManager, "discoveryAvailable", false)
            const discovery = StreamingPreferences.enableMdns
            const states = [
                { mdns: true, title: "No Computers", text: "Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.", shot: "host-grid-discovery-unavailable" },
                { mdns: false, title: "No Computers", text: "Automatic PC discovery is disabled. Add your PC manually.", shot: "host-grid-no-computers" },
            ]
            for (const state of states) {
                StreamingPreferences.enableMdns = state.mdns
                compare(title.text, state.title, state.shot)
                compare(text.text, state.text, state.shot)
                compare(title.font.capitalization, Font.AllUppercase, state.shot)
                compare(progress.visible, false, state.shot + ": no progress bar for a search that does not run")
                compare(progress.running, false, state.shot)
                compare(animation.running, false, state.shot)
                windowShot(state.shot)
            }
            StreamingPreferences.enableMdns = discovery
        }
    }
}
