import QtQuick
import QtQuick.Controls
import StreamingPreferences 1.0
import SystemProperties 1.0
import UsbForwardingEnvironment 1.0
import "../ProjectLinks.js" as ProjectLinks
import "../theme"

// The peripherals category: USB device forwarding switched on or off, the
// state of the local USB sharing service with a new check on demand, and
// the entry to the dialog that chooses the shared devices. The page keeps no
// state of its own; it follows the preference and the environment probe.
Column {
    id: peripheralsPage

    readonly property bool isMac: SystemProperties.isDarwin
    readonly property bool isLinux: SystemProperties.isLinux
    // Where the build cannot share devices the page says so and offers
    // nothing that could not help: no checks, installs or device choice.
    readonly property bool supported: SystemProperties.usbForwardingSupported
    // Both flows take the state row's width, so their buttons wrap alike.
    readonly property real flowWidth: Math.min(260, Math.max(0, usbEnvRow.width - 2 * Theme.spaceMd))

    width: parent ? parent.width : 0
    spacing: Theme.spaceLg

    function openExternal(url: string) {
        if (!Qt.openUrlExternally(url))
            ToolTip.show(qsTr("No external browser is available."), 3500)
    }

    // The platform tests run macOS first, then Linux; neither is Windows.
    function stateText(): string {
        if (UsbForwardingEnvironment.checking)
            return qsTr("Checking environment…")
        const version = UsbForwardingEnvironment.usbipdVersion
        switch (UsbForwardingEnvironment.state) {
        case UsbForwardingEnvironment.Checking:
            return qsTr("Checking environment…")
        case UsbForwardingEnvironment.DriverStopped:
            if (!isMac && isLinux)
                return qsTr("The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.")
            return qsTr("USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.")
        case UsbForwardingEnvironment.CheckFailed:
            if (isMac)
                return qsTr("Could not verify the bundled USB sharing service. Reinstall Corvantis.")
            if (isLinux)
                return qsTr("Could not verify the USB sharing environment. Check the usbip installation.")
            return qsTr("Could not verify the USB service and driver. Check the usbipd-win installation.")
        case UsbForwardingEnvironment.Ready:
            if (isMac || isLinux)
                return qsTr("%1 · Ready").arg(version)
            return qsTr("v%1 · Service running").arg(version)
        case UsbForwardingEnvironment.ServiceStopped:
            if (!isMac && isLinux)
                return qsTr("Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.").arg(version)
            return qsTr("Installed (v%1). The usbipd service is not running.").arg(version)
        default:
            if (isMac)
                return qsTr("The bundled USB sharing service is missing. Reinstall Corvantis.")
            if (isLinux)
                return qsTr("Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).")
            return qsTr("Not installed. usbipd-win is required to share USB devices.")
        }
    }

    SettingsCard {
        id: usbForwardingCard
        objectName: "usbForwardingCard"

        // The download page of the latest release of the sharing tool.
        readonly property string usbipdUrl: ProjectLinks.usbipdReleases

        title: qsTr("USB Device Forwarding")
        // Where it cannot work the card says only that, in the words the
        // device dialog and the stream's menu use.
        subtitle: peripheralsPage.supported
                  ? qsTr("Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.")
                  : qsTr("USB forwarding needs Windows.")
        visible: SystemProperties.usbForwardingAvailable

        // A check when the card is made shown, and again each time it shows:
        // its visibility includes the page's, so every opening of the
        // category looks again. A check already running ignores the call.
        Component.onCompleted: {
            if (usbForwardingCard.visible && peripheralsPage.supported)
                UsbForwardingEnvironment.refresh()
        }
        onVisibleChanged: {
            if (usbForwardingCard.visible && peripheralsPage.supported)
                UsbForwardingEnvironment.refresh()
        }

        ToggleRow {
            objectName: "usbForwardingToggle"
            visible: peripheralsPage.supported
            title: qsTr("Enable USB device forwarding")
            description: qsTr("When off, streaming will not discover or start any USB forwarding service.")
            checked: StreamingPreferences.usbForwardingEnabled
            onToggled: value => StreamingPreferences.usbForwardingEnabled = value
        }

        SettingsRow {
            id: usbEnvRow
            objectName: "usbEnvRow"
            applicable: peripheralsPage.supported
            title: peripheralsPage.isMac || peripheralsPage.isLinux ? qsTr("USB sharing service") : "usbipd-win"
            description: peripheralsPage.stateText()
            descriptionSize: BodyText.Lead

            Flow {
                objectName: "usbEnvFlow"
                width: peripheralsPage.flowWidth
                spacing: Theme.spaceSm

                HardButton {
                    objectName: "usbEnvRefresh"
                    visible: peripheralsPage.supported
                    text: qsTr("Refresh")
                    onClicked: UsbForwardingEnvironment.refresh()
                }

                HardLink {
                    objectName: "usbipdInstallLink"
                    text: qsTr("Install / Repair")
                    visible: peripheralsPage.supported && !peripheralsPage.isMac && !peripheralsPage.isLinux
                    onClicked: peripheralsPage.openExternal(usbForwardingCard.usbipdUrl)
                }
            }
        }

        SettingsRow {
            objectName: "usbDevicesRow"
            applicable: peripheralsPage.supported
            title: qsTr("Shared devices")
            description: qsTr("Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.")

            Flow {
                objectName: "usbDevicesFlow"
                width: peripheralsPage.flowWidth
                spacing: Theme.spaceSm

                HardButton {
                    objectName: "manageUsbDevices"
                    primary: true
                    text: qsTr("Manage devices…")
                    onClicked: bindDialog.open()
                }
            }
        }

        SettingsRow {
            objectName: "macDeviceNote"
            applicable: peripheralsPage.supported && peripheralsPage.isMac
            title: qsTr("Device availability")
            description: qsTr("Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as \"In use by macOS\" and cannot be shared without administrator access.")
        }

        SettingsRow {
            objectName: "linuxDeviceNote"
            applicable: peripheralsPage.supported && peripheralsPage.isLinux
            title: qsTr("Device availability")
            description: qsTr("While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.")
        }

        SettingsRow {
            objectName: "voiceInputNote"
            title: qsTr("Voice input")
            description: qsTr("Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.")
        }
    }

    UsbForwardingBindDialog {
        id: bindDialog
        objectName: "usbBindDialog"
    }
}
