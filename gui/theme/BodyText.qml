import QtQuick

// Running text in the theme's body face, size and colour. Plain text, as
// anything that may carry a name from outside must be.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.fontSans
    font.pointSize: Theme.fontBody
}
