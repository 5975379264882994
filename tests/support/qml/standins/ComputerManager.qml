pragma Singleton
import QtQuick

// Stand-in of the host manager that only records: polling references taken
// and given back (and the order of those calls), and the addresses added by
// hand.
QtObject {
    property bool discoveryActive: false
    property bool pollingActive: pollingReferences > 0
    property bool discoveryAvailable: true
    property int pollingReferences: 0
    property int startPollingCalls: 0
    property int stopPollingCalls: 0
    property var addedAddresses: []
    // "startPolling" and "stopPollingAsync", oldest first.
    property var pollingCalls: []

    function startPolling() {
        startPollingCalls++
        pollingCalls = pollingCalls.concat(["startPolling"])
        pollingReferences++
    }
    function stopPollingAsync() {
        stopPollingCalls++
        pollingCalls = pollingCalls.concat(["stopPollingAsync"])
        if (pollingReferences > 0)
            pollingReferences--
    }
    function addNewHostManually(address: string) {
        addedAddresses = addedAddresses.concat([address])
    }
}
