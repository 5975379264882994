import QtQuick
import QtQuick.Controls
import "."

// Square switch. Only the indicator is replaced. The track owns its pointer
// gesture: a tap toggles, a drag of 4 px or more selects the side the handle
// is let go on. Pages write preferences from toggled(), so every user change
// emits it and nothing else does.
Switch {
    id: control

    readonly property Item __focusFrameTarget: null

    font.family: Theme.fontSans
    implicitWidth: 44
    implicitHeight: 22
    padding: 0
    spacing: 0

    function commitPointerToggle() {
        if (!control.enabled)
            return
        const wasChecked = control.checked
        control.toggle()
        if (control.checked !== wasChecked)
            control.toggled()
    }

    indicator: Rectangle {
        id: track
        implicitWidth: 44
        implicitHeight: 22
        x: control.text ? control.leftPadding : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 0
        border.width: 1
        color: control.checked ? Theme.accent : Theme.surface2
        border.color: !control.enabled ? Theme.line
                                       : (control.checked || control.hovered) ? Theme.accent : Theme.lineStrong
        opacity: control.enabled ? 1.0 : 0.45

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
            color: control.checked ? Theme.ink : Theme.textDim
            x: 3 + (pointerArea.dragging ? pointerArea.dragPosition : control.visualPosition)
                   * (track.width - width - 6)

            // A dragged handle follows the pointer directly.
            Behavior on x {
                enabled: !pointerArea.pressed && !control.down
                NumberAnimation {
                    duration: Theme.durFast
                    easing.type: Theme.easing
                }
            }
        }

        FocusRing {
            visible: control.visualFocus
        }

        MouseArea {
            id: pointerArea
            objectName: "pointerArea"

            property real pressStartX: 0
            property real dragPosition: control.visualPosition
            property real dragOffset: 0
            property bool dragging: false
            readonly property real travel: width - handle.width - 6

            anchors.fill: parent
            enabled: control.enabled
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            preventStealing: true

            onPressed: function (mouse) {
                pressStartX = mouse.x
                dragPosition = control.visualPosition
                // Keeps the handle from jumping to the pointer when a drag starts.
                dragOffset = mouse.x - (3 + handle.width / 2 + dragPosition * travel)
                dragging = false
                control.forceActiveFocus(Qt.MouseFocusReason)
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
                    if ((dragPosition >= 0.5) !== control.checked)
                        control.commitPointerToggle()
                } else {
                    control.commitPointerToggle()
                }
                dragging = false
            }
            onCanceled: dragging = false
        }
    }
}
