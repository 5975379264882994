import QtQuick
import QtQuick.Controls
import "../theme"

// A settings row with a switch. `checked` shows the stored value (pages bind
// it one way to the preference); `toggled` reports a user's change only, so
// the page writes the preference there and nowhere else.
SettingsRow {
    id: toggleRow

    property alias checked: control.checked
    property alias controlEnabled: control.enabled
    property alias tooltip: tip.text

    signal toggled(bool value)

    HardSwitch {
        id: control
        objectName: "toggleSwitch"
        hoverEnabled: true
        Accessible.name: toggleRow.title
        Accessible.description: toggleRow.description

        // The switch's own signal, which a user action alone raises.
        onToggled: toggleRow.toggled(control.checked)

        ToolTip {
            id: tip
            objectName: "toggleTip"
            delay: 800
            timeout: 8000
            visible: text !== "" && control.hovered
        }
    }
}
