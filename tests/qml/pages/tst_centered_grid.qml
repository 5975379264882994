import QtQuick
import QtTest
import "../../../gui"

// The grid's side margins from its parent's width, its cell width and its
// item count.
Item {
    id: root
    width: 2000
    height: 400

    Item {
        id: holder
        height: 300
        width: 1280

        CenteredGridView {
            id: grid
            anchors.fill: parent
            cellWidth: 240
            cellHeight: 100
            model: 6
            delegate: Rectangle {
                width: 240
                height: 100
                color: "grey"
            }
        }
    }

    TestCase {
        name: "CenteredGridView"
        when: windowShown

        function test_margins_data() {
            return [
                        { "tag": "remainder halved", "width": 1280, "cell": 240, "count": 6, "margin": 30 },
                        { "tag": "one full row stays left", "width": 1280, "cell": 240, "count": 5, "margin": 10 },
                        { "tag": "app cells", "width": 1280, "cell": 230, "count": 12, "margin": 55 },
                        { "tag": "wide window", "width": 1920, "cell": 240, "count": 20, "margin": 110 },
                        { "tag": "fractional width", "width": 1000.5, "cell": 240, "count": 9, "margin": 10.25 },
                        { "tag": "exact multiple", "width": 260, "cell": 240, "count": 2, "margin": 0 },
                        { "tag": "narrow parent", "width": 250, "cell": 240, "count": 3, "margin": 10 },
                        { "tag": "empty grid", "width": 1280, "cell": 240, "count": 0, "margin": 10 },
                        { "tag": "zero cell width", "width": 1280, "cell": 0, "count": 3, "margin": 10 }
                    ]
        }

        function test_margins(data) {
            holder.width = data.width
            grid.cellWidth = data.cell
            grid.model = data.count
            compare(grid.horizontalMargin, data.margin)
            compare(grid.leftMargin, data.margin)
            compare(grid.rightMargin, data.margin)
            // Where the user sees it: the first cell starts at the margin
            // from the parent's left edge, whatever margin came before.
            if (data.count > 0 && data.cell > 0) {
                tryVerify(() => grid.itemAtIndex(0) !== null, 5000, "first cell")
                tryVerify(() => grid.itemAtIndex(0).mapToItem(holder, 0, 0).x === data.margin, 5000,
                          "first cell drawn at the margin: " + grid.itemAtIndex(0).mapToItem(holder, 0, 0).x)
            }
        }

        function test_crossing_a_full_row_switches_the_margins() {
            holder.width = 1280
            grid.cellWidth = 240
            grid.model = 5
            compare(grid.leftMargin, 10)
            grid.model = 6
            compare(grid.leftMargin, 30)
            compare(grid.rightMargin, 30)
            grid.model = 5
            compare(grid.leftMargin, 10)
            compare(grid.rightMargin, 10)
        }

        function test_a_page_value_is_overwritten_at_the_next_update() {
            holder.width = 1280
            grid.cellWidth = 240
            grid.model = 6
            grid.leftMargin = 99
            holder.width = 1300
            compare(grid.leftMargin, 40)
        }
    }
}
