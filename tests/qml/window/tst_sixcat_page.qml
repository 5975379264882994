import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "qrc:/gui/theme"
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow

// The audio, host and input categories in the real window, driven by a
// virtual game controller only: every row reaches its key of the settings
// store once the settings are left, and the looks of the three categories.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: sixcatCase
        name: "SixCategoryPage"
        when: windowShown

        function named(root_, name) {
            const found = QmlTestSupport.findObject(root_, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named(root.shell, "stackView") as StackView
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        function settings() {
            const page = stack().currentItem
            compare(page.objectName, "Settings")
            return page
        }

        function railItem(key) {
            const list = QmlTestSupport.findObject(settings(), "categoryList") as ListView
            const keys = settings().categories.map(entry => entry.key)
            return list.itemAtIndex(keys.indexOf(key))
        }

        function windowShot(name) {
            waitForRendering(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("settings", name)), name)
        }

        // Press and release, then wait for what the press does.
        function tap(button, condition, message) {
            Gamepad.press(this, QmlTestSupport, button, () => QmlTestSupport.gamepadButtonTakenIn(button, true), message)
            tryVerify(condition, 3000, message)
        }

        // Opens the settings from the toolbar and walks the rail to the category, then
        // enters its content with D-pad right.
        function openCategory(key) {
            named(root.shell, "settingsButton").clicked()
            settle()
            tryVerify(() => railItem("basic") !== null && railItem("basic").activeFocus, 3000, "the rail's current item")
            for (let steps = 0; !railItem(key).activeFocus && steps < 12; steps++) {
                const before = root.shell.activeFocusItem
                tap(QmlTestSupport.DpadDown, () => root.shell.activeFocusItem !== before, "D-pad down on the rail")
            }
            verify(railItem(key).activeFocus, "the rail reached " + key)
            const rail = root.shell.activeFocusItem
            tap(QmlTestSupport.DpadRight, () => root.shell.activeFocusItem !== rail, "D-pad right enters the content")
            compare(settings().category, key)
        }

        // D-pad down through the focus chain until `control` has the focus.
        function walkTo(control, message) {
            for (let steps = 0; !control.activeFocus && steps < 20; steps++) {
                const before = root.shell.activeFocusItem
                tap(QmlTestSupport.DpadDown, () => root.shell.activeFocusItem !== before, "D-pad down to " + message)
            }
            verify(control.activeFocus, "reached " + message)
        }

        function toggleRow(rowName) {
            const control = named(named(settings(), rowName), "toggleSwitch") as Switch
            walkTo(control, rowName)
            const before = control.checked
            tap(QmlTestSupport.ButtonA, () => control.checked !== before, "A switches " + rowName)
        }

        function chooseNext(rowName) {
            const box = named(named(settings(), rowName), "choiceBox") as ComboBox
            walkTo(box, rowName)
            const next = box.currentIndex + 1
            tap(QmlTestSupport.ButtonA, () => box.popup.opened, "A opens the list")
            tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === next, "D-pad down in the list")
            tap(QmlTestSupport.ButtonA, () => !box.popup.visible && box.currentIndex === next, "A chooses")
        }

        function leave() {
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack().depth === 2 && !stack().busy
                          && railItem(settings().category).activeFocus, "B to the rail")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack().depth === 1 && !stack().busy, "B leaves")
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.audioConfig = StreamingPreferences.AC_STEREO
            StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_OFF
            StreamingPreferences.save()
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 900
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        // The content starts on the first mode, "Follow host"; the next one
        // in the focus chain is "No operation mode".
        function test_screen_combination_mode_stored_on_leaving() {
            StreamingPreferences.screenCombinationMode = StreamingPreferences.SCM_FOLLOW_HOST
            StreamingPreferences.save()
            openCategory("host")
            const first = root.shell.activeFocusItem
            tap(QmlTestSupport.DpadDown, () => root.shell.activeFocusItem !== first, "D-pad down to the next mode")
            tap(QmlTestSupport.ButtonA, () => StreamingPreferences.screenCombinationMode === StreamingPreferences.SCM_NO_OPERATION,
                "A picks the mode")
            leave()
            compare(Number(QmlTestSupport.readSetting("screencombinationmode")), StreamingPreferences.SCM_NO_OPERATION)
        }

        function test_rows_reach_the_store_data() {
            return [
                { tag: "audio", key: "audio", choices: ["audioConfigRow"],
                  toggles: ["muteHostRow", "muteOnFocusLossRow", "microphoneRow"],
                  stored: ["audiocfg", "hostaudio", "muteonfocusloss", "microphone"] },
                { tag: "host", key: "host", choices: [],
                  toggles: ["gameOptimizationsRow", "quitAppAfterRow"],
                  stored: ["gameopts", "quitAppAfter"] },
                { tag: "input", key: "input", choices: [],
                  toggles: ["absoluteMouseRow", "showLocalCursorRow", "swapMouseButtonsRow", "swapWinAltKeysRow",
                            "reverseScrollRow", "captureSysKeysToggle", "virtualTrackpadRow", "nativeTouchpadRow"],
                  stored: ["mouseacceleration", "showLocalCursor", "swapmousebuttons", "swapwinaltkeys", "reversescroll",
                           "capturesyskeys", "abstouchmode", "nativeTouchpad"] }
            ]
        }

        function test_rows_reach_the_store(data) {
            const before = {}
            for (const key of data.stored)
                before[key] = String(QmlTestSupport.readSetting(key))
            openCategory(data.key)
            windowShot("category-" + data.key)
            for (const row of data.choices)
                chooseNext(row)
            for (const row of data.toggles)
                toggleRow(row)
            leave()
            const unchanged = data.stored.filter(key => String(QmlTestSupport.readSetting(key)) === before[key])
            compare(unchanged, [], "every row's key changed in the store")
        }
    }
}
