import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import "qrc:/gui/theme"
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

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

        readonly property var ui: SettingsWindow.driver(sixcatCase, QmlTestSupport, () => root.shell)

        function walkTo(control, message) {
            ui.walkTo(control, message, 20)
        }

        // With swapped face buttons the navigation takes B for A and A for B.
        function acceptButton() {
            return StreamingPreferences.swapFaceButtons ? QmlTestSupport.ButtonB : QmlTestSupport.ButtonA
        }

        function backButton() {
            return StreamingPreferences.swapFaceButtons ? QmlTestSupport.ButtonA : QmlTestSupport.ButtonB
        }

        function toggleRow(rowName) {
            const control = ui.named(ui.named(ui.settings(), rowName), "toggleSwitch") as Switch
            walkTo(control, rowName)
            const before = control.checked
            ui.tap(acceptButton(), () => control.checked !== before, "A switches " + rowName)
        }

        // Picks the entry `offset` places below the shown one; returns the
        // value of the entry picked.
        function chooseEntry(rowName, offset) {
            const box = ui.named(ui.named(ui.settings(), rowName), "choiceBox") as ComboBox
            walkTo(box, rowName)
            const next = box.currentIndex + offset
            let activations = 0
            const counter = () => activations++
            box.activated.connect(counter)
            ui.tap(acceptButton(), () => box.popup.opened, "A opens the list")
            if (offset > 0)
                ui.tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === next, "D-pad down in the list")
            ui.tap(acceptButton(), () => !box.popup.visible && box.currentIndex === next && activations === 1, "A chooses")
            box.activated.disconnect(counter)
            return box.model.get(next).val
        }

        // D-pad right moves the slider up (a step, or more should the
        // navigation repeat a long press); returns the value it shows.
        function slideRight(rowName) {
            const slider = ui.named(ui.named(ui.settings(), rowName), "percentSlider") as Slider
            walkTo(slider, rowName)
            const before = slider.value
            ui.tap(QmlTestSupport.DpadRight, () => slider.value > before, "D-pad right on " + rowName)
            return slider.value
        }

        // The preferences a table row starts from, stored.
        function start(preferences) {
            for (const name in preferences)
                StreamingPreferences[name] = preferences[name]
            StreamingPreferences.save()
        }

        // Each key of `expected` holds its value in the store.
        function compareStored(expected) {
            const stored = {}
            for (const key in expected)
                stored[key] = String(QmlTestSupport.readSetting(key))
            // As text, so that a failure shows both.
            compare(JSON.stringify(stored), JSON.stringify(expected), "the values in the store")
        }

        function leave() {
            ui.leave(backButton())
        }

        // The navigation names the buttons of the controllers it holds.
        function renewNavigation() {
            SdlGamepadKeyNavigation.disable()
            SdlGamepadKeyNavigation.enable()
        }

        // Settings opened from the toolbar, made anew with the names of now.
        function showCategory(key) {
            ui.named(root.shell, "settingsButton").clicked()
            ui.settle()
            ui.settings().category = key
            const legacy = ui.named(ui.settings(), "legacyPage")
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
            ui.settle()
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
            ui.openCategory("host")
            const first = root.shell.activeFocusItem
            ui.tap(QmlTestSupport.DpadDown, () => root.shell.activeFocusItem !== first, "D-pad down to the next mode")
            ui.tap(QmlTestSupport.ButtonA, () => StreamingPreferences.screenCombinationMode === StreamingPreferences.SCM_NO_OPERATION,
                "A picks the mode")
            leave()
            compare(Number(QmlTestSupport.readSetting("screencombinationmode")), StreamingPreferences.SCM_NO_OPERATION)
        }

        // Steps: ["toggle", row, key, stored value], ["next", row, key] (the
        // entry below the shown one; its value is stored), ["shown", row,
        // key] (the entry shown, picked again), ["slide", row, key] (the
        // value the slider then shows is stored) and ["shot", name] (of the
        // window as it is). `start` is stored before the settings open.
        function test_gamepad_and_advanced_rows_reach_the_store_data() {
            const P = StreamingPreferences
            return [
                { tag: "gamepad", key: "gamepad",
                  start: { dualSenseHapticsMode: P.DSHM_PHYSICAL, gamepadDeadzone: 0, multiController: true,
                           gamepadMouse: false, backgroundGamepad: false, gamepadQuitCombo: P.GQC_DEFAULT },
                  steps: [["shown", "dualSenseHapticsRow", "dualSenseHapticsMode"],
                          ["toggle", "swapFaceButtonsRow", "swapfacebuttons", "true"],
                          ["slide", "stickDeadzoneRow", "gamepaddeadzone"],
                          ["toggle", "forceFirstGamepadRow", "multicontroller", "false"],
                          ["toggle", "gamepadMouseRow", "gamepadmouse", "true"],
                          ["toggle", "backgroundGamepadRow", "backgroundgamepad", "true"],
                          ["next", "quitComboRow", "gamepadquitcombo"]] },
                { tag: "advanced", key: "advanced",
                  start: { videoDecoderSelection: P.VDS_AUTO, enableYUV444: false, enableMdns: true,
                           detectNetworkBlocking: false, showPerformanceOverlay: false,
                           overlayMenuPosition: P.OMP_TOP_EDGE, width: 1920, height: 1080, fps: 60,
                           bitrateKbps: 20000 },
                  steps: [["next", "videoDecoderRow", "videodec"], ["toggle", "yuv444Row", "yuv444", "true"],
                          ["toggle", "mdnsRow", "mdns", "false"],
                          ["toggle", "detectNetworkBlockingRow", "detectnetblocking", "true"],
                          ["toggle", "performanceOverlayRow", "showperfoverlay", "true"],
                          ["shot", "category-advanced-diagnostics"],
                          ["next", "overlayMenuPositionRow", "overlaymenuplacement"]],
                  // 4:4:4 proposes its own default bitrate for the stream size.
                  alsoStored: { bitrate: String(StreamingPreferences.getDefaultBitrate(1920, 1080, 60, true)) } }
            ]
        }

        function test_gamepad_and_advanced_rows_reach_the_store(data) {
            start(data.start)
            ui.openCategory(data.key)
            if (data.key === "advanced") {
                // Linux: no renderer row; the diagnostics name the controller.
                verify(!ui.named(ui.settings(), "rendererRow").visible)
                verify(ui.named(ui.settings(), "performanceOverlayRow").description.indexOf("Ctrl+Alt+Shift+S or Select+LB+RB+X.") > 0)
                ui.windowShot("category-advanced")
            }
            const expected = Object.assign({}, data.alsoStored || {})
            for (const step of data.steps) {
                if (step[0] === "toggle") {
                    toggleRow(step[1])
                    expected[step[2]] = step[3]
                } else if (step[0] === "slide") {
                    expected[step[2]] = String(slideRight(step[1]))
                } else if (step[0] === "shot") {
                    ui.windowShot(step[1])
                } else {
                    expected[step[2]] = String(chooseEntry(step[1], step[0] === "next" ? 1 : 0))
                }
            }
            leave()
            compareStored(expected)
        }

        // The names of no controller (Xbox style), of a Sony controller in
        // the open quit list, and of swapped face buttons after coming back.
        function test_gamepad_names_follow_the_controller() {
            QmlTestSupport.detachVirtualGamepads()
            renewNavigation()
            let legacy = showCategory("gamepad")
            compare(ui.named(legacy, "gamepadMouseRow").title, "Enable mouse control with gamepads by holding the 'Start' button")
            ui.windowShot("category-gamepad")
            ui.stack().pop()
            ui.settle()

            verify(QmlTestSupport.attachVirtualGamepad(0x054c, 0x09cc), "Sony controller")
            renewNavigation()
            legacy = showCategory("gamepad")
            compare(ui.named(legacy, "gamepadMouseRow").title, "Enable mouse control with gamepads by holding the 'Options' button")
            const quitBox = ui.named(ui.named(legacy, "quitComboRow"), "choiceBox") as ComboBox
            compare(quitBox.textAt(5), "L1+R1+\u2715+\u25CB")
            quitBox.forceActiveFocus(Qt.TabFocusReason)
            quitBox.popup.open()
            tryVerify(() => quitBox.popup.opened)
            ui.windowShot("category-gamepad-sony-quit-list")
            quitBox.popup.close()
            tryVerify(() => !quitBox.popup.visible)

            StreamingPreferences.swapFaceButtons = true
            compare(quitBox.textAt(5), "L1+R1+\u2715+\u25CB", "kept while shown")
            ui.settings().category = "advanced"
            ui.settings().category = "gamepad"
            compare(quitBox.textAt(5), "L1+R1+\u25CB+\u2715", "swapped after coming back")
            quitBox.forceActiveFocus(Qt.TabFocusReason)
            quitBox.popup.open()
            tryVerify(() => quitBox.popup.opened)
            ui.windowShot("category-gamepad-swapped")
            quitBox.popup.close()
            tryVerify(() => !quitBox.popup.visible)
            ui.stack().pop()
            ui.settle()
        }

        // Every switch starts off (shown on where the row is the opposite of
        // its preference) and is switched once; the one choice moves to the
        // next entry.
        function test_rows_reach_the_store_data() {
            const P = StreamingPreferences
            return [
                { tag: "audio", key: "audio", choices: [["audioConfigRow", "audiocfg"]],
                  start: { audioConfig: P.AC_STEREO, playAudioOnHost: false, muteOnFocusLoss: false,
                           enableMicrophone: false },
                  toggles: ["muteHostRow", "muteOnFocusLossRow", "microphoneRow"],
                  stored: { audiocfg: String(P.AC_51_SURROUND), hostaudio: "true", muteonfocusloss: "true",
                            microphone: "true" } },
                { tag: "host", key: "host", choices: [],
                  start: { gameOptimizations: false, quitAppAfter: false },
                  toggles: ["gameOptimizationsRow", "quitAppAfterRow"],
                  stored: { gameopts: "true", quitAppAfter: "true" } },
                { tag: "input", key: "input", choices: [],
                  start: { absoluteMouseMode: false, showLocalCursor: false, swapMouseButtons: false,
                           swapWinAltKeys: false, reverseScrollDirection: false, captureSysKeysMode: P.CSK_OFF,
                           absoluteTouchMode: false, enableNativeTouchpad: false },
                  toggles: ["absoluteMouseRow", "showLocalCursorRow", "swapMouseButtonsRow", "swapWinAltKeysRow",
                            "reverseScrollRow", "captureSysKeysToggle", "virtualTrackpadRow", "nativeTouchpadRow"],
                  // Capture switched on takes the full-screen scope; the
                  // virtual trackpad switched off is absolute touch.
                  stored: { mouseacceleration: "true", showLocalCursor: "true", swapmousebuttons: "true",
                            swapwinaltkeys: "true", reversescroll: "true", capturesyskeys: String(P.CSK_FULLSCREEN),
                            abstouchmode: "true", nativeTouchpad: "true" } }
            ]
        }

        function test_rows_reach_the_store(data) {
            start(data.start)
            ui.openCategory(data.key)
            ui.windowShot("category-" + data.key)
            for (const choice of data.choices)
                chooseEntry(choice[0], 1)
            for (const row of data.toggles)
                toggleRow(row)
            leave()
            compareStored(data.stored)
        }
    }
}
