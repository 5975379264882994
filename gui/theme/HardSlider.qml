import QtQuick
import QtQuick.Controls

// Slider with a square 4 px groove and an upright handle on a short hard
// shadow. Value, stepping, keys and moved() stay the base control's.
Slider {
    id: control

    readonly property Item __focusFrameTarget: null

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 4
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        radius: 0
        color: Theme.surface2
        border.width: 1
        border.color: Theme.line

        // From the start of the range to the handle: the right edge in a
        // mirrored layout, where the handle's visual position is mirrored.
        Rectangle {
            objectName: "fill"
            x: control.mirrored ? parent.width - width : 0
            width: control.position * parent.width
            height: parent.height
            radius: 0
            color: control.enabled ? Theme.accent : Theme.textFaint
        }
    }

    handle: Item {
        implicitWidth: 12
        implicitHeight: 26
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2

        Rectangle {
            objectName: "shadow"
            x: 2
            y: 2
            width: parent.width
            height: parent.height
            color: Theme.shadowColor
        }
        Rectangle {
            objectName: "body"
            anchors.fill: parent
            radius: 0
            color: control.pressed ? Theme.accentStrong : Theme.accent
            border.width: 1
            border.color: Theme.ink
            opacity: control.enabled ? 1.0 : 0.45
        }
        FocusRing {
            visible: control.visualFocus
        }
    }
}
