import QtQuick
import QtQuick.Controls
import QtTest
import BitrateScale 1.0
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The streaming page's bitrate controls against the real preferences: the
// slider on the shared scale, the field's text in Mbps, what the field, the
// slider, the recommended-bitrate button and the adaptive-bitrate toggle
// write, and that text which is not a bitrate changes nothing.
Item {
    id: root
    width: 1100
    height: 900

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Component {
        id: pageComponent
        BasicSettingsPage {}
    }

    SignalSpy {
        id: bitrateWrites
        target: StreamingPreferences
        signalName: "bitrateChanged"
    }
    SignalSpy {
        id: autoWrites
        target: StreamingPreferences
        signalName: "autoAdjustBitrateChanged"
    }

    TestCase {
        id: bitrateCase
        name: "BasicPageBitrate"
        when: windowShown

        property var page: null

        function named(name) {
            const found = QmlTestSupport.findObject(page, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function field() {
            return named("bitrateInput") as SpinBox
        }
        function slider() {
            return named("bitrateSlider") as Slider
        }
        function button() {
            return named("recommendedBitrateButton") as Button
        }
        function editor() {
            return field().contentItem as TextInput
        }

        function makePage(bitrate, autoAdjust) {
            StreamingPreferences.bitrateKbps = bitrate
            StreamingPreferences.autoAdjustBitrate = autoAdjust
            bitrateWrites.clear()
            autoWrites.clear()
            page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            QmlTestSupport.drawFrame(page)
            return page
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // Where the pointer puts the slider at `position`.
        function sliderX(position) {
            const control = slider()
            const handleWidth = control.handle.width
            return control.leftPadding + handleWidth / 2 + position / control.to * (control.availableWidth - handleWidth)
        }

        function drag(fromPosition, toX) {
            const control = slider()
            const y = control.height / 2
            mousePress(control, sliderX(fromPosition), y)
            mouseMove(control, (sliderX(fromPosition) + toX) / 2, y)
            mouseMove(control, toX, y)
            mouseRelease(control, toX, y)
        }

        function init() {
            QmlTestSupport.setFact(SystemProperties, "displays", [{ "width": 1920, "height": 1080, "refreshRate": 60 }])
            StreamingPreferences.width = 1920
            StreamingPreferences.height = 1080
            StreamingPreferences.fps = 60
            StreamingPreferences.enableYUV444 = false
            StreamingPreferences.enableDuduveriAbr = false
        }

        function cleanup() {
            page = null
        }

        // The scale's own rules are tested natively; here, that the page's
        // controls use it: the field's range, and the slider's points, which
        // are those of the overlay menu's slider.
        function test_page_reads_the_shared_scale() {
            makePage(20000, true)
            compare(field().from, BitrateScale.minKbps)
            compare(field().to, BitrateScale.maxKbps)
            compare(slider().from, 0)
            compare(slider().to, BitrateScale.lastPosition)
        }

        function test_arrow_keys_walk_every_point_of_the_scale() {
            makePage(BitrateScale.minKbps, true)
            slider().forceActiveFocus(Qt.TabFocusReason)
            for (let position = 1; position <= BitrateScale.lastPosition; position++) {
                keyClick(Qt.Key_Right)
                compare(StreamingPreferences.bitrateKbps, BitrateScale.sliderBitrate(position),
                        "position " + position)
                compare(slider().value, position, "position " + position)
            }
            keyClick(Qt.Key_Right)
            compare(StreamingPreferences.bitrateKbps, BitrateScale.maxKbps, "the top stays the top")
            compare(StreamingPreferences.autoAdjustBitrate, false)
        }

        function test_menu_presets_are_points_of_the_slider_data() {
            const rows = []
            for (const preset of BitrateScale.presets)
                rows.push({ tag: String(preset), bitrate: preset })
            return rows
        }

        function test_menu_presets_are_points_of_the_slider(data) {
            makePage(data.bitrate, true)
            compare(slider().value, Math.round(slider().value), "on a point")
            slider().forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            compare(StreamingPreferences.bitrateKbps, data.bitrate, "one point up and back")
        }

        function test_text_in_an_english_locale_data() {
            return [
                { tag: "20000", value: 20000, text: "20" },
                { tag: "20500", value: 20500, text: "20.5" },
                { tag: "1250", value: 1250, text: "1.25" },
                { tag: "12345", value: 12345, text: "12.345" },
                { tag: "500", value: 500, text: "0.5" },
                { tag: "800000", value: 800000, text: "800" }
            ]
        }

        function test_text_in_an_english_locale(data) {
            makePage(data.value, false)
            compare(field().locale.decimalPoint, ".")
            compare(field().textFromValue(data.value, field().locale), data.text)
            compare(field().valueFromText(data.text, field().locale), data.value)
            compare(editor().text, data.text, "shown in the field")
            compare(bitrateWrites.count + autoWrites.count, 0, "showing writes nothing")
        }

        function test_stored_fraction_shown_as_it_is() {
            makePage(20500, true)
            compare(editor().text, "20.5")
            compare(slider().value, 24.25)
            compare(bitrateWrites.count + autoWrites.count, 0)
        }

        function test_slider_drag_data() {
            return [
                { tag: "released on 24", to: 24, bitrate: 20000 },
                { tag: "released on 25", to: 25, bitrate: 22000 },
                { tag: "right end", to: 80, bitrate: 800000 },
                { tag: "left end", to: -10, bitrate: 500 }
            ]
        }

        function test_slider_drag(data) {
            makePage(20500, true)
            drag(24.25, sliderX(data.to))
            compare(StreamingPreferences.bitrateKbps, data.bitrate)
            compare(StreamingPreferences.autoAdjustBitrate, false)
            compare(slider().value, BitrateScale.sliderPosition(data.bitrate), "settled on the position")
        }

        function test_up_button_steps_500() {
            makePage(20000, true)
            mouseClick(field().up.indicator)
            compare(StreamingPreferences.bitrateKbps, 20500)
            compare(StreamingPreferences.autoAdjustBitrate, false)
            compare(editor().text, "20.5")
        }

        function test_typed_value() {
            makePage(20000, true)
            editor().forceActiveFocus()
            editor().selectAll()
            typeText("12.345")
            keyClick(Qt.Key_Return)
            compare(StreamingPreferences.bitrateKbps, 12345)
            compare(StreamingPreferences.autoAdjustBitrate, false)
            compare(editor().text, "12.345")
        }

        // Without its own reading, the spin box clamps such text into the
        // range and stores 500 with automatic bitrate off.
        function test_text_that_is_not_a_bitrate_data() {
            return [
                { tag: "emptied, then Tab", typed: "", end: Qt.Key_Tab },
                { tag: "0, then Return", typed: "0", end: Qt.Key_Return },
                { tag: "0.4, then Return", typed: "0.4", end: Qt.Key_Return }
            ]
        }

        function test_text_that_is_not_a_bitrate(data) {
            makePage(20000, true)
            editor().forceActiveFocus(Qt.TabFocusReason)
            editor().selectAll()
            keyClick(Qt.Key_Delete)
            typeText(data.typed)
            compare(editor().text, data.typed)
            keyClick(data.end)
            tryCompare(editor(), "text", "20", 1000, "the stored value shows again")
            compare(field().value, 20000)
            compare(StreamingPreferences.bitrateKbps, 20000)
            compare(StreamingPreferences.autoAdjustBitrate, true)
            compare(bitrateWrites.count + autoWrites.count, 0, "nothing written")
        }

        function test_button_text_data() {
            return [
                { tag: "1920 x 1080 at 60", fps: 60, yuv444: false, text: "Use recommended bitrate (20 Mbps)" },
                { tag: "at 120", fps: 120, yuv444: false, text: "Use recommended bitrate (28 Mbps)" },
                { tag: "at 60 with YUV 4:4:4", fps: 60, yuv444: true, text: "Use recommended bitrate (40 Mbps)" }
            ]
        }

        function test_button_text(data) {
            makePage(20000, true)
            StreamingPreferences.fps = data.fps
            StreamingPreferences.enableYUV444 = data.yuv444
            compare(button().text, data.text)
        }

        function test_button_follows_and_restores() {
            makePage(20000, true)
            verify(!button().enabled, "automatic and equal")
            mouseClick(field().up.indicator)
            verify(button().enabled, "a manual change enables it")
            mouseClick(button())
            compare(StreamingPreferences.autoAdjustBitrate, true)
            compare(StreamingPreferences.bitrateKbps, 20000)
            verify(!button().enabled)
            StreamingPreferences.autoAdjustBitrate = false
            verify(button().enabled, "automatic off with the value equal")
        }

        function test_button_below_the_scale() {
            StreamingPreferences.width = 256
            StreamingPreferences.height = 256
            StreamingPreferences.fps = 10
            makePage(20000, false)
            compare(button().text, "Use recommended bitrate (1 Mbps)")
            mouseClick(button())
            compare(StreamingPreferences.bitrateKbps, 1000)
            compare(StreamingPreferences.autoAdjustBitrate, true)
        }

        function test_abr_toggle() {
            makePage(20000, true)
            const row = named("bitrateRow") as SettingsRow
            compare(row.title, "Video bitrate")
            compare(row.description, "Lower the bitrate on slower connections. Raise the bitrate to increase image quality.\n"
                    + "Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.")
            mouseClick(QmlTestSupport.findObject(named("abrRow"), "toggleSwitch") as Item)
            compare(StreamingPreferences.enableDuduveriAbr, true)
            compare(row.title, "Video bitrate limit")
            compare(row.description.split("\n")[0], "The highest video bitrate ABR may select. FEC adds extra bandwidth.")
            verify(field().enabled && slider().enabled)
            StreamingPreferences.autoAdjustBitrate = false
            compare(row.description.split("\n")[1], "Your selected value is kept when resolution or frame rate changes.")
            verify(button().enabled)
            compare(StreamingPreferences.bitrateKbps, 20000)
            compare(bitrateWrites.count, 0, "the toggle writes only its flag")
        }

        function test_screenshots() {
            makePage(20000, true)
            const card = named("networkCard") as Item
            tryVerify(() => card.y > 0 && card.height > 0, 2000, "the page is laid out")
            QmlTestSupport.drawFrame(root)
            grabImage(card).save(QmlTestSupport.screenshotPath("settings", "basic-bitrate-automatic"))
            drag(24, sliderX(30))
            verify(button().enabled)
            QmlTestSupport.drawFrame(root)
            grabImage(card).save(QmlTestSupport.screenshotPath("settings", "basic-bitrate-manual"))
            field().forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            tryVerify(() => slider().visualFocus, 2000, "keyboard focus on the slider")
            QmlTestSupport.drawFrame(root)
            grabImage(card).save(QmlTestSupport.screenshotPath("settings", "basic-bitrate-slider-focus"))
        }
    }
}
