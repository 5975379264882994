import QtQuick
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import SdlGamepadKeyNavigation 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// A language chosen in the settings' Language box while the settings show:
// the focus stays on the box, the drop-downs are measured again for their
// new texts (none cut), a drop-down whose entries were made anew still
// shows the stored choice, and the About page's update line is translated
// too. Each language from English, by the keyboard, with screenshots of the
// pages changed; German also by the game controller and by the pointer.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    // The widest entry of a drop-down as its own font lays it out.
    TextMetrics {
        id: measure
    }

    TestCase {
        id: switchCase
        name: "LanguageSwitchLive"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(switchCase, QmlTestSupport, () => root.shell)

        // The page's title (its objectName) follows the language: the
        // settings page is known by its kind here.
        function initTestCase() {
            ui.settings = function () {
                const page = ui.stack().currentItem
                compare(page.pageKind, "settings")
                return page
            }
        }

        function init() {
            StreamingPreferences.language = StreamingPreferences.LANG_EN
            verify(StreamingPreferences.retranslate())
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_MANUAL
            StreamingPreferences.overlayMenuPosition = StreamingPreferences.OMP_BUTTON
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 720
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            ui.settle()
        }

        function cleanup() {
            Gamepad.stop(QmlTestSupport, SdlGamepadKeyNavigation)
            if (root.shell !== null) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
            StreamingPreferences.language = StreamingPreferences.LANG_EN
            StreamingPreferences.retranslate()
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function showCategory(key) {
            const list = ui.named(ui.settings(), "categoryList")
            list.positionViewAtIndex(ui.settings().categories.map(entry => entry.key).indexOf(key), ListView.Contain)
            tryVerify(() => ui.railItem(key) !== null, 3000, "the rail's item " + key)
            ui.railItem(key).clicked()
            tryCompare(ui.settings(), "category", key)
            QmlTestSupport.drawFrame(root.shell.contentItem)
        }

        // The page scrolled to the control, as the focus brings it into view.
        function reveal(control) {
            control.forceActiveFocus(Qt.TabFocusReason)
            const scrolling = ui.named(ui.settings(), "autoScrollAnimation")
            tryVerify(() => !scrolling.running, 5000, "scrolled to " + control.objectName)
            QmlTestSupport.drawFrame(root.shell.contentItem)
        }

        function box(rowName) {
            return ui.named(ui.named(ui.settings(), rowName), "choiceBox")
        }

        // The shown entry fits its box: the widest entry, measured now in the
        // box's font, fits between its paddings unless the box is at its
        // limit; and the text the box shows is not wider than the room.
        function checkNotCut(control, label) {
            measure.font = control.font
            let widest = 0
            for (let i = 0; i < control.count; i++) {
                measure.text = control.textAt(i)
                widest = Math.max(widest, Math.ceil(measure.advanceWidth))
            }
            const room = control.width - control.leftPadding - control.rightPadding - (control.indicator ? control.indicator.width : 0)
            if (control.width < control.maximumWidth)
                verify(widest <= room + 1, label + ": the widest entry (" + widest + " px) fits the room of " + room + " px")
            const shown = control.contentItem
            verify(shown.contentWidth <= shown.width + 1,
                   label + ": \"" + control.displayText + "\" drawn " + shown.contentWidth + " px wide in " + shown.width + " px")
        }

        function test_switch_by_keyboard_data() {
            return [
                { tag: "de", code: "de", name: "Deutsch" },
                { tag: "ja", code: "ja", name: "日本語" },
                { tag: "ta", code: "ta", name: "தமிழ்" }
            ]
        }

        function test_switch_by_keyboard(data) {
            ui.named(root.shell, "settingsButton").clicked()
            ui.settle()
            // An update line to translate: the check cannot reach anything here.
            showCategory("about")
            ui.named(ui.settings(), "checkUpdatesButton").clicked()
            const statusLine = ui.named(ui.settings(), "updateStatusLine")
            tryCompare(statusLine, "text", "Unable to check for updates.", 5000)

            showCategory("ui")
            const languageBox = box("languageRow")
            languageBox.forceActiveFocus(Qt.TabFocusReason)
            let target = -1
            for (let i = 0; i < languageBox.count; i++) {
                if (languageBox.textAt(i) === data.name)
                    target = i
            }
            verify(target >= 0, "the list offers " + data.name)
            keyClick(Qt.Key_Space)
            tryVerify(() => languageBox.popup.opened, 3000, "the language list open")
            const steps = target - languageBox.currentIndex
            for (let i = 0; i < Math.abs(steps); i++)
                keyClick(steps > 0 ? Qt.Key_Down : Qt.Key_Up)
            compare(languageBox.highlightedIndex, target)
            keyClick(Qt.Key_Return)
            tryVerify(() => !languageBox.popup.visible, 3000, "the list closed")
            compare(StreamingPreferences.language, languageBox.model.get(target).val)
            // Whatever the switch does later in this turn of the event loop.
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(languageBox.activeFocus, "the focus stays on the Language box, not " + root.shell.activeFocusItem)
            compare(languageBox.displayText, data.name)
            checkNotCut(languageBox, data.tag + " Language")
            ui.windowShot("live-" + data.tag + "-interface")

            showCategory("advanced")
            const overlayBox = box("overlayMenuPositionRow")
            reveal(overlayBox)
            checkNotCut(overlayBox, data.tag + " overlay menu position")
            ui.windowShot("live-" + data.tag + "-advanced")

            showCategory("audio")
            checkNotCut(box("audioConfigRow"), data.tag + " audio layout")
            ui.windowShot("live-" + data.tag + "-audio")

            // Every drop-down of the settings, shown or not.
            for (const choice of QmlTestSupport.findObjects(ui.settings(), "choiceBox"))
                checkNotCut(choice, data.tag + " " + choice.Accessible.name)

            showCategory("display")
            const hdrBox = ui.named(ui.settings(), "hdrBrightnessModeComboBox")
            reveal(hdrBox)
            compare(hdrBox.currentIndex, StreamingPreferences.HBM_MANUAL, "the stored manual mode")
            compare(hdrBox.displayText, qsTranslate("HdrBrightnessCard", "Set brightness manually"))
            verify(ui.named(ui.settings(), "hdrBrightnessGrid").visible)
            ui.windowShot("live-" + data.tag + "-display")

            showCategory("about")
            compare(statusLine.text, qsTranslate("AboutSettingsPage", "Unable to check for updates."))
            verify(statusLine.text !== "Unable to check for updates.", "translated: " + statusLine.text)
            ui.windowShot("live-" + data.tag + "-about")
        }

        // By the pointer, clicked through the X server: the box opens, a
        // click on Deutsch chooses it; the focus stays on the box, and Tab
        // then goes on to the next box, the window display mode.
        function test_switch_by_mouse() {
            ui.named(root.shell, "settingsButton").clicked()
            ui.settle()
            showCategory("ui")
            const languageBox = box("languageRow")
            const nextBox = box("uiDisplayModeRow")
            const click = item => {
                const centre = item.mapToGlobal(item.width / 2, item.height / 2)
                verify(QmlTestSupport.clickOnDisplay(Math.round(centre.x), Math.round(centre.y)), "clicked " + item)
            }
            click(languageBox)
            tryVerify(() => languageBox.popup.opened, 3000, "a click opens the language list")
            let target = -1
            for (let i = 0; i < languageBox.count; i++) {
                if (languageBox.textAt(i) === "Deutsch")
                    target = i
            }
            verify(target >= 0, "the list offers Deutsch")
            const list = languageBox.popup.contentItem
            list.positionViewAtIndex(target, ListView.Contain)
            tryVerify(() => list.itemAtIndex(target) !== null && !list.moving, 3000, "Deutsch in view")
            click(list.itemAtIndex(target))
            tryVerify(() => !languageBox.popup.visible && StreamingPreferences.language === StreamingPreferences.LANG_DE,
                      3000, "a click chooses Deutsch")
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(languageBox.activeFocus, "the focus stays on the Language box, not " + root.shell.activeFocusItem)
            compare(languageBox.displayText, "Deutsch")
            keyClick(Qt.Key_Tab)
            tryVerify(() => nextBox.activeFocus, 3000, "Tab goes on to the next box, not " + root.shell.activeFocusItem)
            ui.windowShot("live-de-interface-mouse")
        }

        // The same choice with a game controller: A opens the list, the
        // D-pad walks it, A chooses; the focus stays on the box.
        function test_switch_by_gamepad() {
            ui.named(root.shell, "settingsButton").clicked()
            ui.settle()
            showCategory("ui")
            const languageBox = box("languageRow")
            Gamepad.start(this, QmlTestSupport, SdlGamepadKeyNavigation)
            languageBox.forceActiveFocus(Qt.TabFocusReason)
            ui.tap(QmlTestSupport.ButtonA, () => languageBox.popup.opened, "A opens the language list")
            // English is shown; Deutsch is the entry above it.
            ui.tap(QmlTestSupport.DpadUp, () => languageBox.highlightedIndex === languageBox.currentIndex - 1, "D-pad up to Deutsch")
            compare(languageBox.textAt(languageBox.highlightedIndex), "Deutsch")
            ui.tap(QmlTestSupport.ButtonA, () => !languageBox.popup.visible && StreamingPreferences.language === StreamingPreferences.LANG_DE,
                   "A chooses Deutsch")
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(languageBox.activeFocus, "the focus stays on the Language box, not " + root.shell.activeFocusItem)
            compare(languageBox.displayText, "Deutsch")
            ui.windowShot("live-de-interface-gamepad")
        }
    }
}
