import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import ComputerManager 1.0
import "qrc:/gui/theme"
import "../support/AppPage.js" as AppPage
import "../support/Find.js" as Find
import "../support/Gamepad.js" as Gamepad

// Launching, resuming and quitting apps from the app page's tiles, menus and
// quit question, in the real window against the local test host. The stream
// and quit transition pages are recording stand-ins here: what matters is
// what the app page hands them.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0
    readonly property int desktop: 1
    readonly property int racer: 2
    readonly property int placeholder: 3
    readonly property int tagged: 4

    TestCase {
        id: testCase
        name: "AppLaunch"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named("stackView")
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        function control(body, path) {
            return AppPage.control(this, root.hostPort, body, path)
        }

        function part(item, name) {
            return QmlTestSupport.findObject(item, name)
        }

        function tile(page, name) {
            return AppPage.waitForCover(this, QmlTestSupport, page, name)
        }

        function placeholderTile(page) {
            tryVerify(() => AppPage.tileNamed(page, "Placeholder Art") !== null, 15000)
            return AppPage.tileNamed(page, "Placeholder Art")
        }

        // The host runs appId (0: nothing) and the page's tiles show it.
        function runOnHost(page, appId) {
            control({ running_app: appId })
            tryVerify(() => page.appModel.getRunningAppId() === appId, 15000, "the host's running app reaches the page")
        }

        function openPage(properties) {
            const page = AppPage.openPage(this, stack(), properties)
            tryCompare(page, "count", 4, 15000, "the host's apps")
            return page
        }

        function currentPage() {
            return stack().currentItem
        }

        function waitForPage(objectName, message) {
            tryVerify(() => currentPage() !== null && currentPage().objectName === objectName, 5000, message)
            settle()
            return currentPage()
        }

        function menuOf(appTile) {
            tryVerify(() => appTile.appContextMenu !== null, 5000, "menu built")
            return appTile.appContextMenu
        }

        function findMenuItem(menu, name) {
            for (let i = 0; i < menu.count; i++) {
                if (menu.itemAt(i).objectName === name)
                    return menu.itemAt(i)
            }
            return null
        }

        function openMenuOn(appTile) {
            const menu = menuOf(appTile)
            appTile.openContextMenu(false)
            tryVerify(() => menu.opened, 3000, "menu opened")
            return menu
        }

        // A changed mark recreates the tiles, and the menu with its tile.
        function trigger(appTile, name) {
            const menu = openMenuOn(appTile)
            const item = findMenuItem(menu, name)
            verify(item.visible && item.enabled, name + " usable")
            item.triggered()
            tryVerify(() => !menu || !menu.visible, 3000, "menu closed")
        }

        function overlayButton(appTile, name) {
            tryVerify(() => part(appTile, name) !== null, 5000, name + " built")
            return part(appTile, name)
        }

        function windowShot(name) {
            waitForRendering(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("applaunch", name)), name)
        }

        function dialog() {
            return named("quitAppDialog")
        }

        function initTestCase() {
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Test Host",
                running_app: 0,
                apps: [
                    { id: root.desktop, title: "Desktop", color: "#2f6fdf" },
                    { id: root.racer, title: "Steamy Racer", color: "#df5f2f" },
                    { id: root.placeholder, title: "Placeholder Art", boxart_width: 628, boxart_height: 888 },
                    { id: root.tagged, title: "<i>Arcade</i>", color: "#5faf3f" }
                ]
            })
            verify(root.hostPort !== 0, "test host started")
            QmlTestSupport.redirectQmlFile(root, "qrc:/gui/StreamSegue.qml",
                                           QmlTestSupport.sourceFileUrl("tests/qml/support/StreamPageStandIn.qml"))
            QmlTestSupport.redirectQmlFile(root, "qrc:/gui/QuitSegue.qml",
                                           QmlTestSupport.sourceFileUrl("tests/qml/support/QuitPageStandIn.qml"))
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppPage.openShell(this)
            settle()
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        function cleanup() {
            if (dialog().visible)
                dialog().close()
            stack().pop(null)
            settle()
            control({}, "faults/clear")
            control({ running_app: 0 })
            // Marks a failed test left behind.
            const all = AppPage.openPage(this, stack(), { showHiddenGames: true })
            for (let row = 0; row < all.count; row++) {
                const app = all.itemAtIndex(row).model
                if (app.hidden)
                    all.appModel.setAppHidden(row, false)
                if (app.directLaunch)
                    all.appModel.setAppDirectLaunch(row, false)
            }
            stack().pop(null)
            settle()
        }

        // Click, Return and the menu on an app while nothing runs launch it;
        // on the running app Resume and its menu resume it, and its cover
        // and Return do not launch.
        function test_1_launch_and_resume() {
            const page = openPage()
            const desktop = tile(page, "Desktop")

            mouseClick(desktop)
            let stream = waitForPage("streamPageStandIn", "click launches")
            compare(stream.appName, "Desktop")
            compare(stream.boxArtUrl, String(desktop.model.boxart))
            verify(stream.session !== null, "a session for the launch")
            compare(stream.isResume, false)
            stack().pop()
            settle()

            page.currentIndex = 1
            page.forceActiveFocus()
            QmlTestSupport.sendKey(Qt.Key_Return)
            stream = waitForPage("streamPageStandIn", "Return launches")
            compare(stream.appName, "Steamy Racer")
            compare(stream.isResume, false)
            stack().pop()
            settle()

            runOnHost(page, root.desktop)
            const running = tile(page, "Desktop")
            const resumeCases = [
                { tag: "Resume button", act: () => mouseClick(overlayButton(running, "resumeButton")) },
                { tag: "Resume Game in the menu", act: () => trigger(running, "launchItem") }
            ]
            for (const c of resumeCases) {
                c.act()
                stream = waitForPage("streamPageStandIn", c.tag)
                compare(stream.appName, "Desktop", c.tag)
                compare(stream.isResume, true, c.tag)
                stack().pop()
                settle()
            }

            // The cover of a running app is no launch button.
            verify(overlayButton(running, "resumeButton").focusPolicy === Qt.NoFocus)
            mouseClick(running, running.width / 2, 20)
            compare(stack().depth, 2, "a click on the running cover pushes nothing")
            verify(!dialog().visible)

            // Return on it opens its menu on the tile.
            page.currentIndex = 0
            page.forceActiveFocus()
            QmlTestSupport.sendKey(Qt.Key_Return)
            const menu = menuOf(running)
            tryVerify(() => menu.opened, 3000, "Return opens the menu")
            compare(stack().depth, 2, "and launches nothing")
            compare(findMenuItem(menu, "launchItem").text, "Resume Game")
            verify(findMenuItem(menu, "quitItem").visible)
            verify(findMenuItem(menu, "launchItem").activeFocus, "the first entry holds the focus")
            menu.close()
        }

        // App B while A runs: the question names A; No leaves everything;
        // Yes pushes the quit page for A with B to follow, and the host quits A.
        function test_2_launch_while_another_runs() {
            const page = openPage()
            runOnHost(page, root.desktop)
            const racer = tile(page, "Steamy Racer")

            mouseClick(racer)
            tryVerify(() => dialog().opened, 3000, "question opened")
            compare(dialog().text, "Are you sure you want to quit Desktop? Any unsaved progress will be lost.")
            verify(dialog().standardButton(Dialog.No).activeFocus, "No holds the focus")
            windowShot("quit-question")
            dialog().standardButton(Dialog.No).clicked()
            tryVerify(() => !dialog().visible)
            compare(stack().depth, 2, "No pushes nothing")
            compare(control().running_app, root.desktop, "and quits nothing")

            trigger(racer, "launchItem")
            tryVerify(() => dialog().opened, 3000, "the menu's launch asks as well")
            page.selectedDisplayTarget = "vdd"
            dialog().standardButton(Dialog.Yes).clicked()
            const quit = waitForPage("quitPageStandIn", "Yes pushes the quit page")
            compare(quit.appName, "Desktop")
            compare(quit.nextAppName, "Steamy Racer")
            compare(quit.nextBoxArtUrl, String(racer.model.boxart))
            verify(quit.nextSession !== null, "the next session is made at Yes")
            tryVerify(() => quit.completed, 15000, "the quit is reported")
            compare(quit.outcome, undefined, "success")
            compare(control().running_app, 0, "the host quit the app")
        }

        // Quit Game (button or menu): the question names the running app, as
        // text; Yes quits without a follow-up; a refused quit reports the
        // host's error and the app keeps running.
        function test_3_quit_game_data() {
            return [
                { tag: "Quit button", app: root.desktop, name: "Desktop", byMenu: false, refused: false },
                { tag: "Quit Game in the menu", app: root.tagged, name: "<i>Arcade</i>", byMenu: true, refused: false },
                { tag: "refused by the host", app: root.desktop, name: "Desktop", byMenu: false, refused: true }
            ]
        }

        function test_3_quit_game(data) {
            const page = openPage()
            runOnHost(page, data.app)
            const running = tile(page, data.name)
            if (data.refused)
                control({ kind: "xml_status", command: "cancel", status: 599, message: "Not started here" }, "fault")
            if (data.byMenu)
                trigger(running, "quitItem")
            else
                mouseClick(overlayButton(running, "quitButton"))
            tryVerify(() => dialog().opened, 3000, "question opened")
            compare(dialog().text, "Are you sure you want to quit " + data.name + "? Any unsaved progress will be lost.")
            compare(Find.childByName(dialog().contentItem, "message").textFormat, Text.PlainText, "host names are never markup")
            dialog().standardButton(Dialog.Yes).clicked()

            const quit = waitForPage("quitPageStandIn", "quit page")
            compare(quit.appName, data.name)
            compare(quit.nextAppName, null)
            compare(quit.nextBoxArtUrl, "")
            compare(quit.nextSession, null)
            tryVerify(() => quit.completed, 15000, "the quit is reported")
            if (data.refused) {
                verify(String(quit.outcome).indexOf("wasn't started by this PC") >= 0, String(quit.outcome))
                compare(control().running_app, data.app, "still running")
            } else {
                compare(quit.outcome, undefined)
                compare(control().running_app, 0)
            }
        }

        // Marked through the menu, the app launches by itself on a page's
        // first activation only; another running app blocks it silently; the
        // marked app running itself is resumed.
        function test_4_direct_launch() {
            const scout = openPage()
            trigger(tile(scout, "Steamy Racer"), "directLaunchItem")
            tryVerify(() => AppPage.tileNamed(scout, "Steamy Racer").model.directLaunch)
            stack().pop()
            settle()

            const cases = [
                { tag: "nothing runs", running: 0, launches: true, isResume: false },
                { tag: "another app runs", running: root.desktop, launches: false },
                { tag: "the marked app runs", running: root.racer, launches: true, isResume: true }
            ]
            for (const c of cases) {
                control({ running_app: c.running })
                // The page reads the host record, which the next poll brings.
                const probe = openPage({ showHiddenGames: true })
                tryVerify(() => probe.appModel.getRunningAppId() === c.running, 15000, c.tag)
                stack().pop()
                settle()

                const page = openPage()
                compare(page.showGames, true, c.tag)
                if (c.launches) {
                    const stream = waitForPage("streamPageStandIn", c.tag)
                    compare(stream.appName, "Steamy Racer", c.tag)
                    compare(stream.isResume, c.isResume, c.tag)
                    // Back from the stream: not launched again.
                    stack().pop()
                    settle()
                    compare(currentPage(), page, c.tag)
                } else {
                    verify(!dialog().visible, c.tag + ": no question")
                }
                compare(stack().depth, 2, c.tag)
                stack().pop()
                settle()
            }

            const last = openPage({ showHiddenGames: true })
            last.appModel.setAppDirectLaunch(1, false)
        }

        // The menu's entries follow the row: table of app states.
        function test_5_menu_states() {
            const page = openPage()
            runOnHost(page, root.desktop)
            page.appModel.setAppDirectLaunch(1, true)
            page.appModel.setAppHidden(2, true)
            stack().pop()
            settle()

            const all = openPage({ showHiddenGames: true })
            const cases = [
                { tag: "running", name: "Desktop", launch: "Resume Game", quit: true,
                  direct: [true, false], hide: [false, false] },
                { tag: "direct launch", name: "Steamy Racer", launch: "Launch Game", quit: false,
                  direct: [true, true], hide: [false, false] },
                { tag: "hidden", name: "Placeholder Art", launch: "Launch Game", quit: false,
                  direct: [false, false], hide: [true, true] },
                { tag: "plain", name: "<i>Arcade</i>", launch: "Launch Game", quit: false,
                  direct: [true, false], hide: [true, false] }
            ]
            for (const c of cases) {
                const appTile = c.name === "Placeholder Art" ? placeholderTile(all) : tile(all, c.name)
                // Entries of a closed menu are never visible.
                const menu = openMenuOn(appTile)
                compare(findMenuItem(menu, "launchItem").text, c.launch, c.tag)
                compare(findMenuItem(menu, "quitItem").visible, c.quit, c.tag)
                const direct = findMenuItem(menu, "directLaunchItem")
                compare([direct.enabled, direct.checked], c.direct, c.tag + ": direct launch enabled, checked")
                const hide = findMenuItem(menu, "hideItem")
                compare([hide.enabled, hide.checked], c.hide, c.tag + ": hide enabled, checked")
                if (c.tag === "running")
                    windowShot("running-app-menu")
                menu.close()
                tryVerify(() => !menu.visible)
            }
            windowShot("hidden-tile")

            // A hidden running app can always be shown again.
            all.appModel.setAppHidden(0, true)
            const hiddenRunning = openMenuOn(tile(all, "Desktop"))
            verify(findMenuItem(hiddenRunning, "hideItem").enabled, "hidden and running: Hide enabled")
            hiddenRunning.close()
            all.appModel.setAppHidden(0, false)

            // Direct launch is one app per host.
            trigger(tile(all, "<i>Arcade</i>"), "directLaunchItem")
            tryVerify(() => tile(all, "<i>Arcade</i>").model.directLaunch, 3000)
            tryVerify(() => !tile(all, "Steamy Racer").model.directLaunch, 3000, "the other mark is cleared")
            verify(findMenuItem(menuOf(tile(all, "<i>Arcade</i>")), "directLaunchItem").checked, "the entry follows")
            trigger(tile(all, "<i>Arcade</i>"), "directLaunchItem")
            tryVerify(() => !tile(all, "<i>Arcade</i>").model.directLaunch, 3000)
            trigger(placeholderTile(all), "hideItem")
            tryVerify(() => !placeholderTile(all).model.hidden, 3000, "shown again")
        }

        // A menu asked for before it is built opens at the pointer once built,
        // only while the page is still on top.
        function test_6_pending_menu() {
            const page = openPage()
            const cases = [
                { tag: "page on top", covered: false },
                { tag: "page covered meanwhile", covered: true }
            ]
            for (const c of cases) {
                const appTile = tile(page, "Desktop")
                const loader = part(appTile, "appContextMenuLoader")
                // Back to the state of a tile that has just appeared.
                loader.active = false
                compare(appTile.appContextMenu, null, c.tag)
                mouseClick(appTile, 60, 80, Qt.RightButton)
                compare(appTile.pendingMenuRequest, appTile.menuAtPointer, c.tag)
                if (c.covered) {
                    stack().push(Qt.createComponent("../support/StreamPageStandIn.qml").createObject(stack()))
                    settle()
                }
                loader.active = true
                tryVerify(() => appTile.appContextMenu !== null, 5000, c.tag + ": built")
                compare(appTile.pendingMenuRequest, 0, c.tag)
                if (c.covered) {
                    verify(!appTile.appContextMenu.visible, c.tag + ": no menu over another page")
                    stack().pop()
                    settle()
                } else {
                    tryVerify(() => appTile.appContextMenu.opened, 3000, c.tag + ": opened")
                    const at = appTile.mapToItem(null, appTile.appContextMenu.x, appTile.appContextMenu.y)
                    const pointer = appTile.mapToItem(null, 60, 80)
                    verify(Math.abs(at.x - pointer.x) <= 2 && Math.abs(at.y - pointer.y) <= 2,
                           c.tag + ": at the pointer " + JSON.stringify(at) + " " + JSON.stringify(pointer))
                    appTile.appContextMenu.close()
                    tryVerify(() => !appTile.appContextMenu.visible)
                }
            }
        }

        // The host's app list changes while the question is open: Yes still
        // starts the app that was chosen, or, when it is gone, quits without one.
        function test_7_follow_up_app_found_again_data() {
            return [
                { tag: "rows moved", apps: [root.placeholder, root.tagged, root.desktop, root.racer], racerRow: 3 },
                { tag: "chosen app gone", apps: [root.desktop, root.placeholder, root.tagged], racerRow: -1 }
            ]
        }

        function test_7_follow_up_app_found_again(data) {
            const page = openPage()
            runOnHost(page, root.desktop)
            const racer = tile(page, "Steamy Racer")
            const racerArt = String(racer.model.boxart)
            compare(racer.index, 1)
            mouseClick(racer)
            tryVerify(() => dialog().opened, 3000)
            verify(QmlTestSupport.setHostApps(ComputerManager, 0, data.apps))
            tryCompare(page, "count", data.apps.length, 5000)
            compare(page.rowOfApp(root.racer), data.racerRow)
            dialog().standardButton(Dialog.Yes).clicked()
            const quit = waitForPage("quitPageStandIn", "quit page")
            if (data.racerRow >= 0) {
                compare(quit.nextAppName, "Steamy Racer")
                compare(quit.nextBoxArtUrl, racerArt, "the chosen app's art, not the row's new occupant's")
                verify(quit.nextSession !== null)
            } else {
                compare(quit.nextAppName, null)
                compare(quit.nextSession, null)
            }
            tryVerify(() => quit.completed, 15000, "the quit goes ahead")
            verify(QmlTestSupport.setHostApps(ComputerManager, 0, [root.desktop, root.racer, root.placeholder, root.tagged]))
        }

        // The gamepad: A launches, X opens any app's menu, A on Quit Game asks
        // with the focus on No, B closes the question.
        function test_8_gamepad() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            const page = openPage()
            compare(page.currentIndex, 0, "a gamepad user starts on the first tile")
            tile(page, "Desktop")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA,
                          () => currentPage().objectName === "streamPageStandIn", "A launches")
            compare(currentPage().appName, "Desktop")
            compare(currentPage().isResume, false)
            stack().pop()
            settle()

            runOnHost(page, root.desktop)
            const running = tile(page, "Desktop")
            tryVerify(() => page.activeFocus)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonX, () => menuOf(running).opened, "X opens the menu")
            verify(findMenuItem(menuOf(running), "launchItem").activeFocus)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown,
                          () => findMenuItem(menuOf(running), "quitItem").activeFocus, "down to Quit Game")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => dialog().opened, "A asks")
            verify(dialog().standardButton(Dialog.No).activeFocus, "No holds the focus")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => !dialog().visible, "B closes")
            compare(stack().depth, 2)
            compare(control().running_app, root.desktop)

            // X on an app that does not run opens its menu too.
            page.currentIndex = 1
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonX,
                          () => menuOf(page.currentItem).opened, "X on a stopped app")
            menuOf(page.currentItem).close()
            QmlTestSupport.detachVirtualGamepads()
        }

        // The running looks: buttons over the dimmed cover with the LIVE
        // badge, and raised, undimmed buttons on a placeholder cover.
        function test_9_running_overlay() {
            const page = openPage()
            runOnHost(page, root.desktop)
            const running = tile(page, "Desktop")
            overlayButton(running, "resumeButton")
            const overlay = part(running, "runningOverlayLoader")
            verify(part(running, "overlayDim").visible, "a real cover is dimmed")
            compare(overlay.height, part(running, "tileBody").height - part(running, "infoBar").height,
                    "the overlay stops above the info bar")
            compare([overlayButton(running, "resumeButton").width, overlayButton(running, "quitButton").height], [62, 62])
            verify(part(running, "liveBadge").visible)
            compare(part(running, "liveText").text, "\u25CF Live")
            const badge = part(running, "liveBadge")
            const glow = part(running, "liveGlow")
            compare([glow.width, glow.height], [badge.width + 6, badge.height + 6])
            windowShot("running-tile")

            runOnHost(page, root.placeholder)
            const placeholder = placeholderTile(page)
            overlayButton(placeholder, "resumeButton")
            verify(!part(placeholder, "overlayDim").visible, "a placeholder is not dimmed")
            const row = part(placeholder, "overlayButtons")
            const overlayItem = part(placeholder, "runningOverlay")
            // Centring snaps to whole pixels.
            fuzzyCompare(row.y + row.height / 2, overlayItem.height / 2 - 70, 0.5, "buttons 70 px above the centre")
            compare(part(placeholder, "runningOverlayLoader").height, part(placeholder, "tileBody").height,
                    "no info bar to stop at")
            verify(!part(running, "liveBadge").visible, "the mark moved")
            windowShot("running-placeholder-tile")
        }
    }
}
