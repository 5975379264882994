import QtQuick
import QtQuick.Controls
import "theme"

// A draggable, focusable marker of one brightness value on a horizontal
// scale. It never moves itself: it reports where the pointer would put its
// centre in the scale's coordinates, and Left/Right as nudges, and its user
// stores the value that then places it.
Item {
    id: handle

    readonly property int minimumStyle: 0
    readonly property int averageStyle: 1
    readonly property int peakStyle: 2

    property Item scaleItem: null
    property int handleStyle: minimumStyle
    property real brightnessValue: 0
    readonly property real value: brightnessValue
    property real minimumValue: 0
    property real maximumValue: 10000
    property int decimalPlaces: 3
    property string valueLabel
    property string unitLabel
    property int restingZ: 0
    property int draggedZ: restingZ

    readonly property bool dragging: dragHandler.active
    // Where the drag started, in the scale's coordinates.
    property real startScaleX: 0

    signal dragMoved(real scaleX)
    signal nudgeRequested(int direction, bool accelerated)

    width: handleStyle === peakStyle ? 30 : 26
    height: handleStyle === averageStyle ? 48 : (handleStyle === peakStyle ? 40 : 34)
    z: dragging ? draggedZ : restingZ
    activeFocusOnTab: true

    Accessible.role: Accessible.Slider
    Accessible.name: valueLabel
    Accessible.focusable: true

    function reportDrag() {
        if (handle.scaleItem)
            handle.dragMoved(handle.startScaleX + dragHandler.centroid.scenePosition.x
                             - dragHandler.centroid.scenePressPosition.x)
    }

    FocusRing {
        inset: 1
        visible: handle.activeFocus
    }

    Rectangle {
        objectName: "minimumShape"
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 0
        visible: handle.handleStyle !== handle.averageStyle && handle.handleStyle !== handle.peakStyle
        color: Theme.accentDim
        border.width: 2
        border.color: Theme.ink
    }

    Rectangle {
        objectName: "averageShape"
        anchors.centerIn: parent
        width: 5
        height: (handle.scaleItem ? handle.scaleItem.height : 14) + 12
        radius: 0
        visible: handle.handleStyle === handle.averageStyle
        color: Theme.accent
        border.width: 0
    }

    Rectangle {
        objectName: "peakShape"
        anchors.centerIn: parent
        width: 14
        height: 14
        radius: 0
        visible: handle.handleStyle === handle.peakStyle
        color: Theme.acid
        border.width: 2
        border.color: Theme.ink

        Rectangle {
            anchors.centerIn: parent
            z: -1
            width: 22
            height: 22
            radius: 0
            color: "transparent"
            border.width: 2
            border.color: Theme.acidGlow
        }
    }

    HoverHandler {
        id: hoverHandler
        cursorShape: Qt.SizeHorCursor
    }

    DragHandler {
        id: dragHandler
        target: null
        yAxis.enabled: false
        dragThreshold: 6
        cursorShape: Qt.SizeHorCursor

        onActiveChanged: {
            if (!active)
                return
            handle.forceActiveFocus(Qt.MouseFocusReason)
            if (handle.scaleItem)
                handle.startScaleX = handle.mapToItem(handle.scaleItem, handle.width / 2, handle.height / 2).x
            handle.reportDrag()
        }
        onCentroidChanged: {
            if (active)
                handle.reportDrag()
        }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            handle.nudgeRequested(event.key === Qt.Key_Left ? -1 : 1, (event.modifiers & Qt.ShiftModifier) !== 0)
            event.accepted = true
        }
    }

    ToolTip {
        objectName: "handleToolTip"
        visible: hoverHandler.hovered || handle.dragging || handle.activeFocus
        delay: handle.dragging ? 0 : 350
        text: handle.valueLabel + "\n" + Number(handle.brightnessValue.toFixed(handle.decimalPlaces)) + " " + handle.unitLabel
    }
}
