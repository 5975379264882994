import QtQuick
import QtQuick.Controls
import ComputerManager 1.0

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

    // No deactivation handler: the launcher reports to this page for the
    // whole run.
    StackView.onActivated: {
        if (actionLauncher().isExecuted())
            return
        applicationWindow().pageToolBar.shown = false
        actionLauncher().searchingComputer.connect(onSearchingComputer)
        actionLauncher().quittingApp.connect(onQuittingApp)
        actionLauncher().failed.connect(onFailure)
        actionLauncher().execute(ComputerManager)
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
