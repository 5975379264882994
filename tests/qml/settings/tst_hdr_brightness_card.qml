import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The HDR brightness card against the real preferences and the stand-in of
// the machine facts: validity and its frame, the badge, the mode choice,
// what each keystroke in a field stores and what a left field shows.
Item {
    id: root
    width: 700
    height: 700

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    // Ground of the screenshots: the card with room around it.
    Rectangle {
        id: shotGround
        width: holder.width + 40
        height: holder.childrenRect.height + 40
        color: Theme.ink

        Item {
            id: holder
            x: 20
            y: 20
            width: 600
        }
    }

    Component {
        id: cardComponent
        HdrBrightnessCard {}
    }

    TestCase {
        id: cardCase
        name: "HdrBrightnessCard"
        when: windowShown

        function makeCard() {
            const card = createTemporaryObject(cardComponent, holder)
            verify(card !== null)
            QmlTestSupport.drawFrame(card)
            return card
        }

        function part(card, name) {
            const found = QmlTestSupport.findObject(card, name)
            verify(found !== null, "no " + name)
            return found
        }

        function setValues(peak, minimum, average) {
            StreamingPreferences.hdrMaxBrightness = peak
            StreamingPreferences.hdrMinBrightness = minimum
            StreamingPreferences.hdrMaxAverageBrightness = average
        }

        function init() {
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_AUTO
            setValues(1000, 0.001, 1000)
            StreamingPreferences.enableHdr = false
            QmlTestSupport.setFact(SystemProperties, "supportsHdr", true)
        }

        function test_validity_data() {
            return [
                { tag: "defaults", values: [1000, 0.001, 1000], valid: true },
                { tag: "all three 5", values: [5, 5, 5], valid: true },
                { tag: "peak 0", values: [0, 0, 0], valid: false },
                { tag: "full-frame 0", values: [1000, 0, 0], valid: false },
                { tag: "negative minimum", values: [1000, -0.5, 1000], valid: false },
                { tag: "peak above the fields' limit", values: [20000, 0.001, 1000], valid: true },
                { tag: "NaN peak", values: [NaN, 0.001, 1000], valid: false },
                { tag: "NaN minimum", values: [1000, NaN, 1000], valid: false },
                { tag: "NaN full-frame", values: [1000, 0.001, NaN], valid: false },
                { tag: "minimum above full-frame", values: [1000, 20, 10], valid: false }
            ]
        }

        function test_validity(data) {
            setValues(data.values[0], data.values[1], data.values[2])
            const card = makeCard()
            compare(card.manualValuesValid, data.valid)
            const frame = part(card, "hdrBrightnessFrame")
            compare(Qt.colorEqual(frame.accentBarColor, data.valid ? Theme.accentDim : Theme.danger), true)
            tryVerify(() => Qt.colorEqual(frame.borderColor, data.valid ? Theme.line : Theme.danger), 2000, "border")
        }

        function test_out_of_order_in_automatic_mode_shows_danger_with_the_grid_hidden() {
            const card = makeCard()
            const frame = part(card, "hdrBrightnessFrame")
            StreamingPreferences.hdrMaxAverageBrightness = 1500
            verify(!card.manualValuesValid)
            verify(Qt.colorEqual(frame.accentBarColor, Theme.danger))
            tryVerify(() => Qt.colorEqual(frame.borderColor, Theme.danger))
            verify(!part(card, "hdrBrightnessGrid").visible)
            compare(card.height, part(card, "hdrBrightnessContent").implicitHeight + 38)
        }

        function test_badge_data() {
            return [
                { tag: "supported and on", supports: true, enabled: true, active: true, text: "HDR active" },
                { tag: "supported and off", supports: true, enabled: false, active: false, text: "Enable HDR to use" },
                { tag: "unsupported and on", supports: false, enabled: true, active: false, text: "HDR not supported" },
                { tag: "unsupported and off", supports: false, enabled: false, active: false, text: "HDR not supported" }
            ]
        }

        function test_badge(data) {
            QmlTestSupport.setFact(SystemProperties, "supportsHdr", data.supports)
            StreamingPreferences.enableHdr = data.enabled
            const card = makeCard()
            const badge = part(card, "profileStatusBadge")
            const label = part(card, "profileStatusLabel")
            compare(label.text, data.text)
            verify(Qt.colorEqual(label.color, data.active ? Theme.ink : Theme.danger))
            verify(Qt.colorEqual(badge.color, data.active ? Theme.acid : "transparent"))
            compare(badge.border.width, data.active ? 0 : 1)
            verify(Qt.colorEqual(badge.border.color, Theme.danger))
            compare(StreamingPreferences.enableHdr, data.enabled, "the card never writes the switch")
        }

        function test_badge_follows_a_probe_report() {
            StreamingPreferences.enableHdr = true
            const card = makeCard()
            const label = part(card, "profileStatusLabel")
            compare(label.text, "HDR active")
            QmlTestSupport.setFact(SystemProperties, "supportsHdr", false)
            compare(label.text, "HDR not supported")
        }

        function test_mode_choice_and_hint() {
            const card = makeCard()
            const box = part(card, "hdrBrightnessModeComboBox")
            const hint = part(card, "hdrBrightnessModeHint")
            const grid = part(card, "hdrBrightnessGrid")
            compare(box.currentIndex, 1)
            compare(hint.text, "The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.")
            verify(!grid.visible)
            compare(box.width, part(card, "hdrBrightnessContent").width)

            box.forceActiveFocus(Qt.TabFocusReason)
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
            compare(StreamingPreferences.hdrBrightnessMode, StreamingPreferences.HBM_MANUAL)
            verify(card.manualMode)
            verify(grid.visible)
            compare(hint.text, "Use calibrated values when display detection is unavailable or reports inaccurate metadata.")
            compare(part(card, "hdrMaxBrightnessField").text, "1000")
            compare(part(card, "hdrMinBrightnessField").text, "0.001")
            compare(part(card, "hdrMaxAverageBrightnessField").text, "1000")
            compare(card.height, part(card, "hdrBrightnessContent").implicitHeight + 38)
        }

        function test_up_down_on_the_closed_list_change_the_mode() {
            const card = makeCard()
            const box = part(card, "hdrBrightnessModeComboBox")
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Up)
            compare(StreamingPreferences.hdrBrightnessMode, StreamingPreferences.HBM_HOST_DEFAULT)
            compare(part(card, "hdrBrightnessModeHint").text, "No brightness values are sent. Tolvane Duduveri will use its configured defaults.")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(StreamingPreferences.hdrBrightnessMode, StreamingPreferences.HBM_MANUAL)
            verify(box.activeFocus, "no navigation target took the focus")
        }

        function test_mode_outside_the_range_leaves_the_hint_empty() {
            StreamingPreferences.hdrBrightnessMode = 7
            const card = makeCard()
            compare(part(card, "hdrBrightnessModeHint").text, "")
            verify(!card.manualMode)
        }

        function manualField(name) {
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_MANUAL
            const card = makeCard()
            const field = part(card, name)
            field.forceActiveFocus(Qt.TabFocusReason)
            return { card: card, field: field }
        }

        function preferenceOf(fieldName) {
            return {
                "hdrMaxBrightnessField": "hdrMaxBrightness",
                "hdrMinBrightnessField": "hdrMinBrightness",
                "hdrMaxAverageBrightnessField": "hdrMaxAverageBrightness"
            }[fieldName]
        }

        // Each step: a key (a character or a Qt key code), then the stored
        // value and the field's text after it.
        function test_typing_data() {
            return [
                { tag: "5000 over the selected peak", field: "hdrMaxBrightnessField", clear: "select",
                  steps: [["5", 5, "5", false], ["0", 50, "50", false], ["0", 500, "500", false], ["0", 5000, "5000", true]] },
                { tag: "20000 into the emptied peak", field: "hdrMaxBrightnessField", clear: "empty",
                  steps: [["2", 2, "2"], ["0", 20, "20"], ["0", 200, "200"], ["0", 2000, "2000"], ["0", 2000, "20000"]] },
                { tag: "deleting 1000 from the end", field: "hdrMaxBrightnessField", clear: "end",
                  steps: [[Qt.Key_Backspace, 100, "100"], [Qt.Key_Backspace, 10, "10"], [Qt.Key_Backspace, 1, "1"],
                          [Qt.Key_Backspace, 1, ""]] },
                { tag: "a point after 12", field: "hdrMaxBrightnessField", clear: "empty",
                  steps: [["1", 1, "1"], ["2", 12, "12"], [".", 12, "12."], ["5", 12.5, "12.5"]] },
                { tag: "05", field: "hdrMaxBrightnessField", clear: "empty",
                  steps: [["0", 1000, "0"], ["5", 5, "5"]] },
                { tag: "minimum 0 and a seventh decimal", field: "hdrMinBrightnessField", clear: "empty",
                  steps: [["0", 0, "0"], [".", 0, "0."], ["0", 0, "0.0"], ["0", 0, "0.00"], ["0", 0, "0.000"],
                          ["0", 0, "0.0000"], ["0", 0, "0.00000"], ["1", 0.000001, "0.000001"], ["1", 0.000001, "0.000001"]] },
                { tag: "minimum above its bound is kept, not stored", field: "hdrMinBrightnessField", clear: "empty",
                  steps: [["5", 5, "5"], ["0", 5, "50"], ["0", 5, "50"]] },
                { tag: "full-frame refuses a fourth decimal", field: "hdrMaxAverageBrightnessField", clear: "empty",
                  steps: [["1", 1, "1"], [".", 1, "1."], ["2", 1.2, "1.2"], ["5", 1.25, "1.25"], ["5", 1.255, "1.255"],
                          ["5", 1.255, "1.255"]] },
                { tag: "no sign, letter, exponent or comma", field: "hdrMaxBrightnessField", clear: "empty",
                  steps: [["-", 1000, ""], ["e", 1000, ""], ["7", 7, "7"], ["e", 7, "7"], [",", 7, "7"], ["+", 7, "7"]] }
            ]
        }

        function test_typing(data) {
            const made = manualField(data.field)
            const field = made.field
            const frame = part(made.card, "hdrBrightnessFrame")
            if (data.clear === "select") {
                field.selectAll()
            } else if (data.clear === "empty") {
                field.selectAll()
                keyClick(Qt.Key_Delete)
            } else {
                field.cursorPosition = field.text.length
            }
            for (const step of data.steps) {
                keyClick(step[0])
                const label = "after " + step[0] + " showing " + field.text
                compare(StreamingPreferences[preferenceOf(data.field)], step[1], label)
                compare(field.text, step[2], label)
                if (step.length > 3)
                    compare(Qt.colorEqual(frame.accentBarColor, step[3] ? Theme.accentDim : Theme.danger), true, label)
            }
        }

        function test_emptied_minimum_is_refilled_by_a_peak_change() {
            const made = manualField("hdrMinBrightnessField")
            made.field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(made.field.text, "")
            StreamingPreferences.hdrMaxBrightness = 900
            compare(made.field.text, "0.001")
        }

        function test_finishing_an_edit_data() {
            return [
                { tag: "tab away from an unstored text", typed: "20000", key: Qt.Key_Tab, shown: "2000" },
                { tag: "return on an unstored text", typed: "20000", key: Qt.Key_Return, shown: "2000" },
                { tag: "enter on an emptied text", typed: "", key: Qt.Key_Enter, shown: "1000" },
                { tag: "tab away from a point", typed: "12.", key: Qt.Key_Tab, shown: "12." },
                { tag: "an acceptable text stays as typed", typed: "1.000", key: Qt.Key_Tab, shown: "1.000" }
            ]
        }

        function test_finishing_an_edit(data) {
            const made = manualField("hdrMaxBrightnessField")
            made.field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const character of data.typed)
                keyClick(character)
            compare(made.field.text, data.typed)
            keyClick(data.key)
            compare(made.field.text, data.shown, "after the key")
        }

        function test_field_look() {
            const made = manualField("hdrMaxBrightnessField")
            const field = made.field
            compare(field.horizontalAlignment, TextInput.AlignRight)
            compare(field.placeholderText, "")
            compare(field.width, 100)
            compare(field.background.border.width, 2)
            verify(Qt.colorEqual(field.background.border.color, Theme.accent))
            part(made.card, "hdrMinBrightnessField").forceActiveFocus()
            compare(field.background.border.width, 1)
            verify(Qt.colorEqual(field.background.border.color, Theme.lineStrong))
        }

        function test_format_brightness_data() {
            return [
                { tag: "1000 with 3", value: 1000, decimals: 3, text: "1000" },
                { tag: "0.001 with 6", value: 0.001, decimals: 6, text: "0.001" },
                { tag: "123.4567 with 3", value: 123.4567, decimals: 3, text: "123.457" },
                { tag: "0.0000004 with 6", value: 0.0000004, decimals: 6, text: "0" },
                { tag: "0.30000000000000004 with 6", value: 0.30000000000000004, decimals: 6, text: "0.3" },
                { tag: "a text", value: "12.50", decimals: 3, text: "12.5" },
                { tag: "NaN", value: NaN, decimals: 3, text: "NaN" }
            ]
        }

        function test_format_brightness(data) {
            const card = makeCard()
            compare(card.formatBrightness(data.value, data.decimals), data.text)
        }

        // The number fields draw their text in the middle of the box and
        // clear of its right border (pixels of the light text on the dark box).
        function test_number_field_text_sits_inside_its_box_data() {
            return [
                { tag: "peak", name: "hdrMaxBrightnessField" },
                { tag: "minimum", name: "hdrMinBrightnessField" },
                { tag: "full frame", name: "hdrMaxAverageBrightnessField" }
            ]
        }

        function test_number_field_text_sits_inside_its_box(data) {
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_MANUAL
            setValues(1000, 0.001, 1000)
            const card = makeCard()
            const field = part(card, data.name)
            QmlTestSupport.drawFrame(card)
            // The window's picture, read inside the field's box.
            const image = grabImage(root)
            const origin = field.mapToItem(root, 0, 0)
            const left = Math.round(origin.x), up = Math.round(origin.y)
            const width = Math.round(field.width), height = Math.round(field.height)
            let top = -1, bottom = -1, right = -1
            // Inside the 2 px the border may take.
            for (let y = 2; y < height - 2; ++y) {
                for (let x = 2; x < width - 2; ++x) {
                    const c = image.pixel(left + x, up + y)
                    if (c.r + c.g + c.b > 1.2) {
                        if (top < 0)
                            top = y
                        bottom = y
                        right = Math.max(right, x)
                    }
                }
            }
            verify(top >= 0, "the field shows its text")
            const above = top, below = height - 1 - bottom
            verify(Math.abs(above - below) <= 3, "text centred: " + above + " px above, " + below + " px below")
            verify(width - 1 - right >= 5, "text clear of the right border: " + (width - 1 - right) + " px")
        }

        function test_screenshots() {
            const shots = [
                { name: "hdr-card-automatic-active", mode: StreamingPreferences.HBM_AUTO, hdr: true, values: [1000, 0.001, 1000] },
                { name: "hdr-card-host-default-inactive", mode: StreamingPreferences.HBM_HOST_DEFAULT, hdr: false, values: [1000, 0.001, 1000] },
                { name: "hdr-card-manual-focused", mode: StreamingPreferences.HBM_MANUAL, hdr: true, values: [1000, 0.001, 1000], focus: true },
                { name: "hdr-card-manual-out-of-order", mode: StreamingPreferences.HBM_MANUAL, hdr: true, values: [400, 0.001, 800] }
            ]
            for (const shot of shots) {
                StreamingPreferences.hdrBrightnessMode = shot.mode
                StreamingPreferences.enableHdr = shot.hdr
                setValues(shot.values[0], shot.values[1], shot.values[2])
                const card = makeCard()
                if (shot.focus)
                    part(card, "hdrMaxAverageBrightnessField").forceActiveFocus(Qt.TabFocusReason)
                // The frame's border fades into its colour.
                const frame = part(card, "hdrBrightnessFrame")
                tryVerify(() => Qt.colorEqual(frame.borderColor, card.manualValuesValid ? Theme.line : Theme.danger))
                QmlTestSupport.drawFrame(card)
                grabImage(shotGround).save(QmlTestSupport.screenshotPath("settings", shot.name))
                card.destroy()
            }
        }
    }
}
