import QtQuick
import QtQuick.Controls

// First page of the pair action: starts the launcher once, shows the stage
// and the PIN to type on the host, and ends the application after the
// outcome's dialog, or at once on Escape, Back or Cancel.
CliPage {
    id: page

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...")
    }

    function onPairing(pcName, pin) {
        stageIndicator.text = qsTr("Pairing... Please enter '%1' on %2.").arg(pin).arg(pcName)
    }

    function onFailed(message) {
        stageIndicator.visible = false
        errorDialog.text = message
        errorDialog.open()
    }

    function onSuccess() {
        stageIndicator.visible = false
        pairCompleteDialog.open()
    }

    onStarting: launcher => {
        launcher.searchingComputer.connect(onSearchingComputer)
        launcher.pairing.connect(onPairing)
        launcher.failed.connect(onFailed)
        launcher.success.connect(onSuccess)
    }

    // Every way out ends the run, also while the host waits for the PIN.
    Keys.onEscapePressed: Qt.quit()
    Keys.onBackPressed: Qt.quit()
    Keys.onCancelPressed: Qt.quit()

    NavigableMessageDialog {
        id: pairCompleteDialog
        objectName: "pairCompleteDialog"
        text: qsTr("Pairing completed successfully")
        standardButtons: Dialog.Ok
        closePolicy: Popup.CloseOnEscape
        onClosed: Qt.quit()
    }
}
