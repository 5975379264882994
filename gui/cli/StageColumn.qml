import QtQuick
import QtQuick.Controls

// What a command-line page is doing: a large stage text over a running
// progress bar. Hiding the column stops the bar.
Column {
    property alias text: stageLabel.text
    property alias barVisible: stageSpinner.visible

    width: Math.min(parent.width - 64, 620)
    spacing: 24

    Label {
        id: stageLabel

        width: parent.width
        font.pixelSize: 32
        font.bold: true
        wrapMode: Text.WordWrap
    }

    ProgressBar {
        id: stageSpinner

        width: parent.width
        indeterminate: visible
    }
}
