pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import StreamingPreferences 1.0
import SystemProperties 1.0
import ".."
import "../theme"
import "BrightnessText.js" as BrightnessText

// Where the brightness metadata of an HDR stream comes from, and the three
// values set by hand. Everything shown follows the preferences; only text
// being typed into a field is the card's own until it is stored or left.
Item {
    id: hdrBrightnessCard

    property bool hdrEnabled: SystemProperties.supportsHdr && StreamingPreferences.enableHdr
    property bool manualMode: StreamingPreferences.hdrBrightnessMode === StreamingPreferences.HBM_MANUAL
    // Strict comparisons on the stored values as they are: a NaN fails every
    // one of them and so makes the profile invalid.
    property bool manualValuesValid: StreamingPreferences.hdrMaxBrightness > 0
                                     && StreamingPreferences.hdrMinBrightness >= 0
                                     && StreamingPreferences.hdrMaxAverageBrightness > 0
                                     && StreamingPreferences.hdrMinBrightness <= StreamingPreferences.hdrMaxAverageBrightness
                                     && StreamingPreferences.hdrMaxAverageBrightness <= StreamingPreferences.hdrMaxBrightness
    property real previewMax: StreamingPreferences.hdrMaxBrightness
    property real previewMin: StreamingPreferences.hdrMinBrightness
    property real previewAverage: StreamingPreferences.hdrMaxAverageBrightness

    width: parent ? parent.width : 0
    height: hdrBrightnessContent.implicitHeight + 2 * Theme.spaceLg + Theme.shadowOffset

    function formatBrightness(value, decimals: int): string {
        return BrightnessText.format(value, decimals)
    }

    // The perceptual (SMPTE ST 2084) curve on which the luminance scale is
    // laid out, normalised to 10000 nits.
    readonly property real pqM1: 2610 / 16384
    readonly property real pqM2: 2523 / 32
    readonly property real pqC1: 3424 / 4096
    readonly property real pqC2: 2413 / 128
    readonly property real pqC3: 2392 / 128
    readonly property real scalePadding: 8
    readonly property var minimumSnapPoints: [0, 0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 1, 5, 10]
    readonly property var brightnessSnapPoints: [1, 10, 80, 100, 200, 400, 600, 1000, 1600, 2000, 4000, 10000]

    function pqPosition(value: real): real {
        const linear = Math.max(0, Math.min(10000, value)) / 10000
        // Exact at the ends: the curve itself gives a tiny level for 0 nits.
        if (linear === 0)
            return 0
        const p = Math.pow(linear, pqM1)
        return Math.pow((pqC1 + pqC2 * p) / (1 + pqC3 * p), pqM2)
    }

    function brightnessFromPqPosition(position: real): real {
        const signal = Math.max(0, Math.min(1, position))
        if (signal === 0)
            return 0
        const t = Math.pow(signal, 1 / pqM2)
        const numerator = Math.max(t - pqC1, 0)
        const denominator = pqC2 - pqC3 * t
        if (denominator <= 0)
            return 10000
        return Math.pow(numerator / denominator, 1 / pqM1) * 10000
    }

    function paddedScaleLength(scaleWidth: real): real {
        return Math.max(1, scaleWidth - 2 * scalePadding)
    }

    function scaleXForBrightness(value: real, scaleWidth: real): real {
        return scalePadding + pqPosition(value) * paddedScaleLength(scaleWidth)
    }

    // The nearest snap point within 8 px; on a tie the later (larger) one.
    function snapBrightness(value: real, handleKind: string, scaleWidth: real): real {
        const points = handleKind === "minimum" ? minimumSnapPoints : brightnessSnapPoints
        const valuePosition = pqPosition(value)
        let closest = value
        let closestDistance = scalePadding / paddedScaleLength(scaleWidth)
        for (const point of points) {
            const distance = Math.abs(pqPosition(point) - valuePosition)
            if (distance <= closestDistance) {
                closest = point
                closestDistance = distance
            }
        }
        return closest
    }

    function roundingDecimals(value: real, handleKind: string): int {
        if (handleKind === "minimum")
            return value < 0.01 ? 6 : (value < 1 ? 3 : 2)
        return value < 100 ? 1 : 0
    }

    function roundedBrightness(value: real, handleKind: string): real {
        return Number(value.toFixed(roundingDecimals(value, handleKind)))
    }

    // The bounds that keep minimum <= full-frame <= peak for the marker that
    // moves; the lower bound is applied last, so it wins a conflict.
    function lowerBrightnessBound(handleKind: string): real {
        if (handleKind === "minimum")
            return 0
        if (handleKind === "average")
            return Math.max(1, previewMin)
        return Math.max(1, previewAverage)
    }

    function upperBrightnessBound(handleKind: string): real {
        if (handleKind === "minimum")
            return Math.min(10, previewAverage)
        if (handleKind === "average")
            return previewMax
        return 10000
    }

    // Clamps, then rounds. Rounding a value just clamped to a bound with
    // more decimals than the kind keeps could carry it past that bound and
    // out of order again, so such a value goes one rounding step back to
    // the allowed side.
    function clampedRoundedBrightness(value: real, handleKind: string): real {
        const lower = lowerBrightnessBound(handleKind)
        const upper = upperBrightnessBound(handleKind)
        const clamped = Math.max(lower, Math.min(upper, value))
        const decimals = roundingDecimals(clamped, handleKind)
        const rounded = roundedBrightness(clamped, handleKind)
        const step = Math.pow(10, -decimals)
        if (clamped === lower && rounded < lower)
            return Number((rounded + step).toFixed(decimals))
        if (clamped === upper && clamped !== lower && rounded > upper)
            return Number((rounded - step).toFixed(decimals))
        return rounded
    }

    function writeBrightness(handleKind: string, value: real) {
        if (handleKind === "minimum")
            StreamingPreferences.hdrMinBrightness = value
        else if (handleKind === "average")
            StreamingPreferences.hdrMaxAverageBrightness = value
        else
            StreamingPreferences.hdrMaxBrightness = value
    }

    function setBrightnessFromScale(handleKind: string, scaleX: real, scaleWidth: real) {
        const position = (scaleX - scalePadding) / paddedScaleLength(scaleWidth)
        const snapped = snapBrightness(brightnessFromPqPosition(position), handleKind, scaleWidth)
        writeBrightness(handleKind, clampedRoundedBrightness(snapped, handleKind))
    }

    function nudgeBrightness(handleKind: string, direction: int, accelerated: bool) {
        let current
        let step
        if (handleKind === "minimum") {
            current = previewMin
            step = current < 0.01 ? 0.001 : (current < 1 ? 0.01 : 0.1)
        } else {
            current = handleKind === "average" ? previewAverage : previewMax
            step = current < 100 ? 1 : (current < 1000 ? 10 : 100)
        }
        if (accelerated)
            step *= 10
        writeBrightness(handleKind, clampedRoundedBrightness(current + direction * step, handleKind))
    }

    Panel {
        id: frame
        objectName: "hdrBrightnessFrame"
        anchors.fill: parent
        anchors.rightMargin: Theme.shadowOffset
        anchors.bottomMargin: Theme.shadowOffset
        fill: Theme.surface2Layer
        borderColor: hdrBrightnessCard.manualValuesValid ? Theme.line : Theme.danger
        accentBarWidth: Theme.accentBar
        accentBarColor: hdrBrightnessCard.manualValuesValid ? Theme.accentDim : Theme.danger
    }

    Column {
        id: hdrBrightnessContent
        objectName: "hdrBrightnessContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceLg
        anchors.leftMargin: Theme.spaceLg + Theme.accentBar
        anchors.rightMargin: Theme.spaceLg + Theme.shadowOffset
        spacing: Theme.spaceMd

        RowLayout {
            width: hdrBrightnessContent.width
            spacing: Theme.spaceSm

            Column {
                id: titleBlock
                Layout.fillWidth: true
                spacing: Theme.spaceXs

                Text {
                    objectName: "hdrBrightnessTitle"
                    text: qsTr("HDR brightness profile")
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontSans
                    font.pointSize: Theme.fontRowTitle
                    font.weight: Font.ExtraBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: Theme.tracking(Theme.fontRowTitle, 0.06)
                }
                Text {
                    objectName: "hdrBrightnessSubtitle"
                    width: titleBlock.width
                    text: qsTr("Controls the display metadata used by Tolvane Duduveri's virtual display.")
                    textFormat: Text.PlainText
                    color: Theme.textDim
                    font.family: Theme.fontMono
                    font.pointSize: Theme.fontCaption
                    wrapMode: Text.Wrap
                }
            }

            Rectangle {
                id: profileStatusBadge
                objectName: "profileStatusBadge"
                implicitWidth: profileStatusLabel.implicitWidth + 2 * Theme.spaceSm
                implicitHeight: profileStatusLabel.implicitHeight + 2 * Theme.spaceXs
                radius: 0
                color: hdrBrightnessCard.hdrEnabled ? Theme.acid : "transparent"
                border.width: hdrBrightnessCard.hdrEnabled ? 0 : 1
                border.color: Theme.danger

                MicroLabel {
                    id: profileStatusLabel
                    objectName: "profileStatusLabel"
                    anchors.centerIn: parent
                    // Where the switch is off because this PC cannot decode HDR,
                    // asking to enable it would send the user to a dead switch.
                    text: hdrBrightnessCard.hdrEnabled ? qsTr("HDR active")
                                                       : SystemProperties.supportsHdr ? qsTr("Enable HDR to use")
                                                                                      : qsTr("HDR not supported")
                    color: hdrBrightnessCard.hdrEnabled ? Theme.ink : Theme.danger
                }
            }
        }

        AutoResizingComboBox {
            id: hdrBrightnessModeComboBox
            objectName: "hdrBrightnessModeComboBox"
            width: hdrBrightnessContent.width
            maximumWidth: hdrBrightnessContent.width
            model: [qsTr("Use host defaults"), qsTr("Detect client display automatically"), qsTr("Set brightness manually")]
            storedIndex: StreamingPreferences.hdrBrightnessMode
            Accessible.name: qsTr("HDR brightness profile")
            onActivated: StreamingPreferences.hdrBrightnessMode = currentIndex
        }

        Text {
            objectName: "hdrBrightnessModeHint"
            width: hdrBrightnessContent.width
            textFormat: Text.PlainText
            color: Theme.textDim
            font.family: Theme.fontMono
            font.pointSize: Theme.fontCaption
            wrapMode: Text.Wrap
            text: {
                switch (StreamingPreferences.hdrBrightnessMode) {
                case StreamingPreferences.HBM_HOST_DEFAULT:
                    return qsTr("No brightness values are sent. Tolvane Duduveri will use its configured defaults.")
                case StreamingPreferences.HBM_AUTO:
                    return qsTr("The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.")
                case StreamingPreferences.HBM_MANUAL:
                    return qsTr("Use calibrated values when display detection is unavailable or reports inaccurate metadata.")
                default:
                    return ""
                }
            }
        }

        GridLayout {
            id: manualGrid
            objectName: "hdrBrightnessGrid"
            width: hdrBrightnessContent.width
            columns: 3
            columnSpacing: Theme.spaceSm
            rowSpacing: Theme.spaceSm
            visible: hdrBrightnessCard.manualMode

            BodyText {
                Layout.fillWidth: true
                text: qsTr("Peak brightness")
            }
            NitsField {
                objectName: "hdrMaxBrightnessField"
                Layout.preferredWidth: 100
                lowerBound: 1
                upperBound: 10000
                integerDigits: 5
                decimals: 3
                preference: "hdrMaxBrightness"
                Accessible.name: qsTr("Peak brightness")
            }
            MicroLabel {
                text: qsTr("nits")
            }

            BodyText {
                Layout.fillWidth: true
                text: qsTr("Minimum brightness")
            }
            NitsField {
                objectName: "hdrMinBrightnessField"
                Layout.preferredWidth: 100
                lowerBound: 0
                upperBound: 10
                integerDigits: 2
                decimals: 6
                preference: "hdrMinBrightness"
                Accessible.name: qsTr("Minimum brightness")
            }
            MicroLabel {
                text: qsTr("nits")
            }

            BodyText {
                Layout.fillWidth: true
                text: qsTr("Full-frame brightness")
            }
            NitsField {
                objectName: "hdrMaxAverageBrightnessField"
                Layout.preferredWidth: 100
                lowerBound: 1
                upperBound: 10000
                integerDigits: 5
                decimals: 3
                preference: "hdrMaxAverageBrightness"
                Accessible.name: qsTr("Full-frame brightness")
            }
            MicroLabel {
                text: qsTr("nits")
            }
        }
        Column {
            id: luminanceRange
            objectName: "hdrLuminanceRange"
            width: hdrBrightnessContent.width
            spacing: Theme.spaceSm
            visible: hdrBrightnessCard.manualMode

            MicroLabel {
                text: qsTr("HDR luminance range")
                color: Theme.text
            }

            Text {
                width: luminanceRange.width
                text: qsTr("Perceptual PQ scale \u00b7 drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.")
                textFormat: Text.PlainText
                color: Theme.textFaint
                font.family: Theme.fontMono
                font.pointSize: Theme.fontCaption
                wrapMode: Text.Wrap
            }

            Item {
                id: band
                objectName: "hdrLuminanceBand"
                width: luminanceRange.width
                height: 54

                Repeater {
                    model: [
                        { "value": 0, "label": "0" },
                        { "value": 100, "label": qsTr("SDR white") + " \u00b7 100" },
                        { "value": 1000, "label": "1000" },
                        { "value": 10000, "label": qsTr("PQ limit") + " \u00b7 10000" }
                    ]

                    // Ticks use the whole band, markers the padded scale; a
                    // label is kept inside the band, the left edge last.
                    Item {
                        id: tick
                        required property var modelData
                        readonly property real tickPosition: hdrBrightnessCard.pqPosition(tick.modelData.value)
                        objectName: "hdrLuminanceTick"
                        width: tickLabel.implicitWidth
                        height: band.height
                        y: 0
                        x: Math.max(0, Math.min(band.width - tick.width, tick.tickPosition * band.width - tick.width / 2))

                        Rectangle {
                            objectName: "tickMark"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 17
                            width: 1
                            height: 10
                            color: Theme.lineStrong
                            border.width: 0
                        }
                        Text {
                            id: tickLabel
                            objectName: "tickLabel"
                            anchors.bottom: parent.bottom
                            text: tick.modelData.label
                            textFormat: Text.PlainText
                            color: Theme.textFaint
                            font.family: Theme.fontMono
                            font.pointSize: 7
                            wrapMode: Text.NoWrap
                        }
                    }
                }

                Rectangle {
                    id: hdrBrightnessScale
                    objectName: "hdrBrightnessScale"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: 8
                    height: 14
                    radius: 0
                    border.width: 1
                    border.color: Theme.lineStrong
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: 0.0
                            color: "#11161D"
                        }
                        GradientStop {
                            position: 0.55
                            color: "#25303C"
                        }
                        GradientStop {
                            position: 1.0
                            color: "#3A4654"
                        }
                    }

                    Rectangle {
                        objectName: "lowerRangeBar"
                        readonly property real rangeStart: hdrBrightnessCard.scaleXForBrightness(hdrBrightnessCard.previewMin, hdrBrightnessScale.width)
                        readonly property real rangeEnd: hdrBrightnessCard.scaleXForBrightness(hdrBrightnessCard.previewAverage, hdrBrightnessScale.width)
                        x: rangeStart
                        width: Math.max(0, rangeEnd - rangeStart)
                        height: hdrBrightnessScale.height - 4
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 0
                        border.width: 0
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0.0
                                color: Theme.accentDim
                            }
                            GradientStop {
                                position: 1.0
                                color: Theme.accent
                            }
                        }
                    }

                    Rectangle {
                        objectName: "upperRangeBar"
                        readonly property real rangeStart: hdrBrightnessCard.scaleXForBrightness(hdrBrightnessCard.previewAverage, hdrBrightnessScale.width)
                        readonly property real rangeEnd: hdrBrightnessCard.scaleXForBrightness(hdrBrightnessCard.previewMax, hdrBrightnessScale.width)
                        x: rangeStart
                        width: Math.max(0, rangeEnd - rangeStart)
                        height: hdrBrightnessScale.height - 4
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 0
                        border.width: 0
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0.0
                                color: Theme.accent
                            }
                            GradientStop {
                                position: 1.0
                                color: Theme.acid
                            }
                        }
                    }

                    HdrBrightnessHandle {
                        id: minimumMarker
                        objectName: "minimumMarker"
                        scaleItem: hdrBrightnessScale
                        handleStyle: minimumMarker.minimumStyle
                        brightnessValue: hdrBrightnessCard.previewMin
                        maximumValue: Math.min(10, hdrBrightnessCard.previewAverage)
                        decimalPlaces: 6
                        valueLabel: qsTr("Minimum brightness")
                        unitLabel: qsTr("nits")
                        restingZ: 3
                        draggedZ: 5
                        anchors.verticalCenter: parent.verticalCenter
                        x: hdrBrightnessCard.scaleXForBrightness(minimumMarker.brightnessValue, hdrBrightnessScale.width) - minimumMarker.width / 2
                        onDragMoved: scaleX => hdrBrightnessCard.setBrightnessFromScale("minimum", scaleX, hdrBrightnessScale.width)
                        onNudgeRequested: (direction, accelerated) => hdrBrightnessCard.nudgeBrightness("minimum", direction, accelerated)
                    }

                    HdrBrightnessHandle {
                        id: averageMarker
                        objectName: "averageMarker"
                        scaleItem: hdrBrightnessScale
                        handleStyle: averageMarker.averageStyle
                        brightnessValue: hdrBrightnessCard.previewAverage
                        minimumValue: Math.max(1, hdrBrightnessCard.previewMin)
                        maximumValue: hdrBrightnessCard.previewMax
                        valueLabel: qsTr("Full-frame brightness")
                        unitLabel: qsTr("nits")
                        restingZ: 4
                        draggedZ: 6
                        anchors.verticalCenter: parent.verticalCenter
                        x: hdrBrightnessCard.scaleXForBrightness(averageMarker.brightnessValue, hdrBrightnessScale.width) - averageMarker.width / 2
                        onDragMoved: scaleX => hdrBrightnessCard.setBrightnessFromScale("average", scaleX, hdrBrightnessScale.width)
                        onNudgeRequested: (direction, accelerated) => hdrBrightnessCard.nudgeBrightness("average", direction, accelerated)
                    }

                    HdrBrightnessHandle {
                        id: peakMarker
                        objectName: "peakMarker"
                        scaleItem: hdrBrightnessScale
                        handleStyle: peakMarker.peakStyle
                        brightnessValue: hdrBrightnessCard.previewMax
                        minimumValue: Math.max(1, hdrBrightnessCard.previewAverage)
                        valueLabel: qsTr("Peak brightness")
                        unitLabel: qsTr("nits")
                        restingZ: 5
                        draggedZ: 7
                        anchors.verticalCenter: parent.verticalCenter
                        x: hdrBrightnessCard.scaleXForBrightness(peakMarker.brightnessValue, hdrBrightnessScale.width) - peakMarker.width / 2
                        onDragMoved: scaleX => hdrBrightnessCard.setBrightnessFromScale("peak", scaleX, hdrBrightnessScale.width)
                        onNudgeRequested: (direction, accelerated) => hdrBrightnessCard.nudgeBrightness("peak", direction, accelerated)
                    }
                }
            }

            RowLayout {
                width: luminanceRange.width
                spacing: Theme.spaceSm

                Row {
                    spacing: Theme.spaceXs
                    Rectangle {
                        width: 8
                        height: 8
                        radius: 0
                        color: Theme.accentDim
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    MicroLabel {
                        objectName: "legendMinimum"
                        text: qsTr("Minimum brightness") + "  " + hdrBrightnessCard.formatBrightness(hdrBrightnessCard.previewMin, 6)
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Row {
                    spacing: Theme.spaceXs
                    Rectangle {
                        width: 3
                        height: 10
                        radius: 0
                        color: Theme.accent
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    MicroLabel {
                        objectName: "legendAverage"
                        text: qsTr("Full frame") + "  " + hdrBrightnessCard.formatBrightness(hdrBrightnessCard.previewAverage, 3)
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Row {
                    spacing: Theme.spaceXs
                    Rectangle {
                        width: 8
                        height: 8
                        radius: 0
                        color: Theme.acid
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    MicroLabel {
                        objectName: "legendPeak"
                        text: qsTr("Peak") + "  " + hdrBrightnessCard.formatBrightness(hdrBrightnessCard.previewMax, 3)
                        color: Theme.text
                    }
                }
            }
        }

        Text {
            objectName: "hdrBrightnessOrderHint"
            width: hdrBrightnessContent.width
            visible: hdrBrightnessCard.manualMode && !hdrBrightnessCard.manualValuesValid
            text: qsTr("Enter values in this order: minimum \u2264 full-frame \u2264 peak brightness.")
            textFormat: Text.PlainText
            color: Theme.danger
            font.family: Theme.fontMono
            font.pointSize: Theme.fontCaption
            wrapMode: Text.Wrap
        }
    }
}
