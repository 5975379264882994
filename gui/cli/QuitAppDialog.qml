import QtQuick
import QtQuick.Controls

// The question before another app on the host is quit; No is the default
// answer, so one stray press of the accept key quits nothing.
Dialog {
    id: dialog

    property string appName

    anchors.centerIn: Overlay.overlay
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 64 : 640, 720)
    modal: true
    focus: true
    standardButtons: Dialog.Yes | Dialog.No
    footer: KeyButtonBox {}

    onOpened: standardButton(Dialog.No).forceActiveFocus()

    Label {
        width: parent.width
        font.pixelSize: 24
        wrapMode: Text.WordWrap
        text: qsTr("Are you sure you want to quit %1? Any unsaved progress will be lost.").arg(dialog.appName)
    }
}
