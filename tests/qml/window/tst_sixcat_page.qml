import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import "qrc:/gui/theme"
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow

// The audio, host, input, gamepad and compatibility categories in the real
// window, driven by a virtual game controller only: every row reaches its
// key of the settings store once the settings are left, the button names
// follow the connected controller, and the looks of the categories.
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

        // With swapped face buttons the navigation takes B for A and A for B.
        function acceptButton() {
            return StreamingPreferences.swapFaceButtons ? QmlTestSupport.ButtonB : QmlTestSupport.ButtonA
        }

        function backButton() {
            return StreamingPreferences.swapFaceButtons ? QmlTestSupport.ButtonA : QmlTestSupport.ButtonB
        }

        function toggleRow(rowName) {
            const control = named(named(settings(), rowName), "toggleSwitch") as Switch
            walkTo(control, rowName)
            const before = control.checked
            tap(acceptButton(), () => control.checked !== before, "A switches " + rowName)
        }

        // Picks the entry `offset` places below the shown one.
        function chooseEntry(rowName, offset) {
            const box = named(named(settings(), rowName), "choiceBox") as ComboBox
            walkTo(box, rowName)
            const next = box.currentIndex + offset
            let activations = 0
            const counter = () => activations++
            box.activated.connect(counter)
            tap(acceptButton(), () => box.popup.opened, "A opens the list")
            if (offset > 0)
                tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === next, "D-pad down in the list")
            tap(acceptButton(), () => !box.popup.visible && box.currentIndex === next && activations === 1, "A chooses")
            box.activated.disconnect(counter)
        }

        function chooseNext(rowName) {
            chooseEntry(rowName, 1)
        }

        // D-pad right moves the slider up (a step, or more should the
        // navigation repeat a long press).
        function slideRight(rowName) {
            const slider = named(named(settings(), rowName), "percentSlider") as Slider
            walkTo(slider, rowName)
            const before = slider.value
            tap(QmlTestSupport.DpadRight, () => slider.value > before, "D-pad right on " + rowName)
        }

        function leave() {
            Gamepad.press(this, QmlTestSupport, backButton(), () => stack().depth === 2 && !stack().busy
                          && railItem(settings().category).activeFocus, "B to the rail")
            Gamepad.press(this, QmlTestSupport, backButton(), () => stack().depth === 1 && !stack().busy, "B leaves")
        }

        // The navigation names the buttons of the controllers it holds.
        function renewNavigation() {
            SdlGamepadKeyNavigation.disable()
            SdlGamepadKeyNavigation.enable()
        }

        // Settings opened from the toolbar, made anew with the names of now.
        function showCategory(key) {
            named(root.shell, "settingsButton").clicked()
            settle()
            settings().category = key
            const legacy = named(settings(), "legacyPage")
            tryVerify(() => legacy.height > 0)
            return legacy
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.audioConfig = StreamingPreferences.AC_STEREO
            StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_OFF
            StreamingPreferences.swapFaceButtons = false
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
            StreamingPreferences.swapFaceButtons = false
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

        // Steps: "toggle", "next" (the entry below the shown one), "shown"
        // (the entry shown, picked again), "slide" and "shot" (of the window
        // as it is).
        function test_gamepad_and_advanced_rows_reach_the_store_data() {
            return [
                { tag: "gamepad", key: "gamepad",
                  steps: [["shown", "dualSenseHapticsRow"], ["toggle", "swapFaceButtonsRow"], ["slide", "stickDeadzoneRow"],
                          ["toggle", "forceFirstGamepadRow"], ["toggle", "gamepadMouseRow"], ["toggle", "backgroundGamepadRow"],
                          ["next", "quitComboRow"]],
                  stored: ["dualSenseHapticsMode", "swapfacebuttons", "gamepaddeadzone", "multicontroller", "gamepadmouse",
                           "backgroundgamepad", "gamepadquitcombo"] },
                { tag: "advanced", key: "advanced",
                  steps: [["next", "videoDecoderRow"], ["toggle", "yuv444Row"], ["toggle", "mdnsRow"],
                          ["toggle", "detectNetworkBlockingRow"], ["toggle", "performanceOverlayRow"],
                          ["shot", "category-advanced-diagnostics"], ["next", "overlayMenuPositionRow"]],
                  stored: ["videodec", "yuv444", "bitrate", "mdns", "detectnetblocking", "showperfoverlay", "overlaymenuplacement"] }
            ]
        }

        function test_gamepad_and_advanced_rows_reach_the_store(data) {
            const before = {}
            for (const key of data.stored)
                before[key] = String(QmlTestSupport.readSetting(key))
            openCategory(data.key)
            if (data.key === "advanced") {
                // Linux: no renderer row; the diagnostics name the controller.
                verify(!named(settings(), "rendererRow").visible)
                verify(named(settings(), "performanceOverlayRow").description.indexOf("Ctrl+Alt+Shift+S or Select+LB+RB+X.") > 0)
                windowShot("category-advanced")
            }
            for (const step of data.steps) {
                if (step[0] === "toggle")
                    toggleRow(step[1])
                else if (step[0] === "slide")
                    slideRight(step[1])
                else if (step[0] === "shot")
                    windowShot(step[1])
                else
                    chooseEntry(step[1], step[0] === "next" ? 1 : 0)
            }
            leave()
            const unchanged = data.stored.filter(key => String(QmlTestSupport.readSetting(key)) === before[key])
            compare(unchanged, [], "every row's key changed in the store")
        }

        // The names of no controller (Xbox style), of a Sony controller in
        // the open quit list, and of swapped face buttons after coming back.
        function test_gamepad_names_follow_the_controller() {
            QmlTestSupport.detachVirtualGamepads()
            renewNavigation()
            let legacy = showCategory("gamepad")
            compare(named(legacy, "gamepadMouseRow").title, "Enable mouse control with gamepads by holding the 'Start' button")
            windowShot("category-gamepad")
            stack().pop()
            settle()

            verify(QmlTestSupport.attachVirtualGamepad(0x054c, 0x09cc), "Sony controller")
            renewNavigation()
            legacy = showCategory("gamepad")
            compare(named(legacy, "gamepadMouseRow").title, "Enable mouse control with gamepads by holding the 'Options' button")
            const quitBox = named(named(legacy, "quitComboRow"), "choiceBox") as ComboBox
            compare(quitBox.textAt(5), "L1+R1+\u2715+\u25CB")
            quitBox.forceActiveFocus(Qt.TabFocusReason)
            quitBox.popup.open()
            tryVerify(() => quitBox.popup.opened)
            windowShot("category-gamepad-sony-quit-list")
            quitBox.popup.close()
            tryVerify(() => !quitBox.popup.visible)

            StreamingPreferences.swapFaceButtons = true
            compare(quitBox.textAt(5), "L1+R1+\u2715+\u25CB", "kept while shown")
            settings().category = "advanced"
            settings().category = "gamepad"
            compare(quitBox.textAt(5), "L1+R1+\u25CB+\u2715", "swapped after coming back")
            quitBox.forceActiveFocus(Qt.TabFocusReason)
            quitBox.popup.open()
            tryVerify(() => quitBox.popup.opened)
            windowShot("category-gamepad-swapped")
            quitBox.popup.close()
            tryVerify(() => !quitBox.popup.visible)
            stack().pop()
            settle()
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
