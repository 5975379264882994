import QtQuick
import QtQuick.Controls
import ComputerManager

// First page of the stream action: starts the launcher once, shows its
// stages, asks before another running app is quit, and hands the session
// to the stream page, which ends the application after the stream.
Item {
    id: page

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...");
    }

    function onSearchingApp() {
        stageIndicator.text = qsTr("Loading app list...");
    }

    function onSessionCreated(appName, session) {
        const component = Qt.createComponent("StreamSegue.qml");
        const segue = component.createObject(stackView, {
            "appName": appName,
            "session": session,
            "quitAfter": true
        });
        stackView.push(segue);
    }

    function onLaunchFailed(message) {
        console.error(message);
        errorDialog.text = message;
        errorDialog.open();
    }

    function onAppQuitRequired(appName) {
        quitAppDialog.appName = appName;
        quitAppDialog.open();
    }

    StackView.onActivated: {
        if (launcher.isExecuted()) {
            return;
        }
        launcher.searchingComputer.connect(onSearchingComputer);
        launcher.searchingApp.connect(onSearchingApp);
        launcher.sessionCreated.connect(onSessionCreated);
        launcher.failed.connect(onLaunchFailed);
        launcher.appQuitRequired.connect(onAppQuitRequired);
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

    QuitAppDialog {
        id: quitAppDialog

        onAccepted: {
            const component = Qt.createComponent("QuitSegue.qml");
            const segue = component.createObject(stackView, {
                "appName": quitAppDialog.appName,
                "quitRunningAppFn": function () {
                    launcher.quitRunningApp();
                }
            });
            stackView.push(segue);
        }
        onRejected: Qt.quit()
    }
}
