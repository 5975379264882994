import QtQuick
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml/Find.js" as Find
import "../../support/qml/Shots.js" as Shots

// The chip label: its sizes and fonts by kind, the plate's painted outline
// and top mark (pixel probes), repainting after a resize, and that it takes
// no input; a screenshot of the three kinds side by side.
Item {
    id: root
    width: 600
    height: 300

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    // Beneath the chips: a click that a chip let through lands here.
    MouseArea {
        id: beneath
        anchors.fill: parent
        property int clicks: 0
        onClicked: clicks++
    }

    Component {
        id: tagComponent
        TechTag {
            x: 20
            y: 20
            text: "HEVC Main10"
        }
    }

    Row {
        id: sideBySide
        x: 20
        y: 200
        spacing: Theme.spaceLg

        TechTag {
            text: "Default"
        }
        TechTag {
            text: "Prominent"
            prominent: true
        }
        TechTag {
            text: "No indicator"
            showIndicator: false
        }
    }

    TestCase {
        id: mainCase
        name: "TechTag"
        when: windowShown

        function label(tag) {
            return Find.childByName(tag, "techTagLabel") as Text
        }

        function plate(tag) {
            return Find.childByName(tag, "techTagPlate") as Canvas
        }

        // The plate painted at the chip's current size, over the ink ground.
        function painted(tag) {
            const canvas = plate(tag)
            tryVerify(() => canvas.available, 3000, "canvas ready")
            QmlTestSupport.drawFrame(tag)
            return grabImage(tag)
        }

        function isBright(image, x, y) {
            // The top mark is accentStrong (green 217); the dim outline and
            // the fill stay far below.
            return image.green(x, y) > 200
        }

        function test_kinds_data() {
            return [
                { tag: "default", props: {}, height: 34, pointSize: Theme.fontBody, weight: Font.Medium, extra: 13 },
                { tag: "prominent", props: { prominent: true }, height: 40, pointSize: Theme.fontCardTitle,
                  weight: Font.DemiBold, extra: 13 },
                { tag: "no indicator", props: { showIndicator: false }, height: 34, pointSize: Theme.fontBody,
                  weight: Font.Medium, extra: 0 },
                { tag: "prominent, no indicator", props: { prominent: true, showIndicator: false }, height: 40,
                  pointSize: Theme.fontCardTitle, weight: Font.DemiBold, extra: 0 }
            ]
        }

        function test_kinds(data) {
            const tag = createTemporaryObject(tagComponent, root, data.props)
            const text = label(tag)
            compare(tag.height, data.height)
            compare(text.font.pointSize, data.pointSize)
            compare(text.font.weight, data.weight)
            compare(text.font.family, Theme.fontMono)
            verify(text.implicitWidth > 40, "the label has its width")
            compare(tag.implicitWidth, text.implicitWidth + data.extra + 2 * Theme.spaceLg)
            compare(Find.childByName(tag, "techTagIndicator").visible, data.extra > 0)
            // The row stays centred.
            const content = Find.childByName(tag, "techTagContent")
            fuzzyCompare(content.x + content.width / 2, tag.width / 2, 0.5)
            fuzzyCompare(content.y + content.height / 2, tag.height / 2, 0.5)
        }

        function test_text_is_the_labels() {
            const tag = createTemporaryObject(tagComponent, root)
            tag.text = "AV1"
            compare(label(tag).text, "AV1")
            label(tag).text = "H.264"
            compare(tag.text, "H.264")
        }

        function test_top_mark_data() {
            return [
                { tag: "wide chip: mark ends at 38", width: 120, lastBright: 37 },
                { tag: "narrow chip: ends 8 px before the edge", width: 40, lastBright: 31 }
            ]
        }

        function test_top_mark(data) {
            const tag = createTemporaryObject(tagComponent, root, { width: data.width })
            const image = painted(tag)
            verify(!isBright(image, 7, 1), "the mark starts at x 8")
            verify(isBright(image, 8, 1), "the mark at x 8")
            verify(isBright(image, data.lastBright, 1), "the mark reaches x " + data.lastBright)
            verify(!isBright(image, data.lastBright + 2, 1), "the mark has ended at x " + (data.lastBright + 2))
        }

        function test_plate_after_resize() {
            const tag = createTemporaryObject(tagComponent, root, { width: 60, height: 34 })
            painted(tag)
            tag.width = 140
            tag.height = 50
            const image = painted(tag)
            compare(image.width, 140)
            // The cut corners show the ground; the fill and the outline sit
            // at the new edges.
            for (const corner of [[0, 0], [139, 0], [0, 49], [139, 49]])
                verify(Qt.colorEqual(image.pixel(corner[0], corner[1]), Theme.ink), "corner " + corner + " clear")
            verify(Qt.colorEqual(image.pixel(59, 8), Theme.surface2), "filled where the old right edge was")
            verify(image.green(139, 25) > 80, "outline on the new right edge")
            // Row still centred.
            const content = Find.childByName(tag, "techTagContent")
            fuzzyCompare(content.x + content.width / 2, 70, 0.5)
            fuzzyCompare(content.y + content.height / 2, 25, 0.5)
        }

        function test_empty_text_shows_plate_and_indicator() {
            const tag = createTemporaryObject(tagComponent, root, { text: "" })
            // The empty label takes no room, and no spacing either.
            compare(tag.implicitWidth, 5 + 2 * Theme.spaceLg)
            verify(Find.childByName(tag, "techTagIndicator").visible)
        }

        function test_takes_no_input() {
            const tag = createTemporaryObject(tagComponent, root)
            beneath.clicks = 0
            mouseClick(tag)
            compare(beneath.clicks, 1, "the click passes to what lies beneath")
            verify(!tag.activeFocus)
            verify(!tag.activeFocusOnTab)
            keyClick(Qt.Key_Tab)
            verify(!tag.activeFocus, "Tab passes it by")
        }
    }

    // For review only: the chip kinds side by side.
    TestCase {
        name: "TechTagShots"
        optional: true
        when: windowShown && mainCase.completed && Shots.wanted(QmlTestSupport)

        function test_screenshot_side_by_side() {
            QmlTestSupport.drawFrame(sideBySide)
            const path = QmlTestSupport.screenshotPath("about", "chips-default-prominent-no-indicator")
            grabImage(sideBySide).save(path)
        }
    }
}
