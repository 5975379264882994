import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The streaming page's codec, packet-loss protection, enhancement, scale and
// remote override rows against the real preferences and store, with the
// GPU's answers from the facts stand-in: what each user action writes, what
// is saved at once, and what never writes.
Item {
    id: root
    width: 1100
    height: 2200

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Component {
        id: pageComponent
        BasicSettingsPage {}
    }

    SignalSpy {
        id: ratioWrites
        target: StreamingPreferences
        signalName: "streamResolutionScaleRatioChanged"
    }
    SignalSpy {
        id: enhancementWrites
        target: StreamingPreferences
        signalName: "videoEnhancementChanged"
    }
    SignalSpy {
        id: remoteWidthWrites
        target: StreamingPreferences
        signalName: "remoteResolutionWidthChanged"
    }
    SignalSpy {
        id: remoteRateWrites
        target: StreamingPreferences
        signalName: "remoteFpsRateChanged"
    }

    TestCase {
        id: rowsCase
        name: "BasicPageRows"
        when: windowShown

        property var page: null

        function named(name) {
            const found = QmlTestSupport.findObject(page, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function makePage() {
            page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            QmlTestSupport.drawFrame(page)
            for (const spy of [ratioWrites, enhancementWrites, remoteWidthWrites, remoteRateWrites])
                spy.clear()
            return page
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // Focus in the field with its text selected, so typing replaces it.
        function editField(field) {
            field.forceActiveFocus(Qt.TabFocusReason)
            field.selectAll()
        }

        // Space on the switch: quick taps on one spot would read as a
        // double click.
        function flip(control) {
            control.forceActiveFocus(Qt.TabFocusReason)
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

        function fecEditor() {
            return (named("fecPercentageInput") as SpinBox).contentItem as TextInput
        }

        function init() {
            QmlTestSupport.setFact(SystemProperties, "displays", [{ "width": 1920, "height": 1080, "refreshRate": 60 }])
            QmlTestSupport.setFact(SystemProperties, "videoEnhancementCapable", false)
            QmlTestSupport.setFact(SystemProperties, "videoEnhancementExperimental", false)
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_AUTO
            StreamingPreferences.videoEnhancement = false
            StreamingPreferences.streamResolutionScale = false
            StreamingPreferences.streamResolutionScaleRatio = 100
            StreamingPreferences.remoteResolution = false
            StreamingPreferences.remoteResolutionWidth = 1280
            StreamingPreferences.remoteResolutionHeight = 720
            StreamingPreferences.remoteFps = false
            StreamingPreferences.remoteFpsRate = 60
        }

        function cleanup() {
            page = null
        }

        function test_codec_data() {
            return [
                { tag: "stored AV1", stored: StreamingPreferences.VCC_FORCE_AV1, shown: "AV1" },
                { tag: "stored value without entry", stored: StreamingPreferences.VCC_FORCE_HEVC_HDR_DEPRECATED, shown: "Automatic (Recommended)" }
            ]
        }

        function test_codec(data) {
            StreamingPreferences.videoCodecConfig = data.stored
            makePage()
            const box = QmlTestSupport.findObject(named("videoCodecRow"), "choiceBox") as ComboBox
            compare(box.currentText, data.shown)
            compare(StreamingPreferences.videoCodecConfig, data.stored, "showing writes nothing")
            choose(box, 2)
            compare(box.currentText, "HEVC (H.265)")
            compare(StreamingPreferences.videoCodecConfig, StreamingPreferences.VCC_FORCE_HEVC)
        }

        // Each row starts from a mode and a remembered fixed value, acts, and
        // reads the store at once: these handlers save by themselves. The
        // store holds markers (99) before the action, so a value read back
        // was saved by it.
        function test_packet_loss_protection_data() {
            const fixedText = "Your fixed percentage takes priority over the host's FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host."
            return [
                { tag: "host default: no field", mode: -2, fixed: 20, shownIndex: 0, fieldShown: false,
                  description: "Use the host's FEC settings. Requires a compatible host; otherwise its default behavior is used." },
                { tag: "Fixed brings the remembered 20", mode: -2, fixed: 20, choose: 2,
                  stored: { fecPercentage: 20, fixedFecPercentage: 20 }, shownIndex: 2, fieldShown: true, fieldText: "20",
                  description: fixedText },
                { tag: "Automatic keeps 35 for later", mode: 35, fixed: 35, choose: 1,
                  stored: { fecPercentage: -1, fixedFecPercentage: 35 }, shownIndex: 1, fieldShown: false,
                  description: "Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used." },
                { tag: "Fixed again brings back 35", mode: -1, fixed: 35, choose: 2,
                  stored: { fecPercentage: 35, fixedFecPercentage: 35 }, shownIndex: 2, fieldShown: true, fieldText: "35" },
                { tag: "0 in the field: off, still fixed", mode: 20, fixed: 20, type: "0", end: Qt.Key_Return,
                  stored: { fecPercentage: 0, fixedFecPercentage: 0 }, shownIndex: 2, fieldShown: true, fieldText: "0",
                  description: fixedText },
                { tag: "re-choosing the shown mode saves again", mode: -1, fixed: 20, choose: 1,
                  stored: { fecPercentage: -1, fixedFecPercentage: 20 }, shownIndex: 1, fieldShown: false },
                { tag: "emptied field: nothing", mode: 20, fixed: 20, type: "", end: Qt.Key_Tab,
                  stored: { fecPercentage: 99, fixedFecPercentage: 99 }, shownIndex: 2, fieldShown: true, fieldText: "20" }
            ]
        }

        function test_packet_loss_protection(data) {
            StreamingPreferences.fecPercentage = data.mode
            StreamingPreferences.fixedFecPercentage = data.fixed
            makePage()
            QmlTestSupport.storeSetting("fecPercentage", 99)
            QmlTestSupport.storeSetting("fixedFecPercentage", 99)
            const box = named("fecModeBox") as ComboBox
            if (data.choose !== undefined) {
                choose(box, data.choose)
            } else if (data.type !== undefined) {
                fecEditor().forceActiveFocus(Qt.TabFocusReason)
                fecEditor().selectAll()
                keyClick(Qt.Key_Delete)
                typeText(data.type)
                keyClick(data.end)
            }
            compare(box.currentIndex, data.shownIndex)
            compare((named("fecPercentageInput") as Item).visible, data.fieldShown)
            if (data.fieldText !== undefined)
                tryCompare(fecEditor(), "text", data.fieldText)
            if (data.description !== undefined)
                compare((named("fecRow") as SettingsRow).description, data.description)
            if (data.stored !== undefined) {
                for (const key in data.stored)
                    compare(Number(QmlTestSupport.readSetting(key)), data.stored[key], key + " in the store")
                if (data.stored.fecPercentage !== 99) {
                    compare(StreamingPreferences.fecPercentage, data.stored.fecPercentage)
                    compare(StreamingPreferences.fixedFecPercentage, data.stored.fixedFecPercentage)
                }
            }
            if (data.type === "") {
                compare(StreamingPreferences.fecPercentage, 20, "an emptied field changes nothing")
                compare(StreamingPreferences.fixedFecPercentage, 20)
            }
        }

        function test_enhancement_data() {
            return [
                { tag: "not capable", capable: false, experimental: false, decoder: StreamingPreferences.VDS_AUTO, stored: true,
                  title: "Video AI-Enhancement (Not supported by the GPU)", enabled: false, shown: false },
                { tag: "capable, experimental", capable: true, experimental: true, decoder: StreamingPreferences.VDS_AUTO, stored: true,
                  title: "Video AI-Enhancement (Experimental)", enabled: true, shown: true },
                { tag: "capable", capable: true, experimental: false, decoder: StreamingPreferences.VDS_AUTO, stored: false,
                  title: "Video AI-Enhancement", enabled: true, shown: false },
                { tag: "software decoding forced", capable: true, experimental: false, decoder: StreamingPreferences.VDS_FORCE_SOFTWARE,
                  stored: true, title: "Video AI-Enhancement", enabled: false, shown: false }
            ]
        }

        function test_enhancement(data) {
            QmlTestSupport.setFact(SystemProperties, "videoEnhancementCapable", data.capable)
            QmlTestSupport.setFact(SystemProperties, "videoEnhancementExperimental", data.experimental)
            StreamingPreferences.videoDecoderSelection = data.decoder
            StreamingPreferences.videoEnhancement = data.stored
            makePage()
            const row = named("videoEnhancementRow") as ToggleRow
            const control = QmlTestSupport.findObject(row, "toggleSwitch") as Switch
            compare(row.title, data.title)
            compare(row.description.split("\n"), [
                "Enhance video quality by utilizing the GPU's AI-Enhancement capabilities.",
                "This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.",
                "Note:",
                "If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.",
                "HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.",
                "Be advised that using this feature on laptops running on battery power may lead to significant battery drain."
            ])
            compare(control.enabled, data.enabled)
            compare(control.checked, data.shown)
            if (!data.enabled)
                mouseClick(control)
            compare(StreamingPreferences.videoEnhancement, data.stored, "the stored choice is untouched")
            compare(enhancementWrites.count, 0)
            if (data.decoder === StreamingPreferences.VDS_FORCE_SOFTWARE) {
                StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_AUTO
                verify(control.enabled)
                verify(control.checked, "automatic decoding shows the stored choice again")
            }
            if (data.enabled) {
                flip(control)
                compare(StreamingPreferences.videoEnhancement, !data.shown, "an enabled switch writes")
            }
        }

        function test_resolution_scale() {
            makePage()
            const scaleSwitch = named("streamResolutionScaleSwitch") as Switch
            const field = named("streamResolutionScaleRatioField") as TextField
            verify(!field.visible)
            flip(scaleSwitch)
            compare(StreamingPreferences.streamResolutionScale, true)
            verify(field.visible)
            compare(field.text, "100")
            editField(field)
            typeText("7")
            compare(ratioWrites.count, 0, "7 is not a ratio")
            typeText("5")
            compare(StreamingPreferences.streamResolutionScaleRatio, 75)
            compare(ratioWrites.count, 1)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "7")
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            keyClick(Qt.Key_Tab)
            compare(StreamingPreferences.streamResolutionScaleRatio, 75, "deleting keeps the last ratio")
            compare(ratioWrites.count, 1)
            editField(field)
            typeText("19")
            compare(StreamingPreferences.streamResolutionScaleRatio, 75, "19 is below the scale")
            editField(field)
            typeText("20")
            compare(StreamingPreferences.streamResolutionScaleRatio, 20)
            // Qt's integer validator lets a number with no more digits than
            // its top stand while typing; it is never written.
            editField(field)
            typeText("101")
            compare(StreamingPreferences.streamResolutionScaleRatio, 20, "above 100 is not written")
            typeText("1")
            compare(field.text, "101", "nor can a fourth digit be typed")
            flip(scaleSwitch)
            compare(StreamingPreferences.streamResolutionScale, false)
            verify(!field.visible)
            compare(StreamingPreferences.streamResolutionScaleRatio, 20, "switching off keeps the ratio")
        }

        function test_remote_resolution() {
            StreamingPreferences.remoteResolutionWidth = 0
            makePage()
            const resolutionSwitch = named("remoteResolutionSwitch") as Switch
            const widthField = named("remoteResolutionWidthField") as TextField
            verify(!widthField.visible)
            flip(resolutionSwitch)
            compare(StreamingPreferences.remoteResolution, true)
            verify(widthField.visible)
            compare(widthField.text, "", "a stored 0 shows empty")
            compare(widthField.placeholderText, "1280")
            editField(widthField)
            typeText("100")
            keyClick(Qt.Key_Tab)
            compare(remoteWidthWrites.count, 0, "100 is not a width")
            compare(StreamingPreferences.remoteResolutionWidth, 0, "the placeholder is never written")
            compare(widthField.text, "100", "the refused text stays")
            StreamingPreferences.remoteResolutionWidth = 1600
            compare(widthField.text, "1600", "until the preference changes")
            editField(widthField)
            typeText("1920")
            keyClick(Qt.Key_Return)
            compare(StreamingPreferences.remoteResolutionWidth, 1920)
            const heightField = named("remoteResolutionHeightField") as TextField
            compare(heightField.text, "720")
            editField(heightField)
            typeText("1080")
            keyClick(Qt.Key_Tab)
            compare(StreamingPreferences.remoteResolutionHeight, 1080)
            flip(resolutionSwitch)
            verify(!widthField.visible)
            compare(StreamingPreferences.remoteResolutionWidth, 1920)
        }

        function test_remote_frame_rate() {
            makePage()
            const rateSwitch = named("remoteFpsSwitch") as Switch
            const field = named("remoteFpsRateField") as TextField
            flip(rateSwitch)
            compare(StreamingPreferences.remoteFps, true)
            compare(field.text, "60")
            editField(field)
            typeText("144")
            keyClick(Qt.Key_Enter)
            compare(StreamingPreferences.remoteFpsRate, 144)
            editField(field)
            typeText("600")
            keyClick(Qt.Key_Return)
            compare(StreamingPreferences.remoteFpsRate, 144, "600 is never written")
            editField(field)
            typeText("0")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Tab)
            compare(StreamingPreferences.remoteFpsRate, 144, "0 is never written")
            compare(remoteRateWrites.count, 1)
            flip(rateSwitch)
            compare(StreamingPreferences.remoteFps, false)
            verify(!field.visible)
            compare(StreamingPreferences.remoteFpsRate, 144, "switching off keeps the rate")
        }

        // A live language switch makes every translated text again, the
        // lists' models among them; what they show stays the stored choice.
        function test_language_switch_keeps_the_choices() {
            StreamingPreferences.fecPercentage = 20
            StreamingPreferences.videoCodecConfig = StreamingPreferences.VCC_FORCE_AV1
            makePage()
            const fecBox = named("fecModeBox") as ComboBox
            const codecBox = QmlTestSupport.findObject(named("videoCodecRow"), "choiceBox") as ComboBox
            const fecModel = fecBox.model
            verify(StreamingPreferences.retranslate())
            page.languageChanged()
            verify(fecBox.model !== fecModel, "the texts were made again")
            compare(fecBox.currentIndex, 2)
            compare(codecBox.count, 4)
            compare(codecBox.currentText, "AV1")
            compare(StreamingPreferences.fecPercentage, 20)
            compare(StreamingPreferences.videoCodecConfig, StreamingPreferences.VCC_FORCE_AV1)
        }

        function cardShot(name, fileName) {
            const card = named(name) as Item
            tryVerify(() => card.height > 0, 2000, name + " is laid out")
            QmlTestSupport.drawFrame(root)
            grabImage(card).save(QmlTestSupport.screenshotPath("settings", fileName))
        }

        function test_screenshots() {
            StreamingPreferences.fecPercentage = 20
            StreamingPreferences.fixedFecPercentage = 20
            StreamingPreferences.streamResolutionScale = true
            StreamingPreferences.streamResolutionScaleRatio = 75
            StreamingPreferences.remoteResolution = true
            StreamingPreferences.remoteResolutionWidth = 1920
            StreamingPreferences.remoteResolutionHeight = 1080
            StreamingPreferences.remoteFps = true
            StreamingPreferences.remoteFpsRate = 120
            makePage()
            cardShot("networkCard", "basic-fec-fixed")
            cardShot("enhancementsCard", "basic-enhancements")
            cardShot("remoteCard", "basic-remote-overrides")
            StreamingPreferences.fecPercentage = -2
            cardShot("networkCard", "basic-fec-host-default")
        }
    }
}
