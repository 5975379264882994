import QtQuick
import QtQuick.Controls

// First page of the stream action: starts the launcher once, shows its
// stages, asks before another running app is quit, and hands the session to
// the stream page, which ends the application after the stream.
CliPage {
    id: page

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...")
    }

    function onSearchingApp() {
        stageIndicator.text = qsTr("Loading app list...")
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

    onStarting: launcher => {
        launcher.searchingComputer.connect(onSearchingComputer)
        launcher.searchingApp.connect(onSearchingApp)
        launcher.sessionCreated.connect(onSessionCreated)
        launcher.failed.connect(onLaunchFailed)
        launcher.appQuitRequired.connect(onAppQuitRequired)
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
                page.StackView.view.push(segue)
        }

        text: qsTr("Are you sure you want to quit %1? Any unsaved progress will be lost.").arg(appName)
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: quitApp()
        onRejected: Qt.quit()
    }
}
