import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// Without a browser and without in-app update a click on the update button
// does nothing.
Item {
    id: root
    width: 200
    height: 100

    TestCase {
        name: "UpdateWithoutBrowser"
        when: windowShown

        function test_click_does_nothing() {
            verify(!SystemProperties.hasBrowser)
            verify(QmlTestSupport.startReleaseService(JSON.stringify({
                tag_name: "v99.0.0", html_url: "https://example.org/corvantis/releases/tag/v99.0.0" })) !== "")
            StreamingPreferences.backgroundSetupCompleted = true
            const shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            // Made once the announcement arrives.
            const button = AppWindow.made(this, QmlTestSupport, shell, "updateButton", 20000)
            verify(button.visible, "update button shown")
            QmlTestSupport.clearOpenedUrls()
            mouseClick(button)
            compare(QmlTestSupport.openedUrls(), [])
            verify(!AppWindow.shows(QmlTestSupport, shell, "portableUpdateDialog"))
            verify(!AppWindow.shows(QmlTestSupport, shell, "portableUpdateErrorDialog"))
            shell.visible = false
            shell.destroy()
        }
    }
}
