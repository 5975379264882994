import QtQuick
import QtTest
import QmlTestSupport 1.0
import "qrc:/gui/theme"

// MicroLabel, HardTextField (borders; Menu key where no `window` resolves)
// and HardGroupBox layout, with their screenshots.
Item {
    id: root
    width: 800
    height: 600

    TestCase {
        name: "Text"
        when: windowShown

        function init() {
            menuRecorder.forceActiveFocus()
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_micro_label() {
            compare(label.text, "Hidden")
            compare(label.textFormat, Text.PlainText)
            compare(label.font.family, "DM Mono")
            compare(label.fontInfo.family, "DM Mono")
            compare(label.font.pointSize, 9)
            compare(label.font.capitalization, Font.AllUppercase)
            // Qt keeps letter spacing in 1/64 px.
            fuzzyCompare(label.font.letterSpacing, 2.40, 0.02)
            compare(label.color, Theme.textDim)
            verify(!label.truncated)
            verify(narrowLabel.truncated, "a narrow label ends in an ellipsis")
        }

        function test_micro_label_shows_markup_as_text() {
            markupLabel.text = "<b>host</b>"
            verify(markupLabel.implicitWidth > plainLabel.implicitWidth, "the tags are shown as characters")
        }

        function test_text_field_settings() {
            compare(idleField.font.family, "DM Mono")
            compare(idleField.font.pointSize, 10)
            compare(idleField.color, Theme.text)
            compare(idleField.placeholderTextColor, Theme.textFaint)
            verify(idleField.selectByMouse)
            compare([idleField.leftPadding, idleField.rightPadding, idleField.topPadding, idleField.bottomPadding],
                    [8, 8, 4, 4])
            compare(idleField.background.implicitWidth, 120)
            compare(idleField.background.implicitHeight, 32)
        }

        function test_text_field_borders_data() {
            return [
                { tag: "idle", field: "idle", width: 1, colour: Theme.line },
                { tag: "hovered", field: "hovered", width: 1, colour: Theme.lineStrong },
                { tag: "clicked", field: "focused", width: 2, colour: Theme.accent }
            ]
        }

        function test_text_field_borders(data) {
            const field = { idle: idleField, hovered: hoveredField, focused: focusedField }[data.field]
            if (data.field === "hovered")
                mouseMove(field, 10, 10)
            if (data.field === "focused")
                mouseClick(field, 10, 10)
            tryVerify(function () { return Qt.colorEqual(field.background.border.color, data.colour) }, 1000,
                      "border " + field.background.border.color)
            compare(field.background.border.width, data.width)
            if (data.field === "focused") {
                // The picture shows all three: hover the middle field, focus stays on the right.
                mouseMove(hoveredField, 10, 10)
                tryVerify(function () { return Qt.colorEqual(hoveredField.background.border.color, Theme.lineStrong) })
                grabImage(fieldScene).save(QmlTestSupport.screenshotPath("theme", "labels-fields"))
            }
        }

        function test_menu_key_without_window_passes_on() {
            QmlTestSupport.attachVirtualGamepad()
            menuRecorder.menuPresses = 0
            idleField.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            compare(menuRecorder.menuPresses, 1)
            QmlTestSupport.detachVirtualGamepads()
        }

        function test_group_box_layout() {
            const label = groupBox.label as Text
            compare(label.textFormat, Text.StyledText)
            compare(label.color, Theme.accent)
            compare(label.font.family, "Manrope")
            compare(label.font.pointSize, 13)
            compare(label.font.weight, Font.ExtraBold)
            compare(label.font.capitalization, Font.AllUppercase)
            fuzzyCompare(label.font.letterSpacing, 1.39, 0.02)
            compare(label.x, 16)
            compare(groupBox.background.y, label.implicitHeight)
            const panel = groupBox.background as Panel
            compare(panel.accentBarWidth, 4)
            compare(panel.fill, Theme.surfaceLayer)
            compare(groupBox.contentItem.y - groupBox.background.y, 16)
            compare(groupBox.contentItem.x, 16)
            compare(groupBox.background.height, groupBox.height - groupBox.background.y)
        }

        function test_group_box_title_markup() {
            markupGroupBox.title = "<b>Bold</b> <font color=\"#FF876F\">red</font>"
            verify(markupGroupBox.label.implicitWidth < plainTitleWidth.advanceWidth("<b>Bold</b> <font color=\"#FF876F\">red</font>"),
                   "the markup is rendered, not shown")
            grabImage(groupScene).save(QmlTestSupport.screenshotPath("theme", "groupbox"))
        }
    }

    FontMetrics {
        id: plainTitleWidth
        font: groupBox.titleFont
    }

    Rectangle {
        id: fieldScene
        width: 480
        height: 170
        color: Theme.ink

        MicroLabel {
            id: label
            x: 16
            y: 12
            text: "Hidden"
        }
        MicroLabel {
            id: narrowLabel
            x: 120
            y: 12
            width: 70
            text: "Hidden apps"
        }
        MicroLabel {
            id: markupLabel
            x: 220
            y: 12
        }
        MicroLabel {
            id: plainLabel
            visible: false
            text: "host"
        }

        Item {
            id: menuRecorder
            property int menuPresses: 0
            x: 16
            y: 40
            width: 430
            height: 40
            Keys.onMenuPressed: menuPresses++

            HardTextField {
                id: idleField
                width: 140
                text: "192.168.1.100"
                hoverEnabled: true
            }
            HardTextField {
                id: hoveredField
                x: 150
                width: 140
                text: "192.168.1.100"
                hoverEnabled: true
            }
            HardTextField {
                id: focusedField
                x: 300
                width: 140
                text: "192.168.1.100"
                hoverEnabled: true
            }
        }
        MicroLabel {
            x: 16
            y: 84
            text: "idle            hovered          focused"
        }
    }

    Rectangle {
        id: groupScene
        y: 200
        width: 700
        height: 200
        color: Theme.ink

        HardGroupBox {
            id: groupBox
            x: 16
            y: 16
            width: 300
            height: 150
            title: "Network"
            HardTextField {
                text: "192.168.1.100"
            }
        }
        HardGroupBox {
            id: markupGroupBox
            x: 360
            y: 16
            width: 300
            height: 150
            MicroLabel {
                text: "Styled title"
            }
        }
    }
}
