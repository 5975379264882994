import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A toolbar button that only some pages show: made while `active`, the
// page's need, holds, and taking no room in the bar otherwise. Made with the
// window, each hidden button would delay its first frame. The slot gives the
// button its name, icon and tool tip, and passes its clicks on, so that the
// window's handlers stay outside the component.
Loader {
    id: slot

    // The made button's objectName, for tests and tools.
    property string buttonName: ""
    property string iconSource: ""
    property string toolTipText: ""
    // The tool tip shows as long as the button does, not only on hover.
    property bool toolTipWhileShown: false

    signal clicked

    visible: active
    Layout.preferredHeight: parent ? parent.height : implicitHeight

    sourceComponent: NavigableToolButton {
        ToolTip.delay: 1000
        ToolTip.timeout: 3000
    }

    onLoaded: {
        const button = item as NavigableToolButton
        button.objectName = buttonName
        button.iconSource = Qt.binding(() => slot.iconSource)
        button.ToolTip.text = Qt.binding(() => slot.toolTipText)
        button.ToolTip.visible = Qt.binding(() => slot.toolTipText !== "" && (button.hovered || slot.toolTipWhileShown))
        button.clicked.connect(slot.clicked)
    }
}
