import QtQuick
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// The markers of the HDR brightness card on the display page of the real
// window: pointer drags store snapped values through the card, the D-pad
// reaches the markers in the order minimum, full-frame, peak and nudges them,
// and the values reach the store when the settings are left. At the default
// values the full-frame and peak markers stand on one spot.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: markersCase
        name: "HdrBrightnessMarkers"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(markersCase, QmlTestSupport, () => root.shell)

        function named(name) {
            return ui.named(root.shell, name)
        }

        function press(button, condition, message) {
            Gamepad.press(this, QmlTestSupport, button, condition, message)
        }

        function openDisplayPage() {
            named("settingsButton").clicked()
            ui.settle()
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail's current item")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Right)
            compare(ui.settings().category, "display")
            tryVerify(() => (named("windowModeComboBox") as Item).activeFocus, 3000, "the first control of the page")
            // The page laid out, as a person would see it before going on.
            QmlTestSupport.drawFrame(root.shell.contentItem)
        }

        // The scale in view, for the pointer: the scroll area brings a
        // control into view when it takes the keyboard's focus.
        function showScale() {
            const scale = named("hdrBrightnessScale") as Item
            const area = named("settingsScrollArea") as Flickable
            ;(named("minimumMarker") as Item).forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => {
                const inArea = scale.mapToItem(area, 0, 0)
                return inArea.y > 0 && inArea.y + scale.height < area.height
            }, 3000, "the scale is in view")
            tryCompare(named("autoScrollAnimation"), "running", false)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            const settled = scale.mapToItem(area, 0, 0)
            verify(settled.y > 0 && settled.y + scale.height < area.height, "the scale stays in view at " + settled.y)
            return scale
        }

        // A pointer drag in steps, from a point of the scale by `travel`
        // pixels to the right (negative: left); `dy` above or below the
        // scale's middle.
        function drag(scale, fromX, travel, dy) {
            const y = scale.height / 2 + (dy || 0)
            mousePress(scale, fromX, y)
            for (let i = 1; i <= 6; i++)
                mouseMove(scale, fromX + travel * i / 6, y)
            mouseRelease(scale, fromX + travel, y)
        }

        function centreOf(marker) {
            return marker.x + marker.width / 2
        }

        // Escape to the rail, then out of the settings.
        function leaveWithEscape() {
            keyClick(Qt.Key_Escape)
            tryVerify(() => named("categoryRail").railFocused, 3000, "Escape returns to the rail")
            keyClick(Qt.Key_Escape)
            ui.settle()
            compare(ui.stack().depth, 1, "the settings were left")
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_MANUAL
            StreamingPreferences.hdrMinBrightness = 0.001
            StreamingPreferences.hdrMaxAverageBrightness = 1000
            StreamingPreferences.hdrMaxBrightness = 1000
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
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

        function test_drags_store_snapped_values() {
            StreamingPreferences.hdrMaxAverageBrightness = 400
            openDisplayPage()
            const card = named("hdrBrightnessCard")
            const scale = showScale()
            const peak = named("peakMarker") as Item
            const average = named("averageMarker") as Item
            const minimum = named("minimumMarker") as Item
            // Each one lands 3 px beside a snap point.
            drag(scale, centreOf(peak), card.scaleXForBrightness(2000, scale.width) + 3 - centreOf(peak))
            tryCompare(StreamingPreferences, "hdrMaxBrightness", 2000)
            verify(peak.activeFocus, "the dragged marker takes the focus")
            drag(scale, centreOf(average), card.scaleXForBrightness(600, scale.width) - 3 - centreOf(average))
            tryCompare(StreamingPreferences, "hdrMaxAverageBrightness", 600)
            drag(scale, centreOf(minimum), card.scaleXForBrightness(1, scale.width) + 3 - centreOf(minimum))
            tryCompare(StreamingPreferences, "hdrMinBrightness", 1)
            // Past the full-frame marker: the peak stops at its value.
            drag(scale, centreOf(peak), -scale.width)
            tryCompare(StreamingPreferences, "hdrMaxBrightness", 600)
            leaveWithEscape()
            compare(Number(QmlTestSupport.readSetting("hdrmaxbrightness")), 600)
            compare(Number(QmlTestSupport.readSetting("hdrmaxaveragebrightness")), 600)
            compare(Number(QmlTestSupport.readSetting("hdrminbrightness")), 1)
        }

        // Full-frame and peak both at 1000 nits: the peak marker lies on top
        // and takes a drag on the shared spot; the taller full-frame marker
        // stays reachable above the peak marker's box, and by keyboard.
        function test_markers_on_one_spot_at_the_defaults() {
            openDisplayPage()
            const card = named("hdrBrightnessCard")
            const scale = showScale()
            const peak = named("peakMarker") as Item
            const average = named("averageMarker") as Item
            compare(centreOf(peak), centreOf(average))
            verify(peak.z > average.z)
            drag(scale, centreOf(peak), card.scaleXForBrightness(2000, scale.width) + 3 - centreOf(peak))
            tryCompare(StreamingPreferences, "hdrMaxBrightness", 2000)
            compare(StreamingPreferences.hdrMaxAverageBrightness, 1000)
            drag(scale, centreOf(peak), -scale.width)
            tryCompare(StreamingPreferences, "hdrMaxBrightness", 1000)
            // Right nudges the peak off the shared spot; Left cannot pass the
            // full-frame value.
            verify(peak.activeFocus)
            keyClick(Qt.Key_Right)
            compare(StreamingPreferences.hdrMaxBrightness, 1100)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(StreamingPreferences.hdrMaxBrightness, 1000)
            // The full-frame marker's bar reaches 4 px above the peak's box.
            const aboveThePeak = -(peak.height / 2 + 2)
            verify(-aboveThePeak < average.height / 2)
            drag(scale, centreOf(average), -60, aboveThePeak)
            tryVerify(() => StreamingPreferences.hdrMaxAverageBrightness < 1000, 3000, "the full-frame marker was dragged")
            compare(StreamingPreferences.hdrMaxBrightness, 1000)
            verify(average.activeFocus)
        }

        function test_gamepad_reaches_the_markers_in_order_and_nudges() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            named("settingsButton").clicked()
            ui.settle()
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail's current item")
            press(QmlTestSupport.DpadDown, () => ui.railItem("display").activeFocus, "D-pad down on the rail")
            press(QmlTestSupport.DpadRight, () => (named("windowModeComboBox") as Item).activeFocus, "D-pad right into the page")
            const markers = [named("minimumMarker") as Item, named("averageMarker") as Item, named("peakMarker") as Item]
            const reached = []
            for (let steps = 0; steps < 30 && !markers[2].activeFocus; steps++) {
                const before = ui.focused()
                press(QmlTestSupport.DpadDown, () => ui.focused() !== before, "D-pad down moves the focus on")
                const index = markers.indexOf(ui.focused())
                if (index >= 0)
                    reached.push(ui.focused().objectName)
            }
            compare(reached, ["minimumMarker", "averageMarker", "peakMarker"])
            press(QmlTestSupport.DpadRight, () => StreamingPreferences.hdrMaxBrightness === 1100, "right nudges the peak up")
            press(QmlTestSupport.DpadUp, () => markers[1].activeFocus, "D-pad up to the full-frame marker")
            press(QmlTestSupport.DpadLeft, () => StreamingPreferences.hdrMaxAverageBrightness === 900, "left nudges the full frame down")
            press(QmlTestSupport.DpadUp, () => markers[0].activeFocus, "D-pad up to the minimum marker")
            press(QmlTestSupport.DpadRight, () => StreamingPreferences.hdrMinBrightness === 0.002, "right nudges the minimum up")
            press(QmlTestSupport.ButtonB, () => named("categoryRail").railFocused, "B to the rail")
            press(QmlTestSupport.ButtonB, () => ui.stack().depth === 1 && !ui.stack().busy, "B leaves")
            compare(Number(QmlTestSupport.readSetting("hdrmaxbrightness")), 1100)
            compare(Number(QmlTestSupport.readSetting("hdrmaxaveragebrightness")), 900)
            compare(Number(QmlTestSupport.readSetting("hdrminbrightness")), 0.002)
        }
    }
}
