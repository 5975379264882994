import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppPage.js" as AppPage
import "../../support/qml/Pixels.js" as Pixels

// Tab from the toolbar into the host and app grids: the tile that takes the
// focus is the grid's current tile and shows as selected (the app tile's
// card border in the accent colour, checked on the drawn pixels), though
// the page opened with no tile current.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    readonly property color accent: "#39C5BB"

    TestCase {
        name: "GridTabFocus"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named("stackView")
        }

        function initTestCase() {
            const port = QmlTestSupport.startPairedTestHost("Tab Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Tab Host",
                apps: [{ id: 1, title: "Desktop" }, { id: 2, title: "Puzzle Garden" }]
            })
            verify(port !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppPage.openShell(this)
            tryCompare(stack(), "busy", false)
            tryVerify(() => stack().currentItem.count === 1 && stack().currentItem.itemAtIndex(0) !== null, 30000,
                      "the host's tile")
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        // From the toolbar's last button, Tab enters the page's grid.
        function tabIntoGrid(grid) {
            compare(grid.currentIndex, -1, "no tile current when the page opens")
            const last = named("settingsButton")
            last.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => last.activeFocus, 3000, "the toolbar's last button focused")
            keyClick(Qt.Key_Tab)
            tryVerify(() => grid.activeFocus, 3000, "Tab enters the grid: focus on " + root.shell.activeFocusItem)
            tryVerify(() => grid.currentItem === root.shell.activeFocusItem, 3000,
                      "the focused tile is the current one: current " + grid.currentIndex + ", focus on " + root.shell.activeFocusItem)
            tryVerify(() => grid.currentItem.highlighted, 3000, "the focused tile shows as selected")
            return grid.currentItem
        }

        function test_1_host_grid() {
            tabIntoGrid(stack().currentItem)
        }

        function test_2_app_grid() {
            const page = AppPage.openPage(this, stack(), { objectName: "Tab Host" })
            tryCompare(page, "count", 2, 15000, "the host's apps")
            tryVerify(() => page.itemAtIndex(0) !== null, 5000)
            const tile = tabIntoGrid(page)
            const body = QmlTestSupport.findObject(tile.background, "body")
            verify(body !== null)
            // The card's bottom border, below the cover and the name bar.
            const borderAt = () => body.mapToItem(root.shell.contentItem, body.width / 2, body.height - 0.5)
            tryVerify(() => {
                QmlTestSupport.drawFrame(root.shell.contentItem)
                const point = borderAt()
                const pixel = grabImage(root.shell.contentItem).pixel(Math.floor(point.x), Math.floor(point.y))
                return Pixels.distance(pixel, root.accent) <= 2 / 255
            }, 3000, "the focused tile's border drawn in the accent colour")
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("pages", "app-grid-tab-focus")))
        }
    }
}
