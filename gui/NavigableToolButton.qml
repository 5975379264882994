import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "theme"

// Icon button of the toolbar. Left and Right walk the focus chain (hidden
// buttons are not in it), Return and Enter click; the white icon files are
// tinted here so every glyph has the same weight.
ToolButton {
    id: control

    property string iconSource: ""
    property int iconSize: 24
    readonly property Item __focusFrameTarget: null

    activeFocusOnTab: true
    hoverEnabled: true
    // The button shows only an icon: a screen reader reads out what its tool
    // tip says.
    Accessible.name: control.ToolTip.text
    icon.source: control.iconSource
    icon.width: control.iconSize
    icon.height: control.iconSize
    icon.color: (control.hovered || control.visualFocus || control.down) ? Theme.text : Theme.textDim
    Layout.preferredHeight: parent ? parent.height : implicitHeight

    background: Rectangle {
        radius: 0
        color: control.down ? Theme.accentSoft : control.hovered ? Theme.surface2 : "transparent"
        border.width: control.visualFocus ? 2 : control.hovered ? 1 : 0
        border.color: Theme.accent

        Behavior on color {
            ColorAnimation {
                duration: Theme.durFast
            }
        }
    }

    Keys.onReturnPressed: event => {
        event.accepted = true
        control.clicked()
    }
    Keys.onEnterPressed: event => {
        event.accepted = true
        control.clicked()
    }
    Keys.onRightPressed: event => {
        event.accepted = true
        control.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onLeftPressed: event => {
        event.accepted = true
        control.nextItemInFocusChain(false).forceActiveFocus(Qt.TabFocusReason)
    }
}
