import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppPage.js" as AppPage

// From the app page through the real quit and stream transition pages and a
// real session, against the local test host: what reaches the host.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0
    readonly property int desktop: 1
    readonly property int racer: 2

    TestCase {
        name: "AppStream"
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
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Test Host",
                running_app: root.desktop,
                apps: [
                    { id: root.desktop, title: "Desktop", color: "#2f6fdf" },
                    { id: root.racer, title: "Steamy Racer", color: "#df5f2f" }
                ]
            })
            verify(root.hostPort !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppPage.openShell(this)
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        // The quit of the app in the way hands over to the stream of the
        // chosen app, whose launch request carries the display chosen at the
        // moment of Yes.
        function test_stream_after_quit() {
            const page = AppPage.openPage(this, stack())
            tryVerify(() => page.appModel.getRunningAppId() === root.desktop, 15000, "the running app is known")
            const racer = AppPage.waitForCover(this, QmlTestSupport, page, "Steamy Racer")
            mouseClick(racer)
            const question = named("quitAppDialog")
            tryVerify(() => question.opened, 3000)
            page.selectedDisplayTarget = "Display 2"
            question.standardButton(Dialog.Yes).clicked()
            page.selectedDisplayTarget = "vdd"
            // The session checks the machine's decoders first, slowly here.
            tryVerify(() => QmlTestSupport.testHostRequests("launch").length > 0, 60000, "the host is asked to launch")
            const query = QmlTestSupport.testHostRequests("launch")[0]
            verify(query.indexOf("appid=" + root.racer) >= 0, query)
            verify(query.indexOf("display_name=Display%202") >= 0, query)
            compare(AppPage.control(this, root.hostPort).running_app, root.racer)
            // This host has no streaming side: the stream ends with its error
            // and the app page comes back.
            tryVerify(() => stack().currentItem === page && !stack().busy, 60000, "back on the app page")
            const error = named("streamSegueErrorDialog")
            if (error.visible)
                error.close()
        }
    }
}
