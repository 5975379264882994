import QtQuick
import "../theme"

// The panel that holds the rows of a settings page: accent bar, optional
// wide-tracked title and subtitle, and a column for the rows. It hides when
// none of its rows applies. It asks the rows' `applicable`, never their
// `visible`: a row reads invisible whenever its page is hidden, and a card
// that judged by that would hide for good.
Item {
    id: card

    property string title: ""
    property string subtitle: ""
    default property alias cardContent: contentColumn.data
    // Visual children only: dialogs and models declared in a card are not
    // content. A child without `applicable` always counts.
    readonly property bool hasVisibleContent: {
        const children = contentColumn.children
        for (let i = 0; i < children.length; i++) {
            const applicable = (children[i] as QtObject)["applicable"]
            if (applicable === undefined || applicable === true)
                return true
        }
        return false
    }

    width: parent ? parent.width : 0
    visible: hasVisibleContent
    height: visible ? implicitHeight : 0
    implicitHeight: layout.implicitHeight + 2 * Theme.spaceLg + Theme.shadowOffset

    // The 6 px right and below hold the panel's hard shadow inside the card.
    Panel {
        anchors.fill: parent
        anchors.rightMargin: Theme.shadowOffset
        anchors.bottomMargin: Theme.shadowOffset
        fill: Theme.surfaceLayer
        accentBarColor: Theme.accent
        accentBarWidth: Theme.accentBar

        Column {
            id: layout
            objectName: "cardLayout"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spaceLg
            spacing: Theme.spaceMd

            Column {
                objectName: "cardHeader"
                width: parent.width
                spacing: Theme.spaceXs
                visible: card.title !== ""

                Text {
                    objectName: "cardTitle"
                    width: parent.width
                    text: card.title
                    textFormat: Text.PlainText
                    // The start side: mirrored with the layout, whatever the text.
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.accent
                    font.family: Theme.fontSans
                    font.pointSize: Theme.fontCardTitle
                    font.weight: Font.ExtraBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: Theme.tracking(Theme.fontCardTitle, 0.08)
                }

                BodyText {
                    objectName: "cardSubtitle"
                    width: parent.width
                    text: card.subtitle
                    // The start side: mirrored with the layout, whatever the text.
                    horizontalAlignment: Text.AlignLeft
                    visible: text !== ""
                    color: Theme.textSettingsSubtitle
                    sizeRole: BodyText.Subtitle
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
            }

            Column {
                id: contentColumn
                objectName: "cardContent"
                width: parent.width
                spacing: Theme.spaceSm
            }
        }
    }
}
