import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsPage.js" as SettingsPage

// The streaming page in the real application window, with the real machine
// facts of this Xvfb display (1920 x 1080): its lists, choices made with a
// virtual game controller alone and stored when the settings are left, read
// back from the store and after a reload, and the looks of the page.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: basicCase
        name: "BasicPageInWindow"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named("stackView") as StackView
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        function settings() {
            const page = stack().currentItem
            compare(page.objectName, "Settings")
            return page
        }

        function focused() {
            return root.shell.activeFocusItem
        }

        function openSettings() {
            named("settingsButton").clicked()
            settle()
            return settings()
        }

        function texts(box) {
            const result = []
            for (let i = 0; i < box.count; i++)
                result.push(box.textAt(i))
            return result
        }

        function press(button, condition, message) {
            Gamepad.press(this, QmlTestSupport, button, condition, message)
        }

        // Press and release: the drop-down acts on Space and Return as they
        // are let go.
        function tap(button, condition, message) {
            press(button, () => QmlTestSupport.gamepadButtonTakenIn(button, true), message)
            tryVerify(condition, 3000, message)
        }

        // The host page's wallpaper cache and the controller mappings share
        // the store and come and go on their own.
        function changedKeys(before, after) {
            const others = /^(cachedImagePath|cachedSourceKey|lastRefreshTime|gcmapping\/)/
            const keys = Object.keys(before).concat(Object.keys(after)).filter(key => !others.test(key))
            return keys.filter(key => after[key] !== before[key])
        }

        function windowShot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("settings", name)), name)
        }

        // From the rail into the page: its first control, the resolution list.
        function padIntoPage() {
            const box = named("resolutionComboBox") as ComboBox
            tryVerify(() => named("categoryRail").railFocused, 3000, "the rail holds the focus")
            press(QmlTestSupport.DpadRight, () => box.activeFocus, "D-pad right into the page")
            return box
        }

        // The open list walked with the D-pad to `index`, chosen with A.
        function padChoose(box, index) {
            tap(QmlTestSupport.ButtonA, () => box.popup.opened, "A opens the list")
            while (box.highlightedIndex !== index) {
                const next = box.highlightedIndex + (box.highlightedIndex < index ? 1 : -1)
                tap(box.highlightedIndex < index ? QmlTestSupport.DpadDown : QmlTestSupport.DpadUp,
                    () => box.highlightedIndex === next, "D-pad to entry " + next)
            }
            tap(QmlTestSupport.ButtonA, () => !box.popup.visible, "A chooses")
        }

        // D-pad down (Tab in the settings) until `item` has the focus.
        function padDownTo(item) {
            for (let steps = 0; steps < 30 && !item.activeFocus; steps++) {
                const before = focused()
                press(QmlTestSupport.DpadDown, () => focused() !== before, "D-pad down moves the focus on")
            }
            verify(item.activeFocus, "D-pad down reached " + item.objectName)
        }

        function leaveWithB() {
            press(QmlTestSupport.ButtonB, () => named("categoryRail").railFocused, "B to the rail")
            press(QmlTestSupport.ButtonB, () => stack().depth === 1 && !stack().busy, "B leaves")
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.width = 1920
            StreamingPreferences.height = 1080
            StreamingPreferences.fps = 60
            StreamingPreferences.autoAdjustBitrate = true
            StreamingPreferences.enableYUV444 = false
            StreamingPreferences.bitrateKbps = 20000
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 800
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
        }

        function cleanup() {
            // An open keyboard holds a suspension of the gamepad's settings
            // mode, which outlives the window.
            // Made on its first use, by the tests that open it.
            const osk = root.shell.gamepadOsk
            if (osk !== null) {
                osk.close()
                tryCompare(osk, "visible", false)
            }
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_real_machine_facts() {
            openSettings()
            const box = named("resolutionComboBox") as ComboBox
            compare(texts(box), ["720p", "1080p", "1440p", "4K", "Custom"], "no entry for a native 1920 x 1080")
            compare(box.currentText, "1080p")
            const rates = texts(named("fpsComboBox") as ComboBox)
            compare(rates[rates.length - 1], "Custom")
            verify(rates.indexOf("60 FPS") >= 0)
            // No GPU with a video-enhancement path here.
            compare(named("videoEnhancementRow").title, "Video AI-Enhancement (Not supported by the GPU)")
        }

        function test_gamepad_choice_is_stored_and_shown_after_a_reload() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            openSettings()
            const box = padIntoPage()
            padChoose(box, 2)
            compare(box.currentText, "1440p")
            leaveWithB()
            compare(Number(QmlTestSupport.readSetting("width")), 2560)
            compare(Number(QmlTestSupport.readSetting("height")), 1440)
            compare(Number(QmlTestSupport.readSetting("bitrate")), 40000)

            // Something else in memory; the reload reads the store.
            StreamingPreferences.width = 1280
            StreamingPreferences.height = 720
            QmlTestSupport.reloadPreferences(StreamingPreferences)
            compare(StreamingPreferences.width, 2560)
            openSettings()
            compare((named("resolutionComboBox") as ComboBox).currentText, "1440p")
        }

        function test_building_and_relabelling_write_nothing() {
            // Values that no entry carries: both lists show them as custom.
            StreamingPreferences.width = 1600
            StreamingPreferences.height = 900
            StreamingPreferences.fps = 75
            StreamingPreferences.bitrateKbps = 12345
            StreamingPreferences.save()
            const before = SettingsPage.storeSnapshot(QmlTestSupport)
            const page = openSettings()
            compare((named("resolutionComboBox") as ComboBox).currentText, "Custom (1600x900)")
            compare((named("fpsComboBox") as ComboBox).currentText, "Custom (75 FPS)")
            page.languageChanged()
            compare((named("fpsComboBox") as ComboBox).currentText, "Custom (75 FPS)")
            stack().pop()
            settle()
            compare(changedKeys(before, SettingsPage.storeSnapshot(QmlTestSupport)), [], "the store is unchanged")
            compare(StreamingPreferences.bitrateKbps, 12345)
        }

        function test_custom_resolution_with_the_gamepad_alone() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            openSettings()
            const box = padIntoPage()
            padChoose(box, 4)
            const dialog = named("customResolutionDialog") as Dialog
            tryCompare(dialog, "opened", true)
            const widthField = named("widthField") as TextField
            const heightField = named("heightField") as TextField
            tryVerify(() => widthField.activeFocus)
            // The keyboard is made by this first press.
            press(QmlTestSupport.ButtonX, () => root.shell.gamepadOsk !== null && root.shell.gamepadOsk.opened, "X opens the keyboard on the width")
            const osk = root.shell.gamepadOsk
            Gamepad.typeOnKeyboard(this, QmlTestSupport, osk, focused, "1600")
            compare(widthField.text, "1600")
            tryVerify(() => widthField.activeFocus, 3000, "the width field has the focus back")
            press(QmlTestSupport.DpadDown, () => heightField.activeFocus, "D-pad down to the height")
            press(QmlTestSupport.ButtonX, () => osk.opened, "X opens the keyboard on the height")
            Gamepad.typeOnKeyboard(this, QmlTestSupport, osk, focused, "900")
            compare(heightField.text, "900")
            const ok = dialog.standardButton(Dialog.Ok)
            verify(ok.enabled)
            tryVerify(() => heightField.activeFocus)
            press(QmlTestSupport.DpadDown, () => ok.activeFocus, "D-pad down to OK")
            tap(QmlTestSupport.ButtonA, () => !dialog.visible, "A on OK")
            compare(StreamingPreferences.width, 1600)
            compare(StreamingPreferences.height, 900)
            compare(StreamingPreferences.bitrateKbps, 15000)
            compare(box.currentText, "Custom (1600x900)")
        }

        function test_gamepad_steps_the_bitrate_slider() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            openSettings()
            padIntoPage()
            const slider = named("bitrateSlider") as Slider
            padDownTo(slider)
            verify(slider.visualFocus)
            compare(slider.value, 24)
            press(QmlTestSupport.DpadRight, () => StreamingPreferences.bitrateKbps === 22000, "right: one position up")
            compare(StreamingPreferences.autoAdjustBitrate, false)
            press(QmlTestSupport.DpadRight, () => StreamingPreferences.bitrateKbps === 24000, "right again")
            press(QmlTestSupport.DpadLeft, () => StreamingPreferences.bitrateKbps === 22000, "left: one position down")
            compare(slider.value, 25)
            leaveWithB()
            compare(Number(QmlTestSupport.readSetting("bitrate")), 22000)
            compare(String(QmlTestSupport.readSetting("autoadjustbitrate")), "false")
        }

        // The row saves by itself: the store has it while the settings are
        // still open.
        function test_gamepad_chooses_the_packet_loss_mode() {
            StreamingPreferences.fecPercentage = -2
            StreamingPreferences.fixedFecPercentage = 20
            StreamingPreferences.save()
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            openSettings()
            padIntoPage()
            const box = named("fecModeBox") as ComboBox
            padDownTo(box)
            padChoose(box, 2)
            compare(StreamingPreferences.fecPercentage, 20)
            compare(stack().depth, 2, "still in the settings")
            compare(Number(QmlTestSupport.readSetting("fecPercentage")), 20)
            verify((named("fecPercentageInput") as Item).visible)
        }

        function test_remote_width_through_the_keyboard() {
            StreamingPreferences.remoteResolution = true
            StreamingPreferences.remoteResolutionWidth = 0
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            openSettings()
            padIntoPage()
            const field = named("remoteResolutionWidthField") as TextField
            padDownTo(field)
            // The keyboard is made by this first press.
            press(QmlTestSupport.ButtonX, () => root.shell.gamepadOsk !== null && root.shell.gamepadOsk.opened, "X opens the keyboard")
            const osk = root.shell.gamepadOsk
            Gamepad.typeOnKeyboard(this, QmlTestSupport, osk, focused, "1920")
            compare(field.text, "1920")
            tryVerify(() => field.activeFocus, 3000, "the field has the focus back")
            compare(StreamingPreferences.remoteResolutionWidth, 0, "written when editing ends")
            padDownTo(named("remoteResolutionHeightField") as Item)
            compare(StreamingPreferences.remoteResolutionWidth, 1920)
        }

        function test_screenshots() {
            StreamingPreferences.fps = 75
            openSettings()
            windowShot("basic-page")
            const area = named("settingsScrollArea") as Flickable
            area.contentY = area.contentHeight - area.height
            windowShot("basic-page-end")
            area.contentY = 0

            // A second display's size, as a detected entry.
            const box = named("resolutionComboBox") as ComboBox
            box.addDetectedResolution("Native", Qt.rect(0, 0, 2560, 1080))
            box.recalculateWidth()
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            windowShot("basic-resolution-list")
            box.popup.close()
            tryCompare(box.popup, "visible", false)

            box.forceActiveFocus(Qt.TabFocusReason)
            box.currentIndex = box.count - 1
            box.activated(box.currentIndex)
            const dialog = named("customResolutionDialog") as Dialog
            tryCompare(dialog, "opened", true)
            verify(!dialog.standardButton(Dialog.Ok).enabled)
            windowShot("basic-custom-resolution-dialog")
            dialog.reject()
            tryCompare(dialog, "visible", false)

            const rates = named("fpsComboBox") as ComboBox
            compare(rates.currentText, "Custom (75 FPS)")
            rates.popup.open()
            tryCompare(rates.popup, "opened", true)
            windowShot("basic-frame-rate-list")
            rates.popup.close()
        }
    }
}
