import QtQuick

// Grid of whole cells kept horizontally centred in its parent: the width
// left over after the cells of one row is split between the two sides.
GridView {
    id: grid

    property int minMargin: 10
    // Counted from the parent: the grid's own width includes the margins.
    property real availableWidth: parent ? parent.width - 2 * minMargin : 0
    property int itemsPerRow: {
        const quotient = availableWidth / cellWidth
        return isFinite(quotient) ? Math.trunc(quotient) : 0
    }
    // JavaScript's % is the truncated remainder on reals, as wanted here.
    property real horizontalMargin: cellWidth > 0 && itemsPerRow < count && availableWidth >= cellWidth
                                    ? (availableWidth % cellWidth) / 2 : minMargin

    function updateMargins() {
        leftMargin = horizontalMargin
        rightMargin = horizontalMargin
        // A Flickable keeps its content position when a margin changes, so
        // the cells would stay where the old margin put them: the grid only
        // flows vertically, so its content always starts at the start
        // margin. Mirrored, that is the right one; the view lays the cells
        // out leftwards from the last whole column of its own width.
        if (effectiveLayoutDirection === Qt.RightToLeft) {
            const columns = cellWidth > 0 ? Math.floor(width / cellWidth) : 0
            contentX = columns * cellWidth - width + rightMargin
        } else {
            contentX = -leftMargin
        }
    }

    boundsBehavior: Flickable.OvershootBounds

    onHorizontalMarginChanged: updateMargins()
    // Mirrored, the content position depends on the width itself; the view
    // moves its content by the change of width after this handler, so the
    // position is set once that is done.
    onWidthChanged: marginsLater.start()
    onEffectiveLayoutDirectionChanged: marginsLater.start()
    Component.onCompleted: updateMargins()

    Timer {
        id: marginsLater
        interval: 0
        onTriggered: grid.updateMargins()
    }
}
