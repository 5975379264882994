import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../support/qml/Find.js" as Find

// The address choice: preselection of the entry in effect, the type line,
// the untested warning and the auto note, keys out of the list, and the
// entry handed back only on Ok.
Item {
    id: root
    width: 800
    height: 600

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    readonly property var autoEntry: ({
                                          "address": "",
                                          "port": 0,
                                          "display": "Auto (default)",
                                          "type": "Automatic selection with fallback",
                                          "isActive": false,
                                          "isAuto": true
                                      })
    readonly property var manualEntry: ({
                                            "address": "127.0.0.2",
                                            "port": 47989,
                                            "display": "127.0.0.2:47989",
                                            "type": "Manual",
                                            "isActive": true,
                                            "isAuto": false,
                                            "isTested": true
                                        })
    readonly property var localEntry: ({
                                           "address": "127.0.0.1",
                                           "port": 47989,
                                           "display": "127.0.0.1:47989",
                                           "type": "Local network",
                                           "isActive": false,
                                           "isAuto": false,
                                           "isTested": false
                                       })

    Item {
        id: holder
        width: 800
        height: 600

        SelectAddressDialog {
            id: dialog
            promptText: "Choose the address for <b>Den</b>:"
            property var selections: []
            property bool closedAfterSelection: false
            onAddressSelected: address => selections.push(address)
            onClosed: closedAfterSelection = selections.length > 0
        }
    }

    Component {
        id: dialogComponent
        SelectAddressDialog {}
    }

    TestCase {
        name: "SelectAddressDialog"
        when: windowShown

        function child(name) {
            return Find.childByName(dialog.contentItem, name)
        }

        function openWith(entries) {
            dialog.addresses = entries
            dialog.selections = []
            dialog.open()
            tryCompare(dialog, "opened", true)
        }

        function cleanup() {
            if (dialog.visible) {
                dialog.close()
                tryCompare(dialog, "visible", false)
            }
            holder.width = 800
        }

        function test_width_data() {
            return [
                        { "tag": "narrow page", "parentWidth": 300, "width": 320 },
                        { "tag": "between", "parentWidth": 500, "width": 420 },
                        { "tag": "wide page", "parentWidth": 1000, "width": 560 }
                    ]
        }

        function test_width(data) {
            holder.width = data.parentWidth
            compare(dialog.width, data.width)
        }

        function test_width_without_parent() {
            const orphan = createTemporaryObject(dialogComponent, null)
            verify(orphan)
            compare(orphan.width, 480)
        }

        function test_lines_data() {
            return [
                        { "tag": "auto entry active", "entries": [root.autoEntry, root.localEntry],
                          "active": [true, false], "index": 0, "type": "Automatic selection with fallback",
                          "warning": false, "note": true },
                        { "tag": "untested real entry", "entries": [root.autoEntry, root.localEntry],
                          "active": [false, true], "index": 1, "type": "Local network", "warning": true, "note": true },
                        { "tag": "tested entry, no auto entry", "entries": [root.localEntry, root.manualEntry],
                          "active": [false, true], "index": 1, "type": "Manual", "warning": false, "note": false },
                        { "tag": "nothing active: first", "entries": [root.localEntry, root.manualEntry],
                          "active": [false, false], "index": 0, "type": "Local network", "warning": true, "note": false },
                        { "tag": "several active: first of them", "entries": [root.autoEntry, root.localEntry, root.manualEntry],
                          "active": [false, true, true], "index": 1, "type": "Local network", "warning": true, "note": true }
                    ]
        }

        function test_lines(data) {
            const entries = data.entries.map((entry, i) => Object.assign({}, entry, { "isActive": data.active[i] }))
            openWith(entries)
            const combo = child("addressCombo")
            compare(combo.currentIndex, data.index)
            compare(child("typeLine").text, "Type: " + data.type)
            compare(child("untestedWarning").visible, data.warning)
            compare(child("autoNote").visible, data.note)
        }

        function test_missing_keys_and_auto_never_warn() {
            openWith([{ "display": "no keys" }, { "display": "auto, untested", "isAuto": true, "isTested": false }])
            const combo = child("addressCombo")
            verify(!child("untestedWarning").visible, "missing isTested counts as verified")
            combo.currentIndex = 1
            verify(!child("untestedWarning").visible, "the automatic entry is never warned about")
        }

        function test_empty_list() {
            openWith([])
            compare(dialog.activeIndex, 0)
            compare(dialog.currentAddress, null)
            verify(!child("typeLine").visible)
            verify(!child("untestedWarning").visible)
            verify(!child("autoNote").visible)
            dialog.accept()
            tryCompare(dialog, "visible", false)
            compare(dialog.selections.length, 0)
        }

        function test_ok_hands_back_the_entry_before_closed() {
            openWith([root.autoEntry, root.manualEntry, root.localEntry])
            child("addressCombo").currentIndex = 2
            compare(child("typeLine").text, "Type: Local network", "the type line follows the list at once")
            verify(child("untestedWarning").visible)
            dialog.standardButton(Dialog.Ok).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            compare(dialog.selections.length, 1)
            verify(dialog.selections[0] === dialog.addresses[2], "the very object")
            verify(dialog.closedAfterSelection, "signal before closed")
        }

        function test_cancel_changes_nothing_and_reopening_preselects_again() {
            openWith([root.autoEntry, root.manualEntry, root.localEntry])
            child("addressCombo").currentIndex = 0
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(dialog.selections.length, 0)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(child("addressCombo").currentIndex, 1)
        }

        function test_keys_leave_the_list_for_ok() {
            openWith([root.autoEntry, root.manualEntry, root.localEntry])
            const combo = child("addressCombo")
            verify(combo.activeFocus)
            verify(combo.visualFocus, "the focus frame shows")
            keyClick(Qt.Key_Up)
            verify(combo.activeFocus, "Up is swallowed")
            compare(combo.currentIndex, 1)
            keyClick(Qt.Key_Down)
            verify(dialog.standardButton(Dialog.Ok).activeFocus, "Down reaches Ok")
            compare(combo.currentIndex, 1)
            // Up leaves the row from its first button in the layout.
            const ok = dialog.standardButton(Dialog.Ok)
            const cancel = dialog.standardButton(Dialog.Cancel)
            ;(ok.x < cancel.x ? ok : cancel).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Up)
            verify(combo.activeFocus, "Up from the row returns to the list")
        }

        function test_shortened_list_while_open() {
            openWith([root.autoEntry, root.manualEntry, root.localEntry])
            child("addressCombo").currentIndex = 2
            QmlTestSupport.startLogCapture()
            dialog.addresses = [root.autoEntry]
            dialog.addresses = []
            const log = QmlTestSupport.capturedLog()
            QmlTestSupport.stopLogCapture()
            compare(dialog.currentAddress, null)
            verify(!child("typeLine").visible)
            verify(!child("untestedWarning").visible)
            compare(Array.from(log).filter(line => line.indexOf("TypeError") >= 0), [])
        }

        function test_screenshot() {
            openWith([root.autoEntry, Object.assign({}, root.manualEntry, { "isActive": false }),
                      Object.assign({}, root.localEntry, { "isActive": true })])
            verify(child("untestedWarning").visible)
            compare(child("promptText").textFormat, Text.PlainText)
            QmlTestSupport.drawFrame(dialog.contentItem)
            grabImage(root.Window.contentItem).save(QmlTestSupport.screenshotPath("pages", "address-dialog"))
        }
    }
}
