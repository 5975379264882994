import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "../../support/qml/SettingsPage.js" as SettingsPage

// The gamepad and the compatibility and diagnostics categories of the six
// category page outside the window, with the machine facts and the host
// manager as stand-ins: the haptics list, the button names of the connected
// (virtual) controller, the quit combination list and when it is rebuilt,
// the rows that do more than store a flag, and what every row writes.
Item {
    id: root
    width: 900
    height: 2000

    readonly property string physicalText: "Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream."
    readonly property string simulatedText: "Receives a compact analyzed haptics signal and renders it through the connected controller's vibration motors. Changes apply to the next stream."

    Component {
        id: pageComponent
        LegacySettingsPage {}
    }

    // The application window's one fact the page reads, around the page.
    Component {
        id: pollingWindowComponent
        Window {
            property bool pollingActive: false
            width: 900
            height: 1200
            visible: true

            LegacySettingsPage {
                objectName: "windowedPage"
                category: "advanced"
            }
        }
    }

    TestCase {
        id: pageCase
        name: "LegacyGamepadAndAdvanced"
        when: windowShown

        property var page: null
        readonly property var ui: SettingsPage.driver(pageCase, QmlTestSupport, () => pageCase.page)

        function makePage(category) {
            page = createTemporaryObject(pageComponent, root, { category: category })
            verify(page !== null)
            return page
        }

        function entryTexts(rowName) {
            const box = ui.rowBox(rowName)
            const texts = []
            for (let i = 0; i < box.count; i++)
                texts.push(box.textAt(i))
            return texts
        }

        function entryValues(rowName) {
            const model = ui.named(rowName).model
            const values = []
            for (let i = 0; i < model.count; i++)
                values.push(model.get(i).val)
            return values
        }

        function changedKeys(before, after) {
            const keys = Object.keys(before).concat(Object.keys(after))
            return keys.filter((key, index) => keys.indexOf(key) === index && after[key] !== before[key])
        }

        // The navigation names the buttons of the controllers it holds: it
        // takes in the ones attached now when it starts.
        function useControllers(pads) {
            SdlGamepadKeyNavigation.disable()
            QmlTestSupport.detachVirtualGamepads()
            for (const pad of pads)
                verify(QmlTestSupport.attachVirtualGamepad(pad[0], pad[1]), "virtual controller " + pad)
            SdlGamepadKeyNavigation.enable()
        }

        function init() {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", true)
            QmlTestSupport.setFact(SystemProperties, "hasPhysicalDualSenseHaptics", false)
            QmlTestSupport.setFact(SystemProperties, "isDarwin", false)
            QmlTestSupport.setFact(ComputerManager, "pollingCalls", [])
            StreamingPreferences.dualSenseHapticsMode = StreamingPreferences.DSHM_PHYSICAL
            StreamingPreferences.swapFaceButtons = false
            StreamingPreferences.gamepadDeadzone = 0
            StreamingPreferences.multiController = true
            StreamingPreferences.gamepadMouse = true
            StreamingPreferences.backgroundGamepad = false
            StreamingPreferences.gamepadQuitCombo = StreamingPreferences.GQC_DEFAULT
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_AUTO
            StreamingPreferences.enableYUV444 = false
            StreamingPreferences.autoAdjustBitrate = true
            StreamingPreferences.enableMdns = true
            StreamingPreferences.overlayMenuPosition = StreamingPreferences.OMP_BUTTON
        }

        function cleanup() {
            SdlGamepadKeyNavigation.disable()
            QmlTestSupport.detachVirtualGamepads()
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", true)
            QmlTestSupport.setFact(SystemProperties, "hasPhysicalDualSenseHaptics", false)
            QmlTestSupport.setFact(SystemProperties, "isDarwin", false)
        }

        function test_cards_per_category_data() {
            return [
                { tag: "gamepad", key: "gamepad", cards: ["hapticsCard", "gamepadCard", "quitComboCard"] },
                { tag: "advanced", key: "advanced", cards: ["videoPipelineCard", "networkCard", "diagnosticsCard", "overlayMenuCard"] }
            ]
        }

        function test_cards_per_category(data) {
            makePage(data.key)
            const shown = []
            for (let i = 0; i < page.children.length; i++) {
                if (page.children[i].visible && page.children[i].title !== undefined)
                    shown.push(page.children[i].objectName)
            }
            compare(shown, data.cards)
        }

        // Native haptics only where the machine has the endpoint.
        function test_haptics_entries_data() {
            return [
                { tag: "with the endpoint", physical: true, texts: ["Physical DualSense (native HD haptics)", "Simulated DualSense (analyzed vibration)"],
                  shown: "Physical DualSense (native HD haptics)", description: root.physicalText },
                { tag: "without (Linux)", physical: false, texts: ["Simulated DualSense (analyzed vibration)"],
                  shown: "Simulated DualSense (analyzed vibration)", description: root.simulatedText }
            ]
        }

        function test_haptics_entries(data) {
            QmlTestSupport.setFact(SystemProperties, "hasPhysicalDualSenseHaptics", data.physical)
            const before = SettingsPage.storeSnapshot(QmlTestSupport, StreamingPreferences)
            makePage("gamepad")
            compare(entryTexts("dualSenseHapticsRow"), data.texts)
            compare(ui.rowBox("dualSenseHapticsRow").currentText, data.shown)
            compare(ui.named("dualSenseHapticsRow").description, data.description, "the text names the entry shown")
            compare(StreamingPreferences.dualSenseHapticsMode, StreamingPreferences.DSHM_PHYSICAL, "the stored mode is kept")
            compare(changedKeys(before, SettingsPage.storeSnapshot(QmlTestSupport, StreamingPreferences)), [], "the page's start writes nothing")
        }

        function test_haptics_simulated_picked() {
            makePage("gamepad")
            ui.pickEntry("dualSenseHapticsRow", 0)
            compare(StreamingPreferences.dualSenseHapticsMode, StreamingPreferences.DSHM_EMULATED)
            compare(ui.named("dualSenseHapticsRow").description, root.simulatedText)
            StreamingPreferences.save()
            compare(Number(QmlTestSupport.readSetting("dualSenseHapticsMode")), 1)
        }

        // SDL gives a virtual controller the type of the real pad whose USB
        // ids it carries; the names follow that type.
        function test_label_styles_data() {
            const xbox = {
                plain: ["Start+Select+LB+RB (Default)", "Select+LB+RB+Y", "Start+LB+RB+A", "Start+LB+RB+B", "LB+RB+X+Y", "LB+RB+A+B"],
                swapped: ["Start+Select+LB+RB (Default)", "Select+LB+RB+X", "Start+LB+RB+B", "Start+LB+RB+A", "LB+RB+Y+X", "LB+RB+B+A"],
                start: "Start", diagnostics: "Select+LB+RB+X", swappedDiagnostics: "Select+LB+RB+Y"
            }
            return [
                Object.assign({ tag: "no controller", pads: [] }, xbox),
                Object.assign({ tag: "generic controller", pads: [[0, 0]] }, xbox),
                { tag: "Sony", pads: [[0x054c, 0x09cc]],
                  plain: ["Options+Share+L1+R1 (Default)", "Share+L1+R1+\u25B3", "Options+L1+R1+\u2715", "Options+L1+R1+\u25CB",
                          "L1+R1+\u25A1+\u25B3", "L1+R1+\u2715+\u25CB"],
                  swapped: ["Options+Share+L1+R1 (Default)", "Share+L1+R1+\u25A1", "Options+L1+R1+\u25CB", "Options+L1+R1+\u2715",
                            "L1+R1+\u25B3+\u25A1", "L1+R1+\u25CB+\u2715"],
                  start: "Options", diagnostics: "Share+L1+R1+\u25A1", swappedDiagnostics: "Share+L1+R1+\u25B3" },
                { tag: "Nintendo", pads: [[0x057e, 0x2009]],
                  plain: ["++\u2212+L+R (Default)", "\u2212+L+R+X", "++L+R+B", "++L+R+A", "L+R+Y+X", "L+R+B+A"],
                  swapped: ["++\u2212+L+R (Default)", "\u2212+L+R+Y", "++L+R+A", "++L+R+B", "L+R+X+Y", "L+R+A+B"],
                  start: "+", diagnostics: "\u2212+L+R+Y", swappedDiagnostics: "\u2212+L+R+X" }
            ]
        }

        function test_label_styles(data) {
            useControllers(data.pads)
            StreamingPreferences.swapFaceButtons = false
            makePage("gamepad")
            compare(entryTexts("quitComboRow"), data.plain)
            compare(entryValues("quitComboRow"), [0, 2, 3, 4, 5, 6], "the retired value 1 has no entry")
            compare(ui.named("gamepadMouseRow").title, "Enable mouse control with gamepads by holding the '" + data.start + "' button")
            compare(ui.named("gamepadMouseRow").description, "While this is off, holding " + data.start + " opens the in-stream overlay menu instead.")
            compare(ui.named("overlayMenuPositionRow").description,
                    "With a gamepad connected, holding " + data.start + " also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).")
            compare(ui.named("performanceOverlayRow").description,
                    "Display real-time stream performance information while streaming.\n\n"
                    + "You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or " + data.diagnostics + ".\n\n"
                    + "The performance overlay is not supported on Steam Link or Raspberry Pi.")
            page.destroy()

            StreamingPreferences.swapFaceButtons = true
            makePage("gamepad")
            compare(entryTexts("quitComboRow"), data.swapped)
            verify(ui.named("performanceOverlayRow").description.indexOf(" or " + data.swappedDiagnostics + ".") > 0)
        }

        // The list is built when the card shows, not while it stays shown;
        // the diagnostics text follows the swap at once.
        function test_swap_refreshes_the_lists() {
            makePage("gamepad")
            const quitBox = ui.rowBox("quitComboRow")
            const diagnostics = ui.named("performanceOverlayRow")
            verify(diagnostics.description.indexOf(" or Select+LB+RB+X.") > 0)
            ui.toggleByKey("swapFaceButtonsRow")
            verify(StreamingPreferences.swapFaceButtons)
            verify(diagnostics.description.indexOf(" or Select+LB+RB+Y.") > 0, "the diagnostics text changed at once")
            compare(quitBox.textAt(1), "Select+LB+RB+Y", "unchanged while the card stays shown")
            page.category = "advanced"
            page.category = "gamepad"
            compare(quitBox.textAt(1), "Select+LB+RB+X", "swapped after coming back")
            compare(quitBox.textAt(4), "LB+RB+Y+X")
        }

        function test_quit_combo_keeps_the_stored_choice() {
            StreamingPreferences.gamepadQuitCombo = StreamingPreferences.GQC_L1_R1_X_Y
            makePage("gamepad")
            compare(ui.rowBox("quitComboRow").currentIndex, 4)
            page.category = "audio"
            page.category = "gamepad"
            compare(ui.rowBox("quitComboRow").currentIndex, 4, "the rebuilt list shows the stored value")
            ui.pickEntry("quitComboRow", 2)
            compare(StreamingPreferences.gamepadQuitCombo, StreamingPreferences.GQC_START_L1_R1_A)
        }

        function test_deadzone_slider() {
            StreamingPreferences.gamepadDeadzone = 5
            makePage("gamepad")
            const slider = QmlTestSupport.findObject(ui.named("stickDeadzoneRow"), "percentSlider") as Slider
            const label = QmlTestSupport.findObject(ui.named("stickDeadzoneRow"), "percentLabel") as Text
            compare([slider.from, slider.to, slider.stepSize], [0, 30, 1])
            compare(label.text, "5%")
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(StreamingPreferences.gamepadDeadzone, 6)
            for (let i = 0; i < 40; i++)
                keyClick(Qt.Key_Right)
            compare(label.text, "30%")
            compare(StreamingPreferences.gamepadDeadzone, 30)
            for (let i = 0; i < 40; i++)
                keyClick(Qt.Key_Left)
            compare(label.text, "0%")
            compare(StreamingPreferences.gamepadDeadzone, 0)
        }

        function test_toggles_write_their_flag_data() {
            return [
                { tag: "swap", category: "gamepad", row: "swapFaceButtonsRow", shown: false, property: "swapFaceButtons", written: true },
                { tag: "forced first controller (inverted)", category: "gamepad", row: "forceFirstGamepadRow", shown: false,
                  property: "multiController", written: false },
                { tag: "gamepad mouse", category: "gamepad", row: "gamepadMouseRow", shown: true, property: "gamepadMouse", written: false },
                { tag: "background input", category: "gamepad", row: "backgroundGamepadRow", shown: false,
                  property: "backgroundGamepad", written: true },
                { tag: "blocked connections", category: "advanced", row: "detectNetworkBlockingRow", shown: true,
                  property: "detectNetworkBlocking", written: false },
                { tag: "performance overlay", category: "advanced", row: "performanceOverlayRow", shown: false,
                  property: "showPerformanceOverlay", written: true }
            ]
        }

        function test_toggles_write_their_flag(data) {
            StreamingPreferences.detectNetworkBlocking = true
            StreamingPreferences.showPerformanceOverlay = false
            makePage(data.category)
            compare(ui.rowSwitch(data.row).checked, data.shown)
            ui.toggleByKey(data.row)
            compare(StreamingPreferences[data.property], data.written)
        }

        function test_background_input_row_data() {
            return [
                { tag: "desktop", desktop: true, rows: ["swapFaceButtonsRow", "stickDeadzoneRow", "forceFirstGamepadRow", "gamepadMouseRow", "backgroundGamepadRow"] },
                { tag: "no desktop", desktop: false, rows: ["swapFaceButtonsRow", "stickDeadzoneRow", "forceFirstGamepadRow", "gamepadMouseRow"] }
            ]
        }

        function test_background_input_row(data) {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", data.desktop)
            makePage("gamepad")
            compare(ui.shownRows("gamepadCard"), data.rows)
            compare(ui.named("backgroundGamepadRow").title, "Process gamepad input when Corvantis Rq is in the background")
            compare(ui.named("backgroundGamepadRow").description, "Allows Corvantis Rq to capture gamepad inputs even if it's not the current window in focus")
            compare(ui.named("forceFirstGamepadRow").description,
                    "Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC. "
                    + "Only enable this option when streaming a game that doesn't support gamepads being connected after startup.")
        }

        function test_video_pipeline_rows_data() {
            return [
                { tag: "Linux", darwin: false, rows: ["videoDecoderRow", "yuv444Row"] },
                { tag: "macOS", darwin: true, rows: ["videoDecoderRow", "rendererRow", "yuv444Row"] }
            ]
        }

        function test_video_pipeline_rows(data) {
            QmlTestSupport.setFact(SystemProperties, "isDarwin", data.darwin)
            makePage("advanced")
            compare(ui.shownRows("videoPipelineCard"), data.rows)
            compare(entryTexts("videoDecoderRow"), ["Automatic (Recommended)", "Force software decoding", "Force hardware decoding"])
            compare(entryValues("videoDecoderRow"), [StreamingPreferences.VDS_AUTO, StreamingPreferences.VDS_FORCE_SOFTWARE,
                                                     StreamingPreferences.VDS_FORCE_HARDWARE])
            compare(entryTexts("rendererRow"), ["Automatic (Recommended)", "Vulkan", "Metal", "AVSampleBufferDisplayLayer"])
            compare(entryValues("rendererRow"), [0, 1, 2, 3], "probe-only is never offered")
            ui.pickEntry("videoDecoderRow", 1)
            compare(StreamingPreferences.videoDecoderSelection, StreamingPreferences.VDS_FORCE_SOFTWARE)
        }

        function test_overlay_menu_position() {
            makePage("advanced")
            compare(entryTexts("overlayMenuPositionRow"), ["Top edge", "Right edge", "Left edge", "Floating button (default)", "Disabled"])
            compare(entryValues("overlayMenuPositionRow"), [2, 3, 4, 1, 0])
            compare(ui.rowBox("overlayMenuPositionRow").currentIndex, 3)
            ui.pickEntry("overlayMenuPositionRow", 2)
            compare(StreamingPreferences.overlayMenuPosition, StreamingPreferences.OMP_LEFT_EDGE)
        }

        function test_yuv444_bitrate_data() {
            return [
                { tag: "automatic bitrate", automatic: true, on: 40000, off: 20000 },
                { tag: "fixed bitrate", automatic: false, on: 12345, off: 12345 }
            ]
        }

        function test_yuv444_bitrate(data) {
            StreamingPreferences.width = 1920
            StreamingPreferences.height = 1080
            StreamingPreferences.fps = 60
            StreamingPreferences.bitrateKbps = 12345
            StreamingPreferences.autoAdjustBitrate = data.automatic
            makePage("advanced")
            ui.toggleByKey("yuv444Row")
            verify(StreamingPreferences.enableYUV444)
            compare(StreamingPreferences.bitrateKbps, data.on)
            ui.toggleByKey("yuv444Row")
            verify(!StreamingPreferences.enableYUV444)
            compare(StreamingPreferences.bitrateKbps, data.off)
        }

        function test_yuv444_same_value_does_nothing() {
            StreamingPreferences.bitrateKbps = 12345
            makePage("advanced")
            ui.named("yuv444Row").toggled(false)
            verify(!StreamingPreferences.enableYUV444)
            compare(StreamingPreferences.bitrateKbps, 12345, "no bitrate recomputed")
        }

        // The host manager chooses discovery as polling starts: the window's
        // polling reference is given back and taken again, in that order.
        function test_discovery_switch_data() {
            return [
                { tag: "polling", polling: true, calls: ["stopPollingAsync", "startPolling"] },
                { tag: "not polling", polling: false, calls: [] }
            ]
        }

        function test_discovery_switch(data) {
            const shell = createTemporaryObject(pollingWindowComponent, root, { pollingActive: data.polling })
            verify(shell !== null)
            page = QmlTestSupport.findObject(shell, "windowedPage")
            const control = ui.rowSwitch("mdnsRow")
            // A user's Space on the switch, in the page's own window.
            shell.requestActivate()
            tryVerify(() => shell.active, 3000, "the page's window active")
            control.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => control.activeFocus, 3000, "the switch has the keys")
            verify(control.checked)
            QmlTestSupport.sendKey(Qt.Key_Space)
            verify(!StreamingPreferences.enableMdns)
            compare(QmlTestSupport.fact(ComputerManager, "pollingCalls"), data.calls)

            // A report of the state already stored changes nothing.
            QmlTestSupport.setFact(ComputerManager, "pollingCalls", [])
            ui.named("mdnsRow").toggled(false)
            verify(!StreamingPreferences.enableMdns)
            compare(QmlTestSupport.fact(ComputerManager, "pollingCalls"), [])
        }

        function test_switching_categories_writes_nothing() {
            StreamingPreferences.dualSenseHapticsMode = StreamingPreferences.DSHM_PHYSICAL
            StreamingPreferences.gamepadQuitCombo = StreamingPreferences.GQC_L1_R1_A_B
            StreamingPreferences.swapFaceButtons = true
            StreamingPreferences.overlayMenuPosition = StreamingPreferences.OMP_DISABLED
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_FORCE_HARDWARE
            const before = SettingsPage.storeSnapshot(QmlTestSupport, StreamingPreferences)
            makePage("gamepad")
            for (const key of ["advanced", "gamepad", "basic", "advanced", "gamepad"])
                page.category = key
            compare(changedKeys(before, SettingsPage.storeSnapshot(QmlTestSupport, StreamingPreferences)), [], "the store is unchanged")
            compare(ui.rowBox("quitComboRow").currentIndex, 5)
            compare(ui.rowBox("videoDecoderRow").currentIndex, 2)
            compare(ui.rowBox("overlayMenuPositionRow").currentIndex, 4)
        }
    }
}
