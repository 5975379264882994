import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import AutoUpdateChecker 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The update flow in the real window of an installed build (the harness is
// not portable): a newer release on the local release service shows the
// update button with its tooltip; a click opens the release page; the
// installer's progress and failure texts land in the window's dialogs.
//
// The functions follow one announcement in the order of their numbers (Qt
// Quick Test runs them by name): the checker announces once per process,
// so 1 sees the button arrive, 2 clicks it, and 3 changes the release.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null
    property string releasePage: "https://example.org/corvantis/releases/tag/v99.0.0"

    function releaseDocument(tag) {
        return JSON.stringify({
            tag_name: tag,
            html_url: releasePage,
            assets: [{ name: "Corvantis-Rquin-Portable-x64-99.0.0.zip",
                       browser_download_url: "https://example.org/p.zip",
                       digest: "sha256:" + "0".repeat(64) }]
        })
    }

    // Its target is set once the checker has been made, after the release
    // service started.
    SignalSpy {
        id: checkFinished
        signalName: "onUpdateCheckFinished"
    }

    TestCase {
        name: "UpdateFlow"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function shot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("updates", name)), name)
        }

        function initTestCase() {
            // Before the checker's first use, which the window's toolbar makes.
            verify(QmlTestSupport.startReleaseService(root.releaseDocument("v99.0.0")) !== "")
            StreamingPreferences.backgroundSetupCompleted = true
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(named("stackView"), "busy", false)
            checkFinished.target = AutoUpdateChecker
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
        }

        function test_1_announcement_shows_the_button() {
            // Made once the announcement arrives.
            const button = AppWindow.made(this, QmlTestSupport, root.shell, "updateButton", 20000)
            verify(button.visible, "update button shown")
            compare(button.ToolTip.text, "Update available for Corvantis Rq: Version v99.0.0")
            compare(named("updateAnnouncement").browserUrl, root.releasePage)
            const tip = button.ToolTip.toolTip as ToolTip
            // Grabbed once it has faded in.
            tryVerify(() => tip.opened, 5000, "tooltip shown")
            // One request, of the release resource, from this build.
            compare(QmlTestSupport.releaseServiceRequests(), ["/repos/corvantis-tests/corvantis/releases/latest"])
            verify(QmlTestSupport.lastReleaseServiceHeaders().indexOf("User-Agent: Corvantis/") >= 0)
            shot("update-button")
        }

        function test_2_click_opens_the_release_page() {
            verify(!AutoUpdateChecker.supportsInAppUpdate())
            QmlTestSupport.clearOpenedUrls()
            mouseClick(named("updateButton"))
            compare(QmlTestSupport.openedUrls(), [root.releasePage])
            verify(!AppWindow.shows(QmlTestSupport, root.shell, "portableUpdateDialog"))
        }

        function test_3_markup_in_the_tag_stays_text() {
            QmlTestSupport.setReleaseDocument(root.releaseDocument("v99.0.1-<b>bold</b>"))
            checkFinished.clear()
            verify(AutoUpdateChecker.checkForUpdates())
            checkFinished.wait(20000)
            const button = named("updateButton")
            compare(button.ToolTip.text, "Update available for Corvantis Rq: Version v99.0.1-<b>bold</b>")
            compare((button.ToolTip.toolTip.contentItem as Text).textFormat, Text.PlainText)
        }

        // The window's part of the in-place update: the installer's texts
        // as the checker relays them.
        function test_4_progress_and_failure_boxes() {
            const announcement = named("updateAnnouncement")
            announcement.portableUpdateStatusChanged("Downloading update... 42%")
            const progress = AppWindow.dialog(this, QmlTestSupport, root.shell, "portableUpdateDialog")
            tryCompare(progress, "opened", true)
            compare(progress.text, "Downloading update... 42%")
            verify(progress.showSpinner)
            shot("update-progress")
            // Escape closes it; the next status opens it again.
            keyClick(Qt.Key_Escape)
            tryCompare(progress, "visible", false)
            announcement.portableUpdateStatusChanged("Verifying update...")
            tryCompare(progress, "opened", true)

            announcement.portableUpdateFailed("The update package has invalid integrity information.")
            tryCompare(progress, "visible", false)
            const failure = AppWindow.dialog(this, QmlTestSupport, root.shell, "portableUpdateErrorDialog")
            tryCompare(failure, "opened", true)
            compare(failure.text, "The update package has invalid integrity information.")
            shot("update-error-digest")
            failure.close()
            tryCompare(failure, "visible", false)

            announcement.portableUpdateFailed("The downloaded update package failed its integrity check.")
            tryCompare(failure, "opened", true)
            shot("update-error-integrity")
            failure.close()
            tryCompare(failure, "visible", false)
        }
    }
}
