import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ComputerManager 1.0

// First page of the stream action: starts the launcher once, shows its
// stages, asks before another running app is quit, and hands the session to
// the stream page, which ends the application after the stream.
Item {
    id: page

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...")
    }

    function onSearchingApp() {
        stageIndicator.text = qsTr("Loading app list...")
    }

    // The window (main.qml), which makes the pages; its functions have no
    // type data for the linter, hence var.
    function applicationWindow(): var {
        return Window.window
    }

    // On top of whatever is current: after a confirmed quit that is the quit
    // page, which stays beneath the stream.
    function onSessionCreated(appName, session) {
        // The stream page ends the program once the stream is over.
        const segue = applicationWindow().createPage(Qt.resolvedUrl("StreamSegue.qml"), {
                                                   "appName": appName,
                                                   "session": session,
                                                   "quitAfter": true
                                               })
        if (segue !== null)
            StackView.view.push(segue)
    }

    function onLaunchFailed(message) {
        console.error(message)
        errorDialog.text = message
        errorDialog.open()
    }

    function onAppQuitRequired(appName) {
        // Asked again while open: only the name follows.
        quitAppDialog.appName = appName
        quitAppDialog.open()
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
        actionLauncher().searchingApp.connect(onSearchingApp)
        actionLauncher().sessionCreated.connect(onSessionCreated)
        actionLauncher().failed.connect(onLaunchFailed)
        actionLauncher().appQuitRequired.connect(onAppQuitRequired)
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

    NavigableMessageDialog {
        id: quitAppDialog
        objectName: "quitAppDialog"

        property string appName: ""

        // The quit page asks the launcher, which hears the outcome itself.
        function quitApp() {
            const segue = page.applicationWindow().createPage(Qt.resolvedUrl("QuitSegue.qml"), {
                                                            "appName": quitAppDialog.appName,
                                                            "quitRunningAppFn": function () {
                                                                page.actionLauncher().quitRunningApp()
                                                            }
                                                        })
            if (segue !== null)
                StackView.view.push(segue)
        }

        text: qsTr("Are you sure you want to quit %1? Any unsaved progress will be lost.").arg(appName)
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: quitApp()
        onRejected: Qt.quit()
    }
}
