import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// Settings cards and rows: when a card counts as having content (by the
// rows' `applicable`, never their `visible`), the header, a page hidden and
// shown again, the row's two layouts, its divider, fill, bar and plain texts.
Item {
    id: root
    width: 800
    height: 900

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    FocusScope {
        id: page
        anchors.fill: parent
        focus: true

        Rectangle {
            id: before
            width: 10
            height: 10
            activeFocusOnTab: true
        }

        Column {
            id: column
            y: 20
            width: 600
            spacing: Theme.spaceLg
        }

        Rectangle {
            id: after
            x: 700
            width: 10
            height: 10
            activeFocusOnTab: true
        }
    }

    Component {
        id: emptyCard
        SettingsCard {
            title: "Empty"
        }
    }
    Component {
        id: inapplicableCard
        SettingsCard {
            title: "Audio Settings"
            property alias first: firstRow
            SettingsRow {
                id: firstRow
                title: "First"
                applicable: false
            }
            SettingsRow {
                title: "Second"
                applicable: false
            }
        }
    }
    Component {
        id: plainChildCard
        SettingsCard {
            Item {
                visible: false
            }
        }
    }
    Component {
        id: nonVisualCard
        SettingsCard {
            title: "Holds a dialog and a model"
            Popup {}
            ListModel {}
        }
    }
    Component {
        id: subtitleOnlyCard
        SettingsCard {
            subtitle: "No title above me"
            SettingsRow {
                title: "Row"
            }
        }
    }
    Component {
        id: rowComponent
        SettingsRow {
            title: "Added later"
        }
    }
    Component {
        id: cardOnAPage
        Column {
            width: 600
            property alias card: pageCard
            property alias row: pageRow
            SettingsCard {
                id: pageCard
                title: "On a page"
                SettingsRow {
                    id: pageRow
                    title: "Row"
                    HardSwitch {}
                }
                SettingsRow {
                    title: "Row too"
                }
            }
        }
    }
    Component {
        id: rowsCard
        SettingsCard {
            title: "Rows"
            property alias switchRow: switchRow
            property alias noteRow: noteRow
            property alias lastRow: lastRow
            SettingsRow {
                id: switchRow
                title: "A switch"
                description: "First line\nSecond line"
                HardSwitch {
                    objectName: "rowSwitch"
                }
            }
            SettingsRow {
                id: noteRow
                title: "<i>x</i>"
                description: "A note without a control"
            }
            SettingsRow {
                id: lastRow
                title: "Last"
                HardSwitch {}
            }
        }
    }

    TestCase {
        id: cardCase
        name: "SettingsCardAndRow"
        when: windowShown

        function make(component) {
            const made = createTemporaryObject(component, column)
            verify(made !== null)
            return made
        }

        function part(item, name) {
            const found = QmlTestSupport.findObject(item, name)
            verify(found !== null, "no part " + name)
            return found
        }

        function init() {
            before.forceActiveFocus()
        }

        function test_card_without_content_data() {
            return [
                { tag: "no children", component: emptyCard },
                { tag: "only inapplicable rows", component: inapplicableCard },
                { tag: "only a dialog and a model", component: nonVisualCard }
            ]
        }

        function test_card_without_content(data) {
            const card = make(data.component)
            verify(!card.hasVisibleContent)
            verify(!card.visible)
            compare(card.height, 0)
        }

        function test_row_becoming_applicable_shows_the_card_at_once() {
            const card = make(inapplicableCard)
            card.first.applicable = true
            verify(card.hasVisibleContent)
            verify(card.visible)
            compare(card.height, card.implicitHeight)
            verify(card.height > 0)
            card.first.applicable = false
            compare(card.height, 0)
        }

        function test_child_without_applicable_counts_even_invisible() {
            const card = make(plainChildCard)
            verify(card.hasVisibleContent)
            verify(card.visible)
        }

        function test_row_added_later_counts_at_once() {
            const card = make(emptyCard)
            verify(!card.visible)
            const row = rowComponent.createObject(part(card, "cardContent"))
            verify(card.visible)
            row.applicable = false
            verify(!card.visible)
            row.destroy()
        }

        function test_header() {
            const card = make(inapplicableCard)
            card.first.applicable = true
            const title = part(card, "cardTitle")
            compare(card.title, "Audio Settings", "the property keeps its case")
            compare(title.text, "Audio Settings")
            compare(title.font.capitalization, Font.AllUppercase)
            compare(title.font.weight, Font.ExtraBold)
            verify(Qt.colorEqual(title.color, Theme.accent))
            compare(title.textFormat, Text.PlainText)
            verify(!part(card, "cardSubtitle").visible, "no subtitle text: none shown")
        }

        function test_subtitle_without_title_shows_nothing() {
            const card = make(subtitleOnlyCard)
            verify(!part(card, "cardHeader").visible)
            const content = part(card, "cardContent")
            compare(content.mapToItem(card, 0, 0).y, 16, "content 16 px below the panel's top")
            compare(content.mapToItem(card, 0, 0).x, Theme.accentBar + 16)
            compare(card.height, card.implicitHeight)
            compare(card.implicitHeight, content.height + 32 + Theme.shadowOffset)
        }

        function test_card_without_parent_is_0_wide() {
            const card = createTemporaryObject(emptyCard, null)
            compare(card.width, 0)
        }

        // A category switch hides the whole page: every row then reads
        // invisible, and the card must not take that for "empty".
        function test_page_hidden_and_shown_again() {
            const onPage = make(cardOnAPage)
            QmlTestSupport.drawFrame(onPage)
            const fullCard = onPage.card.height
            const fullRow = onPage.row.height
            verify(fullCard > 0 && fullRow > 0)
            onPage.visible = false
            verify(!onPage.row.visible)
            compare(onPage.row.height, 0)
            verify(onPage.card.hasVisibleContent, "the card still has content")
            onPage.visible = true
            verify(onPage.card.visible)
            tryCompare(onPage.card, "height", fullCard)
            compare(onPage.row.height, fullRow)
        }

        function test_row_layout_data() {
            return [
                { tag: "520 px: side by side", width: 520, stacked: false },
                { tag: "519 px: stacked", width: 519, stacked: true }
            ]
        }

        function test_row_layout(data) {
            const card = make(rowsCard)
            const row = card.switchRow
            // The row takes its parent's width: the content column's.
            card.width = data.width + 2 * 16 + Theme.accentBar + Theme.shadowOffset
            compare(row.width, data.width)
            compare(row.stacked, data.stacked)
            QmlTestSupport.drawFrame(card)
            const slot = part(row, "controlSlot")
            const text = part(row, "rowText")
            compare(slot.x + slot.width, row.width - 2 * Theme.spaceMd, "control at the right edge")
            if (data.stacked) {
                compare(slot.y, text.y + text.height + Theme.spaceSm, "8 px under the text")
                compare(row.height, text.height + Theme.spaceSm + slot.height + 24)
            } else {
                compare(text.width + Theme.spaceLg + slot.width, row.width - 2 * Theme.spaceMd)
                compare(row.height, Math.max(text.height, slot.height) + 24)
            }
        }

        function test_row_texts() {
            const card = make(rowsCard)
            const description = part(card.switchRow, "rowDescription")
            compare(description.textFormat, Text.PlainText)
            compare(description.lineCount, 2, "the line break stays")
            const markup = part(card.noteRow, "rowTitle")
            compare(markup.textFormat, Text.PlainText)
            compare(markup.text, "<i>x</i>")
            verify(markup.contentWidth > 3 * markup.font.pixelSize, "the tags show as text")
        }

        function test_dividers() {
            const card = make(rowsCard)
            verify(part(card.switchRow, "rowDivider").visible)
            verify(part(card.noteRow, "rowDivider").visible)
            verify(!part(card.lastRow, "rowDivider").visible, "none under the last row")
            card.lastRow.applicable = false
            verify(part(card.noteRow, "rowDivider").visible, "a hidden last row leaves the divider before it")
            const loose = createTemporaryObject(rowComponent, null)
            compare(loose.width, 0)
            verify(!part(loose, "rowDivider").visible)
        }

        function test_applicable_false_gives_height_0() {
            const card = make(rowsCard)
            verify(card.noteRow.height > 0)
            card.noteRow.applicable = false
            verify(!card.noteRow.visible)
            compare(card.noteRow.height, 0)
        }

        function test_note_row_has_no_hover_and_no_tab_stop() {
            const card = make(rowsCard)
            QmlTestSupport.drawFrame(card)
            verify(!card.noteRow.hoverable)
            verify(card.switchRow.hoverable)
            const switchFill = part(card.switchRow, "rowBackground")
            mouseMove(card.switchRow, 20, card.switchRow.height / 2)
            tryVerify(() => Qt.colorEqual(switchFill.color, Theme.surface2), 1000, "hover fill")
            // Leaving fades that fill out in the time the note row's would take to come.
            mouseMove(card.noteRow, 20, card.noteRow.height / 2)
            tryVerify(() => Qt.colorEqual(switchFill.color, "transparent"), 1000, "hover fill gone")
            verify(Qt.colorEqual(part(card.noteRow, "rowBackground").color, "transparent"), "no hover fill on a note row")
            // Tab goes from control to control, past the note row.
            part(card.switchRow, "rowSwitch").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(card.lastRow.activeFocus)
            verify(!card.noteRow.activeFocus)
        }

        function test_focus_look() {
            const card = make(rowsCard)
            const row = card.switchRow
            const bar = part(row, "rowAccentBar")
            verify(!bar.visible)
            part(row, "rowSwitch").forceActiveFocus(Qt.TabFocusReason)
            verify(row.activeFocus)
            compare(bar.width, Theme.accentBar, "the bar appears at once")
            verify(bar.visible)
            tryVerify(() => Qt.colorEqual(part(row, "rowBackground").color, Theme.surface2), 1000, "focus fill")
        }

        function test_click_on_the_title_toggles_nothing() {
            const card = make(rowsCard)
            QmlTestSupport.drawFrame(card)
            const control = part(card.switchRow, "rowSwitch")
            const checked = control.checked
            const title = part(card.switchRow, "rowTitle")
            mouseClick(title)
            compare(control.checked, checked)
            verify(!control.activeFocus, "nor focuses the control")
        }
    }
}
