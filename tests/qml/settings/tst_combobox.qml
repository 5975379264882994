import QtQuick
import QtTest
import QmlTestSupport 1.0
import SdlGamepadKeyNavigation 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../support/qml/Gamepad.js" as Gamepad

// The drop-down: its width from the widest entry in either font, where its
// list opens in a 720 px window, which keys change the value and which move
// the focus, and how it borrows the gamepad's arrow keys while open.
Item {
    id: root
    width: 600
    height: 720

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    // A page of the settings area as far as the gamepad sees it: a focus
    // chain through the drop-down, and a probe that records what arrives.
    FocusScope {
        id: page
        anchors.fill: parent
        focus: true

        // Keys passed on by the drop-downs arrive here.
        property var passedKeys: []
        Keys.onPressed: event => passedKeys.push(event.key)

        Item {
            id: probe
            x: 400
            y: 10
            width: 40
            height: 20
            activeFocusOnTab: true
            property var keys: []
            Keys.onPressed: event => {
                keys.push({
                    "key": event.key,
                    "shift": (event.modifiers & Qt.ShiftModifier) !== 0
                })
                if (event.key !== Qt.Key_Tab)
                    event.accepted = true
            }
        }

        AutoResizingComboBox {
            id: box
            x: 20
            y: 100
            maximumWidth: 300
            model: ["Stereo", "5.1 surround", "7.1 surround"]
            property int activations: 0
            onActivated: activations++
        }

        HardButton {
            id: after
            x: 400
            y: 100
            text: "After"
        }

        AutoResizingComboBox {
            id: grower
            x: 20
            y: 200
            maximumWidth: 500
            textRole: "text"
            model: ListModel {
                id: growerModel
            }
        }

        Flickable {
            id: scroller
            x: 300
            y: 0
            width: 280
            height: 720
            contentHeight: 1400

            AutoResizingComboBox {
                id: scrolled
                y: 600
                width: 200
                model: ["One", "Two", "Three"]
            }
        }
    }

    Component {
        id: boxComponent
        AutoResizingComboBox {}
    }

    TestCase {
        id: comboCase
        name: "AutoResizingComboBox"
        when: windowShown

        TextMetrics {
            id: measure
        }

        function widthOf(text, font) {
            measure.font = font
            measure.text = text
            return Math.ceil(measure.advanceWidth)
        }

        function basePadding(control) {
            return control.leftPadding + control.rightPadding + control.indicator.width
                    + control.contentItem.leftPadding + control.contentItem.rightPadding
        }

        function make(properties) {
            const control = createTemporaryObject(boxComponent, page, properties)
            verify(control)
            return control
        }

        function openAndWait(control) {
            control.popup.open()
            tryCompare(control.popup, "opened", true)
        }

        function closeAndWait(control) {
            control.popup.close()
            tryCompare(control.popup, "visible", false)
        }

        function rowText(control, index) {
            const rows = control.popup.contentItem.contentItem.children
            for (let i = 0; i < rows.length; ++i) {
                const row = rows[i]
                if (row.index === index)
                    return row.contentItem
            }
            return null
        }

        function cleanup() {
            if (box.popup.visible)
                closeAndWait(box)
            if (scrolled.popup.visible)
                closeAndWait(scrolled)
            box.currentIndex = 0
            box.activations = 0
            box.navUpItem = null
            box.navDownItem = null
            growerModel.clear()
            page.passedKeys = []
            probe.keys = []
            SdlGamepadKeyNavigation.setUiNavMode(false)
        }

        function test_width_of_an_empty_list() {
            const control = make({
                "model": [],
                "maximumWidth": 400
            })
            compare(control.textWidth, 0)
            compare(control.implicitWidth, basePadding(control))
            compare(control.popup.wantedHeight, 2)
        }

        function test_width_follows_a_growing_list() {
            const entries = ["720p", "1080p (recommended)", "4K", "Native"]
            let widest = 0
            for (let i = 0; i < entries.length; ++i) {
                growerModel.append({
                    "text": entries[i]
                })
                widest = Math.max(widest, widthOf(entries[i], grower.font))
                compare(grower.textWidth, widest, "after adding " + entries[i])
                compare(grower.implicitWidth, widest + basePadding(grower), "after adding " + entries[i])
            }
            growerModel.clear()
            compare(grower.textWidth, 0)
        }

        function test_width_capped_with_elided_rows() {
            const control = make({
                "model": ["Short", "A very long entry that no narrow drop-down can hold in full"],
                "maximumWidth": 160
            })
            verify(control.desiredWidth > 160)
            compare(control.implicitWidth, 160)
            compare(control.width, 160)
            openAndWait(control)
            const text = rowText(control, 1)
            verify(text, "second row")
            verify(text.truncated, "the long row is elided")
            verify(!rowText(control, 0).truncated)
        }

        function test_relabelled_entry_waits_for_a_remeasure() {
            growerModel.append({
                "text": "Custom"
            })
            growerModel.append({
                "text": "Other"
            })
            const before = grower.textWidth
            growerModel.setProperty(0, "text", "Custom (3840 x 2160 at 144 Hz)")
            compare(grower.textWidth, before, "relabelling alone changes nothing")
            grower.recalculateWidth()
            verify(grower.textWidth > before, "recalculateWidth() measures the new label")

            growerModel.setProperty(1, "text", "Other, with a far longer label than all the rest")
            const relabelled = grower.textWidth
            grower.currentIndex = 0
            grower.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            compare(grower.currentIndex, 1)
            verify(grower.textWidth > relabelled, "an activation measures again")
            growerModel.clear()
        }

        function test_width_takes_the_wider_font() {
            const control = make({
                "model": ["Display"],
                "maximumWidth": 500
            })
            control.popup.font.pixelSize = control.font.pixelSize * 3
            control.recalculateWidth()
            const popupWidth = widthOf("Display", control.popup.font)
            verify(popupWidth > widthOf("Display", control.font))
            compare(control.textWidth, popupWidth)
        }

        function test_placement_data() {
            // control top in a 720 px window; the control's height h is
            // read at run time (style insets), rooms are 720 - top - h - 8 below
            // and top - 8 above.
            return [{
                    "tag": "three entries with room below open below",
                    "top": 100,
                    "entries": 3,
                    "upward": false,
                    "height": function (h) {
                        return 104
                    }
                }, {
                    "tag": "little room below, more above: upward",
                    "top": 600,
                    "entries": 3,
                    "upward": true,
                    "height": function (h) {
                        return 104
                    }
                }, {
                    "tag": "long list, more room below",
                    "top": 200,
                    "entries": 40,
                    "upward": false,
                    "height": function (h) {
                        return 720 - 200 - h - 8
                    }
                }, {
                    "tag": "long list, more room above",
                    "top": 500,
                    "entries": 40,
                    "upward": true,
                    "height": function (h) {
                        return 500 - 8
                    }
                }, {
                    "tag": "long list, tie goes downward",
                    "top": -1,
                    "entries": 40,
                    "upward": false,
                    "height": function (h) {
                        return (720 - h) / 2 - 8
                    }
                }, {
                    "tag": "less than three rows of room still gives three rows",
                    "top": 60,
                    "controlHeight": 600,
                    "entries": 40,
                    "upward": false,
                    "height": function (h) {
                        return 102
                    }
                }]
        }

        function test_placement(data) {
            const entries = []
            for (let i = 0; i < data.entries; ++i)
                entries.push("Entry " + i)
            const control = make({
                "model": entries,
                "maximumWidth": 200
            })
            if (data.controlHeight)
                control.height = data.controlHeight
            const h = control.height
            control.y = data.top >= 0 ? data.top : (720 - h) / 2
            compare(root.Window.height, 720)
            openAndWait(control)
            const popup = control.popup
            const expected = data.height(h)
            compare(popup.height, expected)
            // Where even three rows do not fit, the toolkit may push the
            // list back inside the window.
            if (!data.controlHeight)
                compare(popup.y, data.upward ? -expected : h)
            const list = popup.contentItem
            compare(list.contentHeight > list.height + 1, data.entries * 34 + 2 > expected, "scrolls only when cut")
        }

        function test_placement_recomputed_after_scrolling() {
            scroller.contentY = 0
            openAndWait(scrolled)
            verify(scrolled.popup.y < 0, "near the bottom: upward")
            closeAndWait(scrolled)
            scroller.contentY = 500
            openAndWait(scrolled)
            compare(scrolled.popup.y, scrolled.height)
            closeAndWait(scrolled)
            scroller.contentY = 0
        }

        function test_keys_data() {
            return [
                        {
                            "tag": "closed, no target: Down steps forward",
                            "key": Qt.Key_Down,
                            "index": 2,
                            "activations": 1,
                            "focus": "box"
                        },
                        {
                            "tag": "closed, no target: Up steps back",
                            "key": Qt.Key_Up,
                            "index": 0,
                            "activations": 1,
                            "focus": "box"
                        },
                        {
                            "tag": "closed, down target: Down moves focus",
                            "down": true,
                            "key": Qt.Key_Down,
                            "index": 1,
                            "focus": "after"
                        },
                        {
                            "tag": "closed, down target: Up is swallowed",
                            "down": true,
                            "key": Qt.Key_Up,
                            "index": 1,
                            "focus": "box"
                        },
                        {
                            "tag": "closed: Left passed on",
                            "key": Qt.Key_Left,
                            "index": 1,
                            "focus": "box",
                            "passed": true
                        },
                        {
                            "tag": "closed: Right passed on",
                            "key": Qt.Key_Right,
                            "index": 1,
                            "focus": "box",
                            "passed": true
                        },
                        {
                            "tag": "open: Left swallowed",
                            "open": true,
                            "key": Qt.Key_Left,
                            "index": 1,
                            "highlighted": 1
                        },
                        {
                            "tag": "open: Right swallowed",
                            "open": true,
                            "key": Qt.Key_Right,
                            "index": 1,
                            "highlighted": 1
                        },
                        {
                            "tag": "open, down target: Down moves the highlight",
                            "open": true,
                            "down": true,
                            "key": Qt.Key_Down,
                            "index": 1,
                            "highlighted": 2
                        }
                    ]
        }

        function test_keys(data) {
            box.currentIndex = 1
            if (data.down)
                box.navDownItem = after
            box.forceActiveFocus(Qt.TabFocusReason)
            if (data.open)
                openAndWait(box)
            keyClick(data.key)
            compare(box.currentIndex, data.index)
            compare(box.activations, data.activations || 0)
            if (data.focus)
                verify((data.focus === "box" ? box : after).activeFocus, "focus on " + data.focus)
            if (data.open) {
                verify(box.popup.visible)
                compare(box.highlightedIndex, data.highlighted)
            }
            compare(page.passedKeys.indexOf(data.key) >= 0, !!data.passed, "reached the page")
        }

        function test_row_text_is_plain() {
            const control = make({
                "model": ["<b>host</b> & <i>co</i>"],
                "maximumWidth": 300
            })
            openAndWait(control)
            const text = rowText(control, 0)
            compare(text.textFormat, Text.PlainText)
            compare(text.text, "<b>host</b> & <i>co</i>")
            grabImage(root.Window.contentItem).save(QmlTestSupport.screenshotPath("settings", "combobox-markup-row"))
        }

        // What the gamepad's D-pad down sends to the probe right now: the
        // settings mode sends Tab, otherwise the Down arrow.
        function padDownArrives() {
            probe.forceActiveFocus(Qt.TabFocusReason)
            probe.keys = []
            pad(QmlTestSupport.DpadDown, function () {
                return probe.keys.length > 0 || !probe.activeFocus
            }, "d-pad down reaches the probe")
            return probe.keys.length > 0 ? probe.keys[0].key : Qt.Key_Tab
        }

        function pad(button, condition, message) {
            Gamepad.press(comboCase, QmlTestSupport, button, condition, message)
        }

        // Press and release: the drop-down acts on Space and Return as they
        // are let go.
        function tap(button) {
            pad(button, function () { return QmlTestSupport.gamepadButtonTakenIn(button, true) }, "press")
        }

        function test_gamepad_borrows_the_arrows_while_open() {
            Gamepad.start(comboCase, QmlTestSupport, SdlGamepadKeyNavigation)

            // A page without the settings mode keeps its arrows after a use.
            compare(padDownArrives(), Qt.Key_Down)
            openAndWait(box)
            closeAndWait(box)
            compare(padDownArrives(), Qt.Key_Down, "plain page after a use")

            // A settings page: A opens, up/down walk the list, A takes the
            // row, B leaves it unchanged; then D-pad down is Tab again.
            SdlGamepadKeyNavigation.setUiNavMode(true)
            compare(padDownArrives(), Qt.Key_Tab)
            box.forceActiveFocus(Qt.TabFocusReason)
            tap(QmlTestSupport.ButtonA)
            tryCompare(box.popup, "opened", true)
            tap(QmlTestSupport.DpadDown)
            tryCompare(box, "highlightedIndex", 1)
            compare(box.currentIndex, 0)
            tap(QmlTestSupport.ButtonA)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, 1)
            compare(box.activations, 1)
            tap(QmlTestSupport.ButtonA)
            tryCompare(box.popup, "opened", true)
            tap(QmlTestSupport.DpadDown)
            tryCompare(box, "highlightedIndex", 2)
            tap(QmlTestSupport.ButtonB)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, 1)
            compare(box.activations, 1)
            compare(padDownArrives(), Qt.Key_Tab, "settings mode back after closing")

            // Destroyed while open: the suspension is still given back.
            const control = make({
                "model": ["A", "B"]
            })
            openAndWait(control)
            compare(padDownArrives(), Qt.Key_Down, "suspended while open")
            control.destroy()
            tryVerify(function () { return padDownArrives() === Qt.Key_Tab }, 3000,
                      "settings mode back after the open control is gone")

            Gamepad.stop(QmlTestSupport, SdlGamepadKeyNavigation)
        }

        function test_screenshots() {
            const area = "settings"
            const frame = root.Window.contentItem
            const control = make({
                "x": 20,
                "y": 300,
                "model": ["Stereo", "5.1 surround", "7.1 surround"],
                "maximumWidth": 300
            })
            control.hoverEnabled = true
            QmlTestSupport.drawFrame(control)
            grabImage(frame).save(QmlTestSupport.screenshotPath(area, "combobox-idle"))
            mouseMove(control, control.width / 2, control.height / 2)
            tryVerify(function () { return control.hovered })
            tryVerify(function () { return Qt.colorEqual(control.background.border.color, Theme.accent) })
            grabImage(frame).save(QmlTestSupport.screenshotPath(area, "combobox-hovered"))
            mouseMove(root, 590, 710)
            control.forceActiveFocus(Qt.TabFocusReason)
            compare(control.background.border.width, 2)
            tryVerify(function () { return Qt.colorEqual(control.background.border.color, Theme.accent) })
            grabImage(frame).save(QmlTestSupport.screenshotPath(area, "combobox-focused"))
            mousePress(control, control.width / 2, control.height / 2)
            tryVerify(function () { return control.pressed })
            grabImage(frame).save(QmlTestSupport.screenshotPath(area, "combobox-pressed"))
            mouseRelease(control, control.width / 2, control.height / 2)
            tryCompare(control.popup, "opened", true)
            closeAndWait(control)

            control.currentIndex = 1
            control.forceActiveFocus(Qt.TabFocusReason)
            openAndWait(control)
            keyClick(Qt.Key_Down)
            compare(control.highlightedIndex, 2)
            grabImage(frame).save(QmlTestSupport.screenshotPath(area, "combobox-open-below"))
            closeAndWait(control)

            control.y = 660
            openAndWait(control)
            verify(control.popup.y < 0)
            grabImage(frame).save(QmlTestSupport.screenshotPath(area, "combobox-open-upward"))
            closeAndWait(control)

            const entries = []
            for (let i = 0; i < 60; ++i)
                entries.push("Language " + i)
            control.model = entries
            control.y = 330
            control.currentIndex = 30
            openAndWait(control)
            tryVerify(function () { return control.popup.contentItem.contentY > 0 }, 3000, "scrolled to the current row")
            grabImage(frame).save(QmlTestSupport.screenshotPath(area, "combobox-long-list"))
            closeAndWait(control)
        }
    }
}
