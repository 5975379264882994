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

// The dialog shell, the message box and the error box over a page stack
// named `stackView`, as the application window provides it: first focus by
// button role, key rules of the button rows, focus on closing, layout,
// icon and activity squares, plain-text messages; screenshots of each kind.
Item {
    id: root
    width: 900
    height: 600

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
        Row {
            x: 40
            y: 100
            spacing: 12
            HardButton {
                id: pageButton
                text: "Connect"
            }
            HardButton {
                id: otherButton
                text: "Settings"
                focus: true
            }
        }
    }

    Component {
        id: messageComponent
        NavigableMessageDialog {
            property int closedCount: 0
            property bool pageHadFocusWhenClosed: false
            onClosed: {
                closedCount++
                pageHadFocusWhenClosed = pageButton.activeFocus
            }
        }
    }

    Component {
        id: errorComponent
        ErrorMessageDialog {}
    }

    Component {
        id: formComponent
        NavigableDialog {
            property alias field: field
            title: "Add host manually"
            standardButtons: Dialog.Ok | Dialog.Cancel
            onOpened: field.forceActiveFocus(Qt.TabFocusReason)
            Column {
                spacing: Theme.spaceSm
                MicroLabel {
                    text: "Address of the host"
                }
                HardTextField {
                    id: field
                    width: 320
                    text: "192.168.1.100"
                }
            }
        }
    }

    Component {
        id: plainDialogComponent
        NavigableDialog {
            Text {
                text: "Content"
                color: Theme.text
            }
        }
    }

    TestCase {
        id: testCase
        name: "Dialogs"
        when: windowShown

        function init() {
            otherButton.forceActiveFocus()
        }

        function openDialog(component, properties) {
            const dialog = createTemporaryObject(component, root, properties)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        // The footer's buttons from left to right.
        function buttonsInView(dialog) {
            const buttons = []
            for (let i = 0; i < dialog.footer.count; i++)
                buttons.push(dialog.footer.itemAt(i))
            return buttons.sort(function (a, b) { return a.x - b.x })
        }

        function focusedItem() {
            return root.Window.activeFocusItem
        }

        // Colours settle (the focus border fades in) before a screenshot.
        function shoot(name, focusedButton) {
            if (focusedButton)
                tryVerify(function () { return Qt.colorEqual(focusedButton.background.borderColor, Theme.accent) })
            grabImage(root.Window.contentItem).save(QmlTestSupport.screenshotPath("dialogs", name))
        }

        function test_first_focus_by_role_data() {
            return [
                { tag: "yes and no", buttons: Dialog.Yes | Dialog.No, focused: Dialog.No },
                { tag: "ok and cancel", buttons: Dialog.Ok | Dialog.Cancel, focused: Dialog.Cancel },
                { tag: "cancel alone", buttons: Dialog.Cancel, focused: Dialog.Cancel },
                { tag: "close alone", buttons: Dialog.Close, focused: Dialog.Close },
                { tag: "ok alone", buttons: Dialog.Ok, focused: Dialog.Ok },
                { tag: "ok and help", buttons: Dialog.Ok | Dialog.Help, focused: Dialog.Ok },
                { tag: "help alone", buttons: Dialog.Help, focused: Dialog.Help },
                { tag: "no buttons", buttons: Dialog.NoButton, focused: Dialog.NoButton }
            ]
        }

        function test_first_focus_by_role(data) {
            const dialog = openDialog(messageComponent, { standardButtons: data.buttons, text: "Quit?" })
            if (data.focused === Dialog.NoButton) {
                compare(dialog.footer.count, 0)
                verify(!(focusedItem() instanceof Button), "no button holds the focus")
                return
            }
            const button = dialog.standardButton(data.focused)
            verify(button.activeFocus)
            verify(button.visualFocus, "the focus frame shows at once")
            compare(button.background.borderWidth, 2)
        }

        // Up leaves the button row only for the content above it.
        function test_up_key_data() {
            return [
                { tag: "form, first button", form: true, from: 0, toField: true },
                { tag: "form, second button", form: true, from: 1, toField: false },
                { tag: "message box", form: false, from: 0, toField: false }
            ]
        }

        function test_up_key(data) {
            const dialog = data.form ? openDialog(formComponent)
                                     : openDialog(messageComponent, { standardButtons: Dialog.Ok | Dialog.Cancel })
            const button = buttonsInView(dialog)[data.from]
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Up)
            if (data.toField)
                verify(dialog.field.activeFocus)
            else
                verify(button.activeFocus, "the focus stays on the button")
            verify(dialog.visible)
        }

        function test_up_key_in_shell_without_content_focus() {
            const dialog = openDialog(plainDialogComponent, { standardButtons: Dialog.Yes | Dialog.No })
            const button = buttonsInView(dialog)[1]
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Up)
            verify(button.activeFocus)
        }

        function test_left_right_walk_the_buttons_data() {
            return [ { tag: "shell", component: formComponent }, { tag: "message box", component: messageComponent } ]
        }

        function test_left_right_walk_the_buttons(data) {
            const dialog = openDialog(data.component, { standardButtons: Dialog.Ok | Dialog.Cancel })
            const [first, second] = buttonsInView(dialog)
            first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            verify(second.activeFocus)
            verify(second.visualFocus)
            keyClick(Qt.Key_Left)
            verify(first.activeFocus)
        }

        function test_return_presses_the_focused_button_data() {
            return [
                { tag: "return on yes", key: Qt.Key_Return, button: Dialog.Yes, accepted: 1, rejected: 0 },
                { tag: "enter on yes", key: Qt.Key_Enter, button: Dialog.Yes, accepted: 1, rejected: 0 },
                { tag: "return on no", key: Qt.Key_Return, button: Dialog.No, accepted: 0, rejected: 1 }
            ]
        }

        function test_return_presses_the_focused_button(data) {
            const dialog = openDialog(messageComponent, { standardButtons: Dialog.Yes | Dialog.No })
            const accepted = createTemporaryObject(spyComponent, root, { target: dialog, signalName: "accepted" })
            const rejected = createTemporaryObject(spyComponent, root, { target: dialog, signalName: "rejected" })
            dialog.standardButton(data.button).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(accepted.count, data.accepted)
            compare(rejected.count, data.rejected)
            tryCompare(dialog, "visible", false)
        }

        // The page item that held the focus has it again before the use's
        // own closed handler runs, whatever closed the dialog.
        function test_closing_restores_page_focus_data() {
            return [
                { tag: "escape", close: function (dialog) { keyClick(Qt.Key_Escape) } },
                { tag: "button", close: function (dialog) { keyClick(Qt.Key_Return) } },
                { tag: "close()", close: function (dialog) { dialog.close() } }
            ]
        }

        function test_closing_restores_page_focus(data) {
            pageButton.forceActiveFocus()
            const dialog = openDialog(messageComponent, { standardButtons: Dialog.Yes | Dialog.No, text: "Delete?" })
            verify(!pageButton.activeFocus)
            data.close(dialog)
            tryCompare(dialog, "closedCount", 1)
            verify(dialog.pageHadFocusWhenClosed, "focus was back before the use's handler")
            verify(pageButton.activeFocus)
        }

        function test_title_header_data() {
            return [ { tag: "untitled", title: "" }, { tag: "titled", title: "Add host manually" } ]
        }

        function test_title_header(data) {
            const dialog = openDialog(plainDialogComponent, { title: data.title })
            const header = dialog.header
            compare(header.visible, data.title !== "")
            if (data.title === "") {
                compare(header.implicitHeight, 0)
                compare(header.height, 0)
                return
            }
            const title = Find.childByName(header, "dialogTitle")
            compare(title.text, data.title)
            compare(title.font.capitalization, Font.AllUppercase)
            compare(header.implicitHeight, title.implicitHeight + Theme.spaceXl + Theme.spaceMd)
        }

        function test_footer_without_buttons() {
            const shell = openDialog(plainDialogComponent)
            verify(!shell.footer.visible, "the shell has no footer")
            const box = openDialog(messageComponent, { text: "Working" })
            verify(box.footer.visible, "the message box keeps its footer")
            compare(box.footer.height, Theme.spaceXl)
        }

        function test_help_text_data() {
            return [
                { tag: "with help button", buttons: Dialog.Ok | Dialog.Help, shown: "Failed to start.\n\nSee the guide." },
                { tag: "without help button", buttons: Dialog.Ok, shown: "Failed to start." }
            ]
        }

        function test_help_text(data) {
            const dialog = openDialog(messageComponent, { standardButtons: data.buttons, text: "Failed to start.",
                                                          helpText: "See the guide.", helpTextSeparator: "\n\n" })
            compare(Find.childByName(dialog.contentItem, "message").text, data.shown)
        }

        function test_error_box_buttons() {
            const dialog = openDialog(errorComponent, { text: "Host unreachable" })
            verify(dialog.standardButtons & Dialog.Ok)
            verify(dialog.standardButtons & Dialog.Help, "a browser is available here")
            compare(dialog.title, "")
            compare(String(dialog.imageSrc), "qrc:/res/baseline-error_outline-24px.svg")
        }

        function test_icon_data() {
            return [
                { tag: "question", buttons: Dialog.Yes | Dialog.No, icon: "qrc:/res/baseline-help_outline-24px.svg" },
                { tag: "notice", buttons: Dialog.Ok, icon: "qrc:/res/baseline-error_outline-24px.svg" },
                { tag: "set by the use", buttons: Dialog.Yes | Dialog.No, set: "qrc:/res/corvantis.svg",
                  icon: "qrc:/res/corvantis.svg" }
            ]
        }

        function test_icon(data) {
            const properties = { standardButtons: data.buttons, text: "Message" }
            if (data.set)
                properties.imageSrc = data.set
            const dialog = openDialog(messageComponent, properties)
            const icon = Find.childByName(dialog.contentItem, "icon")
            compare(String(icon.source), data.icon)
            tryCompare(icon, "status", Image.Ready)
            compare(icon.sourceSize, Qt.size(40, 40))
        }

        function test_spinner_squares_pulse_in_turn() {
            const dialog = openDialog(messageComponent, { standardButtons: Dialog.NoButton,
                                                          text: "Testing network connection…", showSpinner: true })
            const icon = Find.childByName(dialog.contentItem, "icon")
            const spinner = Find.childByName(dialog.contentItem, "spinner")
            verify(!icon.visible)
            verify(spinner.visible)
            const squares = [spinner.children[0], spinner.children[1], spinner.children[2]]
            // One square at a time is lit, in order, and the cycle comes round.
            for (const lit of [0, 1, 2, 0]) {
                tryVerify(function () {
                    return squares[lit].opacity > 0.85
                           && squares.every(function (s, i) { return i === lit || s.opacity < 0.6 })
                }, 2000, "square " + lit + " lit alone")
            }
            dialog.showSpinner = false
            verify(icon.visible)
            verify(!spinner.visible)
        }

        function test_message_is_plain_text() {
            const markup = "<b>bold</b> & <img src=x>\nsecond line"
            const dialog = openDialog(messageComponent, { standardButtons: Dialog.Ok, text: markup })
            const label = Find.childByName(dialog.contentItem, "message")
            compare(label.text, markup)
            compare(label.textFormat, Text.PlainText)
            verify(label.lineCount >= 2, "the line feed still breaks the line")
            shoot("message-markup", dialog.standardButton(Dialog.Ok))
        }

        function test_message_size_cap() {
            const longText = "A long host error text that keeps going. ".repeat(60)
            const dialog = openDialog(messageComponent, { standardButtons: Dialog.Ok, text: longText })
            const label = Find.childByName(dialog.contentItem, "message")
            compare(label.width, 400)
            compare(label.height, 400)
            verify(label.truncated, "the end is elided")
        }

        function pad(button, condition, message) {
            Gamepad.press(testCase, QmlTestSupport, button, condition, message)
        }

        function test_gamepad() {
            Gamepad.start(testCase, QmlTestSupport, SdlGamepadKeyNavigation)
            const dialog = openDialog(messageComponent, { standardButtons: Dialog.Yes | Dialog.No, text: "Quit?" })
            const yes = dialog.standardButton(Dialog.Yes)
            const no = dialog.standardButton(Dialog.No)
            const accepted = createTemporaryObject(spyComponent, root, { target: dialog, signalName: "accepted" })
            verify(no.activeFocus)
            const towardYes = yes.x > no.x ? QmlTestSupport.DpadRight : QmlTestSupport.DpadLeft
            const towardNo = yes.x > no.x ? QmlTestSupport.DpadLeft : QmlTestSupport.DpadRight
            pad(towardYes, function () { return yes.activeFocus }, "d-pad to Yes")
            pad(towardNo, function () { return no.activeFocus }, "d-pad back to No")
            pad(towardYes, function () { return yes.activeFocus }, "d-pad to Yes again")
            pad(QmlTestSupport.ButtonA, function () { return accepted.count === 1 }, "A presses Yes")
            tryCompare(dialog, "visible", false)
            dialog.open()
            tryCompare(dialog, "opened", true)
            pad(QmlTestSupport.ButtonB, function () { return !dialog.visible }, "B closes")
            compare(accepted.count, 1)
            Gamepad.stop(QmlTestSupport, SdlGamepadKeyNavigation)
        }

        // The dialog's panel hides the page under it (beyond the veil): a
        // white block under the dialog must not tint the panel's body,
        // read in its padding where no text is drawn.
        function test_panel_is_opaque() {
            const under = createTemporaryObject(whiteBlock, root, { width: root.width, height: root.height })
            const dialog = openDialog(messageComponent, { standardButtons: Dialog.Ok, text: "Over a white page" })
            const panel = dialog.background
            const scene = root.Window.contentItem
            const probe = panel.mapToItem(scene, panel.width - 6, panel.height / 2)
            const image = grabImage(scene)
            const pixel = image.pixel(Math.round(probe.x), Math.round(probe.y))
            verify(Qt.colorEqual(pixel, Theme.surface), "panel body " + pixel + ", expected " + Theme.surface)
            dialog.close()
            tryCompare(dialog, "visible", false)
            under.destroy()
        }

        function test_help_opens_help_url_and_closes() {
            QmlTestSupport.clearOpenedUrls()
            const dialog = openDialog(errorComponent, { text: "Host unreachable",
                                                        helpUrl: "https://corvantis-stream.com/docs/gamepads" })
            verify(dialog.standardButton(Dialog.Ok).activeFocus, "Return dismisses: OK has the focus")
            const help = dialog.standardButton(Dialog.Help)
            help.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(QmlTestSupport.openedUrls(), ["https://corvantis-stream.com/docs/gamepads"])
            tryCompare(dialog, "visible", false)
        }

        function test_screenshots() {
            let dialog = openDialog(messageComponent, { standardButtons: Dialog.Yes | Dialog.No,
                                                        text: "Are you sure you want to quit?" })
            shoot("question", dialog.standardButton(Dialog.No))
            dialog.close()
            dialog = openDialog(errorComponent, {
                                    text: "The host did not answer the launch request.",
                                    helpText: "Open the troubleshooting guide for help.",
                                    helpTextSeparator: "\n\n" })
            shoot("error-help", dialog.standardButton(Dialog.Ok))
            dialog.close()
            dialog = openDialog(formComponent)
            shoot("form")
            dialog.close()
            dialog = openDialog(messageComponent, { standardButtons: Dialog.NoButton, showSpinner: true,
                                                    text: "Testing network connection…" })
            const squares = Find.childByName(dialog.contentItem, "spinner").children
            tryVerify(function () { return squares[1].opacity > 0.85 }, 2000)
            shoot("progress")
            dialog.close()
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: whiteBlock
        Rectangle {
            color: "white"
        }
    }
}
