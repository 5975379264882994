import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// Toggle and choice rows keep restore and write-back apart: a stored value
// is shown without a report, and only a user's action reports. Also the
// tooltip of the toggle row, the choice row's matching rules and its widths.
Item {
    id: root
    width: 800
    height: 600

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Column {
        id: column
        width: 700
    }

    // Bound to the real preference, as the pages bind it.
    Component {
        id: vsyncRow
        ToggleRow {
            title: "V-Sync"
            checked: StreamingPreferences.enableVsync
        }
    }
    Component {
        id: plainToggle
        ToggleRow {
            title: "Plain"
        }
    }
    Component {
        id: choiceComponent
        ChoiceRow {
            title: "Choice"
            model: ListModel {
                ListElement {
                    text: "Stereo"
                    val: 0
                }
                ListElement {
                    text: "5.1 surround"
                    val: 1
                }
                ListElement {
                    text: "7.1 surround"
                    val: 2
                }
                ListElement {
                    text: "Also stereo"
                    val: 0
                }
            }
        }
    }
    Component {
        id: emptyChoice
        ChoiceRow {
            title: "Empty"
            model: ListModel {}
        }
    }
    Component {
        id: scriptModel
        ListModel {}
    }
    Component {
        id: reportSpy
        SignalSpy {}
    }

    TestCase {
        id: rowsCase
        name: "ToggleAndChoiceRows"
        when: windowShown

        function spyOn(target, signalName) {
            return createTemporaryObject(reportSpy, root, { "target": target, "signalName": signalName })
        }

        function make(component, properties) {
            const made = createTemporaryObject(component, column, properties || {})
            verify(made !== null)
            return made
        }

        function switchOf(row) {
            return QmlTestSupport.findObject(row, "toggleSwitch") as Switch
        }

        function boxOf(row) {
            return QmlTestSupport.findObject(row, "choiceBox") as ComboBox
        }

        function cleanup() {
            StreamingPreferences.enableVsync = true
        }

        function test_stored_value_restores_silently() {
            QmlTestSupport.storeSetting("vsync", false)
            QmlTestSupport.reloadPreferences(StreamingPreferences)
            compare(StreamingPreferences.enableVsync, false)
            QmlTestSupport.storeSetting("vsync", true)
            QmlTestSupport.reloadPreferences(StreamingPreferences)
            const row = make(vsyncRow)
            const spy = spyOn(row, "toggled")
            verify(row.checked, "a stored true shows on")
            StreamingPreferences.enableVsync = false
            verify(!switchOf(row).checked, "a change elsewhere moves the switch")
            StreamingPreferences.enableVsync = true
            verify(switchOf(row).checked)
            compare(spy.count, 0, "and reports nothing")
        }

        function test_tap_reports_once() {
            const row = make(plainToggle)
            QmlTestSupport.drawFrame(row)
            const spy = spyOn(row, "toggled")
            mouseClick(switchOf(row))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], true)
            mouseClick(switchOf(row))
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], false)
        }

        function test_drag_back_to_its_start_reports_nothing() {
            const row = make(plainToggle)
            QmlTestSupport.drawFrame(row)
            const control = switchOf(row)
            const spy = spyOn(row, "toggled")
            mousePress(control, 6, control.height / 2)
            mouseMove(control, 20, control.height / 2)
            mouseMove(control, 38, control.height / 2)
            mouseMove(control, 6, control.height / 2)
            mouseRelease(control, 6, control.height / 2)
            compare(spy.count, 0)
            verify(!control.checked)
        }

        function test_disabled_reports_nothing() {
            const row = make(plainToggle, { "controlEnabled": false, "checked": true })
            QmlTestSupport.drawFrame(row)
            const spy = spyOn(row, "toggled")
            mouseClick(switchOf(row))
            switchOf(row).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(spy.count, 0)
            verify(switchOf(row).checked, "still shows the state")
        }

        function test_tooltip() {
            const row = make(plainToggle, { "tooltip": "Waits for the display" })
            QmlTestSupport.drawFrame(row)
            const tip = QmlTestSupport.findObject(row, "toggleTip") as ToolTip
            compare(tip.delay, 800)
            compare(tip.timeout, 8000)
            mouseMove(row, 20, row.height / 2)
            verify(!tip.visible, "not over the row's text")
            mouseMove(switchOf(row), 10, 10)
            tryCompare(tip, "visible", true, 3000)
            mouseMove(row, 20, row.height / 2)
            tryCompare(tip, "visible", false)
            row.tooltip = ""
            mouseMove(switchOf(row), 10, 10)
            tryCompare(switchOf(row), "hovered", true)
            verify(!tip.visible, "an empty text never shows")
        }

        function test_choice_restore_data() {
            return [
                { tag: "third entry", selected: 2, index: 2 },
                { tag: "duplicates: the first", selected: 0, index: 0 },
                { tag: "no match: entry 0", selected: 7, index: 0 },
                { tag: "text against a number", selected: "2", index: 0 },
                { tag: "undefined", selected: undefined, index: 0 }
            ]
        }

        function test_choice_restore(data) {
            const row = make(choiceComponent, { "selectedValue": data.selected })
            const spy = spyOn(row, "valueActivated")
            compare(row.currentIndex, data.index)
            compare(boxOf(row).currentIndex, data.index)
            row.syncSelection()
            compare(row.currentIndex, data.index)
            compare(spy.count, 0, "a restore reports nothing")
            compare(row.selectedValue, data.selected, "and writes nothing")
        }

        function test_choice_follows_the_stored_value() {
            const row = make(choiceComponent, { "selectedValue": 1 })
            const spy = spyOn(row, "valueActivated")
            compare(row.currentIndex, 1)
            row.selectedValue = 2
            compare(row.currentIndex, 2)
            compare(spy.count, 0)
        }

        function test_empty_model_shows_nothing() {
            const row = make(emptyChoice, { "selectedValue": 1 })
            compare(row.currentIndex, -1)
        }

        function choose(row, steps) {
            const box = boxOf(row)
            box.forceActiveFocus(Qt.TabFocusReason)
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            for (let i = 0; i < steps; i++)
                keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
        }

        function test_choosing_reports_every_time() {
            const row = make(choiceComponent, { "selectedValue": 0 })
            QmlTestSupport.drawFrame(row)
            const spy = spyOn(row, "valueActivated")
            choose(row, 1)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 1)
            compare(row.currentIndex, 1)
            compare(row.selectedValue, 0, "the row writes nothing itself")
            choose(row, 0)
            compare(spy.count, 2, "the entry already shown reports again")
            compare(spy.signalArguments[1][0], 1)
        }

        function test_declined_choice_goes_back_silently() {
            const row = make(choiceComponent, { "selectedValue": 2 })
            QmlTestSupport.drawFrame(row)
            let declined = 0
            const decline = value => {
                declined++
                row.syncSelection()
            }
            row.valueActivated.connect(decline)
            const spy = spyOn(row, "valueActivated")
            choose(row, 1)
            compare(declined, 1)
            compare(spy.count, 1, "only the user's choice was reported")
            compare(row.currentIndex, 2, "the box shows the stored value again")
            row.valueActivated.disconnect(decline)
        }

        function test_rebuilt_script_model() {
            const entries = createTemporaryObject(scriptModel, root)
            for (const entry of [["Off", 0], ["LB+RB", 5], ["Select+Start", 9]])
                entries.append({ "text": entry[0], "val": entry[1] })
            const row = make(emptyChoice, { "model": entries, "selectedValue": 9 })
            compare(row.currentIndex, 2)
            entries.clear()
            for (const entry of [["Off", 0], ["Select+Start", 9], ["LB+RB", 5]])
                entries.append({ "text": entry[0], "val": entry[1] })
            verify(row.currentIndex !== 1, "without the call the box keeps what the rebuild left")
            row.syncSelection()
            compare(row.currentIndex, 1)
        }

        function test_choice_model_without_count() {
            const row = make(emptyChoice, { "selectedValue": 1 })
            row.model = 3
            const index = row.currentIndex
            row.syncSelection()
            compare(row.currentIndex, index, "nothing changes")
        }

        function test_widths_data() {
            return [
                { tag: "700 defaults", width: 700, max: 320, fixed: 0, maximum: 320 },
                { tag: "284 defaults", width: 284, max: 320, fixed: 0, maximum: 260 },
                { tag: "200 defaults", width: 200, max: 320, fixed: 0, maximum: 176 },
                { tag: "130 defaults", width: 130, max: 320, fixed: 0, maximum: 120 },
                { tag: "700 fixed 260", width: 700, max: 260, fixed: 260, maximum: 260 },
                { tag: "284 fixed 260", width: 284, max: 260, fixed: 260, maximum: 260 },
                { tag: "200 fixed 260", width: 200, max: 260, fixed: 260, maximum: 176 },
                { tag: "130 fixed 260", width: 130, max: 260, fixed: 260, maximum: 120 }
            ]
        }

        function test_widths(data) {
            column.width = data.width
            const row = make(choiceComponent, { "maximumControlWidth": data.max, "controlWidth": data.fixed })
            const box = boxOf(row)
            compare(row.width, data.width)
            compare(box.maximumWidth, data.maximum)
            if (data.fixed > 0)
                compare(box.width, Math.min(data.fixed, data.maximum))
            else
                compare(box.width, Math.min(box.desiredWidth, data.maximum))
            column.width = 700
        }

        function test_disabled_choice_still_restores() {
            const row = make(choiceComponent, { "selectedValue": 1, "controlEnabled": false })
            compare(row.currentIndex, 1)
            verify(!boxOf(row).enabled)
        }
    }
}
