import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppPage.js" as AppPage

// The app page in the real window while box art is still on its way, under
// the pointer, and as the host's polls bring a new running app.
//
// The functions share one window and host and run in the order of their
// numbers (Qt Quick Test runs them by name): 1 must see the box art before
// the cache holds it, and 4 changes the app the host runs, last.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0
    readonly property string longName: "An Extremely Long Racing Game Title That Never Fits"
    readonly property string placeholderUrl: "qrc:/res/no_app_image.png"

    TestCase {
        id: testCase
        name: "AppGridArt"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named("stackView")
        }

        function control(body, path) {
            AppPage.control(this, root.hostPort, body, path)
        }

        function openPage() {
            const page = AppPage.openPage(this, stack())
            tryCompare(page, "count", 5, 15000, "the host's apps")
            return page
        }

        function part(tile, name) {
            return QmlTestSupport.findObject(tile, name)
        }

        function waitForCover(page, name) {
            return AppPage.waitForCover(this, QmlTestSupport, page, name)
        }

        function initTestCase() {
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Test Host",
                running_app: 2,
                apps: [
                    { id: 1, title: "Desktop", color: "#2f6fdf" },
                    { id: 2, title: "Steamy Racer", color: "#df5f2f" },
                    { id: 3, title: root.longName, color: "#5faf3f" },
                    { id: 4, title: "Placeholder Art", boxart_width: 628, boxart_height: 888 },
                    { id: 5, title: "Puzzle Garden", color: "#3fa34d" }
                ]
            })
            verify(root.hostPort !== 0, "test host started")
            // The running app's box art is slow to come (well within the
            // client's time-out), so the page opens before it is cached.
            // Every download of it: the page may ask more than once.
            control({ kind: "delay", command: "appasset", when: { appid: "2" }, delay_ms: 3000 }, "fault")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppPage.openShell(this)
            tryCompare(stack(), "busy", false)
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        function cleanup() {
            stack().pop(null)
            tryCompare(stack(), "busy", false)
        }

        // Until the running app's art is cached, its tile and the page's
        // background show the placeholder; the same tile then takes the
        // cover and the background follows.
        function test_1_art_arrives_later() {
            const page = openPage()
            tryVerify(() => AppPage.tileNamed(page, "Steamy Racer") !== null, 5000)
            const tile = AppPage.tileNamed(page, "Steamy Racer")
            tryVerify(() => tile.model.running, 5000, "the running app is marked")
            const icon = part(tile, "appIcon")
            const background = named("backgroundImage")
            compare(String(icon.source), root.placeholderUrl, "not cached yet")
            verify(icon.isPlaceholder)
            verify(part(tile, "appNameText") !== null, "the placeholder look names the app")
            verify(!part(tile, "infoBar").visible)
            tryVerify(() => String(background.source) === root.placeholderUrl, 5000, "the background waits too")
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("appgrid", "art-pending")))

            tryVerify(() => String(icon.source).startsWith("file:"), 10000, "the art arrives")
            verify(AppPage.tileNamed(page, "Steamy Racer") === tile, "the same tile")
            verify(part(tile, "appIcon") === icon, "the same cover item")
            verify(!icon.isPlaceholder)
            tryVerify(() => part(tile, "appNameText") === null, 2000, "the placeholder name goes")
            verify(part(tile, "infoBar").visible, "the info bar comes")
            tryCompare(icon, "status", Image.Ready, 5000)
            tryCompare(background, "source", icon.source, 2000, "the background switches to the cover")
            control({}, "faults/clear")
        }

        // A row of tiles on its own: covers, the running bar, a placeholder
        // and a cut name.
        function test_2_row_screenshot() {
            const page = openPage()
            const names = ["Desktop", "Steamy Racer", root.longName, "Placeholder Art"]
            for (const name of names) {
                if (name !== "Placeholder Art")
                    waitForCover(page, name)
            }
            const first = AppPage.tileNamed(page, names[0])
            const last = AppPage.tileNamed(page, names[names.length - 1])
            compare(last.y, first.y, "one row")
            tryVerify(() => part(last, "appNameText") !== null, 5000, "the placeholder look")
            const topLeft = first.mapToItem(null, -12, -12)
            const bottomRight = last.mapToItem(null, last.width + 12, last.height + 12)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindowArea(root.shell,
                                                 Qt.rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                                         bottomRight.y - topLeft.y),
                                                 QmlTestSupport.screenshotPath("appgrid", "tile-row")))
        }

        // The pointer alone (no highlight) shows a cut name's tooltip after
        // its delay and hides it after its timeout; a name that fits has none.
        function test_3_hover_tooltip() {
            const page = openPage()
            compare(page.currentIndex, -1, "nothing highlighted")
            const fitting = waitForCover(page, "Desktop")
            const cut = waitForCover(page, root.longName)
            verify(part(cut, "nameLabel").truncated)

            mouseMove(fitting, fitting.width / 2, fitting.height / 2)
            tryVerify(() => fitting.hovered, 3000, "the pointer is over the name that fits")
            verify(!part(fitting, "appIcon").ToolTip.visible, "a name that fits has no tooltip")

            const toolTip = part(cut, "appIcon").ToolTip.toolTip
            mouseMove(cut, cut.width / 2, cut.height / 2)
            tryVerify(() => cut.hovered, 3000, "the pointer is over the cut name")
            const hoveredAt = Date.now()
            verify(!cut.highlighted)
            tryVerify(() => toolTip.visible && toolTip.text === root.longName, 4000, "the full name shows")
            verify(Date.now() - hoveredAt >= 900, "after the delay")
            tryVerify(() => !toolTip.visible, 8000, "and hides after its timeout")
            verify(Date.now() - hoveredAt >= 5000, "not before")
            mouseMove(page, 5, 5)
            tryVerify(() => !cut.hovered, 3000)
        }

        // The app that starts between two polls is marked within 2 s of the
        // answer to the first poll after the change, timed on the host's
        // clock: the control request's answer ties it to ours.
        function test_4_running_mark_follows_the_poll() {
            const page = openPage()
            const desktop = waitForCover(page, "Desktop")
            tryVerify(() => AppPage.tileNamed(page, "Steamy Racer").model.running, 10000)
            verify(!desktop.model.running)

            const sentAt = Date.now()
            control({ running_app: 1 })
            const controlAnswer = QmlTestSupport.testHostExchanges("_testhost/state")
                .filter(e => e.event === "response").pop()
            let markedAt = 0
            tryVerify(() => {
                if (AppPage.tileNamed(page, "Desktop").model.running)
                    markedAt = Date.now()
                return markedAt !== 0
            }, 10000, "the new running app is marked")
            verify(!AppPage.tileNamed(page, "Steamy Racer").model.running, "the old one is not")

            // The first poll asked after the change surely carries it. The
            // mark may come sooner, from a poll asked before the change and
            // answered after it; then that first poll may still be on its way.
            let asked = undefined
            let answered = undefined
            tryVerify(() => {
                const polls = QmlTestSupport.testHostExchanges("serverinfo")
                asked = polls.find(e => e.event === "request" && e.t > controlAnswer.t)
                answered = asked === undefined ? undefined : polls.find(e => e.event === "response" && e.t >= asked.t)
                return answered !== undefined
            }, 10000, "a poll asked after the change, and its answer")
            // Our clock read before the control request is at most the
            // host's time of its answer, so this is the poll answer's time
            // at the earliest.
            const pollAnsweredAt = sentAt + (answered.t - controlAnswer.t) * 1000
            verify(markedAt - pollAnsweredAt <= 2000,
                   "marked " + (markedAt - pollAnsweredAt) + " ms after the poll's answer")
            control({ running_app: 2 })
        }
    }
}
