import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../../gui/settings"

// The brightness marker on its own (drag threshold, reported position,
// keys, tooltip, sizes) and inside the card at 600 px (ticks against
// markers, stacking while dragged, a real drag storing a snapped value).
Item {
    id: root
    width: 760
    height: 640

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    property var passedOn: []
    readonly property real cardWidth: 600 + 2 * Theme.spaceLg + Theme.accentBar + Theme.shadowOffset

    Rectangle {
        id: scaleBar
        x: 50
        y: 100
        width: 600
        height: 14
        color: Theme.surface2
        Keys.onPressed: event => root.passedOn.push(event.key)
    }

    Item {
        id: cardHolder
        x: 20
        y: 20
        // A card whose band is 600 px wide.
        width: root.cardWidth
    }

    Component {
        id: handleComponent
        HdrBrightnessHandle {
            valueLabel: "Peak brightness"
            unitLabel: "nits"
        }
    }

    Component {
        id: cardComponent
        HdrBrightnessCard {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "HdrBrightnessHandle"
        when: windowShown

        function makeHandle(properties) {
            const handle = createTemporaryObject(handleComponent, scaleBar, Object.assign({ scaleItem: scaleBar }, properties || {}))
            verify(handle !== null)
            handle.y = (scaleBar.height - handle.height) / 2
            QmlTestSupport.drawFrame(handle)
            return handle
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function init() {
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_MANUAL
            StreamingPreferences.hdrMaxBrightness = 1000
            StreamingPreferences.hdrMinBrightness = 0.001
            StreamingPreferences.hdrMaxAverageBrightness = 1000
            cardHolder.width = root.cardWidth
        }

        function test_threshold_is_horizontal_only() {
            const handle = makeHandle({ x: 200 })
            const moved = spy(handle, "dragMoved")
            const cx = handle.width / 2
            const cy = handle.height / 2
            mousePress(handle, cx, cy)
            mouseMove(handle, cx + 3, cy + 30)
            mouseMove(handle, cx + 5, cy + 60)
            compare(moved.count, 0, "no drag before 6 px of horizontal travel")
            mouseRelease(handle, cx + 5, cy + 60)
            compare(moved.count, 0)
        }

        function test_reports_the_centre_plus_the_travel() {
            const handle = makeHandle({ x: 200 })
            const moved = spy(handle, "dragMoved")
            const centre = handle.x + handle.width / 2
            const pressX = handle.width / 2 + 5
            const cy = handle.height / 2
            mousePress(handle, pressX, cy)
            for (let step = 10; step <= 40; step += 10)
                mouseMove(handle, pressX + step, cy)
            tryVerify(() => moved.count > 0)
            verify(handle.activeFocus, "a drag takes the focus")
            compare(handle.z, handle.draggedZ)
            compare(moved.signalArguments[moved.count - 1][0], centre + 40)
            mouseRelease(handle, pressX + 40, cy)
            const count = moved.count
            compare(handle.z, handle.restingZ)
            compare(moved.count, count, "the end of a drag reports nothing")
        }

        function test_keys_data() {
            return [
                { tag: "shift left", key: Qt.Key_Left, modifiers: Qt.ShiftModifier, nudge: [-1, true] },
                { tag: "ctrl right", key: Qt.Key_Right, modifiers: Qt.ControlModifier, nudge: [1, false] },
                { tag: "up", key: Qt.Key_Up, modifiers: Qt.NoModifier, nudge: null },
                { tag: "down", key: Qt.Key_Down, modifiers: Qt.NoModifier, nudge: null }
            ]
        }

        function test_keys(data) {
            const handle = makeHandle()
            const nudges = spy(handle, "nudgeRequested")
            root.passedOn = []
            handle.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key, data.modifiers)
            if (data.nudge) {
                compare(nudges.count, 1)
                compare(nudges.signalArguments[0][0], data.nudge[0])
                compare(nudges.signalArguments[0][1], data.nudge[1])
                compare(root.passedOn.filter(key => key !== Qt.Key_Shift && key !== Qt.Key_Control), [], "consumed")
            } else {
                compare(nudges.count, 0)
                compare(root.passedOn, [data.key], "passed on")
            }
        }

        function test_tooltip_text_data() {
            return [
                { tag: "6: 0.0000004", value: 0.0000004, decimals: 6, text: "Peak brightness\n0 nits" },
                { tag: "6: 0.000001", value: 0.000001, decimals: 6, text: "Peak brightness\n0.000001 nits" },
                { tag: "3: 12.5", value: 12.5, decimals: 3, text: "Peak brightness\n12.5 nits" },
                { tag: "3: 1000.0004", value: 1000.0004, decimals: 3, text: "Peak brightness\n1000 nits" }
            ]
        }

        function test_tooltip_text(data) {
            const handle = makeHandle({ brightnessValue: data.value, decimalPlaces: data.decimals })
            const tip = QmlTestSupport.findObject(handle, "handleToolTip") as ToolTip
            compare(tip.text, data.text)
            compare(tip.delay, 350)
            handle.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(tip, "visible", true)
        }

        function test_sizes_data() {
            return [
                { tag: "minimum", style: 0, size: [26, 34] },
                { tag: "full-frame", style: 1, size: [26, 48] },
                { tag: "peak", style: 2, size: [30, 40] }
            ]
        }

        function test_sizes(data) {
            const handle = makeHandle({ handleStyle: data.style })
            compare([handle.width, handle.height], data.size)
            compare(handle.value, handle.brightnessValue)
        }

        function test_full_frame_bar_without_a_scale_item() {
            const handle = makeHandle({ handleStyle: 1 })
            const bar = QmlTestSupport.findObject(handle, "averageShape") as Rectangle
            compare(bar.height, 26)
            handle.scaleItem = null
            compare(bar.height, 26)
            handle.scaleItem = root
            compare(bar.height, root.height + 12)
        }

        function cardAt600() {
            const card = createTemporaryObject(cardComponent, cardHolder)
            verify(card !== null)
            QmlTestSupport.drawFrame(card)
            const band = QmlTestSupport.findObject(card, "hdrLuminanceBand") as Item
            compare(band.width, 600)
            return card
        }

        function test_ticks_against_markers() {
            const card = cardAt600()
            const band = QmlTestSupport.findObject(card, "hdrLuminanceBand") as Item
            const ticks = Array.from(band.children).filter(child => child.objectName === "hdrLuminanceTick")
            compare(ticks.length, 4)
            const centre = tick => tick.x + tick.width / 2
            verify(Math.abs(centre(ticks[1]) - 304.8) < 0.05, "100 nits tick at " + centre(ticks[1]))
            verify(Math.abs(centre(ticks[2]) - 451.1) < 0.05, "1000 nits tick at " + centre(ticks[2]))
            const peak = QmlTestSupport.findObject(card, "peakMarker") as Item
            verify(Math.abs(peak.x + peak.width / 2 - 447.1) < 0.05)
            compare(ticks[0].x, 0)
            compare(ticks[3].x, 600 - ticks[3].width)
            // A label wider than the band sits at its left edge.
            cardHolder.width = 60
            compare(ticks[3].x, 0)
        }

        // The minimum dragged right up to the peak (it stops at 10 nits,
        // where the full-frame and peak markers rest): raised over the
        // full-frame marker while dragged, and still under the peak, which
        // shows on top where they overlap.
        function test_dragged_minimum_stays_under_the_resting_peak() {
            StreamingPreferences.hdrMinBrightness = 0.001
            StreamingPreferences.hdrMaxAverageBrightness = 10
            StreamingPreferences.hdrMaxBrightness = 10
            const card = cardAt600()
            const minimum = QmlTestSupport.findObject(card, "minimumMarker") as HdrBrightnessHandle
            const average = QmlTestSupport.findObject(card, "averageMarker") as Item
            const peak = QmlTestSupport.findObject(card, "peakMarker") as Item
            const cardScale = QmlTestSupport.findObject(card, "hdrBrightnessScale") as Item
            compare([minimum.z, average.z, peak.z], [3, 4, 5])
            const centre = marker => marker.x + marker.width / 2
            const peakCentre = centre(peak)
            const start = centre(minimum)
            verify(peakCentre - start > 100, "the minimum starts far left of the peak")
            const cy = cardScale.height / 2
            compare(cardScale.childAt(start, cy), minimum, "the minimum is pressed")
            mousePress(cardScale, start, cy)
            for (let i = 1; i <= 6; i++)
                mouseMove(cardScale, start + (peakCentre + 40 - start) * i / 6, cy)
            tryVerify(() => minimum.dragging, 3000, "the minimum is dragged")
            tryVerify(() => Math.abs(centre(minimum) - peakCentre) < 1, 3000,
                      "the minimum reached the peak: " + centre(minimum) + " and " + peakCentre)
            compare(minimum.z, 5, "raised while dragged")
            verify(minimum.z > average.z, "over the full-frame marker")
            compare(cardScale.childAt(peakCentre, cy), peak, "the peak shows on top of the dragged minimum")
            mouseRelease(cardScale, peakCentre + 40, cy)
            tryVerify(() => !minimum.dragging)
            compare(minimum.z, 3, "back to rest")
            compare(cardScale.childAt(peakCentre, cy), peak)
        }

        function test_real_drag_stores_a_snapped_value() {
            // The full-frame marker apart from the peak marker.
            StreamingPreferences.hdrMaxAverageBrightness = 400
            const card = cardAt600()
            const peak = QmlTestSupport.findObject(card, "peakMarker") as Item
            const cardScale = QmlTestSupport.findObject(card, "hdrBrightnessScale") as Item
            // From 1000 nits towards the 2000 nit snap point, landing within 8 px of it.
            const target = card.scaleXForBrightness(2000, cardScale.width) + 3
            const travel = target - (peak.x + peak.width / 2)
            // In the scale bar's coordinates: the marker itself moves as the value does.
            const start = peak.x + peak.width / 2
            const cy = cardScale.height / 2
            mousePress(cardScale, start, cy)
            for (let i = 1; i <= 5; i++)
                mouseMove(cardScale, start + travel * i / 5, cy)
            mouseRelease(cardScale, start + travel, cy)
            tryCompare(StreamingPreferences, "hdrMaxBrightness", 2000)
            verify(peak.activeFocus)
        }

        function shot(name) {
            verify(QmlTestSupport.grabWindowArea(root.Window.window, Qt.rect(0, 0, cardHolder.width + 40, 570),
                                                 QmlTestSupport.screenshotPath("settings", name)), name)
        }

        function test_screenshots() {
            StreamingPreferences.hdrMaxAverageBrightness = 400
            let card = cardAt600()
            const frame = QmlTestSupport.findObject(card, "hdrBrightnessFrame") as Item
            tryVerify(() => Qt.colorEqual(frame.borderColor, Theme.line))
            shot("hdr-scale-manual-600")

            const peak = QmlTestSupport.findObject(card, "peakMarker") as Item
            peak.forceActiveFocus(Qt.TabFocusReason)
            const tip = QmlTestSupport.findObject(peak, "handleToolTip") as ToolTip
            tryCompare(tip, "opened", true)
            compare(tip.text, "Peak brightness\n1000 nits")
            shot("hdr-scale-peak-focused")

            const average = QmlTestSupport.findObject(card, "averageMarker") as Item
            const cardScale = QmlTestSupport.findObject(card, "hdrBrightnessScale") as Item
            const start = average.x + average.width / 2
            mousePress(cardScale, start, cardScale.height / 2)
            mouseMove(cardScale, start + 10, cardScale.height / 2)
            mouseMove(cardScale, start + 30, cardScale.height / 2)
            tryCompare(average, "z", 6)
            shot("hdr-scale-full-frame-dragged")
            mouseRelease(cardScale, start + 30, cardScale.height / 2)
            mouseMove(root, root.width - 5, root.height - 5)
            cardHolder.forceActiveFocus()
            tryCompare(tip, "visible", false)

            StreamingPreferences.hdrMinBrightness = 8
            StreamingPreferences.hdrMaxAverageBrightness = 5
            const lower = QmlTestSupport.findObject(card, "lowerRangeBar") as Item
            compare(lower.width, 0)
            tryVerify(() => Qt.colorEqual(frame.borderColor, Theme.danger))
            shot("hdr-scale-out-of-order")
        }
    }
}
