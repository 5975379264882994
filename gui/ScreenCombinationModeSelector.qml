pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import StreamingPreferences 1.0
import "theme"

// The six screen-combination modes as option tiles: how the host arranges
// its displays when it starts a stream for this client. The highlight
// follows the preference, whoever changes it; a pick writes it at once.
Item {
    id: selector

    // Three columns of low tiles with tooltips instead of descriptions.
    property bool compact: false
    property bool saveOnSelection: false
    property Item navUpItem: null
    property Item navDownItem: null
    readonly property int columns: compact ? 3 : 2
    readonly property Item firstItem: optionRepeater.count > 0 ? optionRepeater.itemAt(0) : null
    readonly property int optionCount: modes.length
    // Tile order, not numeric order: secondary comes before exclusive.
    readonly property var modes: [
        {
            title: qsTr("Follow host"),
            description: qsTr("Use the Duduveri host setting without overriding it."),
            modeValue: StreamingPreferences.SCM_FOLLOW_HOST
        },
        {
            title: qsTr("No operation mode"),
            description: qsTr("Send no-operation mode and keep the current display layout."),
            modeValue: StreamingPreferences.SCM_NO_OPERATION
        },
        {
            title: qsTr("Activate mode"),
            description: qsTr("Activate the selected display for streaming."),
            modeValue: StreamingPreferences.SCM_ENSURE_ACTIVE
        },
        {
            title: qsTr("Primary streaming mode"),
            description: qsTr("Activate the selected display and set it as primary."),
            modeValue: StreamingPreferences.SCM_ENSURE_PRIMARY
        },
        {
            title: qsTr("Secondary streaming mode"),
            description: qsTr("Keep the current primary display and use the selected display as secondary."),
            modeValue: StreamingPreferences.SCM_ENSURE_SECONDARY
        },
        {
            title: qsTr("Exclusive display streaming mode"),
            description: qsTr("Use only the selected display and disable other displays."),
            modeValue: StreamingPreferences.SCM_ENSURE_ONLY_DISPLAY
        }
    ]

    implicitHeight: optionGrid.implicitHeight

    function selectMode(modeValue: int) {
        StreamingPreferences.screenCombinationMode = modeValue
        if (saveOnSelection)
            StreamingPreferences.save()
    }

    // The tile at index, or null; reading count re-evaluates a binding once
    // the repeater has made its tiles.
    function tileAt(index: int): Item {
        return optionRepeater.count > index && index >= 0 ? optionRepeater.itemAt(index) : null
    }

    GridLayout {
        id: optionGrid
        width: selector.width
        columns: selector.columns
        columnSpacing: Theme.spaceSm
        rowSpacing: Theme.spaceSm

        Repeater {
            id: optionRepeater
            model: selector.modes

            AbstractButton {
                id: optionButton

                required property int index
                required property var modelData
                readonly property bool selected: StreamingPreferences.screenCombinationMode === optionButton.modelData.modeValue
                readonly property int column: optionButton.index % selector.columns
                // The picture moves right with the accent bar.
                readonly property real previewLeft: Theme.spaceSm + (optionButton.selected ? Theme.accentBar : 0)
                readonly property real previewWidth: selector.compact ? 54 : 112

                Layout.fillWidth: true
                Layout.preferredWidth: (selector.width - optionGrid.columnSpacing * (selector.columns - 1)) / selector.columns
                Layout.preferredHeight: selector.compact ? 78 : 112
                activeFocusOnTab: true
                hoverEnabled: true
                Accessible.name: optionButton.modelData.title
                Accessible.description: optionButton.modelData.description

                KeyNavigation.left: optionButton.column > 0 ? selector.tileAt(optionButton.index - 1) : null
                KeyNavigation.right: optionButton.column < selector.columns - 1 ? selector.tileAt(optionButton.index + 1) : null
                KeyNavigation.up: optionButton.index >= selector.columns ? selector.tileAt(optionButton.index - selector.columns)
                                                                         : selector.navUpItem
                KeyNavigation.down: optionButton.index + selector.columns < optionRepeater.count
                                    ? selector.tileAt(optionButton.index + selector.columns) : selector.navDownItem
                // As on the display chips above the tiles in the display dialog.
                Keys.onReturnPressed: event => {
                    event.accepted = true
                    optionButton.clicked()
                }
                Keys.onEnterPressed: event => {
                    event.accepted = true
                    optionButton.clicked()
                }
                onClicked: selector.selectMode(optionButton.modelData.modeValue)

                ToolTip.delay: 500
                ToolTip.timeout: 10000
                ToolTip.visible: selector.compact && optionButton.hovered
                ToolTip.text: optionButton.modelData.title + "\n" + optionButton.modelData.description

                background: Rectangle {
                    radius: 0
                    color: optionButton.selected ? Theme.accentSoft
                                                 : (optionButton.hovered || optionButton.visualFocus) ? Theme.surface2 : Theme.surfaceLayer
                    border.width: optionButton.visualFocus ? 2 : 1
                    border.color: optionButton.selected || optionButton.visualFocus ? Theme.accent : Theme.lineStrong

                    Rectangle {
                        objectName: "accentBar"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: optionButton.selected ? Theme.accentBar : 0
                        color: Theme.accent
                    }
                }

                contentItem: Item {
                    ScreenCombinationPreview {
                        objectName: "optionPreview"
                        anchors.left: parent.left
                        anchors.leftMargin: optionButton.previewLeft
                        anchors.verticalCenter: parent.verticalCenter
                        width: optionButton.previewWidth
                        height: selector.compact ? 46 : 76
                        modeValue: optionButton.modelData.modeValue
                        selected: optionButton.selected
                    }

                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: optionButton.previewLeft + optionButton.previewWidth
                                            + (selector.compact ? Theme.spaceXs : Theme.spaceMd)
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spaceSm
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spaceXs

                        Text {
                            objectName: "optionTitle"
                            width: parent.width
                            text: optionButton.modelData.title
                            color: Theme.text
                            font.family: Theme.fontSans
                            font.pointSize: selector.compact ? Theme.fontCaption : Theme.fontRowTitle
                            font.weight: Font.Bold
                            // The compact tile shows no description and its
                            // tooltip only to the pointer: the title is the
                            // name, so it takes the lines the tile has, and a
                            // word longer than the column breaks inside.
                            wrapMode: selector.compact ? Text.WrapAtWordBoundaryOrAnywhere : Text.Wrap
                            maximumLineCount: selector.compact ? 5 : 2
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "optionDescription"
                            width: parent.width
                            visible: !selector.compact
                            text: optionButton.modelData.description
                            color: Theme.textDim
                            font.family: Theme.fontMono
                            font.pointSize: Theme.fontCaption
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                        MicroLabel {
                            objectName: "selectedLabel"
                            visible: optionButton.selected && !selector.compact
                            text: qsTr("Selected")
                            color: Theme.accent
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}
