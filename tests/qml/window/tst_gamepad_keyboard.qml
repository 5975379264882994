import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import SdlGamepadKeyNavigation 1.0
import "qrc:/gui/theme"
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/Gamepad.js" as Gamepad

// The window's on-screen keyboard: typing into the buffer, moving between
// keys, writing back on every kind of close, the navigation's settings mode
// held off while it is open, and a host added with the controller alone.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null
    property var osk: null
    property HardTextField newestField: null

    Component {
        id: fieldComponent
        HardTextField {
            // The last key that reached the field, whoever handles it.
            property int lastKey: 0
            x: 40
            y: 100
            width: 200
            Keys.onPressed: event => {
                lastKey = event.key
                event.accepted = false
            }
        }
    }

    SignalSpy {
        id: addCompleted
        target: ComputerManager
        signalName: "computerAddCompleted"
    }

    TestCase {
        name: "GamepadKeyboard"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function init() {
            StreamingPreferences.backgroundSetupCompleted = true
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(named("stackView"), "busy", false)
            // Made on first use, not with the window.
            compare(root.shell.gamepadOsk, null)
            compare(QmlTestSupport.findObject(root.shell, "gamepadKeyboard"), null)
            root.osk = root.shell.gamepadKeyboard()
            verify(root.osk === named("gamepadKeyboard"))
            verify(root.shell.gamepadOsk === root.osk, "the window's property gives it once made")
            verify(root.shell.gamepadKeyboard() === root.osk, "one keyboard per window")
        }

        function cleanup() {
            // Closed before the window goes: every open holds a suspension
            // of the navigation's settings mode until its close.
            root.osk.close()
            tryCompare(root.osk, "visible", false)
            // Made only by the tests that open it.
            const addPc = QmlTestSupport.findObject(root.shell, "addPcDialog") as Popup
            if (addPc !== null)
                addPc.close()
            SdlGamepadKeyNavigation.setUiNavMode(false)
            QmlTestSupport.detachVirtualGamepads()
            QmlTestSupport.stopTestHost()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
        }

        function field(text) {
            root.newestField = fieldComponent.createObject(named("stackView").currentItem, { text: text })
            root.newestField.forceActiveFocus()
            return root.newestField
        }

        function openFor(target) {
            root.osk.openFor(target)
            tryCompare(root.osk, "opened", true)
        }

        function key(row, col) {
            return root.osk._keyItem(row, col)
        }

        function focused() {
            return root.shell.activeFocusItem
        }

        function test_typing_into_the_buffer() {
            // Over the add-host dialog, its first user.
            root.shell.addPcRequested()
            tryCompare(named("addPcDialog"), "opened", true)
            const target = named("addPcField")
            target.text = "192.168"
            openFor(target)
            const buffer = named("bufferField")
            compare(buffer.text, "192.168")
            compare(focused(), key(1, 4))
            compare(focused().text, "t")
            compare(focused().focusReason, Qt.TabFocusReason, "keyboard-focus look")
            root.osk._moveFocus(3, 7)
            keyClick(Qt.Key_Return)
            root.osk._moveFocus(0, 0)
            keyClick(Qt.Key_Enter)
            compare(buffer.text, "192.168.1")
            buffer.text = "192.168."
            root.osk._moveFocus(1, 4)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("startup", "gamepad-keyboard")))
        }

        function test_backspace_data() {
            return [
                { tag: "empty", before: "", after: "" },
                { tag: "two characters", before: "ab", after: "a" }
            ]
        }

        function test_backspace(data) {
            openFor(field(data.before))
            named("backspaceButton").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(named("bufferField").text, data.after)
        }

        function test_key_moves_data() {
            return [
                { tag: "left on column 0", from: [2, 0], key: Qt.Key_Left, to: "a" },
                { tag: "right on column 9", from: [1, 9], key: Qt.Key_Right, to: "p" },
                { tag: "up on row 0", from: [0, 3], key: Qt.Key_Up, to: "4" },
                { tag: "right in the grid", from: [1, 4], key: Qt.Key_Right, to: "y" },
                { tag: "down into the grid", from: [0, 9], key: Qt.Key_Down, to: "p" },
                { tag: "right on OK", from: "okButton", key: Qt.Key_Right, to: "OK" },
                { tag: "down on Space", from: "spaceButton", key: Qt.Key_Down, to: "Space" },
                { tag: "down on OK", from: "okButton", key: Qt.Key_Down, to: "OK" },
                { tag: "left on Space", from: "spaceButton", key: Qt.Key_Left, to: ":" },
                { tag: "up from Space", from: "spaceButton", key: Qt.Key_Up, to: "z" },
                { tag: "up from Backspace", from: "backspaceButton", key: Qt.Key_Up, to: "b" },
                { tag: "up from OK", from: "okButton", key: Qt.Key_Up, to: "n" },
                { tag: "right from Space", from: "spaceButton", key: Qt.Key_Right, to: "Backspace" },
                { tag: "left from OK", from: "okButton", key: Qt.Key_Left, to: "Backspace" }
            ]
        }

        function test_key_moves(data) {
            openFor(field(""))
            if (typeof data.from === "string")
                named(data.from).forceActiveFocus(Qt.TabFocusReason)
            else
                root.osk._moveFocus(data.from[0], data.from[1])
            keyClick(data.key)
            compare(focused().text, data.to)
            compare(focused().focusReason, Qt.TabFocusReason)
        }

        function test_down_from_the_last_row_lands_on_space() {
            openFor(field(""))
            for (let col = 0; col < 10; ++col) {
                root.osk._moveFocus(3, col)
                keyClick(Qt.Key_Down)
                compare(focused(), named("spaceButton"), "from column " + col)
            }
        }

        function test_every_close_writes_back_once_data() {
            return [
                { tag: "Escape", close: () => keyClick(Qt.Key_Escape) },
                { tag: "OK", close: () => { named("okButton").forceActiveFocus(); keyClick(Qt.Key_Return) } },
                { tag: "press outside", close: () => mouseClick(root.shell.contentItem, 5, root.shell.height - 5) }
            ]
        }

        function test_every_close_writes_back_once(data) {
            const target = field("10.0")
            openFor(target)
            keyClick(Qt.Key_Return) // types "t"
            data.close()
            tryCompare(root.osk, "visible", false)
            compare(target.text, "10.0t")
            tryVerify(() => target.activeFocus, 3000, "the field has the focus back")
        }

        function test_retarget_while_open_and_destroyed_target() {
            const first = field("first")
            const second = field("second")
            openFor(first)
            openFor(second)
            compare(root.osk.targetField, second)
            compare(named("bufferField").text, "second")
            second.destroy()
            tryVerify(() => root.osk.targetField === null)
            root.osk.close()
            tryCompare(root.osk, "visible", false)
            compare(first.text, "first")
        }

        function test_menu_in_the_buffer_keeps_the_target() {
            verify(QmlTestSupport.attachVirtualGamepad())
            const target = field("abc")
            openFor(target)
            const buffer = named("bufferField")
            buffer.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            compare(root.osk.targetField, target)
            buffer.text = "abcd"
            keyClick(Qt.Key_Escape)
            tryCompare(root.osk, "visible", false)
            compare(target.text, "abcd")
            compare(buffer.text, "abcd")
        }

        // The D-pad moves by Tab in settings mode unless the keyboard holds
        // the mode off; one open and one close leave no suspension behind.
        function test_settings_mode_held_off_while_open() {
            // Presses count once the navigation has opened the pad.
            Gamepad.start(this, QmlTestSupport, SdlGamepadKeyNavigation)
            const target = field("")
            field("")
            SdlGamepadKeyNavigation.setUiNavMode(true)
            // An open that did not come through openFor takes no suspension
            // and gives none back below zero.
            root.osk.open()
            tryCompare(root.osk, "opened", true)
            root.osk.close()
            tryCompare(root.osk, "visible", false)

            openFor(target)
            press(QmlTestSupport.DpadDown, () => focused() === key(2, 4), "D-pad down moves between keys")
            press(QmlTestSupport.ButtonA, () => named("bufferField").text === "g", "A types the key")
            keyClick(Qt.Key_Escape)
            tryCompare(root.osk, "visible", false)
            compare(target.text, "g")
            tryVerify(() => target.activeFocus)
            target.lastKey = 0
            press(QmlTestSupport.DpadDown, () => target.lastKey === Qt.Key_Tab, "D-pad down sends Tab again")
        }

        function press(button, condition, message) {
            QmlTestSupport.setGamepadButton(button, true)
            tryVerify(condition, 3000, message)
            QmlTestSupport.setGamepadButton(button, false)
            tryVerify(() => QmlTestSupport.gamepadButtonTakenIn(button, false), 3000, "release of " + message)
        }

        // From key (row, col) to another one by D-pad, then A.
        function typeAt(from, to) {
            let [row, col] = from
            while (row !== to[0] || col !== to[1]) {
                const button = row < to[0] ? QmlTestSupport.DpadDown : row > to[0] ? QmlTestSupport.DpadUp
                             : col < to[1] ? QmlTestSupport.DpadRight : QmlTestSupport.DpadLeft
                if (row !== to[0])
                    row += row < to[0] ? 1 : -1
                else
                    col += col < to[1] ? 1 : -1
                const r = row, c = col
                press(button, () => focused() === key(r, c), "to " + r + "," + c)
            }
            const before = named("bufferField").text
            press(QmlTestSupport.ButtonA, () => named("bufferField").text.length === before.length + 1, "type at " + to)
            return to
        }

        function test_add_host_with_the_controller_alone() {
            const address = QmlTestSupport.startTestHost()
            verify(address !== "", "test host started")
            const port = address.split(":")[1]
            Gamepad.start(this, QmlTestSupport, SdlGamepadKeyNavigation)
            addCompleted.clear()
            root.shell.addPcRequested()
            const dialog = named("addPcDialog")
            tryCompare(dialog, "opened", true)
            const addressField = named("addPcField")
            verify(addressField.activeFocus)
            press(QmlTestSupport.ButtonX, () => root.osk.opened, "X opens the keyboard")
            const positions = { "1": [0, 0], "2": [0, 1], "3": [0, 2], "4": [0, 3], "5": [0, 4], "6": [0, 5],
                                "7": [0, 6], "8": [0, 7], "9": [0, 8], "0": [0, 9], ".": [3, 7], ":": [3, 9] }
            let at = [1, 4]
            for (const character of "127.0.0.1:" + port)
                at = typeAt(at, positions[character])
            compare(named("bufferField").text, "127.0.0.1:" + port)
            // Down to Space, then right to OK.
            press(QmlTestSupport.DpadDown, () => focused() === named("spaceButton"), "down to Space")
            press(QmlTestSupport.DpadRight, () => focused() === named("backspaceButton"), "right to Backspace")
            press(QmlTestSupport.DpadRight, () => focused() === named("okButton"), "right to OK")
            press(QmlTestSupport.ButtonA, () => !root.osk.visible, "OK closes")
            compare(addressField.text, "127.0.0.1:" + port)
            tryVerify(() => addressField.activeFocus)
            // A in the field accepts the dialog.
            press(QmlTestSupport.ButtonA, () => !dialog.visible, "A accepts")
            tryCompare(addCompleted, "count", 1, 30000)
            compare(addCompleted.signalArguments[0][0], true)
        }
    }
}
