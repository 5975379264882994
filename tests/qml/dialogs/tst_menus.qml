pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import SdlGamepadKeyNavigation 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../support/qml/Find.js" as Find
import "../../support/qml/Gamepad.js" as Gamepad

// The context menu and its entries as a host cell uses them: first focus
// when opened by keyboard, nothing highlighted when opened by the pointer,
// hidden entries out of reach, Return and Escape, closing before the use's
// handler; a screenshot of a menu opened by keyboard.
Item {
    id: root
    width: 700
    height: 500

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    StackView {
        id: stackView
        anchors.fill: parent
        initialItem: page
    }

    FocusScope {
        id: page
        focus: true

        HardButton {
            id: elsewhere
            x: 400
            y: 40
            text: "Elsewhere"
        }

        // A grid cell holding its menu, as the host page builds it.
        Rectangle {
            id: cell
            x: 40
            y: 40
            width: 160
            height: 100
            color: Theme.surface
            border.width: 2
            border.color: activeFocus ? Theme.accent : Theme.line
            activeFocusOnTab: true
            focus: true
            Keys.onMenuPressed: hostMenu.open()

            NavigableMenu {
                id: hostMenu
                initiator: cell

                property int pinnedTriggers: 0
                property int deleteTriggers: 0
                property bool openWhenUseHandled: false

                MenuItem {
                    text: "Den — online"
                    font.bold: true
                    enabled: false
                }
                NavigableMenuItem {
                    id: resumeEntry
                    text: "Resume game"
                    visible: false
                }
                NavigableMenuItem {
                    id: quitEntry
                    text: "Quit game"
                    visible: false
                }
                NavigableMenuItem {
                    id: viewEntry
                    text: "View all apps"
                }
                NavigableMenuItem {
                    id: pinnedEntry
                    text: "Pin to top"
                    checkable: true
                    checked: true
                    onTriggered: hostMenu.pinnedTriggers++
                }
                NavigableMenuItem {
                    id: wakeEntry
                    text: "Send wake-on-LAN request"
                    visible: false
                }
                NavigableMenuItem {
                    id: deleteEntry
                    text: "Delete PC"
                    onTriggered: {
                        hostMenu.deleteTriggers++
                        hostMenu.openWhenUseHandled = hostMenu.opened
                        deleteDialog.open()
                    }
                }
            }
        }
    }

    NavigableMessageDialog {
        id: deleteDialog
        standardButtons: Dialog.Yes | Dialog.No
        text: "Are you sure you want to remove this PC?"
    }

    Component {
        id: unusableMenuComponent
        NavigableMenu {
            initiator: cell
            MenuItem {
                text: "Den — offline"
                enabled: false
            }
            NavigableMenuItem {
                text: "Wake"
                visible: false
            }
            NavigableMenuItem {
                text: "Rename"
                enabled: false
            }
        }
    }

    TestCase {
        id: menusCase
        name: "Menus"
        when: windowShown

        function init() {
            cell.forceActiveFocus()
            mouseMove(root, root.width - 1, root.height - 1)
            hostMenu.pinnedTriggers = 0
            hostMenu.deleteTriggers = 0
        }

        function cleanup() {
            if (deleteDialog.visible)
                deleteDialog.close()
            tryCompare(deleteDialog, "visible", false)
            hostMenu.close()
            tryCompare(hostMenu, "visible", false)
        }

        // At the cell: a pointer test before may have moved the menu.
        function openByKeyboard() {
            cell.forceActiveFocus()
            hostMenu.x = 0
            hostMenu.y = cell.height
            keyClick(Qt.Key_Menu)
            tryCompare(hostMenu, "opened", true)
        }

        function activeEntries(menu) {
            const names = []
            for (let i = 0; i < menu.count; i++) {
                const entry = menu.itemAt(i)
                if (entry.active)
                    names.push(entry.text)
            }
            return names
        }

        // The menu's panel hides what lies under it: a white block under
        // the menu must not tint the panel's body (read in its padding,
        // where no entry is drawn).
        function test_panel_is_opaque() {
            const under = createTemporaryObject(whiteBlock, root, { width: root.width, height: root.height })
            openByKeyboard()
            const panel = hostMenu.background
            const scene = root.Window.contentItem
            const probe = panel.mapToItem(scene, 2, panel.height / 2)
            const image = grabImage(scene)
            const pixel = image.pixel(Math.round(probe.x), Math.round(probe.y))
            verify(Qt.colorEqual(pixel, Theme.surface), "panel body " + pixel + ", expected " + Theme.surface)
            hostMenu.close()
            tryCompare(hostMenu, "visible", false)
            under.destroy()
        }

        // However the menu closes, the keyboard works again at once: the
        // focus goes back to the item the menu was opened for.
        function test_focus_returns_to_the_initiator_data() {
            return [
                { tag: "entry chosen with the mouse", close: "entry" },
                { tag: "Escape", close: "escape" },
                { tag: "press outside", close: "outside" },
                { tag: "close()", close: "call" },
            ]
        }

        function test_focus_returns_to_the_initiator(data) {
            cell.forceActiveFocus()
            hostMenu.popup(cell, 20, 20)
            tryCompare(hostMenu, "opened", true)
            if (data.close === "entry")
                mouseClick(viewEntry)
            else if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.close === "outside")
                mouseClick(root, root.width - 5, root.height - 5)
            else
                hostMenu.close()
            tryCompare(hostMenu, "visible", false)
            tryVerify(() => cell.activeFocus, 5000, "the cell has the focus again")
            keyClick(Qt.Key_Menu)
            tryCompare(hostMenu, "opened", true, 5000, "the keyboard reaches the cell")
            hostMenu.close()
            tryCompare(hostMenu, "visible", false)
        }

        // An entry that opens a dialog keeps the focus in the dialog.
        function test_a_dialog_opened_by_an_entry_keeps_the_focus() {
            cell.forceActiveFocus()
            hostMenu.popup(cell, 20, 20)
            tryCompare(hostMenu, "opened", true)
            mouseClick(deleteEntry)
            tryCompare(hostMenu, "visible", false)
            tryCompare(deleteDialog, "opened", true)
            tryVerify(() => deleteDialog.standardButton(Dialog.No).activeFocus, 5000, "the dialog's button")
            wait(0)
            verify(deleteDialog.standardButton(Dialog.No).activeFocus, "not taken back by the closed menu")
            deleteDialog.close()
            tryCompare(deleteDialog, "visible", false)
        }

        function test_keyboard_open_focuses_first_usable_entry() {
            openByKeyboard()
            verify(viewEntry.activeFocus)
            verify(viewEntry.visualFocus)
            compare(activeEntries(hostMenu), ["View all apps"])
            compare(Find.childByName(viewEntry.background, "activeBar").width, Theme.accentBar)
            compare(Find.childByName(pinnedEntry.background, "activeBar").width, 0)
            tryVerify(function () { return Qt.colorEqual(viewEntry.background.color, Theme.surface2) })
            tryVerify(function () {
                return Qt.colorEqual(Find.childByName(viewEntry.contentItem, "entryText").color, Theme.text)
            })
            compare(Find.childByName(pinnedEntry.contentItem, "entryText").color, Theme.textDim)
        }

        function test_nothing_usable_gets_no_focus() {
            const menu = createTemporaryObject(unusableMenuComponent, cell)
            menu.open()
            tryCompare(menu, "opened", true)
            compare(activeEntries(menu), [])
            verify(!(root.Window.activeFocusItem instanceof MenuItem), "no entry holds the focus")
        }

        function test_pointer_open_highlights_nothing_data() {
            return [
                { tag: "cell without the focus", initiator: true },
                { tag: "no initiator", initiator: false }
            ]
        }

        function test_pointer_open_highlights_nothing(data) {
            elsewhere.forceActiveFocus()
            if (!data.initiator)
                hostMenu.initiator = null
            hostMenu.popup()
            tryCompare(hostMenu, "opened", true)
            compare(activeEntries(hostMenu), [])
            hostMenu.initiator = cell
        }

        // Hover brightens at once; leaving fades the colours back and drops
        // the bar at once.
        function test_hover_look() {
            elsewhere.forceActiveFocus()
            hostMenu.popup(cell, 0, cell.height)
            tryCompare(hostMenu, "opened", true)
            const bar = Find.childByName(viewEntry.background, "activeBar")
            const text = Find.childByName(viewEntry.contentItem, "entryText")
            mouseMove(viewEntry, viewEntry.width / 2, viewEntry.height / 2)
            tryVerify(function () { return viewEntry.hovered })
            compare(bar.width, Theme.accentBar)
            tryVerify(function () { return Qt.colorEqual(viewEntry.background.color, Theme.surface2) })
            tryVerify(function () { return Qt.colorEqual(text.color, Theme.text) })
            mouseMove(root, root.width - 1, root.height - 1)
            tryVerify(function () { return !viewEntry.hovered })
            compare(bar.width, 0)
            verify(!Qt.colorEqual(viewEntry.background.color, "transparent"), "the background fades")
            tryVerify(function () { return viewEntry.background.color.a === 0 }, 1000)
            tryVerify(function () { return Qt.colorEqual(text.color, Theme.textDim) }, 1000)
        }

        function test_hidden_entries_take_no_room() {
            openByKeyboard()
            for (const entry of [resumeEntry, quitEntry, wakeEntry]) {
                compare(entry.height, 0, entry.text)
                compare(entry.focusPolicy, Qt.NoFocus, entry.text)
            }
            verify(viewEntry.height > 0)
            compare(deleteEntry.y, pinnedEntry.y + pinnedEntry.height, "no gap where the hidden entry is")
        }

        function test_hidden_entry_is_passed_over_data() {
            return [
                { tag: "down", forward: Qt.Key_Down, back: Qt.Key_Up },
                { tag: "tab", forward: Qt.Key_Tab, back: Qt.Key_Backtab }
            ]
        }

        function test_hidden_entry_is_passed_over(data) {
            openByKeyboard()
            keyClick(data.forward)
            verify(pinnedEntry.activeFocus)
            keyClick(data.forward)
            verify(deleteEntry.activeFocus, "past the hidden wake entry")
            keyClick(data.back)
            verify(pinnedEntry.activeFocus)
            keyClick(data.back)
            verify(viewEntry.activeFocus)
        }

        function test_return_on_checkable_triggers_without_toggle_data() {
            return [ { tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter } ]
        }

        function test_return_on_checkable_triggers_without_toggle(data) {
            openByKeyboard()
            keyClick(Qt.Key_Down)
            verify(pinnedEntry.activeFocus)
            keyClick(data.key)
            compare(hostMenu.pinnedTriggers, 1)
            verify(pinnedEntry.checked, "the use changes the state, not the key")
            tryCompare(hostMenu, "visible", false)
        }

        function test_escape_closes() {
            openByKeyboard()
            keyClick(Qt.Key_Escape)
            tryCompare(hostMenu, "visible", false)
        }

        function test_dialog_opened_from_triggered_keeps_the_focus() {
            openByKeyboard()
            deleteEntry.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(hostMenu.deleteTriggers, 1)
            verify(!hostMenu.openWhenUseHandled, "the menu was closing before the use's handler ran")
            tryCompare(deleteDialog, "opened", true)
            tryCompare(hostMenu, "visible", false)
            verify(deleteDialog.standardButton(Dialog.No).activeFocus)
        }

        function pad(button, condition, message) {
            Gamepad.press(menusCase, QmlTestSupport, button, condition, message)
        }

        function test_gamepad() {
            Gamepad.start(menusCase, QmlTestSupport, SdlGamepadKeyNavigation)
            hostMenu.x = 0
            hostMenu.y = cell.height
            pad(QmlTestSupport.ButtonX, function () { return hostMenu.opened }, "X opens the cell's menu")
            verify(viewEntry.activeFocus)
            pad(QmlTestSupport.DpadDown, function () { return pinnedEntry.activeFocus }, "d-pad down")
            pad(QmlTestSupport.ButtonA, function () { return hostMenu.pinnedTriggers === 1 }, "A triggers")
            tryCompare(hostMenu, "visible", false)
            verify(pinnedEntry.checked)
            openByKeyboard()
            pad(QmlTestSupport.ButtonB, function () { return !hostMenu.visible }, "B closes")
            compare(hostMenu.pinnedTriggers, 1)
            Gamepad.stop(QmlTestSupport, SdlGamepadKeyNavigation)
        }

        function test_screenshot_keyboard_menu() {
            openByKeyboard()
            tryVerify(function () { return Qt.colorEqual(viewEntry.background.color, Theme.surface2) })
            grabImage(root.Window.contentItem).save(QmlTestSupport.screenshotPath("dialogs", "menu-keyboard"))
        }
    }

    Component {
        id: whiteBlock
        Rectangle {
            color: "white"
        }
    }
}
