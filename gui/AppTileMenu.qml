import QtQuick
import QtQuick.Controls

// The context menu of an app tile: launch or resume, quit, and the app's
// direct-launch and hidden marks. Its texts and states follow the app's
// row live.
NavigableMenu {
    id: menu

    required property AppTile tile

    initiator: tile
    parent: tile
    x: 0
    y: 0

    NavigableMenuItem {
        objectName: "launchItem"
        parentMenu: menu
        text: menu.tile.model.running ? qsTr("Resume Game") : qsTr("Launch Game")
        onTriggered: menu.tile.launchOrResumeSelectedApp(true)
    }
    NavigableMenuItem {
        objectName: "quitItem"
        parentMenu: menu
        text: qsTr("Quit Game")
        visible: menu.tile.model.running
        onTriggered: menu.tile.doQuitGame()
    }
    NavigableMenuItem {
        id: directLaunchItem
        objectName: "directLaunchItem"
        parentMenu: menu
        text: qsTr("Direct Launch")
        checkable: true
        checked: menu.tile.model.directLaunch
        // A hidden app never launches by itself.
        enabled: !menu.tile.model.hidden
        ToolTip.text: qsTr("Launch this app immediately when the host is selected, bypassing the app selection grid.")
        ToolTip.delay: 1000
        ToolTip.timeout: 3000
        ToolTip.visible: hovered
        onTriggered: {
            menu.tile.page.appModel.setAppDirectLaunch(menu.tile.index, !menu.tile.model.directLaunch)
            // A click toggled the entry itself; the model is what it shows.
            checked = Qt.binding(() => menu.tile.model.directLaunch)
        }
    }
    NavigableMenuItem {
        id: hideItem
        objectName: "hideItem"
        parentMenu: menu
        text: qsTr("Hide Game")
        checkable: true
        checked: menu.tile.model.hidden
        // A running or direct-launch app stays in sight; a hidden one can
        // always come back.
        enabled: menu.tile.model.hidden || (!menu.tile.model.running && !menu.tile.model.directLaunch)
        ToolTip.text: qsTr("Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.")
                      .arg(qsTranslate("HostTileMenu", "View All Apps"))
        ToolTip.delay: 1000
        ToolTip.timeout: 5000
        ToolTip.visible: hovered
        onTriggered: {
            menu.tile.page.appModel.setAppHidden(menu.tile.index, !menu.tile.model.hidden)
            checked = Qt.binding(() => menu.tile.model.hidden)
        }
    }
}
