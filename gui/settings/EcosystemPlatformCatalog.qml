pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import "../theme"

// The client applications by platform: a selector of platforms beside (or,
// narrow, above) a panel with the chosen client's name, description, tags
// and links. Everything shown comes from the fixed tables below; the
// catalogue opens nothing itself but asks its page through openRequested.
Item {
    id: catalog

    property string pcUrl: ""
    property string pcDownloadUrl: ""
    property string androidUrl: ""
    property string androidDownloadUrl: ""
    property string harmonyUrl: ""
    property string harmonyStoreUrl: ""
    property string iosUrl: ""
    property string macosUrl: ""
    property string macosDownloadUrl: ""
    property int selectedPlatformIndex: 0
    readonly property var platformKeys: ["pc", "android", "harmony", "ios", "macosEnhanced"]
    readonly property string selectedPlatformKey: platformKeys[selectedPlatformIndex] ?? ""
    readonly property bool splitLayout: width >= Theme.compactBreakpoint

    signal openRequested(string url)

    function platformLabel(key: string): string {
        switch (key) {
        case "pc": return qsTr("PC")
        case "android": return qsTr("Android")
        case "harmony": return qsTr("HarmonyOS")
        case "ios": return qsTr("iOS")
        case "macosEnhanced": return qsTr("macOS Enhanced")
        default: return ""
        }
    }

    // Product names stay as they are, but for the HarmonyOS client's.
    function clientName(key: string): string {
        switch (key) {
        case "pc": return "Corvantis Rq for PC"
        case "android": return "Corvantis Rq"
        case "harmony": return qsTr("Corvantis Rq for HarmonyOS")
        case "ios": return "Quillmere"
        case "macosEnhanced": return "Corvantis macOS Enhanced"
        default: return ""
        }
    }

    function clientDescription(key: string): string {
        switch (key) {
        case "pc": return qsTr("Harrowfen's cross-platform desktop client for Windows, Linux, macOS, and Steam Link")
        case "android": return qsTr("Harrowfen's Android client for phones, tablets, TVs, head units, and Meta Quest devices")
        case "harmony": return qsTr("Harrowfen's native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices")
        case "ios": return qsTr("Touch-oriented and controller-friendly Quillmere client for iPhone and iPad")
        case "macosEnhanced": return qsTr("Harrowfen's native macOS client with enhanced HDR, audio, clipboard, and input paths")
        default: return ""
        }
    }

    // Platform and product names stay as they are; descriptive tags are
    // translated.
    function supportTags(key: string): list<string> {
        switch (key) {
        case "pc": return [qsTr("Windows x64 / ARM64"), "Linux", "macOS", "Steam Link"]
        case "android": return [qsTr("Android Phone"), qsTr("Android Tablet"), qsTr("Android TV / TV Box"),
                                qsTr("Android Head Unit"), "Meta Quest 2 / 3"]
        case "harmony": return ["HarmonyOS NEXT", qsTr("HarmonyOS Phone"), qsTr("HarmonyOS Tablet"), qsTr("HarmonyOS 2-in-1")]
        case "ios": return ["iPhone", "iPad"]
        case "macosEnhanced": return ["Apple Silicon", "Intel"]
        default: return []
        }
    }

    function capabilityTags(key: string): list<string> {
        switch (key) {
        case "pc": return [qsTr("Advanced HDR"), qsTr("Smart Bitrate"), qsTr("Desktop Collaboration"), qsTr("DualSense Haptics")]
        case "android": return [qsTr("Precise Frame Sync"), qsTr("Audio Haptics"), qsTr("Super Menu"), qsTr("Native Touch"),
                                qsTr("Native Pen")]
        case "harmony": return [qsTr("HDR Vivid"), qsTr("Smart Bitrate"), qsTr("Audio Haptics"), qsTr("Remote Microphone"),
                                qsTr("Gyro Aim")]
        case "ios": return [qsTr("Touch-oriented Interface"), qsTr("Controller Friendly"), qsTr("In-stream Widgets")]
        case "macosEnhanced": return [qsTr("Advanced HDR"), qsTr("Image Enhancement"), qsTr("Immersive Audio"),
                                      qsTr("Clipboard Sync"), qsTr("Low-latency Input")]
        default: return []
        }
    }

    // Link records {label, url, primary}, with the addresses as they are now.
    function officialLinks(key: string): var {
        const visit = url => ({ label: qsTr("Visit Now"), url: url, primary: false })
        const download = url => ({ label: qsTr("Download"), url: url, primary: true })
        switch (key) {
        case "pc": return [visit(pcUrl), download(pcDownloadUrl)]
        case "android": return [visit(androidUrl), download(androidDownloadUrl)]
        case "harmony": return [visit(harmonyUrl), download(harmonyStoreUrl)]
        case "ios": return [download(iosUrl)]
        case "macosEnhanced": return [visit(macosUrl), download(macosDownloadUrl)]
        default: return []
        }
    }

    // Scrolls the selector just enough to show the whole button, start side
    // first; an edge exactly on the window's edge scrolls nothing.
    function ensurePlatformVisible(item: Item) {
        if (splitLayout) {
            if (item.y < platformViewport.contentY)
                platformViewport.contentY = item.y
            else if (item.y + item.height > platformViewport.contentY + platformViewport.height)
                platformViewport.contentY = item.y + item.height - platformViewport.height
        } else {
            if (item.x < platformViewport.contentX)
                platformViewport.contentX = item.x
            else if (item.x + item.width > platformViewport.contentX + platformViewport.width)
                platformViewport.contentX = item.x + item.width - platformViewport.width
        }
    }

    width: parent ? parent.width : 0
    implicitHeight: layout.implicitHeight

    onSplitLayoutChanged: {
        platformViewport.contentX = 0
        platformViewport.contentY = 0
    }

    GridLayout {
        id: layout
        objectName: "catalogLayout"
        width: catalog.width
        columns: catalog.splitLayout ? 2 : 1
        columnSpacing: Theme.spaceLg
        rowSpacing: Theme.spaceMd

        Flickable {
            id: platformViewport
            objectName: "platformViewport"
            Layout.preferredWidth: catalog.splitLayout ? 208 : layout.width
            Layout.preferredHeight: catalog.splitLayout ? 236 : 44
            Layout.fillWidth: !catalog.splitLayout
            contentWidth: platformGrid.width
            contentHeight: platformGrid.height
            interactive: contentWidth > width || contentHeight > height
            flickableDirection: catalog.splitLayout ? Flickable.VerticalFlick : Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Grid {
                id: platformGrid
                objectName: "platformGrid"
                // One column of rows, or one row of columns; the rows follow
                // from the columns, so no change passes through a grid too
                // small for the buttons.
                columns: catalog.splitLayout ? 1 : catalog.platformKeys.length
                rowSpacing: Theme.spaceXs
                columnSpacing: Theme.spaceXs

                Repeater {
                    model: catalog.platformKeys

                    PlatformNavButton {
                        required property int index
                        required property string modelData

                        objectName: "platformButton_" + modelData
                        width: catalog.splitLayout ? platformViewport.width : implicitWidth
                        height: 44
                        text: catalog.platformLabel(modelData)
                        selected: index === catalog.selectedPlatformIndex
                        onClicked: catalog.selectedPlatformIndex = index
                        onActiveFocusChanged: {
                            if (activeFocus)
                                catalog.ensurePlatformVisible(this)
                        }
                    }
                }
            }
        }

        Rectangle {
            id: detailPanel
            objectName: "detailPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(236, detailColumn.implicitHeight + 2 * Theme.spaceLg)
            radius: 0
            color: Theme.surface2Layer
            border.width: 1
            border.color: Theme.line

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Theme.accentBar
                color: Theme.accent
            }

            Column {
                id: detailColumn
                objectName: "detailColumn"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spaceLg
                spacing: Theme.spaceMd

                Column {
                    width: detailColumn.width
                    spacing: Theme.spaceXs

                    Text {
                        objectName: "clientName"
                        width: parent.width
                        text: catalog.clientName(catalog.selectedPlatformKey)
                        textFormat: Text.PlainText
                        // The start side: mirrored with the layout, whatever the text.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.text
                        font.family: Theme.fontSans
                        font.pointSize: Theme.fontCardTitle
                        font.weight: Font.Medium
                        wrapMode: Text.Wrap
                    }

                    BodyText {
                        objectName: "clientDescription"
                        width: parent.width
                        text: catalog.clientDescription(catalog.selectedPlatformKey)
                        // The start side: mirrored with the layout, whatever the text.
                        horizontalAlignment: Text.AlignLeft
                        visible: text !== ""
                        color: Theme.textSettingsSubtitle
                        sizeRole: BodyText.Subtitle
                        font.weight: Font.Medium
                        wrapMode: Text.Wrap
                    }
                }

                Caption {
                    text: qsTr("Supported platforms")
                }

                TechTagCloud {
                    objectName: "supportTagCloud"
                    width: detailColumn.width
                    tags: catalog.supportTags(catalog.selectedPlatformKey)
                }

                Caption {
                    text: qsTr("Featured capabilities")
                }

                TechTagCloud {
                    objectName: "capabilityTagCloud"
                    width: detailColumn.width
                    tags: catalog.capabilityTags(catalog.selectedPlatformKey)
                }

                Caption {
                    text: qsTr("Official links")
                }

                // Secondary links first, then the main actions.
                Flow {
                    id: linksRow
                    objectName: "officialLinksRow"
                    readonly property var records: catalog.officialLinks(catalog.selectedPlatformKey)
                    width: detailColumn.width
                    spacing: Theme.spaceSm

                    Repeater {
                        model: linksRow.records.filter(record => !record.primary)

                        HardLink {
                            required property var modelData
                            objectName: "officialLink"
                            text: modelData.label
                            enabled: modelData.url !== ""
                            onClicked: catalog.openRequested(modelData.url)
                        }
                    }

                    Repeater {
                        model: linksRow.records.filter(record => record.primary)

                        HardButton {
                            required property var modelData
                            objectName: "officialButton"
                            text: modelData.label
                            primary: modelData.primary
                            icon.source: "qrc:/res/fluent/download.svg"
                            icon.color: Theme.ink
                            icon.width: 16
                            icon.height: 16
                            enabled: modelData.url !== ""
                            onClicked: catalog.openRequested(modelData.url)
                        }
                    }
                }
            }
        }
    }

    component Caption: Text {
        textFormat: Text.PlainText
        // The start side: mirrored with the layout, whatever the text.
        horizontalAlignment: Text.AlignLeft
        color: Theme.textDim
        font.family: Theme.fontSans
        font.pointSize: Theme.fontBody
        font.weight: Font.DemiBold
    }
}
