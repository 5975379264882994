import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import SystemProperties 1.0
import UsbForwardingBackend 1.0
import UsbForwardingEnvironment 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// Screenshots of the peripherals page and the binding dialog in the real
// window with the stand-ins of the machine facts and of the USB sharing
// objects: the Windows wording with a running service, and a list of five
// devices after a successful share.
//
// The functions share one window and run in the order of their numbers
// (Qt Quick Test runs them by name): 2 replaces the device list 1 shows.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "PeripheralsScreenshots"
        when: windowShown

        readonly property string guid: "{3C5B1A2E-9F40-4D6B-8A51-0E2D7C9B4F13}"

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named("stackView") as StackView
        }

        function windowShot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("settings", name)), name)
        }

        function device(changes) {
            return Object.assign({
                busId: "1-1", description: "", instanceId: "", vidPid: "", isBound: false, isConnected: true,
                isAttached: false, isSupported: true, isForced: false, persistedGuid: ""
            }, changes)
        }

        function initTestCase() {
            // Windows: neither macOS nor Linux.
            QmlTestSupport.setFact(SystemProperties, "isDarwin", false)
            QmlTestSupport.setFact(SystemProperties, "isLinux", false)
            QmlTestSupport.setFact(UsbForwardingEnvironment, "state", 3)
            QmlTestSupport.setFact(UsbForwardingEnvironment, "usbipdVersion", "4.3.0")
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/SettingsView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 800
            tryVerify(() => root.shell.visible)
            tryCompare(stack(), "busy", false)
            tryVerify(() => stack().currentItem !== null && stack().currentItem.objectName === "Settings")
            stack().currentItem.category = "peripherals"
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
        }

        function test_1_windows_wording_with_the_service_running() {
            const page = named("peripheralsPage")
            tryVerify(() => page.height > 0)
            const envRow = QmlTestSupport.findObject(page, "usbEnvRow")
            compare((QmlTestSupport.findObject(envRow, "rowTitle") as Text).text, "usbipd-win")
            compare((QmlTestSupport.findObject(envRow, "rowDescription") as Text).text, "v4.3.0 · Service running")
            verify(QmlTestSupport.findObject(page, "usbipdInstallLink").visible)
            windowShot("peripherals-windows-ready")
        }

        function test_2_five_devices_after_a_share() {
            QmlTestSupport.setFact(UsbForwardingBackend, "devices", [
                device({ busId: "1-2", description: "Xbox Wireless Controller", vidPid: "045e:0b12", isBound: true,
                         persistedGuid: guid }),
                device({ busId: "1-3", description: "DualSense Wireless Controller", vidPid: "054c:0ce6", isBound: true,
                         isAttached: true, persistedGuid: "{9A0E5C21-4B7D-4E3F-8C6A-2D1B0F9E8A75}" }),
                device({ busId: "", description: "Flight Stick", vidPid: "044f:b10a", isConnected: false, isSupported: false,
                         isBound: true, persistedGuid: "{5F2C8B40-1D3E-4A6F-9B7C-0E8D2A4C6B19}" }),
                device({ busId: "2-01", description: "Hub Controller", vidPid: "", isSupported: false }),
                device({ busId: "1-5", description: "USB Racing Wheel", vidPid: "046d:c266" })
            ])
            QmlTestSupport.setFact(UsbForwardingBackend, "operationMessage", "Requested sharing. Refreshing device list…")
            const page = named("peripheralsPage")
            const dialog = QmlTestSupport.findObject(page, "usbBindDialog") as Dialog
            mouseClick(QmlTestSupport.findObject(page, "manageUsbDevices"))
            tryCompare(dialog, "opened", true)
            const column = QmlTestSupport.findObject(dialog, "deviceColumn") as Item
            const rows = []
            for (let i = 0; i < column.children.length; i++) {
                if (column.children[i].objectName === "deviceRow")
                    rows.push(column.children[i])
            }
            compare(rows.length, 5)
            compare(rows.map(row => (QmlTestSupport.findObject(row, "deviceStatus") as Text).text),
                    ["Shared", "In use", "Not connected", "Unsupported", "Not shared"])
            const share = QmlTestSupport.findObject(rows[4], "deviceAction") as Button
            compare(share.text, "Share")
            // The last row lies below the list's 300 px: the keyboard's focus
            // scrolls it in, and the pointer clicks it there.
            share.forceActiveFocus(Qt.TabFocusReason)
            const list = QmlTestSupport.findObject(dialog, "deviceList") as ScrollView
            tryVerify(() => (list.contentItem as Flickable).contentY > 0, 2000, "scrolled to the last row")
            QmlTestSupport.drawFrame(share)
            mouseClick(share)
            compare(QmlTestSupport.fact(UsbForwardingBackend, "calls"), ["refresh", "bind 1-5"])
            compare(dialog.statusText, "Requested sharing. Refreshing device list…\nIf sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.")
            windowShot("usb-dialog-five-devices-shared")
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }
}
