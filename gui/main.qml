import QtQuick
import QtQuick.Window

// Minimal application window until the interface shell lands: it shows the
// name of the page the process was started with.
Window {
    id: window
    width: 1280
    height: 720
    visible: true
    title: Qt.application.displayName

    Text {
        anchors.centerIn: parent
        text: typeof initialView !== "undefined" ? initialView : ""
        font.pixelSize: 24
    }
}
