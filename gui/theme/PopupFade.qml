import QtQuick

// The enter or exit transition of a popup (dialogs, menus): a fade of its
// opacity, in quicker than out. Fades only: nothing in the interface scales.
Transition {
    id: fade

    // True for the enter transition, false for the exit.
    property bool entering: true

    NumberAnimation {
        property: "opacity"
        from: fade.entering ? 0.0 : 1.0
        to: fade.entering ? 1.0 : 0.0
        duration: fade.entering ? Theme.durNormal : Theme.durFast
        easing.type: Theme.easing
    }
}
