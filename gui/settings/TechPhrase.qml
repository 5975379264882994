pragma ComponentBehavior: Bound
import QtQuick
import "../theme"

// A sentence of segments in one flow: plain segments as text that wraps
// within the phrase, highlighted ones as whole chips that move to the next
// line rather than break. Chips and short texts stand in equal 40 px cells,
// so they share one middle line.
Flow {
    id: phrase

    property var segments: []

    spacing: Theme.spaceXs

    Repeater {
        model: phrase.segments

        Item {
            id: cell

            required property var modelData
            // Strictly the boolean: 1 or "true" stay plain.
            readonly property bool highlighted: cell.modelData !== null && cell.modelData !== undefined
                                                && cell.modelData.highlight === true
            readonly property string segmentText: cell.modelData && cell.modelData.text
                                                  ? String(cell.modelData.text) : ""

            // The one-line width, measured by an unwrapped copy of the text:
            // the wrapped text's own sizes follow the width given to it.
            implicitWidth: highlighted ? highlightedTag.implicitWidth
                                       : Math.min(oneLine.implicitWidth, Math.max(0, phrase.width))
            implicitHeight: highlighted ? 40 : Math.max(40, plainText.implicitHeight)

            TechTag {
                id: highlightedTag
                objectName: "highlightedTag"
                anchors.centerIn: parent
                visible: cell.highlighted
                text: cell.segmentText
                showIndicator: false
            }

            Text {
                id: oneLine
                visible: false
                text: cell.segmentText
                textFormat: Text.PlainText
                font: plainText.font
            }

            BodyText {
                id: plainText
                objectName: "plainText"
                anchors.centerIn: parent
                width: cell.width
                visible: !cell.highlighted
                text: cell.segmentText
                color: Theme.textSettingsSubtitle
                sizeRole: BodyText.Lead
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
        }
    }
}
