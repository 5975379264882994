import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The first pages of the command-line pair, stream and quit actions in the
// real window, driven by a stand-in launcher: what each stage shows, which
// ways out end the program (Qt.quit() is counted, not carried out), that the
// toolbar stays hidden and that a page that becomes current again starts
// nothing twice.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null
    // The stand-in for the launcher of the command-line actions, given to
    // the window by open() as the program gives it.
    property StandInLauncher launcher: null

    // Records what a page asks of it and reports only on request. It counts
    // every execute, also a second one, which the real launcher would ignore.
    component StandInLauncher: QtObject {
        property int executions: 0
        property var manager: null
        property int quitRunningAppCalls: 0

        signal searchingComputer
        signal pairing(string pcName, string pin)
        signal failed(string text)
        signal success
        signal searchingApp
        signal quittingApp
        signal appQuitRequired(string appName)
        signal sessionCreated(string appName, var session)

        function isExecuted() {
            return executions > 0
        }
        function execute(computerManager) {
            executions++
            manager = computerManager
            searchingComputer()
        }
        function quitRunningApp() {
            quitRunningAppCalls++
        }
    }

    Component {
        id: standInLauncher
        StandInLauncher {}
    }

    TestCase {
        name: "CliPages"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function open(page) {
            root.launcher = standInLauncher.createObject(root)
            QmlTestSupport.catchQuit(root, true)
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/" + page + ".qml", runConfigChecks: false,
                                                  launcher: root.launcher })
            verify(root.shell !== null)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(named("stackView"), "busy", false)
        }

        function stageText() {
            return named("stageLabel").text
        }

        function focusedButtonText() {
            const focused = root.shell.activeFocusItem
            return focused && focused.text !== undefined ? focused.text : "<nothing>"
        }

        function shot(name) {
            // The toolbar's fade ends before the picture is taken.
            tryCompare(named("toolBar"), "visible", false)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("cli", name)), name)
        }

        function clickOutsideDialogs() {
            mouseClick(root.shell.contentItem, 8, root.shell.height - 8)
        }

        function cleanup() {
            QmlTestSupport.stopLogCapture()
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
                wait(0)
            }
            if (root.launcher) {
                root.launcher.destroy()
                root.launcher = null
            }
            QmlTestSupport.catchQuit(root, false)
        }

        function test_pair_page_shows_each_stage_with_the_pin() {
            open("CliPair")
            // Shown as soon as the page is active: execute reports it before returning.
            compare(stageText(), "Establishing connection to PC...")
            compare(root.launcher.executions, 1)
            verify(root.launcher.manager === ComputerManager, "the host manager singleton is handed on")
            compare(named("toolBar").shown, false)
            shot("pair-searching")
            root.launcher.pairing("LIVING-ROOM-PC", "4321")
            compare(stageText(), "Pairing... Please enter '4321' on LIVING-ROOM-PC.")
            verify(named("stageSpinner").visible)
            shot("pair-stage")
            // A host name from the network stays text.
            root.launcher.pairing("<b>Den</b>", "4321")
            compare(stageText(), "Pairing... Please enter '4321' on <b>Den</b>.")
            compare(named("stageLabel").textFormat, Text.PlainText)
            shot("pair-markup-name")
            compare(QmlTestSupport.quitRequests(), 0)
        }

        function test_pair_page_back_from_settings_starts_nothing_again() {
            open("CliPair")
            const stack = named("stackView")
            const page = stack.currentItem
            keyClick(Qt.Key_Menu)
            tryCompare(stack, "depth", 2)
            compare(named("toolBar").shown, false)
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
            tryCompare(stack, "busy", false)
            verify(stack.currentItem === page)
            compare(root.launcher.executions, 1)
            compare(named("toolBar").shown, false)
            tryCompare(named("toolBar"), "visible", false)
            compare(QmlTestSupport.quitRequests(), 0)
            // Still its own keys: Escape ends the run.
            keyClick(Qt.Key_Escape)
            compare(QmlTestSupport.quitRequests(), 1)
        }

        function test_pair_page_keys_end_the_run_at_once_data() {
            return [
                { tag: "Escape while searching", key: Qt.Key_Escape, pairing: false },
                { tag: "Escape while pairing", key: Qt.Key_Escape, pairing: true },
                { tag: "Back", key: Qt.Key_Back, pairing: true },
                { tag: "Cancel", key: Qt.Key_Cancel, pairing: false },
            ]
        }

        function test_pair_page_keys_end_the_run_at_once(data) {
            open("CliPair")
            if (data.pairing)
                root.launcher.pairing("LIVING-ROOM-PC", "4321")
            QmlTestSupport.sendKey(data.key)
            compare(QmlTestSupport.quitRequests(), 1)
        }

        function test_pair_success_closes_only_by_its_button_or_escape() {
            open("CliPair")
            root.launcher.success()
            const dialog = named("pairCompleteDialog")
            tryCompare(dialog, "opened", true)
            compare(named("stageIndicator").visible, false)
            compare(focusedButtonText(), "OK")
            shot("pair-success")
            clickOutsideDialogs()
            wait(0)
            compare(dialog.visible, true)
            compare(QmlTestSupport.quitRequests(), 0)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(QmlTestSupport.quitRequests(), 1)
        }

        function test_pair_failure_shows_the_text_and_any_close_ends_the_run_data() {
            return [
                { tag: "click outside", close: "click" },
                { tag: "Escape", close: "escape" },
                { tag: "Return", close: "return" },
                { tag: "Help", close: "help" },
            ]
        }

        function test_pair_failure_shows_the_text_and_any_close_ends_the_run(data) {
            open("CliPair")
            QmlTestSupport.clearOpenedUrls()
            root.launcher.failed("LIVING-ROOM-PC is already paired")
            const dialog = named("errorDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text, "LIVING-ROOM-PC is already paired")
            compare(named("stageIndicator").visible, false)
            // This display has a desktop, so a browser: Help is offered, but
            // the focus is on OK, so Return only dismisses.
            verify(dialog.standardButton(Dialog.Help).visible, "Help offered")
            compare(focusedButtonText(), "OK")
            if (data.close === "click") {
                shot("pair-error")
                clickOutsideDialogs()
            } else if (data.close === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (data.close === "help") {
                dialog.standardButton(Dialog.Help).forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            } else {
                keyClick(Qt.Key_Return)
            }
            tryCompare(dialog, "visible", false)
            compare(QmlTestSupport.quitRequests(), 1)
            compare(QmlTestSupport.openedUrls().length, data.close === "help" ? 1 : 0)
        }

        function test_stream_page_shows_its_stages() {
            open("CliStartStreamSegue")
            compare(stageText(), "Establishing connection to PC...")
            compare(root.launcher.executions, 1)
            verify(root.launcher.manager === ComputerManager)
            compare(named("toolBar").shown, false)
            shot("stream-searching")
            root.launcher.searchingApp()
            compare(stageText(), "Loading app list...")
            shot("stream-app-list")
        }

        function test_quit_page_shows_its_stages() {
            open("CliQuitStreamSegue")
            compare(stageText(), "Establishing connection to PC...")
            compare(root.launcher.executions, 1)
            compare(named("toolBar").shown, false)
            root.launcher.quittingApp()
            compare(stageText(), "Quitting app...")
            shot("quit-quitting")
        }

        function test_failure_shows_its_text_and_closing_ends_the_run_data() {
            const text = "Computer LIVING-ROOM-PC has not been paired. Please open Corvantis to pair before streaming."
            return [
                { tag: "stream page", page: "CliStartStreamSegue", text: text, logged: true },
                { tag: "quit page", page: "CliQuitStreamSegue", text: text, logged: false },
                { tag: "markup in a host's error", page: "CliQuitStreamSegue", text: "Quitting app failed, reason: <i>busy</i>", logged: false },
            ]
        }

        function test_failure_shows_its_text_and_closing_ends_the_run(data) {
            open(data.page)
            QmlTestSupport.startLogCapture()
            root.launcher.failed(data.text)
            const dialog = named("errorDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text, data.text)
            compare(named("message").textFormat, Text.PlainText)
            const errors = Array.from(QmlTestSupport.capturedLog()).filter(line => line.startsWith("C ") && line.indexOf(data.text) >= 0)
            compare(errors.length, data.logged ? 1 : 0, Array.from(QmlTestSupport.capturedLog()).join("\n"))
            if (data.page === "CliStartStreamSegue")
                shot("stream-not-paired")
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(QmlTestSupport.quitRequests(), 1)
        }

        function test_quit_question_names_the_running_app_and_no_ends_the_run_data() {
            return [
                { tag: "No", answer: Qt.Key_Return },
                { tag: "Escape", answer: Qt.Key_Escape },
                { tag: "click outside", answer: 0 },
            ]
        }

        function test_quit_question_names_the_running_app_and_no_ends_the_run(data) {
            open("CliStartStreamSegue")
            root.launcher.searchingApp()
            root.launcher.appQuitRequired("Steam")
            const dialog = named("quitAppDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text, "Are you sure you want to quit Steam? Any unsaved progress will be lost.")
            compare(focusedButtonText(), "No")
            // Asked again while open: only the name changes.
            root.launcher.appQuitRequired("<UNKNOWN>")
            compare(dialog.text, "Are you sure you want to quit <UNKNOWN>? Any unsaved progress will be lost.")
            compare(dialog.visible, true)
            compare(focusedButtonText(), "No")
            if (data.answer === Qt.Key_Return)
                shot("stream-quit-question")
            if (data.answer)
                keyClick(data.answer)
            else
                clickOutsideDialogs()
            tryCompare(dialog, "visible", false)
            compare(QmlTestSupport.quitRequests(), 1)
            compare(root.launcher.quitRunningAppCalls, 0)
        }

        function test_quit_question_yes_hands_over_to_the_quit_page() {
            open("CliStartStreamSegue")
            const stack = named("stackView")
            const page = stack.currentItem
            root.launcher.appQuitRequired("Steam")
            const dialog = named("quitAppDialog")
            tryCompare(dialog, "opened", true)
            // From the focused No to Yes, as a gamepad would move.
            for (let i = 0; i < 2 && focusedButtonText() !== "Yes"; i++)
                keyClick(Qt.Key_Left)
            if (focusedButtonText() !== "Yes")
                keyClick(Qt.Key_Right)
            compare(focusedButtonText(), "Yes")
            keyClick(Qt.Key_Return)
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.appName, "Steam")
            compare(root.launcher.quitRunningAppCalls, 1)
            compare(QmlTestSupport.quitRequests(), 0)
            // Left with Escape, the first page becomes current again and
            // starts nothing twice.
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
            tryCompare(stack, "busy", false)
            verify(stack.currentItem === page)
            compare(root.launcher.executions, 1)
            compare(root.launcher.quitRunningAppCalls, 1)
            compare(stageText(), "Establishing connection to PC...")
        }
    }
}
