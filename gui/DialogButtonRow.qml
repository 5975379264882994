import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "theme"

// The button row of the dialogs: right-aligned standard buttons standing on
// the dialog's panel (no plate of the style's own), with the keyboard and
// gamepad rules of DialogKeyButton.
DialogButtonBox {
    id: box

    leftPadding: Theme.spaceXl
    rightPadding: Theme.spaceXl
    bottomPadding: Theme.spaceXl
    topPadding: 0
    spacing: Theme.spaceSm
    alignment: Qt.AlignRight
    background: Item {}
    delegate: DialogKeyButton {}

    // Qt names the standard buttons from a catalogue of its own, which the
    // program does not carry: the names are this row's texts instead.
    readonly property var standardButtonNames: [
        [Dialog.Ok, () => qsTr("OK")],
        [Dialog.Cancel, () => qsTr("Cancel")],
        [Dialog.Close, () => qsTr("Close")],
        [Dialog.Yes, () => qsTr("Yes")],
        [Dialog.No, () => qsTr("No")],
        [Dialog.Help, () => qsTr("Help")]
    ]

    function nameStandardButtons() {
        for (const entry of standardButtonNames) {
            const button = standardButton(entry[0])
            if (button)
                button.text = Qt.binding(entry[1])
        }
    }

    onStandardButtonsChanged: nameStandardButtons()
    Component.onCompleted: nameStandardButtons()

    // The Material style colours a button row's text with its accent.
    Material.foreground: Theme.text
}
