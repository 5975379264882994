pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import StreamingPreferences 1.0
import "theme"

// The first-run question which style of random wallpaper the host page
// shows. It only reports the choice; the window stores it and goes on with
// the start-up once the dialog has closed.
NavigableDialog {
    id: dialog
    objectName: "backgroundSourceDialog"

    signal sourceChosen(int source)

    readonly property var choices: [
        { label: qsTr("Photography"), source: StreamingPreferences.BGS_PHOTOGRAPHY },
        { label: qsTr("Anime"), source: StreamingPreferences.BGS_ANIME },
        { label: qsTr("No background"), source: StreamingPreferences.BGS_NONE }
    ]

    // The opener hears the choice before the dialog's closed signal.
    function chooseSource(source) {
        sourceChosen(source)
        close()
    }

    title: qsTr("Choose a background style")
    closePolicy: Popup.CloseOnEscape
    width: Math.max(280, Math.min(480, Overlay.overlay.width - 2 * Theme.spaceLg))

    onOpened: {
        const first = choiceRepeater.itemAt(0)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: Theme.spaceMd

        BodyText {
            Layout.fillWidth: true
            text: qsTr("Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.")
            color: Theme.textSettingsSubtitle
            sizeRole: BodyText.Subtitle
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }

        Repeater {
            id: choiceRepeater
            model: dialog.choices

            HardButton {
                required property var modelData
                objectName: "choice" + modelData.source
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: modelData.label
                onClicked: dialog.chooseSource(modelData.source)
            }
        }
    }

    footer: DialogButtonBox {
        padding: Theme.spaceXl
        topPadding: Theme.spaceMd
        alignment: Qt.AlignRight
        background: Item {}

        // No button role: it neither accepts nor rejects, it chooses.
        HardButton {
            objectName: "decideLaterButton"
            text: qsTr("Decide later")
            onClicked: dialog.chooseSource(StreamingPreferences.BGS_PHOTOGRAPHY)
        }
    }
}
