pragma ComponentBehavior: Bound
import QtQuick
import "qrc:/gui/theme"

// Every colour token as a labelled square swatch, the type scale in both
// families and the spacing grid as bars.
Rectangle {
    id: sheet
    width: 760
    height: 600
    color: Theme.ink

    readonly property var colourTokens: ["ink", "surface", "surface2", "surfaceLayer", "surface2Layer", "line",
        "lineStrong", "text", "textDim", "textFaint", "textSettingsSubtitle", "accent", "accentStrong",
        "accentDim", "accentSoft", "acid", "acidGlow", "danger", "shadowColor"]
    readonly property var typeScale: [["fontHeroTitle", Theme.fontHeroTitle], ["fontCardTitle", Theme.fontCardTitle],
        ["fontRowTitle", Theme.fontRowTitle], ["fontBody", Theme.fontBody], ["fontCaption", Theme.fontCaption]]
    readonly property var spacingGrid: [["spaceXs", Theme.spaceXs], ["spaceSm", Theme.spaceSm], ["spaceMd", Theme.spaceMd],
        ["spaceLg", Theme.spaceLg], ["spaceXl", Theme.spaceXl]]

    Grid {
        id: swatches
        x: 12
        y: 12
        columns: 7
        spacing: 8
        Repeater {
            model: sheet.colourTokens
            Column {
                id: swatch
                required property string modelData
                spacing: 2
                Rectangle {
                    objectName: "swatch-" + swatch.modelData
                    width: 48
                    height: 48
                    color: Theme[swatch.modelData]
                    border.color: Theme.lineStrong
                    border.width: 1
                }
                Text {
                    width: 96
                    text: swatch.modelData
                    textFormat: Text.PlainText
                    color: Theme.textDim
                    font.family: Theme.fontMono
                    font.pointSize: 7
                    elide: Text.ElideRight
                }
            }
        }
    }

    Row {
        x: 12
        y: swatches.y + swatches.height + 16
        spacing: 24
        Repeater {
            model: [Theme.fontSans, Theme.fontMono]
            Column {
                id: familyColumn
                required property string modelData
                spacing: 4
                Repeater {
                    model: sheet.typeScale
                    Text {
                        required property var modelData
                        text: familyColumn.modelData + " " + modelData[1] + " pt 0123"
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: familyColumn.modelData
                        font.pointSize: modelData[1]
                    }
                }
            }
        }
    }

    Column {
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 4
        Repeater {
            model: sheet.spacingGrid
            Row {
                id: spacingRow
                required property var modelData
                spacing: 8
                Text {
                    width: 80
                    text: spacingRow.modelData[0]
                    textFormat: Text.PlainText
                    color: Theme.textDim
                    font.family: Theme.fontMono
                    font.pointSize: 8
                }
                Rectangle {
                    width: spacingRow.modelData[1] * 8
                    height: spacingRow.modelData[1]
                    color: Theme.accent
                }
            }
        }
    }
}
