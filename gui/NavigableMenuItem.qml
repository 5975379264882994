import QtQuick
import QtQuick.Controls
import "theme"

// An entry of NavigableMenu. A hidden entry takes no room and never the
// focus. Return triggers (gamepad A) without toggling a checkable entry:
// uses change the state through their model. Triggering closes the menu
// before the use's own handler runs, so a dialog that handler opens keeps
// the focus.
MenuItem {
    id: control

    // Uses may name the menu that holds the entry; the entry itself works on
    // the menu it is in.
    property Menu parentMenu: null
    property color hoverColor: Theme.surface2
    property color textColor: Theme.textDim
    property color hoverTextColor: Theme.text
    property bool showIcon: false
    property string iconSource: ""
    property int iconSize: 16
    readonly property bool active: hovered || visualFocus
    readonly property Item __focusFrameTarget: null

    enabled: visible
    height: visible ? implicitHeight : 0
    // As wide as the whole text needs (the text itself fills what the menu
    // gives, so the row cannot tell): the menu takes its widest entry.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            leftPadding + rightPadding + (checkable ? 16 + Theme.spaceSm : 0)
                            + (showIcon && iconSource !== "" ? iconSize + Theme.spaceSm : 0)
                            + Math.ceil(entryMetrics.advanceWidth))

    // The entry text's face (contentItem below).
    TextMetrics {
        id: entryMetrics
        text: control.text
        font.family: Theme.fontSans
        font.pointSize: Theme.fontRowTitle
    }
    focusPolicy: visible ? Qt.TabFocus : Qt.NoFocus
    hoverEnabled: true

    Keys.onReturnPressed: control.triggered()
    Keys.onEnterPressed: control.triggered()
    Keys.onEscapePressed: {
        if (control.menu)
            control.menu.close()
    }

    onTriggered: {
        if (control.menu)
            control.menu.close()
    }

    contentItem: Row {
        spacing: Theme.spaceSm

        // Keeps the text clear of the style's check indicator.
        Item {
            width: 16
            height: 1
            visible: control.checkable
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.showIcon && control.iconSource !== ""
            source: visible ? control.iconSource : ""
            width: control.iconSize
            height: control.iconSize
            sourceSize.width: control.iconSize
            sourceSize.height: control.iconSize
        }

        Text {
            objectName: "entryText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, control.availableWidth - x)
            text: control.text
            textFormat: Text.PlainText
            color: control.active ? control.hoverTextColor : control.textColor
            font.family: Theme.fontSans
            font.pointSize: Theme.fontRowTitle
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight

            Behavior on color {
                ColorAnimation {
                    duration: Theme.durFast
                }
            }
        }
    }

    background: Rectangle {
        objectName: "entryBackground"
        implicitWidth: 200
        implicitHeight: 34
        radius: 0
        color: control.active ? control.hoverColor : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: Theme.durFast
            }
        }

        Rectangle {
            objectName: "activeBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: control.active ? Theme.accentBar : 0
            color: Theme.accent
        }
    }
}
