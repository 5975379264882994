import QtQuick

// The host page as the window shell knows it: its title and the fact that it
// draws the background itself. The host grid replaces this document.
FocusScope {
    objectName: qsTr("Computers")
    readonly property bool usesOwnBackground: true
}
