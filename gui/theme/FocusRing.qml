import QtQuick

// Focus mark for small controls whose own border already shows their state:
// an accent band outside the target with an ink line inside it, so it reads
// on accent fills too. Users bind `visible` to the focus they show.
Rectangle {
    property int inset: 3

    anchors.fill: parent
    anchors.margins: -inset
    z: 10
    radius: 0
    color: "transparent"
    border.width: 2
    border.color: Theme.accent

    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.border.width
        radius: 0
        color: "transparent"
        border.width: 1
        border.color: Theme.ink
    }
}
