pragma ComponentBehavior: Bound
import QtQuick
import "../theme"

// A cloud of ordinary chips, one per string, wrapping at its width.
Flow {
    id: cloud

    property var tags: []

    spacing: Theme.spaceSm

    Repeater {
        model: cloud.tags

        TechTag {
            required property var modelData

            text: String(modelData)
        }
    }
}
