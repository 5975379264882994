import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "theme"
import "ProjectLinks.js" as ProjectLinks

// Adds a host by its address, and offers cloud hosts where they are rented
// out. The window's texts keep the window's translation context.
NavigableDialog {
    id: addPcDialogPopup
    objectName: "addPcDialog"
    property string label: qsTranslate("main", "Enter the IP address of your host PC:")
    readonly property bool offersCloudHosts: SystemProperties.hasBrowser
        && (StreamingPreferences.language === StreamingPreferences.LANG_ZH_CN
            || (StreamingPreferences.language === StreamingPreferences.LANG_AUTO && Qt.locale().name === "zh_CN"))

    standardButtons: Dialog.Ok | Dialog.Cancel

    onOpened: {
        editText.forceActiveFocus()
        oskHint.decideAtOpening()
    }
    onAccepted: {
        if (editText.text !== "")
            ComputerManager.addNewHostManually(editText.text.trim())
    }
    onClosed: editText.clear()

    ColumnLayout {
        spacing: Theme.spaceSm

        BodyText {
            Layout.fillWidth: true
            text: addPcDialogPopup.label
            sizeRole: BodyText.Prompt
            font.weight: Font.DemiBold
        }

        HardTextField {
            id: editText
            objectName: "addPcField"
            Layout.fillWidth: true
            Layout.minimumWidth: 260
            placeholderText: "192.168.1.100"
            focus: true
            Keys.onReturnPressed: addPcDialogPopup.accept()
            Keys.onEnterPressed: addPcDialogPopup.accept()
        }

        OnScreenKeyboardHint {
            id: oskHint
        }

        // Having no host of one's own is where a user who opens this
        // dialog is most likely stuck.
        ColumnLayout {
            objectName: "cloudHostOffer"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSm
            spacing: Theme.spaceSm
            visible: addPcDialogPopup.offersCloudHosts

            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: Theme.line
            }
            MicroLabel {
                Layout.fillWidth: true
                text: qsTranslate("main", "No host PC of your own?")
                elide: Text.ElideNone
                wrapMode: Text.Wrap
            }
            BodyText {
                Layout.fillWidth: true
                text: qsTranslate("main", "%1 rents out cloud hosts that are ready to stream.").arg(ProjectLinks.cloudHostingName)
                wrapMode: Text.Wrap
            }
            HardButton {
                objectName: "cloudHostButton"
                text: qsTranslate("main", "Learn more")
                // Never takes the first focus from the address field.
                focusPolicy: Qt.TabFocus
                onClicked: Qt.openUrlExternally(ProjectLinks.cloudHosting)
            }
        }
    }
}
