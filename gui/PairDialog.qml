import QtQuick.Controls

// The PIN to enter on the host while pairing runs; the host page closes it
// when pairing ends. The page's texts keep the page's translation context.
NavigableMessageDialog {
    objectName: "pairDialog"
    property string pin: "0000"
    standardButtons: Dialog.Cancel
    closePolicy: Popup.CloseOnEscape
    text: qsTranslate("PcView", "Please enter %1 on your host PC. This dialog will close when pairing is completed.").arg(pin) + "\n\n"
          + qsTranslate("PcView", "If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.")
}
