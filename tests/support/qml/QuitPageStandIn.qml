import QtQuick
import QtQuick.Controls
import ComputerManager 1.0

// Stands in for the quit transition page: it keeps what the app page hands
// it, asks for the quit once it is the active page, and keeps the outcome
// (undefined for success, else the error text) instead of moving on.
Item {
    id: page
    objectName: "quitPageStandIn"

    property string appName: ""
    property var quitRunningAppFn: null
    property var nextAppName: null
    property string nextBoxArtUrl: ""
    property var nextSession: null

    property bool completed: false
    property var outcome

    Connections {
        target: ComputerManager
        enabled: page.quitRunningAppFn !== null
        function onQuitAppCompleted(error) {
            page.outcome = error
            page.completed = true
        }
    }

    StackView.onActivated: {
        const quit = quitRunningAppFn
        if (quit !== null)
            quit()
    }
}
