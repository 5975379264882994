import QtQuick
import QtQuick.Controls
import QtQuick.Window
import ComputerManager 1.0

// Stands on the stack while an app is quit on the host: calls the quit
// function it was given, waits as long as the host takes, and then streams
// the app its creator prepared, or reports the failure and leaves. The
// window's wallpaper shows behind it. Like the stream page it lets itself
// go once it is off the stack.
Item {
    id: page

    property string appName
    property var quitRunningAppFn
    // A Session prepared for the app to stream after the quit, or null.
    property QtObject nextSession: null
    property string nextAppName
    property string nextBoxArtUrl
    property string stageText: qsTr("Quitting %1...").arg(appName)
    // The stream page this page stands in for while its session quits the
    // app; null when the quit is this page's own.
    property StreamSegue streamPage: null

    property StackView pageStack: null
    // The application window (main.qml): its page factory, toolbar and
    // error dialog have no type of their own for the linter, hence var.
    property var shell: null
    property bool removed: false

    function quitAppCompleted(error) {
        if (error !== undefined) {
            errorDialog.text = error
            errorDialog.open()
            console.error(error)
        }
        if (error === undefined && nextSession !== null) {
            const streamSegue = shell.createPage(Qt.resolvedUrl("StreamSegue.qml"), {
                                                     appName: nextAppName,
                                                     boxArtUrl: nextBoxArtUrl,
                                                     session: nextSession
                                                 })
            if (streamSegue !== null) {
                pageStack.replace(pageStack.currentItem, streamSegue)
                return
            }
        }
        pageStack.pop()
    }

    function releaseWhenDone() {
        // The dialog is the page's own: it stays until it is closed.
        if (removed && !errorDialog.visible)
            page.destroy()
    }

    StackView.onActivated: {
        pageStack = StackView.view
        shell = Window.window
        shell.pageToolBar.shown = false
        ComputerManager.quitAppCompleted.connect(quitAppCompleted)
        if (quitRunningAppFn) {
            // Once: a page that comes back to the top does not quit again.
            const quit = quitRunningAppFn
            quitRunningAppFn = undefined
            quit()
        }
    }

    StackView.onDeactivating: {
        shell.pageToolBar.shown = true
        ComputerManager.quitAppCompleted.disconnect(quitAppCompleted)
    }

    StackView.onRemoved: {
        removed = true
        releaseWhenDone()
    }

    // Standing in for a stream page whose session still reports to it, the
    // page must not be left: the session pops it when it has finished.
    Keys.onPressed: event => {
        if (page.streamPage !== null && page.streamPage.session !== null
                && (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                    || event.key === Qt.Key_Menu || event.key === Qt.Key_Hangup))
            event.accepted = true
    }

    StageColumn {
        id: stageColumn
        anchors.centerIn: parent
        text: page.stageText
    }

    ErrorMessageDialog {
        id: errorDialog
        objectName: "quitErrorDialog"
        // Shown after the page has left the stack, which hides the page.
        parent: Overlay.overlay
        onClosed: page.releaseWhenDone()
    }
}
