// The connection address of one host of the host page; the page acts on the
// chosen address (addressSelected) while the host's row is still set.
SelectAddressDialog {
    objectName: "selectAddressDialog"
    property int pcIndex: -1
    property string pcName: ""
    property bool openAppAfterSelection: false

    onClosed: {
        addresses = []
        openAppAfterSelection = false
        pcIndex = -1
        pcName = ""
    }
}
