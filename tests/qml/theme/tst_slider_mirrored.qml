import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"

// HardSlider in a mirrored (right-to-left) layout: the range starts at the
// right edge, so the fill runs from there to the handle. Checked on the
// drawn pixels of the groove on both sides of the handle, in both
// directions.
Item {
    id: root
    width: 400
    height: 200

    Rectangle {
        id: frame
        width: 300
        height: 60
        color: "#0F1115"
        LayoutMirroring.childrenInherit: true

        HardSlider {
            id: slider
            x: 20
            y: 17
            width: 260
            from: 0
            to: 100
            stepSize: 1
        }
    }

    TestCase {
        name: "SliderMirrored"
        when: windowShown

        function near(colour, wanted) {
            return Math.abs(colour.r - wanted.r) < 0.06 && Math.abs(colour.g - wanted.g) < 0.06
                    && Math.abs(colour.b - wanted.b) < 0.06
        }

        function test_fill_runs_from_the_start_to_the_handle_data() {
            return [
                { tag: "left to right, 75%", mirrored: false, value: 75 },
                { tag: "right to left, 75%", mirrored: true, value: 75 },
                { tag: "right to left, 20%", mirrored: true, value: 20 }
            ]
        }

        function test_fill_runs_from_the_start_to_the_handle(data) {
            frame.LayoutMirroring.enabled = data.mirrored
            slider.value = data.value
            QmlTestSupport.drawFrame(frame)
            const image = grabImage(frame)
            image.save(QmlTestSupport.screenshotPath("theme", "slider-" + data.tag.replace(/[ ,%]+/g, "-")))
            const handle = slider.handle.mapToItem(frame, 0, 0)
            const grooveY = Math.round(slider.background.mapToItem(frame, 0, slider.background.height / 2).y)
            const grooveLeft = slider.background.mapToItem(frame, 0, 0).x
            const grooveRight = grooveLeft + slider.background.width
            // Sample columns a few pixels inside the groove on each side of
            // the handle (clear of its shadow).
            const leftX = Math.round((grooveLeft + handle.x) / 2)
            const rightX = Math.round((handle.x + slider.handle.width + 4 + grooveRight) / 2)
            const leftFilled = near(image.pixel(leftX, grooveY), Theme.accent)
            const rightFilled = near(image.pixel(rightX, grooveY), Theme.accent)
            // The handle itself mirrors with the layout.
            const share = data.mirrored ? 1 - data.value / 100 : data.value / 100
            fuzzyCompare(handle.x, grooveLeft + share * (slider.background.width - slider.handle.width), 1)
            compare(leftFilled, !data.mirrored, "fill left of the handle at x " + leftX + ": " + image.pixel(leftX, grooveY))
            compare(rightFilled, data.mirrored, "fill right of the handle at x " + rightX + ": " + image.pixel(rightX, grooveY))
            // The fill covers the share of the groove the value gives.
            const fill = slider.background.children[0]
            fuzzyCompare(fill.width, data.value / 100 * slider.background.width, 0.5)
        }
    }
}
