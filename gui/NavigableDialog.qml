import QtQuick
import QtQuick.Controls
import "theme"

// The shell of every dialog: modal, centred on the window, on a panel with
// the accent bar, an optional title header and a button row that keyboard
// and gamepad can walk. Closing hands the focus back to the page stack,
// before any handler of the dialog's use runs.
Dialog {
    id: dialog

    modal: true
    anchors.centerIn: Overlay.overlay

    topPadding: Theme.spaceXl
    rightPadding: Theme.spaceXl
    bottomPadding: Theme.spaceXl
    leftPadding: Theme.spaceXl + Theme.accentBar

    enter: PopupFade {
        entering: true
    }
    exit: PopupFade {
        entering: false
    }

    // Opaque: a dialog's text lies over tiles, names and box art, which
    // showed through a layer surface and made it hard to read.
    background: Panel {
        fill: Theme.surface
        accentBarColor: Theme.accent
        accentBarWidth: Theme.accentBar
    }

    // The popup drives the veil's opacity itself, so the veil's own
    // translucency lives in its colour.
    Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.66)
    }

    header: Item {
        objectName: "dialogHeader"
        visible: dialog.title !== ""
        implicitHeight: visible ? titleText.implicitHeight + Theme.spaceXl + Theme.spaceMd : 0

        Text {
            id: titleText
            objectName: "dialogTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: dialog.leftPadding
            anchors.rightMargin: dialog.rightPadding
            anchors.topMargin: Theme.spaceLg
            text: dialog.title
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontSans
            font.pointSize: Theme.fontCardTitle
            font.weight: Font.ExtraBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.tracking(Theme.fontCardTitle, 0.08)
            elide: Text.ElideRight
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: dialog.leftPadding
            anchors.rightMargin: dialog.rightPadding
            height: 1
            color: Theme.line
        }
    }

    footer: DialogButtonRow {
        visible: count > 0
        standardButtons: dialog.standardButtons

        delegate: DialogKeyButton {
            // Up only leaves the row for something above it in the dialog
            // (a form's text field); it never hops between buttons or out.
            Keys.onUpPressed: {
                if (rowNeighbour(false))
                    return
                const previous = beyondRow(false)
                for (let item = previous; item; item = item.parent) {
                    if (item === dialog.contentItem) {
                        previous.forceActiveFocus(Qt.TabFocusReason)
                        return
                    }
                }
            }
        }
    }

    onClosed: {
        // Without this, keyboard and gamepad navigation stop once a dialog
        // has been shown. `stackView` is the application window's page stack;
        // documents created outside it (tools) have none.
        const pageStack = typeof stackView !== "undefined" ? stackView : null
        if (pageStack)
            pageStack.forceActiveFocus()
    }
}
