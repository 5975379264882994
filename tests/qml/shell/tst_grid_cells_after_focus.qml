import QtQuick
import QtTest
import "../../../gui"
import "qrc:/gui/theme"

// A grid whose cells are made after it took the focus, as a host's app page
// that opens before the host's app list arrives: Tab from the bar above it
// must still land on a cell, make it current and show it selected, not stop
// on the grid itself with nothing selected.
Item {
    id: root
    width: 500
    height: 400

    NavigableToolButton {
        id: barButton
        iconSource: "qrc:/res/fluent/tb-settings.svg"
    }

    GridView {
        id: lateGrid
        y: 72
        width: 3 * cellWidth
        height: 2 * cellHeight
        cellWidth: 110
        cellHeight: 110
        model: ListModel {
            id: cells
        }
        activeFocusOnTab: true
        // As the host and app pages: no cell is current until one is chosen.
        Component.onCompleted: currentIndex = -1

        delegate: NavigableItemDelegate {
            required property int index
            grid: GridView.view as GridView
            width: 100
            height: 100
            text: "Cell " + (index + 1)
        }
    }

    TestCase {
        name: "GridCellsAfterFocus"
        when: windowShown

        function test_tab_reaches_a_cell_made_after_the_grid_took_the_focus() {
            // The page takes the focus when it opens, while the list is empty.
            lateGrid.forceActiveFocus()
            verify(lateGrid.activeFocus)
            for (let i = 0; i < 4; i++)
                cells.append({})
            tryVerify(() => lateGrid.itemAtIndex(0) !== null, 5000, "the cells made")
            compare(lateGrid.currentIndex, -1, "no cell current yet")

            barButton.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(lateGrid.activeFocus, "Tab enters the grid")
            const focused = root.Window.window.activeFocusItem
            verify(focused !== lateGrid, "the focus is on a cell, not on the grid itself")
            compare(lateGrid.currentItem, focused, "the focused cell is the current one")
            verify((lateGrid.currentItem as NavigableItemDelegate).highlighted, "and shows as selected")
        }
    }
}
