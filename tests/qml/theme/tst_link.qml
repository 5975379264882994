import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"
import "../../support/qml"
import "../../support/qml/Shots.js" as Shots

// HardLink: bracketed text, prominent size and underline, states and
// focus display, with screenshots.
Item {
    id: root
    width: 900
    height: 400

    Component {
        id: linkFrameComponent
        ShotFrame {
            property alias control: link
            HardLink {
                id: link
                text: "Setup guide"
                hoverEnabled: true
            }
        }
    }

    Component {
        id: contactSheetComponent
        ContactSheet {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: mainCase
        name: "Link"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_text_data() {
            return [ { tag: "empty", text: "", shown: "[  ]" }, { tag: "word", text: "Help", shown: "[ Help ]" },
                     { tag: "markup stays text", text: "<b>x</b>", shown: "[ <b>x</b> ]" } ]
        }

        function test_text(data) {
            const link = createTemporaryObject(linkFrameComponent, root).control
            link.text = data.text
            compare(link.contentItem.text, data.shown)
            compare(link.contentItem.textFormat, Text.PlainText)
            compare(link.contentItem.font.family, "DM Mono")
            compare(link.implicitHeight, 34)
        }

        function test_states_data() {
            return [
                { tag: "idle", colour: Theme.accent, underline: false, border: 0, opacity: 1.0, size: 10 },
                { tag: "prominent", prominent: true, colour: Theme.accent, underline: true, border: 0, opacity: 1.0, size: 11 },
                { tag: "hovered", hover: true, colour: Theme.accentStrong, underline: true, border: 0, opacity: 1.0, size: 10 },
                { tag: "keyboard focus", focus: true, colour: Theme.accentStrong, underline: true, border: 2, opacity: 1.0, size: 10 },
                { tag: "disabled", disabled: true, colour: Theme.accent, underline: false, border: 0, opacity: 0.45, size: 10 }
            ]
        }

        function test_states(data) {
            const frame = createTemporaryObject(linkFrameComponent, root)
            const link = frame.control
            link.prominent = !!data.prominent
            link.enabled = !data.disabled
            if (data.hover) {
                mouseMove(link, link.width / 2, link.height / 2)
                tryVerify(function () { return link.hovered })
            }
            if (data.focus)
                link.forceActiveFocus(Qt.TabFocusReason)
            compare(link.contentItem.color, data.colour)
            compare(link.contentItem.font.underline, data.underline)
            compare(link.contentItem.font.pointSize, data.size)
            compare(link.background.border.width, data.border)
            compare(link.opacity, data.opacity)
            grabImage(frame).save(QmlTestSupport.screenshotPath("theme", "link-" + data.tag.replace(" ", "-")))
        }

        function test_click_and_disabled() {
            const link = createTemporaryObject(linkFrameComponent, root).control
            const clicked = createTemporaryObject(spyComponent, root, { target: link, signalName: "clicked" })
            mouseClick(link)
            compare(clicked.count, 1, "the cursor area lets the click through")
            compare(link.background.border.width, 0, "a click shows no border")
            link.enabled = false
            mouseClick(link)
            compare(clicked.count, 1)
        }
    }

    // For review only: a contact sheet of the link screenshots the state table saved.
    TestCase {
        name: "LinkShots"
        optional: true
        when: windowShown && mainCase.completed && Shots.wanted(QmlTestSupport)

        function test_contact_sheet() {
            const shots = []
            for (const tag of ["idle", "hovered", "keyboard-focus", "prominent", "disabled"])
                shots.push({ label: "link " + tag, path: QmlTestSupport.screenshotPath("theme", "link-" + tag) })
            const sheet = createTemporaryObject(contactSheetComponent, root, { shots: shots })
            tryVerify(function () { return sheet.ready })
            grabImage(sheet).save(QmlTestSupport.screenshotPath("theme", "links"))
        }
    }
}
