import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The display page against the real preferences and the machine facts of the
// stand-in: the window-mode list and its order, what each fact switches on
// and off, V-Sync and frame pacing, the HDR format list, the embedded
// brightness card, and that only a user's action writes a preference.
Item {
    id: root
    width: 1000
    height: 1400

    // Every preference of the page written since the last clear, in order.
    property var writes: []

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Component {
        id: pageComponent
        DisplaySettingsPage {}
    }

    Connections {
        target: StreamingPreferences
        function onWindowModeChanged() {
            root.writes.push("windowMode")
        }
        function onIgnoreAspectRatioChanged() {
            root.writes.push("ignoreAspectRatio")
        }
        function onEnableVsyncChanged() {
            root.writes.push("enableVsync")
        }
        function onFramePacingChanged() {
            root.writes.push("framePacing")
        }
        function onEnableHdrChanged() {
            root.writes.push("enableHdr")
        }
        function onHdrModeChanged() {
            root.writes.push("hdrMode")
        }
    }

    TestCase {
        name: "DisplayPage"
        when: windowShown

        readonly property string hdrSupportedText: "The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode."
        readonly property string hdrUnsupportedText: "HDR streaming is not supported on this PC."
        readonly property var defaultModeTexts: ["Fullscreen (Recommended)", "Borderless windowed", "Windowed"]

        property var page: null

        function heightsOf(names) {
            const heights = []
            for (const name of names)
                heights.push(named(name).height)
            return heights
        }

        function named(name) {
            const found = QmlTestSupport.findObject(page, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function modeBox() {
            return named("windowModeComboBox") as ComboBox
        }
        function formatBox() {
            return named("hdrModeComboBox") as ComboBox
        }
        function toggle(rowName) {
            return QmlTestSupport.findObject(named(rowName), "toggleSwitch") as Switch
        }

        function texts(box) {
            const result = []
            for (let i = 0; i < box.count; i++)
                result.push(box.textAt(i))
            return result
        }

        // Made with the facts and preferences in place; making it writes
        // nothing.
        function makePage() {
            root.writes = []
            page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            QmlTestSupport.drawFrame(page)
            compare(root.writes, [], "making the page writes nothing")
            return page
        }

        // Space on the switch, as a keyboard or gamepad user toggles it.
        function flip(rowName) {
            toggle(rowName).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
        }

        function choose(box, index) {
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            for (let steps = 0; steps < 10 && box.highlightedIndex !== index; steps++)
                keyClick(box.highlightedIndex < index ? Qt.Key_Down : Qt.Key_Up)
            compare(box.highlightedIndex, index)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
        }

        function shownRowTitles(cardName) {
            const content = QmlTestSupport.findObject(named(cardName), "cardContent") as Item
            return Array.from(content.children).filter(child => child.visible && child.title !== undefined)
                        .map(child => child.title)
        }

        function init() {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", true)
            QmlTestSupport.setFact(SystemProperties, "rendererAlwaysFullScreen", false)
            QmlTestSupport.setFact(SystemProperties, "supportsHdr", true)
            StreamingPreferences.windowMode = StreamingPreferences.WM_FULLSCREEN
            StreamingPreferences.ignoreAspectRatio = true
            StreamingPreferences.enableVsync = true
            StreamingPreferences.framePacing = false
            StreamingPreferences.enableHdr = false
            StreamingPreferences.hdrMode = StreamingPreferences.HDR_PQ
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_AUTO
        }

        function cleanup() {
            page = null
            if (StreamingPreferences.language !== StreamingPreferences.LANG_AUTO) {
                StreamingPreferences.language = StreamingPreferences.LANG_AUTO
                StreamingPreferences.retranslate()
            }
        }

        function test_window_mode_list_data() {
            return [
                { tag: "stored full screen", stored: StreamingPreferences.WM_FULLSCREEN, index: 0 },
                { tag: "stored borderless", stored: StreamingPreferences.WM_FULLSCREEN_DESKTOP, index: 1 },
                { tag: "stored windowed", stored: StreamingPreferences.WM_WINDOWED, index: 2 },
                { tag: "stored out of range", stored: 7, index: 0 }
            ]
        }

        function test_window_mode_list(data) {
            compare(StreamingPreferences.recommendedFullScreenMode, StreamingPreferences.WM_FULLSCREEN,
                    "this platform recommends full screen")
            StreamingPreferences.windowMode = data.stored
            makePage()
            compare(texts(modeBox()), defaultModeTexts)
            compare(modeBox().currentIndex, data.index)
            compare(Number(StreamingPreferences.windowMode), data.stored, "the stored mode stays")
            verify(modeBox().enabled)
        }

        function test_create_model_order_data() {
            return [
                { tag: "full screen", recommended: StreamingPreferences.WM_FULLSCREEN, texts: defaultModeTexts,
                  vals: [0, 1, 2] },
                { tag: "borderless", recommended: StreamingPreferences.WM_FULLSCREEN_DESKTOP,
                  texts: ["Borderless windowed (Recommended)", "Fullscreen", "Windowed"], vals: [1, 0, 2] },
                { tag: "windowed", recommended: StreamingPreferences.WM_WINDOWED,
                  texts: ["Windowed (Recommended)", "Fullscreen", "Borderless windowed"], vals: [2, 0, 1] }
            ]
        }

        function test_create_model_order(data) {
            makePage()
            const box = modeBox()
            const installed = box.model
            box.recommendedMode = data.recommended
            const list = box.createModel()
            const listTexts = []
            const listVals = []
            for (let i = 0; i < list.count; i++) {
                listTexts.push(list.get(i).text)
                listVals.push(list.get(i).val)
            }
            compare(listTexts, data.texts)
            compare(listVals, data.vals)
            verify(box.model === installed, "building a list installs nothing")
            compare(root.writes, [])
        }

        function test_choice_writes_the_mode() {
            makePage()
            choose(modeBox(), 2)
            compare(StreamingPreferences.windowMode, StreamingPreferences.WM_WINDOWED)
            choose(modeBox(), 1)
            compare(StreamingPreferences.windowMode, StreamingPreferences.WM_FULLSCREEN_DESKTOP)
            compare(root.writes, ["windowMode", "windowMode"])
        }

        // The relay of a live language switch: a new list in the new
        // language (German, from the program's catalogue), the recommended
        // entry first and the stored mode still selected.
        function test_language_change_rebuilds_the_list() {
            StreamingPreferences.windowMode = StreamingPreferences.WM_WINDOWED
            makePage()
            const box = modeBox()
            const before = box.model
            StreamingPreferences.language = StreamingPreferences.LANG_DE
            verify(StreamingPreferences.retranslate())
            page.languageChanged()
            verify(box.model !== before, "a new list")
            compare(texts(box), ["Vollbild (Empfohlen)", "Randloses Fenster", "Fenster"])
            compare(box.currentText, "Fenster")
            compare(root.writes, [], "rebuilding writes nothing")
            choose(box, 0)
            compare(StreamingPreferences.windowMode, StreamingPreferences.WM_FULLSCREEN, "the new list writes")
            // Back in English, the list follows again.
            StreamingPreferences.language = StreamingPreferences.LANG_EN
            verify(StreamingPreferences.retranslate())
            page.languageChanged()
            compare(texts(box), defaultModeTexts)
        }

        function test_facts_data() {
            return [
                { tag: "no desktop environment", facts: { hasDesktopEnvironment: false }, modeRow: false,
                  displayRows: ["Stretch presentation", "V-Sync", "Frame pacing"], listCount: 0,
                  hdrEnabled: true, hdrChecked: false, hdrText: hdrSupportedText, formatEnabled: false },
                { tag: "renderer always full screen", facts: { rendererAlwaysFullScreen: true },
                  stored: { windowMode: StreamingPreferences.WM_WINDOWED }, modeRow: true, modeEnabled: false,
                  modeText: "Windowed", hdrEnabled: true, hdrChecked: false, hdrText: hdrSupportedText,
                  formatEnabled: false },
                { tag: "no HDR support", facts: { supportsHdr: false }, stored: { enableHdr: true }, modeRow: true,
                  modeEnabled: true, modeText: "Fullscreen (Recommended)", hdrEnabled: false, hdrChecked: false,
                  hdrText: hdrUnsupportedText, formatEnabled: false },
                { tag: "HDR supported and off", facts: {}, stored: { enableHdr: false }, modeRow: true,
                  modeEnabled: true, hdrEnabled: true, hdrChecked: false, hdrText: hdrSupportedText,
                  formatEnabled: false },
                { tag: "HDR supported and on", facts: {}, stored: { enableHdr: true }, modeRow: true, modeEnabled: true,
                  hdrEnabled: true, hdrChecked: true, hdrText: hdrSupportedText, formatEnabled: true }
            ]
        }

        function test_facts(data) {
            for (const fact in data.facts)
                QmlTestSupport.setFact(SystemProperties, fact, data.facts[fact])
            for (const key in data.stored || {})
                StreamingPreferences[key] = data.stored[key]
            makePage()
            const modeRow = named("windowModeRow") as Item
            compare(modeRow.visible, data.modeRow)
            if (!data.modeRow) {
                compare(modeRow.height, 0)
                compare(shownRowTitles("displayCard"), data.displayRows, "the card starts with the stretch row")
                compare(modeBox().count, data.listCount, "the list is never built")
                page.languageChanged()
                compare(modeBox().count, 0, "not on a language change either")
            } else {
                compare(modeBox().enabled, data.modeEnabled)
                if (data.modeText !== undefined)
                    compare(modeBox().currentText, data.modeText)
            }
            const hdrSwitch = toggle("enableHdrRow")
            compare(hdrSwitch.enabled, data.hdrEnabled)
            compare(hdrSwitch.checked, data.hdrChecked)
            compare(named("enableHdrRow").description, data.hdrText)
            compare(formatBox().enabled, data.formatEnabled)
            // The brightness card shows whatever the facts say.
            const holder = named("hdrCardHolder") as Item
            const card = named("hdrBrightnessCard") as Item
            verify(holder.visible)
            verify(card.height > 0)
            compare(holder.height, card.height)
            compare(card.width, holder.width)
            compare(root.writes, [])
            for (const key in data.stored || {})
                compare(Number(StreamingPreferences[key]), Number(data.stored[key]), key + " stays stored")
        }

        // The decoder probe reports while the page is shown.
        function test_probe_report_turns_hdr_off_while_shown() {
            StreamingPreferences.enableHdr = true
            makePage()
            const hdrSwitch = toggle("enableHdrRow")
            verify(hdrSwitch.enabled && hdrSwitch.checked)
            verify(formatBox().enabled)
            const card = named("hdrBrightnessCard") as Item
            const cardHeight = card.height
            QmlTestSupport.setFact(SystemProperties, "supportsHdr", false)
            verify(!hdrSwitch.enabled)
            verify(!hdrSwitch.checked)
            compare(named("enableHdrRow").description, hdrUnsupportedText)
            verify(!formatBox().enabled)
            verify((named("hdrCardHolder") as Item).visible)
            compare(card.height, cardHeight)
            compare(StreamingPreferences.enableHdr, true, "the stored switch stays on")
            compare(root.writes, [])
        }

        function test_toggles_write_on_user_action_data() {
            return [
                { tag: "stretch", row: "stretchRow", property: "ignoreAspectRatio" },
                { tag: "V-Sync", row: "vsyncRow", property: "enableVsync" },
                { tag: "frame pacing", row: "framePacingRow", property: "framePacing" },
                { tag: "Enable HDR", row: "enableHdrRow", property: "enableHdr" }
            ]
        }

        function test_toggles_write_on_user_action(data) {
            makePage()
            const before = StreamingPreferences[data.property]
            compare(toggle(data.row).checked, before)
            flip(data.row)
            compare(StreamingPreferences[data.property], !before)
            compare(toggle(data.row).checked, !before)
            flip(data.row)
            compare(StreamingPreferences[data.property], before)
            compare(root.writes, [data.property, data.property])
        }

        function test_frame_pacing_follows_vsync() {
            StreamingPreferences.framePacing = true
            makePage()
            const pacing = toggle("framePacingRow")
            verify(pacing.enabled && pacing.checked)
            compare(named("framePacingRow").description, "Frame pacing reduces micro-stutter by delaying frames that come in too early")
            flip("vsyncRow")
            compare(StreamingPreferences.enableVsync, false)
            verify(!pacing.enabled, "disabled without V-Sync")
            verify(!pacing.checked, "shown off without V-Sync")
            compare(named("framePacingRow").description, "Enable V-Sync to use frame pacing.")
            flip("vsyncRow")
            verify(pacing.enabled && pacing.checked, "shown on again")
            compare(StreamingPreferences.framePacing, true)
            compare(root.writes, ["enableVsync", "enableVsync"], "frame pacing never written")
        }

        function test_hdr_format_data() {
            return [
                { tag: "stored PQ", stored: StreamingPreferences.HDR_PQ, shown: "HDR10 (PQ)" },
                { tag: "stored HLG", stored: StreamingPreferences.HDR_HLG, shown: "HLG" },
                { tag: "stored 7", stored: 7, shown: "HDR10 (PQ)" }
            ]
        }

        function test_hdr_format(data) {
            StreamingPreferences.hdrMode = data.stored
            makePage()
            const box = formatBox()
            compare(texts(box), ["HDR10 (PQ)", "HLG"])
            compare(box.currentText, data.shown)
            compare(Number(StreamingPreferences.hdrMode), data.stored)
            // Disabled, an activation (which no user can make) writes nothing.
            verify(!box.enabled)
            box.currentIndex = 1
            box.activated(1)
            compare(root.writes, [])
            flip("enableHdrRow")
            verify(box.enabled)
            choose(box, 0)
            compare(StreamingPreferences.hdrMode, StreamingPreferences.HDR_PQ)
            choose(box, 1)
            compare(StreamingPreferences.hdrMode, StreamingPreferences.HDR_HLG)
            compare(root.writes.filter(name => name === "hdrMode").length, data.stored === StreamingPreferences.HDR_PQ ? 1 : 2)
        }

        // The settings view hides a page of another category; back again,
        // the cards and the brightness card have their heights.
        function test_hidden_and_shown_again_keeps_the_heights() {
            makePage()
            const names = ["displayCard", "hdrSettingsCard", "hdrCardHolder"]
            const heights = heightsOf(names)
            for (const height of heights)
                verify(height > 0)
            page.visible = false
            page.visible = true
            // Laid out again when shown.
            tryVerify(() => JSON.stringify(heightsOf(names)) === JSON.stringify(heights), 3000,
                      "heights " + JSON.stringify(heights) + " again")
            verify((named("hdrCardHolder") as Item).visible)
        }
    }
}
