import QtQuick

// Stands in for the stream transition page where the stream itself is not
// the point: it keeps what the app page hands it and starts nothing.
Item {
    objectName: "streamPageStandIn"

    property string appName: ""
    property string boxArtUrl: ""
    property var session: null
    property bool isResume: false
}
