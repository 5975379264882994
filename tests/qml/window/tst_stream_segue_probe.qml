import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../support/qml"
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/HeldProbe.js" as HeldProbe

// The stream page in the real window while the decoder probe still runs (this
// run's system properties hold it at a gate): the page initialises its
// session only once the probe has ended, since both use SDL's video
// subsystem. The probe runs once per process, hence a file of its own.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null

    Component {
        id: standIn
        StandInSession {}
    }

    TestCase {
        name: "StreamSegueProbeWait"
        when: windowShown

        function stack() {
            const found = QmlTestSupport.findObject(root.shell, "stackView")
            verify(found !== null, "no stack view")
            return found
        }

        function initTestCase() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: Qt.resolvedUrl("fixtures/PlainPage.qml"),
                                                    runConfigChecks: false })
            tryVerify(() => root.shell.visible)
            tryCompare(stack(), "busy", false)
        }

        function cleanupTestCase() {
            QmlTestSupport.releaseDecoderProbe()
            root.shell.visible = false
            root.shell.destroy()
        }

        function test_session_initialised_only_after_the_probe() {
            HeldProbe.hold(this, QmlTestSupport, SystemProperties)
            const session = standIn.createObject(root)
            verify(session !== null)
            const atInitialize = HeldProbe.watchInitialize(session, QmlTestSupport, SystemProperties)
            const component = Qt.createComponent("qrc:/gui/StreamSegue.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = component.createObject(stack(), { appName: "Desktop", session: session })
            verify(page !== null)
            stack().push(page)
            tryVerify(() => session.calls.indexOf("start") >= 0, 15000, "session started")
            compare(session.calls, ["initialize", "start"])
            compare(atInitialize.probeRunning, false, "session initialised while the probe still ran")
            verify(!QmlTestSupport.decoderProbeWaiting())

            session.sessionFinished(0)
            session.readyForDeletion()
            tryCompare(stack(), "busy", false)
            verify(stack().currentItem !== page, "page popped")
        }
    }
}
