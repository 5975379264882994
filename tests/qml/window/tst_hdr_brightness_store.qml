import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow

// The HDR brightness card on the display page of the real settings page: a
// mode and three values entered by keyboard reach the settings store when the
// settings are left with the game controller, and the card of a new settings
// page after a reload of the stored preferences shows them formatted.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "HdrBrightnessStore"
        when: windowShown

        function named(root_, name) {
            const found = QmlTestSupport.findObject(root_, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named(root.shell, "stackView") as StackView
        }

        // The display category picked on the rail with the keyboard.
        function openWithCard() {
            named(root.shell, "settingsButton").clicked()
            tryCompare(stack(), "busy", false)
            const settings = stack().currentItem
            tryVerify(() => named(settings, "categoryRail").railFocused, 3000, "the rail holds the focus")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(settings.category, "display")
            const card = named(settings, "hdrBrightnessCard") as Item
            tryVerify(() => card.visible && card.height > 0, 3000, "the card is shown")
            return card
        }

        function typeInto(field, text) {
            field.forceActiveFocus(Qt.TabFocusReason)
            field.selectAll()
            for (const character of text)
                keyClick(character)
            compare(field.text, text)
        }

        function initTestCase() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_AUTO
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(stack(), "busy", false)
        }

        function cleanupTestCase() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_typed_values_reach_the_store() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            const card = openWithCard()
            const box = named(card, "hdrBrightnessModeComboBox") as ComboBox
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            compare(StreamingPreferences.hdrBrightnessMode, StreamingPreferences.HBM_MANUAL)
            typeInto(named(card, "hdrMaxBrightnessField"), "850.5")
            typeInto(named(card, "hdrMinBrightnessField"), "0.05")
            typeInto(named(card, "hdrMaxAverageBrightnessField"), "600")
            verify(Number(QmlTestSupport.readSetting("hdrmaxbrightness")) !== 850.5, "the card saves nothing itself")

            const lastField = named(card, "hdrMaxAverageBrightnessField") as TextField
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack().depth === 2 && !lastField.activeFocus, "B to the rail")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack().depth === 1 && !stack().busy, "B leaves")
            compare(Number(QmlTestSupport.readSetting("hdrbrightnessmode")), StreamingPreferences.HBM_MANUAL)
            compare(Number(QmlTestSupport.readSetting("hdrmaxbrightness")), 850.5)
            compare(Number(QmlTestSupport.readSetting("hdrminbrightness")), 0.05)
            compare(Number(QmlTestSupport.readSetting("hdrmaxaveragebrightness")), 600)

            // Elsewhere in the process the values change; the reload brings
            // back what the store holds, as a restart would.
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_AUTO
            StreamingPreferences.hdrMaxBrightness = 1000
            QmlTestSupport.reloadPreferences(StreamingPreferences)
            const reloaded = openWithCard()
            verify(named(reloaded, "hdrBrightnessGrid").visible)
            compare(named(reloaded, "hdrMaxBrightnessField").text, "850.5")
            compare(named(reloaded, "hdrMinBrightnessField").text, "0.05")
            compare(named(reloaded, "hdrMaxAverageBrightnessField").text, "600")
        }
    }
}
