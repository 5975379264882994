import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import QmlTestSupport 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"
import "../../support/qml/Find.js" as Find

// The client catalogue: its two layouts and the switch between them, the
// selector strip's scrolling to the focused button, the panel's content,
// links and height by platform, and what an unknown key or an empty
// address gives.
Item {
    id: root
    width: 1000
    height: 900

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Item {
        id: holder
        width: 860
    }

    Component {
        id: catalogComponent
        EcosystemPlatformCatalog {
            pcUrl: "https://pc.example/project"
            pcDownloadUrl: "https://pc.example/project/releases/latest"
            androidUrl: "https://android.example/project"
            androidDownloadUrl: "https://android.example/project/releases/latest"
            harmonyUrl: "https://harmony.example/project"
            harmonyStoreUrl: "https://store.harmony.example/app"
            iosUrl: "https://apps.example/quillmere"
            macosUrl: "https://macos.example/project"
            macosDownloadUrl: "https://macos.example/project/releases/latest"
        }
    }

    SignalSpy {
        id: openSpy
        signalName: "openRequested"
    }

    TestCase {
        name: "PlatformCatalog"
        when: windowShown

        function named(item, name) {
            const found = Find.childByName(item, name)
            verify(found !== null, "no item named " + name)
            return found
        }

        function makeCatalog(width, properties) {
            holder.width = width
            const catalog = createTemporaryObject(catalogComponent, holder, properties || {})
            verify(catalog !== null)
            QmlTestSupport.drawFrame(catalog)
            openSpy.target = catalog
            openSpy.clear()
            return catalog
        }

        function viewport(catalog) {
            return named(catalog, "platformViewport") as Flickable
        }

        function button(catalog, key) {
            return named(catalog, "platformButton_" + key) as PlatformNavButton
        }

        // The controls of the links row, in the row's order.
        function linkControls(catalog) {
            const row = named(catalog, "officialLinksRow")
            waitForItemPolished(row)
            const controls = []
            for (let i = 0; i < row.children.length; i++) {
                const child = row.children[i]
                if (child.objectName === "officialLink" || child.objectName === "officialButton")
                    controls.push(child)
            }
            return controls.sort((a, b) => a.y - b.y || a.x - b.x)
        }

        function test_layouts_data() {
            return [
                { tag: "860: split", width: 860, split: true },
                { tag: "859: stacked", width: 859, split: false },
                { tag: "1200: split", width: 1200, split: true },
                { tag: "400: stacked", width: 400, split: false }
            ]
        }

        function test_layouts(data) {
            const catalog = makeCatalog(data.width)
            const view = viewport(catalog)
            const grid = named(catalog, "platformGrid") as Grid
            const panel = named(catalog, "detailPanel")
            compare(catalog.splitLayout, data.split)
            compare((named(catalog, "catalogLayout") as GridLayout).columns, data.split ? 2 : 1)
            compare(view.clip, true)
            compare(view.boundsBehavior, Flickable.StopAtBounds)
            if (data.split) {
                compare(view.width, 208)
                compare(view.height, 236)
                compare(view.flickableDirection, Flickable.VerticalFlick)
                compare(grid.columns, 1)
                // Five 44 px buttons 4 px apart: exactly the viewport.
                compare(grid.height, 236)
                compare(grid.width, 208)
                verify(!view.interactive)
                for (const key of catalog.platformKeys)
                    compare(button(catalog, key).width, 208)
                compare(panel.x, 208 + Theme.spaceLg)
                compare(panel.width, data.width - 208 - Theme.spaceLg)
                compare(catalog.implicitHeight, panel.height)
            } else {
                compare(view.width, data.width)
                compare(view.height, 44)
                compare(view.flickableDirection, Flickable.HorizontalFlick)
                compare(grid.columns, 5)
                compare(grid.height, 44)
                for (const key of catalog.platformKeys)
                    compare(button(catalog, key).width, button(catalog, key).implicitWidth)
                compare(view.interactive, grid.width > data.width)
                compare(panel.x, 0)
                compare(panel.y, 44 + Theme.spaceMd)
                compare(panel.width, data.width)
                compare(catalog.implicitHeight, 44 + Theme.spaceMd + panel.height)
            }
            compare(catalog.selectedPlatformKey, "pc")
            verify(button(catalog, "pc").selected)
        }

        function test_crossing_the_breakpoint_resets_the_strip() {
            const catalog = makeCatalog(400)
            const view = viewport(catalog)
            verify(view.interactive, "the narrow strip scrolls")
            mouseClick(button(catalog, "android"))
            view.contentX = 120
            compare(catalog.selectedPlatformIndex, 1)
            holder.width = 860
            compare(catalog.splitLayout, true)
            compare(view.contentX, 0)
            compare(view.contentY, 0)
            compare(catalog.selectedPlatformIndex, 1, "the selection stays")
            view.contentY = 10
            holder.width = 859
            compare(view.contentX, 0)
            compare(view.contentY, 0)
            compare(catalog.selectedPlatformKey, "android")
        }

        function test_narrow_strip_scrolls_horizontally_only() {
            const catalog = makeCatalog(400)
            const view = viewport(catalog)
            verify(view.interactive)
            compare(view.contentHeight, view.height)
            mouseDrag(view, 300, 22, -200, -30)
            tryVerify(() => !view.moving)
            verify(view.contentX > 0, "dragged along the strip")
            compare(view.contentY, 0, "never across")
            verify(view.contentX <= view.contentWidth - view.width, "no overshoot")
        }

        function test_focus_scrolls_the_strip() {
            const catalog = makeCatalog(400)
            const view = viewport(catalog)
            const macos = button(catalog, "macosEnhanced")
            macos.forceActiveFocus(Qt.TabFocusReason)
            compare(view.contentX, macos.x + macos.width - view.width, "right edge aligned")
            const android = button(catalog, "android")
            android.forceActiveFocus(Qt.TabFocusReason)
            compare(view.contentX, android.x, "left edge aligned")
            const before = view.contentX
            const harmony = button(catalog, "harmony")
            verify(harmony.x >= view.contentX && harmony.x + harmony.width <= view.contentX + view.width)
            harmony.forceActiveFocus(Qt.TabFocusReason)
            compare(view.contentX, before, "a fully visible button scrolls nothing")
            // An edge exactly on the window's edge is visible.
            for (const exact of [harmony.x + harmony.width - view.width, harmony.x]) {
                view.contentX = exact
                catalog.ensurePlatformVisible(harmony)
                compare(view.contentX, exact)
            }
            compare(view.contentY, 0)
        }

        function test_split_focus_never_scrolls() {
            const catalog = makeCatalog(900)
            const view = viewport(catalog)
            for (const key of catalog.platformKeys) {
                button(catalog, key).forceActiveFocus(Qt.TabFocusReason)
                compare(view.contentY, 0)
                compare(view.contentX, 0)
            }
        }

        function test_links_by_platform_data() {
            return [
                { tag: "pc", index: 0, links: [["Visit Now", "https://pc.example/project"],
                                               ["Download", "https://pc.example/project/releases/latest"]] },
                { tag: "android", index: 1, links: [["Visit Now", "https://android.example/project"],
                                                    ["Download", "https://android.example/project/releases/latest"]] },
                { tag: "harmony", index: 2, links: [["Visit Now", "https://harmony.example/project"],
                                                    ["Download", "https://store.harmony.example/app"]] },
                { tag: "ios", index: 3, links: [["Download", "https://apps.example/quillmere"]] },
                { tag: "macosEnhanced", index: 4, links: [["Visit Now", "https://macos.example/project"],
                                                          ["Download", "https://macos.example/project/releases/latest"]] }
            ]
        }

        function test_links_by_platform(data) {
            const catalog = makeCatalog(900)
            mouseClick(button(catalog, data.tag))
            compare(catalog.selectedPlatformIndex, data.index)
            const controls = linkControls(catalog)
            compare(controls.length, data.links.length)
            for (let i = 0; i < controls.length; i++) {
                const control = controls[i] as Button
                compare(control.text, data.links[i][0])
                compare(control.objectName, data.links[i][0] === "Download" ? "officialButton" : "officialLink")
                if (control.objectName === "officialButton") {
                    compare(control.icon.source, "qrc:/res/fluent/download.svg")
                    verify(Qt.colorEqual(control.icon.color, Theme.ink))
                }
                openSpy.clear()
                mouseClick(control)
                compare(openSpy.count, 1)
                compare(openSpy.signalArguments[0][0], data.links[i][1])
            }
        }

        function test_empty_address_disables_its_control() {
            const catalog = makeCatalog(900, { pcUrl: "" })
            const [link, download] = linkControls(catalog)
            verify(!link.enabled)
            verify(download.enabled)
            mouseClick(link)
            compare(openSpy.count, 0, "a disabled link emits nothing")
            catalog.pcUrl = "https://pc.example/later"
            const again = linkControls(catalog)[0]
            verify(again.enabled, "the row follows the address")
            mouseClick(again)
            compare(openSpy.count, 1)
            compare(openSpy.signalArguments[0][0], "https://pc.example/later")
        }

        // Never lower than the split selector; taller as the texts and tags
        // wrap, and the catalogue with it. Short content: see the unknown key.
        function test_panel_height() {
            let wideHeight = 0
            for (const width of [1200, 300]) {
                const catalog = makeCatalog(width)
                const panel = named(catalog, "detailPanel")
                const column = named(catalog, "detailColumn")
                compare(panel.height, Math.max(236, column.implicitHeight + 2 * Theme.spaceLg))
                compare(column.y, Theme.spaceLg)
                if (width === 1200) {
                    wideHeight = panel.height
                    compare(catalog.implicitHeight, panel.height)
                } else {
                    verify(panel.height > wideHeight, "narrow, the panel grows")
                    compare(catalog.implicitHeight, 44 + Theme.spaceMd + panel.height)
                }
                catalog.destroy()
            }
        }

        function test_selecting_replaces_the_panel_and_keeps_the_strip() {
            const catalog = makeCatalog(400)
            const view = viewport(catalog)
            const name = named(catalog, "clientName") as Text
            const description = named(catalog, "clientDescription") as Text
            const support = named(catalog, "supportTagCloud") as TechTagCloud
            const capability = named(catalog, "capabilityTagCloud") as TechTagCloud
            compare(name.text, "Corvantis Rq for PC")
            compare(support.tags, ["Windows x64 / ARM64", "Linux", "macOS", "Steam Link"])
            const harmony = button(catalog, "harmony")
            view.contentX = 100
            mouseClick(harmony, 20, 22)
            compare(catalog.selectedPlatformKey, "harmony")
            compare(name.text, "Corvantis Rq for HarmonyOS")
            compare(description.text, "Harrowfen's native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices")
            compare(support.tags, ["HarmonyOS NEXT", "HarmonyOS Phone", "HarmonyOS Tablet", "HarmonyOS 2-in-1"])
            compare(capability.tags, ["HDR Vivid", "Smart Bitrate", "Audio Haptics", "Remote Microphone", "Gyro Aim"])
            compare(linkControls(catalog)[1].text, "Download")
            verify(harmony.selected)
            verify(!button(catalog, "pc").selected)
            compare(view.contentX, 100, "the strip keeps its place")
            // Clicking the selected one changes nothing.
            mouseClick(harmony, 20, 22)
            compare(catalog.selectedPlatformIndex, 2)
        }

        function test_unknown_key() {
            const catalog = makeCatalog(900)
            for (const answer of [catalog.platformLabel("tv"), catalog.clientName("tv"), catalog.clientDescription("tv")])
                compare(answer, "")
            compare(catalog.supportTags("tv").length, 0)
            compare(catalog.capabilityTags("tv").length, 0)
            compare(catalog.officialLinks("tv").length, 0)
            catalog.selectedPlatformIndex = 9
            compare(catalog.selectedPlatformKey, "")
            compare((named(catalog, "clientName") as Text).text, "")
            verify(!named(catalog, "clientDescription").visible)
            compare(linkControls(catalog).length, 0)
            compare(named(catalog, "detailPanel").height, 236)
        }

        function test_tables_answer_afresh() {
            const catalog = makeCatalog(900)
            const first = catalog.officialLinks("pc")
            first[0].url = "changed"
            first.push({})
            compare(catalog.officialLinks("pc").length, 2)
            compare(catalog.officialLinks("pc")[0].url, "https://pc.example/project")
            catalog.pcUrl = "https://pc.example/moved"
            compare(catalog.officialLinks("pc")[0].url, "https://pc.example/moved")
            verify(catalog.supportTags("pc") !== catalog.supportTags("pc"))
        }
    }
}
