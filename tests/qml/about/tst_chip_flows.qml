import QtQuick
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml/Find.js" as Find
import "../../support/qml/Shots.js" as Shots

// The chip flows and the capability group: how a phrase lays plain words
// and chips out at three widths, what counts as highlighted, empty
// segments, the tag cloud's spacing, the group's divider and wrapping
// title; screenshots of groups and a cloud.
Item {
    id: root
    width: 900
    height: 900

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    readonly property var sampleSegments: [
        { text: "Bring together", highlight: false },
        { text: "HEVC Main10", highlight: true },
        { text: "and", highlight: false },
        { text: "AV1", highlight: true },
        { text: "with a frame pacing that follows the display's own refresh and keeps latency low on every link", highlight: false },
        { text: "DirectX 12 Ultimate", highlight: true },
        { text: "to", highlight: false },
        { text: "HDR10", highlight: true }
    ]

    Component {
        id: phraseComponent
        TechPhrase {
            x: 10
            y: 10
        }
    }

    Component {
        id: cloudComponent
        TechTagCloud {
            x: 10
            y: 10
        }
    }

    Component {
        id: groupComponent
        Rectangle {
            property alias group: group
            x: 10
            y: 10
            height: group.height + 2 * Theme.spaceLg
            color: Theme.surface
            EcosystemCapabilityGroup {
                id: group
                x: Theme.spaceLg
                y: Theme.spaceLg
                width: parent.width - 2 * Theme.spaceLg
                title: "Video"
            }
        }
    }

    Component {
        id: bareGroupComponent
        EcosystemCapabilityGroup {}
    }

    TestCase {
        id: mainCase
        name: "ChipFlows"
        when: windowShown

        // The cells (or chips) of a flow, in order, once it is laid out.
        function cellsOf(flow) {
            waitForItemPolished(flow)
            const cells = []
            for (let i = 0; i < flow.children.length; i++) {
                if (!(flow.children[i] instanceof Repeater))
                    cells.push(flow.children[i])
            }
            return cells
        }

        // Cells run left to right, spacing apart, and start a new line,
        // spacing below the tallest cell of the last, when the next one
        // does not fit; only a cell alone at a line's start may reach past
        // the edge.
        function verifyFlow(flow, cells, spacing) {
            let lineTop = 0
            let lineBottom = 0
            for (let i = 0; i < cells.length; i++) {
                const cell = cells[i]
                if (i > 0 && cell.y === lineTop) {
                    compare(cell.x, cells[i - 1].x + cells[i - 1].width + spacing, "cell " + i + " follows on its line")
                } else if (i > 0) {
                    compare(cell.x, 0, "cell " + i + " starts a line")
                    compare(cell.y, lineBottom + spacing, "cell " + i + " below the last line")
                    verify(cells[i - 1].x + cells[i - 1].width + spacing + cell.width > flow.width,
                           "cell " + i + " did not fit on the line before")
                    lineTop = cell.y
                }
                if (cell.x > 0)
                    verify(cell.x + cell.width <= flow.width, "cell " + i + " inside the phrase")
                lineBottom = Math.max(i > 0 && cell.y === lineTop ? lineBottom : 0, cell.y + cell.height)
            }
        }

        function test_phrase_layout_data() {
            return [{ tag: "600", width: 600 }, { tag: "300", width: 300 }, { tag: "120", width: 120 }]
        }

        function test_phrase_layout(data) {
            const phrase = createTemporaryObject(phraseComponent, root, { width: data.width, segments: root.sampleSegments })
            const cells = cellsOf(phrase)
            compare(cells.length, root.sampleSegments.length)
            verifyFlow(phrase, cells, Theme.spaceXs)
            for (let i = 0; i < cells.length; i++) {
                const cell = cells[i]
                const tag = Find.childByName(cell, "highlightedTag")
                const text = Find.childByName(cell, "plainText") as Text
                compare(cell.highlighted, root.sampleSegments[i].highlight)
                compare(tag.visible, cell.highlighted)
                compare(text.visible, !cell.highlighted)
                if (cell.highlighted) {
                    // Whole chips: never shrunk, 34 px centred in 40.
                    compare(cell.height, 40)
                    compare(cell.width, tag.implicitWidth)
                    compare(tag.width, tag.implicitWidth)
                    compare(tag.height, 34)
                    compare(tag.y, 3)
                    verify(!Find.childByName(tag, "techTagIndicator").visible)
                    if (cell.width > data.width)
                        compare(cell.x, 0, "a chip wider than the phrase stands at a line's start")
                } else if (text.implicitWidth <= data.width) {
                    compare(cell.width, text.implicitWidth)
                    compare(cell.height, 40)
                    compare(text.lineCount, 1)
                } else {
                    // Longer than the phrase: exactly its width, a line of
                    // its own, as high as the wrapped text.
                    compare(cell.width, data.width)
                    compare(cell.x, 0)
                    verify(text.lineCount > 1)
                    compare(cell.height, Math.max(40, text.implicitHeight))
                    verify(i + 1 >= cells.length || cells[i + 1].y > cell.y, "nothing beside it")
                }
            }
            // A chip and a short word on one line share one middle line.
            let shared = 0
            for (let i = 1; i < cells.length; i++) {
                const [a, b] = [cells[i - 1], cells[i]]
                if (a.y === b.y && a.highlighted !== b.highlighted) {
                    const chip = Find.childByName(a.highlighted ? a : b, "highlightedTag")
                    const word = Find.childByName(a.highlighted ? b : a, "plainText")
                    fuzzyCompare(chip.mapToItem(phrase, 0, chip.height / 2).y, word.mapToItem(phrase, 0, word.height / 2).y, 0.5)
                    shared++
                }
            }
            verify(shared > 0, "a line with a chip and a word")
            if (data.width === 120)
                verify(cells[1].x === 0 && cells[1].y > 0, "narrow: the chip moved down whole")
            if (data.width === 600)
                verify(cells[3].y === 0, "wide: the first chips share the first line")
        }

        function test_what_is_highlighted_data() {
            return [
                { tag: "true", segment: { text: "AV1", highlight: true }, highlighted: true },
                { tag: "1", segment: { text: "AV1", highlight: 1 }, highlighted: false },
                { tag: "\"true\"", segment: { text: "AV1", highlight: "true" }, highlighted: false },
                { tag: "missing", segment: { text: "AV1" }, highlighted: false },
                { tag: "false", segment: { text: "AV1", highlight: false }, highlighted: false }
            ]
        }

        function test_what_is_highlighted(data) {
            const phrase = createTemporaryObject(phraseComponent, root, { width: 400, segments: [data.segment] })
            const cell = cellsOf(phrase)[0]
            compare(cell.highlighted, data.highlighted)
            compare(Find.childByName(cell, data.highlighted ? "highlightedTag" : "plainText").text, "AV1")
        }

        function test_empty_texts_data() {
            return [
                { tag: "highlighted, empty", segment: { text: "", highlight: true }, width: 2 * 16, height: 40 },
                { tag: "highlighted, null", segment: { text: null, highlight: true }, width: 2 * 16, height: 40 },
                { tag: "highlighted, missing", segment: { highlight: true }, width: 2 * 16, height: 40 },
                { tag: "plain, empty", segment: { text: "", highlight: false }, width: 0, height: 40 },
                { tag: "plain, null", segment: { text: null }, width: 0, height: 40 },
                { tag: "plain, missing", segment: {}, width: 0, height: 40 }
            ]
        }

        function test_empty_texts(data) {
            const phrase = createTemporaryObject(phraseComponent, root, { width: 400, segments: [data.segment] })
            const cell = cellsOf(phrase)[0]
            compare(cell.width, data.width)
            compare(cell.height, data.height)
            const shown = Find.childByName(cell, cell.highlighted ? "highlightedTag" : "plainText")
            compare(shown.text, "")
        }

        function test_empty_lists() {
            const phrase = createTemporaryObject(phraseComponent, root, { width: 300 })
            compare(cellsOf(phrase).length, 0)
            compare(phrase.height, 0)
            const cloud = createTemporaryObject(cloudComponent, root, { width: 300 })
            compare(cellsOf(cloud).length, 0)
            compare(cloud.height, 0)
        }

        function test_tag_cloud() {
            const tags = ["Windows", "Linux", "macOS", "Android TV", "Steam Deck", 42]
            const cloud = createTemporaryObject(cloudComponent, root, { width: 260, tags: tags })
            const chips = cellsOf(cloud)
            compare(chips.length, tags.length)
            verifyFlow(cloud, chips, Theme.spaceSm)
            verify(chips[chips.length - 1].y > 0, "the cloud wraps")
            for (let i = 0; i < chips.length; i++) {
                compare(chips[i].text, String(tags[i]))
                compare(chips[i].height, 34)
                compare(chips[i].width, chips[i].implicitWidth)
                verify(Find.childByName(chips[i], "techTagIndicator").visible)
            }
        }

        function test_group_divider_data() {
            return [
                { tag: "with divider, 600", width: 600, divider: true },
                { tag: "with divider, 300", width: 300, divider: true },
                { tag: "with divider, 120", width: 120, divider: true },
                { tag: "without divider", width: 600, divider: false }
            ]
        }

        function test_group_divider(data) {
            const frame = createTemporaryObject(groupComponent, root, { width: data.width + 32 })
            const group = frame.group
            group.segments = root.sampleSegments
            group.showDivider = data.divider
            waitForItemPolished(group)
            const title = Find.childByName(group, "groupTitle")
            const phrase = Find.childByName(group, "groupPhrase")
            const divider = Find.childByName(group, "groupDivider")
            compare(group.width, data.width)
            compare(phrase.width, data.width)
            compare(phrase.y, title.height + Theme.spaceSm)
            compare(divider.visible, data.divider)
            if (data.divider) {
                compare(divider.y, phrase.y + phrase.height + Theme.spaceSm)
                compare(divider.height, 1)
                compare(divider.width, data.width)
                compare(group.height, divider.y + 1)
            } else {
                compare(group.height, phrase.y + phrase.height, "the group ends with its phrase")
            }
        }

        function test_group_title_wraps() {
            const frame = createTemporaryObject(groupComponent, root, { width: 232 })
            const group = frame.group
            group.segments = [{ text: "HEVC", highlight: true }]
            waitForItemPolished(group)
            const title = Find.childByName(group, "groupTitle") as Text
            const phrase = Find.childByName(group, "groupPhrase")
            const shortTop = phrase.y
            group.title = "Video capture, encoding and the pacing of frames on the host"
            waitForItemPolished(group)
            verify(title.lineCount > 1)
            verify(!title.truncated)
            compare(phrase.y, title.height + Theme.spaceSm)
            verify(phrase.y > shortTop, "the phrase moved down")
            // Empty, the title still holds its place.
            group.title = ""
            waitForItemPolished(group)
            verify(title.visible)
            verify(title.height > 0)
        }

        function test_group_without_a_parent() {
            const group = createTemporaryObject(bareGroupComponent, null)
            compare(group.width, 0)
        }
    }

    // For review only: a capability group at two widths and a tag cloud.
    TestCase {
        name: "ChipFlowsShots"
        optional: true
        when: windowShown && mainCase.completed && Shots.wanted(QmlTestSupport)

        function test_screenshots() {
            for (const width of [600, 300]) {
                const frame = createTemporaryObject(groupComponent, root, { width: width + 32 })
                frame.group.title = "Video and display"
                frame.group.segments = root.sampleSegments
                QmlTestSupport.drawFrame(frame)
                const path = QmlTestSupport.screenshotPath("about", "capability-group-" + width)
                grabImage(frame).save(path)
                frame.destroy()
            }
            const cloud = createTemporaryObject(cloudComponent, root,
                                                { width: 400, tags: ["Windows", "Linux", "macOS", "Android TV", "Steam Deck", "VR"] })
            QmlTestSupport.drawFrame(cloud)
            const path = QmlTestSupport.screenshotPath("about", "tag-cloud")
            grabImage(cloud).save(path)
        }
    }
}
