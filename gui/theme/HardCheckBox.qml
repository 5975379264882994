import QtQuick
import QtQuick.Controls

// Square check box. Only the indicator is replaced; the label, its wrapping,
// keys and accessibility stay the base control's. The painted box (grown by
// 6 px) has its own pointer path, because some styles drop a stationary
// release on a replaced indicator.
CheckBox {
    id: control

    readonly property Item __focusFrameTarget: null

    font.family: Theme.fontSans

    // Matches the base path of a click on the label: toggled() only on a
    // real change, clicked() always.
    function commitPointerToggle() {
        if (!control.enabled)
            return
        const wasChecked = control.checked
        control.toggle()
        if (control.checked !== wasChecked)
            control.toggled()
        control.clicked()
    }

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding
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

        // Two bars rather than a glyph: a glyph's size and baseline change
        // under font fallback.
        Item {
            objectName: "tick"
            anchors.fill: parent
            opacity: control.checked ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.durFast
                    easing.type: Theme.easing
                }
            }

            Rectangle {
                x: 0.26 * parent.width
                y: 0.52 * parent.height
                width: 0.30 * parent.width
                height: 2
                radius: 0
                color: Theme.ink
                transformOrigin: Item.Left
                rotation: 45
            }
            Rectangle {
                x: 0.35 * parent.width
                y: 0.68 * parent.height
                width: 0.52 * parent.width
                height: 2
                radius: 0
                color: Theme.ink
                transformOrigin: Item.Left
                rotation: -50
            }
        }

        FocusRing {
            visible: control.visualFocus
        }

        MouseArea {
            objectName: "pointerArea"
            anchors.fill: parent
            anchors.margins: -6
            enabled: control.enabled
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onPressed: control.forceActiveFocus(Qt.MouseFocusReason)
            onClicked: control.commitPointerToggle()
        }
    }
}
