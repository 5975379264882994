import QtQuick.Controls

// The portable installer's progress: no buttons, closed only by Escape,
// reopened by its next status. The window's texts keep the window's
// translation context.
NavigableMessageDialog {
    objectName: "portableUpdateDialog"
    closePolicy: Popup.CloseOnEscape
    showSpinner: true
    text: qsTranslate("main", "Preparing update...")
}
