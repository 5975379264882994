import QtQuick
import QtQuick.Controls

// A message that ends the command-line run: closing it in any way (OK,
// Escape, a press outside when the close policy allows it) quits the
// application.
Dialog {
    property alias text: messageLabel.text

    anchors.centerIn: Overlay.overlay
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 64 : 640, 720)
    modal: true
    focus: true
    standardButtons: Dialog.Ok
    footer: KeyButtonBox {}

    onOpened: standardButton(Dialog.Ok).forceActiveFocus()
    onClosed: Qt.quit()

    Label {
        id: messageLabel

        width: parent.width
        font.pixelSize: 24
        wrapMode: Text.WordWrap
    }
}
