import QtQuick

// The error a stream ended with, shown once the window is back; the stream
// page fills the text while the stream starts and runs.
ErrorMessageDialog {
    objectName: "streamSegueErrorDialog"
    property bool quitAfter: false
    onClosed: {
        // The stream ended with an error: the run ends, and the stream
        // launcher, which saw the error, gives the exit code.
        if (quitAfter)
            Qt.quit()
        // The stream page expects an empty dialog at each stream's start.
        text = ""
    }
}
