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

    // The Material style colours a button row's text with its accent.
    Material.foreground: Theme.text
}
