import QtQuick
import QtQuick.Controls

// Push button on a Panel; the style's content item (icon and text) stays.
// Hover and press show a 1 px accent border, keyboard focus a 2 px one.
Button {
    id: control

    property bool primary: false
    readonly property Item __focusFrameTarget: null

    font.family: Theme.fontSans
    font.bold: true
    palette.buttonText: primary ? Theme.ink : Theme.text

    // Return and Enter press a focused button as Space does (a dialog's
    // default button is not the only one keyboard users reach).
    Keys.onReturnPressed: event => {
        event.accepted = true
        control.clicked()
    }
    Keys.onEnterPressed: event => {
        event.accepted = true
        control.clicked()
    }

    background: Panel {
        implicitWidth: 96
        implicitHeight: 34
        opacity: control.enabled ? 1.0 : 0.45
        fill: control.down ? Theme.accentDim
                           : control.hovered ? (control.primary ? Theme.accentStrong : Theme.surface2)
                                             : (control.primary ? Theme.accent : Theme.surface)
        borderColor: control.primary ? Theme.ink
                                     : (control.down || control.hovered || control.visualFocus) ? Theme.accent
                                                                                                : Theme.lineStrong
        borderWidth: control.visualFocus ? 2 : 1
        shadowDepth: control.down ? 2 : (control.hovered || control.visualFocus) ? 6 : 4
        liftShift: control.down ? 1 : 0
    }
}
