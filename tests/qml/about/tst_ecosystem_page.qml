import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui"
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml/Find.js" as Find

// The ecosystem page: the way to the about page (alone and in the settings
// view), the server row's link flow, the capability groups, every outside
// address through the URL recorder, the iOS client's storefront by
// language, and the failure tip.
Item {
    id: root
    width: 1280
    height: 720

    Component {
        id: pageComponent
        EcosystemSettingsPage {}
    }

    Item {
        id: holder
        width: 900
    }

    Component {
        id: viewComponent
        SettingsView {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: aboutSpy
        signalName: "aboutRequested"
    }

    TestCase {
        name: "EcosystemPage"
        when: windowShown

        function named(item, name) {
            const found = QmlTestSupport.findObject(item, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function makePage(width) {
            holder.width = width
            const page = createTemporaryObject(pageComponent, holder)
            verify(page !== null)
            QmlTestSupport.drawFrame(page)
            return page
        }

        function init() {
            QmlTestSupport.setUrlRecorderRefusing(false)
            QmlTestSupport.clearOpenedUrls()
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
        }

        function cleanup() {
            QmlTestSupport.setUrlRecorderRefusing(false)
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
        }

        function test_top_button_size_data() {
            return [
                { tag: "200", width: 200, expected: 200 },
                { tag: "319", width: 319, expected: 319 },
                { tag: "320", width: 320, expected: 320 },
                { tag: "900", width: 900, expected: 320 }
            ]
        }

        function test_top_button_size(data) {
            const page = makePage(data.width)
            const button = named(page, "aboutNavButton") as PlatformNavButton
            compare(button.width, data.expected)
            compare(button.height, 44)
            compare(button.text, "About Harrowfen Open Source Community")
            verify(!button.selected)
            compare(button.markerText, ">")
        }

        // The top button's label is read whole in every language: it takes
        // a second line inside the button's height rather than an ellipsis.
        function test_top_button_label_is_whole_data() {
            return [
                { tag: "en", language: StreamingPreferences.LANG_EN },
                { tag: "de", language: StreamingPreferences.LANG_DE },
                { tag: "ja", language: StreamingPreferences.LANG_JA },
                { tag: "ta", language: StreamingPreferences.LANG_TA },
                { tag: "he", language: StreamingPreferences.LANG_HE }
            ]
        }

        function test_top_button_label_is_whole(data) {
            StreamingPreferences.language = data.language
            verify(StreamingPreferences.retranslate())
            const page = makePage(900)
            const button = named(page, "aboutNavButton")
            const label = named(button, "platformLabel")
            verify(!label.truncated, data.tag + ": " + label.text)
            const top = label.mapToItem(button, 0, (label.height - label.contentHeight) / 2).y
            verify(top >= 0 && top + label.contentHeight <= button.height, "inside the button: " + top + " + " + label.contentHeight)
            grabImage(page).save(QmlTestSupport.screenshotPath("about", "ecosystem-top-button-" + data.tag))
            StreamingPreferences.language = StreamingPreferences.LANG_EN
            StreamingPreferences.retranslate()
        }

        function test_top_button_asks_for_about() {
            const page = makePage(900)
            aboutSpy.target = page
            aboutSpy.clear()
            mouseClick(named(page, "aboutNavButton"))
            compare(aboutSpy.count, 1)
            compare(QmlTestSupport.openedUrls(), [], "opens nothing")
        }

        function test_top_button_in_the_settings_view() {
            const view = createTemporaryObject(viewComponent, root)
            view.category = "ecosystem"
            const page = named(view, "ecosystemPage")
            tryCompare(page, "visible", true)
            QmlTestSupport.drawFrame(view)
            const area = named(view, "settingsScrollArea") as Flickable
            const button = named(page, "aboutNavButton") as PlatformNavButton
            mouseClick(button)
            compare(view.category, "about")
            compare(area.contentY, 0)
            // Once more by key, with the content scrolled.
            view.category = "ecosystem"
            tryCompare(page, "visible", true)
            button.forceActiveFocus(Qt.TabFocusReason)
            area.contentY = 40
            keyClick(Qt.Key_Return)
            compare(view.category, "about")
            const list = named(view, "categoryList") as ListView
            const keys = view.categories.map(entry => entry.key)
            tryVerify(() => list.itemAtIndex(keys.indexOf("about")).activeFocus, 3000, "the rail's about item has the focus")
            compare(area.contentY, 0)
            compare(QmlTestSupport.openedUrls(), [])
        }

        function test_server_link_flow_data() {
            return [
                { tag: "wide row", width: 900 },
                { tag: "row of 283 px", width: 283 + 42 },
                { tag: "narrow", width: 180 },
                { tag: "smallest", width: 50 }
            ]
        }

        function test_server_link_flow(data) {
            const page = makePage(data.width)
            const row = named(page, "serverInfoRow")
            const flow = named(page, "serverLinkFlow")
            compare(flow.width, Math.min(260, Math.max(0, row.width - 2 * Theme.spaceMd)))
            verify(flow.width >= 0)
            if (data.width === 900)
                compare(flow.width, 260)
            if (data.width === 283 + 42) {
                compare(row.width, 283)
                compare(flow.width, 259)
            }
            const visit = named(page, "serverVisitLink")
            const download = named(page, "serverDownloadButton")
            waitForItemPolished(flow)
            if (visit.width + Theme.spaceSm + download.width <= flow.width) {
                compare(download.y, visit.y)
                verify(download.x > visit.x)
            } else {
                compare(download.x, 0)
                verify(download.y > visit.y, "Download moves under Visit Now")
            }
        }

        function test_download_addresses() {
            const page = makePage(900)
            for (const base of ["duduveri", "pc", "android", "macos"]) {
                verify(page[base + "Url"].startsWith("https://"))
                compare(page[base + "DownloadUrl"], page[base + "Url"] + "/releases/latest")
            }
            verify(page.harmonyStoreUrl.indexOf(page.harmonyUrl) < 0, "the store address stands alone")
        }

        function test_ios_address_by_language_data() {
            return [
                { tag: "simplified Chinese", language: StreamingPreferences.LANG_ZH_CN, mainland: true },
                { tag: "English", language: StreamingPreferences.LANG_EN, mainland: false },
                { tag: "automatic under an English locale", language: StreamingPreferences.LANG_AUTO, mainland: false }
            ]
        }

        function test_ios_address_by_language(data) {
            const page = makePage(900)
            StreamingPreferences.language = data.language
            compare(page.useMainlandLinks, data.mainland)
            const catalog = named(page, "platformCatalog") as EcosystemPlatformCatalog
            compare(catalog.iosUrl, page.quillmereUrl)
            catalog.selectedPlatformIndex = 3
            QmlTestSupport.drawFrame(page)
            const download = Find.childByName(catalog, "officialButton") as Button
            mouseClick(download)
            compare(QmlTestSupport.openedUrls(), [page.quillmereUrl])
        }

        function test_server_card_ends_with_the_third_group() {
            const page = makePage(900)
            const groups = ["pictureGroup", "inputGroup", "audioGroup"].map(name => named(page, name) as EcosystemCapabilityGroup)
            compare(groups.map(group => group.showDivider), [true, true, false])
            const content = named(named(page, "serverCard"), "cardContent")
            compare(content.children[content.children.length - 1], groups[2])
            const audio = groups[2]
            const phrase = named(audio, "groupPhrase")
            compare(audio.height, phrase.y + phrase.height, "no divider below the last phrase")
            for (const group of groups)
                compare(group.width, content.width)
            compare(groups[0].segments.length, 11)
            compare(groups[1].segments.length, 9)
            compare(groups[2].segments.length, 7)
            compare(groups[0].segments[0], { text: "Built around", highlight: false })
            compare(groups[2].segments[5], { text: "Folder Sharing", highlight: true })
        }

        function test_server_description() {
            const page = makePage(900)
            const server = named(page, "serverInfoRow") as SettingsRow
            verify(server.description.startsWith("\u00a0\u00a0\u00a0\u00a0Tolvane Duduveri is"))
            compare(server.title, "Tolvane Duduveri")
            const friendly = named(page, "tamselRow") as SettingsRow
            const serverText = named(server, "rowDescription") as Text
            const friendlyText = named(friendly, "rowDescription") as Text
            compare(serverText.font.pointSize, friendlyText.font.pointSize + 1)
            compare(friendlyText.font.pointSize, Theme.fontSettingsSubtitle)
        }

        function test_every_address_data() {
            const rows = [
                { tag: "server Visit Now", name: "serverVisitLink", property: "duduveriUrl" },
                { tag: "server Download", name: "serverDownloadButton", property: "duduveriDownloadUrl" },
                { tag: "Tamsel", name: "tamselLink", property: "tamselUrl" },
                { tag: "corvantis-ohos", name: "ohosLink", property: "ohosUrl" },
                { tag: "Pellmount", name: "pellmountLink", property: "pellmountUrl" }
            ]
            const catalogue = [["pc", "pcUrl", "pcDownloadUrl"], ["android", "androidUrl", "androidDownloadUrl"],
                               ["harmony", "harmonyUrl", "harmonyStoreUrl"], ["ios", null, "quillmereUrl"],
                               ["macosEnhanced", "macosUrl", "macosDownloadUrl"]]
            for (let i = 0; i < catalogue.length; i++) {
                const [key, visit, download] = catalogue[i]
                if (visit !== null)
                    rows.push({ tag: key + " Visit Now", index: i, name: "officialLink", property: visit })
                rows.push({ tag: key + " Download", index: i, name: "officialButton", property: download })
            }
            return rows
        }

        function test_every_address(data) {
            const page = makePage(900)
            if (data.index !== undefined) {
                named(page, "platformCatalog").selectedPlatformIndex = data.index
                QmlTestSupport.drawFrame(page)
            }
            mouseClick(data.index === undefined ? named(page, data.name) : Find.childByName(page, data.name))
            const opened = QmlTestSupport.openedUrls()
            compare(opened, [page[data.property]])
            verify(opened[0].startsWith("https://"), opened[0])
        }

        function test_addresses_are_distinct() {
            const page = makePage(900)
            const addresses = test_every_address_data().map(row => page[row.property])
            compare(new Set(addresses).size, addresses.length)
        }

        function test_refusing_browser_shows_the_tip() {
            const page = makePage(900)
            QmlTestSupport.setUrlRecorderRefusing(true)
            mouseClick(named(page, "pellmountLink"))
            compare(QmlTestSupport.openedUrls(), [])
            const tip = page.ToolTip.toolTip as ToolTip
            tryCompare(tip, "visible", true)
            compare(tip.text, "No external browser is available.")
            compare(tip.timeout, 3500)
            tip.close()
        }
    }
}
