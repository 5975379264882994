import QtQuick.Controls

// The outcome of a wallpaper save or a refused refresh. The page's texts
// keep the page's translation context.
NavigableMessageDialog {
    objectName: "saveNotification"
    title: qsTranslate("PcView", "Save result")
    standardButtons: Dialog.Ok
}
