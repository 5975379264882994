import QtQuick
import "../theme"

// Holds the place of the display page in the settings page until that page is
// built: a column as wide as its parent, as high as what it shows, with one
// control for the focus chain.
Column {
    id: page
    signal languageChanged

    width: parent ? parent.width : 0
    spacing: Theme.spaceLg

    HardButton {
        objectName: "displayPageControl"
        text: "Display"
    }
}
