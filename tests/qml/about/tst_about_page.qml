import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import AutoUpdateChecker 1.0
import StreamingPreferences 1.0
import "../../../gui"
import "../../../gui/settings"
import "../../../gui/settings/ExternalLinks.js" as ExternalLinks
import "qrc:/gui/theme"

// The about page with a scripted update checker (the runner's stand-in):
// the update check's transitions, following a check while another category
// shows, no handler left after the settings view is gone; its outside
// links through the URL recorder, the website's address by language and
// locale, the failure tip, the jump to the legal notice and the legal rows.
Item {
    id: root
    width: 1280
    height: 720

    Component {
        id: pageComponent
        AboutSettingsPage {
            width: 900
        }
    }

    Component {
        id: viewComponent
        SettingsView {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: scrollSpy
        signalName: "scrollToEndRequested"
    }

    TestCase {
        name: "AboutPage"
        when: windowShown

        function named(item, name) {
            const found = QmlTestSupport.findObject(item, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        // Laid out and drawn, so that clicks land on their controls.
        function makePage(properties) {
            const page = createTemporaryObject(pageComponent, root, properties)
            verify(page !== null)
            QmlTestSupport.drawFrame(page)
            return page
        }

        function init() {
            QmlTestSupport.setFact(AutoUpdateChecker, "checkRunning", false)
            QmlTestSupport.setFact(AutoUpdateChecker, "updateCheckSupported", true)
            QmlTestSupport.setUrlRecorderRefusing(false)
            QmlTestSupport.clearOpenedUrls()
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
        }

        function cleanup() {
            QmlTestSupport.setFact(AutoUpdateChecker, "checkRunning", false)
            QmlTestSupport.setUrlRecorderRefusing(false)
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
        }

        // The checker's side of a check, as the real one orders it: the
        // running flag is cleared just before the end signal.
        function play(page, step) {
            const [kind, value] = step.split(":")
            if (kind === "click") {
                const button = named(page, "checkUpdatesButton") as Button
                verify(button.enabled, "the button can be clicked")
                mouseClick(button)
            } else if (kind === "request") {
                page.requestUpdateCheck()
            } else if (kind === "otherCheck") {
                QmlTestSupport.setFact(AutoUpdateChecker, "checkRunning", true)
            } else if (kind === "started") {
                AutoUpdateChecker.onUpdateCheckStarted()
            } else if (kind === "available") {
                AutoUpdateChecker.onUpdateAvailable(value, "https://example.invalid/download")
            } else if (kind === "finished") {
                QmlTestSupport.setFact(AutoUpdateChecker, "checkRunning", false)
                AutoUpdateChecker.onUpdateCheckFinished(value === "true")
            } else if (kind === "failed") {
                QmlTestSupport.setFact(AutoUpdateChecker, "checkRunning", false)
                AutoUpdateChecker.onUpdateCheckFailed()
            } else {
                fail("unknown step " + step)
            }
        }

        function test_at_creation() {
            const page = makePage({})
            const button = named(page, "checkUpdatesButton") as Button
            compare(button.text, "Check now")
            verify(button.enabled)
            verify(!named(page, "updateStatusLine").visible)
            compare(page.updateStatus, "")
            compare(named(page, "aboutVersion").text, "Version 0.0.0")
            compare(button.icon.source, "qrc:/res/fluent/tb-update.svg")
        }

        function test_transitions_data() {
            const checking = "Checking for updates..."
            const latest = "You are using the latest version."
            const unable = "Unable to check for updates."
            return [
                { tag: "click when idle starts a check", steps: ["click"], checks: 1, waiting: true, status: checking },
                { tag: "click while another check runs waits for it", steps: ["otherCheck", "click"], checks: 0,
                  waiting: true, status: checking },
                { tag: "that other check's end answers", steps: ["otherCheck", "click", "available:v3.1", "finished:true"],
                  checks: 0, waiting: false, status: "Update available: Version v3.1", pending: "v3.1" },
                { tag: "both refusals", unsupported: true, steps: ["request"], checks: 0, waiting: false, status: unable,
                  enabled: false },
                { tag: "an announced version", steps: ["click", "available:v2.0.0", "finished:true"], checks: 1,
                  waiting: false, status: "Update available: Version v2.0.0", pending: "v2.0.0" },
                { tag: "finished true without a version", steps: ["click", "finished:true"], checks: 1, waiting: false,
                  status: latest },
                { tag: "finished false", steps: ["click", "finished:false"], checks: 1, waiting: false, status: latest },
                { tag: "failed", steps: ["click", "failed"], checks: 1, waiting: false, status: unable },
                { tag: "a start while waiting", steps: ["click", "started"], checks: 1, waiting: true, status: checking },
                { tag: "unrequested checks change nothing",
                  steps: ["started", "available:v9", "finished:true", "started", "failed"], checks: 0, waiting: false,
                  status: "" },
                { tag: "a duplicate end is ignored", steps: ["click", "finished:false", "failed"], checks: 1,
                  waiting: false, status: latest },
                { tag: "a request while waiting changes nothing", steps: ["click", "request"], checks: 1, waiting: true,
                  status: checking },
                { tag: "try again after a failure", steps: ["click", "failed", "click", "finished:false"], checks: 2,
                  waiting: false, status: latest }
            ]
        }

        function test_transitions(data) {
            QmlTestSupport.setFact(AutoUpdateChecker, "updateCheckSupported", !data.unsupported)
            const checksBefore = QmlTestSupport.fact(AutoUpdateChecker, "checks")
            const page = makePage({})
            for (const step of data.steps)
                play(page, step)
            compare(QmlTestSupport.fact(AutoUpdateChecker, "checks") - checksBefore, data.checks, "checks started")
            compare(page.updateCheckRequested, data.waiting)
            compare(page.updateCheckInProgress, data.waiting)
            compare(page.updateStatus, data.status)
            compare(page.pendingUpdateVersion, data.pending === undefined ? "" : data.pending)
            const line = named(page, "updateStatusLine") as Text
            compare(line.visible, data.status !== "")
            compare(line.text, data.status)
            const button = named(page, "checkUpdatesButton") as Button
            compare(button.text, data.waiting ? "Checking..." : "Check now")
            compare(button.enabled, data.enabled === undefined ? !data.waiting : data.enabled)
        }

        function test_a_new_request_clears_the_stored_version() {
            const page = makePage({})
            for (const step of ["click", "available:v2.0.0", "finished:true"])
                play(page, step)
            compare(page.pendingUpdateVersion, "v2.0.0")
            let seenAtStart = null
            const watch = () => { seenAtStart = page.pendingUpdateVersion }
            AutoUpdateChecker.onUpdateCheckStarted.connect(watch)
            play(page, "click")
            AutoUpdateChecker.onUpdateCheckStarted.disconnect(watch)
            compare(seenAtStart, "", "cleared before the check started")
            play(page, "finished:true")
            compare(page.updateStatus, "You are using the latest version.")
        }

        // The settings view keeps every page; a check the about page asked
        // for ends while another category shows.
        function test_outcome_recorded_while_another_category_shows() {
            const view = createTemporaryObject(viewComponent, root)
            view.category = "about"
            const page = named(view, "aboutPage")
            tryCompare(page, "visible", true)
            QmlTestSupport.drawFrame(view)
            play(page, "click")
            view.category = "basic"
            tryCompare(page, "visible", false)
            play(page, "available:v5.0")
            play(page, "finished:true")
            view.category = "about"
            tryCompare(page, "visible", true)
            compare((named(page, "updateStatusLine") as Text).text, "Update available: Version v5.0")
            verify(named(page, "updateStatusLine").visible)
        }

        function test_no_handler_after_the_view_is_destroyed() {
            const view = createTemporaryObject(viewComponent, root)
            const page = named(view, "aboutPage")
            play(page, "request")
            view.destroy()
            tryVerify(() => QmlTestSupport.findObject(root, "aboutPage") === null, 3000, "page gone")
            QmlTestSupport.startLogCapture()
            play(null, "started")
            play(null, "available:v7")
            play(null, "finished:true")
            play(null, "failed")
            const log = QmlTestSupport.capturedLog()
            QmlTestSupport.stopLogCapture()
            compare(log, [], "no handler ran")
        }

        function test_links_data() {
            return [
                { tag: "Website", name: "websiteLink", property: "officialSiteUrl" },
                { tag: "Video Channel", name: "videoChannelLink", property: "videoChannelUrl" },
                { tag: "Chat Group", name: "chatGroupLink", property: "chatGroupUrl" },
                { tag: "Submit Issue", name: "submitIssueLink", property: "issueUrl" },
                { tag: "License agreement", name: "licenseLink", property: "licenseUrl" },
                { tag: "Third-party notice", name: "thirdPartyNoticeLink", property: "noticeUrl" },
                { tag: "Project", name: "usbipkitLink", property: "usbipkitUrl" }
            ]
        }

        function test_links(data) {
            const page = makePage({})
            const link = named(page, data.name) as Button
            compare(link.text, data.tag)
            mouseClick(link)
            const opened = QmlTestSupport.openedUrls()
            compare(opened.length, 1)
            compare(opened[0], page[data.property])
            verify(opened[0].startsWith("https://"), opened[0])
        }

        function test_links_are_distinct() {
            const page = makePage({})
            for (const row of test_links_data())
                mouseClick(named(page, row.name))
            const opened = QmlTestSupport.openedUrls()
            compare(opened.length, 7)
            compare(new Set(opened).size, 7, "each link opens its own address")
            verify(named(page, "usbipkitRow").description.indexOf(page.usbipkitUrl) > 0,
                   "the library row names the project's address")
        }

        function test_refusing_browser_shows_the_tip() {
            const page = makePage({})
            QmlTestSupport.setUrlRecorderRefusing(true)
            mouseClick(named(page, "chatGroupLink"))
            compare(QmlTestSupport.openedUrls(), [])
            const tip = page.ToolTip.toolTip as ToolTip
            tryCompare(tip, "visible", true)
            compare(tip.text, "No external browser is available.")
            compare(tip.timeout, 3500)
            tip.close()
        }

        function test_website_by_language_data() {
            return [
                { tag: "simplified Chinese chosen", language: StreamingPreferences.LANG_ZH_CN, mainland: true },
                { tag: "automatic under an English locale", language: StreamingPreferences.LANG_AUTO, mainland: false },
                { tag: "English chosen", language: StreamingPreferences.LANG_EN, mainland: false }
            ]
        }

        function test_website_by_language(data) {
            const page = makePage({})
            const other = page.officialSiteUrl
            StreamingPreferences.language = data.language
            compare(page.useMainlandLinks, data.mainland)
            mouseClick(named(page, "websiteLink"))
            compare(QmlTestSupport.openedUrls(), [page.officialSiteUrl])
            // Live: back to automatic switches again without a new page.
            StreamingPreferences.language = StreamingPreferences.LANG_ZH_CN
            const mainland = page.officialSiteUrl
            StreamingPreferences.language = StreamingPreferences.LANG_EN
            verify(page.officialSiteUrl !== mainland, "the address follows the language at once")
            compare(page.officialSiteUrl, other)
        }

        function test_locale_names_data() {
            return [
                { tag: "zh_CN", name: "zh_CN", simplified: true },
                { tag: "zh-CN", name: "zh-CN", simplified: true },
                { tag: "zh-Hans", name: "zh-Hans", simplified: true },
                { tag: "zh-Hans-SG", name: "zh-Hans-SG", simplified: true },
                { tag: "ZH_hans_cn", name: "ZH_hans_cn", simplified: true },
                { tag: "zh_TW", name: "zh_TW", simplified: false },
                { tag: "zh-Hant", name: "zh-Hant", simplified: false },
                { tag: "zh", name: "zh", simplified: false },
                { tag: "en_US", name: "en_US", simplified: false },
                { tag: "empty", name: "", simplified: false }
            ]
        }

        function test_locale_names(data) {
            compare(ExternalLinks.isSimplifiedChineseLocaleName(data.name), data.simplified)
        }

        function test_legal_link_flows_data() {
            return [
                { tag: "wide page: capped at 300", width: 900 },
                { tag: "narrow page", width: 220 },
                { tag: "rows under 24 px: 0", width: 60 }
            ]
        }

        function test_legal_link_flows(data) {
            const page = makePage({ width: data.width })
            for (const names of [["legalInfoRow", "licenseLinkFlow"], ["usbipkitRow", "usbipkitLinkFlow"]]) {
                const row = named(page, names[0])
                const flow = named(page, names[1])
                compare(flow.width, Math.min(300, Math.max(0, row.width - 2 * Theme.spaceMd)))
                if (data.width === 900)
                    compare(flow.width, 300)
                if (data.width === 60)
                    compare(flow.width, 0)
                verify(named(row, "rowDivider").visible, names[0] + " draws its separator")
            }
            // Neither card hides itself.
            verify(named(page, "aboutCard").visible)
            verify(named(page, "legalCard").visible)
        }

        // The jump waits a turn: the click's own focus change scrolls the
        // view to the link first, and then the page goes to the end.
        function test_legal_notice_scrolls_to_the_end() {
            const view = createTemporaryObject(viewComponent, root)
            view.category = "about"
            const page = named(view, "aboutPage")
            const area = named(view, "settingsScrollArea") as Flickable
            tryCompare(page, "visible", true)
            QmlTestSupport.drawFrame(view)
            scrollSpy.target = page
            scrollSpy.clear()
            const link = named(page, "legalNoticeLink") as Button
            verify(!link.activeFocus)
            mouseClick(link)
            compare(scrollSpy.count, 0, "not within the click")
            verify(link.activeFocus, "the click moved the focus")
            scrollSpy.wait(1000)
            compare(scrollSpy.count, 1)
            tryCompare(area, "contentY", area.contentHeight - area.height, 3000)
            verify(area.contentY > 0)
        }
    }
}
