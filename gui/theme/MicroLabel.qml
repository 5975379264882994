import QtQuick

// Wide-tracked upper-case caption in the mono face. Plain text only: labels
// may carry names that come from outside (hosts, apps, devices).
Text {
    textFormat: Text.PlainText
    // The start side, mirrored with the layout: a name in Latin letters
    // inside a right-to-left page stands where that page's texts begin.
    horizontalAlignment: Text.AlignLeft
    font.family: Theme.fontMono
    font.pointSize: Theme.fontCaption
    font.capitalization: Font.AllUppercase
    font.letterSpacing: Theme.trackingCaption
    color: Theme.textDim
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
