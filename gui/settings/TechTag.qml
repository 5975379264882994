import QtQuick
import "../theme"

// A read-only chip: mono text, optionally led by a small accent square, on a
// dark plate with cut corners, a dim accent outline and a short bright mark
// along its top edge. It takes no input and never holds the focus.
Item {
    id: tag

    property alias text: label.text
    property bool prominent: false
    property bool showIndicator: true

    implicitWidth: content.implicitWidth + 2 * Theme.spaceLg
    implicitHeight: prominent ? 40 : 34

    Canvas {
        id: plate
        objectName: "techTagPlate"
        anchors.fill: parent
        antialiasing: true

        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            const w = width
            const h = height
            const cut = 5
            // Cleared first: after a resize nothing of the old outline stays.
            ctx.clearRect(0, 0, w, h)
            ctx.beginPath()
            ctx.moveTo(cut, 0.75)
            ctx.lineTo(w - cut, 0.75)
            ctx.lineTo(w - 0.75, cut)
            ctx.lineTo(w - 0.75, h - cut)
            ctx.lineTo(w - cut, h - 0.75)
            ctx.lineTo(cut, h - 0.75)
            ctx.lineTo(0.75, h - cut)
            ctx.lineTo(0.75, cut)
            ctx.closePath()
            ctx.fillStyle = Theme.surface2
            ctx.fill()
            ctx.strokeStyle = Theme.accentDim
            ctx.lineWidth = 1.25
            ctx.stroke()

            ctx.beginPath()
            ctx.moveTo(cut + 3, 1.25)
            ctx.lineTo(Math.min(w - cut - 3, 38), 1.25)
            ctx.strokeStyle = Theme.accentStrong
            ctx.lineWidth = 2
            ctx.stroke()
        }
    }

    Row {
        id: content
        objectName: "techTagContent"
        anchors.centerIn: parent
        spacing: Theme.spaceSm

        Rectangle {
            objectName: "techTagIndicator"
            anchors.verticalCenter: parent.verticalCenter
            width: 5
            height: 5
            color: Theme.accent
            visible: tag.showIndicator
        }

        Text {
            id: label
            objectName: "techTagLabel"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontMono
            font.pointSize: tag.prominent ? Theme.fontCardTitle : Theme.fontBody
            font.weight: tag.prominent ? Font.DemiBold : Font.Medium
        }
    }
}
