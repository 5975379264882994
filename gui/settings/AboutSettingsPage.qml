import QtQuick
import QtQuick.Controls
import AutoUpdateChecker 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../theme"
import "../ProjectLinks.js" as ProjectLinks
import "ExternalLinks.js" as ExternalLinks

// The "about" category: the community, the version and a manual update
// check, the outside links, and the legal card that ends with the community
// licence notice. It stays alive with the settings view, also while another
// category shows, and keeps following a check it asked for.
Column {
    id: aboutPage

    readonly property bool useMainlandLinks: ExternalLinks.useMainlandLinks(StreamingPreferences)
    readonly property string paragraphIndent: ExternalLinks.paragraphIndent
    readonly property string officialSiteUrl: useMainlandLinks ? ProjectLinks.harrowfenSiteMainland
                                                               : ProjectLinks.harrowfenSite
    readonly property string videoChannelUrl: ProjectLinks.harrowfenVideoChannel
    readonly property string chatGroupUrl: ProjectLinks.chatGroup
    readonly property string issueUrl: ProjectLinks.issueTracker
    readonly property string licenseUrl: ProjectLinks.serverLicense
    readonly property string noticeUrl: ProjectLinks.serverThirdPartyNotice
    readonly property string usbipkitUrl: ProjectLinks.usbipkitProject

    // Requested and in progress are equal whenever none of the functions
    // below runs: Idle (both false) or Waiting (both true).
    property bool updateCheckRequested: false
    property bool updateCheckInProgress: false
    property string pendingUpdateVersion: ""
    // What the last check requested here came to; the line's text follows
    // from it, so that a language switch translates it again.
    property string updateOutcome: ""
    property string announcedVersion: ""
    readonly property string updateStatus: {
        switch (updateOutcome) {
        case "checking":
            return qsTr("Checking for updates...")
        case "failed":
            return qsTr("Unable to check for updates.")
        case "available":
            return qsTr("Update available: Version %1").arg(announcedVersion)
        case "latest":
            return qsTr("You are using the latest version.")
        default:
            return ""
        }
    }

    signal scrollToEndRequested

    function isSimplifiedChineseLocale(): bool {
        return ExternalLinks.isSimplifiedChineseLocale()
    }

    function openExternal(url: string) {
        ExternalLinks.openExternal(url, text => aboutPage.ToolTip.show(text))
    }

    // Later, once the click that called this is handled: otherwise the
    // settings view's scrolling to the control the click focused would
    // override the scroll to the end.
    function revealLegalNotice() {
        legalNoticeLater.start()
    }

    function requestUpdateCheck() {
        if (updateCheckInProgress)
            return
        updateCheckRequested = true
        updateCheckInProgress = true
        pendingUpdateVersion = ""
        updateOutcome = "checking"
        if (AutoUpdateChecker.checkForUpdates())
            return
        // A check started elsewhere runs: its end answers this request.
        if (AutoUpdateChecker.supportsUpdateCheck())
            return
        updateCheckRequested = false
        updateCheckInProgress = false
        updateOutcome = "failed"
    }

    function handleUpdateCheckStarted() {
        if (!updateCheckRequested)
            return
        updateCheckInProgress = true
        updateOutcome = "checking"
    }

    function handleUpdateAvailable(version: string, url: string) {
        if (updateCheckRequested)
            pendingUpdateVersion = version
    }

    function handleUpdateCheckFinished(updateAvailable: bool) {
        if (!updateCheckRequested)
            return
        updateCheckRequested = false
        updateCheckInProgress = false
        announcedVersion = pendingUpdateVersion
        updateOutcome = updateAvailable && pendingUpdateVersion !== "" ? "available" : "latest"
    }

    function handleUpdateCheckFailed() {
        if (!updateCheckRequested)
            return
        updateCheckRequested = false
        updateCheckInProgress = false
        updateOutcome = "failed"
    }

    width: parent ? parent.width : 0
    spacing: Theme.spaceLg
    ToolTip.timeout: ExternalLinks.noBrowserTipTimeout

    // For the page's whole life, whichever category shows.
    Component.onCompleted: {
        AutoUpdateChecker.onUpdateCheckStarted.connect(handleUpdateCheckStarted)
        AutoUpdateChecker.onUpdateAvailable.connect(handleUpdateAvailable)
        AutoUpdateChecker.onUpdateCheckFinished.connect(handleUpdateCheckFinished)
        AutoUpdateChecker.onUpdateCheckFailed.connect(handleUpdateCheckFailed)
    }
    Component.onDestruction: {
        AutoUpdateChecker.onUpdateCheckStarted.disconnect(handleUpdateCheckStarted)
        AutoUpdateChecker.onUpdateAvailable.disconnect(handleUpdateAvailable)
        AutoUpdateChecker.onUpdateCheckFinished.disconnect(handleUpdateCheckFinished)
        AutoUpdateChecker.onUpdateCheckFailed.disconnect(handleUpdateCheckFailed)
    }

    // One turn of the event loop, as Qt.callLater waits (which the linter
    // cannot type).
    Timer {
        id: legalNoticeLater
        interval: 0
        onTriggered: aboutPage.scrollToEndRequested()
    }

    SettingsCard {
        objectName: "aboutCard"
        title: qsTr("About")

        Column {
            id: upperBlock
            objectName: "aboutUpperBlock"
            width: parent ? parent.width : 0
            spacing: Theme.spaceMd

            TechTag {
                objectName: "communityTag"
                text: qsTr("Harrowfen Open Source Community")
                prominent: true
            }

            BodyText {
                objectName: "aboutIntroduction"
                width: upperBlock.width
                text: aboutPage.paragraphIndent + qsTr("Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.")
                color: Theme.textSettingsSubtitle
                sizeRole: BodyText.Lead
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }

            Text {
                objectName: "aboutVersion"
                text: qsTr("Version %1").arg(SystemProperties.versionString)
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontSans
                font.pointSize: Theme.fontRowTitle
                font.weight: Font.DemiBold
            }

            Column {
                id: updateBlock
                objectName: "aboutUpdateBlock"
                width: upperBlock.width
                spacing: Theme.spaceSm

                Text {
                    text: qsTr("Check for updates")
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontSans
                    font.pointSize: Theme.fontRowTitle
                    font.weight: Font.DemiBold
                }

                HardButton {
                    objectName: "checkUpdatesButton"
                    text: aboutPage.updateCheckInProgress ? qsTr("Checking...") : qsTr("Check now")
                    primary: true
                    enabled: AutoUpdateChecker.supportsUpdateCheck() && !aboutPage.updateCheckInProgress
                    icon.source: "qrc:/res/fluent/tb-update.svg"
                    icon.width: 16
                    icon.height: 16
                    icon.color: Theme.ink
                    onClicked: aboutPage.requestUpdateCheck()
                }

                // Shows a release tag as published: plain text, never markup.
                BodyText {
                    objectName: "updateStatusLine"
                    width: updateBlock.width
                    text: aboutPage.updateStatus
                    visible: text !== ""
                    color: Theme.textSettingsSubtitle
                    sizeRole: BodyText.Subtitle
                    wrapMode: Text.Wrap
                }
            }
        }

        Flow {
            objectName: "aboutLinkRow"
            width: parent ? parent.width : 0
            spacing: Theme.spaceSm

            HardLink {
                objectName: "websiteLink"
                text: qsTr("Website")
                prominent: true
                onClicked: aboutPage.openExternal(aboutPage.officialSiteUrl)
            }
            HardLink {
                objectName: "videoChannelLink"
                text: qsTr("Video Channel")
                prominent: true
                onClicked: aboutPage.openExternal(aboutPage.videoChannelUrl)
            }
            HardLink {
                objectName: "chatGroupLink"
                text: qsTr("Chat Group")
                prominent: true
                onClicked: aboutPage.openExternal(aboutPage.chatGroupUrl)
            }
            HardLink {
                objectName: "submitIssueLink"
                text: qsTr("Submit Issue")
                prominent: true
                onClicked: aboutPage.openExternal(aboutPage.issueUrl)
            }
            HardLink {
                objectName: "legalNoticeLink"
                text: qsTr("Legal notice")
                prominent: true
                onClicked: aboutPage.revealLegalNotice()
            }
        }
    }

    SettingsCard {
        id: legalCard
        objectName: "legalCard"
        title: qsTr("Legal notice")

        SettingsRow {
            id: legalInfoRow
            objectName: "legalInfoRow"
            title: "GNU GPL v3.0"

            Flow {
                objectName: "licenseLinkFlow"
                width: Math.min(300, Math.max(0, legalInfoRow.width - 2 * Theme.spaceMd))
                spacing: Theme.spaceSm

                HardLink {
                    objectName: "licenseLink"
                    text: qsTr("License agreement")
                    onClicked: aboutPage.openExternal(aboutPage.licenseUrl)
                }
                HardLink {
                    objectName: "thirdPartyNoticeLink"
                    text: qsTr("Third-party notice")
                    onClicked: aboutPage.openExternal(aboutPage.noticeUrl)
                }
            }
        }

        SettingsRow {
            id: usbipkitRow
            objectName: "usbipkitRow"
            title: "usbipkit (LGPL-3.0)"
            description: qsTr("This product uses usbipkit (%1), licensed under LGPLv3.").arg(aboutPage.usbipkitUrl)

            Flow {
                objectName: "usbipkitLinkFlow"
                width: Math.min(300, Math.max(0, usbipkitRow.width - 2 * Theme.spaceMd))
                spacing: Theme.spaceSm

                HardLink {
                    objectName: "usbipkitLink"
                    text: qsTr("Project")
                    onClicked: aboutPage.openExternal(aboutPage.usbipkitUrl)
                }
            }
        }

        CommunityLicenseNotice {
            objectName: "communityLicenseNotice"
            width: parent ? parent.width : 0
        }
    }
}
