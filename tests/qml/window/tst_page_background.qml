import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml"
import "../../support/qml/AppPage.js" as AppPage
import "../../support/qml/Pixels.js" as Pixels

// The app page and the stream transition page draw the app's cover behind
// a veil and nothing else: no band of another colour at the bottom, at
// 1280 x 640 and maximised. The grey band seen there is the cover's own:
// the test host draws its covers with a light band two thirds down, and
// that band, cropped to the page, is what shows at the bottom; its colour is
// the band's through the page's opacity and veil.
//
// The functions share one window and host; each sets the running app (whose
// cover is the app page's background) it needs.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0
    // The light band of the test host's drawn covers.
    readonly property color coverBand: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    // The page's own colour, under its veil and picture.
    readonly property color ink: Qt.rgba(0x0F / 255, 0x11 / 255, 0x15 / 255, 1)
    // How far down the bottom rows are compared.
    readonly property int bottomRows: 150

    function fixturePath(name) {
        return decodeURIComponent(String(Qt.resolvedUrl(name)).replace(/^file:\/\//, ""))
    }

    Component {
        id: standIn
        StandInSession {}
    }

    TestCase {
        id: testCase
        name: "PageBackground"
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
            root.hostPort = QmlTestSupport.startPairedTestHost("Cover Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Cover Host",
                running_app: 1,
                apps: [
                    { id: 1, title: "Plain Cover", boxart: root.fixturePath("fixtures/cover-without-band.png") },
                    { id: 2, title: "Banded Cover", color: "#2f6fdf" }
                ]
            })
            verify(root.hostPort !== 0, "test host started")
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
            root.shell.showNormal()
            tryCompare(root.shell, "visibility", Window.Windowed)
        }

        function windowed() {
            root.shell.showNormal()
            root.shell.width = 1280
            root.shell.height = 640
            tryVerify(() => root.shell.visibility === Window.Windowed && root.shell.width === 1280
                      && root.shell.height === 640, 5000, "1280 x 640")
        }

        function maximised() {
            root.shell.showMaximized()
            tryCompare(root.shell, "visibility", Window.Maximized)
            tryVerify(() => root.shell.contentItem.width > 1280, 5000, "maximised")
        }

        // The app page with the given app running: its cover is the page's
        // background.
        function appPage(runningApp, coverOf) {
            AppPage.control(this, root.hostPort, { running_app: runningApp })
            const page = AppPage.openPage(this, stack(), { objectName: "Cover Host" })
            tryCompare(page, "count", 2, 15000, "the host's apps")
            const tile = AppPage.waitForCover(this, QmlTestSupport, page, coverOf)
            const cover = String(QmlTestSupport.findObject(tile, "appIcon").source)
            // This page's own: the page of an earlier function may still be
            // on its way out, and it follows the same host.
            const background = QmlTestSupport.findObject(page, "backgroundImage")
            tryVerify(() => String(background.source) === cover, 10000, "the running app's cover behind the page")
            tryCompare(background, "status", Image.Ready, 5000)
            return { page: page, cover: cover }
        }

        // The page fills the window and what it shows settles (size
        // changes decode the picture again).
        function picture(page, label) {
            tryVerify(() => page.width === root.shell.contentItem.width && page.height === root.shell.contentItem.height,
                      5000, label + ": the page fills the window")
            QmlTestSupport.drawFrame(root.shell.contentItem)
            const background = QmlTestSupport.findObject(page, page.objectName === "" ? "segueBackground" : "backgroundImage")
            tryCompare(background, "status", Image.Ready, 5000)
            wait(0)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("pages", "background-" + label)))
            return grabImage(root.shell.contentItem)
        }

        // The same, once the cover shows at (x, height - up): after a size
        // change the cover is decoded again off the main thread, and a grab
        // taken before its texture reaches the window shows the bare page
        // colour there (the veil over the ink is the ink).
        function pictureWithCoverAt(page, label, x, up) {
            let image = picture(page, label)
            tryVerify(() => {
                if (Pixels.distance(image.pixel(x, image.height - up), root.ink) > 2 / 255)
                    return true
                QmlTestSupport.drawFrame(root.shell.contentItem)
                image = grabImage(root.shell.contentItem)
                return false
            }, 5000, label + ": the cover drawn behind the page")
            return image
        }

        // Down the bottom rows of columns clear of tiles and text, each row
        // is its neighbour's colour (the cover's gradient changes by less
        // than a step a row): no band starts there.
        function checkNoBand(image, label) {
            for (const x of [4, Math.floor(image.width / 4), image.width - 24]) {
                for (let y = image.height - root.bottomRows; y < image.height - 1; y++) {
                    const upper = image.pixel(x, y)
                    const lower = image.pixel(x, y + 1)
                    verify(Pixels.distance(upper, lower) <= 2 / 255,
                           label + ": a step between rows " + y + " and " + (y + 1) + " at x " + x + ": "
                           + Pixels.text(upper) + " to " + Pixels.text(lower))
                }
            }
        }

        // The cover's band through the page's picture opacity and veil.
        function bandThrough(pictureOpacity, veilOpacity) {
            const ink = root.ink
            const picture = Pixels.over(Qt.rgba(root.coverBand.r, root.coverBand.g, root.coverBand.b, pictureOpacity), ink)
            return Pixels.over(Qt.rgba(ink.r, ink.g, ink.b, veilOpacity), picture)
        }

        function test_app_page_bottom_is_the_cover() {
            const shown = appPage(1, "Plain Cover")
            windowed()
            checkNoBand(picture(shown.page, "apps-1280x640"), "1280 x 640")
            maximised()
            checkNoBand(picture(shown.page, "apps-maximised"), "maximised")
        }

        // The grey band with the test host's own covers: the cover's light
        // band, cropped to the page's bottom, in the colour the page's
        // opacity and veil give it (33, 35, 39).
        function test_app_page_band_is_the_covers() {
            const shown = appPage(2, "Banded Cover")
            windowed()
            const image = pictureWithCoverAt(shown.page, "apps-banded-1280x640", 4, 3)
            const band = bandThrough(0.18, 0.55)
            Pixels.expectAt(this, image, 4, image.height - 3, band, "the cover's band")
            compare(Pixels.text(band), "#212327")

            // The transition page shows the same cover whole, under its veil
            // alone: the band is lighter there.
            const shownSegue = segue(shown.cover, "Banded Cover")
            const segueImage = picture(shownSegue.page, "segue-banded-1280x640")
            Pixels.expectAt(this, segueImage, 4, segueImage.height - 2,
                            bandThrough(1, StreamingPreferences.backgroundOverlayOpacity / 100), "the cover's band, transition page")
            endSegue(shownSegue)
        }

        function segue(cover, name) {
            const session = standIn.createObject(null, {})
            const component = Qt.createComponent("qrc:/gui/StreamSegue.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = component.createObject(stack(), { appName: name, session: session, boxArtUrl: cover })
            verify(page !== null)
            stack().push(page)
            tryCompare(stack(), "busy", false)
            tryCompare(QmlTestSupport.findObject(page, "segueBackground"), "opacity", 1, 5000, "the cover shown")
            return { page: page, session: session }
        }

        function endSegue(shown) {
            shown.session.sessionFinished(0)
            shown.session.readyForDeletion()
            tryCompare(stack(), "busy", false)
        }

        function test_transition_page_bottom_is_the_cover() {
            const cover = appPage(1, "Plain Cover").cover
            windowed()
            const shown = segue(cover, "Plain Cover")
            checkNoBand(picture(shown.page, "segue-1280x640"), "transition page, 1280 x 640")
            maximised()
            checkNoBand(picture(shown.page, "segue-maximised"), "transition page, maximised")
            endSegue(shown)
        }
    }
}
