import QtQuick

// One host's app page as the window shell knows it (the host page sets
// objectName to the host's name). The app grid replaces this document.
FocusScope {
    property int computerIndex: -1
    property bool showHiddenGames: false
    property bool hasMultipleAddresses: false
    readonly property bool usesOwnBackground: true

    // The address and display dialogs come with the app grid.
    function openIpDialog() {
    }
    function openDisplayDialog() {
    }
}
