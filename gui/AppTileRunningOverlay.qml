import QtQuick
import QtQuick.Controls
import "theme"

// What a running app's tile shows over its cover: a dim and the Resume and
// Quit buttons.
Item {
    id: overlay

    required property AppTile tile

    objectName: "runningOverlay"

    // Real covers are darkened so the buttons read; the placeholder is flat
    // grey already.
    Rectangle {
        objectName: "overlayDim"
        anchors.fill: parent
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.55)
        visible: !overlay.tile.coverIsPlaceholder
    }

    Row {
        objectName: "overlayButtons"
        anchors.centerIn: parent
        // Clear of the large name a placeholder shows below.
        anchors.verticalCenterOffset: overlay.tile.coverIsPlaceholder ? -70 : 0
        spacing: Theme.spaceMd

        // No focus: a click leaves the keyboard focus where it was; keys and
        // gamepad reach these through the menu.
        HardButton {
            objectName: "resumeButton"
            width: 62
            height: 62
            focusPolicy: Qt.NoFocus
            icon.source: "qrc:/res/play_arrow_FILL1_wght700_GRAD200_opsz48.svg"
            icon.width: 34
            icon.height: 34
            icon.color: Theme.text
            ToolTip.text: qsTr("Resume Game")
            ToolTip.delay: 1000
            ToolTip.timeout: 3000
            ToolTip.visible: hovered
            onClicked: overlay.tile.launchOrResumeSelectedApp(true)
        }
        HardButton {
            objectName: "quitButton"
            width: 62
            height: 62
            focusPolicy: Qt.NoFocus
            icon.source: "qrc:/res/stop_FILL1_wght700_GRAD200_opsz48.svg"
            icon.width: 34
            icon.height: 34
            icon.color: Theme.danger
            ToolTip.text: qsTr("Quit Game")
            ToolTip.delay: 1000
            ToolTip.timeout: 3000
            ToolTip.visible: hovered
            onClicked: overlay.tile.doQuitGame()
        }
    }
}
