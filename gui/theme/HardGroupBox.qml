import QtQuick
import QtQuick.Controls

// Group box whose upper-case accent title stands above a Panel with an
// accent bar. The title keeps styled text for bold and colour markup, so it
// is only ever given the interface's own fixed texts.
GroupBox {
    id: control

    property font titleFont: Qt.font({
        family: Theme.fontSans,
        pointSize: Theme.fontCardTitle
    })

    topPadding: (control.label ? control.label.implicitHeight : 0) + Theme.spaceLg
    leftPadding: Theme.spaceLg
    rightPadding: Theme.spaceLg
    bottomPadding: Theme.spaceLg

    label: Text {
        x: control.leftPadding
        width: control.availableWidth
        text: control.title
        textFormat: Text.StyledText
        color: Theme.accent
        font.family: control.titleFont.family
        font.pointSize: control.titleFont.pointSize
        font.weight: Font.ExtraBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: Theme.tracking(control.titleFont.pointSize, 0.08)
        elide: Text.ElideRight
    }

    background: Panel {
        y: control.topPadding - control.bottomPadding
        width: control.width
        height: control.height - control.topPadding + control.bottomPadding
        fill: Theme.surfaceLayer
        accentBarColor: Theme.accent
        accentBarWidth: Theme.accentBar
    }
}
