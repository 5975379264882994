import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import AppModel 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// Whole streams through the transition pages over the app page: a real
// session against the streaming local test host on loopback, started the way
// the app page's tile starts it and ended with the quit keys typed into the
// stream window.
//
// The functions run in the order of their numbers (Qt Quick Test runs
// them by name): 2 switches quitting the app after a stream on, which 1
// must not have.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property Item appPage: null
    property var appModel: null
    property var stagesSeen: []
    property var pagesSeen: []

    TestCase {
        id: testCase
        name: "StreamSegueLive"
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

        function rowOf(title) {
            for (let row = 0; row < root.appModel.rowCount(); row++) {
                if (root.appModel.data(root.appModel.index(row, 0), AppModel.NameRole) === title)
                    return row
            }
            return -1
        }

        function running(title) {
            const row = rowOf(title)
            return row >= 0 && root.appModel.data(root.appModel.index(row, 0), AppModel.RunningRole) === true
        }

        function recordPage() {
            const page = stack().currentItem
            if (page !== null && page.stageText !== undefined)
                root.pagesSeen = root.pagesSeen.concat([page.stageText])
        }

        // Launches and resumes the host answered: a reconnect resumes again.
        function streamStarts() {
            return QmlTestSupport.testHostRequests("launch").length
                    + QmlTestSupport.testHostRequests("resume").length
        }

        function streamDesktop(grabName) {
            root.stagesSeen = []
            root.pagesSeen = []
            const startsBefore = streamStarts()
            const session = root.appModel.createSessionForApp(rowOf("Desktop"), "")
            verify(session !== null)
            session.stageStarting.connect(stage => root.stagesSeen = root.stagesSeen.concat([stage]))
            QmlTestSupport.endStreamOnceShown(root.shell, "Live Host - Corvantis",
                                              QmlTestSupport.screenshotPath("segue", grabName))
            const component = Qt.createComponent("qrc:/gui/StreamSegue.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = component.createObject(stack(), { appName: "Desktop", boxArtUrl: "", session: session })
            stack().push(page)
            tryVerify(() => QmlTestSupport.streamEndTyped(), 90000, "stream window shown and ended")
            verify(QmlTestSupport.streamPictureShown(), "the stream window showed the host's picture")
            tryVerify(() => stack().currentItem === root.appPage && root.shell.visible, 30000, "back on the app page")
            verify(!named("streamSegueErrorDialog").visible, named("streamSegueErrorDialog").text)
            compare(streamStarts() - startsBefore, 1, "one start per stream, no reconnect")
        }

        function initTestCase() {
            const port = QmlTestSupport.startPairedTestHost("Live Host", {
                host_name: "Live Host",
                rtsp_port: 0,
                apps: [{ id: 1, title: "Desktop" }],
                // A replayed loop: live encoding may fall behind on a busy machine.
                stream: { video_replay_frames: 10 }
            }, true)
            verify(port !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.width = 1280
            StreamingPreferences.height = 720
            StreamingPreferences.fps = 30
            StreamingPreferences.enableVsync = false
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_FORCE_SOFTWARE
            root.shell = AppWindow.create(this, { initialView: Qt.resolvedUrl("fixtures/PlainPage.qml"),
                                                    runConfigChecks: false })
            verify(root.shell !== null)
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
            const appView = Qt.createComponent("qrc:/gui/AppView.qml")
            compare(appView.status, Component.Ready, appView.errorString())
            root.appPage = appView.createObject(stack(), { computerIndex: 0, objectName: "Live Host" })
            stack().push(root.appPage)
            settle()
            stack().currentItemChanged.connect(recordPage)
            root.appModel = root.appPage.appModel
            tryVerify(() => rowOf("Desktop") >= 0, 20000, "app list of the test host")
        }

        function cleanupTestCase() {
            StreamingPreferences.quitAppAfter = false
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        function test_1_stream_and_return() {
            streamDesktop("stream-window")
            verify(root.stagesSeen.indexOf("RTSP handshake") >= 0, JSON.stringify(root.stagesSeen))
            compare(root.pagesSeen[0], "Starting Desktop...")
            tryVerify(() => running("Desktop"), 20000, "the app is marked running")
        }

        function test_2_quit_the_app_after_the_stream() {
            StreamingPreferences.quitAppAfter = true
            streamDesktop("stream-window-quit-after")
            verify(root.pagesSeen.indexOf("Quitting Desktop...") >= 0, JSON.stringify(root.pagesSeen))
            tryVerify(() => rowOf("Desktop") >= 0 && !running("Desktop"), 20000, "the host runs no app")
        }
    }
}
