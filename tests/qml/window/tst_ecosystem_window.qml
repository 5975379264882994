import QtQuick
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow
import "../../support/qml/Find.js" as Find

// The ecosystem page in the real window: a virtual game controller walks
// its controls (the platform strip following the focus), picks a platform
// with A and takes the top button to the about page; screenshots of both
// layouts, the server card and the friendly links.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: ecosystemCase
        name: "EcosystemWindow"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(ecosystemCase, QmlTestSupport, () => root.shell)

        function named(name) {
            return ui.named(root.shell, name)
        }

        function drawn(name) {
            const found = Find.childByName(named("ecosystemPage"), name)
            verify(found !== null, "no item named " + name)
            return found
        }

        function shot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("about", name)), name)
        }

        function openSettings() {
            named("settingsButton").clicked()
            tryCompare(ui.stack(), "busy", false)
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail holds the focus")
        }

        function openEcosystem() {
            openSettings()
            keyClick(Qt.Key_PageUp)
            keyClick(Qt.Key_PageUp)
            tryCompare(ui.settings(), "category", "ecosystem")
            tryCompare(named("ecosystemPage"), "visible", true)
            QmlTestSupport.drawFrame(root.shell.contentItem)
        }

        function catalog() {
            return named("platformCatalog")
        }

        function init() {
            StreamingPreferences.backgroundSetupCompleted = true
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            // After showing: the window comes back at the size an earlier
            // function left in the placement store.
            root.shell.width = 1280
            root.shell.height = 900
            tryCompare(root.shell, "width", 1280)
            tryCompare(root.shell, "height", 900)
            tryCompare(ui.stack(), "busy", false)
            QmlTestSupport.clearOpenedUrls()
        }

        function cleanup() {
            Gamepad.stop(QmlTestSupport, SdlGamepadKeyNavigation)
            if (root.shell !== null) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_split_layout_and_cards() {
            // Tall enough for the whole server card under the top button.
            root.shell.height = 1040
            openEcosystem()
            tryCompare(root.shell, "height", 1040)
            verify(catalog().splitLayout, "the catalogue " + catalog().width + " px wide in a window " + root.shell.width + " px wide")
            compare(catalog().selectedPlatformKey, "pc")
            shot("ecosystem-1280-top-and-server-card")
            const area = named("settingsScrollArea") as Flickable
            const clients = named("clientsCard") as Item
            area.contentY = Math.min(clients.mapToItem(area.contentItem, 0, 0).y, area.contentHeight - area.height)
            shot("ecosystem-1280-clients-pc-selected")
            area.contentY = area.contentHeight - area.height
            shot("ecosystem-1280-friendly-links")
        }

        function test_gamepad_walk() {
            root.shell.width = 800
            openSettings()
            Gamepad.start(this, QmlTestSupport, SdlGamepadKeyNavigation)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder, () => ui.settings().category === "about", "LB to about")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder, () => ui.settings().category === "ecosystem", "LB to ecosystem")
            const top = named("aboutNavButton")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => top.activeFocus, "into the page: the top button")
            verify(top.visualFocus, "the focus outline shows")
            verify(!catalog().splitLayout)
            const walk = [drawn("serverVisitLink"), drawn("serverDownloadButton")]
            for (const key of catalog().platformKeys)
                walk.push(drawn("platformButton_" + key))
            for (const control of walk)
                Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => control.activeFocus, "D-pad down to " + control.objectName)
            // The strip followed the focus to the last platform.
            const viewport = drawn("platformViewport") as Flickable
            const macos = drawn("platformButton_macosEnhanced")
            verify(viewport.contentX > 0)
            compare(viewport.contentX, macos.x + macos.width - viewport.width)
            // A picks it.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => macos.down, "A presses")
            tryCompare(catalog(), "selectedPlatformKey", "macosEnhanced")
            compare((drawn("clientName") as Text).text, "Corvantis macOS Enhanced")
            verify(macos.visualFocus)
            shot("ecosystem-800-strip-macos-selected-focused")
            // On into the panel's links and the friendly links.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => drawn("officialLink").activeFocus, "Visit Now")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => drawn("officialButton").activeFocus, "Download")
            for (const name of ["tamselLink", "ohosLink", "pellmountLink"])
                Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => drawn(name).activeFocus, "D-pad down to " + name)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => drawn("pellmountLink").down, "A presses")
            tryCompare(QmlTestSupport.openedUrls(), "length", 1)
            compare(QmlTestSupport.openedUrls()[0], named("ecosystemPage").pellmountUrl)
        }

        function test_top_button_leads_to_about() {
            openSettings()
            Gamepad.start(this, QmlTestSupport, SdlGamepadKeyNavigation)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder, () => ui.settings().category === "about", "LB to about")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder, () => ui.settings().category === "ecosystem", "LB to ecosystem")
            const top = named("aboutNavButton")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => top.activeFocus, "into the page")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => top.down, "A presses")
            tryCompare(ui.settings(), "category", "about")
            tryVerify(() => ui.railItem("about").activeFocus, 3000, "the focus on the rail's about item")
            compare((named("settingsScrollArea") as Flickable).contentY, 0)
            compare(QmlTestSupport.openedUrls(), [])
        }
    }
}
