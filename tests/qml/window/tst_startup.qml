import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The window's start-up on a display with a window manager: the order of
// chrome, placement and showing, how the display mode and a saved maximised
// state decide the first state, and the gate before the configuration checks.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null

    TestCase {
        name: "Startup"
        when: windowShown

        function placementFile() {
            return QmlTestSupport.environmentValue("CORVANTIS_WINDOW_PLACEMENT_DIR") + "/window-placement.ini"
        }

        function open(props) {
            root.shell = AppWindow.create(this, Object.assign({ initialView: "qrc:/gui/PcView.qml", runConfigChecks: false }, props))
            verify(root.shell !== null)
        }

        function init() {
            StreamingPreferences.rememberWindowPosition = true
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            verify(QmlTestSupport.writeTextFile(placementFile(), ""))
        }

        function cleanup() {
            QmlTestSupport.stopLogCapture()
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
        }

        function test_order_chrome_placement_show() {
            QmlTestSupport.startLogCapture()
            open({})
            const log = QmlTestSupport.capturedLog()
            QmlTestSupport.stopLogCapture()
            const at = text => log.findIndex(line => line.includes(text))
            const chrome = at("Window start-up: chrome activation")
            const restore = at("Window placement state restore")
            const shown = at("Window start-up: shown as windowed")
            verify(chrome >= 0 && restore >= 0 && shown >= 0, log.join("\n"))
            verify(chrome < restore, "chrome before placement")
            verify(restore < shown, "placement before showing")
            compare(QmlTestSupport.findObject(root.shell, "stackView").currentItem.objectName, "Computers")
        }

        function test_first_state_data() {
            return [
                { tag: "windowed, saved maximised", mode: StreamingPreferences.UI_WINDOWED, saved: "true", visibility: Window.Maximized },
                { tag: "windowed, saved windowed", mode: StreamingPreferences.UI_WINDOWED, saved: "false", visibility: Window.Windowed },
                { tag: "maximised, nothing saved", mode: StreamingPreferences.UI_MAXIMIZED, saved: "", visibility: Window.Maximized },
                { tag: "full screen, saved maximised", mode: StreamingPreferences.UI_FULLSCREEN, saved: "true", visibility: Window.FullScreen }
            ]
        }

        function test_first_state(data) {
            verify(QmlTestSupport.writeTextFile(placementFile(), data.saved === "" ? "" : "[mainwindow]\nmaximized=" + data.saved + "\n"))
            StreamingPreferences.uiDisplayMode = data.mode
            open({})
            tryCompare(root.shell, "visibility", data.visibility)
        }

        function test_check_gate_data() {
            return [
                { tag: "command-line start", initialView: Qt.resolvedUrl("fixtures/PlainPage.qml"), run: false, setupDone: false, startedAtOnce: true },
                { tag: "normal start, background chosen", initialView: "qrc:/gui/PcView.qml", run: true, setupDone: true, startedAtOnce: true },
                { tag: "normal first start", initialView: "qrc:/gui/PcView.qml", run: true, setupDone: false, startedAtOnce: false }
            ]
        }

        function test_check_gate(data) {
            const previous = StreamingPreferences.backgroundSetupCompleted
            StreamingPreferences.backgroundSetupCompleted = data.setupDone
            open({ initialView: data.initialView, runConfigChecks: data.run })
            StreamingPreferences.backgroundSetupCompleted = previous
            const stack = QmlTestSupport.findObject(root.shell, "stackView")
            compare(stack.depth, 1)
            compare(String(stack.currentItem.objectName), data.run ? "Computers" : "Quitting", "the given first page")
            // The first-run choice comes first, on the next turn of the event
            // loop; the checks follow once it is closed.
            compare(root.shell.configurationChecksStarted, data.startedAtOnce)
            if (!data.startedAtOnce) {
                const choice = AppWindow.dialog(this, QmlTestSupport, root.shell, "backgroundSourceDialog")
                tryCompare(choice, "opened", true)
                verify(!root.shell.configurationChecksStarted)
                choice.close()
            }
            tryCompare(root.shell, "configurationChecksStarted", true)
        }
    }
}
