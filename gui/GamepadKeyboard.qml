pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SdlGamepadKeyNavigation 1.0
import "theme"

// A keyboard for users with only a game controller: D-pad moves between keys,
// A types, OK or B writes the buffer back into the field it was opened for.
// While open, the navigation sends plain arrows and Return even on pages that
// switched it to Tab/Space.
NavigableDialog {
    id: osk
    objectName: "gamepadKeyboard"

    property TextField targetField: null
    property var _rows: [
        ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"],
        ["q", "w", "e", "r", "t", "y", "u", "i", "o", "p"],
        ["a", "s", "d", "f", "g", "h", "j", "k", "l", "-"],
        ["z", "x", "c", "v", "b", "n", "m", ".", "_", ":"]
    ]

    function openFor(field) {
        targetField = field
        bufferField.text = field ? field.text : ""
        if (!visible)
            SdlGamepadKeyNavigation.suspendUiNavMode()
        open()
        _moveFocus(1, 4)
    }

    function commitKey(key) {
        bufferField.text = bufferField.text + key
    }

    function backspace() {
        if (bufferField.text.length > 0)
            bufferField.text = bufferField.text.slice(0, -1)
    }

    function applyAndClose() {
        if (targetField)
            targetField.text = bufferField.text
        close()
    }

    function _keyItem(row, col) {
        if (row < 0 || row >= _rows.length)
            return null
        const rowItem = keyColumn.children[row]
        let index = 0
        for (let i = 0; i < rowItem.children.length; ++i) {
            const child = rowItem.children[i]
            if (child.objectName !== "oskKey")
                continue
            if (index === col)
                return child
            ++index
        }
        return null
    }

    function _moveFocus(row, col) {
        const key = _keyItem(row, col)
        if (key)
            key.forceActiveFocus(Qt.TabFocusReason)
    }

    title: qsTr("On-Screen Keyboard")
    standardButtons: Dialog.NoButton

    // The base handler has handed the focus to the page by now; the field
    // takes it back. A field destroyed meanwhile reads as null here.
    onClosed: {
        SdlGamepadKeyNavigation.resumeUiNavMode()
        if (targetField) {
            targetField.text = bufferField.text
            targetField.forceActiveFocus()
        }
    }

    ColumnLayout {
        spacing: Theme.spaceSm

        HardTextField {
            id: bufferField
            objectName: "bufferField"
            Layout.fillWidth: true
            font.pointSize: Theme.fontRowTitle
            opensGamepadKeyboard: false
        }

        Column {
            id: keyColumn
            spacing: Theme.spaceXs

            Repeater {
                model: osk._rows

                Row {
                    id: keyRow
                    required property var modelData
                    required property int index
                    readonly property int row: index
                    spacing: Theme.spaceXs

                    Repeater {
                        model: keyRow.modelData

                        HardButton {
                            id: key
                            required property string modelData
                            required property int index
                            readonly property int row: keyRow.row
                            readonly property int col: index
                            objectName: "oskKey"
                            text: modelData
                            width: 30
                            height: 30
                            font.pointSize: Theme.fontBody
                            // The keys type lower case; the style would show capitals.
                            font.capitalization: Font.MixedCase

                            Keys.onLeftPressed: osk._moveFocus(row, col - 1)
                            Keys.onRightPressed: osk._moveFocus(row, col + 1)
                            Keys.onUpPressed: osk._moveFocus(row - 1, col)
                            Keys.onDownPressed: {
                                if (row < 3)
                                    osk._moveFocus(row + 1, col)
                                else
                                    spaceButton.forceActiveFocus(Qt.TabFocusReason)
                            }
                            onClicked: osk.commitKey(modelData)
                        }
                    }
                }
            }

            Row {
                spacing: Theme.spaceXs

                HardButton {
                    id: spaceButton
                    objectName: "spaceButton"
                    text: qsTr("Space")
                    width: 96
                    font.pointSize: Theme.fontBody
                    Keys.onLeftPressed: osk._moveFocus(3, 9)
                    Keys.onRightPressed: backspaceButton.forceActiveFocus(Qt.TabFocusReason)
                    Keys.onUpPressed: osk._moveFocus(3, 0)
                    onClicked: osk.commitKey(" ")
                }
                HardButton {
                    id: backspaceButton
                    objectName: "backspaceButton"
                    text: qsTr("Backspace")
                    width: 96
                    font.pointSize: Theme.fontBody
                    Keys.onLeftPressed: spaceButton.forceActiveFocus(Qt.TabFocusReason)
                    Keys.onRightPressed: okButton.forceActiveFocus(Qt.TabFocusReason)
                    Keys.onUpPressed: osk._moveFocus(3, 4)
                    onClicked: osk.backspace()
                }
                HardButton {
                    id: okButton
                    objectName: "okButton"
                    text: qsTr("OK")
                    primary: true
                    font.pointSize: Theme.fontBody
                    Keys.onLeftPressed: backspaceButton.forceActiveFocus(Qt.TabFocusReason)
                    Keys.onRightPressed: {}
                    Keys.onUpPressed: osk._moveFocus(3, 5)
                    onClicked: osk.applyAndClose()
                }
            }
        }
    }
}
