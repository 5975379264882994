import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import UsbForwardingBackend 1.0
import UsbForwardingEnvironment 1.0
import "../../../gui"
import "../../../gui/settings"
import "../../../gui/ProjectLinks.js" as ProjectLinks
import "qrc:/gui/theme"

// The peripherals page against the stand-in environment probe and sharing
// service on the three platforms: the state text, the rows and notes by
// platform, the switch's write-back, the checks it starts, the install link
// and its failure, the flow widths, and the binding dialog it opens.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: pageComponent
        PeripheralsSettingsPage {}
    }

    Component {
        id: viewComponent
        SettingsView {
            anchors.fill: parent
        }
    }

    TestCase {
        id: pageCase
        name: "PeripheralsSettingsPage"
        when: windowShown

        property var page: null

        function setPlatform(platform) {
            QmlTestSupport.setFact(SystemProperties, "isDarwin", platform === "macos" || platform === "both")
            QmlTestSupport.setFact(SystemProperties, "isLinux", platform === "linux" || platform === "both")
        }

        function environment(name, value) {
            QmlTestSupport.setFact(UsbForwardingEnvironment, name, value)
        }

        function refreshCalls() {
            return QmlTestSupport.fact(UsbForwardingEnvironment, "refreshCalls")
        }

        function named(name) {
            const found = QmlTestSupport.findObject(page, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stateText() {
            return (QmlTestSupport.findObject(named("usbEnvRow"), "rowDescription") as Text).text
        }

        function makePage() {
            page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            // The rows place their controls when they are laid out.
            QmlTestSupport.drawFrame(page)
            return page
        }

        function init() {
            setPlatform("linux")
            QmlTestSupport.setFact(SystemProperties, "usbForwardingAvailable", true)
            QmlTestSupport.setFact(SystemProperties, "usbForwardingSupported", true)
            environment("state", 0)
            environment("checking", false)
            environment("usbipdVersion", "")
            environment("refreshCalls", 0)
            QmlTestSupport.setFact(UsbForwardingBackend, "devices", [])
            QmlTestSupport.setFact(UsbForwardingBackend, "error", "")
            QmlTestSupport.setFact(UsbForwardingBackend, "busy", false)
            QmlTestSupport.clearOpenedUrls()
            StreamingPreferences.usbForwardingEnabled = false
        }

        function cleanup() {
            QmlTestSupport.setUrlRecorderRefusing(false)
            page = null
        }

        // Checking 0, NotInstalled 1, ServiceStopped 2, Ready 3, DriverStopped 4, CheckFailed 5.
        function test_state_text_data() {
            const checking = "Checking environment…"
            const windows = {
                0: checking,
                1: "Not installed. usbipd-win is required to share USB devices.",
                2: "Installed (v4.3.0). The usbipd service is not running.",
                3: "v4.3.0 · Service running",
                4: "USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.",
                5: "Could not verify the USB service and driver. Check the usbipd-win installation.",
                17: "Not installed. usbipd-win is required to share USB devices."
            }
            const macos = Object.assign({}, windows, {
                1: "The bundled USB sharing service is missing. Reinstall Corvantis.",
                3: "4.3.0 · Ready",
                5: "Could not verify the bundled USB sharing service. Reinstall Corvantis.",
                17: "The bundled USB sharing service is missing. Reinstall Corvantis."
            })
            const linuxNotInstalled = "Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools)."
            const linux = Object.assign({}, windows, {
                1: linuxNotInstalled,
                2: "Installed (v4.3.0). The usbipd daemon is not running; Corvantis starts it when you share a device.",
                3: "4.3.0 · Ready",
                4: "The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.",
                5: "Could not verify the USB sharing environment. Check the usbip installation.",
                17: linuxNotInstalled
            })
            const rows = []
            // "both": macOS is asked first.
            for (const [platform, texts] of [["windows", windows], ["macos", macos], ["linux", linux], ["both", macos]]) {
                for (const state of [0, 1, 2, 3, 4, 5, 17])
                    rows.push({ tag: platform + " " + state, platform: platform, state: state, text: texts[state] })
            }
            return rows
        }

        function test_state_text(data) {
            setPlatform(data.platform)
            environment("state", data.state)
            environment("usbipdVersion", "4.3.0")
            makePage()
            compare(stateText(), data.text)
            environment("checking", true)
            compare(stateText(), "Checking environment…", "a running check decides first")
        }

        function test_service_stopped_before_any_version() {
            setPlatform("windows")
            environment("state", 2)
            makePage()
            compare(stateText(), "Installed (v). The usbipd service is not running.")
        }

        function test_version_is_plain_text() {
            setPlatform("windows")
            environment("state", 3)
            environment("usbipdVersion", "<b>4.3.0</b>")
            makePage()
            const description = QmlTestSupport.findObject(named("usbEnvRow"), "rowDescription") as Text
            compare(description.text, "v<b>4.3.0</b> · Service running")
            compare(description.textFormat, Text.PlainText)
            compare(description.font.pointSize, Theme.fontSettingsSubtitle + 1)
        }

        function test_rows_by_platform_data() {
            return [
                { tag: "windows", platform: "windows", title: "usbipd-win", link: true, mac: false, linux: false },
                { tag: "macos", platform: "macos", title: "USB sharing service", link: false, mac: true, linux: false },
                { tag: "linux", platform: "linux", title: "USB sharing service", link: false, mac: false, linux: true }
            ]
        }

        function test_rows_by_platform(data) {
            setPlatform(data.platform)
            makePage()
            const card = named("usbForwardingCard")
            verify(card.visible)
            compare((QmlTestSupport.findObject(card, "cardTitle") as Text).text, "USB Device Forwarding")
            compare((QmlTestSupport.findObject(named("usbEnvRow"), "rowTitle") as Text).text, data.title)
            verify(named("usbEnvRefresh").visible)
            compare(named("usbipdInstallLink").visible, data.link)
            verify(named("manageUsbDevices").visible)
            verify((named("manageUsbDevices") as Button).enabled)
            compare(named("macDeviceNote").visible, data.mac)
            compare(named("linuxDeviceNote").visible, data.linux)
            verify(named("voiceInputNote").visible)
            compare(named("macDeviceNote").height === 0, !data.mac, "a note that does not apply takes no room")
        }

        // A build that cannot share devices (every one but Windows) says so in
        // the card's subtitle, in the words the stream menu and the device
        // dialog use, whatever the probe would say, and offers no service
        // state, check, install, switch or devices.
        function test_unsupported_platform_says_so_data() {
            return [
                { tag: "linux, not installed", platform: "linux", state: 1 },
                { tag: "linux, ready", platform: "linux", state: 3 },
                { tag: "linux, checking", platform: "linux", state: 0, checking: true },
                { tag: "macos, not installed", platform: "macos", state: 1 }
            ]
        }

        function test_unsupported_platform_says_so(data) {
            setPlatform(data.platform)
            QmlTestSupport.setFact(SystemProperties, "usbForwardingSupported", false)
            environment("state", data.state)
            environment("checking", data.checking === true)
            makePage()
            verify(named("usbForwardingCard").visible)
            compare((named("cardSubtitle") as Text).text, "USB forwarding needs Windows.")
            compare(refreshCalls(), 0, "nothing to check")
            for (const name of ["usbEnvRow", "usbEnvRefresh", "usbipdInstallLink", "usbForwardingToggle", "usbDevicesRow",
                                "manageUsbDevices", "linuxDeviceNote", "macDeviceNote"])
                verify(!named(name).visible, name + " is offered")
            verify(named("voiceInputNote").visible)
        }

        function test_card_absent_without_forwarding() {
            QmlTestSupport.setFact(SystemProperties, "usbForwardingAvailable", false)
            makePage()
            const card = named("usbForwardingCard")
            verify(!card.visible)
            compare(card.height, 0)
            compare(refreshCalls(), 0, "nothing to check")
        }

        function test_switch_shows_and_writes_the_preference() {
            StreamingPreferences.usbForwardingEnabled = true
            makePage()
            const toggle = named("usbForwardingToggle")
            verify(toggle.checked, "shows the stored value")
            compare(StreamingPreferences.usbForwardingEnabled, true, "creating writes nothing")
            const calls = refreshCalls()
            mouseClick(QmlTestSupport.findObject(toggle, "toggleSwitch"))
            compare(StreamingPreferences.usbForwardingEnabled, false)
            mouseClick(QmlTestSupport.findObject(toggle, "toggleSwitch"))
            compare(StreamingPreferences.usbForwardingEnabled, true)
            compare(refreshCalls(), calls, "the switch starts no check")
            StreamingPreferences.usbForwardingEnabled = false
            verify(!toggle.checked, "follows the preference")
        }

        function test_checks_on_showing_and_refresh() {
            makePage()
            compare(refreshCalls(), 1, "made shown: one check")
            mouseClick(named("usbEnvRefresh"))
            compare(refreshCalls(), 2, "Refresh: one check")
            page.visible = false
            compare(refreshCalls(), 2, "hiding checks nothing")
            page.visible = true
            compare(refreshCalls(), 3, "showing again: one check")
        }

        function test_made_hidden_checks_when_shown() {
            page = createTemporaryObject(pageComponent, root, { visible: false })
            verify(page !== null)
            compare(refreshCalls(), 0)
            page.visible = true
            compare(refreshCalls(), 1)
        }

        function test_install_link_opens_the_release_page() {
            setPlatform("windows")
            makePage()
            verify(ProjectLinks.usbipdReleases.startsWith("https://"))
            mouseClick(named("usbipdInstallLink"))
            compare(QmlTestSupport.openedUrls(), [ProjectLinks.usbipdReleases])
            verify(!page.ToolTip.toolTip.visible, "no complaint when it opens")
        }

        function test_install_link_without_a_browser() {
            setPlatform("windows")
            makePage()
            QmlTestSupport.setUrlRecorderRefusing(true)
            mouseClick(named("usbipdInstallLink"))
            compare(QmlTestSupport.openedUrls(), [])
            const tip = page.ToolTip.toolTip as ToolTip
            tryCompare(tip, "visible", true)
            compare(tip.text, "No external browser is available.")
            compare(tip.timeout, 3500)
            tip.close()
        }

        function test_flow_widths_data() {
            return [
                { tag: "wide", rowWidth: 700, flow: 260 },
                { tag: "284 px", rowWidth: 284, flow: 260 },
                { tag: "283 px", rowWidth: 283, flow: 259 },
                { tag: "100 px", rowWidth: 100, flow: 76 },
                { tag: "24 px", rowWidth: 24, flow: 0 },
                { tag: "10 px", rowWidth: 10, flow: 0 }
            ]
        }

        function test_flow_widths(data) {
            makePage()
            const row = named("usbEnvRow") as Item
            // The page's width less the card's frame gives the row its width.
            page.width = data.rowWidth + (root.width - row.width)
            compare(row.width, data.rowWidth)
            compare(named("usbEnvFlow").width, data.flow)
            compare(named("usbDevicesFlow").width, data.flow)
        }

        function test_manage_devices_opens_the_dialog_when_not_installed() {
            setPlatform("windows")
            environment("state", 1)
            QmlTestSupport.setFact(UsbForwardingBackend, "calls", [])
            QmlTestSupport.setFact(UsbForwardingBackend, "error", "usbipd-win is not installed.")
            makePage()
            mouseClick(named("manageUsbDevices"))
            const dialog = named("usbBindDialog") as Dialog
            tryCompare(dialog, "opened", true)
            compare(QmlTestSupport.fact(UsbForwardingBackend, "calls"), ["refresh"])
            const errorLine = QmlTestSupport.findObject(dialog, "bindErrorLine") as Text
            verify(errorLine.visible)
            compare(errorLine.text, "usbipd-win is not installed.")
            verify(!(QmlTestSupport.findObject(dialog, "deviceList") as Item).visible)
            verify(!(QmlTestSupport.findObject(dialog, "bindEmptyText") as Item).visible)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }

    // The page inside the settings page: the category's re-openings and the
    // preference read back from the store once the settings are left.
    TestCase {
        name: "PeripheralsInSettings"
        when: windowShown

        function init() {
            QmlTestSupport.setFact(SystemProperties, "usbForwardingAvailable", true)
            QmlTestSupport.setFact(UsbForwardingEnvironment, "refreshCalls", 0)
            StreamingPreferences.usbForwardingEnabled = false
        }

        function test_reopening_checks_and_leaving_stores_the_switch() {
            const view = createTemporaryObject(viewComponent, root)
            verify(view !== null)
            compare(QmlTestSupport.fact(UsbForwardingEnvironment, "refreshCalls"), 0, "a hidden category checks nothing")
            for (let opening = 1; opening <= 3; opening++) {
                view.category = "peripherals"
                compare(QmlTestSupport.fact(UsbForwardingEnvironment, "refreshCalls"), opening, "opening " + opening)
                view.category = "basic"
            }
            view.category = "peripherals"
            const toggle = QmlTestSupport.findObject(view, "usbForwardingToggle")
            tryVerify(() => (toggle as Item).height > 0)
            mouseClick(QmlTestSupport.findObject(toggle, "toggleSwitch"))
            compare(StreamingPreferences.usbForwardingEnabled, true)
            view.destroy()
            tryVerify(() => QmlTestSupport.readSetting("usbforwarding") === true
                      || QmlTestSupport.readSetting("usbforwarding") === "true", 3000, "stored when the settings are left")
        }

        function test_category_absent_without_forwarding() {
            QmlTestSupport.setFact(SystemProperties, "usbForwardingAvailable", false)
            const view = createTemporaryObject(viewComponent, root)
            verify(view !== null)
            compare(view.categories.map(entry => entry.key).indexOf("peripherals"), -1)
        }
    }
}
