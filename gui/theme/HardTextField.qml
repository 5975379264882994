import QtQuick
import QtQuick.Controls
import SdlGamepadKeyNavigation 1.0

// Square input field in the mono face. With a game controller connected the
// Menu key (the pad's X) opens the window's on-screen keyboard for the field;
// otherwise the key passes on, so keyboard users keep the editing menu.
TextField {
    id: control

    color: Theme.text
    placeholderTextColor: Theme.textFaint
    selectByMouse: true
    font.family: Theme.fontMono
    font.pointSize: Theme.fontBody
    leftPadding: Theme.spaceSm
    rightPadding: Theme.spaceSm
    topPadding: Theme.spaceXs
    bottomPadding: Theme.spaceXs

    // False for the on-screen keyboard's own buffer: retargeting the keyboard
    // to it would lose what was typed for the real field. Menu then does nothing.
    property bool opensGamepadKeyboard: true

    Keys.onMenuPressed: function (event) {
        if (!opensGamepadKeyboard)
            return
        // `window` is the application window's id; documents created outside
        // it (tests, tools) have no such name. The window makes the keyboard
        // when first asked, so it is asked only with a controller connected.
        const appWindow = typeof window !== "undefined" ? window : null
        if (appWindow && typeof appWindow.gamepadKeyboard === "function"
                && SdlGamepadKeyNavigation.getConnectedGamepads() > 0) {
            const keyboard = appWindow.gamepadKeyboard()
            if (keyboard) {
                keyboard.openFor(control)
                return
            }
        }
        event.accepted = false
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 32
        radius: 0
        color: Theme.ink
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.accent : control.hovered ? Theme.lineStrong : Theme.line

        Behavior on border.color {
            ColorAnimation {
                duration: Theme.durFast
            }
        }
    }
}
