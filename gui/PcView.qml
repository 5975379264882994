import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ComputerManager 1.0
import ComputerModel 1.0
import StreamingPreferences 1.0
import SdlGamepadKeyNavigation 1.0
import "theme"
import "Brand.js" as Brand
import "ProjectLinks.js" as ProjectLinks

// The first page of a normal start: every known host as a moon tile. From a
// tile the user pairs, opens the host's apps, tests the network, picks the
// connection address, renames, deletes or reads the details.
CenteredGridView {
    id: pcGrid

    readonly property bool usesOwnBackground: true
    property ComputerModel computerModel: createModel()

    objectName: qsTr("Computers")
    focus: true
    activeFocusOnTab: true
    topMargin: 72
    bottomMargin: 5
    cellWidth: Theme.hostTileSize
    cellHeight: Theme.hostCellHeight
    model: computerModel

    function createModel(): ComputerModel {
        return initializedModel(Qt.createQmlObject("import ComputerModel 1.0; ComputerModel {}", parent))
    }

    function initializedModel(model: ComputerModel): ComputerModel {
        model.initialize(ComputerManager)
        model.pairingCompleted.connect(pairingComplete)
        model.connectionTestCompleted.connect(testConnectionDialog.connectionTestComplete)
        return model
    }

    function pairingComplete(error) {
        pairDialog.close()
        if (error !== undefined) {
            errorDialog.text = error
            errorDialog.helpText = ""
            errorDialog.open()
        }
    }

    function addComplete(success, detectedPortBlocking, failure) {
        if (success)
            return
        // Which address failed and why, as the host manager found it.
        errorDialog.text = qsTr("Unable to connect to the specified PC.")
        if (failure)
            errorDialog.text += "\n\n" + failure
        if (detectedPortBlocking) {
            errorDialog.text += "\n\n" + Brand.text(qsTr("This PC's Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network."))
        } else {
            errorDialog.helpText = qsTr("Click the Help button for possible solutions.")
        }
        errorDialog.open()
    }

    function openAppView(computerIndex: int, computerName: string, showHiddenGames) {
        function fail(reason) {
            console.error("Failed to open AppView.qml: " + reason)
            errorDialog.text = qsTr("Unable to open the app list for %1.").arg(computerName)
            errorDialog.helpText = reason
            errorDialog.open()
        }
        const component = Qt.createComponent("AppView.qml")
        if (component.status !== Component.Ready) {
            fail(component.errorString())
            return
        }
        const properties = { computerIndex: computerIndex, objectName: computerName }
        if (showHiddenGames === true)
            properties.showHiddenGames = true
        const stack = pcGrid.StackView.view
        const page = component.createObject(stack, properties)
        if (page === null) {
            fail(component.errorString())
            return
        }
        stack.push(page)
    }

    function showAddressSelectionForComputer(computerIndex: int, computerName: string, openAppAfterSelection) {
        const addresses = computerModel.getConnectionAddressesForComputer(computerIndex)
        let realCount = 0
        for (const entry of addresses) {
            if (entry.isAuto !== true)
                realCount++
        }
        if (realCount === 0) {
            errorDialog.text = qsTr("No connection IP addresses are available for %1.").arg(computerName)
            errorDialog.helpText = ""
            errorDialog.open()
            return
        }
        if (realCount === 1) {
            if (openAppAfterSelection === true)
                openAppView(computerIndex, computerName, false)
            return
        }
        selectAddressDialog.pcIndex = computerIndex
        selectAddressDialog.pcName = computerName
        selectAddressDialog.openAppAfterSelection = openAppAfterSelection === true
        selectAddressDialog.addresses = addresses
        selectAddressDialog.promptText = qsTr("Choose the IP address to connect to %1:").arg(computerName)
        selectAddressDialog.open()
    }

    // What the tiles ask of the page; the dialogs are the page's own.
    function activateHost(index: int, name: string, online: bool, paired: bool, serverSupported: bool): bool {
        if (online && !serverSupported) {
            errorDialog.text = Brand.text(qsTr("The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.")).arg(name)
            errorDialog.helpText = ""
            errorDialog.open()
        } else if (online && paired) {
            openAppView(index, name, false)
        } else if (online) {
            const pin = computerModel.generatePinString()
            computerModel.pairComputer(index, pin)
            pairDialog.pin = pin
            pairDialog.open()
        } else {
            return false
        }
        return true
    }

    function testNetwork(index: int) {
        computerModel.testConnectionForComputer(index)
        testConnectionDialog.open()
    }

    function askRename(index: int, name: string) {
        renamePcDialog.pcIndex = index
        renamePcDialog.originalName = name
        renamePcDialog.open()
    }

    function showDetails(details: string) {
        showPcDetailsDialog.pcDetails = details
        showPcDetailsDialog.open()
    }

    function askDelete(index: int, name: string) {
        deletePcDialog.pcIndex = index
        deletePcDialog.pcName = name
        deletePcDialog.open()
    }

    Component.onCompleted: currentIndex = -1

    StackView.onActivated: {
        ComputerManager.computerAddCompleted.connect(addComplete)
        if (currentIndex === -1 && SdlGamepadKeyNavigation.getConnectedGamepads() > 0)
            currentIndex = 0
    }
    StackView.onDeactivating: ComputerManager.computerAddCompleted.disconnect(addComplete)

    // The rename, delete and address dialogs hold a row number, and the list
    // re-sorts when a host is added or renamed: acting on it after the rows
    // changed would hit another host, so these dialogs give up instead.
    Connections {
        target: pcGrid.computerModel
        function onRowsInserted() { pcGrid.closeRowDialogs() }
        function onRowsRemoved() { pcGrid.closeRowDialogs() }
        function onRowsMoved() { pcGrid.closeRowDialogs() }
        function onModelReset() { pcGrid.closeRowDialogs() }
    }

    function closeRowDialogs() {
        for (const dialog of [renamePcDialog, deletePcDialog, selectAddressDialog]) {
            if (dialog.visible) {
                dialog.pcIndex = -1
                dialog.close()
            }
        }
    }

    Column {
        objectName: "searchingColumn"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceXl, 560)
        spacing: Theme.spaceMd
        visible: pcGrid.count === 0

        // Searching, or why not: discovery switched off, or allowed but
        // unable to run here; then hosts come only by address.
        readonly property bool searchable: StreamingPreferences.enableMdns && ComputerManager.discoveryAvailable

        Text {
            objectName: "searchingTitle"
            width: parent.width
            text: parent.searchable ? qsTr("Searching") : qsTr("No Computers")
            color: Theme.text
            font.family: Theme.fontSans
            font.pointSize: 26
            font.weight: Font.ExtraBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.trackingTight(26)
        }

        // Moves only while the local network is really being searched: not
        // with discovery switched off, without a discovery engine, or while
        // polling is stopped.
        HardProgress {
            objectName: "searchingProgress"
            width: parent.width
            visible: parent.searchable
            running: ComputerManager.discoveryActive
        }

        Text {
            objectName: "searchingText"
            width: parent.width
            text: !StreamingPreferences.enableMdns
                  ? qsTr("Automatic PC discovery is disabled. Add your PC manually.")
                  : ComputerManager.discoveryAvailable
                    ? qsTr("Searching for compatible hosts on your local network...")
                    : qsTr("Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.")
            color: Theme.textDim
            font.family: Theme.fontMono
            font.pointSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
    }

    delegate: HostTile {
        page: GridView.view
    }

    ErrorMessageDialog {
        id: errorDialog
        objectName: "errorDialog"
        helpUrl: ProjectLinks.setupGuide
    }

    NavigableMessageDialog {
        id: pairDialog
        objectName: "pairDialog"
        property string pin: "0000"
        standardButtons: Dialog.Cancel
        closePolicy: Popup.CloseOnEscape
        text: qsTr("Please enter %1 on your host PC. This dialog will close when pairing is completed.").arg(pin) + "\n\n"
              + qsTr("If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.")
    }

    NavigableMessageDialog {
        id: deletePcDialog
        objectName: "deletePcDialog"
        property int pcIndex: -1
        property string pcName: ""
        standardButtons: Dialog.Ok | Dialog.Cancel
        text: qsTr("Are you sure you want to remove '%1'?").arg(pcName)
        onAccepted: {
            if (pcIndex >= 0)
                pcGrid.computerModel.deleteComputer(pcIndex)
        }
    }

    NavigableMessageDialog {
        id: testConnectionDialog
        objectName: "testConnectionDialog"
        standardButtons: Dialog.Ok

        function connectionTestComplete(result: int, blockedPorts: string) {
            if (result === -1) {
                text = Brand.text(qsTr("The network test could not be performed because none of Corvantis's connection testing servers were reachable from this PC. Check your Internet connection or try again later."))
                imageSrc = "qrc:/res/baseline-warning-24px.svg"
            } else if (result === 0) {
                text = Brand.text(qsTr("This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC's firewall settings.") + "\n\n"
                                  + qsTr("If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC's Internet connection."))
                imageSrc = "qrc:/res/baseline-check_circle_outline-24px.svg"
            } else {
                text = Brand.text(qsTr("Your PC's current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.") + "\n\n"
                                  + qsTr("The following network ports were blocked:") + "\n") + blockedPorts
                imageSrc = "qrc:/res/baseline-error_outline-24px.svg"
            }
            showSpinner = false
        }

        onAboutToShow: {
            text = Brand.text(qsTr("Corvantis is testing your network connection to determine if any required ports are blocked.")) + "\n\n"
                   + qsTr("This may take a few seconds…")
            showSpinner = true
        }
    }

    NavigableDialog {
        id: renamePcDialog
        objectName: "renamePcDialog"
        property string label: qsTr("Enter the new name for this PC:")
        property string originalName
        property int pcIndex: -1
        standardButtons: Dialog.Ok | Dialog.Cancel

        onOpened: {
            editText.forceActiveFocus()
            oskHint.decideAtOpening()
        }
        onClosed: editText.clear()
        onAccepted: {
            if (pcIndex >= 0 && editText.text !== "")
                pcGrid.computerModel.renameComputer(pcIndex, editText.text)
        }

        ColumnLayout {
            Text {
                Layout.fillWidth: true
                text: renamePcDialog.label
                color: Theme.text
                font.family: Theme.fontSans
                font.pointSize: Theme.fontRowTitle
                font.weight: Font.DemiBold
            }
            HardTextField {
                id: editText
                objectName: "renameField"
                Layout.fillWidth: true
                focus: true
                placeholderText: renamePcDialog.originalName
                Keys.onReturnPressed: renamePcDialog.accept()
                Keys.onEnterPressed: renamePcDialog.accept()
            }
            OnScreenKeyboardHint {
                id: oskHint
            }
        }
    }

    SelectAddressDialog {
        id: selectAddressDialog
        objectName: "selectAddressDialog"
        property int pcIndex: -1
        property string pcName: ""
        property bool openAppAfterSelection: false

        onAddressSelected: address => {
            if (pcIndex < 0)
                return
            const ok = address.isAuto === true ? pcGrid.computerModel.resetToAutomaticAddressForComputer(pcIndex)
                                               : pcGrid.computerModel.setActiveAddressForComputer(pcIndex, address.address, address.port)
            if (!ok) {
                errorDialog.text = qsTr("Unable to switch the connection IP for %1.").arg(pcName)
                errorDialog.helpText = ""
                errorDialog.open()
                return
            }
            if (openAppAfterSelection)
                pcGrid.openAppView(pcIndex, pcName, false)
        }
        onClosed: {
            addresses = []
            openAppAfterSelection = false
            pcIndex = -1
            pcName = ""
        }
    }

    NavigableMessageDialog {
        id: showPcDetailsDialog
        objectName: "showPcDetailsDialog"
        property string pcDetails: ""
        standardButtons: Dialog.Ok
        text: pcDetails
        imageSrc: "qrc:/res/baseline-help_outline-24px.svg"
    }

    ScrollBar.vertical: ScrollBar {}
}
