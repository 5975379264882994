import QtQuick.Controls

// What the settings store tells the user once; the window adds each notice
// to the text while the box is open.
NavigableMessageDialog {
    objectName: "storeNoticeDialog"
    standardButtons: Dialog.Ok
    onClosed: text = ""
}
