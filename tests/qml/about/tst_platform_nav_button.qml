import QtQuick
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml"
import "../../support/qml/Find.js" as Find
import "../../support/qml/Shots.js" as Shots

// The platform selector button: its looks by pixel probes of the plate
// (fill, outline width, top mark, left bar) and the colours of node, label
// and marker; eliding; the plate's geometry at other sizes; Return and
// Enter; focus by click without the outline. Screenshots of each look.
Item {
    id: root
    width: 600
    height: 300

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Component {
        id: buttonComponent
        PlatformNavButton {
            x: 20
            y: 20
            height: 44
            text: "Android TV"
        }
    }

    Component {
        id: sheetComponent
        ContactSheet {
            columns: 3
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    TestCase {
        id: mainCase
        name: "PlatformNavButton"
        when: windowShown

        function part(button, name) {
            return Find.childByName(button, name)
        }

        function plateImage(button) {
            const plate = button.background as Canvas
            tryVerify(() => plate.available, 3000, "canvas ready")
            QmlTestSupport.drawFrame(button)
            return grabImage(button)
        }

        // The colour over the ink ground, alpha blended.
        function over(colour) {
            const a = colour.a
            return Qt.rgba(colour.r * a + Theme.ink.r * (1 - a), colour.g * a + Theme.ink.g * (1 - a),
                           colour.b * a + Theme.ink.b * (1 - a), 1)
        }

        function near(image, x, y, colour, what) {
            const expected = over(colour)
            const got = [image.red(x, y), image.green(x, y), image.blue(x, y)]
            const want = [expected.r * 255, expected.g * 255, expected.b * 255]
            for (let i = 0; i < 3; i++)
                verify(Math.abs(got[i] - want[i]) <= 4, what + ": " + got + " for " + want)
        }

        function test_looks_data() {
            const none = Qt.rgba(0, 0, 0, 0)
            return [
                { tag: "plain", fill: none, outline: Theme.line, wide: false, top: Theme.accentDim, bar: false,
                  node: Theme.textFaint, label: Theme.text, marker: Theme.textFaint },
                { tag: "hovered", hover: true, fill: Theme.surface2, outline: Theme.accent, wide: false, top: Theme.accentStrong,
                  bar: false, node: Theme.textFaint, label: Theme.text, marker: Theme.accentStrong },
                { tag: "keyboard focus", focus: true, fill: Theme.surface2, outline: Theme.accent, wide: true,
                  top: Theme.accentStrong, bar: false, node: Theme.textFaint, label: Theme.text, marker: Theme.accentStrong },
                { tag: "pressed only", down: true, fill: Theme.accentSoft, outline: Theme.accent, wide: false,
                  top: Theme.accentStrong, bar: false, node: Theme.textFaint, label: Theme.text, marker: Theme.textFaint },
                { tag: "selected", selected: true, fill: Theme.accentSoft, outline: Theme.accent, wide: false,
                  top: Theme.accentStrong, bar: true, node: Theme.accentStrong, label: Theme.accentStrong, marker: Theme.accentStrong },
                { tag: "selected and hovered", selected: true, hover: true, fill: Theme.accentSoft, outline: Theme.accent,
                  wide: false, top: Theme.accentStrong, bar: true, node: Theme.accentStrong, label: Theme.accentStrong,
                  marker: Theme.accentStrong },
                { tag: "selected and focused", selected: true, focus: true, fill: Theme.accentSoft, outline: Theme.accent,
                  wide: true, top: Theme.accentStrong, bar: true, node: Theme.accentStrong, label: Theme.accentStrong,
                  marker: Theme.accentStrong }
            ]
        }

        function test_looks(data) {
            const button = createTemporaryObject(buttonComponent, root, { selected: !!data.selected })
            compare(button.width, 164)
            if (data.hover) {
                mouseMove(button, button.width / 2, button.height / 2)
                tryVerify(() => button.hovered)
            }
            if (data.focus) {
                button.forceActiveFocus(Qt.TabFocusReason)
                verify(button.visualFocus)
            }
            if (data.down)
                button.down = true
            verify(button.hovered === !!data.hover && button.visualFocus === !!data.focus)

            verify(Qt.colorEqual(part(button, "platformNode").color, data.node), "node")
            verify(Qt.colorEqual(part(button, "platformLabel").color, data.label), "label")
            verify(Qt.colorEqual(part(button, "platformMarker").color, data.marker), "marker")

            const image = plateImage(button)
            const w = button.width
            near(image, 80, 6, data.fill, "fill")
            near(image, 20, 1, data.top, "top mark")
            // The right outline: 1 px covers the last column three parts,
            // 2 px the last two columns nearly whole.
            const outlineInner = [image.red(w - 2, 22), image.green(w - 2, 22), image.blue(w - 2, 22)]
            const fillColour = over(data.fill)
            const outlineColour = over(data.outline)
            const towardsOutline = Math.abs(outlineInner[1] - outlineColour.g * 255) < Math.abs(outlineInner[1] - fillColour.g * 255)
            compare(towardsOutline, data.wide, "outline width " + (data.wide ? 2 : 1) + ": " + outlineInner)
            const edge = image.green(w - 1, 22)
            verify(Math.abs(edge - outlineColour.g * 255) < Math.abs(edge - fillColour.g * 255), "outline colour on the edge")
            if (data.bar) {
                near(image, 2, 22, Theme.accent, "left bar")
                near(image, 2, 6, Theme.accent, "bar from 6 px")
            } else {
                verify(image.green(2, 22) < 150, "no left bar")
            }
            const path = QmlTestSupport.screenshotPath("about", "platform-button-" + data.tag.replace(/ /g, "-"))
            image.save(path)
            verify(QmlTestSupport.readBase64File(path) !== "")
        }

        function test_long_label_is_elided() {
            const button = createTemporaryObject(buttonComponent, root,
                                                 { text: "Smart TVs, set-top boxes and projectors of every kind" })
            QmlTestSupport.drawFrame(button)
            compare(button.width, 164, "the button does not grow")
            const label = part(button, "platformLabel") as Text
            const node = part(button, "platformNode")
            const marker = part(button, "platformMarker") as Text
            verify(label.truncated, "ends in an ellipsis")
            compare(label.elide, Text.ElideRight)
            compare(node.x, 0)
            compare(marker.x + marker.width, button.contentItem.width)
            compare(label.x, node.width + Theme.spaceSm)
            compare(label.x + label.width, marker.x - Theme.spaceSm)
            compare(button.contentItem.width, 140)
        }

        function test_narrow_plate_mark_ends_9_px_early() {
            const button = createTemporaryObject(buttonComponent, root, { width: 40 })
            const image = plateImage(button)
            verify(image.green(30, 1) > 120, "the mark reaches x 30")
            verify(image.green(33, 1) < 100, "the mark has ended by x 33")
        }

        function test_geometry_after_resize() {
            const button = createTemporaryObject(buttonComponent, root, { selected: true })
            plateImage(button)
            button.width = 220
            button.height = 60
            const image = plateImage(button)
            compare(image.width, 220)
            // Cut corners of 6 px: outside the cut the ground shows.
            for (const corner of [[1, 1], [218, 1], [1, 58], [218, 58]])
                near(image, corner[0], corner[1], Theme.ink, "corner " + corner)
            near(image, 20, 1, Theme.accentStrong, "the top mark")
            verify(image.green(110, 1) < 120, "the mark still ends at x 42")
            // The bar keeps 6 px from top and bottom.
            near(image, 2, 6, Theme.accent, "bar top")
            near(image, 2, 53, Theme.accent, "bar bottom")
            near(image, 2, 57, Theme.ink, "the bottom cut stays clear")
        }

        function test_return_and_enter_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, selected: false },
                { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, selected: false },
                { tag: "Return, selected", key: Qt.Key_Return, modifiers: Qt.NoModifier, selected: true },
                { tag: "keypad Enter, selected", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, selected: true }
            ]
        }

        function test_return_and_enter(data) {
            const button = createTemporaryObject(buttonComponent, root, { selected: data.selected })
            clickSpy.target = button
            clickSpy.clear()
            button.forceActiveFocus(Qt.TabFocusReason)
            keyPress(data.key, data.modifiers)
            compare(clickSpy.count, 1, "on the press")
            keyRelease(data.key, data.modifiers)
            compare(clickSpy.count, 1, "nothing more on the release")
            keyClick(data.key, data.modifiers)
            compare(clickSpy.count, 2, "one per press")
        }

        function test_mouse_click_focuses_without_the_outline() {
            const button = createTemporaryObject(buttonComponent, root)
            clickSpy.target = button
            clickSpy.clear()
            mouseClick(button)
            compare(clickSpy.count, 1)
            verify(button.activeFocus)
            verify(!button.visualFocus)
            mouseMove(root, 500, 250)
            tryVerify(() => !button.hovered)
            const image = plateImage(button)
            // Pressed and released, not hovered: back to the plain look.
            near(image, 80, 6, Qt.rgba(0, 0, 0, 0), "no fill")
            near(image, 20, 1, Theme.accentDim, "faint top mark")
        }
    }

    // For review only: a contact sheet of the button screenshots the looks table saved.
    TestCase {
        name: "PlatformNavButtonShots"
        optional: true
        when: windowShown && mainCase.completed && Shots.wanted(QmlTestSupport)

        function test_contact_sheet() {
            const shots = mainCase.test_looks_data().map(row => ({
                label: row.tag, path: QmlTestSupport.screenshotPath("about", "platform-button-" + row.tag.replace(/ /g, "-")) }))
            const sheet = createTemporaryObject(sheetComponent, root, { shots: shots })
            tryVerify(() => sheet.ready)
            QmlTestSupport.drawFrame(sheet)
            const path = QmlTestSupport.screenshotPath("about", "platform-buttons")
            grabImage(sheet).save(path)
        }
    }
}
