import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/AppPage.js" as AppPage

// The host page in a right-to-left language: the grid is mirrored, so its
// first tile stands at the right-hand margin, inside the window at every
// width the window takes (windowed, maximised, restored and maximised
// again), also while the keyboard selects it. Checked on the drawn pixels:
// the host's disc is where the tile says it is.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null

    TestCase {
        name: "HostGridMirrored"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function grid() {
            return named("stackView").currentItem
        }

        function tile() {
            const view = grid()
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item !== null && item.name === "Mirror Host")
                    return item
            }
            return null
        }

        function switchTo(language) {
            StreamingPreferences.language = language
            verify(StreamingPreferences.retranslate())
        }

        function near(colour, wanted) {
            return Math.abs(colour.r - wanted.r) < 0.08 && Math.abs(colour.g - wanted.g) < 0.08
                    && Math.abs(colour.b - wanted.b) < 0.08
        }

        // The tile lies inside the window, at the mirrored grid's start (the
        // right-hand margin), and the window's picture shows its disc there.
        function checkTile(label) {
            const view = grid()
            tryVerify(() => view.width === root.shell.contentItem.width, 5000, "the page follows the window's width: " + view.width + " in " + root.shell.width)
            // Where the tile stands, and what it should: the right-hand
            // margin, inside the window.
            const placed = () => {
                const item = tile()
                if (item === null)
                    return "no tile"
                const left = item.mapToItem(null, 0, 0).x
                const gap = root.shell.contentItem.width - (left + item.width)
                return left >= 0 && Math.abs(gap - view.rightMargin) < 1 ? ""
                    : "tile at " + left + " in a window " + root.shell.contentItem.width + " wide, " + gap + " px from its right edge (margin "
                      + view.rightMargin + ", content x " + view.contentX + ", cell x " + item.x + ")"
            }
            tryVerify(() => placed() === "", 5000, label + ": the tile inside the window at the right-hand margin")
            const item = tile()
            const disc = QmlTestSupport.findObject(item, "pcIcon")
            const centre = disc.mapToItem(null, disc.width / 2, disc.height / 2)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            const picture = grabImage(root.shell.contentItem)
            // Left of the centre, between the moon's shadow and the initial.
            const sampleX = Math.round(centre.x - disc.width * 0.36)
            const sampleY = Math.round(centre.y)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("pages", "he-host-grid-" + label.replace(/ /g, "-"))))
            verify(sampleX >= 0 && sampleX < picture.width, label + ": the disc inside the window's picture: x " + sampleX + " of " + picture.width + "x" + picture.height)
            const shown = picture.pixel(sampleX, sampleY)
            const background = picture.pixel(Math.round(root.shell.width / 2), sampleY)
            verify(!near(shown, background),
                   label + ": the disc drawn at " + sampleX + "," + sampleY + ": " + shown + ", background " + background)
        }

        function initTestCase() {
            const port = QmlTestSupport.startPairedTestHost("Mirror Host", { uuid: AppPage.freshUuid(), host_name: "Mirror Host" })
            verify(port !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(named("stackView"), "busy", false)
            tryVerify(() => tile() !== null, 30000, "the host's tile")
        }

        function cleanupTestCase() {
            switchTo(StreamingPreferences.LANG_EN)
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        function test_tile_stays_inside_the_window() {
            switchTo(StreamingPreferences.LANG_HE)
            root.shell.showNormal()
            root.shell.width = 1280
            root.shell.height = 640
            tryCompare(root.shell, "width", 1280)
            checkTile("1280 wide")

            root.shell.showMaximized()
            tryCompare(root.shell, "visibility", Window.Maximized)
            tryVerify(() => root.shell.contentItem.width > 1280, 5000, "maximised")
            checkTile("maximised")

            // Selected from the keyboard: the highlighted tile is the one in view.
            grid().forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => grid().activeFocus, 3000, "the grid holds the focus")
            for (const key of [Qt.Key_Down, Qt.Key_Left, Qt.Key_Right]) {
                if (grid().currentIndex < 0)
                    keyClick(key)
            }
            tryVerify(() => grid().currentItem === tile() && tile().highlighted, 5000,
                      "the tile selected: index " + grid().currentIndex + ", focus on " + root.shell.activeFocusItem)
            checkTile("maximised selected")

            root.shell.showNormal()
            tryCompare(root.shell, "visibility", Window.Windowed)
            tryVerify(() => root.shell.contentItem.width <= 1280, 5000, "restored to its size")
            checkTile("restored")
            root.shell.showMaximized()
            tryCompare(root.shell, "visibility", Window.Maximized)
            tryVerify(() => root.shell.contentItem.width > 1280, 5000, "maximised again")
            checkTile("maximised again")
        }
    }
}
