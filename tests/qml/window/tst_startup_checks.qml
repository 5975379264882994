import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow

// The configuration checks and the window's own dialogs in the real window:
// the decoder warning from the real probe of this GPU-less display, the
// architecture warning, the quit confirmation, the stream error dialog and
// adding the local test host by address.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    SignalSpy {
        id: addCompleted
        target: ComputerManager
        signalName: "computerAddCompleted"
    }

    TestCase {
        name: "StartupChecks"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function open(props) {
            StreamingPreferences.backgroundSetupCompleted = true
            root.shell = AppWindow.create(this, Object.assign({ initialView: "qrc:/gui/PcView.qml", runConfigChecks: true }, props))
            verify(root.shell !== null)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(named("stackView"), "busy", false)
        }

        function shot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("startup", name)), name)
        }

        function openDialogs() {
            const shown = []
            for (const name of ["wow64Dialog", "noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog",
                                "quitConfirmationDialog", "streamSegueErrorDialog", "addPcDialog"]) {
                if (AppWindow.shows(QmlTestSupport, root.shell, name))
                    shown.push(name)
            }
            return shown
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            QmlTestSupport.stopTestHost()
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_AUTO
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
        }

        // Runs first (functions run by name): the probe runs once per process.
        function test_a_decoder_warning_from_the_probe() {
            open({})
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "noHwDecoderDialog", 30000)
            tryCompare(dialog, "opened", true)
            compare(SystemProperties.hasHardwareAcceleration, false)
            verify(dialog.text.indexOf("Corvantis Rq") >= 0, dialog.text)
            compare(openDialogs(), ["noHwDecoderDialog"])
            shot("decoder-warning")
            dialog.close()
            tryCompare(dialog, "visible", false)
            // Forced software decoding: the same result warns of nothing.
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_FORCE_SOFTWARE
            root.shell.hasHardwareAccelerationChanged()
            compare(openDialogs(), [])
        }

        function test_command_line_start_warns_of_nothing() {
            open({ runConfigChecks: false, runningEmulated: true })
            verify(root.shell.configurationChecksStarted)
            wait(0)
            compare(openDialogs(), [])
        }

        function test_emulated_build_names_the_native_architecture() {
            open({ runningEmulated: true })
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "wow64Dialog")
            tryCompare(dialog, "opened", true)
            const expected = "download the '" + SystemProperties.friendlyNativeArchName + "' version of Corvantis Rq"
            verify(dialog.text.indexOf(expected) >= 0, dialog.text)
            QmlTestSupport.clearOpenedUrls()
            dialog.accept()
            compare(QmlTestSupport.openedUrls().length, 1, "release page opened")
        }

        function test_empty_unmapped_gamepads_open_nothing() {
            open({})
            verify(SystemProperties.unmappedGamepads === "")
            root.shell.hasUnmappedGamepadsChanged()
            compare(openDialogs(), [])
        }

        function test_quit_confirmation_by_gamepad() {
            open({})
            verify(QmlTestSupport.attachVirtualGamepad())
            // The navigation passes over what a new pad holds at its first poll.
            for (const down of [true, false]) {
                QmlTestSupport.setGamepadButton(QmlTestSupport.DpadLeft, down)
                tryVerify(() => QmlTestSupport.gamepadButtonTakenIn(QmlTestSupport.DpadLeft, down))
            }
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB,
                          () => AppWindow.shows(QmlTestSupport, root.shell, "quitConfirmationDialog")
                                && named("quitConfirmationDialog").opened, "B opens the quit confirmation")
            const dialog = named("quitConfirmationDialog")
            const focused = root.shell.activeFocusItem
            compare(focused.text, dialog.standardButton(Dialog.No).text, "focus on No")
            shot("quit-confirmation")
            // A presses No: the dialog closes and the program goes on.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => !dialog.visible, "A on No closes")
            verify(root.shell.visible)
        }

        function test_stream_error_dialog_starts_empty() {
            open({})
            // A stream page makes it through the window the same way.
            const dialog = root.shell.streamErrorDialog.popup()
            dialog.text = "The host stopped answering.\n\nCheck the host's network connection."
            dialog.open()
            tryCompare(dialog, "opened", true)
            shot("stream-error")
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(dialog.text, "")
        }

        function test_add_host_by_address() {
            const address = QmlTestSupport.startTestHost()
            verify(address !== "", "test host started")
            open({})
            addCompleted.clear()

            // Nothing typed: nothing to add.
            root.shell.addPcRequested()
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "addPcDialog")
            const field = named("addPcField")
            tryCompare(dialog, "opened", true)
            verify(field.activeFocus)
            // The host page's rename dialog has a hint of its own.
            verify(!QmlTestSupport.findObject(dialog, "oskHint").visible, "no hint without a controller")
            verify(!named("cloudHostOffer").visible)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            compare(addCompleted.count, 0)

            // Blanks pass the emptiness test and are rejected once trimmed.
            root.shell.addPcRequested()
            tryCompare(dialog, "opened", true)
            field.text = "   "
            keyClick(Qt.Key_Enter)
            tryCompare(addCompleted, "count", 1)
            compare(addCompleted.signalArguments[0][0], false)
            tryCompare(dialog, "visible", false)

            root.shell.addPcRequested()
            tryCompare(dialog, "opened", true)
            compare(field.text, "", "cleared at every close")
            field.text = " " + address + " "
            keyClick(Qt.Key_Return)
            tryCompare(addCompleted, "count", 2, 30000)
            compare(addCompleted.signalArguments[1][0], true)
            verify(Array.from(QmlTestSupport.knownHostUuids(ComputerManager)).indexOf(QmlTestSupport.testHostUuid()) >= 0)
        }

        function test_hint_with_a_controller_at_opening() {
            open({})
            verify(QmlTestSupport.attachVirtualGamepad())
            root.shell.addPcRequested()
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "addPcDialog")
            tryCompare(dialog, "opened", true)
            const hint = QmlTestSupport.findObject(dialog, "oskHint")
            verify(hint.visible)
            verify(hint.text.indexOf("Press X ") >= 0, hint.text)
            shot("add-host-hint")
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }
}
