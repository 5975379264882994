import QtQuick
import QtQuick.Layouts
import QtTest
import "../../../gui"
import "qrc:/gui/theme"

// The toolbar's tool button and the grid cell on their own: keys, focus
// look, and the cell's highlight that follows the grid's focus.
Item {
    id: root
    width: 700
    height: 500

    // A bar of three buttons (the middle one hidden) followed by a grid of
    // seven cells, three to a row, as a page under the toolbar.
    Rectangle {
        id: bar
        width: root.width
        height: 56
        color: Theme.surface

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceLg
            spacing: Theme.spaceSm

            NavigableToolButton {
                id: firstButton
                iconSource: "qrc:/res/fluent/tb-add-pc.svg"
            }
            NavigableToolButton {
                id: hiddenButton
                iconSource: "qrc:/res/fluent/tb-network.svg"
                visible: false
            }
            NavigableToolButton {
                id: lastButton
                iconSource: "qrc:/res/fluent/tb-settings.svg"
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    GridView {
        id: cellGrid
        y: 72
        x: Theme.spaceLg
        width: 3 * cellWidth
        height: 3 * cellHeight
        cellWidth: 110
        cellHeight: 110
        model: 7
        focus: true
        activeFocusOnTab: true

        delegate: NavigableItemDelegate {
            id: cell
            required property int index
            property int ownReturns: 0
            grid: GridView.view as GridView
            width: 100
            height: 100
            text: "Cell " + (index + 1)
            // A user's own Return handler runs beside the component's.
            Keys.onReturnPressed: ownReturns++
            background: Rectangle {
                color: Theme.surface
                border.width: cell.highlighted ? 2 : 1
                border.color: cell.highlighted ? Theme.accent : Theme.line
            }
        }
    }

    SignalSpy {
        id: firstClicks
        target: firstButton
        signalName: "clicked"
    }
    // The clicks of the cell under test.
    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "NavigableControls"
        when: windowShown

        function init() {
            cellGrid.currentIndex = 0
            cellGrid.forceActiveFocus()
            firstClicks.clear()
        }

        function test_tool_button_keys() {
            firstButton.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(firstClicks.count, 2, "Return and Enter click")
            keyClick(Qt.Key_Right)
            verify(lastButton.activeFocus, "Right skips the hidden button")
            verify(lastButton.visualFocus, "focus given as by Tab shows")
            keyClick(Qt.Key_Right)
            verify(cellGrid.activeFocus, "Right on the last button leaves the bar")
            lastButton.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Left)
            verify(firstButton.activeFocus, "Left skips the hidden button")
        }

        function test_tool_button_look_data() {
            return [
                { tag: "idle", focus: false, hover: false, press: false, border: 0, fill: "transparent", icon: Theme.textDim },
                { tag: "hovered", focus: false, hover: true, press: false, border: 1, fill: Theme.surface2, icon: Theme.text },
                { tag: "keyboard focus", focus: true, hover: false, press: false, border: 2, fill: "transparent", icon: Theme.text },
                { tag: "keyboard focus and hovered", focus: true, hover: true, press: false, border: 2, fill: Theme.surface2, icon: Theme.text },
                { tag: "pressed", focus: false, hover: true, press: true, border: 1, fill: Theme.accentSoft, icon: Theme.text }
            ]
        }

        function test_tool_button_look(data) {
            mouseMove(root, root.width - 5, root.height - 5)
            if (data.focus)
                firstButton.forceActiveFocus(Qt.TabFocusReason)
            if (data.hover)
                mouseMove(firstButton)
            if (data.press)
                mousePress(firstButton)
            const background = firstButton.background
            compare(background.border.width, data.border)
            tryVerify(() => Qt.colorEqual(background.color, data.fill), 1000, "fill " + background.color)
            verify(Qt.colorEqual(firstButton.icon.color, data.icon), "icon tint " + firstButton.icon.color)
            compare(firstButton.height, 56, "as high as the bar")
            if (data.press)
                mouseRelease(firstButton)
        }

        function test_grid_keys_data() {
            // Seven cells in rows of three: 0 1 2 / 3 4 5 / 6.
            return [
                { tag: "Right across a row end", start: 2, keys: [Qt.Key_Right], index: 3 },
                { tag: "Left back across a row end", start: 3, keys: [Qt.Key_Left], index: 2 },
                { tag: "Left on the first cell", start: 0, keys: [Qt.Key_Left], index: 0 },
                { tag: "Right on the last cell", start: 6, keys: [Qt.Key_Right], index: 6 },
                { tag: "Down one row", start: 1, keys: [Qt.Key_Down], index: 4 },
                { tag: "Down where no cell lies below", start: 5, keys: [Qt.Key_Down], index: 5 },
                { tag: "Up one row", start: 4, keys: [Qt.Key_Up], index: 1 }
            ]
        }

        function test_grid_keys(data) {
            cellGrid.currentIndex = data.start
            for (const key of data.keys)
                keyClick(key)
            compare(cellGrid.currentIndex, data.index)
            verify(cellGrid.activeFocus, "the keys stay in the grid")
            verify(cellGrid.currentItem.activeFocus, "the focus follows the current cell")
        }

        function test_up_on_top_row_leaves_grid() {
            cellGrid.currentIndex = 1
            keyClick(Qt.Key_Up)
            compare(cellGrid.currentIndex, 1, "the grid keeps its index")
            verify(lastButton.activeFocus, "the previous item of the focus chain")
            verify(lastButton.visualFocus)
        }

        function test_return_clicks_once() {
            cellGrid.currentIndex = 4
            const cell = currentCell()
            clickSpy.target = cell
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(clickSpy.count, 2, "one click for each key")
            clickSpy.target = null
            compare(cell.ownReturns, 1, "the user's handler ran as well")
        }

        // The grid's current cell, with the properties of this file's delegate.
        function currentCell() {
            return cellGrid.currentItem
        }

        function cellAt(i: int): NavigableItemDelegate {
            return cellGrid.itemAtIndex(i) as NavigableItemDelegate
        }

        function test_highlight_follows_grid_focus() {
            cellGrid.currentIndex = 4
            verify((cellGrid.currentItem as NavigableItemDelegate).highlighted)
            for (let i = 0; i < cellGrid.count; i++)
                compare(cellAt(i).highlighted, i === 4, "cell " + i)
            firstButton.forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < cellGrid.count; i++)
                verify(!cellAt(i).highlighted, "cell " + i + " while the bar has focus")
            compare(cellGrid.currentIndex, 4)
            cellGrid.forceActiveFocus()
            verify(cellAt(4).highlighted, "back with the grid's focus")
        }
    }
}
