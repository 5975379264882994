import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"

// The Menu key of HardTextField inside a document whose root is named
// `window`, as the application window is: the on-screen keyboard opens only
// with a keyboard object and a connected game controller, and is asked of
// the window only then.
Item {
    id: window
    width: 400
    height: 200

    property QtObject gamepadOsk: keyboard
    // Times the field asked for the keyboard, which the application window
    // makes on that first request.
    property int keyboardRequests: 0

    function gamepadKeyboard(): QtObject {
        keyboardRequests++
        return gamepadOsk
    }

    QtObject {
        id: keyboard
        property var openedFor: null
        property int openCount: 0
        function openFor(field) {
            openedFor = field
            openCount++
        }
    }

    Item {
        id: menuRecorder
        property int menuPresses: 0
        width: 300
        height: 40
        Keys.onMenuPressed: menuPresses++

        HardTextField {
            id: field
            text: "192.168.1.100"
        }
    }

    TestCase {
        name: "TextFieldOsk"
        when: windowShown

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            window.gamepadOsk = keyboard
        }

        function test_menu_key_data() {
            return [
                { tag: "no game controller", pads: 0, keyboard: true, opens: false },
                { tag: "one game controller", pads: 1, keyboard: true, opens: true },
                { tag: "two game controllers", pads: 2, keyboard: true, opens: true },
                { tag: "no keyboard object", pads: 1, keyboard: false, opens: false }
            ]
        }

        function test_menu_key(data) {
            for (let i = 0; i < data.pads; i++)
                verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller " + i)
            if (!data.keyboard)
                window.gamepadOsk = null
            window.keyboardRequests = 0
            keyboard.openCount = 0
            keyboard.openedFor = null
            menuRecorder.menuPresses = 0
            field.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            compare(keyboard.openCount, data.opens ? 1 : 0)
            compare(keyboard.openedFor, data.opens ? field : null)
            compare(menuRecorder.menuPresses, data.opens ? 0 : 1, "the key passes on when nothing opens")
            compare(window.keyboardRequests, data.pads > 0 ? 1 : 0, "the keyboard is asked for only with a controller")
        }
    }
}
