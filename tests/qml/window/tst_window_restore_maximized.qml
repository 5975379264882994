import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// "Remember window position and size" across two runs of the window on a
// display with a window manager: a window closed maximised opens maximised
// and stays so, its placement file still saying so, after a windowed size
// had been saved before; a plain size is remembered as well.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null

    TestCase {
        name: "WindowRestoreMaximized"
        when: windowShown

        function placementFile() {
            return QmlTestSupport.environmentValue("CORVANTIS_WINDOW_PLACEMENT_DIR") + "/window-placement.ini"
        }

        function placement() {
            const encoded = QmlTestSupport.readBase64File(placementFile())
            return encoded === "" ? "" : Qt.atob(encoded)
        }

        function open() {
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            verify(root.shell !== null)
            tryVerify(() => root.shell.visible)
        }

        function close() {
            root.shell.close()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
        }

        function init() {
            StreamingPreferences.rememberWindowPosition = true
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            verify(QmlTestSupport.writeTextFile(placementFile(), ""))
        }

        function cleanup() {
            QmlTestSupport.stopLogCapture()
            if (root.shell)
                close()
        }

        // The first run leaves a windowed size and then the maximised state.
        function runOnce(maximise) {
            open()
            tryCompare(root.shell, "visibility", Window.Windowed)
            // Once shown and placed, sized as a user would.
            tryVerify(() => root.shell.firstFrameShown, 10000, "the first frame")
            root.shell.width = 1100
            root.shell.height = 600
            tryVerify(() => root.shell.width === 1100 && root.shell.height === 600, 5000,
                      "resized: " + root.shell.width + "x" + root.shell.height)
            // The outer rectangle, frame included, once saved for this size.
            const savedSize = () => {
                const rect = /windowsOuterGeometry=@Rect\(\S+ \S+ (\d+) (\d+)\)/.exec(placement())
                return rect !== null && Number(rect[1]) >= 1100 && Number(rect[1]) < 1280
                        && Number(rect[2]) >= 600 && Number(rect[2]) < 640
            }
            tryVerify(savedSize, 10000, "the windowed size saved")
            if (maximise) {
                root.shell.showMaximized()
                tryCompare(root.shell, "visibility", Window.Maximized)
                tryVerify(() => placement().indexOf("maximized=true") >= 0, 5000, "the maximised state saved: " + placement())
            }
            close()
        }

        function test_maximised_window_opens_maximised() {
            runOnce(true)
            QmlTestSupport.startLogCapture()
            open()
            tryCompare(root.shell, "visibility", Window.Maximized)
            // Until the window manager has framed, placed and exposed it and
            // the start-up's later work has run: what could still move it.
            tryVerify(() => root.shell.firstFrameShown && root.shell.width > 1100 && root.shell.active, 10000,
                      "shown maximised, " + root.shell.width + "x" + root.shell.height)
            // The placement of the shown window is done once it is framed
            // (and the window manager would have taken the state away then).
            tryVerify(() => Array.from(QmlTestSupport.capturedLog()).join("\n").search(/Window placement framed|state save maximized=0/) >= 0, 10000,
                      "the placement done")
            compare(root.shell.visibility, Window.Maximized, "still maximised")
            verify(root.shell.width > 1100 && root.shell.height > 600, "the screen's size: " + root.shell.width + "x" + root.shell.height)
            verify(placement().indexOf("maximized=true") >= 0, "the file keeps the state: " + placement())
            const log = Array.from(QmlTestSupport.capturedLog()).join("\n")
            verify(log.indexOf("state save maximized=0") < 0, log)
        }

        function test_plain_size_is_remembered() {
            runOnce(false)
            open()
            tryCompare(root.shell, "visibility", Window.Windowed)
            tryVerify(() => root.shell.width === 1100 && root.shell.height === 600, 10000,
                      "the saved size: " + root.shell.width + "x" + root.shell.height)
        }
    }
}
