import QtQuick

// Square body with a hard shadow behind it and an optional left accent bar.
// Lifting moves the body up-left while the shadow grows by the same amount,
// so the shadow itself stays where it was.
Item {
    id: root

    property color fill: Theme.surface
    property color borderColor: Theme.line
    property int borderWidth: 1
    property color accentBarColor: Theme.accent
    property int accentBarWidth: 0
    property bool lifted: false
    property real shadowDepth: lifted ? Theme.shadowOffsetLift : Theme.shadowOffset
    property real liftShift: lifted ? -3 : 0
    default property alias content: contentArea.data

    Behavior on shadowDepth {
        NumberAnimation {
            duration: Theme.durFast
            easing.type: Theme.easing
        }
    }
    Behavior on liftShift {
        NumberAnimation {
            duration: Theme.durFast
            easing.type: Theme.easing
        }
    }
    Behavior on fill {
        ColorAnimation {
            duration: Theme.durNormal
        }
    }
    Behavior on borderColor {
        ColorAnimation {
            duration: Theme.durFast
        }
    }

    Rectangle {
        objectName: "shadow"
        x: body.x + root.shadowDepth
        y: body.y + root.shadowDepth
        width: body.width
        height: body.height
        color: Theme.shadowColor
    }

    Rectangle {
        id: body
        objectName: "body"
        x: root.liftShift
        y: root.liftShift
        width: root.width
        height: root.height
        radius: 0
        color: root.fill
        border.width: root.borderWidth
        border.color: root.borderColor

        Rectangle {
            objectName: "accentBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: root.accentBarWidth
            visible: width > 0
            color: root.accentBarColor
        }

        Item {
            id: contentArea
            objectName: "contentArea"
            anchors.fill: parent
            anchors.leftMargin: root.accentBarWidth
        }
    }
}
