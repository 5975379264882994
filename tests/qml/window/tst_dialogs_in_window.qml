import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// A dialog and a cell menu declared by a page of the real application
// window: the dialog finds the window's page stack by name and gives the
// focus back to the page's cell, from the menu as well.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null

    TestCase {
        name: "DialogsInWindow"
        when: windowShown

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: Qt.resolvedUrl("fixtures/DialogPage.qml"),
                                                        runConfigChecks: false })
            verify(root.shell !== null)
            tryVerify(function () { return root.shell.visible })
            root.shell.requestActivate()
            tryVerify(function () { return root.shell.active }, 5000, "window active")
        }

        function cleanup() {
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
        }

        function page() {
            const stack = QmlTestSupport.findObject(root.shell, "stackView") as StackView
            tryCompare(stack, "busy", false)
            return stack.currentItem
        }

        // Whatever held the focus before (here a toolbar button), closing
        // puts it into the page stack, on the item the page last focused.
        function test_closing_gives_the_focus_to_the_page() {
            const current = page()
            tryVerify(function () { return current.cell.activeFocus }, 3000, "the page's cell has the focus")
            const toolButton = QmlTestSupport.findObject(root.shell, "settingsButton")
            toolButton.forceActiveFocus(Qt.TabFocusReason)
            verify(toolButton.activeFocus)
            current.confirmDialog.open()
            tryCompare(current.confirmDialog, "opened", true)
            verify(current.confirmDialog.standardButton(Dialog.No).activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(current.confirmDialog, "visible", false)
            verify(current.cell.activeFocus, "on the page's cell")
        }

        function test_menu_escape_and_dialog_from_menu() {
            const current = page()
            tryVerify(function () { return current.cell.activeFocus }, 3000, "the page's cell has the focus")
            keyClick(Qt.Key_Menu)
            tryCompare(current.cellMenu, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(current.cellMenu, "visible", false)
            verify(current.cell.activeFocus, "Escape in the menu returns to the cell")

            keyClick(Qt.Key_Menu)
            tryCompare(current.cellMenu, "opened", true)
            keyClick(Qt.Key_Return)
            tryCompare(current.confirmDialog, "opened", true)
            tryCompare(current.cellMenu, "visible", false)
            verify(current.confirmDialog.standardButton(Dialog.No).activeFocus, "the dialog keeps the focus")
            keyClick(Qt.Key_Return)
            tryCompare(current.confirmDialog, "visible", false)
            verify(current.cell.activeFocus, "and hands it back to the cell")
        }
    }
}
