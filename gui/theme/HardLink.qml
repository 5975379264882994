import QtQuick
import QtQuick.Controls

// Navigation entry drawn as a bracketed link in the mono face; as tall as a
// HardButton so both line up in a row. The text is plain: links may name
// outside things.
Button {
    id: control

    readonly property Item __focusFrameTarget: null
    property bool prominent: false

    implicitHeight: 34
    padding: Theme.spaceXs
    spacing: 0
    opacity: enabled ? 1.0 : 0.45

    contentItem: Text {
        text: "[ " + control.text + " ]"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontMono
        font.pointSize: Theme.fontBody + (control.prominent ? 1 : 0)
        font.underline: control.prominent || control.hovered || control.visualFocus
        color: (control.hovered || control.visualFocus) ? Theme.accentStrong : Theme.accent
    }

    background: Rectangle {
        radius: 0
        color: "transparent"
        border.color: Theme.accent
        border.width: control.visualFocus ? 2 : 0
    }

    // Only the cursor: presses, clicks and keys stay the button's.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
