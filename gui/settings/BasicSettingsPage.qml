import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BitrateScale 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../theme"
import ".."
import "SpinBoxText.js" as SpinBoxText

// The "Streaming" category: the preferences users change most. Every control
// shows the stored value through a binding and writes only from a handler of
// a user's action; building and rebuilding the lists writes nothing.
Column {
    id: basicPage

    // Raised by the settings view after a live language switch.
    signal languageChanged

    width: parent ? parent.width : 0
    spacing: Theme.spaceLg

    onLanguageChanged: {
        fpsComboBox.reinitialize()
        videoCodecRow.fillEntries()
    }

    SettingsCard {
        title: qsTr("Video")
        subtitle: qsTr("Setting values too high for your PC or network connection may cause lag, stuttering, or errors.")

        SettingsRow {
            objectName: "resolutionRow"
            title: qsTr("Resolution and FPS")

            Row {
                spacing: Theme.spaceSm

                AutoResizingComboBox {
                    id: resolutionComboBox
                    objectName: "resolutionComboBox"

                    // The entry a rejected custom dialog returns to: the one the
                    // preferences reflect.
                    property int lastIndexValue: 0
                    // Bumped on every change of the list, so that bindings on an
                    // entry's values notice a change in place.
                    property int listRevision: 0
                    readonly property string currentWidthText: listRevision >= 0 && currentIndex >= 0
                                                               && currentIndex < resolutionListModel.count
                                                               ? resolutionListModel.get(currentIndex).video_width : ""
                    readonly property string currentHeightText: listRevision >= 0 && currentIndex >= 0
                                                                && currentIndex < resolutionListModel.count
                                                                ? resolutionListModel.get(currentIndex).video_height : ""

                    maximumWidth: 300
                    textRole: "text"
                    model: ListModel {
                        id: resolutionListModel

                        ListElement {
                            text: qsTr("720p")
                            video_width: "1280"
                            video_height: "720"
                            is_custom: false
                        }
                        ListElement {
                            text: qsTr("1080p")
                            video_width: "1920"
                            video_height: "1080"
                            is_custom: false
                        }
                        ListElement {
                            text: qsTr("1440p")
                            video_width: "2560"
                            video_height: "1440"
                            is_custom: false
                        }
                        ListElement {
                            text: qsTr("4K")
                            video_width: "3840"
                            video_height: "2160"
                            is_custom: false
                        }

                        onDataChanged: resolutionComboBox.listRevision++
                        onCountChanged: resolutionComboBox.listRevision++
                    }

                    // Keeps the list ordered by pixel count; a size is a
                    // duplicate only when width and height both match.
                    function addDetectedResolution(friendlyNamePrefix: string, rect: rect) {
                        let insertAt = 0
                        for (let j = 0; j < resolutionListModel.count; j++) {
                            const entry = resolutionListModel.get(j)
                            const entryWidth = parseInt(entry.video_width, 10)
                            const entryHeight = parseInt(entry.video_height, 10)
                            if (rect.width === entryWidth && rect.height === entryHeight)
                                return
                            if (rect.width * rect.height > entryWidth * entryHeight)
                                insertAt = j + 1
                        }
                        resolutionListModel.insert(insertAt, {
                            "text": friendlyNamePrefix + " (" + rect.width + "x" + rect.height + ")",
                            "video_width": String(rect.width),
                            "video_height": String(rect.height),
                            "is_custom": false
                        })
                    }

                    function updateBitrateForSelection() {
                        const entry = resolutionListModel.get(currentIndex)
                        const chosenWidth = parseInt(entry.video_width, 10)
                        const chosenHeight = parseInt(entry.video_height, 10)
                        if (!isNaN(chosenWidth) && !isNaN(chosenHeight)
                                && (chosenWidth !== StreamingPreferences.width || chosenHeight !== StreamingPreferences.height)) {
                            StreamingPreferences.width = chosenWidth
                            StreamingPreferences.height = chosenHeight
                            if (StreamingPreferences.autoAdjustBitrate)
                                StreamingPreferences.bitrateKbps = StreamingPreferences.getDefaultBitrate(
                                            StreamingPreferences.width, StreamingPreferences.height,
                                            StreamingPreferences.fps, StreamingPreferences.enableYUV444)
                        }
                        lastIndexValue = currentIndex
                    }

                    function build() {
                        SystemProperties.refreshDisplays()
                        for (let displayIndex = 0; ; displayIndex++) {
                            const nativeRect = SystemProperties.getNativeResolution(displayIndex)
                            if (nativeRect.width <= 0)
                                break
                            addDetectedResolution(qsTr("Native"), nativeRect)
                            const safeRect = SystemProperties.getSafeAreaResolution(displayIndex)
                            if (safeRect.width > 0 && safeRect.height > 0)
                                addDetectedResolution(qsTr("Native (Excluding Notch)"), safeRect)
                        }

                        // By pixel count, so a wide entry with fewer pixels stays.
                        const limit = SystemProperties.maximumResolution
                        const maximumPixels = limit.width * limit.height
                        if (maximumPixels > 0) {
                            for (let i = resolutionListModel.count - 1; i >= 0; i--) {
                                const entry = resolutionListModel.get(i)
                                if (parseInt(entry.video_width, 10) * parseInt(entry.video_height, 10) > maximumPixels)
                                    resolutionListModel.remove(i)
                            }
                        }

                        let selected = -1
                        for (let i = 0; i < resolutionListModel.count; i++) {
                            const entry = resolutionListModel.get(i)
                            if (parseInt(entry.video_width, 10) === StreamingPreferences.width
                                    && parseInt(entry.video_height, 10) === StreamingPreferences.height) {
                                selected = i
                                break
                            }
                        }

                        if (selected < 0) {
                            const storedWidth = String(StreamingPreferences.width)
                            const storedHeight = String(StreamingPreferences.height)
                            resolutionListModel.append({
                                "text": qsTr("Custom") + " (" + storedWidth + "x" + storedHeight + ")",
                                "video_width": storedWidth,
                                "video_height": storedHeight,
                                "is_custom": true
                            })
                            currentIndex = resolutionListModel.count - 1
                        } else {
                            resolutionListModel.append({
                                "text": qsTr("Custom"),
                                "video_width": "",
                                "video_height": "",
                                "is_custom": true
                            })
                            currentIndex = selected
                        }
                        recalculateWidth()
                        lastIndexValue = currentIndex
                    }

                    Component.onCompleted: build()

                    onActivated: {
                        if (resolutionListModel.get(currentIndex).is_custom)
                            customResolutionDialog.open()
                        else
                            updateBitrateForSelection()
                    }

                    NavigableDialog {
                        id: customResolutionDialog
                        objectName: "customResolutionDialog"

                        function fieldValid(field: TextField): bool {
                            if (field.text === "")
                                return field.placeholderText !== ""
                            return field.acceptableInput
                        }

                        function isInputValid(): bool {
                            return fieldValid(widthField) && fieldValid(heightField)
                        }

                        function updateOkButton() {
                            const ok = standardButton(Dialog.Ok)
                            if (ok)
                                ok.enabled = isInputValid()
                        }

                        standardButtons: Dialog.Ok | Dialog.Cancel

                        onOpened: {
                            widthField.forceActiveFocus()
                            updateOkButton()
                        }
                        onAccepted: {
                            if (!isInputValid()) {
                                reject()
                                return
                            }
                            const chosenWidth = widthField.text !== "" ? widthField.text : widthField.placeholderText
                            const chosenHeight = heightField.text !== "" ? heightField.text : heightField.placeholderText
                            for (let i = 0; i < resolutionListModel.count; i++) {
                                if (!resolutionListModel.get(i).is_custom)
                                    continue
                                resolutionListModel.setProperty(i, "video_width", chosenWidth)
                                resolutionListModel.setProperty(i, "video_height", chosenHeight)
                                resolutionListModel.setProperty(i, "text", qsTr("Custom") + " (" + chosenWidth + "x" + chosenHeight + ")")
                                resolutionComboBox.currentIndex = i
                                break
                            }
                            resolutionComboBox.updateBitrateForSelection()
                            resolutionComboBox.recalculateWidth()
                        }
                        onRejected: resolutionComboBox.currentIndex = resolutionComboBox.lastIndexValue
                        onClosed: {
                            widthField.clear()
                            heightField.clear()
                        }

                        ColumnLayout {
                            spacing: Theme.spaceSm

                            BodyText {
                                Layout.maximumWidth: 300
                                text: qsTr("Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.")
                                      + "\n\n"
                                      + qsTr("Resolutions that are not supported by your client or host PC may cause streaming errors.")
                                      + "\n"
                                wrapMode: Text.Wrap
                            }

                            BodyText {
                                text: qsTr("Enter a custom resolution:")
                                font.bold: true
                            }

                            RowLayout {
                                spacing: Theme.spaceSm

                                HardTextField {
                                    id: widthField
                                    objectName: "widthField"
                                    maximumLength: 5
                                    inputMethodHints: Qt.ImhDigitsOnly
                                    validator: IntValidator {
                                        bottom: 256
                                        top: 8192
                                    }
                                    placeholderText: resolutionComboBox.currentWidthText
                                    focus: true
                                    onTextChanged: customResolutionDialog.updateOkButton()
                                    Keys.onReturnPressed: customResolutionDialog.accept()
                                    Keys.onEnterPressed: customResolutionDialog.accept()
                                }

                                BodyText {
                                    text: "x"
                                    font.bold: true
                                }

                                HardTextField {
                                    id: heightField
                                    objectName: "heightField"
                                    maximumLength: 5
                                    inputMethodHints: Qt.ImhDigitsOnly
                                    validator: IntValidator {
                                        bottom: 256
                                        top: 8192
                                    }
                                    placeholderText: resolutionComboBox.currentHeightText
                                    onTextChanged: customResolutionDialog.updateOkButton()
                                    Keys.onReturnPressed: customResolutionDialog.accept()
                                    Keys.onEnterPressed: customResolutionDialog.accept()
                                }
                            }
                        }
                    }
                }

                AutoResizingComboBox {
                    id: fpsComboBox
                    objectName: "fpsComboBox"

                    property int lastIndexValue: 0
                    property int listRevision: 0
                    readonly property string currentRateText: listRevision >= 0 && currentIndex >= 0
                                                              && currentIndex < fpsListModel.count
                                                              ? fpsListModel.get(currentIndex).video_fps : ""

                    maximumWidth: 180
                    textRole: "text"
                    model: ListModel {
                        id: fpsListModel

                        ListElement {
                            text: qsTr("30 FPS")
                            video_fps: "30"
                            is_custom: false
                        }
                        ListElement {
                            text: qsTr("60 FPS")
                            video_fps: "60"
                            is_custom: false
                        }

                        onDataChanged: fpsComboBox.listRevision++
                        onCountChanged: fpsComboBox.listRevision++
                    }

                    // Ascending by rate, a custom entry at the end and never a
                    // second one; returns the index inserted at, or -1.
                    function addRefreshRateOrdered(fpsListModel: ListModel, refreshRate: var, description: string, custom: bool): int {
                        let insertAt = 0
                        for (let j = 0; j < fpsListModel.count; j++) {
                            const entry = fpsListModel.get(j)
                            const entryRate = parseInt(entry.video_fps, 10)
                            if (refreshRate === entryRate || (custom && entry.is_custom))
                                return -1
                            if (refreshRate > entryRate)
                                insertAt = j + 1
                        }
                        if (custom)
                            insertAt = fpsListModel.count
                        fpsListModel.insert(insertAt, {
                            "text": description,
                            "video_fps": String(refreshRate),
                            "is_custom": custom
                        })
                        return insertAt
                    }

                    function updateBitrateForSelection() {
                        const chosenRate = parseInt(fpsListModel.get(currentIndex).video_fps, 10)
                        if (!isNaN(chosenRate) && chosenRate !== StreamingPreferences.fps) {
                            StreamingPreferences.fps = chosenRate
                            if (StreamingPreferences.autoAdjustBitrate)
                                StreamingPreferences.bitrateKbps = StreamingPreferences.getDefaultBitrate(
                                            StreamingPreferences.width, StreamingPreferences.height,
                                            StreamingPreferences.fps, StreamingPreferences.enableYUV444)
                        }
                        lastIndexValue = currentIndex
                    }

                    // Adds what is new and re-selects the stored rate; existing
                    // entries, their texts included, stay as they are.
                    function reinitialize() {
                        for (let displayIndex = 0; ; displayIndex++) {
                            const rate = SystemProperties.getRefreshRate(displayIndex)
                            if (rate <= 0)
                                break
                            addRefreshRateOrdered(fpsListModel, rate, qsTr("%1 FPS").arg(rate), false)
                        }

                        let selected = -1
                        for (let i = 0; i < fpsListModel.count; i++) {
                            if (parseInt(fpsListModel.get(i).video_fps, 10) === StreamingPreferences.fps) {
                                selected = i
                                break
                            }
                        }

                        if (selected < 0) {
                            const stored = StreamingPreferences.fps
                            const added = addRefreshRateOrdered(fpsListModel, stored, qsTr("Custom (%1 FPS)").arg(stored), true)
                            if (added >= 0) {
                                currentIndex = added
                            } else {
                                // A rate stored elsewhere while the custom entry
                                // holds another: it carries the stored one now.
                                for (let i = 0; i < fpsListModel.count; i++) {
                                    if (fpsListModel.get(i).is_custom) {
                                        fpsListModel.setProperty(i, "video_fps", String(stored))
                                        fpsListModel.setProperty(i, "text", qsTr("Custom (%1 FPS)").arg(stored))
                                        currentIndex = i
                                        break
                                    }
                                }
                            }
                        } else {
                            addRefreshRateOrdered(fpsListModel, "", qsTr("Custom"), true)
                            currentIndex = selected
                        }
                        recalculateWidth()
                        lastIndexValue = currentIndex
                    }

                    Component.onCompleted: reinitialize()

                    onActivated: {
                        if (fpsListModel.get(currentIndex).is_custom)
                            customFpsDialog.open()
                        else
                            updateBitrateForSelection()
                    }

                    NavigableDialog {
                        id: customFpsDialog
                        objectName: "customFpsDialog"

                        function isInputValid(): bool {
                            if (fpsField.text === "")
                                return fpsField.placeholderText !== ""
                            return fpsField.acceptableInput
                        }

                        function updateOkButton() {
                            const ok = standardButton(Dialog.Ok)
                            if (ok)
                                ok.enabled = isInputValid()
                        }

                        standardButtons: Dialog.Ok | Dialog.Cancel

                        onOpened: {
                            fpsField.forceActiveFocus()
                            updateOkButton()
                        }
                        onAccepted: {
                            if (!isInputValid()) {
                                reject()
                                return
                            }
                            const chosenRate = fpsField.text !== "" ? fpsField.text : fpsField.placeholderText
                            for (let i = 0; i < fpsListModel.count; i++) {
                                if (!fpsListModel.get(i).is_custom)
                                    continue
                                fpsListModel.setProperty(i, "video_fps", chosenRate)
                                fpsListModel.setProperty(i, "text", qsTr("Custom (%1 FPS)").arg(chosenRate))
                                fpsComboBox.currentIndex = i
                                break
                            }
                            fpsComboBox.updateBitrateForSelection()
                            fpsComboBox.recalculateWidth()
                        }
                        onRejected: fpsComboBox.currentIndex = fpsComboBox.lastIndexValue
                        onClosed: fpsField.clear()

                        ColumnLayout {
                            spacing: Theme.spaceSm

                            BodyText {
                                text: qsTr("Enter a custom frame rate:")
                                font.bold: true
                            }

                            RowLayout {
                                spacing: Theme.spaceSm

                                HardTextField {
                                    id: fpsField
                                    objectName: "fpsField"
                                    maximumLength: 4
                                    inputMethodHints: Qt.ImhDigitsOnly
                                    validator: IntValidator {
                                        bottom: 10
                                        top: 9999
                                    }
                                    placeholderText: fpsComboBox.currentRateText
                                    focus: true
                                    onTextChanged: customFpsDialog.updateOkButton()
                                    Keys.onReturnPressed: customFpsDialog.accept()
                                    Keys.onEnterPressed: customFpsDialog.accept()
                                }
                            }
                        }
                    }
                }
            }
        }

        // Its texts live in the legacy page's translations. A list element
        // takes no translation of another context, so the entries are made
        // here, and made again after a language switch.
        ChoiceRow {
            id: videoCodecRow
            objectName: "videoCodecRow"

            function fillEntries() {
                videoCodecModel.clear()
                videoCodecModel.append([
                    { "text": qsTranslate("LegacySettingsPage", "Automatic (Recommended)"), "val": StreamingPreferences.VCC_AUTO },
                    { "text": qsTranslate("LegacySettingsPage", "H.264"), "val": StreamingPreferences.VCC_FORCE_H264 },
                    { "text": qsTranslate("LegacySettingsPage", "HEVC (H.265)"), "val": StreamingPreferences.VCC_FORCE_HEVC },
                    { "text": qsTranslate("LegacySettingsPage", "AV1"), "val": StreamingPreferences.VCC_FORCE_AV1 }
                ])
                syncSelection()
            }

            title: qsTranslate("LegacySettingsPage", "Video codec")
            selectedValue: StreamingPreferences.videoCodecConfig
            model: ListModel {
                id: videoCodecModel
            }
            onValueActivated: value => StreamingPreferences.videoCodecConfig = value
            Component.onCompleted: fillEntries()
        }
    }

    SettingsCard {
        objectName: "networkCard"
        title: qsTr("Network and stability")
        subtitle: qsTr("These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.")

        ToggleRow {
            objectName: "abrRow"
            title: qsTr("Automatically adjust bitrate (ABR)")
            description: qsTr("Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.")
            checked: StreamingPreferences.enableDuduveriAbr
            onToggled: value => StreamingPreferences.enableDuduveriAbr = value
        }

        SettingsRow {
            id: bitrateRow
            objectName: "bitrateRow"
            title: StreamingPreferences.enableDuduveriAbr ? qsTr("Video bitrate limit") : qsTr("Video bitrate")
            description: (StreamingPreferences.enableDuduveriAbr
                          ? qsTr("The highest video bitrate ABR may select. FEC adds extra bandwidth.")
                          : qsTr("Lower the bitrate on slower connections. Raise the bitrate to increase image quality."))
                         + "\n"
                         + (StreamingPreferences.autoAdjustBitrate
                            ? qsTr("Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.")
                            : qsTr("Your selected value is kept when resolution or frame rate changes."))

            Row {
                spacing: Theme.spaceSm

                SpinBox {
                    id: bitrateInput
                    objectName: "bitrateInput"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    from: BitrateScale.minKbps
                    to: BitrateScale.maxKbps
                    stepSize: 500
                    editable: true
                    value: StreamingPreferences.bitrateKbps
                    Accessible.name: bitrateRow.title
                    Accessible.description: bitrateRow.description

                    validator: DoubleValidator {
                        bottom: bitrateInput.from / 1000
                        top: bitrateInput.to / 1000
                        decimals: 3
                        notation: DoubleValidator.StandardNotation
                        locale: SpinBoxText.localeName(bitrateInput)
                    }

                    // Mbps with as few decimals as the value needs.
                    textFromValue: function (value, locale) {
                        const decimals = value % 1000 === 0 ? 0 : value % 100 === 0 ? 1 : value % 10 === 0 ? 2 : 3
                        return Number(value / 1000).toLocaleString(locale, "f", decimals)
                    }

                    // Text that is not a bitrate within the scale changes nothing.
                    valueFromText: function (text, locale) {
                        return SpinBoxText.valueOrCurrent(text, locale, 1000, bitrateInput.from, bitrateInput.to,
                                                          bitrateInput.value)
                    }

                    onValueModified: {
                        StreamingPreferences.autoAdjustBitrate = false
                        StreamingPreferences.bitrateKbps = bitrateInput.value
                    }
                }

                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Mbps"
                }
            }
        }

        // A plain column, not a row: no title, background or focus bar.
        Column {
            objectName: "bitrateSliderColumn"
            width: parent.width
            spacing: Theme.spaceSm

            HardSlider {
                id: bitrateSlider
                objectName: "bitrateSlider"
                x: (parent.width - width) / 2
                width: parent.width - 2 * Theme.spaceMd
                // The overlay menu's slider has the same points.
                from: 0
                to: BitrateScale.lastPosition
                stepSize: 1
                snapMode: Slider.SnapOnRelease
                value: BitrateScale.sliderPosition(StreamingPreferences.bitrateKbps)
                Accessible.name: bitrateRow.title
                Accessible.description: bitrateRow.description

                onMoved: {
                    StreamingPreferences.autoAdjustBitrate = false
                    StreamingPreferences.bitrateKbps = BitrateScale.sliderBitrate(bitrateSlider.value)
                }
            }

            HardButton {
                id: recommendedBitrateButton
                objectName: "recommendedBitrateButton"

                readonly property int defaultBitrate: StreamingPreferences.getDefaultBitrate(
                                                          StreamingPreferences.width, StreamingPreferences.height,
                                                          StreamingPreferences.fps, StreamingPreferences.enableYUV444)

                x: parent.width - width - Theme.spaceMd
                text: qsTr("Use recommended bitrate (%1 Mbps)").arg(defaultBitrate / 1000)
                enabled: !StreamingPreferences.autoAdjustBitrate || StreamingPreferences.bitrateKbps !== defaultBitrate

                onClicked: {
                    StreamingPreferences.autoAdjustBitrate = true
                    StreamingPreferences.bitrateKbps = recommendedBitrateButton.defaultBitrate
                }
            }
        }

        // Saved at once, unlike every other row: protection settings must
        // survive even when the settings are not left normally.
        SettingsRow {
            id: fecRow
            objectName: "fecRow"
            title: qsTr("Packet loss protection (FEC)")
            description: StreamingPreferences.fecPercentage === -2
                         ? qsTr("Use the host's FEC settings. Requires a compatible host; otherwise its default behavior is used.")
                         : StreamingPreferences.fecPercentage === -1
                           ? qsTr("Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.")
                           : qsTr("Your fixed percentage takes priority over the host's FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.")

            Row {
                spacing: Theme.spaceSm

                AutoResizingComboBox {
                    id: fecModeBox
                    objectName: "fecModeBox"
                    anchors.verticalCenter: parent.verticalCenter
                    maximumWidth: 220
                    model: [qsTr("Host default"), qsTr("Automatic"), qsTr("Fixed")]
                    storedIndex: StreamingPreferences.fecPercentage >= 0 ? 2 : StreamingPreferences.fecPercentage === -1 ? 1 : 0
                    Accessible.name: fecRow.title
                    Accessible.description: fecRow.description

                    onActivated: index => {
                        // The fixed value survives a change of mode.
                        if (StreamingPreferences.fecPercentage >= 0)
                            StreamingPreferences.fixedFecPercentage = StreamingPreferences.fecPercentage
                        StreamingPreferences.fecPercentage = index === 0 ? -2 : index === 1 ? -1 : StreamingPreferences.fixedFecPercentage
                        StreamingPreferences.save()
                    }
                }

                SpinBox {
                    id: fecPercentageInput
                    objectName: "fecPercentageInput"
                    anchors.verticalCenter: parent.verticalCenter
                    from: 0
                    to: 100
                    stepSize: 1
                    editable: true
                    visible: StreamingPreferences.fecPercentage >= 0
                    value: StreamingPreferences.fixedFecPercentage
                    Accessible.name: qsTr("Fixed FEC percentage")
                    Accessible.description: fecRow.description

                    // An emptied field would otherwise commit 0: protection off, saved.
                    valueFromText: function (text, locale) {
                        return SpinBoxText.valueOrCurrent(text, locale, 1, fecPercentageInput.from, fecPercentageInput.to,
                                                          fecPercentageInput.value)
                    }

                    onValueModified: {
                        StreamingPreferences.fixedFecPercentage = fecPercentageInput.value
                        StreamingPreferences.fecPercentage = fecPercentageInput.value
                        StreamingPreferences.save()
                    }
                }

                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: StreamingPreferences.fecPercentage >= 0
                    text: "%"
                }
            }
        }
    }

    SettingsCard {
        objectName: "enhancementsCard"
        title: qsTr("Enhancements")

        // The GPU's answers are read when the row is made; a capability the
        // background probe finds later shows at the next opening.
        ToggleRow {
            objectName: "videoEnhancementRow"

            readonly property bool enhancementCapable: SystemProperties.isVideoEnhancementCapable()
            readonly property bool enhancementExperimental: SystemProperties.isVideoEnhancementExperimental()
            readonly property bool softwareDecoderForced: StreamingPreferences.videoDecoderSelection === StreamingPreferences.VDS_FORCE_SOFTWARE

            title: !enhancementCapable ? qsTr("Video AI-Enhancement (Not supported by the GPU)")
                                       : enhancementExperimental ? qsTr("Video AI-Enhancement (Experimental)")
                                                                 : qsTr("Video AI-Enhancement")
            description: qsTr("Enhance video quality by utilizing the GPU's AI-Enhancement capabilities.")
                         + "\n" + qsTr("This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.")
                         + "\n" + qsTr("Note:")
                         + "\n" + qsTr("If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.")
                         + "\n" + qsTr("HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.")
                         + "\n" + qsTr("Be advised that using this feature on laptops running on battery power may lead to significant battery drain.")
            // Disabled, it shows off while the stored choice waits untouched.
            controlEnabled: enhancementCapable && !softwareDecoderForced
            checked: controlEnabled && StreamingPreferences.videoEnhancement
            onToggled: value => StreamingPreferences.videoEnhancement = value
        }

        SettingsRow {
            objectName: "streamResolutionScaleRow"
            title: qsTr("Stream Resolution Scale")
            description: qsTr("Renders the stream below the selected resolution and upscales it on the client.")

            Row {
                spacing: Theme.spaceSm

                HardSwitch {
                    id: streamResolutionScaleSwitch
                    objectName: "streamResolutionScaleSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: StreamingPreferences.streamResolutionScale
                    onToggled: StreamingPreferences.streamResolutionScale = streamResolutionScaleSwitch.checked
                }

                // Follows the text as it is typed, skipping what lies outside
                // 20..100 on the way (a lone "5" before "50", an empty field).
                HardTextField {
                    id: streamResolutionScaleRatioField
                    objectName: "streamResolutionScaleRatioField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    visible: streamResolutionScaleSwitch.checked
                    maximumLength: 3
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator {
                        bottom: 20
                        top: 100
                    }
                    text: String(StreamingPreferences.streamResolutionScaleRatio)
                    onTextChanged: {
                        const ratio = parseInt(streamResolutionScaleRatioField.text, 10)
                        if (ratio >= 20 && ratio <= 100)
                            StreamingPreferences.streamResolutionScaleRatio = ratio
                    }
                }

                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: streamResolutionScaleSwitch.checked
                    text: "%"
                    font.bold: true
                }
            }
        }
    }

    SettingsCard {
        objectName: "remoteCard"
        title: qsTr("Remote overrides")
        subtitle: qsTr("Used instead of the values above when streaming over the internet.")

        // The fields write when editing ends, which the field reports only for
        // text its validator accepts; the placeholders are hints, never written.
        SettingsRow {
            objectName: "remoteResolutionRow"
            title: qsTr("Remote Resolution")

            Row {
                spacing: Theme.spaceSm

                HardSwitch {
                    id: remoteResolutionSwitch
                    objectName: "remoteResolutionSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: StreamingPreferences.remoteResolution
                    onToggled: StreamingPreferences.remoteResolution = remoteResolutionSwitch.checked
                }

                HardTextField {
                    id: remoteResolutionWidthField
                    objectName: "remoteResolutionWidthField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 96
                    visible: remoteResolutionSwitch.checked
                    maximumLength: 4
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator {
                        bottom: 256
                        top: 8192
                    }
                    placeholderText: "1280"
                    text: StreamingPreferences.remoteResolutionWidth > 0 ? String(StreamingPreferences.remoteResolutionWidth) : ""
                    onEditingFinished: {
                        const width = parseInt(remoteResolutionWidthField.text, 10)
                        if (!isNaN(width))
                            StreamingPreferences.remoteResolutionWidth = width
                    }
                }

                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: remoteResolutionSwitch.checked
                    text: "x"
                    font.bold: true
                }

                HardTextField {
                    id: remoteResolutionHeightField
                    objectName: "remoteResolutionHeightField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 96
                    visible: remoteResolutionSwitch.checked
                    maximumLength: 4
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator {
                        bottom: 256
                        top: 8192
                    }
                    placeholderText: "720"
                    text: StreamingPreferences.remoteResolutionHeight > 0 ? String(StreamingPreferences.remoteResolutionHeight) : ""
                    onEditingFinished: {
                        const height = parseInt(remoteResolutionHeightField.text, 10)
                        if (!isNaN(height))
                            StreamingPreferences.remoteResolutionHeight = height
                    }
                }
            }
        }

        SettingsRow {
            objectName: "remoteFpsRow"
            title: qsTr("Remote Frame Rate")

            Row {
                spacing: Theme.spaceSm

                HardSwitch {
                    id: remoteFpsSwitch
                    objectName: "remoteFpsSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: StreamingPreferences.remoteFps
                    onToggled: StreamingPreferences.remoteFps = remoteFpsSwitch.checked
                }

                HardTextField {
                    id: remoteFpsRateField
                    objectName: "remoteFpsRateField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    visible: remoteFpsSwitch.checked
                    maximumLength: 3
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator {
                        bottom: 1
                        top: 512
                    }
                    placeholderText: "60"
                    text: StreamingPreferences.remoteFpsRate > 0 ? String(StreamingPreferences.remoteFpsRate) : ""
                    onEditingFinished: {
                        const rate = parseInt(remoteFpsRateField.text, 10)
                        if (!isNaN(rate))
                            StreamingPreferences.remoteFpsRate = rate
                    }
                }

                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: remoteFpsSwitch.checked
                    text: qsTr("FPS")
                    font.bold: true
                }
            }
        }
    }
}
