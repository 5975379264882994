import QtQuick
import QtQuick.Controls
import QtQuick.Window
import "../theme"

// The vertically scrolling content of the settings page. Whatever is
// declared inside is stacked in one holder; a control that takes the focus
// is scrolled into view, so a keyboard or gamepad user sees where Tab went.
Flickable {
    id: area

    default property alias areaContent: contentHolder.children
    // Room kept between a focused control and the visible edges; a very
    // small area scrolls controls right to its edge.
    readonly property int scrollMargin: height > 100 ? 50 : 0

    contentWidth: width
    contentHeight: contentHolder.childrenRect.height + Theme.spaceXl
    boundsBehavior: Flickable.OvershootBounds
    clip: true

    ScrollBar.vertical: ScrollBar {
        objectName: "settingsScrollBar"
        policy: area.contentHeight > area.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }

    function scrollToEnd() {
        autoScrollAnimation.stop()
        autoScrollAnimation.from = contentY
        autoScrollAnimation.to = Math.max(0, contentHeight - height)
        autoScrollAnimation.start()
    }

    function isChildOfFlickable(item: Item): bool {
        for (let current = item; current !== null; current = current.parent) {
            if (current.parent === contentItem)
                return true
        }
        return false
    }

    // The top is tested first: a control above the visible top is aligned
    // by its top even when its bottom is out of view too. A scroll still
    // running is stopped first: a running animation ignores a new target,
    // so a second focus move within its time would not be followed.
    function followFocus(item: Item) {
        if (item === null || !isChildOfFlickable(item))
            return
        const pos = item.mapToItem(contentItem, 0, 0)
        if (pos.y - scrollMargin < contentY) {
            autoScrollAnimation.stop()
            autoScrollAnimation.from = contentY
            autoScrollAnimation.to = Math.max(pos.y - scrollMargin, 0)
            autoScrollAnimation.start()
        } else if (pos.y + item.height + scrollMargin > contentY + height) {
            autoScrollAnimation.stop()
            autoScrollAnimation.from = contentY
            autoScrollAnimation.to = Math.min(pos.y + item.height + scrollMargin - height,
                                              Math.max(0, contentHeight - height))
            autoScrollAnimation.start()
        }
    }

    Window.onActiveFocusItemChanged: followFocus(Window.activeFocusItem)

    // Named explicitly: the default property of this document is the
    // holder's, for what the owner declares inside.
    flickableData: [
        Item {
            id: contentHolder
            objectName: "contentHolder"
            width: area.width
            height: childrenRect.height
        },
        NumberAnimation {
            id: autoScrollAnimation
            objectName: "autoScrollAnimation"
            target: area
            property: "contentY"
            duration: 100
        }
    ]
}
