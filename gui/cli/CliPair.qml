import QtQuick
import QtQuick.Controls
import ComputerManager

// First page of the pair action: starts the launcher once, shows what it is
// doing and ends the application after the outcome's dialog, or at once on
// Escape, Back or Cancel.
Item {
    id: page

    focus: true

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...");
    }

    function onPairing(pcName, pin) {
        stageIndicator.text = qsTr("Pairing... Please enter '%1' on %2.").arg(pin).arg(pcName);
    }

    function onFailed(message) {
        stageIndicator.visible = false;
        errorDialog.text = message;
        errorDialog.open();
    }

    function onSuccess() {
        stageIndicator.visible = false;
        pairCompleteDialog.open();
    }

    StackView.onActivated: {
        if (launcher.isExecuted()) {
            return;
        }
        // Connected first: execute reports its first stage before it returns.
        launcher.searchingComputer.connect(onSearchingComputer);
        launcher.pairing.connect(onPairing);
        launcher.failed.connect(onFailed);
        launcher.success.connect(onSuccess);
        launcher.execute(ComputerManager);
    }

    Keys.onEscapePressed: Qt.quit()
    Keys.onBackPressed: Qt.quit()
    Keys.onCancelPressed: Qt.quit()

    StageColumn {
        id: stageIndicator

        anchors.centerIn: parent
    }

    EndDialog {
        id: errorDialog

        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    }

    EndDialog {
        id: pairCompleteDialog

        text: qsTr("Pairing completed successfully")
        closePolicy: Popup.CloseOnEscape
    }
}
