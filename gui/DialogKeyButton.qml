import QtQuick
import "theme"

// A standard button of a dialog's button row: Return and Enter press it
// (gamepad A) as every HardButton, Right and Left move the focus the way the buttons are seen
// and on along the focus chain past the row's ends, with a reason that shows
// the focus frame at once.
HardButton {
    id: button

    // The box lays its buttons out in the platform's order, while the focus
    // chain keeps the order they were made in, so neighbours go by position.
    function rowNeighbour(forward) {
        let best = null
        const row = button.parent.children
        for (let i = 0; i < row.length; i++) {
            const other = row[i]
            if (other === button || !other.activeFocusOnTab || !other.visible || !other.enabled)
                continue
            const beyond = forward ? other.x > button.x : other.x < button.x
            const closer = !best || (forward ? other.x < best.x : other.x > best.x)
            if (beyond && closer)
                best = other
        }
        return best
    }

    // The nearest item of the focus chain outside the row.
    function beyondRow(forward) {
        let item = button.nextItemInFocusChain(forward)
        while (item && item !== button && item.parent === button.parent)
            item = item.nextItemInFocusChain(forward)
        return item === button ? null : item
    }

    function moveFocus(forward) {
        const target = rowNeighbour(forward) || beyondRow(forward)
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason)
    }

    Keys.onRightPressed: moveFocus(true)
    Keys.onLeftPressed: moveFocus(false)
}
