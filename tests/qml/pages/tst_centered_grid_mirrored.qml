import QtQuick
import QtTest
import "../../../gui"

// The centred grid in a mirrored (right-to-left) layout: its cells start at
// the right-hand margin and stay inside its parent at every width, also
// after the width changes and after the direction itself changes.
Item {
    id: root
    width: 2000
    height: 400

    Item {
        id: holder
        height: 300
        width: 1280
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        CenteredGridView {
            id: grid
            anchors.fill: parent
            cellWidth: 240
            cellHeight: 100
            model: 1
            delegate: Rectangle {
                width: 240
                height: 100
                color: "grey"
            }
        }
    }

    TestCase {
        name: "CenteredGridViewMirrored"
        when: windowShown

        function firstCellRight() {
            const cell = grid.itemAtIndex(0)
            return cell === null ? NaN : cell.mapToItem(holder, cell.width, 0).x
        }

        function test_first_cell_at_the_right_margin_data() {
            return [
                { tag: "one host, 1280", width: 1280, count: 1 },
                { tag: "one host, maximised", width: 1920, count: 1 },
                { tag: "one host, back to 1280", width: 1280, count: 1 },
                { tag: "full rows, 1920", width: 1920, count: 20 },
                { tag: "full rows, fractional", width: 1000.5, count: 9 },
                { tag: "narrow", width: 250, count: 3 }
            ]
        }

        function test_first_cell_at_the_right_margin(data) {
            holder.LayoutMirroring.enabled = true
            grid.model = data.count
            holder.width = data.width
            tryVerify(() => grid.itemAtIndex(0) !== null, 5000, "first cell")
            tryVerify(() => Math.abs(firstCellRight() - (holder.width - grid.rightMargin)) < 0.5, 5000,
                      "first cell's right edge at the right margin: " + firstCellRight() + " in " + holder.width)
            for (let i = 0; i < grid.count; i++) {
                const cell = grid.itemAtIndex(i)
                if (cell === null)
                    continue
                const left = cell.mapToItem(holder, 0, 0).x
                verify(left >= -0.5 && left + cell.width <= holder.width + 0.5, "cell " + i + " inside at " + left)
            }
        }

        function test_direction_switch_moves_the_cells() {
            grid.model = 1
            holder.width = 1280
            holder.LayoutMirroring.enabled = false
            tryVerify(() => grid.itemAtIndex(0) !== null && grid.itemAtIndex(0).mapToItem(holder, 0, 0).x === grid.leftMargin,
                      5000, "left to right: at the left margin")
            holder.LayoutMirroring.enabled = true
            tryVerify(() => Math.abs(firstCellRight() - (holder.width - grid.rightMargin)) < 0.5, 5000,
                      "mirrored: at the right margin, " + firstCellRight())
            holder.LayoutMirroring.enabled = false
            tryVerify(() => grid.itemAtIndex(0).mapToItem(holder, 0, 0).x === grid.leftMargin, 5000, "left to right again")
        }
    }
}
