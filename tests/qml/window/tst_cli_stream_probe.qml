import QtQuick
import QtTest
import QmlTestSupport 1.0
import SystemProperties 1.0
import "../../support/qml"
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/HeldProbe.js" as HeldProbe

// The command-line stream action in the real window while the decoder probe
// still runs (held at its gate by this run's system properties): the session
// the launcher creates is initialised only once the probe has ended. The
// probe runs once per process, hence a file of its own.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null
    property StandInLauncher launcher: null

    // Only what the stream action's first page uses.
    component StandInLauncher: QtObject {
        property int executions: 0

        signal searchingComputer
        signal searchingApp
        signal failed(string text)
        signal appQuitRequired(string appName)
        signal sessionCreated(string appName, var session)

        function isExecuted() {
            return executions > 0
        }
        function execute(computerManager) {
            executions++
        }
    }

    Component {
        id: standInLauncher
        StandInLauncher {}
    }

    Component {
        id: standIn
        StandInSession {}
    }

    TestCase {
        name: "CliStreamProbeWait"
        when: windowShown

        function stack() {
            const found = QmlTestSupport.findObject(root.shell, "stackView")
            verify(found !== null, "no stack view")
            return found
        }

        function cleanupTestCase() {
            QmlTestSupport.releaseDecoderProbe()
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
            }
            QmlTestSupport.catchQuit(root, false)
        }

        function test_created_session_initialised_only_after_the_probe() {
            root.launcher = standInLauncher.createObject(root)
            // The stream page ends the run after the stream.
            QmlTestSupport.catchQuit(root, true)
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/CliStartStreamSegue.qml",
                                                  runConfigChecks: false, launcher: root.launcher })
            tryCompare(stack(), "busy", false)
            compare(root.launcher.executions, 1)

            HeldProbe.hold(this, QmlTestSupport, SystemProperties)
            const session = standIn.createObject(root)
            verify(session !== null)
            const atInitialize = HeldProbe.watchInitialize(session, QmlTestSupport, SystemProperties)
            root.launcher.sessionCreated("Desktop", session)
            tryVerify(() => session.calls.indexOf("start") >= 0, 15000, "session started")
            compare(session.calls, ["initialize", "start"])
            compare(atInitialize.probeRunning, false, "session initialised while the probe still ran")

            session.sessionFinished(0)
            session.readyForDeletion()
            tryVerify(() => QmlTestSupport.quitRequests() === 1, 5000, "run ended after the stream")
        }
    }
}
