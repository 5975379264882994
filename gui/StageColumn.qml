import QtQuick
import "theme"

// What a transition page is doing: a large stage text over a progress bar,
// centred by the page. The text is plain: it carries app names and host
// texts.
Column {
    id: column

    property alias text: stageLabel.text
    readonly property alias label: stageLabel
    readonly property alias spinner: stageSpinner

    width: Math.min((parent ? parent.width : 0) - 2 * Theme.spaceXl, 620)
    spacing: Theme.spaceLg

    Text {
        id: stageLabel
        objectName: "stageLabel"
        width: column.width
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontSans
        font.pointSize: 24
        font.weight: Font.ExtraBold
        font.letterSpacing: Theme.trackingTight(24)
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        // Qt Quick's plain Text tells assistive tools nothing by itself.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    HardProgress {
        id: stageSpinner
        objectName: "stageSpinner"
        width: column.width
    }
}
