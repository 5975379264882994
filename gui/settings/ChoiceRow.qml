import QtQuick
import "../theme"
import ".."

// A settings row with a drop-down. `selectedValue` shows the stored value
// (pages bind it one way to the preference) and the restore only moves the
// list to it; `valueActivated` reports a user's choice only, so the page
// writes the preference there and nowhere else.
SettingsRow {
    id: row

    // Handed to the drop-down; a plain property rather than an alias, whose
    // type the linter cannot see through from the pages.
    property var model
    property alias currentIndex: control.currentIndex
    property string valueRole: "val"
    property var selectedValue
    property bool controlEnabled: true
    // Up to half the row: a long translation (Tamil's names of the
    // DualSense modes) must not be cut off at a fixed width.
    property int maximumControlWidth: Math.max(320, Math.floor(width / 2))
    // A fixed width lines up the boxes of several rows; 0 follows the entries.
    property int controlWidth: 0

    signal valueActivated(var value)

    // Shows the entry whose value equals `selectedValue` strictly (the first
    // of equal ones), else the first entry; never reports and writes nothing.
    function syncSelection() {
        const entries = row.model
        if (entries === null || entries === undefined || typeof entries.count !== "number")
            return
        for (let i = 0; i < entries.count; i++) {
            const entry = entries.get(i)
            if (entry !== undefined && entry !== null && entry[valueRole] === selectedValue) {
                control.currentIndex = i
                return
            }
        }
        control.currentIndex = entries.count > 0 ? 0 : -1
    }

    onSelectedValueChanged: syncSelection()

    AutoResizingComboBox {
        id: control
        objectName: "choiceBox"
        Accessible.name: row.title
        Accessible.description: row.description
        model: row.model
        textRole: "text"
        enabled: row.controlEnabled
        hoverEnabled: true
        maximumWidth: Math.floor(Math.min(row.maximumControlWidth, Math.max(120, row.width - 2 * Theme.spaceMd)))
        width: row.controlWidth > 0 ? Math.min(row.controlWidth, maximumWidth) : implicitWidth

        // A user's choice, also of the entry already shown.
        onActivated: {
            if (control.currentIndex < 0)
                return
            const entry = row.model.get(control.currentIndex)
            row.valueActivated(entry[row.valueRole])
        }
        // Once the box and a declared model are in place.
        Component.onCompleted: row.syncSelection()
    }
}
