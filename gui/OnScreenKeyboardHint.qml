import QtQuick
import QtQuick.Layouts
import SdlGamepadKeyNavigation 1.0
import "theme"

// The line under a dialog's text field that tells a gamepad user how to open
// the on-screen keyboard. Hidden until the dialog decides at opening.
Text {
    // Shown exactly when a gamepad is connected now: one plugged in later
    // does not change an open dialog.
    function decideAtOpening() {
        visible = SdlGamepadKeyNavigation.getConnectedGamepads() > 0
    }

    objectName: "oskHint"
    Layout.fillWidth: true
    visible: false
    text: qsTr("No keyboard? Press %1 to open the on-screen keyboard.").arg(SdlGamepadKeyNavigation.faceButtonGlyph(2))
    textFormat: Text.PlainText
    color: Theme.textFaint
    font.family: Theme.fontMono
    font.pointSize: Theme.fontBody
    wrapMode: Text.Wrap
}
