import QtQuick
import QtTest
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml/Find.js" as Find

// The community licence notice at three widths: the frame and the warning
// block follow the wrapped text, nothing is elided, bullets sit at the
// middle of whole items, the colours and weights of its elements, and the
// two elements without wording take no room.
Item {
    id: root
    width: 1000
    height: 1600

    Item {
        id: holder
        width: 900
    }

    Component {
        id: noticeComponent
        CommunityLicenseNotice {}
    }


    TestCase {
        name: "CommunityLicenseNotice"
        when: windowShown

        function named(item, name) {
            const found = Find.childByName(item, name)
            verify(found !== null, "no item named " + name)
            return found
        }

        function allTexts(item, found) {
            for (let i = 0; i < item.children.length; i++) {
                const child = item.children[i]
                if (child instanceof Text)
                    found.push(child)
                allTexts(child, found)
            }
            return found
        }

        // Laid out: the positioners have placed their children.
        function makeNotice(parentItem) {
            const notice = createTemporaryObject(noticeComponent, parentItem)
            verify(notice !== null)
            waitForItemPolished(named(notice, "noticeContent"))
            return notice
        }

        function rowsOf(list) {
            const rows = []
            for (let i = 0; i < list.children.length; i++) {
                if (list.children[i] instanceof Row)
                    rows.push(list.children[i])
            }
            return rows
        }

        function test_layout_at_width_data() {
            return [{ tag: "900", width: 900 }, { tag: "500", width: 500 }, { tag: "260", width: 260 }]
        }

        function test_layout_at_width(data) {
            holder.width = data.width
            const notice = makeNotice(holder)
            compare(notice.width, data.width)
            const frame = named(notice, "noticeFrame")
            const content = named(notice, "noticeContent")
            compare(frame.width, data.width)
            compare(content.width, data.width - 2 * Theme.spaceLg)
            compare(frame.height, content.implicitHeight + 2 * Theme.spaceLg)
            compare(notice.height, frame.height)

            const block = named(notice, "noticeWarningBlock")
            const warning = named(notice, "noticeWarningText") as Text
            compare(block.width, content.width)
            compare(warning.width, block.width - 2 * Theme.spaceMd - Theme.accentBar)
            compare(warning.x, Theme.spaceMd + Theme.accentBar, "clear of the bar")
            compare(block.height, warning.implicitHeight + 2 * Theme.spaceMd)
            const bar = named(block, "noticeWarningBar")
            compare(bar.x, 0)
            compare(bar.height, block.height)
            compare(bar.width, Theme.accentBar)

            for (const text of allTexts(notice, [])) {
                compare(text.elide, Text.ElideNone, text.objectName)
                compare(text.wrapMode, Text.Wrap, text.objectName)
                verify(!text.truncated, text.objectName + " whole")
                verify(text.contentWidth <= text.width + 0.5, text.objectName + " inside its width")
                if (text.visible)
                    verify(text.y + text.height <= text.parent.height + 0.5, text.objectName + " inside its parent")
            }
            // Narrow: the long item of the danger list wraps, and its bullet
            // stays at the middle of the whole item.
            for (const name of ["noticeObligations", "noticeProhibitions", "noticeRules"]) {
                for (const row of rowsOf(named(notice, name))) {
                    const bullet = named(row, "noticeBullet")
                    const text = named(row, "noticeItemText") as Text
                    compare(row.height, Math.max(5, text.implicitHeight))
                    fuzzyCompare(bullet.y + bullet.height / 2, row.height / 2, 0.5)
                    compare(text.width, row.width - 5 - Theme.spaceSm)
                }
            }
            const dangerItem = named(named(notice, "noticeProhibitions"), "noticeItemText") as Text
            if (data.width <= 500)
                verify(dangerItem.lineCount > 2, "the danger item wraps")
        }

        function test_elements_data() {
            const sub = Theme.textSettingsSubtitle
            return [
                { tag: "title", name: "noticeTitle", color: Theme.accentStrong, size: Theme.fontCardTitle, weight: Font.ExtraBold },
                { tag: "introduction", name: "noticeIntroduction", color: sub, size: Theme.fontSettingsSubtitle, weight: Font.Medium },
                { tag: "freedom", name: "noticeFreedomHeading", color: Theme.accentStrong, size: Theme.fontRowTitle, weight: Font.ExtraBold },
                { tag: "warning heading", name: "noticeWarningHeading", color: Theme.danger, size: Theme.fontRowTitle, weight: Font.ExtraBold },
                { tag: "warning", name: "noticeWarningText", color: Theme.danger, size: Theme.fontSettingsSubtitle, weight: Font.ExtraBold },
                { tag: "protection", name: "noticeProtection", color: sub, size: Theme.fontSettingsSubtitle, weight: Font.Medium },
                { tag: "caution", name: "noticeCaution", color: sub, size: Theme.fontSettingsSubtitle, weight: Font.Medium },
                { tag: "agreement", name: "noticeAgreementHeading", color: Theme.accentStrong, size: Theme.fontRowTitle, weight: Font.ExtraBold },
                { tag: "final heading", name: "noticeFinalHeading", color: Theme.text, size: Theme.fontRowTitle, weight: Font.ExtraBold },
                { tag: "final", name: "noticeFinalParagraph", color: sub, size: Theme.fontSettingsSubtitle, weight: Font.Medium },
                { tag: "signature", name: "noticeSignature", color: Theme.accentStrong, size: Theme.fontSettingsSubtitle, weight: Font.DemiBold }
            ]
        }

        function test_elements(data) {
            const notice = makeNotice(holder)
            const text = named(notice, data.name) as Text
            verify(Qt.colorEqual(text.color, data.color), "colour " + text.color)
            compare(text.font.pointSize, data.size)
            compare(text.font.weight, data.weight)
            compare(text.font.family, Theme.fontSans)
            compare(text.font.capitalization, Font.MixedCase)
            compare(text.horizontalAlignment, Text.AlignLeft)
            verify(text.text.length > 0)
        }

        function test_lists_data() {
            return [
                { tag: "obligations", name: "noticeObligations", count: 4, bullet: Theme.accent, text: Theme.textSettingsSubtitle },
                { tag: "danger", name: "noticeProhibitions", count: 1, bullet: Theme.danger, text: Theme.danger },
                { tag: "rules", name: "noticeRules", count: 5, bullet: Theme.accent, text: Theme.textSettingsSubtitle }
            ]
        }

        function test_lists(data) {
            const notice = makeNotice(holder)
            const rows = rowsOf(named(notice, data.name))
            compare(rows.length, data.count)
            for (const row of rows) {
                verify(Qt.colorEqual(named(row, "noticeBullet").color, data.bullet))
                const text = named(row, "noticeItemText") as Text
                verify(Qt.colorEqual(text.color, data.text))
                compare(text.font.weight, Font.Medium)
                compare(text.font.pointSize, Theme.fontSettingsSubtitle)
            }
        }

        function test_signature_begins_with_an_em_dash() {
            const notice = makeNotice(holder)
            compare((named(notice, "noticeSignature") as Text).text.substring(0, 2), "\u2014 ")
        }

        // Their wording is still missing: no blank line, no extra spacing.
        function test_elements_without_wording_take_no_room() {
            const notice = makeNotice(holder)
            const content = named(notice, "noticeContent")
            for (const name of ["noticeFreedomParagraph", "noticeClosingNote"])
                verify(!named(notice, name).visible, name + " hidden")
            const heading = named(notice, "noticeFreedomHeading")
            compare(named(notice, "noticeObligations").y, heading.y + heading.height + Theme.spaceMd)
            const signature = named(notice, "noticeSignature")
            compare(content.implicitHeight, signature.y + signature.height)
        }

        function test_without_a_parent() {
            const notice = makeNotice(null)
            compare(notice.width, 0)
            const frame = named(notice, "noticeFrame")
            compare(frame.width, 0)
            compare(frame.height, named(notice, "noticeContent").implicitHeight + 2 * Theme.spaceLg)
        }
    }
}
