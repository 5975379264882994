import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ComputerManager 1.0

// What the first pages of the command-line actions (pair, quit, stream)
// share: the stage column in the middle, the error dialog whose closing ends
// the application, and the start on the first activation. No background of
// its own: the window's shows behind it. No deactivation handler: the
// launcher reports to the page for the whole run.
Item {
    id: page

    property alias stageIndicator: stageIndicator
    property alias errorDialog: errorDialog

    // Emitted on the first activation, after the toolbar was told to hide
    // and before the launcher runs: the page connects its handlers to the
    // launcher's signals here, since execute reports its first stage before
    // it returns.
    signal starting(var launcher)

    // The window (main.qml), which makes the pages and holds the toolbar;
    // its parts have no type data for the linter, hence var.
    function applicationWindow(): var {
        return Window.window
    }

    // The launcher of this action, an input of the window.
    function actionLauncher(): var {
        return applicationWindow().launcher
    }

    StackView.onActivated: {
        // Back from a page pushed over this one (settings): already running.
        if (actionLauncher().isExecuted())
            return
        applicationWindow().pageToolBar.shown = false
        starting(actionLauncher())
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
