import QtQuick
import QtQuick.Controls

// The track of HardSwitch with its handle. It owns the pointer gesture: a tap
// toggles, a drag of 4 px or more selects the side the handle is let go on.
// A file of its own so that the switch's indicator carries no ids: an id
// there would make the Controls' deferred indicator immediate.
Rectangle {
    id: track

    required property Switch switchControl

    function commitPointerToggle() {
        if (!track.switchControl.enabled)
            return
        const wasChecked = track.switchControl.checked
        track.switchControl.toggle()
        if (track.switchControl.checked !== wasChecked)
            track.switchControl.toggled()
    }

    implicitWidth: 44
    implicitHeight: 22
    x: track.switchControl.text ? track.switchControl.leftPadding
                          : track.switchControl.leftPadding + (track.switchControl.availableWidth - width) / 2
    y: track.switchControl.topPadding + (track.switchControl.availableHeight - height) / 2
    radius: 0
    border.width: 1
    color: track.switchControl.checked ? Theme.accent : Theme.surface2
    border.color: !track.switchControl.enabled
                  ? Theme.line
                  : (track.switchControl.checked || track.switchControl.hovered) ? Theme.accent
                                                                                 : Theme.lineStrong
    opacity: track.switchControl.enabled ? 1.0 : 0.45

    Behavior on color {
        ColorAnimation {
            duration: Theme.durFast
        }
    }

    Rectangle {
        id: handle
        objectName: "handle"
        width: 16
        height: track.height - 6
        y: 3
        radius: 0
        color: track.switchControl.checked ? Theme.ink : Theme.textDim
        x: 3 + (pointerArea.dragging ? pointerArea.dragPosition : track.switchControl.visualPosition)
               * (track.width - width - 6)

        // A dragged handle follows the pointer directly.
        Behavior on x {
            enabled: !pointerArea.pressed && !track.switchControl.down
            NumberAnimation {
                duration: Theme.durFast
                easing.type: Theme.easing
            }
        }
    }

    FocusRing {
        visible: track.switchControl.visualFocus
    }

    MouseArea {
        id: pointerArea
        objectName: "pointerArea"

        property real pressStartX: 0
        property real dragPosition: track.switchControl.visualPosition
        property real dragOffset: 0
        property bool dragging: false
        readonly property real travel: width - handle.width - 6

        anchors.fill: parent
        enabled: track.switchControl.enabled
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        preventStealing: true

        onPressed: function (mouse) {
            pressStartX = mouse.x
            dragPosition = track.switchControl.visualPosition
            // Keeps the handle from jumping to the pointer when a drag starts.
            dragOffset = mouse.x - (3 + handle.width / 2 + dragPosition * travel)
            dragging = false
            track.switchControl.forceActiveFocus(Qt.MouseFocusReason)
        }
        onPositionChanged: function (mouse) {
            if (!dragging && Math.abs(mouse.x - pressStartX) >= 4)
                dragging = true
            if (dragging) {
                const position = (mouse.x - dragOffset - 3 - handle.width / 2) / travel
                dragPosition = Math.max(0, Math.min(1, position))
            }
        }
        onReleased: {
            if (dragging) {
                if ((dragPosition >= 0.5) !== track.switchControl.checked)
                    track.commitPointerToggle()
            } else {
                track.commitPointerToggle()
            }
            dragging = false
        }
        onCanceled: dragging = false
    }
}
