import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// The about page in the real window, with the real update checker, which
// CORVANTIS_LOCAL_ONLY keeps from the project's release location: a check
// ends as failed. A virtual game controller walks the page and presses its
// controls. Screenshots of the page's top, the failed check and the legal
// card at two widths.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: aboutCase
        name: "AboutWindow"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(aboutCase, QmlTestSupport, () => root.shell)

        function named(name) {
            return ui.named(root.shell, name)
        }

        function shot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("about", name)), name)
        }

        function scrollArea() {
            return named("settingsScrollArea") as Flickable
        }

        function openSettings() {
            named("settingsButton").clicked()
            tryCompare(ui.stack(), "busy", false)
            tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000, "the rail holds the focus")
        }

        // PageUp from the first category wraps to the last, which is about.
        function openAbout() {
            openSettings()
            keyClick(Qt.Key_PageUp)
            tryCompare(ui.settings(), "category", "about")
            tryCompare(named("aboutPage"), "visible", true)
            QmlTestSupport.drawFrame(root.shell.contentItem)
        }

        function init() {
            StreamingPreferences.backgroundSetupCompleted = true
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 900
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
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

        function test_top_of_the_page() {
            openAbout()
            const button = named("checkUpdatesButton") as Button
            compare(button.text, "Check now")
            verify(button.enabled)
            verify(!named("updateStatusLine").visible)
            verify(named("communityTag").prominent)
            shot("about-top-1280")
        }

        function test_real_checker_kept_local_fails() {
            openAbout()
            const line = named("updateStatusLine") as Text
            mouseClick(named("checkUpdatesButton"))
            tryCompare(line, "text", "Unable to check for updates.", 5000)
            verify(line.visible)
            const button = named("checkUpdatesButton") as Button
            compare(button.text, "Check now")
            verify(button.enabled, "the user may try again at once")
            shot("about-status-check-failed")
        }

        function test_legal_card_at_two_widths_data() {
            return [{ tag: "1280", width: 1280 }, { tag: "500", width: 500 }]
        }

        function test_legal_card_at_two_widths(data) {
            root.shell.width = data.width
            root.shell.height = 1040
            openAbout()
            tryCompare(root.shell, "width", data.width)
            mouseClick(named("legalNoticeLink"))
            const area = scrollArea()
            tryVerify(() => Math.abs(area.contentY - Math.max(0, area.contentHeight - area.height)) < 1, 3000,
                      "scrolled to the end")
            shot("about-legal-card-" + data.tag)
            // Narrow, the card is taller than the window: its top as well.
            const card = named("legalCard") as Item
            const cardTop = card.mapToItem(area.contentItem, 0, 0).y
            if (cardTop < area.contentY) {
                area.contentY = cardTop
                shot("about-legal-card-" + data.tag + "-top")
            }
        }

        function test_gamepad_walk() {
            openSettings()
            Gamepad.start(this, QmlTestSupport, SdlGamepadKeyNavigation)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.LeftShoulder,
                          () => ui.settings().category === "about" && ui.railItem("about").activeFocus, "LB wraps to about")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => named("checkUpdatesButton").activeFocus,
                          "D-pad right enters the page at the check button")
            // A is Space here: the button presses while A is held and clicks
            // when it is let go.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => named("checkUpdatesButton").down, "A presses")
            tryCompare(named("updateStatusLine"), "text", "Unable to check for updates.", 5000)
            for (const name of ["websiteLink", "videoChannelLink", "chatGroupLink", "submitIssueLink", "legalNoticeLink"])
                Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => named(name).activeFocus, "D-pad down to " + name)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadUp, () => named("submitIssueLink").activeFocus, "D-pad up")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => named("submitIssueLink").down, "A presses")
            tryVerify(() => QmlTestSupport.openedUrls().length === 1, 3000, "the link opened")
            compare(QmlTestSupport.openedUrls()[0], named("aboutPage").issueUrl)
            verify(named("submitIssueLink").visualFocus, "the gamepad's focus is drawn")
        }
    }
}
