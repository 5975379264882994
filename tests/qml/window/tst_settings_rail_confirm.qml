import QtQuick
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import SdlGamepadKeyNavigation 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// Confirming a category on the settings rail enters its page with the focus
// on the first row, and does nothing to that row: the audio page's first
// row is the audio layout's drop-down, whose list must stay closed (a
// following Down and A would otherwise choose another layout).
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: confirmCase
        name: "SettingsRailConfirm"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(confirmCase, QmlTestSupport, () => root.shell)

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.audioConfig = StreamingPreferences.AC_STEREO
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 720
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            ui.settle()
        }

        function cleanup() {
            Gamepad.stop(QmlTestSupport, SdlGamepadKeyNavigation)
            if (root.shell !== null) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function audioBox() {
            return ui.named(ui.named(ui.settings(), "audioConfigRow"), "choiceBox")
        }

        // The page entered, its first row focused and its list closed; then
        // Down and the confirming key again must not change the layout.
        function checkEnteredUntouched(confirm) {
            const box = audioBox()
            tryVerify(() => box.activeFocus, 3000, "the first row of the audio page holds the focus")
            compare(ui.settings().category, "audio")
            verify(!box.popup.visible, "the drop-down's list stays closed")
            compare(StreamingPreferences.audioConfig, StreamingPreferences.AC_STEREO)
            ui.windowShot("rail-confirm-audio-entered")
            confirm()
            verify(box.popup.visible || StreamingPreferences.audioConfig === StreamingPreferences.AC_STEREO,
                   "the layout is only chosen from an open list")
            if (box.popup.visible)
                box.popup.close()
            tryVerify(() => !box.popup.visible)
        }

        function test_keyboard_space_on_audio() {
            ui.named(root.shell, "settingsButton").clicked()
            ui.settle()
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail holds the focus")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            verify(ui.railItem("audio").activeFocus, "the rail's audio item")
            keyClick(Qt.Key_Space)
            checkEnteredUntouched(() => {
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Space)
            })
        }

        function test_gamepad_a_on_audio() {
            ui.named(root.shell, "settingsButton").clicked()
            ui.settle()
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail's current item")
            Gamepad.start(this, QmlTestSupport, SdlGamepadKeyNavigation)
            verify(ui.railItem("basic").activeFocus, "the rail keeps the focus")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => ui.railItem("display").activeFocus, "D-pad down")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => ui.railItem("audio").activeFocus, "D-pad down again")
            ui.tap(QmlTestSupport.ButtonA, () => ui.settings().category === "audio", "A confirms audio")
            checkEnteredUntouched(() => {
                Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => QmlTestSupport.gamepadButtonTakenIn(QmlTestSupport.DpadDown, true), "D-pad down")
                Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => QmlTestSupport.gamepadButtonTakenIn(QmlTestSupport.ButtonA, true), "A")
            })
        }
    }
}
