pragma ComponentBehavior: Bound
import QtQuick

// Joins saved screenshots into one labelled picture: `shots` is a list of
// { label, path } in reading order.
Rectangle {
    id: sheet

    property var shots: []
    property int columns: 5
    readonly property bool ready: loadedCount === shots.length
    property int loadedCount: 0

    width: grid.width + 24
    height: grid.height + 24
    color: "#0F1115"

    Grid {
        id: grid
        x: 12
        y: 12
        columns: sheet.columns
        spacing: 10
        Repeater {
            model: sheet.shots
            Column {
                required property var modelData
                spacing: 2
                Image {
                    source: "file://" + parent.modelData.path
                    cache: false
                    onStatusChanged: if (status === Image.Ready) sheet.loadedCount++
                }
                Text {
                    text: parent.modelData.label
                    textFormat: Text.PlainText
                    color: "#AEB3AB"
                    font.family: "DM Mono"
                    font.pointSize: 8
                }
            }
        }
    }
}
