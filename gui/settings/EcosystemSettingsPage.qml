pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import StreamingPreferences 1.0
import "../theme"
import "../ProjectLinks.js" as ProjectLinks
import "ExternalLinks.js" as ExternalLinks

// The "ecosystem" category: the way to the about page, the host-side server
// with its capabilities, the catalogue of clients and friendly links. Fixed
// content; its only effects are aboutRequested and opening addresses in the
// browser. Texts it shares with the about page come from that page's
// translation context, so one translation serves both.
Column {
    id: ecosystemPage

    readonly property string paragraphIndent: ExternalLinks.paragraphIndent
    readonly property string duduveriUrl: ProjectLinks.duduveriProject
    readonly property string duduveriDownloadUrl: duduveriUrl + "/releases/latest"
    readonly property string pcUrl: ProjectLinks.pcClientProject
    readonly property string pcDownloadUrl: pcUrl + "/releases/latest"
    readonly property string androidUrl: ProjectLinks.androidClientProject
    readonly property string androidDownloadUrl: androidUrl + "/releases/latest"
    readonly property string harmonyUrl: ProjectLinks.harmonyClientProject
    readonly property string harmonyStoreUrl: ProjectLinks.harmonyClientStore
    readonly property string quillmereUrl: useMainlandLinks ? ProjectLinks.quillmereStoreMainland
                                                            : ProjectLinks.quillmereStoreInternational
    readonly property string macosUrl: ProjectLinks.macosClientProject
    readonly property string macosDownloadUrl: macosUrl + "/releases/latest"
    readonly property string tamselUrl: ProjectLinks.tamselProject
    readonly property string ohosUrl: ProjectLinks.ohosProject
    readonly property string pellmountUrl: ProjectLinks.pellmountGuide
    readonly property bool useMainlandLinks: ExternalLinks.useMainlandLinks(StreamingPreferences)

    signal aboutRequested

    function isSimplifiedChineseLocale(): bool {
        return ExternalLinks.isSimplifiedChineseLocale()
    }

    function openExternal(url: string) {
        ExternalLinks.openExternal(url, text => ecosystemPage.ToolTip.show(text))
    }

    width: parent ? parent.width : 0
    spacing: Theme.spaceLg
    ToolTip.timeout: ExternalLinks.noBrowserTipTimeout

    PlatformNavButton {
        objectName: "aboutNavButton"
        width: Math.min(ecosystemPage.width, 320)
        height: 44
        text: qsTr("About Harrowfen Open Source Community")
        onClicked: ecosystemPage.aboutRequested()
    }

    SettingsCard {
        objectName: "serverCard"
        title: qsTranslate("AboutSettingsPage", "Server")

        SettingsRow {
            id: serverInfoRow
            objectName: "serverInfoRow"
            title: "Tolvane Duduveri"
            description: ecosystemPage.paragraphIndent + qsTranslate("AboutSettingsPage", "Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.")
            descriptionSize: BodyText.Lead

            Flow {
                objectName: "serverLinkFlow"
                width: Math.min(260, Math.max(0, serverInfoRow.width - 2 * Theme.spaceMd))
                spacing: Theme.spaceSm

                HardLink {
                    objectName: "serverVisitLink"
                    text: qsTranslate("AboutSettingsPage", "Visit Now")
                    onClicked: ecosystemPage.openExternal(ecosystemPage.duduveriUrl)
                }
                HardButton {
                    objectName: "serverDownloadButton"
                    text: qsTranslate("AboutSettingsPage", "Download")
                    primary: true
                    icon.source: "qrc:/res/fluent/download.svg"
                    icon.color: Theme.ink
                    icon.width: 16
                    icon.height: 16
                    onClicked: ecosystemPage.openExternal(ecosystemPage.duduveriDownloadUrl)
                }
            }
        }

        EcosystemCapabilityGroup {
            objectName: "pictureGroup"
            title: qsTranslate("AboutSettingsPage", "Picture and Streaming")
            segments: [
                { text: qsTr("Built around"), highlight: false },
                { text: qsTranslate("AboutSettingsPage", "In-house Capture Technology"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Enhanced WGC"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Enhanced AMD Encoding"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Sliced Encoding"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Low-latency Mode"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "HDR10"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "HDR10+"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "HLG"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "HDR Vivid"), highlight: true },
                { text: qsTr("to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation."),
                  highlight: false }
            ]
        }

        EcosystemCapabilityGroup {
            objectName: "inputGroup"
            title: qsTranslate("AboutSettingsPage", "Input and Interaction")
            segments: [
                { text: qsTr("Connect"), highlight: false },
                { text: qsTranslate("AboutSettingsPage", "Native Touch"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Native Pen"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Precision Touchpad"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Virtual Mouse"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "DualSense Controller"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "HD Haptics"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Super Menu"), highlight: true },
                { text: qsTr("into one input path for gaming, creation, and remote control."), highlight: false }
            ]
        }

        EcosystemCapabilityGroup {
            objectName: "audioGroup"
            title: qsTranslate("AboutSettingsPage", "Audio and Collaboration")
            showDivider: false
            segments: [
                { text: qsTr("Bring together"), highlight: false },
                { text: qsTranslate("AboutSettingsPage", "Immersive Audio"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Audio Haptics"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Remote Microphone"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Clipboard Sync"), highlight: true },
                { text: qsTranslate("AboutSettingsPage", "Folder Sharing"), highlight: true },
                { text: qsTr("to extend streaming from entertainment to creation and collaboration."), highlight: false }
            ]
        }
    }

    SettingsCard {
        objectName: "clientsCard"
        title: qsTranslate("AboutSettingsPage", "Clients")
        subtitle: qsTranslate("AboutSettingsPage", "Client applications act as the controller for the streaming server.")

        EcosystemPlatformCatalog {
            objectName: "platformCatalog"
            height: implicitHeight
            pcUrl: ecosystemPage.pcUrl
            pcDownloadUrl: ecosystemPage.pcDownloadUrl
            androidUrl: ecosystemPage.androidUrl
            androidDownloadUrl: ecosystemPage.androidDownloadUrl
            harmonyUrl: ecosystemPage.harmonyUrl
            harmonyStoreUrl: ecosystemPage.harmonyStoreUrl
            iosUrl: ecosystemPage.quillmereUrl
            macosUrl: ecosystemPage.macosUrl
            macosDownloadUrl: ecosystemPage.macosDownloadUrl
            onOpenRequested: url => ecosystemPage.openExternal(url)
        }
    }

    SettingsCard {
        objectName: "friendlyLinksCard"
        title: qsTranslate("AboutSettingsPage", "Friendly links")

        SettingsRow {
            objectName: "tamselRow"
            title: qsTranslate("AboutSettingsPage", "Corvantis Android Tamsel")
            description: qsTranslate("AboutSettingsPage", "A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.")

            HardLink {
                objectName: "tamselLink"
                text: qsTranslate("AboutSettingsPage", "Visit Now")
                onClicked: ecosystemPage.openExternal(ecosystemPage.tamselUrl)
            }
        }

        SettingsRow {
            objectName: "ohosRow"
            title: "corvantis-ohos"
            description: qsTranslate("AboutSettingsPage", "The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.")

            HardLink {
                objectName: "ohosLink"
                text: qsTranslate("AboutSettingsPage", "Visit Now")
                onClicked: ecosystemPage.openExternal(ecosystemPage.ohosUrl)
            }
        }

        SettingsRow {
            objectName: "pellmountRow"
            title: qsTranslate("AboutSettingsPage", "Pellmount")
            description: qsTranslate("AboutSettingsPage", "A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.")

            HardLink {
                objectName: "pellmountLink"
                text: qsTranslate("AboutSettingsPage", "Visit Now")
                onClicked: ecosystemPage.openExternal(ecosystemPage.pellmountUrl)
            }
        }
    }
}
