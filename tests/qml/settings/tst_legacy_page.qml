import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml/SettingsPage.js" as SettingsPage

// The page of the six plain categories outside the window, with the machine
// facts as stand-ins: which cards each category shows, the page's height,
// the rows of the audio, host and input categories and what they write, the
// capture of system shortcuts, and the percentage slider row.
Item {
    id: root
    width: 900
    height: 2000

    Component {
        id: pageComponent
        LegacySettingsPage {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: pageCase
        name: "LegacySettingsPage"
        when: windowShown

        property var page: null
        readonly property var ui: SettingsPage.driver(pageCase, QmlTestSupport, () => pageCase.page)

        function makePage(category) {
            page = createTemporaryObject(pageComponent, root, { category: category })
            verify(page !== null)
            return page
        }

        function init() {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", true)
            StreamingPreferences.audioConfig = StreamingPreferences.AC_STEREO
            StreamingPreferences.playAudioOnHost = false
            StreamingPreferences.gameOptimizations = true
            StreamingPreferences.quitAppAfter = false
            StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_OFF
            StreamingPreferences.absoluteTouchMode = true
            StreamingPreferences.enableNativeTouchpad = false
        }

        function cleanup() {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", true)
        }

        function test_cards_per_category_data() {
            return [
                { tag: "audio", key: "audio", cards: ["audioCard"] },
                { tag: "host", key: "host", cards: ["screenCombinationCard", "hostCard"] },
                { tag: "input", key: "input", cards: ["mouseCard", "keyboardCard", "touchCard"] },
                { tag: "basic", key: "basic", cards: [] },
                { tag: "display", key: "display", cards: [] },
                { tag: "empty", key: "", cards: [] }
            ]
        }

        function test_cards_per_category(data) {
            makePage(data.key)
            compare(ui.shownCards(), data.cards)
            if (data.cards.length === 0) {
                compare(page.height, 0)
                return
            }
            // The column's height is its shown cards and the gaps between them.
            let expected = Theme.spaceLg * (data.cards.length - 1)
            for (const name of data.cards)
                expected += ui.named(name).height
            tryCompare(page, "height", expected)
        }

        function test_desktop_environment_rows_data() {
            return [
                { tag: "desktop", desktop: true, audio: ["audioConfigRow", "muteHostRow", "muteOnFocusLossRow", "microphoneRow"],
                  inputCards: ["mouseCard", "keyboardCard", "touchCard"] },
                { tag: "no desktop", desktop: false, audio: ["audioConfigRow", "muteHostRow", "microphoneRow"],
                  inputCards: ["mouseCard", "touchCard"] }
            ]
        }

        function test_desktop_environment_rows(data) {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", data.desktop)
            makePage("audio")
            compare(ui.shownRows("audioCard"), data.audio)
            page.category = "input"
            compare(ui.shownCards(), data.inputCards, "the keyboard card goes with its two rows")
        }

        function test_brand_texts() {
            makePage("audio")
            const focusRow = ui.named("muteOnFocusLossRow")
            compare(focusRow.title, "Mute audio stream when Corvantis Rq is not the active window")
            compare(focusRow.description, "Mutes Corvantis Rq's audio when you Alt+Tab out of the stream or click on a different window.")
            page.category = "input"
            const capture = ui.named("captureSysKeysToggle")
            verify(capture.description.startsWith("This enables the capture of system-wide keyboard shortcuts like Alt+Tab"))
            verify(capture.description.endsWith("\n\nNOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Rq."))
            compare(ui.named("nativeTouchpadRow").description,
                    "Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.")
        }

        function test_joined_descriptions() {
            makePage("input")
            compare(ui.named("absoluteMouseRow").description,
                    "This enables seamless mouse control without capturing the client's mouse cursor. It is ideal for remote desktop usage but will not work in most games. "
                    + "You can toggle this while streaming using Ctrl+Alt+Shift+M.\n\n"
                    + "NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.")
            compare(ui.named("showLocalCursorRow").description,
                    "This makes the client's mouse cursor visible in the stream. You can toggle this while streaming using Ctrl+Alt+Shift+C.")
        }

        // A fresh configuration's flags and what a user's switch writes.
        function test_toggles_write_their_flag_data() {
            return [
                { tag: "host speakers (inverted)", category: "audio", row: "muteHostRow", shown: true,
                  property: "playAudioOnHost", written: true },
                { tag: "game optimisation", category: "host", row: "gameOptimizationsRow", shown: true,
                  property: "gameOptimizations", written: false },
                { tag: "quit after", category: "host", row: "quitAppAfterRow", shown: false,
                  property: "quitAppAfter", written: true },
                { tag: "virtual trackpad (inverted)", category: "input", row: "virtualTrackpadRow", shown: false,
                  property: "absoluteTouchMode", written: false },
                { tag: "native touchpad", category: "input", row: "nativeTouchpadRow", shown: false,
                  property: "enableNativeTouchpad", written: true }
            ]
        }

        function test_toggles_write_their_flag(data) {
            makePage(data.category)
            compare(ui.rowSwitch(data.row).checked, data.shown)
            ui.toggleByKey(data.row)
            compare(StreamingPreferences[data.property], data.written)
            compare(ui.rowSwitch(data.row).checked, !data.shown)
        }

        function test_audio_configuration_entries() {
            makePage("audio")
            const box = ui.rowBox("audioConfigRow")
            const texts = []
            for (let i = 0; i < box.count; i++)
                texts.push(box.textAt(i))
            compare(texts, ["Stereo", "5.1 surround sound", "7.1 surround sound", "7.1.4 surround sound"])
            ui.pickEntry("audioConfigRow", 3)
            compare(StreamingPreferences.audioConfig, StreamingPreferences.AC_714_SURROUND)
        }

        function test_switching_categories_writes_nothing() {
            // Stored values that differ from every default.
            StreamingPreferences.playAudioOnHost = true
            StreamingPreferences.audioConfig = StreamingPreferences.AC_71_SURROUND
            StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_ALWAYS
            StreamingPreferences.absoluteTouchMode = false
            const before = SettingsPage.storeSnapshot(QmlTestSupport, StreamingPreferences)
            makePage("audio")
            const audioBox = ui.rowBox("audioConfigRow")
            compare(audioBox.currentIndex, 2)
            for (const key of ["host", "input", "basic", "audio", "input", "audio"])
                page.category = key
            const after = SettingsPage.storeSnapshot(QmlTestSupport, StreamingPreferences)
            const keys = Object.keys(before).concat(Object.keys(after))
            compare(keys.filter(key => after[key] !== before[key]), [], "the store is unchanged")
            compare(audioBox.currentIndex, 2, "the row kept its state while hidden")
            compare(ui.named("captureSysKeysModeRow").currentIndex, 1)
        }

        function test_capture_stored_always() {
            StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_ALWAYS
            makePage("input")
            const list = ui.rowBox("captureSysKeysModeRow")
            verify(ui.rowSwitch("captureSysKeysToggle").checked)
            compare(list.currentText, "always")
            verify(list.enabled)

            ui.toggleByKey("captureSysKeysToggle")
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_OFF)
            verify(!list.enabled)
            compare(list.currentText, "always", "the disabled list keeps the scope")

            ui.toggleByKey("captureSysKeysToggle")
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_ALWAYS)
        }

        function test_capture_stored_off() {
            makePage("input")
            const list = ui.rowBox("captureSysKeysModeRow")
            verify(!ui.rowSwitch("captureSysKeysToggle").checked)
            compare(list.currentText, "in fullscreen")
            verify(!list.enabled)
            ui.toggleByKey("captureSysKeysToggle")
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_FULLSCREEN)
        }

        function test_capture_list_choice() {
            StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_FULLSCREEN
            makePage("input")
            // On: a choice stores the scope at once.
            ui.pickEntry("captureSysKeysModeRow", 1)
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_ALWAYS)
            compare(page.captureSysKeysSelection, StreamingPreferences.CSK_ALWAYS)

            // Off: a choice is only remembered (set by the row's report, as
            // the disabled list takes no user input).
            ui.toggleByKey("captureSysKeysToggle")
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_OFF)
            ui.named("captureSysKeysModeRow").valueActivated(StreamingPreferences.CSK_FULLSCREEN)
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_OFF, "nothing stored while off")
            compare(ui.rowBox("captureSysKeysModeRow").currentText, "in fullscreen")
            ui.toggleByKey("captureSysKeysToggle")
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_FULLSCREEN)
        }

        function test_capture_scope_not_kept_over_reload() {
            StreamingPreferences.captureSysKeysMode = StreamingPreferences.CSK_ALWAYS
            makePage("input")
            ui.toggleByKey("captureSysKeysToggle")
            StreamingPreferences.save()
            page.destroy()
            // As after a restart with capture off.
            QmlTestSupport.reloadPreferences(StreamingPreferences)
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_OFF)
            makePage("input")
            ui.toggleByKey("captureSysKeysToggle")
            compare(StreamingPreferences.captureSysKeysMode, StreamingPreferences.CSK_FULLSCREEN)
        }

        function test_percent_slider_row() {
            // Made from text: the linter cannot see another document's inline
            // components.
            const row = Qt.createQmlObject('import "../../../gui/settings"\n'
                                           + 'LegacySettingsPage.PercentSliderRow { title: "Opacity"; maximum: 30; width: 700; value: 12 }',
                                           root, Qt.resolvedUrl("tst_legacy_page.qml"))
            verify(row !== null)
            const slider = QmlTestSupport.findObject(row, "percentSlider") as Slider
            const label = QmlTestSupport.findObject(row, "percentLabel") as Text
            compare(slider.to, 30)
            compare(slider.stepSize, 1)
            compare(label.text, "12%")
            compare(slider.Accessible.name, "Opacity")
            compare(slider.parent.width, 360)
            const spy = createTemporaryObject(spyComponent, root, { target: row, signalName: "moved" })
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 13)
            compare(label.text, "13%")
            for (let i = 0; i < 40; i++)
                keyClick(Qt.Key_Right)
            compare(label.text, "30%", "the end of the range")
            row.width = 100
            compare(slider.parent.width, 220, "a narrow row keeps the least width")
            row.destroy()
        }
    }
}
