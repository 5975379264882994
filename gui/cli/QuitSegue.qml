import QtQuick
import QtQuick.Controls

// Stands on the stack while the host quits an app: calls the quit function
// it was given once it is shown. The launcher that owns the quit reports the
// outcome; this page only shows the stage.
Item {
    id: page

    property string appName
    property var quitRunningAppFn: null

    StackView.onActivated: {
        if (quitRunningAppFn) {
            const quit = quitRunningAppFn;
            quitRunningAppFn = null;
            quit();
        }
    }

    StageColumn {
        anchors.centerIn: parent
        text: qsTr("Quitting %1...").arg(page.appName)
    }
}
