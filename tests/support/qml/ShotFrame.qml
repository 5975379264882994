import QtQuick

// Ground for one control's screenshot: room around it for shadows, focus
// rings and lifted bodies, on the window's ink colour.
Rectangle {
    id: frame

    default property alias content: holder.data
    property int margin: 14

    implicitWidth: holder.childrenRect.width + 2 * margin
    implicitHeight: holder.childrenRect.height + 2 * margin
    color: "#0F1115"

    Item {
        id: holder
        x: frame.margin
        y: frame.margin
        width: childrenRect.width
        height: childrenRect.height
    }
}
