pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import QmlTestSupport 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../support/qml/Shots.js" as Shots

// The screen-combination pictures, probed pixel by pixel at points worked
// out from the canvas size: where the displays, the gap line, the badge and
// the stand bars fall, which display follows `selected`, the fallback for an
// unknown mode, and that every paint starts from a cleared canvas.
Item {
    id: root
    width: 900
    height: 400

    readonly property color ground: "#0F1115"

    Rectangle {
        anchors.fill: parent
        color: root.ground
    }

    ScreenCombinationPreview {
        id: preview
        x: 20
        y: 20
        width: 112
        height: 76
    }

    SignalSpy {
        id: painted
        target: preview
        signalName: "painted"
    }

    Component {
        id: sheetComponent

        Rectangle {
            property alias rows: rowRepeater.model
            width: sheetGrid.width + 24
            height: sheetGrid.height + 24
            color: root.ground

            Column {
                id: sheetGrid
                x: 12
                y: 12
                spacing: 10

                Repeater {
                    id: rowRepeater

                    Row {
                        id: sheetRow
                        required property var modelData
                        spacing: 10

                        Repeater {
                            model: [-1, 0, 1, 2, 4, 3]

                            ScreenCombinationPreview {
                                required property int modelData
                                width: sheetRow.modelData.width
                                height: sheetRow.modelData.height
                                modeValue: modelData
                                selected: sheetRow.modelData.selected
                            }
                        }
                    }
                }
            }
        }
    }

    TestCase {
        id: mainCase
        name: "ScreenCombinationPreview"
        when: windowShown

        // The colour of `color` with `alpha` over the ground.
        function over(color, alpha) {
            const c = Qt.color(color)
            const g = root.ground
            return Qt.rgba(c.r * alpha + g.r * (1 - alpha), c.g * alpha + g.g * (1 - alpha), c.b * alpha + g.b * (1 - alpha), 1)
        }

        function near(actual, expected, what) {
            const e = Qt.color(expected)
            const close = Math.abs(actual.r - e.r) < 0.04 && Math.abs(actual.g - e.g) < 0.04 && Math.abs(actual.b - e.b) < 0.04
            verify(close, what + ": " + actual + ", not " + e)
        }

        function render(mode, selected, width, height) {
            const before = painted.count
            preview.modeValue = mode
            preview.selected = selected
            preview.width = width
            preview.height = height
            if (before === painted.count)
                preview.requestPaint()
            tryVerify(() => painted.count > before, 5000, "painted")
            // The grab renders the window with the new picture.
            return grabImage(preview)
        }

        readonly property color idleFill: over("#EEF0EC", 0.12)
        readonly property color idleStroke: over("#EEF0EC", 0.58)

        function test_geometry_at_full_size_data() {
            // Displays 40.32 x 33.44 at y 15.2, x 6.72 and 64.96; middle
            // line y 31.92 (2 px wide); gap 52.04 to 59.96; stands y 53.64 to 56.64;
            // badge centre y 13.2.
            return [
                { tag: "follow host: idle displays, gap line", mode: -1, selected: true, probes: [
                    { x: 12, y: 20, color: "idleFill" }, { x: 70, y: 20, color: "idleFill" },
                    { x: 56, y: 31, color: "idleStroke" }, { x: 56, y: 26, color: "ground" },
                    { x: 26, y: 55, color: "idleStroke" }, { x: 26, y: 51, color: "ground" } ] },
                { tag: "no operation: open displays, pause bars beside the gap", mode: 0, selected: true, probes: [
                    { x: 12, y: 20, color: "ground" }, { x: 51, y: 31, color: "idleStroke" },
                    { x: 56, y: 31, color: "ground" }, { x: 60, y: 31, color: "idleStroke" } ] },
                { tag: "activate, selected", mode: 1, selected: true, probes: [
                    { x: 12, y: 20, color: "idleFill" }, { x: 70, y: 20, color: Theme.accent },
                    { x: 55, y: 31, color: Theme.accent } ] },
                { tag: "activate, not selected", mode: 1, selected: false, probes: [
                    { x: 70, y: 20, color: Theme.accentDim } ] },
                { tag: "primary: badge over the right display's top", mode: 2, selected: true, probes: [
                    { x: 85.12, y: 13.2, color: Theme.ink }, { x: 89.5, y: 13.2, color: Theme.accentStrong },
                    { x: 70, y: 30, color: Theme.accent }, { x: 26, y: 13.2, color: "ground" } ] },
                { tag: "primary, not selected", mode: 2, selected: false, probes: [
                    { x: 70, y: 30, color: Theme.accentDim } ] },
                { tag: "secondary: the same either way", mode: 4, selected: false, probes: [
                    { x: 26.88, y: 13.2, color: Theme.ink }, { x: 31.3, y: 13.2, color: Theme.text },
                    { x: 56, y: 31, color: Theme.accent }, { x: 70, y: 30, color: over("#38C4BA", 0.22) } ] },
                { tag: "exclusive: the centre display on top", mode: 3, selected: true, probes: [
                    { x: 56, y: 20, color: Theme.accent }, { x: 4, y: 40, color: "ground" } ] },
                { tag: "unknown mode: the fallback", mode: 9, selected: true, probes: [
                    { x: 12, y: 20, color: "idleFill" }, { x: 70, y: 20, color: Theme.accent },
                    { x: 56, y: 31, color: "ground" } ] },
                { tag: "unknown mode, not selected", mode: 9, selected: false, probes: [
                    { x: 70, y: 20, color: Theme.accentDim } ] },
            ]
        }

        function colourOf(name) {
            if (name === "ground")
                return root.ground
            if (name === "idleFill")
                return idleFill
            if (name === "idleStroke")
                return idleStroke
            return name
        }

        function test_geometry_at_full_size(data) {
            const image = render(data.mode, data.selected, 112, 76)
            for (const probe of data.probes)
                near(image.pixel(Math.floor(probe.x), Math.floor(probe.y)), colourOf(probe.color),
                     "(" + probe.x + ", " + probe.y + ")")
        }

        function test_follow_host_and_secondary_ignore_selection() {
            for (const mode of [-1, 0, 4]) {
                const selected = render(mode, true, 112, 76)
                const plain = render(mode, false, 112, 76)
                verify(selected.equals(plain), "mode " + mode + " draws the same picture selected or not")
            }
            const selected = render(1, true, 112, 76)
            verify(!selected.equals(render(1, false, 112, 76)), "the activate picture follows the selection")
        }

        function test_compact_gap_runs_backwards() {
            // At 54 x 46 the gap line runs from 27.68 back to 26.32 at
            // y 19.32: a short stroke between two bare columns.
            const image = render(-1, false, 54, 46)
            near(image.pixel(25, 19), root.ground, "left of the stroke")
            near(image.pixel(29, 19), root.ground, "right of the stroke")
            const stroke = image.pixel(26, 19)
            verify(stroke.r > root.ground.r + 0.1, "the stroke is drawn: " + stroke)
            // The displays keep their fractions: 19.44 wide at x 3.24 and 31.32.
            near(image.pixel(5, 27), idleFill, "left display")
            near(image.pixel(36, 14), idleFill, "right display")
        }

        function test_each_paint_starts_cleared() {
            render(3, true, 112, 76)
            // (56, 20) lies in the exclusive mode's centre display and on
            // bare ground in the follow-host picture.
            const image = render(-1, true, 112, 76)
            near(image.pixel(56, 20), root.ground, "nothing of the last picture is left")
        }
    }

    // For review only: the previews at both sizes, selected and not.
    TestCase {
        name: "ScreenCombinationPreviewShots"
        optional: true
        when: windowShown && mainCase.completed && Shots.wanted(QmlTestSupport)

        function test_sheet() {
            const sheet = createTemporaryObject(sheetComponent, root, { rows: [
                { width: 112, height: 76, selected: true }, { width: 112, height: 76, selected: false },
                { width: 54, height: 46, selected: true }, { width: 54, height: 46, selected: false } ] })
            verify(sheet !== null)
            QmlTestSupport.drawFrame(sheet)
            grabImage(sheet).save(QmlTestSupport.screenshotPath("pages", "screen-combination-previews"))
        }
    }
}
