import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import ComputerManager 1.0
import "qrc:/gui/theme"
import "../../support/qml/AppPage.js" as AppPage

// The app page in the real window against the local test host: tiles and
// their covers, the running mark, the background, the host going away and
// the pages going away after use.
//
// The functions share one window and host and run in the order of their
// numbers (Qt Quick Test runs them by name): 6b leaves the host running
// nothing, and 7 stops the host, so it comes last.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0
    readonly property string longName: "An Extremely Long Racing Game Title That Never Fits"

    SignalSpy {
        id: launchTried
        signalName: "showGamesChanged"
    }
    SignalSpy {
        id: resyncStarted
        signalName: "runningChanged"
    }

    TestCase {
        id: testCase
        name: "AppGrid"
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
            AppPage.control(this, root.hostPort, body, path)
        }

        function openPage(properties) {
            return AppPage.openPage(this, stack(), properties)
        }

        function tileNamed(page, name) {
            return AppPage.tileNamed(page, name)
        }

        function part(tile, name) {
            return QmlTestSupport.findObject(tile, name)
        }

        function waitForCover(page, name) {
            return AppPage.waitForCover(this, QmlTestSupport, page, name)
        }

        function windowShot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("appgrid", name)), name)
        }

        function initTestCase() {
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Test Host",
                running_app: 2,
                apps: [
                    { id: 1, title: "Desktop", color: "#2f6fdf" },
                    { id: 2, title: "Steamy Racer", color: "#df5f2f" },
                    { id: 3, title: "Placeholder Art", boxart_width: 628, boxart_height: 888 },
                    { id: 4, title: root.longName, color: "#5faf3f" },
                    { id: 5, title: "<b>Bold</b>", color: "#8f3fbf" }
                ]
            })
            verify(root.hostPort !== 0, "test host started")
            // The direct launch below starts nothing real.
            QmlTestSupport.redirectQmlFile(root, "qrc:/gui/StreamSegue.qml",
                                           QmlTestSupport.sourceFileUrl("tests/support/qml/StreamPageStandIn.qml"))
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
            stack().pop(null)
            settle()
        }

        // The page as a user sees it at a small and a full-HD window: whole
        // cells centred once they fill more than a row (a single row starts
        // at the left), the background to the bottom edge, and a menu over
        // box art and a dialog over tiles drawn opaque.
        function test_0_window_sizes() {
            const sizes = [
                { width: 1024, height: 600, margin: 42 },  // 4 of 5 per row: (1004 mod 230) / 2
                { width: 1920, height: 1080, margin: 10 }, // all 5 in one row
            ]
            const saved = [root.shell.width, root.shell.height]
            for (const size of sizes) {
                const tag = size.width + "x" + size.height
                root.shell.width = size.width
                root.shell.height = size.height
                const page = openPage()
                tryCompare(page, "count", 5, 15000, tag)
                tryCompare(page, "leftMargin", size.margin, 5000, tag)
                const first = waitForCover(page, "Desktop")
                tryVerify(() => first.mapToItem(page, 0, 0).x === size.margin, 5000,
                          tag + ": first tile at the margin, " + first.mapToItem(page, 0, 0).x)
                windowShot("app-page-" + tag)
                tileNamed(page, "Steamy Racer").openContextMenu(false)
                tryVerify(() => tileNamed(page, "Steamy Racer").appContextMenu !== null
                          && tileNamed(page, "Steamy Racer").appContextMenu.opened, 5000, tag + ": menu")
                windowShot("app-menu-over-art-" + tag)
                tileNamed(page, "Steamy Racer").appContextMenu.close()
                tryVerify(() => !tileNamed(page, "Steamy Racer").appContextMenu.visible, 5000, tag + ": menu closed")
                const dialog = part(page, "quitAppDialog")
                dialog.appName = "Steamy Racer"
                dialog.open()
                tryCompare(dialog, "opened", true, 5000, tag + ": dialog")
                windowShot("app-dialog-over-tiles-" + tag)
                dialog.close()
                tryCompare(dialog, "visible", false, 5000, tag + ": dialog closed")
                stack().pop(null)
                settle()
            }
            root.shell.width = saved[0]
            root.shell.height = saved[1]
        }

        function test_1_tiles() {
            const page = openPage()
            tryCompare(page, "count", 5, 15000, "the host's apps")
            compare(page.currentIndex, -1, "no tile chosen yet")

            const normal = waitForCover(page, "Desktop")
            verify(part(normal, "infoBar").visible, "a cover has its info bar")
            verify(part(normal, "appNameTextLoader").item === null, "no placeholder name over a cover")
            compare(part(normal, "nameLabel").text, "Desktop")
            compare(part(normal, "tileBody").width, 218)
            compare(part(normal, "appIcon").sourceSize, Qt.size(218, 285), "decoded at its size")

            const placeholder = tileNamed(page, "Placeholder Art")
            // The host serves a placeholder-size picture: it stays the placeholder.
            tryVerify(() => QmlTestSupport.findObject(placeholder, "appNameText") !== null, 15000)
            const bigName = part(placeholder, "appNameText")
            compare(bigName.font.pointSize, 20)
            verify(!part(placeholder, "infoBar").visible, "no info bar on a placeholder")
            compare(part(placeholder, "appIcon").source.toString(), "qrc:/res/no_app_image.png")

            const running = waitForCover(page, "Steamy Racer")
            const body = part(running, "tileBody")
            compare(body.x, 6, "the cover starts after the bar and one pixel of card")
            compare(body.width, 213, "five pixels narrower")
            const card = running.background
            compare(card.accentBarWidth, 5)
            compare(card.accentBarColor, Theme.acid)
            compare(part(normal, "tileBody").x, 1)

            // Host-supplied names are text, never markup.
            const bold = waitForCover(page, "<b>Bold</b>")
            compare(part(bold, "nameLabel").textFormat, Text.PlainText)
            verify(part(bold, "nameLabel").contentWidth > 60, "the tags are shown")

            // Direct launch mark, hidden apps at 0.4 (they show on View All Apps).
            page.appModel.setAppDirectLaunch(0, true)
            tryVerify(() => part(tileNamed(page, "Desktop"), "directLaunchMark").visible)
            page.appModel.setAppHidden(3, true)
            page.appModel.setAppDirectLaunch(0, false)
            stack().pop()
            settle()

            const all = openPage({ showHiddenGames: true })
            tryCompare(all, "count", 5, 15000)
            const hidden = waitForCover(all, root.longName)
            compare(hidden.opacity, 0.4)
            compare(tileNamed(all, "Desktop").opacity, 1.0)
            all.appModel.setAppHidden(3, false)
        }

        function test_2_long_name_tooltip_and_screenshot() {
            const page = openPage()
            tryCompare(page, "count", 5, 15000)
            waitForCover(page, "Desktop")
            const tile = waitForCover(page, root.longName)
            verify(part(tile, "nameLabel").truncated, "the long name is cut short")
            page.forceActiveFocus()
            page.currentIndex = 3
            tryVerify(() => tile.highlighted, 3000, "gamepad or key highlight")
            const icon = part(tile, "appIcon")
            compare(icon.ToolTip.delay, 1000)
            compare(icon.ToolTip.text, root.longName)
            tryVerify(() => icon.ToolTip.toolTip.opened, 5000, "tooltip shown")
            windowShot("app-grid")
        }

        function test_3_background_follows_the_running_app() {
            const page = openPage()
            tryCompare(page, "count", 5, 15000)
            const background = named("backgroundImage")
            // The picture and its veil cover the page down to the window's
            // bottom edge. (A light band near the bottom is the running app's
            // art itself: the test host's covers have light stripes in their
            // lower third, which the page's crop scales with the window.)
            const scene = root.shell.contentItem
            for (const name of ["backgroundImage", "backgroundVeil"]) {
                const item = named(name)
                const pageBox = page.mapToItem(scene, 0, 0, page.width, page.height)
                tryVerify(() => {
                    const box = item.mapToItem(scene, 0, 0, item.width, item.height)
                    return box.y <= pageBox.y && box.y + box.height >= scene.height && box.width >= scene.width
                }, 5000, name + " fills the page to the window's bottom")
            }
            const racer = waitForCover(page, "Steamy Racer")
            tryCompare(background, "source", part(racer, "appIcon").source, 5000, "the running app's art")

            // Every activation re-reads the running app four more times, 500 ms apart.
            const resync = named("postActivationResyncTimer")
            compare(resync.interval, 500)
            tryVerify(() => !resync.running, 3000, "four ticks, then the timer stops")
            compare(resync.ticksLeft, 0)

            // The next poll brings the host's new running app to the tiles and the background.
            control({ running_app: 1 })
            const desktop = waitForCover(page, "Desktop")
            tryVerify(() => desktop.model.running, 15000, "the new running app is marked")
            tryCompare(background, "source", part(desktop, "appIcon").source, 2000)
            verify(!tileNamed(page, "Steamy Racer").model.running)

            // Nothing runs: row 0.
            control({ running_app: 0 })
            tryVerify(() => !tileNamed(page, "Desktop").model.running, 15000)
            compare(background.source, part(tileNamed(page, "Desktop"), "appIcon").source)
            control({ running_app: 2 })
        }

        function test_4_pages_are_released() {
            const before = QmlTestSupport.countObjects(root.shell, "AppView")
            const modelsBefore = QmlTestSupport.countObjects(root.shell, "AppModel")
            for (let i = 0; i < 10; i++) {
                openPage()
                stack().pop()
                settle()
            }
            tryVerify(() => QmlTestSupport.countObjects(root.shell, "AppView") === before, 5000, "pages released")
            tryVerify(() => QmlTestSupport.countObjects(root.shell, "AppModel") === modelsBefore, 5000,
                      "models released")
        }

        function test_5_no_apps() {
            const scout = openPage()
            tryCompare(scout, "count", 5, 15000)
            for (let row = 0; row < 5; row++)
                scout.appModel.setAppHidden(row, true)
            stack().pop()
            settle()

            const page = openPage()
            compare(page.count, 0, "every app hidden")
            verify(named("emptyState").visible)
            compare(String(named("backgroundImage").source), "qrc:/res/kesh.svg", "the default picture")
            windowShot("no-apps")
            stack().pop()
            settle()

            const all = openPage({ showHiddenGames: true })
            tryCompare(all, "count", 5, 15000)
            for (let row = 0; row < 5; row++)
                all.appModel.setAppHidden(row, false)
        }

        // The display list is read synchronously in a nested event loop; the
        // host is reported lost meanwhile (the model's own signal, sent while
        // the host delays its answer), which pops the page inside that loop.
        // The activation must not go on for the popped page.
        function test_6_host_lost_while_activating() {
            const scout = openPage()
            tryCompare(scout, "count", 5, 15000)
            scout.appModel.setAppDirectLaunch(1, true)
            stack().pop()
            settle()
            control({ kind: "delay", command: "displays", times: 1, delay_ms: 3000 }, "fault")

            const page = Qt.createComponent("qrc:/gui/AppView.qml").createObject(stack(), {
                computerIndex: 0, objectName: "Test Host"
            })
            launchTried.target = page
            resyncStarted.target = QmlTestSupport.findObject(page, "postActivationResyncTimer")
            launchTried.clear()
            resyncStarted.clear()
            // The loss is sent while the activation waits for the host: the
            // push transition ends well within the timer, the wait outlasts it.
            let lossSent = false
            page.appModel.computerLost.connect(() => lossSent = true)
            page.StackView.activating.connect(() => QmlTestSupport.invokeLater(page.appModel, "computerLost", 1000))
            stack().push(page)
            tryVerify(() => lossSent, 5000, "the loss came while the displays were asked for")
            tryCompare(stack(), "depth", 1, 5000, "popped")
            settle()
            compare(launchTried.count, 0, "no direct launch tried")
            compare(stack().depth, 1, "no stream page")
            compare(resyncStarted.count, 0, "no resync")

            // Without the loss the same host's page launches its marked app
            // (running already, so it resumes).
            const normal = openPage()
            tryCompare(stack().currentItem, "objectName", "streamPageStandIn", 5000, "stream page pushed")
            compare(stack().currentItem.appName, "Steamy Racer")
            compare(stack().currentItem.isResume, true)
            compare(normal.currentIndex, 1, "the direct-launch app is chosen")
            compare(normal.showGames, true)
            stack().pop()
            settle()
            normal.appModel.setAppDirectLaunch(1, false)
        }

        // A loss while another page covers the app page pops nothing; the
        // next loss after the page is back on top does.
        function test_6a_host_lost_while_covered() {
            const page = openPage()
            stack().push(Qt.createComponent("../../support/qml/StreamPageStandIn.qml").createObject(stack()))
            settle()
            page.appModel.computerLost()
            compare(stack().depth, 3, "covered: nothing pops")
            stack().pop()
            settle()
            compare(stack().currentItem, page)
            page.appModel.computerLost()
            tryCompare(stack(), "depth", 1, 5000, "back to the host page")
        }

        // A new app list alone (a model reset) keeps the picture; the next
        // data change recomputes it.
        function test_6b_model_reset_keeps_background() {
            control({ running_app: 0 })
            const page = openPage()
            tryCompare(page, "count", 5, 15000)
            tryVerify(() => page.appModel.getRunningAppId() === 0, 15000, "nothing runs")
            const desktop = waitForCover(page, "Desktop")
            const background = named("backgroundImage")
            tryCompare(background, "source", part(desktop, "appIcon").source, 5000, "row 0's art")
            const desktopArt = String(background.source)

            verify(QmlTestSupport.setHostApps(ComputerManager, 0, [2, 1, 3, 4, 5]))
            tryCompare(tileNamed(page, "Steamy Racer"), "index", 0, 5000, "rows moved")
            compare(String(background.source), desktopArt, "the reset alone leaves the picture")

            control({ running_app: 2 })
            const racer = waitForCover(page, "Steamy Racer")
            tryCompare(background, "source", part(racer, "appIcon").source, 15000, "the next change recomputes it")
            verify(QmlTestSupport.setHostApps(ComputerManager, 0, [1, 2, 3, 4, 5]))
        }

        function test_7_host_lost_pops() {
            openPage()
            QmlTestSupport.stopTestHost()
            tryCompare(stack(), "depth", 1, 30000, "back to the host page")
        }
    }
}
