pragma ComponentBehavior: Bound
import QtQuick
import "../theme"

// One capability area of the server: a heading over a phrase of plain words
// and chips, closed by an optional divider. It lays out what it is given and
// claims nothing about this device.
Column {
    id: group

    property string title: ""
    property var segments: []
    property bool showDivider: true

    width: parent ? parent.width : 0
    spacing: Theme.spaceSm

    // Stays in place also when empty.
    Text {
        objectName: "groupTitle"
        width: group.width
        text: group.title
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontSans
        font.pointSize: Theme.fontRowTitle
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }

    TechPhrase {
        objectName: "groupPhrase"
        width: group.width
        segments: group.segments
    }

    Rectangle {
        objectName: "groupDivider"
        width: group.width
        height: 1
        color: Theme.line
        visible: group.showDivider
    }
}
