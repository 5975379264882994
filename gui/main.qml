import QtQuick
import QtQuick.Window

// Minimal application window until the interface shell lands: it shows the
// name of the page the process was started with.
Window {
    id: window
    width: 1280
    height: 720
    visible: true

    // Set by the program before loading, with the window's title.
    required property string initialView

    Text {
        anchors.centerIn: parent
        text: window.initialView
        font.pixelSize: 24
    }
}
