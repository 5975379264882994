import QtQuick
import "theme"

// One square of the message box's activity indicator: square `step` of
// three lights up in its third of a 640 ms cycle, so the row of squares
// lights up one by one.
Rectangle {
    id: square

    property int step: 0
    property bool running: false

    width: 10
    height: 10
    color: Theme.accent
    opacity: 0.2

    // Every start begins dark, in step with the other squares.
    SequentialAnimation {
        running: square.running
        loops: Animation.Infinite
        onStopped: square.opacity = 0.2
        PauseAnimation {
            duration: square.step * 160
        }
        NumberAnimation {
            target: square
            property: "opacity"
            to: 1.0
            duration: 160
        }
        NumberAnimation {
            target: square
            property: "opacity"
            to: 0.2
            duration: 160
        }
        PauseAnimation {
            duration: (2 - square.step) * 160
        }
    }
}
