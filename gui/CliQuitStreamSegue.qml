import QtQuick
import QtQuick.Controls
import ComputerManager 1.0

// The native singleton and the program's context property "launcher" carry
// no type data for qmllint 6.4.
// qmllint disable unqualified

// First page of the quit action: starts the launcher once and shows its
// stages. A successful quit ends the application from the launcher; a
// failure shows its text, and closing that dialog ends the application.
Item {
    id: page

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...")
    }

    function onQuittingApp() {
        stageIndicator.text = qsTr("Quitting app...")
    }

    function onFailure(message) {
        errorDialog.text = message
        errorDialog.open()
    }

    // No deactivation handler: the launcher reports to this page for the
    // whole run.
    StackView.onActivated: {
        if (launcher.isExecuted())
            return
        toolBar.shown = false
        launcher.searchingComputer.connect(onSearchingComputer)
        launcher.quittingApp.connect(onQuittingApp)
        launcher.failed.connect(onFailure)
        launcher.execute(ComputerManager)
    }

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
}
