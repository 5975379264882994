import QtQuick
import QtQuick.Controls

// Escape on the first page asks before the program ends. The window's texts
// keep the window's translation context.
NavigableMessageDialog {
    objectName: "quitConfirmationDialog"
    standardButtons: Dialog.Yes | Dialog.No
    text: qsTranslate("main", "Are you sure you want to quit?")
    // The message box puts the focus on No, so one press of A never quits.
    onAccepted: Qt.quit()
}
