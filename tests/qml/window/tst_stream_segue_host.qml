import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import AppModel 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/TestHostControl.js" as TestHostControl
import "../../support/qml/AppWindow.js" as AppWindow

// The transition pages with real sessions and a real quit against the local
// test host on loopback: a launch the host refuses, and a quit the host
// never carries out.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property var appModel: null
    property int hostPort: 0
    readonly property string refusal: "<b>GPU</b> is busy & cannot stream"

    TestCase {
        id: testCase
        name: "StreamSegueHost"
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

        function createPage(url, properties) {
            const component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            return component.createObject(stack(), properties)
        }

        function rowOf(title) {
            for (let row = 0; row < root.appModel.rowCount(); row++) {
                if (root.appModel.data(root.appModel.index(row, 0), AppModel.NameRole) === title)
                    return row
            }
            return -1
        }

        function initTestCase() {
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                host_name: "Test Host",
                apps: [{ id: 1, title: "Desktop" }, { id: 2, title: "Steamy Racer" }],
                faults: [{ kind: "xml_status", command: "launch", status: 500, message: root.refusal, times: 1 }]
            })
            verify(root.hostPort !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: Qt.resolvedUrl("fixtures/PlainPage.qml"),
                                                    runConfigChecks: false })
            verify(root.shell !== null)
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
            root.appModel = Qt.createQmlObject("import AppModel 1.0; AppModel {}", root, "")
            root.appModel.initialize(ComputerManager, 0, false)
            tryVerify(() => rowOf("Desktop") >= 0, 20000, "app list of the test host")
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        function test_launch_refused_by_the_host() {
            const session = root.appModel.createSessionForApp(rowOf("Desktop"), "")
            verify(session !== null)
            const page = createPage("qrc:/gui/StreamSegue.qml",
                                               { appName: "Desktop", boxArtUrl: "", session: session })
            verify(page !== null)
            stack().push(page)
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "streamSegueErrorDialog", 30000)
            tryCompare(dialog, "opened", true, 30000)
            verify(dialog.text.indexOf(root.refusal) >= 0, dialog.text)
            compare((QmlTestSupport.findObject(dialog, "message") as Text).textFormat, Text.PlainText)
            compare(stack().depth, 1, "back on the first page")
            verify(root.shell.visible)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        function control(body, path) {
            TestHostControl.post(testCase, root.hostPort, body, path)
        }

        function runningKnown(title) {
            const row = rowOf(title)
            return row >= 0 && root.appModel.data(root.appModel.index(row, 0), AppModel.RunningRole) === true
        }

        function pushQuit() {
            const page = createPage("qrc:/gui/QuitSegue.qml", {
                                                   appName: "Steamy Racer",
                                                   quitRunningAppFn: () => root.appModel.quitRunningApp()
                                               })
            verify(page !== null)
            stack().push(page)
            settle()
            return page
        }

        function test_quit_the_host_refuses() {
            control({ running_app: 2 })
            control({ kind: "cancel_keeps_running", command: "cancel", times: 1 }, "fault")
            tryVerify(() => runningKnown("Steamy Racer"), 20000, "the client sees the app running")
            pushQuit()
            const dialog = named("quitErrorDialog")
            tryCompare(dialog, "opened", true, 20000)
            verify(dialog.text.indexOf("The running game wasn't started by this PC.") === 0, dialog.text)
            compare(stack().depth, 1, "back on the first page")
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("segue", "quit-refused")))
            dialog.close()
            control({ running_app: 0 })
        }

        function test_quit_waits_for_the_host() {
            control({ running_app: 2 })
            control({ kind: "delay", command: "cancel", delay_ms: 60000, times: 1 }, "fault")
            tryVerify(() => runningKnown("Steamy Racer"), 20000, "the client sees the app running")
            QmlTestSupport.startLogCapture()
            const page = pushQuit()
            // The host holds the quit request unanswered.
            tryVerify(() => QmlTestSupport.capturedLog().some(line => line.indexOf("Executing request:") >= 0
                                                               && line.indexOf("/cancel") >= 0),
                      20000, "quit requested")
            QmlTestSupport.stopLogCapture()
            compare(stack().currentItem, page, "still waiting")
            keyClick(Qt.Key_Escape)
            settle()
            compare(stack().depth, 1, "Escape leaves it")
            control({}, "faults/clear")
        }
    }
}
