import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The host page with a network wallpaper while CORVANTIS_LOCAL_ONLY keeps the
// picture service off (as every test runs): the page shows its own picture
// each time it shows, and the log says nothing about a failed load.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    Component {
        id: otherPage
        Item {}
    }

    TestCase {
        name: "WallpaperLocalOnly"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function cleanupTestCase() {
            QmlTestSupport.stopLogCapture()
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
            }
        }

        function test_host_page_shown_again_logs_no_failed_load() {
            compare(QmlTestSupport.environmentValue("CORVANTIS_LOCAL_ONLY"), "1")
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_PHOTOGRAPHY
            StreamingPreferences.backgroundSetupCompleted = true
            QmlTestSupport.startLogCapture()
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            const image = named("hostWallpaper")
            const stack = named("stackView")
            tryCompare(stack, "busy", false)
            for (let showing = 0; showing < 4; ++showing) {
                tryVerify(() => !image.fetchPending, 5000, "showing " + showing + " settled")
                compare(String(image.source), "qrc:/res/kesh.svg", "the page's own picture")
                tryCompare(image, "status", Image.Ready)
                verify(!named("loadingIndicator").visible, "no endless loading mark")
                stack.push(otherPage)
                tryCompare(stack, "busy", false)
                stack.pop()
                tryCompare(stack, "busy", false)
            }
            tryVerify(() => !image.fetchPending, 5000, "last showing settled")
            const log = QmlTestSupport.capturedLog()
            compare(log.filter(line => line.indexOf("Background image load failed") >= 0).length, 0, log.join("\n"))
            compare(log.filter(line => line.indexOf("Network backgrounds off") >= 0).length, 1, log.join("\n"))
        }
    }
}
