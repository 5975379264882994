import QtQuick
import QtQuick.Controls
import "theme"

// One caption button of the toolbar (minimise, maximise/restore, close): the
// glyph is drawn from rectangles, the instance picks the hover colour and
// what a click does. Pointer only: it never takes focus.
AbstractButton {
    id: control

    property string controlType: ""
    property string accessibleName: ""
    property color highlightColor: Theme.accent

    width: 44
    height: 56
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    Accessible.name: control.accessibleName
    Accessible.role: Accessible.Button

    ToolTip.delay: 700
    ToolTip.timeout: 2500
    ToolTip.visible: control.hovered
    ToolTip.text: control.accessibleName

    background: Rectangle {
        color: control.down ? Qt.darker(control.highlightColor, 1.18)
                            : control.hovered ? control.highlightColor : "transparent"

        Behavior on color {
            ColorAnimation { duration: Theme.durFast }
        }

        Rectangle {
            objectName: "separator"
            width: 1
            height: parent.height
            color: control.hovered ? Qt.rgba(15 / 255, 17 / 255, 21 / 255, 0.28) : Theme.line
        }

        Rectangle {
            objectName: "bottomBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: control.hovered ? 3 : 0
            color: Theme.ink
        }
    }

    // Kept on the control: an id inside the deferred content item would make
    // its assignment immediate.
    readonly property color __strokeColor: control.hovered || control.down ? Theme.ink : Theme.textDim

    contentItem: Item {
        readonly property color strokeColor: control.__strokeColor

        Rectangle {
            objectName: "minimizeGlyph"
            visible: control.controlType === "minimize"
            width: 13
            height: 2
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 4
            color: control.__strokeColor
        }

        Rectangle {
            objectName: "maximizeGlyph"
            visible: control.controlType === "maximize"
            width: 12
            height: 10
            anchors.centerIn: parent
            color: "transparent"
            border.width: 2
            border.color: control.__strokeColor
        }

        Item {
            objectName: "restoreGlyph"
            visible: control.controlType === "restore"
            width: 15
            height: 13
            anchors.centerIn: parent

            // Back outline first, so the front one covers it.
            Rectangle {
                x: 4
                y: 0
                width: 11
                height: 9
                color: control.hovered ? control.highlightColor : Theme.ink
                border.width: 2
                border.color: control.__strokeColor
            }

            Rectangle {
                x: 0
                y: 4
                width: 11
                height: 9
                color: control.hovered ? control.highlightColor : Theme.ink
                border.width: 2
                border.color: control.__strokeColor
            }
        }

        Item {
            objectName: "closeGlyph"
            visible: control.controlType === "close"
            width: 14
            height: 14
            anchors.centerIn: parent

            Rectangle {
                width: 17
                height: 2
                anchors.centerIn: parent
                rotation: 45
                antialiasing: true
                color: control.__strokeColor
            }

            Rectangle {
                width: 17
                height: 2
                anchors.centerIn: parent
                rotation: -45
                antialiasing: true
                color: control.__strokeColor
            }
        }
    }
}
