import QtQuick

// The settings area as the window shell knows it: its title and the fact
// that it draws the background itself. The settings shell replaces this
// document.
FocusScope {
    objectName: qsTr("Settings")
    readonly property bool usesOwnBackground: true
}
