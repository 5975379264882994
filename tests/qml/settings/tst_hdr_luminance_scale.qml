import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui/settings"

// The HDR brightness card's scale arithmetic against the real preferences:
// the perceptual curve both ways, the padded mapping and snapping, and what
// a drag or a nudge of each marker stores, never out of order where the
// stored values were in order.
Item {
    id: root
    width: 700
    height: 700

    Component {
        id: cardComponent
        HdrBrightnessCard {}
    }

    TestCase {
        name: "HdrLuminanceScale"
        when: windowShown

        property HdrBrightnessCard card: null

        function setValues(peak, minimum, average) {
            StreamingPreferences.hdrMaxBrightness = peak
            StreamingPreferences.hdrMinBrightness = minimum
            StreamingPreferences.hdrMaxAverageBrightness = average
        }

        function stored(kind) {
            if (kind === "minimum")
                return StreamingPreferences.hdrMinBrightness
            return kind === "average" ? StreamingPreferences.hdrMaxAverageBrightness : StreamingPreferences.hdrMaxBrightness
        }

        function init() {
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_MANUAL
            setValues(1000, 0.001, 1000)
            card = createTemporaryObject(cardComponent, root, { width: 600 })
            verify(card !== null)
        }

        function test_pq_position_data() {
            return [
                { tag: "0.0001 nits", value: 0.0001, position: 0.00167, tolerance: 0.00001 },
                { tag: "1 nit", value: 1, position: 0.1499, tolerance: 0.0001 },
                { tag: "10 nits", value: 10, position: 0.2997, tolerance: 0.0001 },
                { tag: "100 nits", value: 100, position: 0.5081, tolerance: 0.0001 },
                { tag: "1000 nits", value: 1000, position: 0.7518, tolerance: 0.0001 },
                { tag: "4000 nits", value: 4000, position: 0.9026, tolerance: 0.0001 },
                { tag: "0 exactly", value: 0, position: 0, tolerance: 0 },
                { tag: "negative", value: -5, position: 0, tolerance: 0 },
                { tag: "10000 exactly", value: 10000, position: 1, tolerance: 0 },
                { tag: "above 10000", value: 25000, position: 1, tolerance: 0 }
            ]
        }

        function test_pq_position(data) {
            const position = card.pqPosition(data.value)
            verify(Math.abs(position - data.position) <= data.tolerance, data.tag + " gave " + position)
        }

        function test_brightness_from_position_data() {
            return [
                { tag: "0", position: 0, nits: 0 },
                { tag: "negative", position: -0.5, nits: 0 },
                { tag: "below the curve's black", position: 5e-7, nits: 0 },
                { tag: "1", position: 1, nits: 10000 },
                { tag: "above 1", position: 1.5, nits: 10000 }
            ]
        }

        function test_brightness_from_position(data) {
            compare(card.brightnessFromPqPosition(data.position), data.nits)
        }

        function test_round_trip_within_the_rounding_step() {
            const back = card.brightnessFromPqPosition(card.pqPosition(100))
            verify(Math.abs(back - 100) < 1e-9, String(back))
            compare(card.roundedBrightness(back, "average"), 100)
        }

        function test_mapping_data() {
            return [
                { tag: "0 nits on 600", value: 0, width: 600, x: 8 },
                { tag: "10000 nits on 600", value: 10000, width: 600, x: 592 },
                { tag: "17 px scale", value: 10000, width: 17, x: 9 },
                { tag: "4 px scale", value: 10000, width: 4, x: 9 },
                { tag: "minimum snap 0.0001", value: 0.0001, width: 600, x: 9.0 },
                { tag: "minimum snap 0.001", value: 0.001, width: 600, x: 11.7 },
                { tag: "minimum snap 0.005", value: 0.005, width: 600, x: 16.8 },
                { tag: "100 nits marker", value: 100, width: 600, x: 304.7 },
                { tag: "1000 nits marker", value: 1000, width: 600, x: 447.1 }
            ]
        }

        function test_mapping(data) {
            const x = card.scaleXForBrightness(data.value, data.width)
            verify(Math.abs(x - data.x) < 0.05, data.tag + " at " + x)
        }

        function test_snapping() {
            const span = 584
            // A value exactly 8 px right of the 100 nit point snaps to it.
            const eightAway = card.brightnessFromPqPosition(card.pqPosition(100) + 8 / span)
            compare(card.snapBrightness(eightAway, "average", 600), 100)
            const beyond = card.brightnessFromPqPosition(card.pqPosition(100) + 8.5 / span)
            compare(card.snapBrightness(beyond, "average", 600), beyond, "more than 8 px away stays")
            // Midway between 80 and 100 (both within 8 px): the larger.
            const midway = card.brightnessFromPqPosition((card.pqPosition(80) + card.pqPosition(100)) / 2)
            compare(card.snapBrightness(midway, "average", 600), 100)
            compare(card.snapBrightness(0.0009, "minimum", 600), 0.001)
            compare(card.snapBrightness(20000, "peak", 600), 10000)
        }

        function test_drags_past_the_ends_data() {
            return [
                { tag: "minimum left", kind: "minimum", x: -50, values: [1000, 0.5, 400], stores: 0 },
                { tag: "minimum right", kind: "minimum", x: 700, values: [1000, 0.5, 400], stores: 10 },
                { tag: "minimum right under a low full-frame", kind: "minimum", x: 700, values: [1000, 0.5, 4], stores: 4 },
                { tag: "full-frame left", kind: "average", x: -50, values: [1000, 5, 400], stores: 5 },
                { tag: "full-frame left over a tiny minimum", kind: "average", x: -50, values: [1000, 0.5, 400], stores: 1 },
                { tag: "full-frame right", kind: "average", x: 700, values: [800, 0.5, 400], stores: 800 },
                { tag: "peak left", kind: "peak", x: -50, values: [1000, 0.5, 400], stores: 400 },
                { tag: "peak right", kind: "peak", x: 700, values: [1000, 0.5, 400], stores: 10000 },
                // The mend: the clamped bound keeps the order through the rounding.
                { tag: "peak left of a full-frame 150.4", kind: "peak", x: -50, values: [1000, 0.001, 150.4], stores: 151 },
                { tag: "minimum right of a full-frame 1.125", kind: "minimum", x: 700, values: [1000, 0.001, 1.125], stores: 1.12 },
                { tag: "full-frame right of a peak 99.96", kind: "average", x: 700, values: [99.96, 0.001, 50], stores: 99.9 },
                { tag: "full-frame under a minimum above the peak", kind: "average", x: 700, values: [5, 8, 6], stores: 8 }
            ]
        }

        function test_drags_past_the_ends(data) {
            setValues(data.values[0], data.values[1], data.values[2])
            card.setBrightnessFromScale(data.kind, data.x, 600)
            compare(stored(data.kind), data.stores)
            const hint = QmlTestSupport.findObject(card, "hdrBrightnessOrderHint") as Text
            compare(hint.visible, !card.manualValuesValid)
            compare(hint.visible, data.tag === "full-frame under a minimum above the peak", "order hint")
        }

        function test_drags_round_by_range_data() {
            return [
                { tag: "45.67", nits: 45.67, stores: 45.7 },
                { tag: "150.4", nits: 150.4, stores: 150 }
            ]
        }

        function test_drags_round_by_range(data) {
            const x = card.scaleXForBrightness(data.nits, 600)
            card.setBrightnessFromScale("average", x, 600)
            compare(StreamingPreferences.hdrMaxAverageBrightness, data.stores)
        }

        function test_nudges_data() {
            return [
                { tag: "minimum 0 left", kind: "minimum", values: [1000, 0, 1000], steps: [[-1, false, 0]] },
                { tag: "minimum 0.009 right twice", kind: "minimum", values: [1000, 0.009, 1000],
                  steps: [[1, false, 0.01], [1, false, 0.02]] },
                { tag: "minimum 0.01 left", kind: "minimum", values: [1000, 0.01, 1000], steps: [[-1, false, 0]] },
                { tag: "full-frame 100 left", kind: "average", values: [1000, 0.001, 100], steps: [[-1, false, 90]] },
                { tag: "full-frame 99 right", kind: "average", values: [1000, 0.001, 99], steps: [[1, false, 100]] },
                { tag: "full-frame 99.5 right", kind: "average", values: [1000, 0.001, 99.5], steps: [[1, false, 101]] },
                { tag: "full-frame 50 shift right", kind: "average", values: [1000, 0.001, 50], steps: [[1, true, 60]] },
                { tag: "peak 1000 left", kind: "peak", values: [1000, 0.001, 400], steps: [[-1, false, 900]] },
                { tag: "peak 1000 left at full-frame 1000", kind: "peak", values: [1000, 0.001, 1000], steps: [[-1, false, 1000]] }
            ]
        }

        function test_nudges(data) {
            setValues(data.values[0], data.values[1], data.values[2])
            for (const step of data.steps) {
                card.nudgeBrightness(data.kind, step[0], step[1])
                compare(stored(data.kind), step[2])
            }
        }

        function test_order_hint_only_in_manual_mode() {
            const hint = QmlTestSupport.findObject(card, "hdrBrightnessOrderHint") as Text
            verify(!hint.visible)
            setValues(1000, 20, 10)
            verify(hint.visible)
            compare(hint.text, "Enter values in this order: minimum \u2264 full-frame \u2264 peak brightness.")
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_AUTO
            verify(!hint.visible)
        }
    }
}
