import QtQuick
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The category rail on its own: stepping with wrap-around, the keys of both
// layouts, what a click and Tab look like, focusing items the view has not
// made yet, long titles and an empty list.
Item {
    id: root
    width: 900
    height: 700

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    // The page around the rail: keys the rail lets through arrive here.
    FocusScope {
        id: page
        anchors.fill: parent
        focus: true

        property var passedKeys: []
        Keys.onPressed: event => passedKeys.push(event.key)

        Rectangle {
            id: before
            objectName: "before"
            width: 20
            height: 20
            activeFocusOnTab: true
            color: activeFocus ? Theme.accent : Theme.line
        }

        CategoryRail {
            id: rail
            x: 20
            y: 40
            width: 200
            height: 560
            currentCategory: "basic"
            categories: root.records(["basic", "display", "audio", "host", "input", "gamepad"])
        }

        Rectangle {
            id: after
            objectName: "after"
            x: 400
            width: 20
            height: 20
            activeFocusOnTab: true
            color: activeFocus ? Theme.accent : Theme.line
        }
    }

    function records(keys) {
        return keys.map(key => ({
                                    "key": key,
                                    "icon": "qrc:/res/fluent/cat-" + key + ".svg",
                                    "title": key.charAt(0).toUpperCase() + key.slice(1) + " Settings"
                                }))
    }

    SignalSpy {
        id: picked
        target: rail
        signalName: "categoryPicked"
    }
    SignalSpy {
        id: contentRequests
        target: rail
        signalName: "contentRequested"
    }

    // Every signal of the rail in the order it came.
    property var emitted: []
    Connections {
        target: rail
        function onCategoryPicked(category) {
            root.emitted.push("picked " + category)
        }
        function onContentRequested() {
            root.emitted.push("content")
        }
    }

    Component {
        id: railComponent
        CategoryRail {
            width: 200
            height: 300
        }
    }

    TestCase {
        id: railCase
        name: "CategoryRail"
        when: windowShown

        function itemOf(key) {
            return (QmlTestSupport.findObject(rail, "categoryList") as ListView).itemAtIndex(rail.indexOf(key))
        }

        function backgroundOf(item) {
            return item.background
        }

        function accentBarOf(item) {
            const bar = QmlTestSupport.findObject(item.background, "categoryAccentBar")
            verify(bar !== null)
            return bar
        }

        function init() {
            rail.compact = false
            rail.width = 200
            rail.height = 560
            rail.categories = root.records(["basic", "display", "audio", "host", "input", "gamepad"])
            rail.currentCategory = "basic"
            // Away from the rail: its items come back with a fresh focus.
            before.forceActiveFocus()
            page.passedKeys = []
            root.emitted = []
            picked.clear()
            contentRequests.clear()
            QmlTestSupport.drawFrame(rail)
        }

        function test_step_data() {
            return [
                { tag: "forward", current: "display", delta: 1, picks: "audio" },
                { tag: "last wraps to first", current: "gamepad", delta: 1, picks: "basic" },
                { tag: "first wraps to last", current: "basic", delta: -1, picks: "gamepad" },
                { tag: "-3 from position 1 is the last, not a remainder", current: "display", delta: -3, picks: "gamepad" },
                { tag: "+4 from position 3 is the first", current: "host", delta: 4, picks: "basic" },
                { tag: "unknown current picks nothing", current: "peripherals", delta: 1, picks: null }
            ]
        }

        function test_step(data) {
            rail.currentCategory = data.current
            rail.step(data.delta)
            if (data.picks === null) {
                compare(picked.count, 0)
                return
            }
            compare(picked.count, 1)
            compare(picked.signalArguments[0][0], data.picks)
            compare(contentRequests.count, 0, "a step only picks")
            compare(rail.currentCategory, data.current, "the owner changes the current category, never the rail")
        }

        function test_index_of() {
            compare(rail.indexOf("basic"), 0)
            compare(rail.indexOf("gamepad"), 5)
            compare(rail.indexOf("Basic"), -1, "strict equality")
            compare(rail.indexOf(""), -1)
        }

        // One key on a focused item in one layout: what the rail emits, where
        // the focus goes, and that the key reaches no parent.
        function test_keys_data() {
            return [
                { tag: "rail Up walks back", compact: false, from: "audio", key: Qt.Key_Up, emitted: [], focus: "display" },
                { tag: "rail Down walks on", compact: false, from: "audio", key: Qt.Key_Down, emitted: [], focus: "host" },
                { tag: "rail Left is swallowed", compact: false, from: "audio", key: Qt.Key_Left, emitted: [], focus: "audio" },
                { tag: "rail Right confirms", compact: false, from: "audio", key: Qt.Key_Right, emitted: ["picked audio", "content"], focus: "audio" },
                { tag: "rail Right on the current item confirms too", compact: false, from: "basic", key: Qt.Key_Right, emitted: ["picked basic", "content"], focus: "basic" },
                { tag: "rail Return confirms", compact: false, from: "host", key: Qt.Key_Return, emitted: ["picked host", "content"], focus: "host" },
                { tag: "rail Enter confirms", compact: false, from: "host", key: Qt.Key_Enter, emitted: ["picked host", "content"], focus: "host" },
                { tag: "rail Space confirms", compact: false, from: "host", key: Qt.Key_Space, emitted: ["picked host", "content"], focus: "host" },
                { tag: "rail Down on the last leaves the rail", compact: false, from: "gamepad", key: Qt.Key_Down, emitted: [], focus: "after" },
                { tag: "rail Up on the first leaves the rail", compact: false, from: "basic", key: Qt.Key_Up, emitted: [], focus: "before" },
                { tag: "strip Up is swallowed", compact: true, from: "audio", key: Qt.Key_Up, emitted: [], focus: "audio" },
                { tag: "strip Down confirms", compact: true, from: "audio", key: Qt.Key_Down, emitted: ["picked audio", "content"], focus: "audio" },
                { tag: "strip Left walks back", compact: true, from: "audio", key: Qt.Key_Left, emitted: [], focus: "display" },
                { tag: "strip Right walks on", compact: true, from: "audio", key: Qt.Key_Right, emitted: [], focus: "host" },
                { tag: "strip Space confirms", compact: true, from: "display", key: Qt.Key_Space, emitted: ["picked display", "content"], focus: "display" },
                { tag: "strip Return confirms", compact: true, from: "display", key: Qt.Key_Return, emitted: ["picked display", "content"], focus: "display" }
            ]
        }

        function test_keys(data) {
            rail.compact = data.compact
            if (data.compact) {
                rail.width = 800
                rail.height = 44
            }
            QmlTestSupport.drawFrame(rail)
            const from = itemOf(data.from)
            verify(from !== null)
            from.forceActiveFocus(Qt.TabFocusReason)
            verify(rail.railFocused)
            keyClick(data.key)
            compare(root.emitted, data.emitted)
            compare(page.passedKeys, [], "the key stays with the rail")
            if (data.focus === "before" || data.focus === "after") {
                verify((data.focus === "before" ? before : after).activeFocus, "focus went to " + data.focus)
                verify(!rail.railFocused)
            } else {
                verify(itemOf(data.focus).activeFocus, "focus on " + data.focus)
                verify(itemOf(data.focus).visualFocus, "with the focus look")
            }
        }

        function test_other_keys_pass_on_data() {
            return [
                { tag: "PageUp", key: Qt.Key_PageUp },
                { tag: "PageDown", key: Qt.Key_PageDown },
                { tag: "Escape", key: Qt.Key_Escape }
            ]
        }

        function test_other_keys_pass_on(data) {
            itemOf("audio").forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(page.passedKeys, [data.key])
            compare(root.emitted, [])
        }

        function test_tab_moves_through_the_chain_without_picking() {
            itemOf("display").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(itemOf("audio").activeFocus)
            keyClick(Qt.Key_Backtab)
            keyClick(Qt.Key_Backtab)
            verify(itemOf("basic").activeFocus)
            compare(root.emitted, [])
        }

        function test_click_picks_only_and_shows_no_outline() {
            const item = itemOf("host")
            mouseClick(item)
            compare(root.emitted, ["picked host"])
            verify(item.activeFocus, "the clicked item holds the focus")
            verify(!item.visualFocus)
            compare(backgroundOf(item).border.width, 0, "no outline after a click")
        }

        function test_tab_look_data() {
            return [
                { tag: "not current", key: "audio", fill: Theme.surface2, bar: false },
                { tag: "current", key: "basic", fill: Theme.accentSoft, bar: true }
            ]
        }

        function test_tab_look(data) {
            const item = itemOf(data.key)
            item.forceActiveFocus(Qt.TabFocusReason)
            verify(item.visualFocus)
            const background = backgroundOf(item)
            compare(background.border.width, 2)
            verify(Qt.colorEqual(background.border.color, Theme.accent))
            tryVerify(() => Qt.colorEqual(background.color, data.fill), 1000, "fill after its animation")
            const bar = accentBarOf(item)
            compare(bar.visible, data.bar)
            if (data.bar) {
                compare(bar.width, Theme.accentBar)
                compare(bar.height, item.height)
                compare(bar.x, 0)
            }
            const icon = QmlTestSupport.findObject(item, "categoryIcon")
            tryCompare(icon, "opacity", data.bar ? 1.0 : 0.6)
            const title = QmlTestSupport.findObject(item, "categoryText")
            verify(Qt.colorEqual(title.color, data.bar ? Theme.text : Theme.textDim))
            compare(title.font.weight, data.bar ? Font.ExtraBold : Font.Medium)
            compare(title.font.capitalization, Font.AllUppercase)
        }

        function test_strip_bar_on_the_bottom_edge() {
            rail.compact = true
            rail.width = 800
            rail.height = 44
            QmlTestSupport.drawFrame(rail)
            const item = itemOf("basic")
            compare(item.height, 44)
            const bar = accentBarOf(item)
            verify(bar.visible)
            compare(bar.height, Theme.accentBar)
            compare(bar.width, item.width)
            compare(bar.y, item.height - Theme.accentBar)
            verify(!accentBarOf(itemOf("display")).visible)
        }

        function test_focus_current_before_items_exist() {
            // The owner asks for the focus in the turn before its list arrives.
            const made = createTemporaryObject(railComponent, page, { "currentCategory": "basic" })
            const view = QmlTestSupport.findObject(made, "categoryList")
            made.focusCurrent()
            verify(!made.railFocused)
            made.categories = root.records(["basic", "display", "audio"])
            verify(!made.railFocused, "not in the same turn")
            tryVerify(() => view.itemAtIndex(0) !== null && view.itemAtIndex(0).activeFocus, 1000,
                      "focus arrives one turn later")
            verify(view.itemAtIndex(0).visualFocus, "with the outline")
        }

        function test_focus_current_falls_back_to_the_first() {
            rail.currentCategory = "peripherals"
            rail.focusCurrent()
            verify(itemOf("basic").activeFocus)
        }

        function test_long_title_data() {
            return [
                { tag: "wraps on the rail", compact: false },
                { tag: "widens a tab on the strip", compact: true }
            ]
        }

        function test_long_title(data) {
            rail.categories = [{ "key": "basic", "icon": "qrc:/res/fluent/cat-basic.svg", "title": "Compatibility and diagnostics of every sort" },
                               { "key": "ui", "icon": "qrc:/res/fluent/cat-ui.svg", "title": "Ui" }]
            rail.compact = data.compact
            if (data.compact) {
                rail.width = 800
                rail.height = 44
            }
            QmlTestSupport.drawFrame(rail)
            const longItem = itemOf("basic")
            const shortItem = itemOf("ui")
            const title = QmlTestSupport.findObject(longItem, "categoryText")
            if (data.compact) {
                compare(title.lineCount, 1)
                verify(longItem.width > 200, "the tab grows with its title")
                compare(shortItem.width, 96, "never below 96 px")
                compare(longItem.height, 44)
            } else {
                verify(title.lineCount > 1, "the title wraps")
                verify(longItem.height > 44, "the item grows with it")
                compare(shortItem.height, 44)
                compare(longItem.width, 200)
            }
        }

        function test_empty_list() {
            const made = createTemporaryObject(railComponent, page, { "categories": [], "currentCategory": "basic" })
            const spy = createTemporaryObject(pickSpy, root, { "target": made })
            made.step(1)
            made.ensureCurrentVisible()
            made.focusCurrent()
            // Past the turn a retry would take.
            let turned = false
            Qt.callLater(() => turned = true)
            tryVerify(() => turned)
            compare(spy.count, 0)
            verify(before.activeFocus, "the focus stays where it was")
            verify(!made.railFocused)
        }

        Component {
            id: pickSpy
            SignalSpy {
                signalName: "categoryPicked"
            }
        }

        function test_layout_switch_keeps_the_focus() {
            itemOf("display").forceActiveFocus(Qt.TabFocusReason)
            rail.compact = true
            rail.width = 300
            rail.height = 44
            rail.currentCategory = "audio"
            // Past the turn the scheduled scroll takes.
            let turned = false
            Qt.callLater(() => turned = true)
            tryVerify(() => turned)
            verify(itemOf("display").activeFocus, "the focused item keeps the focus")
            verify(itemOf("display").visualFocus)
        }

        function test_current_category_kept_in_view() {
            const keys = ["basic", "display", "audio", "host", "input", "gamepad", "advanced", "ui", "ecosystem", "about"]
            rail.categories = root.records(keys)
            rail.compact = true
            rail.width = 300
            rail.height = 44
            rail.currentCategory = "about"
            const view = QmlTestSupport.findObject(rail, "categoryList")
            tryVerify(() => view.itemAtIndex(9) !== null && view.contentX + view.width >= view.itemAtIndex(9).x + view.itemAtIndex(9).width,
                      1000, "the current tab scrolled into view")
            rail.compact = false
            rail.width = 200
            rail.height = 200
            tryVerify(() => view.itemAtIndex(9) !== null && view.contentY + view.height >= view.itemAtIndex(9).y + view.itemAtIndex(9).height,
                      1000, "and on the rail after switching")
            verify(accentBarOf(view.itemAtIndex(9)).x === 0 && accentBarOf(view.itemAtIndex(9)).width === Theme.accentBar,
                   "the bar moved to the left edge")
        }
    }
}
