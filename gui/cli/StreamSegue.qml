import QtQuick
import QtQuick.Controls
import Session

// Runs one session: connects to it, initialises it with this window, shows
// its launch warnings, starts it, follows its stages, and after the stream
// either ends the application (quitAfter, clean end) or shows the error and
// ends the application when the dialog closes. The session is released when
// it says it may be deleted.
Item {
    id: page

    property Session session: null
    property string appName
    property bool quitAfter: false
    property string errorText

    function stageStarting(stage) {
        stageIndicator.text = qsTr("Starting %1...").arg(stage);
    }

    function stageFailed(stage, errorCode, failingPorts) {
        let text = qsTr("Starting %1 failed: Error %2").arg(stage).arg(errorCode);
        if (failingPorts !== "") {
            text += "\n\n" + qsTr("Check your firewall and port forwarding rules for port(s): %1").arg(failingPorts);
        }
        errorText = text;
    }

    function connectionStarted() {
        stageIndicator.visible = false;
    }

    function displayLaunchError(text) {
        console.error(text);
        errorText = text;
    }

    function quitStarting() {
        stageIndicator.text = qsTr("Quitting %1...").arg(appName);
        stageIndicator.visible = true;
        Window.window.visible = true;
    }

    function sessionFinished(portTestResult) {
        if (portTestResult !== 0 && portTestResult !== -1 && errorText !== "") {
            errorText += "\n\n" + qsTr("This PC's Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.");
        }
        if (quitAfter && errorText === "") {
            Qt.quit();
            return;
        }
        if (!quitAfter) {
            stackView.pop();
        }
        Window.window.visible = true;
        if (errorText !== "") {
            stageIndicator.visible = false;
            errorDialog.text = errorText;
            errorDialog.open();
        }
    }

    function sessionReadyForDeletion() {
        // The engine owns the session: dropping the last reference and
        // collecting deletes it now rather than at some later collection.
        session = null;
        gc();
    }

    StackView.onActivated: {
        session.stageStarting.connect(stageStarting);
        session.stageFailed.connect(stageFailed);
        session.connectionStarted.connect(connectionStarted);
        session.displayLaunchError.connect(displayLaunchError);
        session.quitStarting.connect(quitStarting);
        session.sessionFinished.connect(sessionFinished);
        session.readyForDeletion.connect(sessionReadyForDeletion);
        // The page is on screen before the session probes the decoders.
        startUp.start();
    }

    Timer {
        id: startUp

        interval: 0
        onTriggered: {
            if (!page.session.initialize(page.Window.window)) {
                page.sessionFinished(0);
                page.sessionReadyForDeletion();
                return;
            }
            const warnings = page.session.launchWarnings;
            for (let i = 0; i < warnings.length; i++) {
                console.warn(warnings[i]);
            }
            warningText.text = warnings.join("\n");
            warningText.visible = warnings.length > 0;
            // Warnings stay up for three seconds, plus time to fade.
            startSession.interval = warnings.length > 0 ? 3500 : 0;
            startSession.start();
        }
    }

    Timer {
        id: startSession

        onTriggered: {
            warningText.visible = false;
            // No collection can run while the stream holds this thread.
            gc();
            page.session.start();
        }
    }

    StageColumn {
        id: stageIndicator

        anchors.centerIn: parent
        text: qsTr("Starting %1...").arg(page.appName)
    }

    Label {
        id: warningText

        anchors.top: stageIndicator.bottom
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        font.pixelSize: 18
    }

    EndDialog {
        id: errorDialog

        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    }
}
