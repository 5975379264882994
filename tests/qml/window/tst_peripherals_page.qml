import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// The peripherals page with the real USB sharing objects of this machine
// (Linux: a build that cannot share devices), in the real window, walked
// with a virtual game controller: the page and the binding dialog say that
// forwarding needs Windows and offer nothing else, and the way back.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: peripheralsCase
        name: "PeripheralsPageInWindow"
        when: windowShown

        readonly property var ui: {
            const driver = SettingsWindow.driver(peripheralsCase, QmlTestSupport, () => root.shell)
            driver.settings = () => driver.stack().currentItem
            return driver
        }

        function named(name) {
            return ui.named(root.shell, name)
        }

        function press(button, condition, message) {
            Gamepad.press(this, QmlTestSupport, button, condition, message)
        }

        function init() {
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 800
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            tryCompare(ui.stack(), "busy", false)
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            if (root.shell !== null) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_forwarding_needs_windows_here_walked_with_a_gamepad() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            // The navigation passes over what is held when it starts polling: a
            // shoulder button, which the host page ignores, waits for its first polls.
            for (const down of [true, false]) {
                QmlTestSupport.setGamepadButton(QmlTestSupport.LeftShoulder, down)
                tryVerify(() => QmlTestSupport.gamepadButtonTakenIn(QmlTestSupport.LeftShoulder, down), 3000, "polled")
            }
            press(QmlTestSupport.ButtonY, () => ui.stack().depth === 2 && !ui.stack().busy
                  && ui.settings().objectName === "Settings", "Y opens the settings")
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail's current item")
            // The shoulder button pages through the categories up to the peripherals.
            const keys = ui.settings().categories.map(entry => entry.key)
            for (let i = keys.indexOf("basic") + 1; i <= keys.indexOf("peripherals"); i++)
                press(QmlTestSupport.RightShoulder, () => ui.settings().category === keys[i], "RB to " + keys[i])
            const page = named("peripheralsPage")

            // This build cannot share devices (no usbipd-win, a Windows
            // program): the card says so and offers nothing that cannot help.
            const card = QmlTestSupport.findObject(page, "usbForwardingCard")
            compare((QmlTestSupport.findObject(card, "cardSubtitle") as Text).text, "USB forwarding needs Windows.")
            for (const name of ["usbEnvRow", "usbForwardingToggle", "usbEnvRefresh", "usbipdInstallLink",
                                "manageUsbDevices", "linuxDeviceNote"])
                verify(!QmlTestSupport.findObject(page, name).visible, name + " is offered")
            verify(QmlTestSupport.findObject(page, "voiceInputNote").visible)
            ui.windowShot("peripherals-linux")

            // The binding dialog's listing says it in the same words.
            const dialog = QmlTestSupport.findObject(page, "usbBindDialog") as Dialog
            dialog.open()
            tryVerify(() => dialog.opened, 3000, "the binding dialog opens")
            const errorLine = QmlTestSupport.findObject(dialog, "bindErrorLine") as Text
            tryCompare(errorLine, "text", "USB forwarding needs Windows.")
            verify(errorLine.visible)
            verify(!QmlTestSupport.findObject(dialog, "deviceList").visible, "no list")
            verify(!QmlTestSupport.findObject(dialog, "bindEmptyText").visible, "no empty-list text beside the error")
            verify(!QmlTestSupport.findObject(dialog, "takeOverWarning").visible, "a warning about sharing")
            ui.windowShot("usb-dialog-linux-error")

            press(QmlTestSupport.ButtonB, () => !dialog.visible, "B closes the dialog")
            compare(ui.stack().depth, 2, "the settings stay open")
            compare(ui.settings().category, "peripherals")
        }
    }
}
