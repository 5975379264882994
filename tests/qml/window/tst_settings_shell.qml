import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "qrc:/gui/theme"
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// The settings page in the real application window: opened from the
// toolbar, walked with the keyboard and with a virtual game controller,
// left with Escape or B, saved when it is left and when the window closes
// with it open, and the looks of both layouts and of the background.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    // A page below the settings that notes the keys reaching it.
    Component {
        id: probePage
        FocusScope {
            objectName: "Probe"
            readonly property bool usesOwnBackground: false
            property var keys: []
            Keys.onPressed: event => keys.push(event.key)
        }
    }

    // A tall page, as a long settings page will be, with one control far down.
    Component {
        id: longPage
        Column {
            spacing: Theme.spaceLg
            Repeater {
                model: 12
                Rectangle {
                    width: 400
                    height: 120
                    color: Theme.surfaceLayer
                    border.color: Theme.line
                }
            }
            HardButton {
                objectName: "farControl"
                text: "Far down"
            }
            Repeater {
                model: 6
                Rectangle {
                    width: 400
                    height: 120
                    color: Theme.surfaceLayer
                    border.color: Theme.line
                }
            }
        }
    }

    TestCase {
        id: settingsCase
        name: "SettingsShell"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(settingsCase, QmlTestSupport, () => root.shell)

        function named(name) {
            return ui.named(root.shell, name)
        }

        function openSettings() {
            named("settingsButton").clicked()
            ui.settle()
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail holds the focus")
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_PHOTOGRAPHY
            StreamingPreferences.backgroundOverlayOpacity = 72
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 720
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            ui.settle()
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            if (root.shell !== null) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
            StreamingPreferences.fps = 60
        }

        function test_keyboard_round_trip_and_save_on_leaving() {
            openSettings()
            verify(ui.railItem("basic").visualFocus, "focus drawn on the rail's current item")
            StreamingPreferences.fps = 47
            keyClick(Qt.Key_Down)
            verify(ui.railItem("display").activeFocus)
            keyClick(Qt.Key_Right)
            compare(ui.settings().category, "display")
            verify(named("windowModeComboBox").activeFocus, "Right confirms and enters the content")
            keyClick(Qt.Key_Escape)
            verify(ui.railItem("display").activeFocus, "Escape in the content: back to the rail")
            compare(ui.stack().depth, 2)
            keyClick(Qt.Key_Escape)
            ui.settle()
            compare(ui.stack().depth, 1, "Escape on the rail leaves the settings")
            tryVerify(() => Number(QmlTestSupport.readSetting("fps")) === 47, 3000, "saved on leaving")
        }

        function test_leaving_writes_every_key() {
            openSettings()
            StreamingPreferences.fps = 48
            keyClick(Qt.Key_Escape)
            ui.settle()
            compare(ui.stack().depth, 1)
            compare(Number(QmlTestSupport.readSetting("fps")), 48, "read back from the store")
            // Every preference the object has reaches the store under its keys.
            const keys = QmlTestSupport.storedSettingKeys()
            const keysOf = QmlTestSupport.preferenceKeys(StreamingPreferences)
            verify(Object.keys(keysOf).length > 50, "the preferences' properties")
            const unstored = Object.keys(keysOf).filter(name => keysOf[name].length === 0)
            compare(unstored, [], "preferences that reach no key")
            const missing = Object.keys(keysOf).filter(name => keysOf[name].some(key => keys.indexOf(key) < 0))
            compare(missing, [], "preferences whose keys the store lacks")
            verify(keys.indexOf("defaultver") >= 0, "the store holds its version")
        }

        function test_closing_the_window_with_settings_open_saves() {
            openSettings()
            StreamingPreferences.fps = 53
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => Number(QmlTestSupport.readSetting("fps")) === 53, 5000, "saved on destruction")
        }

        function test_gamepad_walk() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            ui.stack().push(probePage)
            ui.settle()
            const probe = ui.stack().currentItem
            // Y opens the settings; with a controller the rail's item is focused.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonY,
                          () => ui.stack().depth === 3 && !ui.stack().busy && ui.stack().currentItem.objectName === "Settings", "Y opens settings")
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail's current item")
            // Up and down arrive as Shift+Tab and Tab: the navigation mode is on.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => ui.railItem("display").activeFocus, "D-pad down walks the rail")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => ui.railItem("audio").activeFocus, "D-pad down again")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadUp, () => ui.railItem("display").activeFocus, "D-pad up walks back")
            compare(ui.settings().category, "basic", "walking picks nothing")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => named("windowModeComboBox").activeFocus,
                          "D-pad right confirms and enters the content")
            compare(ui.settings().category, "display")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => ui.railItem("display").activeFocus, "B returns to the rail")
            compare(ui.stack().depth, 3)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.RightShoulder,
                          () => ui.settings().category === "audio" && ui.railItem("audio").activeFocus, "RB pages on")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder,
                          () => ui.settings().category === "display" && ui.railItem("display").activeFocus, "LB pages back")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder, () => ui.settings().category === "basic", "LB to the first")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder,
                          () => ui.settings().category === "about" && ui.railItem("about").activeFocus, "LB wraps to the last")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.RightShoulder,
                          () => ui.settings().category === "basic" && ui.railItem("basic").activeFocus, "RB wraps to the first")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => ui.stack().depth === 2 && !ui.stack().busy, "a second B leaves")
            verify(probe.activeFocus)
            probe.keys = []
            // The navigation mode is off again: down is the Down key.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => probe.keys.length > 0, "D-pad down on the page below")
            compare(probe.keys[0], Qt.Key_Down)
        }

        function test_screenshots_of_both_layouts() {
            openSettings()
            keyClick(Qt.Key_Down)
            verify(ui.railItem("display").visualFocus)
            ui.windowShot("settings-1280-side-rail-display-focused")
            root.shell.width = 800
            tryCompare(ui.settings(), "compact", true)
            tryVerify(() => ui.railItem("display") !== null && ui.railItem("display").activeFocus && ui.railItem("display").visualFocus,
                      3000, "the focus and its outline stay on their item")
            ui.windowShot("settings-800-tab-strip-display-focused")
            const panel = QmlTestSupport.findObject(ui.settings(), "railBackground") as Rectangle
            compare(panel.height, 52)
        }

        function test_screenshots_of_the_background_data() {
            return [
                { tag: "none", source: StreamingPreferences.BGS_NONE, opacity: 72, name: "settings-background-none" },
                { tag: "layer 0", source: StreamingPreferences.BGS_PHOTOGRAPHY, opacity: 0, name: "settings-overlay-0" },
                { tag: "layer 100", source: StreamingPreferences.BGS_PHOTOGRAPHY, opacity: 100, name: "settings-overlay-100" }
            ]
        }

        function test_screenshots_of_the_background(data) {
            openSettings()
            StreamingPreferences.backgroundSource = data.source
            StreamingPreferences.backgroundOverlayOpacity = data.opacity
            const shown = data.source !== StreamingPreferences.BGS_NONE
            compare(named("settingsPicture").visible, shown)
            compare(named("settingsScrim").visible, shown)
            compare(named("globalScrim").visible, false, "the window's own layer stays hidden")
            ui.windowShot(data.name)
        }

        function test_screenshot_of_a_long_page() {
            openSettings()
            const holder = QmlTestSupport.findObject(ui.settings(), "contentHolder") as Item
            const basic = named("basicPage") as Item
            const page = longPage.createObject(holder, { y: basic.height + Theme.spaceLg })
            verify(page !== null)
            const far = QmlTestSupport.findObject(page, "farControl") as Item
            far.forceActiveFocus(Qt.TabFocusReason)
            const area = named("settingsScrollArea") as Flickable
            tryVerify(() => !(QmlTestSupport.findObject(area, "autoScrollAnimation") as NumberAnimation).running
                      && area.contentY > 0, 3000, "scrolled to the control")
            // The control comes from below: its bottom rests 50 px above the
            // visible bottom. Coming back up from the end puts its top 50 px
            // below the visible top.
            area.contentY = area.contentHeight - area.height
            ui.railItem("basic").forceActiveFocus(Qt.TabFocusReason)
            far.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => !(QmlTestSupport.findObject(area, "autoScrollAnimation") as NumberAnimation).running
                      && Math.round(far.mapToItem(area, 0, 0).y) === 50, 3000, "the control rests 50 px below the top")
            const scrollBar = area.ScrollBar.vertical as ScrollBar
            scrollBar.active = true
            ui.windowShot("settings-long-page-control-50-below-top")
            page.destroy()
        }
    }
}
