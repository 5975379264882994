import QtQuick
import QtQuick.Controls
import "theme"

// One app of the host as a hard card with its cover. Everything the tile
// draws lives in tileBody and not in the card: the card is the delegate's
// background, stacked below the delegate, and would never see a press.
// A running app offers Resume and Quit over its cover; every app has a
// context menu.
NavigableItemDelegate {
    id: appTile

    required property int index
    required property var model
    // The app page (AppView): its model, display choice, dialogs and stack.
    required property var page

    property alias appNameText: appNameTextLoader.item
    // Whether the cover shows the host's placeholder rather than box art.
    readonly property alias coverIsPlaceholder: appIcon.isPlaceholder
    readonly property Menu appContextMenu: contextMenu.menu
    readonly property int menuOnTile: contextMenu.onTile
    readonly property int menuAtPointer: contextMenu.atPointer
    property alias pendingMenuRequest: contextMenu.pendingRequest
    readonly property bool active: hovered || highlighted
    property real tileShift: active ? -3 : 0

    Behavior on tileShift {
        NumberAnimation {
            duration: Theme.durFast
            easing.type: Theme.easing
        }
    }

    width: Theme.appTileWidth
    height: Theme.appTileHeight
    padding: 0
    opacity: appTile.model.hidden ? 0.4 : 1.0

    background: Panel {
        objectName: "card"
        lifted: appTile.active
        liftShift: appTile.tileShift
        fill: Theme.ink
        borderColor: appTile.active ? Theme.accent : Theme.line
        accentBarColor: Theme.acid
        accentBarWidth: appTile.model.running ? Theme.accentBarStrong : 0
    }

    contentItem: Item {}

    // Starts or resumes this app; another running app is quit first when
    // the user agrees, and is left alone when the page launches by itself.
    function launchOrResumeSelectedApp(quitExistingApp: bool) {
        const runningId = page.appModel.getRunningAppId()
        if (runningId !== 0 && runningId !== model.appid) {
            if (quitExistingApp)
                page.askToQuitFor(model.appid, model.name)
            return
        }
        page.startStream(index, model.name, String(model.boxart), runningId === model.appid)
    }

    function doQuitGame() {
        page.askToQuit()
    }

    function openContextMenu(atPointer: bool) {
        contextMenu.open(atPointer)
    }

    // A running tile offers its buttons instead of launching on a click.
    onClicked: {
        if (!model.running)
            launchOrResumeSelectedApp(true)
    }
    onPressed: contextMenu.pointerPoint = Qt.point(pressX, pressY)
    onPressAndHold: openContextMenu(true)
    // The delegate's own handlers emit clicked() for these keys first.
    Keys.onReturnPressed: {
        if (model.running)
            openContextMenu(false)
    }
    Keys.onEnterPressed: {
        if (model.running)
            openContextMenu(false)
    }
    Keys.onMenuPressed: openContextMenu(false)

    Item {
        id: tileBody
        objectName: "tileBody"

        readonly property int barInset: appTile.model.running ? Theme.accentBarStrong : 0

        x: appTile.tileShift + 1 + barInset
        y: appTile.tileShift + 1
        width: appTile.width - 2 - barInset
        height: appTile.height - 2
        clip: true

        Backdrop {
            id: appIcon
            objectName: "appIcon"

            property bool isPlaceholder: false

            anchors.fill: parent
            source: appTile.model.boxart

            // By the URL alone: the box-art service maps every host
            // placeholder to this resource, whatever size it is decoded at.
            function updatePlaceholder() {
                isPlaceholder = String(source) === "qrc:/res/no_app_image.png"
            }
            onSourceChanged: updatePlaceholder()
            Component.onCompleted: updatePlaceholder()

            ToolTip.text: appTile.model.name
            ToolTip.delay: 1000
            ToolTip.timeout: 5000
            ToolTip.visible: appTile.active
                             && (nameLabel.truncated || ((appNameTextLoader.item as Text)?.truncated ?? false))
        }

        // Synchronous, so that all placeholder names appear together.
        Loader {
            id: appNameTextLoader
            objectName: "appNameTextLoader"
            active: appIcon.isPlaceholder
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            // While running, the upper part is left to the resume and quit buttons.
            height: appTile.model.running ? 175 : parent.height

            Component.onCompleted: setSource(Qt.resolvedUrl("AppTilePlaceholderName.qml"), { tile: appTile })
        }

        Rectangle {
            id: infoBar
            objectName: "infoBar"
            visible: !appIcon.isPlaceholder
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: infoColumn.implicitHeight + 2 * Theme.spaceSm
            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.92)

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: Theme.line
            }

            Column {
                id: infoColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.spaceSm
                anchors.rightMargin: Theme.spaceSm
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    id: nameLabel
                    objectName: "nameLabel"
                    width: infoColumn.width
                    text: appTile.model.name
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontSans
                    font.pointSize: Theme.fontRowTitle
                    font.weight: Font.DemiBold
                    font.letterSpacing: Theme.trackingTight(Theme.fontRowTitle)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                MicroLabel {
                    objectName: "directLaunchMark"
                    width: infoColumn.width
                    text: qsTr("Direct Launch")
                    color: Theme.accent
                    visible: appTile.model.directLaunch
                    height: visible ? implicitHeight : 0
                }
            }
        }

        // Built only while the app runs; it stops above the info bar so the
        // name stays readable.
        Loader {
            id: runningOverlayLoader
            objectName: "runningOverlayLoader"
            active: appTile.model.running
            asynchronous: true
            anchors.fill: parent
            anchors.bottomMargin: infoBar.visible ? infoBar.height : 0

            Component.onCompleted: setSource(Qt.resolvedUrl("AppTileRunningOverlay.qml"), { tile: appTile })
        }

        // The status marks paint last, over the overlay's dim: they are
        // the brightest things on the tile.
        Rectangle {
            objectName: "liveGlow"
            anchors.fill: liveBadge
            anchors.margins: -3
            color: Theme.acidGlow
            visible: liveBadge.visible
        }

        Rectangle {
            id: liveBadge
            objectName: "liveBadge"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: Theme.spaceSm
            anchors.topMargin: Theme.spaceSm
            width: liveText.implicitWidth + 2 * Theme.spaceSm
            height: liveText.implicitHeight + 2 * Theme.spaceXs
            color: Theme.acid
            visible: appTile.model.running

            MicroLabel {
                id: liveText
                objectName: "liveText"
                anchors.centerIn: parent
                text: "\u25CF " + qsTr("Live")
                color: Theme.ink
            }
        }

        Rectangle {
            objectName: "hiddenBadge"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: Theme.spaceSm
            anchors.topMargin: Theme.spaceSm
            width: hiddenText.implicitWidth + 2 * Theme.spaceSm
            height: hiddenText.implicitHeight + 2 * Theme.spaceXs
            color: Theme.surface2
            border.width: 1
            border.color: Theme.lineStrong
            visible: appTile.model.hidden

            MicroLabel {
                id: hiddenText
                objectName: "hiddenText"
                anchors.centerIn: parent
                text: qsTr("Hidden")
            }
        }
    }

    TileContextMenu {
        id: contextMenu
        page: appTile.page
        owner: appTile
        loaderName: "appContextMenuLoader"
        menuSource: Qt.resolvedUrl("AppTileMenu.qml")
    }
}
