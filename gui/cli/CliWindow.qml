import QtQuick
import QtQuick.Controls

// The plain window of the command-line actions (stream, quit, pair): a page
// stack that starts with the action's page. The pages end the application
// themselves.
ApplicationWindow {
    id: window

    // Set by the program before loading, with the window's title.
    required property string initialView

    title: Qt.application.displayName
    width: 1280
    height: 720
    visible: true

    StackView {
        id: stackView

        anchors.fill: parent
        focus: true
        initialItem: window.initialView
    }
}
