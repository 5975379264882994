import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "AppPage.js" as AppPage

// The app page's launch, resume and quit tests in the real window against
// the local test host, with recording stand-ins for the stream and quit
// transition pages (what matters is what the app page hands them): the
// window, the host with its four apps, and the steps the tests share.
// Every test starts on the host page with nothing running and no marks.
TestCase {
    id: testCase
    when: windowShown

    property ApplicationWindow shell: null
    property int hostPort: 0
    readonly property int desktop: 1
    readonly property int racer: 2
    readonly property int placeholder: 3
    readonly property int tagged: 4

    function named(name) {
        const found = QmlTestSupport.findObject(testCase.shell, name)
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
        return AppPage.control(this, testCase.hostPort, body, path)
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

    // The overlay is loaded asynchronously: its buttons exist before they
    // have their size and place, so wait for the load and the row's layout.
    function overlayButton(appTile, name) {
        const loader = part(appTile, "runningOverlayLoader")
        tryVerify(() => loader.status === Loader.Ready, 5000, name + " built")
        const row = part(loader.item, "overlayButtons")
        verify(waitForItemPolished(row), name + " placed")
        return part(row, name)
    }

    function windowShot(name) {
        QmlTestSupport.drawFrame(testCase.shell.contentItem)
        verify(QmlTestSupport.grabWindow(testCase.shell, QmlTestSupport.screenshotPath("applaunch", name)), name)
    }

    function dialog() {
        return named("quitAppDialog")
    }

    function initTestCase() {
        testCase.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
            uuid: AppPage.freshUuid(),
            host_name: "Test Host",
            running_app: 0,
            apps: [
                { id: testCase.desktop, title: "Desktop", color: "#2f6fdf" },
                { id: testCase.racer, title: "Steamy Racer", color: "#df5f2f" },
                { id: testCase.placeholder, title: "Placeholder Art", boxart_width: 628, boxart_height: 888 },
                { id: testCase.tagged, title: "<i>Arcade</i>", color: "#5faf3f" }
            ]
        })
        verify(testCase.hostPort !== 0, "test host started")
        QmlTestSupport.redirectQmlFile(testCase, "qrc:/gui/StreamSegue.qml",
                                       QmlTestSupport.sourceFileUrl("tests/support/qml/StreamPageStandIn.qml"))
        QmlTestSupport.redirectQmlFile(testCase, "qrc:/gui/QuitSegue.qml",
                                       QmlTestSupport.sourceFileUrl("tests/support/qml/QuitPageStandIn.qml"))
        StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
        testCase.shell = AppPage.openShell(this)
        settle()
    }

    function cleanupTestCase() {
        testCase.shell.visible = false
        testCase.shell.destroy()
        QmlTestSupport.stopTestHost()
    }

    function cleanup() {
        // The question lives on an app page, which a test may have left.
        const question = part(testCase.shell, "quitAppDialog")
        if (question !== null && question.visible)
            question.close()
        stack().pop(null)
        settle()
        control({}, "faults/clear")
        // Marks a failed test left behind.
        const all = AppPage.openPage(this, stack(), { showHiddenGames: true })
        // The client's record of the host, not only the host, runs nothing:
        // a page made before the next poll would show the app still running.
        runOnHost(all, 0)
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
}
