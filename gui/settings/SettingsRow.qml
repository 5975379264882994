import QtQuick
import QtQuick.Layouts
import "../theme"

// One line of a settings card: title and description on the left, the
// page's control on the right (under the text below 520 px), a hairline to
// the next row. While the focus is inside, the row shows a fill and an
// accent bar; the control draws its own frame. `applicable` says whether
// the row belongs on this machine; containers ask it, never `visible`.
FocusScope {
    id: row

    property string title: ""
    property string description: ""
    // The description's step of the type scale (BodyText.Size).
    property int descriptionSize: BodyText.Subtitle
    property bool applicable: true
    readonly property bool stacked: width < Theme.settingsRowStackBreakpoint
    readonly property bool hoverable: controlSlot.children.length > 0
    default property alias controlContent: controlSlot.data

    width: parent ? parent.width : 0
    visible: applicable
    height: visible ? implicitHeight : 0
    implicitHeight: contentLayout.implicitHeight + 2 * Theme.spaceMd

    Rectangle {
        id: background
        objectName: "rowBackground"
        anchors.fill: parent
        radius: 0
        color: (row.hoverable && hoverArea.containsMouse) || row.activeFocus ? Theme.surface2 : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: Theme.durFast
            }
        }

        Rectangle {
            objectName: "rowAccentBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: row.activeFocus ? Theme.accentBar : 0
            visible: width > 0
            color: Theme.accent
        }

        // Not under the last child of the parent, whether that one shows
        // or not: the card's edge follows there.
        Rectangle {
            objectName: "rowDivider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.line
            visible: {
                const parentItem = row.parent
                if (parentItem === null || parentItem.children === undefined)
                    return false
                const siblings = parentItem.children
                return siblings.length > 0 && siblings[siblings.length - 1] !== row
            }
        }
    }

    // Hover only: a click on the text or the empty space does nothing.
    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    GridLayout {
        id: contentLayout
        objectName: "rowLayout"
        anchors.fill: parent
        anchors.margins: Theme.spaceMd
        columns: row.stacked ? 1 : 2
        columnSpacing: Theme.spaceLg
        rowSpacing: row.stacked ? Theme.spaceSm : 0

        Column {
            id: textColumn
            objectName: "rowText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spaceXs

            Text {
                objectName: "rowTitle"
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                // The start side: mirrored with the layout, whatever the text.
                horizontalAlignment: Text.AlignLeft
                visible: text !== ""
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontSans
                font.pointSize: Theme.fontRowTitle
                font.weight: Font.DemiBold
            }

            BodyText {
                objectName: "rowDescription"
                width: parent.width
                text: row.description
                // The start side: mirrored with the layout, whatever the text.
                horizontalAlignment: Text.AlignLeft
                visible: text !== ""
                wrapMode: Text.Wrap
                color: Theme.textSettingsSubtitle
                sizeRole: row.descriptionSize
                font.weight: Font.Medium
            }
        }

        Item {
            id: controlSlot
            objectName: "controlSlot"
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            Layout.preferredWidth: childrenRect.width
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
