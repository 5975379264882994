pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SystemProperties 1.0
import UsbForwardingBackend 1.0
import ".."
import "../theme"

// Chooses which local USB devices the local sharing service offers for
// forwarding: the backend's list with a status and one action per device.
// Sharing only prepares a device; a stream forwards it once the user picks it
// in the overlay. Every text from outside (names, ids, the backend's lines)
// is shown as plain text.
NavigableDialog {
    id: dialog

    readonly property bool isMac: SystemProperties.isDarwin
    readonly property bool isLinux: SystemProperties.isLinux
    // Outcome of the last share or stop-sharing request.
    property string statusText: ""
    property bool statusIsError: false
    // From a click on "Share" until the next result: only a successful share
    // gets the activation hint.
    property bool pendingShare: false

    readonly property var devices: UsbForwardingBackend.devices
    readonly property bool actionsEnabled: !UsbForwardingBackend.busy && UsbForwardingBackend.error === ""

    title: qsTr("Share USB devices")
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Close
    width: Math.min(600, Math.max(360, (Overlay.overlay ? Overlay.overlay.width : 600) - 2 * Theme.spaceLg))

    // The optional keys (absent from the Windows backend's entries) count as
    // false unless present.
    function flag(device: var, key: string): bool {
        return (key in device) && device[key] === true
    }

    // The index of the first status rule that matches; text and colour share
    // the order.
    function statusRule(device: var): int {
        if (flag(device, "isReplaced"))
            return 1
        if (flag(device, "isOccupied"))
            return 2
        if (!device.isConnected)
            return device.isBound ? 3 : 4
        if (!device.isSupported)
            return 5
        if (device.isAttached)
            return 6
        return device.isBound ? 7 : 8
    }

    function deviceStatusText(device: var): string {
        switch (statusRule(device)) {
        case 1:
            return qsTr("Device changed — release and share again")
        case 2:
            return qsTr("In use by macOS")
        case 3:
            return qsTr("Not connected")
        case 4:
            return ""
        case 5:
            return qsTr("Unsupported")
        case 6:
            return qsTr("In use")
        case 7:
            return qsTr("Shared")
        default:
            return qsTr("Not shared")
        }
    }

    function deviceStatusColor(device: var): color {
        switch (statusRule(device)) {
        case 1:
        case 2:
            return Theme.danger
        case 6:
            return Theme.acid
        case 7:
            return Theme.accent
        default:
            return Theme.textFaint
        }
    }

    function activationHint(): string {
        return isMac || isLinux
                ? qsTr("In a stream, open USB Devices in the overlay and select this device to activate forwarding.")
                : qsTr("If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.")
    }

    function requestAction(device: var) {
        statusText = ""
        if (device.isBound) {
            pendingShare = false
            UsbForwardingBackend.unbind(device.busId, device.persistedGuid)
        } else {
            pendingShare = true
            UsbForwardingBackend.bind(device.busId)
        }
    }

    // The list shown may be the previous refresh's until the new one ends;
    // its buttons stay disabled meanwhile.
    onAboutToShow: {
        statusText = ""
        UsbForwardingBackend.refresh()
    }

    // Stays connected while the dialog is closed: a late result still lands
    // in statusText, which the next opening empties.
    Connections {
        target: UsbForwardingBackend
        function onOperationFinished(success: bool, message: string) {
            dialog.statusText = success && dialog.pendingShare ? message + "\n" + dialog.activationHint() : message
            dialog.statusIsError = !success
            dialog.pendingShare = false
        }
    }

    ColumnLayout {
        objectName: "bindDialogContent"
        width: dialog.availableWidth
        spacing: Theme.spaceMd

        // Only where devices can be shared at all: elsewhere the backend's
        // error line says why not.
        Rectangle {
            objectName: "takeOverWarning"
            visible: SystemProperties.usbForwardingSupported
            Layout.fillWidth: true
            implicitHeight: warningColumn.implicitHeight + 2 * Theme.spaceMd
            color: Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.10)
            border.width: 1
            border.color: Theme.danger

            Column {
                id: warningColumn
                x: Theme.spaceLg
                y: Theme.spaceMd
                width: parent.width - 2 * Theme.spaceLg
                spacing: 2

                BodyText {
                    width: parent.width
                    text: qsTr("A shared device is taken over by the forwarding service and becomes unavailable on this computer.")
                    wrapMode: Text.Wrap
                    font.weight: Font.Medium
                }

                BodyText {
                    objectName: "takeOverPlatformText"
                    width: parent.width
                    text: dialog.isMac
                          ? qsTr("To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.")
                          : dialog.isLinux
                            ? qsTr("Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.")
                            : qsTr("Stop sharing to restore it. Sharing needs administrator confirmation, once per device.")
                    wrapMode: Text.Wrap
                    color: Theme.textDim
                    sizeRole: BodyText.Small
                }
            }
        }

        BodyText {
            objectName: "bindStatusLine"
            Layout.fillWidth: true
            visible: dialog.statusText !== ""
            text: dialog.statusText
            wrapMode: Text.Wrap
            color: dialog.statusIsError ? Theme.danger : Theme.accent
            sizeRole: BodyText.Small
        }

        BodyText {
            objectName: "bindErrorLine"
            Layout.fillWidth: true
            visible: UsbForwardingBackend.error !== ""
            text: UsbForwardingBackend.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.danger
        }

        BodyText {
            objectName: "bindEmptyText"
            Layout.fillWidth: true
            visible: UsbForwardingBackend.error === "" && dialog.devices.length === 0 && !UsbForwardingBackend.busy
            text: qsTr("No USB devices found.")
            wrapMode: Text.Wrap
            color: Theme.textDim
        }

        ScrollView {
            id: deviceScroll
            objectName: "deviceList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(300, deviceColumn.implicitHeight + 2)
            visible: dialog.devices.length > 0
            clip: true
            contentWidth: availableWidth

            Column {
                id: deviceColumn
                objectName: "deviceColumn"
                width: deviceScroll.availableWidth

                Repeater {
                    model: dialog.devices

                    Item {
                        id: deviceRow
                        objectName: "deviceRow"

                        required property var modelData
                        required property int index
                        readonly property bool actionShown: modelData.isBound
                                                            || (modelData.isConnected && modelData.isSupported)

                        width: deviceColumn.width
                        implicitHeight: rowLayout.implicitHeight + 2 * Theme.spaceMd
                        height: implicitHeight

                        Rectangle {
                            objectName: "deviceSeparator"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: Theme.line
                            visible: deviceRow.index < dialog.devices.length - 1
                        }

                        RowLayout {
                            id: rowLayout
                            anchors.fill: parent
                            anchors.margins: Theme.spaceMd
                            spacing: Theme.spaceMd

                            Column {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                                spacing: 1

                                BodyText {
                                    objectName: "deviceName"
                                    width: parent.width
                                    text: deviceRow.modelData.description !== "" ? deviceRow.modelData.description
                                                                                 : qsTr("USB device")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.weight: Font.Medium
                                }

                                BodyText {
                                    objectName: "deviceVidPid"
                                    width: parent.width
                                    visible: text !== ""
                                    text: String(deviceRow.modelData.vidPid).toUpperCase()
                                    elide: Text.ElideRight
                                    color: Theme.textFaint
                                    sizeRole: BodyText.Small
                                }
                            }

                            BodyText {
                                objectName: "deviceStatus"
                                Layout.alignment: Qt.AlignVCenter
                                text: dialog.deviceStatusText(deviceRow.modelData)
                                color: dialog.deviceStatusColor(deviceRow.modelData)
                                sizeRole: BodyText.Small
                                font.weight: Font.DemiBold
                            }

                            HardButton {
                                objectName: "deviceAction"
                                Layout.alignment: Qt.AlignVCenter
                                visible: deviceRow.actionShown
                                enabled: dialog.actionsEnabled
                                primary: !deviceRow.modelData.isBound
                                text: deviceRow.modelData.isBound ? qsTr("Stop sharing") : qsTr("Share")
                                onClicked: dialog.requestAction(deviceRow.modelData)
                                // A keyboard or gamepad user walking a long list sees the button.
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        deviceScroll.showItem(deviceRow)
                                }
                            }
                        }
                    }
                }
            }

            function showItem(item: Item) {
                const flickable = deviceScroll.contentItem as Flickable
                if (flickable === null)
                    return
                const top = item.mapToItem(deviceColumn, 0, 0).y
                if (top < flickable.contentY)
                    flickable.contentY = top
                else if (top + item.height > flickable.contentY + flickable.height)
                    flickable.contentY = top + item.height - flickable.height
            }
        }
    }
}
