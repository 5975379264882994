import QtQuick
import QtTest
import StreamingPreferences 1.0
import "qrc:/gui/theme"

// Return and Enter press a focused push button as Space does: keyboard users
// reach every button of the window, not only those a dialog makes default.
Item {
    id: root
    width: 640
    height: 480

    HardButton {
        id: button
        text: "Manage devices…"
        property int presses: 0
        onClicked: presses++
    }

    SignalSpy {
        id: chosen
        signalName: "sourceChosen"
    }

    TestCase {
        name: "ButtonReturnKey"
        when: windowShown

        function test_keys_press_a_focused_button_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter },
                { tag: "Space", key: Qt.Key_Space }
            ]
        }

        function test_keys_press_a_focused_button(data) {
            button.presses = 0
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(button.activeFocus)
            keyClick(data.key)
            compare(button.presses, 1, data.tag + " presses the button once")
        }

        // The first-run background choice: its first button has the focus
        // when it opens, and Return chooses it.
        function test_return_chooses_photography_in_the_first_run_dialog() {
            const component = Qt.createComponent("qrc:/gui/BackgroundSourceDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            const dialog = component.createObject(root)
            chosen.target = dialog
            chosen.clear()
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(() => dialog.choices.length > 0 && Window.activeFocusItem !== null
                            && Window.activeFocusItem.objectName === "choice" + StreamingPreferences.BGS_PHOTOGRAPHY,
                      5000, "the first choice has the focus")
            keyClick(Qt.Key_Return)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], StreamingPreferences.BGS_PHOTOGRAPHY)
            dialog.destroy()
        }
    }
}
