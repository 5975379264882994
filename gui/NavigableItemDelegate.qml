import QtQuick
import QtQuick.Controls

// Grid cell that the arrow keys and the gamepad move through. Up on the top
// row leaves the grid for the previous item of the focus chain (the last
// toolbar button in the host and app pages). A user's own key handlers run
// after these.
ItemDelegate {
    id: control

    property GridView grid: null
    readonly property Item __focusFrameTarget: null

    // Only while the grid holds the focus: the grid keeps its index while the
    // toolbar or a dialog has the focus, and the cell must not look selected then.
    highlighted: control.grid !== null && control.grid.activeFocus && control.grid.currentItem === control

    // Tab into the grid gives the focus back to the cell that held it last,
    // which need not be the current one (a page starts with none current):
    // the focused cell becomes current, so that it shows as selected.
    onVisualFocusChanged: {
        if (visualFocus && control.grid !== null && control.grid.currentItem !== control)
            control.grid.currentIndex = control.grid.indexAt(control.x + control.width / 2, control.y + control.height / 2)
    }

    // Tab gives a grid's focus back to the cell that held it in the grid's
    // focus scope. Cells made after the grid took the focus (a host's app
    // list that arrives after its page opened) held none, and Tab then left
    // the focus on the grid itself with no cell selected: the first cell
    // made holds it until another takes it.
    function holdGridFocusIfNoCellDoes() {
        if (control.grid === null || parent !== control.grid.contentItem)
            return
        const cells = parent.children
        for (let i = 0; i < cells.length; i++) {
            if (cells[i] !== control && cells[i].focus)
                return
        }
        control.focus = true
    }
    onParentChanged: holdGridFocusIfNoCellDoes()
    onGridChanged: holdGridFocusIfNoCellDoes()

    Keys.onLeftPressed: event => {
        event.accepted = true
        control.grid.moveCurrentIndexLeft()
    }
    Keys.onRightPressed: event => {
        event.accepted = true
        control.grid.moveCurrentIndexRight()
    }
    Keys.onDownPressed: event => {
        event.accepted = true
        control.grid.moveCurrentIndexDown()
    }
    Keys.onUpPressed: event => {
        event.accepted = true
        control.grid.moveCurrentIndexUp()
        // The grids do not wrap: an unchanged current cell means the top row.
        if (control.grid.currentItem === control)
            control.nextItemInFocusChain(false).forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onReturnPressed: event => {
        event.accepted = true
        control.clicked()
    }
    Keys.onEnterPressed: event => {
        event.accepted = true
        control.clicked()
    }
}
