import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ComputerModel 1.0
import "theme"

// A new name for a host. The page's texts keep the page's translation
// context.
NavigableDialog {
    id: renamePcDialogPopup
    objectName: "renamePcDialog"
    // The page's, given at each opening (see DeletePcDialog).
    property ComputerModel computerModel: null
    property string label: qsTranslate("PcView", "Enter the new name for this PC:")
    property string originalName
    property int pcIndex: -1
    standardButtons: Dialog.Ok | Dialog.Cancel

    onOpened: {
        editText.forceActiveFocus()
        oskHint.decideAtOpening()
    }
    onClosed: editText.clear()
    onAccepted: {
        if (pcIndex >= 0 && editText.text !== "")
            computerModel.renameComputer(pcIndex, editText.text)
    }

    ColumnLayout {
        BodyText {
            Layout.fillWidth: true
            text: renamePcDialogPopup.label
            sizeRole: BodyText.Prompt
            font.weight: Font.DemiBold
        }
        HardTextField {
            id: editText
            objectName: "renameField"
            Layout.fillWidth: true
            focus: true
            placeholderText: renamePcDialogPopup.originalName
            Keys.onReturnPressed: renamePcDialogPopup.accept()
            Keys.onEnterPressed: renamePcDialogPopup.accept()
        }
        OnScreenKeyboardHint {
            id: oskHint
        }
    }
}
