import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The settings scroll area over tall test content: where a control that
// takes the focus comes to rest, when nothing moves, scrolling to the end,
// the scroll bar and the room below the last page.
Item {
    id: root
    width: 700
    height: 600

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    // Stands for the category rail: focus outside the area.
    Rectangle {
        id: outside
        width: 40
        height: 40
        activeFocusOnTab: true
        color: activeFocus ? Theme.accent : Theme.line
    }

    SettingsScrollArea {
        id: area
        x: 100
        y: 50
        width: 500
        height: 400

        // Two pages stacked as the settings page stacks them.
        Rectangle {
            id: firstPage
            width: area.width
            height: 1200
            color: Theme.surface
        }
        Rectangle {
            id: lastPage
            y: firstPage.height
            width: area.width
            height: 800
            color: Theme.surface2

            Popup {
                id: dialog
                x: 10
                y: 10
                width: 200
                height: 100
                Rectangle {
                    id: dialogControl
                    width: 50
                    height: 20
                    activeFocusOnTab: true
                }
            }
        }
        // The focused control; a test places it in the content.
        Rectangle {
            id: control
            x: 20
            width: 200
            height: 30
            activeFocusOnTab: true
            color: activeFocus ? Theme.accent : Theme.lineStrong
        }
    }

    TestCase {
        id: scrollCase
        name: "SettingsScrollArea"
        when: windowShown

        readonly property var animation: QmlTestSupport.findObject(area, "autoScrollAnimation")

        function init() {
            area.height = 400
            firstPage.height = 1200
            lastPage.height = 800
            control.y = 0
            control.height = 30
            outside.forceActiveFocus(Qt.TabFocusReason)
            area.contentY = 0
        }

        function settle() {
            tryCompare(animation, "running", false)
        }

        function test_content_height() {
            compare(area.contentHeight, 2000 + Theme.spaceXl, "24 px below the last page")
            compare(area.contentWidth, area.width)
            firstPage.height = 0
            compare(area.contentHeight, 800 + Theme.spaceXl)
            compare(area.boundsBehavior, Flickable.OvershootBounds)
            verify(area.clip)
        }

        // area height, starting contentY, control top and height: where the
        // content comes to rest (content height 2024, so at most 1624).
        function test_focus_follow_data() {
            return [
                { tag: "above the top: top 50 below the visible top", area: 400, from: 600, y: 300, h: 30, to: 250 },
                { tag: "less than 50 below the top", area: 400, from: 600, y: 620, h: 30, to: 570 },
                { tag: "above the top near the start: to 0", area: 400, from: 100, y: 20, h: 30, to: 0 },
                { tag: "below the bottom: bottom 50 above the visible bottom", area: 400, from: 0, y: 500, h: 30, to: 180 },
                { tag: "less than 50 above the bottom", area: 400, from: 0, y: 330, h: 30, to: 10 },
                { tag: "near the end: never past the end", area: 400, from: 1200, y: 1950, h: 30, to: 1624 },
                { tag: "visible with room: no scroll", area: 400, from: 0, y: 100, h: 30, to: 0 },
                { tag: "exactly 50 from both edges: no scroll", area: 400, from: 0, y: 50, h: 300, to: 0 },
                { tag: "taller than the view, top above: aligned by its top", area: 400, from: 600, y: 500, h: 600, to: 450 },
                { tag: "taller than the view, top in view: aligned by its bottom", area: 400, from: 0, y: 100, h: 600, to: 350 },
                { tag: "100 px area: margin 0 at the bottom", area: 100, from: 0, y: 150, h: 30, to: 80 },
                { tag: "100 px area: margin 0 at the top", area: 100, from: 500, y: 300, h: 30, to: 300 },
                { tag: "101 px area: margin 50", area: 101, from: 500, y: 300, h: 30, to: 250 }
            ]
        }

        function test_focus_follow(data) {
            area.height = data.area
            control.y = data.y
            control.height = data.h
            area.contentY = data.from
            control.forceActiveFocus(Qt.TabFocusReason)
            settle()
            compare(area.contentY, data.to)
        }

        // Focus moving on while a scroll still runs (a quick second Tab):
        // the view follows the second control, not the first one's target.
        function test_second_focus_move_during_a_scroll_is_followed() {
            control.y = 500
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(animation.running)
            control.y = 1950
            outside.forceActiveFocus(Qt.TabFocusReason)
            control.forceActiveFocus(Qt.TabFocusReason)
            settle()
            compare(area.contentY, 1624)
        }

        function test_focus_elsewhere_scrolls_nothing_data() {
            return [
                { tag: "to the rail" },
                { tag: "into a dialog" },
                { tag: "to no item" }
            ]
        }

        function test_focus_elsewhere_scrolls_nothing(data) {
            control.y = 900
            control.forceActiveFocus(Qt.TabFocusReason)
            settle()
            const resting = area.contentY
            verify(resting > 0)
            if (data.tag === "to the rail") {
                outside.forceActiveFocus(Qt.TabFocusReason)
            } else if (data.tag === "into a dialog") {
                dialog.open()
                tryCompare(dialog, "opened", true)
                dialogControl.forceActiveFocus(Qt.TabFocusReason)
                verify(dialogControl.activeFocus)
                verify(!area.isChildOfFlickable(dialogControl))
            } else {
                area.followFocus(null)
            }
            verify(!animation.running)
            compare(area.contentY, resting)
            dialog.close()
        }

        function test_is_child_of_flickable() {
            verify(area.isChildOfFlickable(control))
            verify(area.isChildOfFlickable(firstPage))
            verify(!area.isChildOfFlickable(outside))
            verify(!area.isChildOfFlickable(area))
            verify(!area.isChildOfFlickable(null))
        }

        function test_scroll_to_end_data() {
            return [
                { tag: "from the top", from: 0 },
                { tag: "from the middle", from: 700 },
                { tag: "from the end", from: 1624 }
            ]
        }

        function test_scroll_to_end(data) {
            area.contentY = data.from
            area.scrollToEnd()
            settle()
            compare(area.contentY, 1624)
            compare(area.contentY + area.height, lastPage.y + lastPage.height + Theme.spaceXl,
                    "the last page ends 24 px above the end")
        }

        function test_short_content_has_no_scroll_bar() {
            const bar = area.ScrollBar.vertical
            compare(bar.policy, ScrollBar.AsNeeded)
            firstPage.height = 100
            lastPage.height = 100
            compare(bar.policy, ScrollBar.AlwaysOff)
            area.contentY = 0
            area.scrollToEnd()
            settle()
            compare(area.contentY, 0, "short content scrolls to 0")
        }

        function test_screenshot_control_rests_50_below_the_top() {
            control.y = 700
            area.contentY = 1100
            control.forceActiveFocus(Qt.TabFocusReason)
            settle()
            compare(control.mapToItem(area, 0, 0).y, 50)
            area.ScrollBar.vertical.active = true
            QmlTestSupport.drawFrame(area)
            let saved = false
            root.grabToImage(result => saved = result.saveToFile(QmlTestSupport.screenshotPath("settings", "scroll-area-focus-50-below-top")))
            tryVerify(() => saved, 5000, "screenshot")
        }
    }
}
