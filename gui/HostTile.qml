import QtQuick
import QtQuick.Controls
import ComputerManager 1.0
import "theme"
import "HostAvatar.js" as HostAvatar

// One host of the host page: a moon disc coloured and turned by the host's
// name, its state icon or a spinner while the state is unknown, and the name.
NavigableItemDelegate {
    id: hostTile

    required property int index
    required property string name
    required property bool online
    required property bool paired
    required property bool statusUnknown
    required property bool wakeable
    required property bool serverSupported
    required property string details
    required property var page

    readonly property Menu pcContextMenu: contextMenu.menu
    property alias pendingMenuRequest: contextMenu.pendingRequest

    function openContextMenu(atCursor: bool) {
        contextMenu.open(atCursor)
    }

    grid: page
    width: Theme.hostTileSize
    height: Theme.hostTileSize

    onClicked: {
        if (!page.activateHost(index, name, online, paired, serverSupported))
            openContextMenu(false)
    }
    onPressed: contextMenu.pointerPoint = Qt.point(pressX, pressY)
    onPressAndHold: openContextMenu(true)
    Keys.onMenuPressed: openContextMenu(false)
    Keys.onDeletePressed: page.askDelete(index, name)

    Rectangle {
        id: pcIcon
        objectName: "pcIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: Theme.hostAvatarSize
        height: Theme.hostAvatarSize
        radius: width / 2
        color: HostAvatar.colorOf(hostTile.name)

        Image {
            id: moonMask
            objectName: "moonMask"
            property real rotationAngle: HostAvatar.angleOf(hostTile.name)
            anchors.fill: parent
            source: "qrc:/res/moon-mask.png"
            opacity: 0.7
            fillMode: Image.PreserveAspectFit
            rotation: rotationAngle
        }

        Text {
            objectName: "initial"
            anchors.centerIn: parent
            text: HostAvatar.initialOf(hostTile.name)
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: Math.trunc(pcIcon.width * 0.6)
            color: pcIcon.color
        }
    }

    Image {
        id: stateIcon
        objectName: "stateIcon"
        anchors.right: pcIcon.right
        anchors.bottom: pcIcon.bottom
        anchors.rightMargin: 5
        anchors.bottomMargin: 5
        opacity: 0.8
        visible: !hostTile.statusUnknown && !(hostTile.online && hostTile.paired)
        source: !hostTile.online ? "qrc:/res/warning_FILL1_wght300_GRAD200_opsz24.svg" : "qrc:/res/baseline-lock-24px.svg"
        sourceSize.width: hostTile.online ? 28 : 32
        sourceSize.height: hostTile.online ? 28 : 32
    }

    Rectangle {
        objectName: "statusUnknownSpinner"
        anchors.centerIn: pcIcon
        width: Theme.hostAvatarSize
        height: Theme.hostAvatarSize
        color: "transparent"
        visible: hostTile.statusUnknown

        Image {
            id: spinnerImage
            anchors.centerIn: parent
            width: Theme.hostAvatarSize
            height: Theme.hostAvatarSize
            source: "qrc:/res/loading.svg"
            sourceSize.width: Theme.hostAvatarSize
            sourceSize.height: Theme.hostAvatarSize

            OnScreen {
                id: spinnerOnScreen
            }

            // Turns only while hosts are being asked: with polling stopped
            // (the window never activated, or hidden) nothing is in progress.
            RotationAnimation on rotation {
                objectName: "statusUnknownTurn"
                from: 0
                to: 360
                duration: 1500
                loops: Animation.Infinite
                running: spinnerOnScreen.shown && ComputerManager.pollingActive
            }
        }
    }

    Label {
        objectName: "pcNameText"
        anchors.top: pcIcon.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        width: parent.width
        text: hostTile.name
        textFormat: Text.PlainText
        font.pointSize: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }

    TileContextMenu {
        id: contextMenu
        page: hostTile.page
        owner: hostTile
        loaderName: "pcContextMenuLoader"
        menuSource: Qt.resolvedUrl("HostTileMenu.qml")
    }
}
