import QtQuick
import QtQuick.Controls
import ComputerManager

// The plain window of the command-line actions (stream, quit, pair): a page
// stack that starts with the action's page. The pages end the application
// themselves. While the window is shown it keeps the hosts polled, so the
// launchers see the host's app list and running app change after the host
// search has ended; a stream hides the window and so stops the polling.
ApplicationWindow {
    id: window

    // Set by the program before loading.
    required property string initialView
    property bool pollingActive: false

    function followVisibility() {
        if (visible && !pollingActive) {
            ComputerManager.startPolling();
            pollingActive = true;
        } else if (!visible && pollingActive) {
            ComputerManager.stopPollingAsync();
            pollingActive = false;
        }
    }

    title: Qt.application.displayName
    width: 1280
    height: 720
    visible: true

    onVisibleChanged: followVisibility()
    Component.onCompleted: followVisibility()

    StackView {
        id: stackView

        anchors.fill: parent
        focus: true
        initialItem: window.initialView
    }
}
