import QtQuick
import "theme"

// The app's name in large letters over the placeholder cover of a tile.
Text {
    required property AppTile tile

    objectName: "appNameText"
    text: tile.model.name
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
