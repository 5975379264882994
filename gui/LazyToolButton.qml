import QtQuick
import QtQuick.Layouts

// A slot of the toolbar for a button that only some pages show: the button
// (the sourceComponent) is made while `active`, the page's need, holds, and
// the slot takes no room in the bar otherwise. Made with the window, each
// hidden button would delay the first frame.
Loader {
    visible: active
    Layout.preferredHeight: parent ? parent.height : implicitHeight
}
