import QtQuick
import QtQuick.Controls
import "../theme"

// The selectable button of the ecosystem category: a plate with cut corners,
// a node, the label and a trailing marker. Being selected (the current
// choice) and having keyboard focus (where the keyboard stands) look apart.
Button {
    id: control

    property bool selected: false
    property string markerText: ">"
    // With it null the controls style draws no focus frame of its own; the
    // plate's 2 px outline shows the focus.
    readonly property Item __focusFrameTarget: null

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: Theme.spaceMd
    rightPadding: Theme.spaceMd
    // The plate is the button's own size, whatever insets the style keeps.
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0

    // On the press, also when already selected.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            control.clicked()
        }
    }

    contentItem: Content {
        label: control.text
        markerText: control.markerText
        selected: control.selected
        // Not for a press alone.
        markerLit: control.selected || control.hovered || control.visualFocus
    }

    background: Plate {
        objectName: "platformPlate"
        selected: control.selected
        active: control.selected || control.down
        highlighted: control.selected || control.down || control.hovered || control.visualFocus
        focusShown: control.visualFocus
    }

    // Node, label (wrapped, then elided) and marker; the label takes what the
    // other two leave.
    component Content: Item {
        id: content

        property string label
        property string markerText
        property bool selected
        property bool markerLit

        implicitWidth: 140
        implicitHeight: 22

        Rectangle {
            id: node
            objectName: "platformNode"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 5
            height: 5
            color: content.selected ? Theme.accentStrong : Theme.textFaint
        }

        Text {
            objectName: "platformLabel"
            anchors.left: node.right
            anchors.leftMargin: Theme.spaceSm
            anchors.right: marker.left
            anchors.rightMargin: Theme.spaceSm
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            text: content.label
            textFormat: Text.PlainText
            color: content.selected ? Theme.accentStrong : Theme.text
            font.family: Theme.fontMono
            font.pointSize: Theme.fontBody
            font.weight: Font.Medium
            // A long label (the ecosystem page's top button in most
            // languages) takes a second line rather than an ellipsis.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            id: marker
            objectName: "platformMarker"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: content.markerText
            textFormat: Text.PlainText
            color: content.markerLit ? Theme.accentStrong : Theme.textFaint
            font.family: Theme.fontMono
            font.pointSize: Theme.fontBody
            font.weight: Font.DemiBold
        }
    }

    // The plate with 6 px cuts; repainted on every change of a state it
    // shows and of its size.
    component Plate: Canvas {
        id: plate

        property bool selected
        property bool active
        property bool highlighted
        property bool focusShown

        implicitWidth: 164
        implicitHeight: 44

        onSelectedChanged: requestPaint()
        onActiveChanged: requestPaint()
        onHighlightedChanged: requestPaint()
        onFocusShownChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            const w = width
            const h = height
            const cut = 6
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
            ctx.fillStyle = plate.active ? Theme.accentSoft : plate.highlighted ? Theme.surface2 : "transparent"
            ctx.fill()
            ctx.strokeStyle = plate.highlighted ? Theme.accent : Theme.line
            ctx.lineWidth = plate.focusShown ? 2 : 1
            ctx.stroke()

            ctx.beginPath()
            ctx.moveTo(9, 1.25)
            ctx.lineTo(Math.min(w - 9, 42), 1.25)
            ctx.strokeStyle = plate.highlighted ? Theme.accentStrong : Theme.accentDim
            ctx.lineWidth = 2
            ctx.stroke()

            // Clear of the cut corners.
            if (plate.selected) {
                ctx.fillStyle = Theme.accent
                ctx.fillRect(0, cut, Theme.accentBar, h - 2 * cut)
            }
        }
    }
}
