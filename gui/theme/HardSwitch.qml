import QtQuick
import QtQuick.Controls

// Square switch. Only the indicator is replaced, by SwitchTrack, which owns
// the pointer gesture. Pages write preferences from toggled(), so every user
// change emits it and nothing else does.
Switch {
    id: control

    readonly property Item __focusFrameTarget: null

    font.family: Theme.fontSans
    implicitWidth: 44
    implicitHeight: 22
    padding: 0
    spacing: 0

    indicator: SwitchTrack {
        switchControl: control
    }
}
