import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppPage.js" as AppPage

// Every text a person reads in the real window is marked for translation:
// with the pseudo-translation installed (each marked text shows as
// "⟦" + text + "⟧"), the host page, its menu, the app page with its menu and
// a dialog, and every settings category show no word outside the marks but
// the names that come from elsewhere (hosts, apps, products, languages).
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0

    // Names shown as they are: the test host's (and its initial on the
    // tile), its apps' and a game controller's, product, project, platform, licence, technology
    // and format names, an example address, controller button names, and
    // each language under its own name.
    readonly property var untranslated: [
        "Test Host", "T", "Desktop", "Steamy Racer", "Steamy Pad",
        "CORVANTIS Rq FOR PC", "HDR10 (PQ)", "HLG", "Vulkan", "Metal", "AVSampleBufferDisplayLayer",
        "usbipd-win", "JPG / PNG / WEBP / BMP", "Mbps", "x",
        "Tolvane Duduveri", "Corvantis Rq for PC", "Linux", "macOS", "Steam Link", "corvantis-ohos",
        "GNU GPL v3.0", "usbipkit (LGPL-3.0)", "https://images.example.com/wallpaper.jpg",
        "Start", "Select", "Back", "Guide", "LB", "RB", "LT", "RT", "L1", "R1", "A", "B", "X", "Y",
        "Deutsch", "English", "Français", "简体中文", "Norwegian Bokmål", "русский", "Español", "日本語",
        "Tiếng Việt", "ภาษาไทย", "한국어", "Magyar", "Nederlands", "Svenska", "Türkçe", "繁體中文",
        "Português", "Português do Brasil", "Ελληνικά", "Italiano", "Język polski", "Čeština",
        "Български", "தமிழ்"
    ]

    TestCase {
        id: testCase
        name: "PseudoTranslation"
        when: windowShown

        function named(parent, name) {
            const found = QmlTestSupport.findObject(parent, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named(root.shell, "stackView")
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        // The texts shown in the window that are not translated, each with
        // where it is; fails when no translated text shows at all.
        function unmarkedTexts(where) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            let marked = 0
            const unmarked = []
            for (const entry of QmlTestSupport.visibleTexts(root.shell)) {
                if (entry.text.indexOf("⟦") >= 0)
                    marked++
                if (QmlTestSupport.unmarkedRest(entry.text, root.untranslated) !== "")
                    unmarked.push(where + ": \"" + entry.text + "\" at " + entry.path)
            }
            verify(marked > 0, where + ": no marked text shows at all")
            return unmarked
        }

        // One line each in the log (a failure message is cut short), then the
        // verdict.
        function verifyNoneUnmarked(unmarked) {
            for (const line of unmarked)
                console.warn("untranslated: " + line)
            verify(unmarked.length === 0, "texts shown without translation:\n" + unmarked.join("\n"))
        }

        function checkShownTexts(where) {
            verifyNoneUnmarked(unmarkedTexts(where))
        }

        // For review: the window as a person sees it with the marks.
        function windowShot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("translation", name)), name)
        }

        function initTestCase() {
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Test Host",
                running_app: 2,
                apps: [
                    { id: 1, title: "Desktop", color: "#2f6fdf" },
                    { id: 2, title: "Steamy Racer", color: "#df5f2f" }
                ]
            })
            verify(root.hostPort !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppPage.openShell(this)
            root.shell.width = 1280
            root.shell.height = 800
            settle()
            // Installed once the host page shows its host, as a language
            // change at run time is: texts made before it must follow.
            const tile = hostTile()
            tryVerify(() => !named(tile, "statusUnknownSpinner").visible, 15000, "the host answered")
            verify(QmlTestSupport.installPseudoTranslation(root.shell), "pseudo-translation loaded")
        }

        function cleanupTestCase() {
            QmlTestSupport.removePseudoTranslation(root.shell)
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        function cleanup() {
            stack().pop(null)
            settle()
        }

        function hostTile() {
            const page = stack().currentItem
            tryVerify(() => page.count > 0 && page.itemAtIndex(0) !== null, 15000, "the host's tile")
            const tile = page.itemAtIndex(0)
            tryCompare(named(tile, "pcNameText"), "text", "Test Host", 15000)
            return tile
        }

        function test_host_page_and_menu() {
            const tile = hostTile()
            // Online and paired: the tile shows no state mark any more.
            tryVerify(() => !named(tile, "statusUnknownSpinner").visible, 15000, "the host answered")
            checkShownTexts("host page")
            windowShot("host-page")
            tile.openContextMenu(false)
            tryVerify(() => tile.pcContextMenu !== undefined && tile.pcContextMenu !== null
                      && tile.pcContextMenu.opened, 5000, "host menu opened")
            checkShownTexts("host menu")
            tile.pcContextMenu.close()
            tryVerify(() => !tile.pcContextMenu.visible, 5000, "host menu closed")
        }

        function test_host_dialogs() {
            hostTile()
            const page = stack().currentItem
            // The page makes its dialogs when first used: made here, all of them.
            const children = page.children
            for (let i = 0; i < children.length; i++) {
                if (typeof children[i].popup === "function" && children[i].sourceComponent !== undefined)
                    children[i].popup()
            }
            for (const name of ["deletePcDialog", "renamePcDialog", "showPcDetailsDialog"]) {
                const dialog = named(root.shell, name)
                dialog.open()
                tryCompare(dialog, "opened", true, 5000, name)
                checkShownTexts(name)
                dialog.close()
                tryCompare(dialog, "visible", false, 5000, name + " closed")
            }
        }

        // The window's own message dialogs, each opened and closed in turn.
        function test_window_dialogs() {
            // The window makes its dialogs when first used: made here, all of them.
            const children = root.shell.contentItem.children
            for (let i = 0; i < children.length; i++) {
                if (typeof children[i].popup === "function" && children[i].sourceComponent !== undefined)
                    children[i].popup()
            }
            named(root.shell, "unmappedGamepadDialog").unmappedGamepads = "Steamy Pad"
            for (const name of ["wow64Dialog", "noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog",
                                "portableUpdateDialog", "quitConfirmationDialog", "addPcDialog"]) {
                const dialog = named(root.shell, name)
                dialog.open()
                tryCompare(dialog, "opened", true, 5000, name)
                checkShownTexts(name)
                dialog.close()
                tryCompare(dialog, "visible", false, 5000, name + " closed")
            }
        }

        function test_app_page_menu_and_dialog() {
            const page = AppPage.openPage(this, stack())
            AppPage.waitForCover(this, QmlTestSupport, page, "Steamy Racer")
            checkShownTexts("app page")
            const tile = AppPage.tileNamed(page, "Steamy Racer")
            tile.openContextMenu(false)
            tryVerify(() => tile.appContextMenu !== null && tile.appContextMenu.opened, 5000, "app menu opened")
            checkShownTexts("app menu")
            tile.appContextMenu.close()
            tryVerify(() => !tile.appContextMenu.visible, 5000, "app menu closed")
            const dialog = named(page, "quitAppDialog")
            dialog.appName = "Steamy Racer"
            dialog.open()
            tryCompare(dialog, "opened", true, 5000, "quit dialog")
            checkShownTexts("quit dialog")
            dialog.close()
            tryCompare(dialog, "visible", false, 5000, "quit dialog closed")
        }

        function test_settings_categories() {
            named(root.shell, "settingsButton").clicked()
            settle()
            const settings = stack().currentItem
            verify(settings.categories.length > 5, "the settings' categories")
            let unmarked = []
            for (const entry of settings.categories) {
                settings.category = entry.key
                unmarked = unmarked.concat(unmarkedTexts("settings: " + entry.key))
                windowShot("settings-" + entry.key)
            }
            settings.category = "basic"
            for (const name of ["customResolutionDialog", "customFpsDialog"]) {
                const dialog = named(settings, name)
                dialog.open()
                tryCompare(dialog, "opened", true, 5000, name)
                unmarked = unmarked.concat(unmarkedTexts("settings: " + name))
                dialog.close()
                tryCompare(dialog, "visible", false, 5000, name + " closed")
            }
            verifyNoneUnmarked(unmarked)
        }
    }
}
