import QtQuick.Controls
import ComputerModel 1.0

// Asks before a host is removed. The page's texts keep the page's
// translation context.
NavigableMessageDialog {
    objectName: "deletePcDialog"
    // The page's, given at each opening: a dialog made on demand
    // reaches nothing of the page by itself.
    property ComputerModel computerModel: null
    property int pcIndex: -1
    property string pcName: ""
    standardButtons: Dialog.Ok | Dialog.Cancel
    text: qsTranslate("PcView", "Are you sure you want to remove '%1'?").arg(pcName)
    onAccepted: {
        if (pcIndex >= 0)
            computerModel.deleteComputer(pcIndex)
    }
}
