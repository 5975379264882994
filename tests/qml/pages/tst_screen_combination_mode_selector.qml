pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../support/qml/Pixels.js" as Pixels

// The screen-combination mode selector in both forms: sizes, the tile order
// and highlight bound to the preference, picks and saves, arrow keys with
// their ways out of the grid, and the compact form's tooltip.
Item {
    id: root
    width: 1000
    height: 900

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Rectangle {
        id: above
        objectName: "above"
        width: 40
        height: 20
        activeFocusOnTab: true
    }

    Rectangle {
        id: below
        objectName: "below"
        y: 860
        width: 40
        height: 20
        activeFocusOnTab: true
    }

    Component {
        id: selectorComponent

        ScreenCombinationModeSelector {
            property var firstItemChanges: []
            x: 20
            y: 40
            width: 480
            navUpItem: above
            navDownItem: below
            onFirstItemChanged: firstItemChanges.push(firstItem)
        }
    }

    TestCase {
        name: "ScreenCombinationModeSelector"
        when: windowShown

        function make(properties) {
            const selector = createTemporaryObject(selectorComponent, root, properties)
            verify(selector !== null)
            return selector
        }

        function tiles(selector) {
            const found = []
            for (let i = 0; i < selector.optionCount; i++)
                found.push(selector.tileAt(i))
            return found
        }

        // Items below item in the visual tree that match.
        function visualItems(item, match) {
            let found = match(item) ? [item] : []
            for (let i = 0; i < item.children.length; i++)
                found = found.concat(visualItems(item.children[i], match))
            return found
        }

        function part(item, name) {
            const found = QmlTestSupport.findObject(item, name)
            verify(found !== null, name)
            return found
        }

        function tile(selector, index) {
            const found = tiles(selector)[index]
            verify(found !== undefined, "tile " + index)
            return found
        }

        function init() {
            StreamingPreferences.screenCombinationMode = StreamingPreferences.SCM_FOLLOW_HOST
        }

        // The compact tiles (the display dialog, where no description is
        // shown and keyboard and controller users see no tooltip) show each
        // mode's title whole, inside the tile, in long-worded languages too.
        function test_compact_titles_are_whole_data() {
            return [
                { tag: "en", language: StreamingPreferences.LANG_EN },
                { tag: "de", language: StreamingPreferences.LANG_DE },
                { tag: "ja", language: StreamingPreferences.LANG_JA },
                { tag: "ta", language: StreamingPreferences.LANG_TA },
                { tag: "he", language: StreamingPreferences.LANG_HE }
            ]
        }

        function test_compact_titles_are_whole(data) {
            StreamingPreferences.language = data.language
            verify(StreamingPreferences.retranslate())
            try {
                const selector = make({ compact: true, width: 452 })
                QmlTestSupport.drawFrame(selector)
                for (const option of tiles(selector)) {
                    const title = part(option, "optionTitle")
                    verify(!title.truncated, data.tag + ": " + title.text + " cut")
                    const top = title.mapToItem(option, 0, 0).y
                    verify(top >= 0 && top + title.contentHeight <= option.height,
                           data.tag + ": " + title.text + " leaves its tile (" + top + " + " + title.contentHeight + ")")
                }
                grabImage(selector).save(QmlTestSupport.screenshotPath("pages", "combination-compact-" + data.tag))
            } finally {
                StreamingPreferences.language = StreamingPreferences.LANG_EN
                StreamingPreferences.retranslate()
            }
        }

        function test_sizes_and_order() {
            const compact = make({ compact: true })
            compare(compact.implicitHeight, 164)
            compare(compact.height, 164)
            compare(compact.columns, 3)
            // The layout puts tiles on whole pixels.
            fuzzyCompare(tile(compact, 0).width, (480 - 16) / 3, 0.5)
            compare(tile(compact, 0).height, 78)
            const full = make({ compact: false })
            compare(full.implicitHeight, 352)
            compare(full.columns, 2)
            compare(tile(full, 0).height, 112)
            compare(full.optionCount, 6)
            compare(tiles(full).map(t => t.modelData.modeValue), [-1, 0, 1, 2, 4, 3], "secondary before exclusive")
            compare(tiles(full).map(t => t.modelData.title), ["Follow host", "No operation mode", "Activate mode",
                                                           "Primary streaming mode", "Secondary streaming mode",
                                                           "Exclusive display streaming mode"])
            // Tile 3 of the full form starts the second row on the right.
            compare(tile(full, 3).y, tile(full, 2).y)
            verify(tile(full, 3).x > tile(full, 2).x)
            compare(tile(compact, 3).x, tile(compact, 0).x)
        }

        function test_first_item() {
            const selector = make({ compact: true })
            compare(selector.firstItemChanges.length, 2)
            compare(selector.firstItemChanges[0], null, "null until the repeater has made its tiles")
            compare(selector.firstItemChanges[1], tile(selector, 0), "then the first tile")
            compare(selector.firstItem, tile(selector, 0))
            compare(selector.firstItem.modelData.title, "Follow host")
        }

        function test_selection_follows_the_preference() {
            const selector = make({ compact: false })
            compare(tiles(selector).map(t => t.selected), [true, false, false, false, false, false])
            compare(tiles(selector).map(t => part(t, "selectedLabel").visible), [true, false, false, false, false, false])
            compare(part(tile(selector, 0), "selectedLabel").text, "Selected")
            compare(tiles(selector).map(t => part(t, "accentBar").width), [Theme.accentBar, 0, 0, 0, 0, 0])

            StreamingPreferences.screenCombinationMode = StreamingPreferences.SCM_ENSURE_SECONDARY
            compare(tiles(selector).map(t => t.selected), [false, false, false, false, true, false])
            verify(part(tile(selector, 4), "optionPreview").selected)
            verify(!part(tile(selector, 0), "optionPreview").selected)

            // A value outside the six: no tile is selected.
            StreamingPreferences.screenCombinationMode = 9
            compare(tiles(selector).map(t => t.selected), [false, false, false, false, false, false])
        }

        function test_pick_saves_only_when_asked() {
            const table = [
                { saveOnSelection: false, index: 3, stored: 0 },
                { saveOnSelection: true, index: 3, stored: 2 },
                // The selected tile again: written and saved again.
                { saveOnSelection: true, index: 3, stored: 2, again: true },
            ]
            for (const row of table) {
                const selector = make({ compact: true, saveOnSelection: row.saveOnSelection })
                if (row.again)
                    StreamingPreferences.screenCombinationMode = StreamingPreferences.SCM_ENSURE_PRIMARY
                QmlTestSupport.storeSetting("screencombinationmode", 0)
                mouseClick(tile(selector, row.index))
                compare(StreamingPreferences.screenCombinationMode, StreamingPreferences.SCM_ENSURE_PRIMARY)
                verify(tile(selector, row.index).selected)
                compare(Number(QmlTestSupport.storedSetting("screencombinationmode")), row.stored,
                        "saveOnSelection " + row.saveOnSelection)
                selector.destroy()
            }
            // Return picks a tile too.
            const selector = make({ compact: true })
            tile(selector, 5).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(StreamingPreferences.screenCombinationMode, StreamingPreferences.SCM_ENSURE_ONLY_DISPLAY)
        }

        function test_keys_data() {
            // Targets: a tile index, "up" / "down" for the items around the
            // grid, or null: the tile keeps the focus.
            return [
                { tag: "compact", compact: true, moves: [
                    [0, Qt.Key_Left, null], [0, Qt.Key_Right, 1], [2, Qt.Key_Right, null], [3, Qt.Key_Left, null],
                    [5, Qt.Key_Right, null], [4, Qt.Key_Left, 3], [0, Qt.Key_Up, "up"], [2, Qt.Key_Up, "up"],
                    [1, Qt.Key_Down, 4], [3, Qt.Key_Down, "down"], [5, Qt.Key_Down, "down"], [4, Qt.Key_Up, 1] ] },
                { tag: "full", compact: false, moves: [
                    [0, Qt.Key_Left, null], [1, Qt.Key_Right, null], [2, Qt.Key_Left, null], [3, Qt.Key_Right, null],
                    [4, Qt.Key_Left, null], [5, Qt.Key_Right, null], [2, Qt.Key_Right, 3], [1, Qt.Key_Up, "up"],
                    [0, Qt.Key_Down, 2], [3, Qt.Key_Down, 5], [4, Qt.Key_Down, "down"], [5, Qt.Key_Down, "down"],
                    [5, Qt.Key_Up, 3] ] },
            ]
        }

        function test_keys(data) {
            const selector = make({ compact: data.compact })
            for (const [from, key, to] of data.moves) {
                const start = tile(selector, from)
                start.forceActiveFocus(Qt.TabFocusReason)
                verify(start.activeFocus)
                keyClick(key)
                const expected = to === "up" ? above : to === "down" ? below : to === null ? start : tile(selector, to)
                verify(expected.activeFocus, "tile " + from + ", key " + key + " leads to " + to)
            }
            // Without items around it, the grid's edge keeps the focus.
            selector.navUpItem = null
            tile(selector, 0).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Up)
            verify(tile(selector, 0).activeFocus)
        }

        function toolTipShowing(text) {
            // The shared tooltip lives in the window's overlay.
            // Shown: visible, and faded in all the way.
            return visualItems(Overlay.overlay, item => item instanceof Text && item.text === text).some(item => {
                for (let up = item; up !== null; up = up.parent) {
                    if (!up.visible || up.opacity < 1)
                        return false
                    if (up === Overlay.overlay)
                        return true
                }
                return false
            })
        }

        function test_tooltip_on_hover_in_the_compact_form() {
            const full = make({ compact: false, y: 400 })
            const compact = make({ compact: true })
            const first = tile(compact, 0)
            const firstText = "Follow host\nUse the Duduveri host setting without overriding it."
            // Keyboard focus on one tile while the pointer rests on another:
            // only the hovered tile's text shows.
            first.forceActiveFocus(Qt.TabFocusReason)
            mouseMove(tile(compact, 2), 20, 20)
            tryVerify(() => toolTipShowing("Activate mode\nActivate the selected display for streaming."), 5000,
                      "the hovered tile's tooltip")
            verify(!toolTipShowing(firstText), "no tooltip for the focused tile")
            grabImage(root).save(QmlTestSupport.screenshotPath("pages", "screen-combination-selector-compact-tooltip"))
            // The full form shows descriptions instead, and the pointer over
            // it takes the compact tooltip away.
            mouseMove(tile(full, 2), 20, 20)
            tryVerify(() => !toolTipShowing("Activate mode\nActivate the selected display for streaming."), 5000)
            verify(part(tile(full, 2), "optionDescription").visible)
            verify(!part(tile(compact, 2), "optionDescription").visible)
        }

        // The selected tile (the first, "Follow host") with its accent bar,
        // accent border and soft fill; the others with the strong line and
        // the layer fill, all over the page's ink.
        function test_full_form_screenshot() {
            const full = make({ compact: false })
            QmlTestSupport.drawFrame(full)
            const image = grabImage(full)
            image.save(QmlTestSupport.screenshotPath("pages", "screen-combination-selector-full"))
            for (let i = 0; i < full.optionCount; i++) {
                const button = tile(full, i)
                const at = (x, y) => button.mapToItem(full, x, y)
                const middle = button.height / 2
                const selected = i === 0
                const border = selected ? Theme.accent : Theme.lineStrong
                const fill = Pixels.over(selected ? Theme.accentSoft : Theme.surfaceLayer, Theme.ink)
                const name = "tile " + i
                let p = at(button.width - 1, middle)
                Pixels.expectAt(this, image, p.x, p.y, border, name + "'s right border")
                p = at(button.width / 2, button.height - 1)
                Pixels.expectAt(this, image, p.x, p.y, border, name + "'s bottom border")
                p = at(button.width - 4, button.height - 4)
                Pixels.expectAt(this, image, p.x, p.y, fill, name + "'s fill")
                p = at(2, middle)
                Pixels.expectAt(this, image, p.x, p.y, selected ? Theme.accent : fill, name + "'s left edge")
            }
        }
    }
}
