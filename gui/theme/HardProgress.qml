pragma ComponentBehavior: Bound
import QtQuick

// Indeterminate progress: a row of sheared stripes advancing one pitch per
// 520 ms. Evenly spaced stripes make the loop point invisible, so only one
// property animates. A stopped bar stays put and dims; a bar that cannot be
// seen (hidden, in a hidden or minimised window, or under a modal dialog)
// runs no animation.
Item {
    id: root

    property color barColor: Theme.acid
    property color trackColor: Theme.line
    property bool running: true
    property int stripeWidth: 10
    property int stripeGap: 8
    property real slant: 0.9
    readonly property int pitch: Math.max(1, stripeWidth + stripeGap)

    implicitHeight: 12

    OnScreen {
        id: onScreen
    }

    Rectangle {
        anchors.fill: parent
        color: root.trackColor
        opacity: 0.35
    }

    Item {
        id: viewport
        objectName: "viewport"

        property real phase: 0

        anchors.fill: parent
        clip: true

        Repeater {
            objectName: "stripes"
            // A spare stripe at each end keeps the ends filled while the row moves.
            model: Math.ceil((root.width + root.slant * root.height) / root.pitch) + 2

            Rectangle {
                required property int index
                x: (index - 1) * root.pitch + viewport.phase
                y: 0
                width: root.stripeWidth
                height: viewport.height
                color: root.running ? root.barColor : root.trackColor
                opacity: root.running ? 0.9 : 0.45
                // A shear keeps the bottom edge in place and leans the top
                // edge forward: an exact parallelogram.
                transform: Matrix4x4 {
                    matrix: Qt.matrix4x4(1, -root.slant, 0, root.slant * viewport.height,
                                         0, 1, 0, 0,
                                         0, 0, 1, 0,
                                         0, 0, 0, 1)
                }
            }
        }

        NumberAnimation {
            objectName: "phaseAnimation"
            target: viewport
            property: "phase"
            from: 0
            to: root.pitch
            duration: 520
            loops: Animation.Infinite
            running: root.running && onScreen.shown
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: root.trackColor
    }
}
