import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import SystemProperties 1.0
import UsbForwardingBackend 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The USB device binding dialog against the stand-in sharing service: the
// status and button rules per device, the requests and their results, the
// list's states, the platform wording, its width and how it closes.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: dialogComponent
        UsbForwardingBindDialog {}
    }

    // A window of a chosen width, for the dialog's width rule.
    Component {
        id: windowComponent
        Window {
            property alias dialog: windowDialog
            height: 400
            visible: true
            UsbForwardingBindDialog {
                id: windowDialog
            }
        }
    }

    TestCase {
        id: dialogCase
        name: "UsbForwardingBindDialog"
        when: windowShown

        readonly property string guid: "{3C5B1A2E-9F40-4D6B-8A51-0E2D7C9B4F13}"
        readonly property string shareMessage: "Requested sharing. Refreshing device list…"
        readonly property string stopMessage: "Requested stop sharing. Refreshing device list…"
        readonly property string linuxHint: "In a stream, open USB Devices in the overlay and select this device to activate forwarding."
        readonly property string windowsHint: "If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding."

        property var dialog: null

        // A plugged-in, supported, unshared device; `changes` overrides keys.
        function device(changes) {
            return Object.assign({
                busId: "1-4", description: "Wireless Pad", instanceId: "USB\\VID_045E&PID_028E\\0001",
                vidPid: "045e:028e", isBound: false, isConnected: true, isAttached: false, isSupported: true,
                isForced: false, persistedGuid: ""
            }, changes)
        }

        // What the stand-in recorded: "refresh", "bind <bus id>", "unbind <bus id> <guid>".
        function calls() {
            return QmlTestSupport.fact(UsbForwardingBackend, "calls")
        }

        function setPlatform(platform) {
            QmlTestSupport.setFact(SystemProperties, "isDarwin", platform === "macos")
            QmlTestSupport.setFact(SystemProperties, "isLinux", platform === "linux")
        }

        function named(name) {
            const found = QmlTestSupport.findObject(dialog, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function rows() {
            const column = named("deviceColumn") as Item
            const found = []
            for (let i = 0; i < column.children.length; i++) {
                if (column.children[i].objectName === "deviceRow")
                    found.push(column.children[i])
            }
            return found
        }

        function part(row, name) {
            const found = QmlTestSupport.findObject(row, name)
            verify(found !== null, "no " + name + " in the row")
            return found
        }

        function openDialog(devices) {
            QmlTestSupport.setFact(UsbForwardingBackend, "devices", devices)
            dialog = createTemporaryObject(dialogComponent, root)
            verify(dialog !== null)
            dialog.open()
            tryCompare(dialog, "opened", true)
            if (devices.length > 0)
                tryVerify(() => rows().length === devices.length, 2000, "one row per device")
        }

        function init() {
            setPlatform("linux")
            QmlTestSupport.setFact(UsbForwardingBackend, "devices", [])
            QmlTestSupport.setFact(UsbForwardingBackend, "busy", false)
            QmlTestSupport.setFact(UsbForwardingBackend, "error", "")
            QmlTestSupport.setFact(UsbForwardingBackend, "calls", [])
            QmlTestSupport.setFact(UsbForwardingBackend, "operationSucceeds", true)
            QmlTestSupport.setFact(UsbForwardingBackend, "operationMessage", shareMessage)
        }

        function cleanup() {
            dialog = null
        }

        function test_status_and_button_rules_data() {
            const danger = Theme.danger, faint = Theme.textFaint
            return [
                { tag: "replaced, whatever else", changes: { isReplaced: true, isOccupied: true, isBound: true, isAttached: true,
                      persistedGuid: guid }, text: "Device changed — release and share again", color: danger, button: "Stop sharing" },
                { tag: "occupied", changes: { isOccupied: true }, text: "In use by macOS", color: danger, button: "Share" },
                { tag: "bound, not connected", changes: { busId: "", isConnected: false, isSupported: false, isBound: true,
                      persistedGuid: guid }, text: "Not connected", color: faint, button: "Stop sharing" },
                { tag: "neither connected nor bound", changes: { busId: "", isConnected: false, isSupported: false },
                  text: "", color: faint, button: "" },
                { tag: "unsupported bus id", changes: { busId: "1-04", isSupported: false }, text: "Unsupported", color: faint,
                  button: "" },
                { tag: "unsupported bus id, shared", changes: { busId: "1-04", isSupported: false, isBound: true, persistedGuid: guid },
                  text: "Unsupported", color: faint, button: "Stop sharing" },
                { tag: "attached", changes: { isBound: true, isAttached: true, persistedGuid: guid }, text: "In use",
                  color: Theme.acid, button: "Stop sharing" },
                { tag: "shared", changes: { isBound: true, persistedGuid: guid }, text: "Shared", color: Theme.accent,
                  button: "Stop sharing" },
                { tag: "not shared", changes: {}, text: "Not shared", color: faint, button: "Share" },
                { tag: "optional keys present and false", changes: { isReplaced: false, isOccupied: false }, text: "Not shared",
                  color: faint, button: "Share" }
            ]
        }

        function test_status_and_button_rules(data) {
            const entry = device(data.changes)
            openDialog([entry])
            const row = rows()[0]
            const status = part(row, "deviceStatus") as Text
            compare(status.text, data.text)
            verify(Qt.colorEqual(status.color, data.color), "status colour " + status.color)
            compare(dialog.deviceStatusText(entry), data.text)
            verify(Qt.colorEqual(dialog.deviceStatusColor(entry), data.color))
            const action = part(row, "deviceAction") as Button
            compare(action.visible, data.button !== "")
            if (data.button !== "") {
                compare(action.text, data.button)
                compare(action.primary, data.button === "Share", "only the share button is filled")
                verify(action.enabled)
            }
        }

        function test_names_are_plain_text_data() {
            return [
                { tag: "markup", description: "<b>Pad</b>", vidPid: "045e:028e", name: "<b>Pad</b>", second: "045E:028E" },
                { tag: "no description", description: "", vidPid: "1209:abcd", name: "USB device", second: "1209:ABCD" },
                { tag: "no ids", description: "Keyboard", vidPid: "", name: "Keyboard", second: "" }
            ]
        }

        function test_names_are_plain_text(data) {
            openDialog([device({ description: data.description, vidPid: data.vidPid })])
            const name = part(rows()[0], "deviceName") as Text
            const ids = part(rows()[0], "deviceVidPid") as Text
            compare(name.text, data.name)
            compare(name.textFormat, Text.PlainText)
            compare(ids.visible, data.second !== "")
            if (data.second !== "")
                compare(ids.text, data.second)
        }

        function test_share_and_its_hint_data() {
            return [
                { tag: "Linux", platform: "linux", hint: linuxHint },
                { tag: "macOS", platform: "macos", hint: linuxHint },
                { tag: "Windows", platform: "windows", hint: windowsHint }
            ]
        }

        function test_share_and_its_hint(data) {
            setPlatform(data.platform)
            openDialog([device({})])
            compare(calls(), ["refresh"], "opening refreshes")
            dialog.statusIsError = true
            mouseClick(part(rows()[0], "deviceAction"))
            compare(calls(), ["refresh", "bind 1-4"])
            compare(dialog.statusText, shareMessage + "\n" + data.hint)
            compare(dialog.statusIsError, false)
            compare(dialog.pendingShare, false, "the result ends the request")
            const line = named("bindStatusLine") as Text
            verify(line.visible)
            compare(line.lineCount, 2)
            verify(Qt.colorEqual(line.color, Theme.accent))
        }

        function test_stop_sharing_an_unplugged_device() {
            QmlTestSupport.setFact(UsbForwardingBackend, "operationMessage", stopMessage)
            openDialog([device({ busId: "", isConnected: false, isSupported: false, isBound: true, persistedGuid: guid })])
            dialog.pendingShare = true
            mouseClick(part(rows()[0], "deviceAction"))
            compare(calls(), ["refresh", "unbind  " + guid], "released by its persisted id")
            compare(dialog.statusText, stopMessage, "no hint after stopping")
            compare(dialog.pendingShare, false)
            verify(Qt.colorEqual((named("bindStatusLine") as Text).color, Theme.accent))
        }

        function test_cancelled_elevation() {
            QmlTestSupport.setFact(UsbForwardingBackend, "operationSucceeds", false)
            QmlTestSupport.setFact(UsbForwardingBackend, "operationMessage", "The elevation was cancelled or failed.")
            openDialog([device({})])
            mouseClick(part(rows()[0], "deviceAction"))
            compare(dialog.statusText, "The elevation was cancelled or failed.")
            compare(dialog.statusIsError, true)
            compare(dialog.pendingShare, false)
            verify(Qt.colorEqual((named("bindStatusLine") as Text).color, Theme.danger))
            compare(calls(), ["refresh", "bind 1-4"], "no refresh follows a failure")
        }

        function test_refused_request_leaves_the_status_hidden() {
            // The list claims a valid bus id the service then refuses: no answer.
            openDialog([device({ busId: "1-4 --force" })])
            dialog.statusText = "An earlier result"
            mouseClick(part(rows()[0], "deviceAction"))
            compare(calls(), ["refresh", "bind 1-4 --force"])
            compare(dialog.statusText, "")
            verify(!(named("bindStatusLine") as Text).visible)
            compare(dialog.pendingShare, true, "set by the click, until a result arrives")
        }

        function test_list_states_data() {
            return [
                { tag: "empty, idle", devices: 0, busy: false, error: "", empty: true, list: false },
                { tag: "empty, first refresh", devices: 0, busy: true, error: "", empty: false, list: false },
                { tag: "error", devices: 0, busy: false, error: "usbipd-win is not installed.", empty: false, list: false },
                { tag: "list", devices: 2, busy: false, error: "", empty: false, list: true }
            ]
        }

        function test_list_states(data) {
            QmlTestSupport.setFact(UsbForwardingBackend, "busy", data.busy)
            QmlTestSupport.setFact(UsbForwardingBackend, "error", data.error)
            const devices = []
            for (let i = 0; i < data.devices; i++)
                devices.push(device({ busId: "1-" + (i + 1) }))
            openDialog(devices)
            compare((named("bindEmptyText") as Text).visible, data.empty)
            compare((named("deviceList") as Item).visible, data.list)
            const errorLine = named("bindErrorLine") as Text
            compare(errorLine.visible, data.error !== "")
            compare(errorLine.text, data.error)
            verify(Qt.colorEqual(errorLine.color, Theme.danger))
            verify(!(named("bindStatusLine") as Text).visible)
        }

        function test_buttons_wait_for_the_service_data() {
            return [
                { tag: "idle", busy: false, error: "", enabled: true },
                { tag: "refreshing", busy: true, error: "", enabled: false },
                { tag: "error", busy: false, error: "usbipd: error: <i>access denied</i>", enabled: false }
            ]
        }

        function test_buttons_wait_for_the_service(data) {
            openDialog([device({}), device({ busId: "1-5", isBound: true, persistedGuid: guid })])
            QmlTestSupport.setFact(UsbForwardingBackend, "busy", data.busy)
            QmlTestSupport.setFact(UsbForwardingBackend, "error", data.error)
            for (const row of rows())
                compare((part(row, "deviceAction") as Button).enabled, data.enabled)
            const errorLine = named("bindErrorLine") as Text
            compare(errorLine.textFormat, Text.PlainText, "the tool's output is shown literally")
            compare(errorLine.text, data.error)
            if (!data.enabled) {
                mouseClick(part(rows()[0], "deviceAction"))
                compare(calls(), ["refresh"], "a disabled button asks nothing")
            }
        }

        function test_result_while_closed_is_emptied_on_opening() {
            openDialog([device({})])
            dialog.close()
            tryCompare(dialog, "visible", false)
            UsbForwardingBackend.operationFinished(false, "usbipd-win is not installed.")
            compare(dialog.statusText, "usbipd-win is not installed.", "the connection outlives the closing")
            compare(dialog.statusIsError, true)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.statusText, "")
            verify(!(named("bindStatusLine") as Text).visible)
            compare(calls(), ["refresh", "refresh"], "each opening refreshes once")
        }

        function test_long_list_scrolls() {
            const devices = []
            for (let i = 0; i < 10; i++)
                devices.push(device({ busId: "1-" + (i + 1), description: "Device " + (i + 1) }))
            openDialog(devices)
            const list = named("deviceList") as ScrollView
            compare(list.height, 300)
            const flickable = list.contentItem as Flickable
            verify(flickable.contentHeight > 300, "taller than the view: " + flickable.contentHeight)
            const all = rows()
            for (let i = 0; i < all.length; i++)
                compare(part(all[i], "deviceSeparator").visible, i < all.length - 1, "separator of row " + i)
            // The last row's button, reached by the keyboard, scrolls into view.
            const last = part(all[all.length - 1], "deviceAction") as Item
            last.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => flickable.contentY > 0, 2000, "scrolled to the focused button")
            compare(Math.round(flickable.contentY + flickable.height), Math.round(flickable.contentHeight))
        }

        function test_short_list_fits() {
            openDialog([device({}), device({ busId: "1-5" })])
            const list = named("deviceList") as ScrollView
            const column = named("deviceColumn") as Item
            compare(list.height, column.implicitHeight + 2)
            compare(part(rows()[0], "deviceSeparator").visible, true)
            compare(part(rows()[1], "deviceSeparator").visible, false)
        }

        function test_platform_wording_data() {
            return [
                { tag: "macOS", platform: "macos",
                  text: "To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation." },
                { tag: "Linux", platform: "linux",
                  text: "Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes." },
                { tag: "Windows", platform: "windows",
                  text: "Stop sharing to restore it. Sharing needs administrator confirmation, once per device." }
            ]
        }

        function test_platform_wording(data) {
            setPlatform(data.platform)
            openDialog([])
            compare((named("takeOverPlatformText") as Text).text, data.text)
            compare(dialog.title, "Share USB devices")
            compare(dialog.standardButtons, Dialog.Close)
        }

        function test_width_data() {
            return [
                { tag: "300 px overlay", windowWidth: 300, width: 360 },
                { tag: "500 px overlay", windowWidth: 500, width: 468 },
                { tag: "2000 px overlay", windowWidth: 2000, width: 600 }
            ]
        }

        function test_width(data) {
            const window = createTemporaryObject(windowComponent, root, { width: data.windowWidth })
            verify(window !== null)
            compare(window.dialog.width, data.width)
        }

        function test_width_without_overlay() {
            const lone = createTemporaryObject(dialogComponent, null)
            verify(lone !== null)
            compare(lone.width, 568)
        }

        function test_escape_closes_and_the_veil_does_not() {
            openDialog([device({})])
            // A click is handled inside mouseClick: a closing would have begun.
            mouseClick(root, 4, 4)
            verify(dialog.opened, "a click on the veil leaves it open")
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        function test_close_button_closes() {
            openDialog([])
            const close = dialog.standardButton(Dialog.Close) as Button
            verify(close !== null)
            mouseClick(close)
            tryCompare(dialog, "visible", false)
            compare(calls(), ["refresh"], "closing asks nothing")
        }
    }
}
