import QtQuick
import QtQuick.Controls
import QtQuick.Window
import "theme"

// One app of the host as a hard card with its cover. Everything the tile
// draws lives in tileBody and not in the card: the card is the delegate's
// background, stacked below the delegate, and would never see a press.
NavigableItemDelegate {
    id: appTile

    required property int index
    required property var model

    property alias appNameText: appNameTextLoader.item
    readonly property bool active: hovered || highlighted
    property real tileShift: active ? -3 : 0

    Behavior on tileShift {
        NumberAnimation {
            duration: Theme.durFast
            easing.type: Theme.easing
        }
    }

    width: 220
    height: 287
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
    }
}
