pragma Singleton
import QtQuick

// Stand-in of the local USB sharing tool's environment probe: the state is
// whatever the test sets, and refresh() is counted instead of run.
QtObject {
    enum State {
        Checking,
        NotInstalled,
        ServiceStopped,
        Ready,
        DriverStopped,
        CheckFailed
    }

    property int state: 0
    property bool checking: false
    property string usbipdVersion: ""
    property int refreshCalls: 0

    function refresh() {
        refreshCalls++
    }
}
