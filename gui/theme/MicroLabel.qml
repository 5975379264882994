import QtQuick

// Wide-tracked upper-case caption in the mono face. Plain text only: labels
// may carry names that come from outside (hosts, apps, devices).
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontMono
    font.pointSize: Theme.fontCaption
    font.capitalization: Font.AllUppercase
    font.letterSpacing: Theme.trackingCaption
    color: Theme.textDim
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
