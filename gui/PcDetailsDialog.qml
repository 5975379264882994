import QtQuick.Controls

// What the host page knows of one host, as text.
NavigableMessageDialog {
    objectName: "showPcDetailsDialog"
    property string pcDetails: ""
    standardButtons: Dialog.Ok
    text: pcDetails
    imageSrc: "qrc:/res/baseline-help_outline-24px.svg"
}
