import QtQuick
import QtQuick.Controls
import ComputerManager 1.0

// First page of the pair action: starts the launcher once, shows the stage
// and the PIN to type on the host, and ends the application after the
// outcome's dialog, or at once on Escape, Back or Cancel. No background of
// its own: the window's shows behind it.
Item {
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

    // The window (main.qml), whose toolbar this page hides; its parts have
    // no type data for the linter, hence var.
    function applicationWindow(): var {
        return Window.window
    }

    // The launcher of this action, the program's root-context property
    // "launcher": context properties are out of the linter's sight.
    function actionLauncher(): var {
        return launcher // qmllint disable unqualified
    }

    StackView.onActivated: {
        // Back from a page pushed over this one (settings): already running.
        if (actionLauncher().isExecuted())
            return
        applicationWindow().pageToolBar.shown = false
        // Connected first: execute reports its first stage before it returns.
        actionLauncher().searchingComputer.connect(onSearchingComputer)
        actionLauncher().pairing.connect(onPairing)
        actionLauncher().failed.connect(onFailed)
        actionLauncher().success.connect(onSuccess)
        actionLauncher().execute(ComputerManager)
    }

    // Every way out ends the run, also while the host waits for the PIN.
    Keys.onEscapePressed: Qt.quit()
    Keys.onBackPressed: Qt.quit()
    Keys.onCancelPressed: Qt.quit()

    StageColumn {
        id: stageIndicator
        objectName: "stageIndicator"
        anchors.centerIn: parent
    }

    ErrorMessageDialog {
        id: errorDialog
        objectName: "errorDialog"
        onClosed: Qt.quit()
    }

    NavigableMessageDialog {
        id: pairCompleteDialog
        objectName: "pairCompleteDialog"
        text: qsTr("Pairing completed successfully")
        standardButtons: Dialog.Ok
        closePolicy: Popup.CloseOnEscape
        onClosed: Qt.quit()
    }
}
