import QtQuick
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml/Pixels.js" as Pixels

// Screenshots of settings cards for review: a full card with every kind of
// row and state, the same card narrow (stacked rows), and a card whose rows
// all do not apply, absent between two cards.
Item {
    id: root
    width: 760
    height: 1100

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Column {
        id: column
        x: 16
        y: 16
        width: 700
        spacing: Theme.spaceLg

        SettingsCard {
            id: fullCard
            title: "Audio and picture"
            subtitle: "What the stream plays and shows. Changes apply to the next stream."
            ToggleRow {
                title: "V-Sync"
                description: "Waits for the display before each frame."
                checked: true
            }
            ToggleRow {
                title: "Mute on focus loss"
                checked: false
            }
            ChoiceRow {
                title: "Audio configuration"
                selectedValue: 1
                model: ListModel {
                    ListElement {
                        text: "Stereo"
                        val: 0
                    }
                    ListElement {
                        text: "5.1 surround sound"
                        val: 1
                    }
                }
            }
            ToggleRow {
                id: focusedRow
                objectName: "focusedRow"
                title: "Keyboard focus"
                description: "This row's switch holds the focus."
                checked: true
            }
            ToggleRow {
                id: hoveredRow
                title: "Pointer over this row"
                checked: false
            }
            SettingsRow {
                id: noteRow
                title: "A note"
                description: "Rows without a control carry notes.\nLine breaks stay."
            }
        }
    }

    Column {
        id: threeCards
        x: 16
        y: 16
        width: 700
        spacing: Theme.spaceLg
        visible: false

        SettingsCard {
            title: "Shown above"
            SettingsRow {
                title: "Applies here"
                HardSwitch {}
            }
        }
        SettingsCard {
            objectName: "absentCard"
            title: "Absent"
            SettingsRow {
                title: "Not on this machine"
                applicable: false
            }
            SettingsRow {
                title: "Nor this"
                applicable: false
            }
        }
        SettingsCard {
            title: "Shown below"
            SettingsRow {
                title: "Applies here too"
                HardSwitch {}
            }
        }
    }

    TestCase {
        name: "SettingsCardLook"
        when: windowShown

        function shot(name) {
            QmlTestSupport.drawFrame(root)
            let saved = false
            root.grabToImage(result => saved = result.saveToFile(QmlTestSupport.screenshotPath("settings", name)))
            tryVerify(() => saved, 5000, "screenshot " + name)
        }

        function prepare() {
            (QmlTestSupport.findObject(focusedRow, "toggleSwitch") as Item).forceActiveFocus(Qt.TabFocusReason)
            mouseMove(hoveredRow, 40, hoveredRow.height / 2)
            tryVerify(() => Qt.colorEqual((QmlTestSupport.findObject(hoveredRow, "rowBackground") as Rectangle).color,
                                          Theme.surface2), 1000, "hover fill")
            tryVerify(() => Qt.colorEqual((QmlTestSupport.findObject(focusedRow, "rowBackground") as Rectangle).color,
                                          Theme.surface2), 1000, "focus fill")
        }

        // Each function starts from the two-row card at 700 px, the three
        // cards hidden.
        function init() {
            column.visible = true
            column.width = 700
            threeCards.visible = false
        }

        // The hovered and the focused rows take the raised fill in the
        // picture too; a row that is neither keeps the card's.
        function test_full_card() {
            column.width = 700
            prepare()
            shot("card-rows-700")
            const image = grabImage(root)
            const probe = row => row.mapToItem(root, row.width * 0.6, 3)
            for (const row of [hoveredRow, focusedRow]) {
                const at = probe(row)
                Pixels.expectAt(this, image, at.x, at.y, Theme.surface2, row.title)
            }
            const at = probe(noteRow)
            const plain = image.pixel(Math.floor(at.x), Math.floor(at.y))
            verify(Pixels.distance(plain, Theme.surface2) > 0.01, "the note row is not raised: " + Pixels.text(plain))
        }

        function test_narrow_card() {
            column.width = 500
            prepare()
            verify(focusedRow.stacked)
            shot("card-rows-500-stacked")
        }

        function test_absent_card_between_two() {
            column.visible = false
            threeCards.visible = true
            const absent = QmlTestSupport.findObject(threeCards, "absentCard") as Item
            verify(!absent.visible)
            compare(absent.height, 0)
            shot("card-absent-between-two")
        }
    }
}
