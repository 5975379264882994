import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "qrc:/gui/theme"
import "../../../gui/settings"
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsPage.js" as SettingsPage

// Rows bound to the real preferences inside the real settings page: only a
// user's action (keyboard, or a virtual game controller's A) changes them,
// leaving the settings stores them, and making, hiding and showing a page
// writes nothing.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    // A settings page as the category pages are built.
    Component {
        id: writebackPage
        Column {
            width: parent ? parent.width : 0
            SettingsCard {
                title: "Write-back"
                ToggleRow {
                    objectName: "vsyncRow"
                    title: "V-Sync"
                    checked: StreamingPreferences.enableVsync
                    onToggled: value => StreamingPreferences.enableVsync = value
                }
                ChoiceRow {
                    objectName: "audioRow"
                    title: "Audio configuration"
                    selectedValue: StreamingPreferences.audioConfig
                    onValueActivated: value => StreamingPreferences.audioConfig = value
                    model: ListModel {
                        ListElement {
                            text: "Stereo"
                            val: StreamingPreferences.AC_STEREO
                        }
                        ListElement {
                            text: "5.1 surround sound"
                            val: StreamingPreferences.AC_51_SURROUND
                        }
                        ListElement {
                            text: "7.1 surround sound"
                            val: StreamingPreferences.AC_71_SURROUND
                        }
                    }
                }
            }
        }
    }

    TestCase {
        id: writebackCase
        name: "SettingsWriteBack"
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

        // Opens the settings and puts the page into their content, below the
        // streaming page.
        function openWithPage() {
            named(root.shell, "settingsButton").clicked()
            settle()
            const settings = stack().currentItem
            compare(settings.objectName, "Settings")
            const holder = named(settings, "contentHolder") as Item
            const basic = named(settings, "basicPage") as Item
            const page = writebackPage.createObject(holder, { y: basic.height + Theme.spaceLg })
            verify(page !== null)
            QmlTestSupport.drawFrame(page)
            return page
        }

        // Press and release: the drop-down acts on Space and Return as they
        // are let go.
        function tap(button, condition, message) {
            Gamepad.press(this, QmlTestSupport, button, () => QmlTestSupport.gamepadButtonTakenIn(button, true), message)
            tryVerify(condition, 3000, message)
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.enableVsync = true
            StreamingPreferences.audioConfig = StreamingPreferences.AC_STEREO
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_user_actions_write_back() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            const page = openWithPage()
            const toggle = named(page, "toggleSwitch") as Switch
            const box = named(page, "choiceBox") as ComboBox
            verify(toggle.checked)
            compare(box.currentIndex, 0)

            // Keyboard: Space on the switch.
            toggle.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(StreamingPreferences.enableVsync, false, "the toggle row wrote the preference")
            verify(!toggle.checked)

            // Gamepad: down to the drop-down, A opens it, down and A choose.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => box.activeFocus, "D-pad down to the drop-down")
            tap(QmlTestSupport.ButtonA, () => box.popup.opened, "A opens the list")
            tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === 1, "D-pad down in the list")
            tap(QmlTestSupport.ButtonA, () => !box.popup.visible, "A chooses")
            compare(StreamingPreferences.audioConfig, StreamingPreferences.AC_51_SURROUND, "the choice row wrote the preference")
            compare(box.currentIndex, 1)

            // B to the rail, B out of the settings: leaving saves.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => !box.activeFocus && stack().depth === 2, "B to the rail")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack().depth === 1 && !stack().busy, "B leaves")
            compare(String(QmlTestSupport.readSetting("vsync")), "false")
            compare(Number(QmlTestSupport.readSetting("audiocfg")), StreamingPreferences.AC_51_SURROUND)
        }

        function test_making_hiding_and_showing_write_nothing() {
            // A stored state that differs from what the rows would show by default.
            StreamingPreferences.enableVsync = false
            StreamingPreferences.audioConfig = StreamingPreferences.AC_71_SURROUND
            StreamingPreferences.save()
            const before = SettingsPage.storeSnapshot(QmlTestSupport)
            verify(Object.keys(before).length > 10)

            const page = openWithPage()
            const toggle = named(page, "toggleSwitch") as Switch
            const box = named(page, "choiceBox") as ComboBox
            verify(!toggle.checked)
            compare(box.currentIndex, 2)
            page.visible = false
            page.visible = true
            const settings = stack().currentItem
            settings.category = "display"
            settings.category = "basic"
            StreamingPreferences.save()
            // The host page's wallpaper cache and the controller mappings
            // share the store and come and go on their own.
            const others = /^(cachedImagePath|cachedSourceKey|lastRefreshTime|gcmapping\/)/
            const after = SettingsPage.storeSnapshot(QmlTestSupport)
            const keys = Object.keys(before).concat(Object.keys(after)).filter(key => !others.test(key))
            const changed = keys.filter(key => after[key] !== before[key])
            compare(changed, [], "the store is unchanged")
            compare(StreamingPreferences.enableVsync, false)
            compare(StreamingPreferences.audioConfig, StreamingPreferences.AC_71_SURROUND)
        }
    }
}
