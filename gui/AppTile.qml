import QtQuick
import QtQuick.Controls
import QtQuick.Window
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

    // The delegates of a view or repeater and the components of a loader see
    // this document's ids; Qt 6.4's linter does not (6.5's "pragma
    // ComponentBehavior: Bound" lets it).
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

        Image {
            id: appIcon
            objectName: "appIcon"

            property bool isPlaceholder: false
            readonly property real requestedDpr: Window.window !== null ? Screen.devicePixelRatio : 1

            anchors.fill: parent
            source: appTile.model.boxart
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            sourceSize.width: Math.max(1, Math.ceil(width * requestedDpr))
            sourceSize.height: Math.max(1, Math.ceil(height * requestedDpr))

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

            sourceComponent: Text {
                objectName: "appNameText"
                text: appTile.model.name // qmllint disable unqualified
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontSans
                font.pointSize: 20
                font.weight: Font.ExtraBold
                font.letterSpacing: Theme.trackingTight(20)
                leftPadding: Theme.spaceLg
                rightPadding: Theme.spaceLg
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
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

            sourceComponent: Item {
                objectName: "runningOverlay"

                // Real covers are darkened so the buttons read; the
                // placeholder is flat grey already.
                Rectangle {
                    objectName: "overlayDim"
                    anchors.fill: parent
                    color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.55)
                    visible: !appIcon.isPlaceholder // qmllint disable unqualified
                }

                Row {
                    objectName: "overlayButtons"
                    anchors.centerIn: parent
                    // Clear of the large name a placeholder shows below.
                    anchors.verticalCenterOffset: appIcon.isPlaceholder ? -70 : 0 // qmllint disable unqualified
                    spacing: Theme.spaceMd

                    // No focus: a click leaves the keyboard focus where it
                    // was; keys and gamepad reach these through the menu.
                    HardButton {
                        objectName: "resumeButton"
                        width: 62
                        height: 62
                        focusPolicy: Qt.NoFocus
                        icon.source: "qrc:/res/play_arrow_FILL1_wght700_GRAD200_opsz48.svg"
                        icon.width: 34
                        icon.height: 34
                        icon.color: Theme.text
                        ToolTip.text: qsTr("Resume Game")
                        ToolTip.delay: 1000
                        ToolTip.timeout: 3000
                        ToolTip.visible: hovered
                        onClicked: appTile.launchOrResumeSelectedApp(true) // qmllint disable unqualified
                    }
                    HardButton {
                        objectName: "quitButton"
                        width: 62
                        height: 62
                        focusPolicy: Qt.NoFocus
                        icon.source: "qrc:/res/stop_FILL1_wght700_GRAD200_opsz48.svg"
                        icon.width: 34
                        icon.height: 34
                        icon.color: Theme.danger
                        ToolTip.text: qsTr("Quit Game")
                        ToolTip.delay: 1000
                        ToolTip.timeout: 3000
                        ToolTip.visible: hovered
                        onClicked: appTile.doQuitGame() // qmllint disable unqualified
                    }
                }
            }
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
        loaderName: "appContextMenuLoader"
        menuComponent: AppTileMenu {
            tile: appTile // qmllint disable unqualified
        }
    }
}
