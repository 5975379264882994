import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The streaming page's resolution and frame-rate lists against the display
// facts (stand-ins) and the real preferences: how the lists are built from
// the displays, the decoder's limit and the stored values, what a choice and
// the custom dialogs write, and that building writes nothing.
Item {
    id: root
    width: 1100
    height: 800

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Component {
        id: pageComponent
        BasicSettingsPage {}
    }

    SignalSpy {
        id: modeWrites
        target: StreamingPreferences
        signalName: "displayModeChanged"
    }
    SignalSpy {
        id: bitrateWrites
        target: StreamingPreferences
        signalName: "bitrateChanged"
    }

    TestCase {
        id: listsCase
        name: "BasicPageLists"
        when: windowShown

        property var page: null

        function named(name) {
            const found = QmlTestSupport.findObject(page, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function resolutionBox() {
            return named("resolutionComboBox") as ComboBox
        }
        function fpsBox() {
            return named("fpsComboBox") as ComboBox
        }

        function texts(box) {
            const result = []
            for (let i = 0; i < box.count; i++)
                result.push(box.textAt(i))
            return result
        }

        // Displays as {width, height, refreshRate}; stored size and rate.
        function makePage(displays, storedWidth, storedHeight, storedFps, limit) {
            QmlTestSupport.setFact(SystemProperties, "displays", displays)
            QmlTestSupport.setFact(SystemProperties, "maximumResolution", limit || Qt.size(0, 0))
            StreamingPreferences.width = storedWidth
            StreamingPreferences.height = storedHeight
            StreamingPreferences.fps = storedFps
            modeWrites.clear()
            bitrateWrites.clear()
            page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            QmlTestSupport.drawFrame(page)
            return page
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // A user's choice through the open list: highlight, then Return.
        function choose(box, index) {
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            for (let steps = 0; steps < 20 && box.highlightedIndex !== index; steps++)
                keyClick(box.highlightedIndex < index ? Qt.Key_Down : Qt.Key_Up)
            compare(box.highlightedIndex, index)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
        }

        function okButton(dialog) {
            return (dialog as Dialog).standardButton(Dialog.Ok)
        }

        function init() {
            StreamingPreferences.autoAdjustBitrate = true
            StreamingPreferences.enableYUV444 = false
            StreamingPreferences.bitrateKbps = 20000
        }

        function cleanup() {
            for (const name of ["customResolutionDialog", "customFpsDialog"]) {
                const dialog = page ? QmlTestSupport.findObject(page, name) as Dialog : null
                if (dialog && dialog.visible) {
                    dialog.close()
                    tryCompare(dialog, "visible", false)
                }
            }
            page = null
        }

        function test_resolution_list_data() {
            return [
                { tag: "one 1920 x 1080 display", displays: [[1920, 1080]], stored: [1920, 1080],
                  texts: ["720p", "1080p", "1440p", "4K", "Custom"], selected: "1080p" },
                { tag: "no display", displays: [], stored: [1280, 720],
                  texts: ["720p", "1080p", "1440p", "4K", "Custom"], selected: "720p" },
                { tag: "2560 x 1080 between 1080p and 1440p", displays: [[2560, 1080]], stored: [1920, 1080],
                  texts: ["720p", "1080p", "Native (2560x1080)", "1440p", "4K", "Custom"], selected: "1080p" },
                { tag: "3440 x 1440 between 1440p and 4K", displays: [[3440, 1440]], stored: [3440, 1440],
                  texts: ["720p", "1080p", "1440p", "Native (3440x1440)", "4K", "Custom"], selected: "Native (3440x1440)" },
                { tag: "two equal displays: one entry", displays: [[2560, 1080], [2560, 1080]], stored: [1920, 1080],
                  texts: ["720p", "1080p", "Native (2560x1080)", "1440p", "4K", "Custom"], selected: "1080p" },
                { tag: "pixels of 1080p in another shape: before it", displays: [[2560, 810]], stored: [1920, 1080],
                  texts: ["720p", "Native (2560x810)", "1080p", "1440p", "4K", "Custom"], selected: "1080p" },
                { tag: "limit 1920 x 1080 prunes by pixels", displays: [[2560, 1080], [2400, 800]], stored: [3840, 2160],
                  limit: Qt.size(1920, 1080),
                  texts: ["720p", "Native (2400x800)", "1080p", "Custom (3840x2160)"], selected: "Custom (3840x2160)" },
                { tag: "stored 1600 x 900: the custom entry", displays: [[1920, 1080]], stored: [1600, 900],
                  texts: ["720p", "1080p", "1440p", "4K", "Custom (1600x900)"], selected: "Custom (1600x900)" }
            ]
        }

        function test_resolution_list(data) {
            const displays = data.displays.map(size => ({ "width": size[0], "height": size[1], "refreshRate": 60 }))
            const refreshes = QmlTestSupport.fact(SystemProperties, "refreshDisplaysCalls")
            makePage(displays, data.stored[0], data.stored[1], 60, data.limit)
            compare(QmlTestSupport.fact(SystemProperties, "refreshDisplaysCalls"), refreshes + 1, "the facts were refreshed")
            const box = resolutionBox()
            compare(texts(box), data.texts)
            compare(box.currentText, data.selected)
            compare(box.lastIndexValue, box.currentIndex)
            compare(StreamingPreferences.width, data.stored[0])
            compare(StreamingPreferences.height, data.stored[1])
            compare(modeWrites.count + bitrateWrites.count, 0, "building writes nothing")
        }

        function test_frame_rate_list_data() {
            return [
                { tag: "144 Hz after 60 FPS", rates: [144], stored: 60, texts: ["30 FPS", "60 FPS", "144 FPS", "Custom"], selected: 1 },
                { tag: "60 Hz adds nothing", rates: [60], stored: 30, texts: ["30 FPS", "60 FPS", "Custom"], selected: 0 },
                { tag: "24 Hz before 30 FPS", rates: [24], stored: 24, texts: ["24 FPS", "30 FPS", "60 FPS", "Custom"], selected: 0 },
                { tag: "three displays, ordered once", rates: [144, 24, 144], stored: 144,
                  texts: ["24 FPS", "30 FPS", "60 FPS", "144 FPS", "Custom"], selected: 3 },
                { tag: "stored 75: the custom entry", rates: [60], stored: 75, texts: ["30 FPS", "60 FPS", "Custom (75 FPS)"], selected: 2 }
            ]
        }

        function test_frame_rate_list(data) {
            const displays = data.rates.map(rate => ({ "width": 1920, "height": 1080, "refreshRate": rate }))
            makePage(displays, 1920, 1080, data.stored)
            const box = fpsBox()
            compare(texts(box), data.texts)
            compare(box.currentIndex, data.selected)
            compare(box.lastIndexValue, data.selected)
            compare(StreamingPreferences.fps, data.stored)
            compare(modeWrites.count + bitrateWrites.count, 0, "building writes nothing")
        }

        function test_language_change_adds_only_what_is_new() {
            makePage([{ "width": 1920, "height": 1080, "refreshRate": 60 }], 1600, 900, 75)
            const box = fpsBox()
            const resolutions = texts(resolutionBox())
            page.languageChanged()
            compare(texts(box), ["30 FPS", "60 FPS", "Custom (75 FPS)"], "nothing doubled")
            compare(box.currentIndex, 2)

            // A display that came since, and a selection that drifted.
            QmlTestSupport.setFact(SystemProperties, "displays", [{ "width": 1920, "height": 1080, "refreshRate": 60 },
                                                                   { "width": 1920, "height": 1080, "refreshRate": 144 }])
            box.currentIndex = 0
            page.languageChanged()
            compare(texts(box), ["30 FPS", "60 FPS", "Custom (75 FPS)", "144 FPS"], "a new rate goes after a lower custom one")
            compare(box.currentIndex, 2, "the stored rate selected again")
            compare(box.lastIndexValue, 2)
            compare(texts(resolutionBox()), resolutions, "the resolution list stays")
            compare(StreamingPreferences.fps, 75)
            compare(modeWrites.count + bitrateWrites.count, 0, "rebuilding writes nothing")
        }

        function test_custom_resolution_from_empty() {
            makePage([{ "width": 1920, "height": 1080, "refreshRate": 60 }], 1920, 1080, 60)
            const box = resolutionBox()
            const dialog = named("customResolutionDialog") as Dialog
            const widthField = named("widthField") as TextField
            const heightField = named("heightField") as TextField
            choose(box, 4)
            tryCompare(dialog, "opened", true)
            compare(modeWrites.count, 0, "opening writes nothing")
            compare(widthField.placeholderText, "")
            compare(heightField.placeholderText, "")
            verify(widthField.activeFocus)
            verify(!okButton(dialog).enabled)
            typeText("1600")
            verify(!okButton(dialog).enabled, "the height is still missing")
            heightField.forceActiveFocus()
            typeText("900")
            verify(okButton(dialog).enabled)
            mouseClick(okButton(dialog))
            tryCompare(dialog, "visible", false)
            compare(StreamingPreferences.width, 1600)
            compare(StreamingPreferences.height, 900)
            compare(StreamingPreferences.bitrateKbps, 15000, "the recommended bitrate of 1600 x 900 at 60")
            compare(box.currentText, "Custom (1600x900)")
            compare(box.lastIndexValue, 4)
            compare(widthField.text, "")
            compare(heightField.text, "")

            // Opened again: the entry's values are the placeholders.
            choose(box, 4)
            tryCompare(dialog, "opened", true)
            compare(widthField.placeholderText, "1600")
            compare(heightField.placeholderText, "900")
            verify(okButton(dialog).enabled)
        }

        // Accepted as the custom entry; the next page finds the listed one.
        function test_custom_resolution_equal_to_a_listed_size() {
            makePage([{ "width": 1920, "height": 1080, "refreshRate": 60 }], 1920, 1080, 60)
            const box = resolutionBox()
            const dialog = named("customResolutionDialog") as Dialog
            choose(box, 4)
            tryCompare(dialog, "opened", true)
            typeText("1920")
            ;(named("heightField") as TextField).forceActiveFocus()
            typeText("1080")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            compare(box.currentText, "Custom (1920x1080)")
            compare(modeWrites.count + bitrateWrites.count, 0, "the same size: nothing written")
            page = createTemporaryObject(pageComponent, root)
            compare(resolutionBox().currentText, "1080p")
            compare(resolutionBox().textAt(4), "Custom")
        }

        function test_custom_resolution_kept_when_accepted_empty() {
            makePage([{ "width": 1920, "height": 1080, "refreshRate": 60 }], 1600, 900, 60)
            const box = resolutionBox()
            const dialog = named("customResolutionDialog") as Dialog
            choose(box, 4)
            tryCompare(dialog, "opened", true)
            compare((named("widthField") as TextField).placeholderText, "1600")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            compare(modeWrites.count + bitrateWrites.count, 0, "nothing written")
            compare(box.currentIndex, 4)
            compare(box.currentText, "Custom (1600x900)")
        }

        function test_invalid_or_cancelled_restores_data() {
            return [
                { tag: "100 and Return", width: "100", close: "return" },
                { tag: "Cancel", width: "2000", close: "cancel" },
                { tag: "Escape", width: "", close: "escape" }
            ]
        }

        function test_invalid_or_cancelled_restores(data) {
            makePage([{ "width": 1920, "height": 1080, "refreshRate": 60 }], 1920, 1080, 60)
            const box = resolutionBox()
            const dialog = named("customResolutionDialog") as Dialog
            const widthField = named("widthField") as TextField
            choose(box, 4)
            tryCompare(dialog, "opened", true)
            typeText(data.width)
            compare(widthField.text, data.width)
            verify(!okButton(dialog).enabled)
            if (data.close === "return")
                keyClick(Qt.Key_Return)
            else if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(dialog.standardButton(Dialog.Cancel))
            tryCompare(dialog, "visible", false)
            compare(box.currentText, "1080p", "back to the entry before")
            compare(modeWrites.count + bitrateWrites.count, 0, "nothing written")
            choose(box, 4)
            tryCompare(dialog, "opened", true)
            compare(widthField.text, "", "the next opening starts empty")
        }

        function test_custom_frame_rate_data() {
            return [
                { tag: "9 refused", typed: "9", accepted: false },
                { tag: "10 accepted", typed: "10", accepted: true },
                { tag: "9999 accepted", typed: "9999", accepted: true },
                { tag: "longer than four digits cannot be typed", typed: "12345", accepted: true, written: 1234 }
            ]
        }

        function test_custom_frame_rate(data) {
            makePage([{ "width": 1920, "height": 1080, "refreshRate": 60 }], 1920, 1080, 60)
            const box = fpsBox()
            const dialog = named("customFpsDialog") as Dialog
            choose(box, 2)
            tryCompare(dialog, "opened", true)
            verify((named("fpsField") as TextField).activeFocus)
            verify(!okButton(dialog).enabled)
            typeText(data.typed)
            compare(okButton(dialog).enabled, data.accepted)
            keyClick(Qt.Key_Enter)
            tryCompare(dialog, "visible", false)
            if (data.accepted) {
                const rate = data.written || Number(data.typed)
                compare(StreamingPreferences.fps, rate)
                compare(box.currentText, "Custom (" + rate + " FPS)")
                compare(StreamingPreferences.bitrateKbps, StreamingPreferences.getDefaultBitrate(1920, 1080, rate, false))
            } else {
                compare(StreamingPreferences.fps, 60)
                compare(box.currentText, "60 FPS")
                compare(modeWrites.count + bitrateWrites.count, 0)
            }
        }

        function test_choices_data() {
            return [
                { tag: "the current entry writes nothing", box: "resolution", index: 1, auto: true,
                  size: [1920, 1080], fps: 60, bitrate: 20000, writes: 0 },
                { tag: "1440p with automatic bitrate", box: "resolution", index: 2, auto: true,
                  size: [2560, 1440], fps: 60, bitrate: StreamingPreferences.getDefaultBitrate(2560, 1440, 60, false), writes: 2 },
                { tag: "1440p without: the size only", box: "resolution", index: 2, auto: false,
                  size: [2560, 1440], fps: 60, bitrate: 20000, writes: 2 },
                { tag: "30 FPS with automatic bitrate", box: "fps", index: 0, auto: true,
                  size: [1920, 1080], fps: 30, bitrate: 10000, writes: 1 },
                { tag: "the current rate writes nothing", box: "fps", index: 1, auto: true,
                  size: [1920, 1080], fps: 60, bitrate: 20000, writes: 0 }
            ]
        }

        function test_choices(data) {
            makePage([{ "width": 1920, "height": 1080, "refreshRate": 60 }], 1920, 1080, 60)
            StreamingPreferences.autoAdjustBitrate = data.auto
            const box = data.box === "resolution" ? resolutionBox() : fpsBox()
            choose(box, data.index)
            compare(StreamingPreferences.width, data.size[0])
            compare(StreamingPreferences.height, data.size[1])
            compare(StreamingPreferences.fps, data.fps)
            compare(StreamingPreferences.bitrateKbps, data.bitrate)
            compare(modeWrites.count, data.writes, "width and height are two writes")
            compare(box.lastIndexValue, data.index)
        }
    }
}
