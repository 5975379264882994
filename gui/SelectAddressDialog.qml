import QtQuick
import QtQuick.Controls
import "theme"

// Choice of the address used to reach one host: the automatic entry or one
// address to pin. Applying the choice is the caller's work; the dialog only
// reports the chosen entry (the very object from `addresses`).
NavigableDialog {
    id: control

    property var addresses: []
    property string promptText: ""

    readonly property int activeIndex: {
        const entries = control.addresses || []
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i] && entries[i].isActive)
                return i
        }
        return 0
    }
    // Null whenever the list's index lies outside the entries (an emptied or
    // shortened list); every binding below tests it in the same expression.
    readonly property var currentAddress: {
        const entries = control.addresses || []
        const index = addressCombo.currentIndex
        return index >= 0 && index < entries.length ? entries[index] : null
    }
    readonly property bool hasAutoEntry: {
        const entries = control.addresses || []
        return entries.some(entry => entry && !!entry.isAuto)
    }

    signal addressSelected(var address)

    title: qsTr("Select Connection IP")
    standardButtons: Dialog.Ok | Dialog.Cancel
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Set, not taken from the content: the column lays itself out to the
    // dialog's width.
    width: Math.max(320, Math.min(560, parent ? parent.width - 80 : 480))

    onOpened: {
        addressCombo.currentIndex = control.activeIndex
        // The buttons exist only once the dialog is built; without a Down
        // target a gamepad could never leave the list for Ok and Cancel.
        addressCombo.navDownItem = control.standardButton(Dialog.Ok)
        // The opening popup may already have handed the list its focus for
        // another reason; only a fresh tab-reason focus shows the frame.
        addressCombo.focus = false
        addressCombo.forceActiveFocus(Qt.TabFocusReason)
    }
    onAccepted: {
        if (control.currentAddress !== null)
            control.addressSelected(control.currentAddress)
    }

    Column {
        width: control.availableWidth
        spacing: Theme.spaceMd

        BodyText {
            objectName: "promptText"
            width: parent.width
            text: control.promptText
            // The host page names the host here: outside text.
            sizeRole: BodyText.Prompt
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        AutoResizingComboBox {
            id: addressCombo
            objectName: "addressCombo"
            width: parent.width
            maximumWidth: parent.width
            popup.width: width
            model: control.addresses
            textRole: "display"
        }

        Text {
            objectName: "typeLine"
            width: parent.width
            visible: control.currentAddress !== null
            text: control.currentAddress !== null ? qsTr("Type: %1").arg(control.currentAddress.type || "") : ""
            textFormat: Text.PlainText
            color: Theme.textDim
            font.family: Theme.fontMono
            font.pointSize: Theme.fontBody
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "untestedWarning"
            width: parent.width
            visible: control.currentAddress !== null && !control.currentAddress.isAuto
                     && control.currentAddress.isTested === false
            text: qsTr("Warning: This address has not been verified by polling yet.")
            color: Theme.danger
            font.family: Theme.fontMono
            font.pointSize: Theme.fontCaption
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "autoNote"
            width: parent.width
            visible: control.hasAutoEntry
            text: qsTr("\"Auto\" uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.")
            color: Theme.textFaint
            font.family: Theme.fontMono
            font.pointSize: Theme.fontCaption
            wrapMode: Text.Wrap
        }
    }
}
