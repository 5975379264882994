import QtQuick
import QtQuick.Controls
import ComputerManager

// First page of the quit action: starts the launcher once and shows its
// stages. A successful quit ends the application from the launcher; a
// failure shows its text, and closing that dialog ends the application.
Item {
    id: page

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...");
    }

    function onQuittingApp() {
        stageIndicator.text = qsTr("Quitting app...");
    }

    function onFailure(message) {
        errorDialog.text = message;
        errorDialog.open();
    }

    StackView.onActivated: {
        if (launcher.isExecuted()) {
            return;
        }
        launcher.searchingComputer.connect(onSearchingComputer);
        launcher.quittingApp.connect(onQuittingApp);
        launcher.failed.connect(onFailure);
        launcher.execute(ComputerManager);
    }

    StageColumn {
        id: stageIndicator

        anchors.centerIn: parent
    }

    EndDialog {
        id: errorDialog

        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    }
}
