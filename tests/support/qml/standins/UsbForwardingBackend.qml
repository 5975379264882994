pragma Singleton
import QtQuick

// Stand-in of the local USB sharing service: the device list, busy flag and
// error are the test's, and every call is recorded ("refresh", "bind <bus
// id>", "unbind <bus id> <guid>"). bind and unbind answer at once with
// operationFinished(operationSucceeds, operationMessage), as the service
// does inside the call, and, like it, refuse silently (no answer) what no
// elevated command may carry: a bus id that is not two numbers joined by a
// hyphen, or for unbind neither such a bus id nor a GUID.
QtObject {
    id: backend

    property var devices: []
    property bool busy: false
    property string error: ""
    property var calls: []
    property bool operationSucceeds: true
    property string operationMessage: ""

    signal operationFinished(bool success, string message)

    function record(call: string) {
        calls = calls.concat([call])
    }
    function refresh() {
        record("refresh")
    }
    function isBusId(busId: string): bool {
        return /^[1-9][0-9]*-[1-9][0-9]*$/.test(busId)
    }
    function isShareId(persistedGuid: string): bool {
        return /^(\{[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\}|[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12})$/
            .test(persistedGuid)
    }
    function bind(busId: string) {
        if (busId === "")
            return
        record("bind " + busId)
        if (isBusId(busId))
            backend.operationFinished(operationSucceeds, operationMessage)
    }
    function unbind(busId: string, persistedGuid: string) {
        if (busId === "" && persistedGuid === "")
            return
        record("unbind " + busId + " " + persistedGuid)
        if (isBusId(busId) || isShareId(persistedGuid))
            backend.operationFinished(operationSucceeds, operationMessage)
    }
}
