import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// The display page's six preferences changed in the real window, once with
// the keyboard and once with a virtual game controller alone, reach the
// settings store when the settings are left, and a reload of the store shows
// them on a new page. The decoder probe does not run here (no start-up
// checks), so HDR counts as supported.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: storeCase
        name: "DisplayPageStore"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(storeCase, QmlTestSupport, () => root.shell)

        function named(name) {
            return ui.named(root.shell, name)
        }

        function toggle(rowName) {
            return QmlTestSupport.findObject(named(rowName), "toggleSwitch") as Switch
        }

        function press(button, condition, message) {
            Gamepad.press(this, QmlTestSupport, button, condition, message)
        }

        function openSettings() {
            named("settingsButton").clicked()
            ui.settle()
            tryVerify(() => named("categoryRail").railFocused, 3000, "the rail holds the focus")
        }

        // Keyboard: down the rail to the display category and into the page.
        function keyboardIntoPage() {
            openSettings()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Right)
            compare(ui.settings().category, "display")
            const box = named("windowModeComboBox") as ComboBox
            verify(box.activeFocus)
            return box
        }

        function keyboardChoose(box, index) {
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            while (box.highlightedIndex !== index)
                keyClick(box.highlightedIndex < index ? Qt.Key_Down : Qt.Key_Up)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
        }

        function keyboardTabTo(item, backwards) {
            keyClick(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier)
            verify(item.activeFocus, "the focus reached " + item.objectName)
        }

        // The open list walked with the D-pad to `index`, chosen with A.
        function padChoose(box, index) {
            ui.tap(QmlTestSupport.ButtonA, () => box.popup.opened, "A opens the list")
            while (box.highlightedIndex !== index) {
                const next = box.highlightedIndex + (box.highlightedIndex < index ? 1 : -1)
                ui.tap(box.highlightedIndex < index ? QmlTestSupport.DpadDown : QmlTestSupport.DpadUp,
                    () => box.highlightedIndex === next, "D-pad to entry " + next)
            }
            ui.tap(QmlTestSupport.ButtonA, () => !box.popup.visible, "A chooses")
        }

        function padStep(button, item) {
            const before = ui.focused()
            press(button, () => ui.focused() !== before, "the D-pad moves the focus")
            verify(item.activeFocus, "the D-pad reached " + item.objectName)
        }

        function padFlip(control) {
            const before = control.checked
            ui.tap(QmlTestSupport.ButtonA, () => control.checked !== before, "A toggles the switch")
        }

        function stored() {
            const keys = ["windowmode", "ignoreaspectratio", "vsync", "framepacing", "hdr", "hdrmode"]
            const result = {}
            for (const key of keys)
                result[key] = String(QmlTestSupport.readSetting(key))
            return result
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.windowMode = StreamingPreferences.WM_FULLSCREEN
            StreamingPreferences.ignoreAspectRatio = true
            StreamingPreferences.enableVsync = true
            StreamingPreferences.framePacing = false
            StreamingPreferences.enableHdr = false
            StreamingPreferences.hdrMode = StreamingPreferences.HDR_PQ
            StreamingPreferences.save()
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 900
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            ui.settle()
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_keyboard_changes_reach_the_store_and_come_back_after_a_reload() {
            const box = keyboardIntoPage()
            keyboardChoose(box, 2)
            keyboardTabTo(toggle("stretchRow"))
            keyClick(Qt.Key_Space)
            keyboardTabTo(toggle("vsyncRow"))
            keyboardTabTo(toggle("framePacingRow"))
            keyClick(Qt.Key_Space)
            keyboardTabTo(toggle("vsyncRow"), true)
            keyClick(Qt.Key_Space)
            // Frame pacing is disabled now: Tab passes it by.
            keyboardTabTo(toggle("enableHdrRow"))
            keyClick(Qt.Key_Space)
            const format = named("hdrModeComboBox") as ComboBox
            keyboardTabTo(format)
            keyboardChoose(format, 1)
            compare(stored().windowmode, "0", "nothing stored before leaving")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Escape)
            ui.settle()
            compare(ui.stack().depth, 1, "the settings were left")
            compare(stored(), { windowmode: "2", ignoreaspectratio: "false", vsync: "false", framepacing: "true",
                                hdr: "true", hdrmode: "2" })

            // Other values in memory; the reload reads the store, as a restart would.
            StreamingPreferences.windowMode = StreamingPreferences.WM_FULLSCREEN
            StreamingPreferences.ignoreAspectRatio = true
            StreamingPreferences.enableVsync = true
            StreamingPreferences.framePacing = false
            StreamingPreferences.enableHdr = false
            StreamingPreferences.hdrMode = StreamingPreferences.HDR_PQ
            QmlTestSupport.reloadPreferences(StreamingPreferences)
            keyboardIntoPage()
            compare((named("windowModeComboBox") as ComboBox).currentText, "Windowed")
            verify(!toggle("stretchRow").checked)
            verify(!toggle("vsyncRow").checked)
            verify(!toggle("framePacingRow").checked && !toggle("framePacingRow").enabled, "shown off without V-Sync")
            compare(StreamingPreferences.framePacing, true)
            verify(toggle("enableHdrRow").checked)
            compare((named("hdrModeComboBox") as ComboBox).currentText, "HLG")
        }

        function test_gamepad_changes_reach_the_store() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            openSettings()
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail's current item")
            press(QmlTestSupport.DpadDown, () => ui.railItem("display").activeFocus, "D-pad down on the rail")
            const box = named("windowModeComboBox") as ComboBox
            press(QmlTestSupport.DpadRight, () => box.activeFocus, "D-pad right into the display page")
            compare(ui.settings().category, "display")
            padChoose(box, 1)
            compare(StreamingPreferences.windowMode, StreamingPreferences.WM_FULLSCREEN_DESKTOP)
            padStep(QmlTestSupport.DpadDown, toggle("stretchRow"))
            padFlip(toggle("stretchRow"))
            padStep(QmlTestSupport.DpadDown, toggle("vsyncRow"))
            padStep(QmlTestSupport.DpadDown, toggle("framePacingRow"))
            padFlip(toggle("framePacingRow"))
            padStep(QmlTestSupport.DpadUp, toggle("vsyncRow"))
            padFlip(toggle("vsyncRow"))
            padStep(QmlTestSupport.DpadDown, toggle("enableHdrRow"))
            padFlip(toggle("enableHdrRow"))
            const format = named("hdrModeComboBox") as ComboBox
            padStep(QmlTestSupport.DpadDown, format)
            padChoose(format, 1)
            press(QmlTestSupport.ButtonB, () => named("categoryRail").railFocused, "B to the rail")
            press(QmlTestSupport.ButtonB, () => ui.stack().depth === 1 && !ui.stack().busy, "B leaves")
            compare(stored(), { windowmode: "1", ignoreaspectratio: "false", vsync: "false", framepacing: "true",
                                hdr: "true", hdrmode: "2" })
        }
    }
}
