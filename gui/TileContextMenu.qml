import QtQuick
import QtQuick.Controls

// A tile's context menu and its right click. The menu is built in the
// background; a request made before it exists is kept and carried out once
// it is built, but only while the tile's page is the current one. Asked for
// by the pointer, the menu opens where the press or the right click was: a
// touch moves no mouse cursor, so the menu cannot follow the cursor.
Item {
    id: tileMenu

    // The tile's page, as a StackView page.
    required property Item page
    // The tile, and the menu's document: a menu whose required property
    // "tile" is given that tile.
    required property Item owner
    required property url menuSource
    property alias loaderName: menuLoader.objectName
    readonly property Menu menu: menuLoader.item as Menu

    // The request that waits for the menu: none, on the tile, at the pointer.
    readonly property int onTile: 1
    readonly property int atPointer: 2
    property int pendingRequest: 0
    // Where the pointer asked for the menu, in the tile's coordinates.
    property point pointerPoint: Qt.point(0, 0)

    function open(whereThePointerIs: bool) {
        const builtMenu = menuLoader.item as Menu
        if (builtMenu === null) {
            pendingRequest = whereThePointerIs ? atPointer : onTile
            return
        }
        pendingRequest = 0
        if (whereThePointerIs)
            builtMenu.popup(pointerPoint.x, pointerPoint.y)
        else
            builtMenu.open()
    }

    anchors.fill: parent

    // Right clicks only: left presses still reach the tile and its buttons.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => {
            tileMenu.pointerPoint = Qt.point(mouse.x, mouse.y)
            tileMenu.open(true)
        }
    }

    Loader {
        id: menuLoader
        asynchronous: true
        Component.onCompleted: setSource(tileMenu.menuSource, { tile: tileMenu.owner })
        onLoaded: {
            if (tileMenu.pendingRequest === 0)
                return
            if (tileMenu.page.StackView.status === StackView.Active)
                tileMenu.open(tileMenu.pendingRequest === tileMenu.atPointer)
            else
                tileMenu.pendingRequest = 0
        }
    }
}
