import QtQuick
import QtQuick.Controls

// The buttons of a command-line dialog for keyboard and gamepad users: Left
// and Right move between them, Return and Enter press the focused one.
DialogButtonBox {
    id: box

    function pressFocusedButton() {
        const focused = box.Window.activeFocusItem;
        for (let i = 0; i < box.count; i++) {
            if (box.itemAt(i) === focused) {
                focused.clicked();
                return;
            }
        }
    }

    Keys.onReturnPressed: pressFocusedButton()
    Keys.onEnterPressed: pressFocusedButton()
    Keys.onLeftPressed: box.Window.activeFocusItem.nextItemInFocusChain(false).forceActiveFocus()
    Keys.onRightPressed: box.Window.activeFocusItem.nextItemInFocusChain(true).forceActiveFocus()
}
