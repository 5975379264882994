import QtQuick
import QtQuick.Controls

// The context menu of a host tile: its status, and what can be done with
// the host in that state.
NavigableMenu {
    id: menu

    required property HostTile tile

    initiator: tile
    parent: tile
    x: 0
    y: 0

    MenuItem {
        objectName: "statusItem"
        text: qsTr("PC Status: %1").arg(menu.tile.online ? qsTr("Online") : qsTr("Offline"))
        font.bold: true
        enabled: false
    }
    NavigableMenuItem {
        objectName: "viewAllAppsItem"
        parentMenu: menu
        text: qsTr("View All Apps")
        visible: menu.tile.online && menu.tile.paired
        onTriggered: menu.tile.page.openAppView(menu.tile.index, menu.tile.name, true)
    }
    NavigableMenuItem {
        objectName: "selectAddressItem"
        parentMenu: menu
        text: qsTr("Select Connection IP")
        visible: menu.tile.online && menu.tile.paired
                 && menu.tile.index >= 0 && menu.tile.page.computerModel.hasMultipleConnectionAddresses(menu.tile.index)
        onTriggered: menu.tile.page.showAddressSelectionForComputer(menu.tile.index, menu.tile.name, false)
    }
    NavigableMenuItem {
        objectName: "wakeItem"
        parentMenu: menu
        text: qsTr("Wake PC")
        visible: !menu.tile.online && menu.tile.wakeable
        onTriggered: menu.tile.page.computerModel.wakeComputer(menu.tile.index)
    }
    NavigableMenuItem {
        objectName: "testNetworkItem"
        parentMenu: menu
        text: qsTr("Test Network")
        onTriggered: menu.tile.page.testNetwork(menu.tile.index)
    }
    NavigableMenuItem {
        objectName: "renameItem"
        parentMenu: menu
        text: qsTr("Rename PC")
        onTriggered: menu.tile.page.askRename(menu.tile.index, menu.tile.name)
    }
    NavigableMenuItem {
        objectName: "deleteItem"
        parentMenu: menu
        text: qsTr("Delete PC")
        onTriggered: menu.tile.page.askDelete(menu.tile.index, menu.tile.name)
    }
    NavigableMenuItem {
        objectName: "detailsItem"
        parentMenu: menu
        text: qsTr("View Details")
        onTriggered: menu.tile.page.showDetails(menu.tile.details)
    }
}
