import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// The interface category in the real window, driven by a virtual game
// controller: a live switch to the German catalogue, every row
// reaching its key of the settings store once the settings are left (the
// address typed on the on-screen keyboard), and the looks of the category,
// its language list, the file dialog over the settings (a widgets dialog,
// tst_interface_page.env) and the report of a picture that cannot be decoded.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: interfaceCase
        name: "InterfaceCategoryWindow"
        when: windowShown

        readonly property var ui: {
            const driver = SettingsWindow.driver(interfaceCase, QmlTestSupport, () => root.shell)
            // The settings view; its title, and with it its object name,
            // follows the language.
            driver.settings = () => {
                interfaceCase.compare(driver.stack().depth, 2)
                return driver.stack().currentItem
            }
            return driver
        }

        function walkTo(control, message) {
            ui.walkTo(control, message, 24)
        }

        function leave() {
            ui.leave(QmlTestSupport.ButtonB)
        }

        function page() {
            return ui.named(ui.settings(), "legacyPage")
        }

        function toggleRow(rowName) {
            const control = ui.named(ui.named(page(), rowName), "toggleSwitch") as Switch
            walkTo(control, rowName)
            const before = control.checked
            ui.tap(QmlTestSupport.ButtonA, () => control.checked !== before, "A switches " + rowName)
        }

        function rowBox(rowName) {
            return ui.named(ui.named(page(), rowName), "choiceBox") as ComboBox
        }

        function openList(rowName) {
            const box = rowBox(rowName)
            walkTo(box, rowName)
            ui.tap(QmlTestSupport.ButtonA, () => box.popup.opened, "A opens the list of " + rowName)
            return box
        }

        function chooseEntry(rowName, index) {
            const box = openList(rowName)
            while (box.highlightedIndex < index) {
                const next = box.highlightedIndex + 1
                ui.tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === next, "D-pad down in the list")
            }
            ui.tap(QmlTestSupport.ButtonA, () => !box.popup.visible, "A chooses")
        }

        function init() {
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.resetBackgroundConfiguration()
            StreamingPreferences.save()
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 900
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            ui.settle()
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
            // The English texts back for the next test.
            if (StreamingPreferences.language !== StreamingPreferences.LANG_AUTO) {
                StreamingPreferences.language = StreamingPreferences.LANG_AUTO
                StreamingPreferences.retranslate()
            }
        }

        function test_language_switch() {
            ui.openCategory("ui")
            const spies = []
            for (const name of ["legacyPage", "basicPage", "displayPage"])
                spies.push(createTemporaryObject(spyComponent, root, { target: ui.named(ui.settings(), name), signalName: "languageChanged" }))
            const title = ui.named(root.shell, "titleRowLabel") as Text
            compare(title.text, "Settings")
            compare(ui.railItem("ui").modelData.title, "Interface")
            verify(!root.shell.clearOnBack)

            const box = openList("languageRow")
            ui.windowShot("interface-language-list")
            ui.tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === 1, "D-pad down to Deutsch")
            ui.tap(QmlTestSupport.ButtonA, () => !box.popup.visible, "A chooses Deutsch")

            compare(StreamingPreferences.language, StreamingPreferences.LANG_DE)
            const counts = []
            for (const spy of spies)
                counts.push(spy.count)
            compare(counts, [1, 1, 1], "the page's signal once, relayed to both pages")
            verify(root.shell.clearOnBack)
            compare(title.text, "Einstellungen", "the toolbar title")
            tryVerify(() => ui.railItem("ui") !== null && ui.railItem("ui").modelData.title === "Oberfläche", 3000, "the rail's titles")
            compare(ui.railItem("audio").modelData.title, "Audio-Einstellungen")
            compare(ui.named(page(), "softwareCard").title, "Softwareeinstellungen")
            compare(ui.named(page(), "languageRow").title, "Sprache")
            compare(box.currentText, "Deutsch")
            compare(box.textAt(0), "Automatisch")
            ui.windowShot("interface-german")

            leave()
            compare(Number(QmlTestSupport.readSetting("language")), StreamingPreferences.LANG_DE)
        }

        function test_rows_reach_the_store() {
            const keys = ["uidisplaymode", "rememberwindowposition", "backgroundsource", "backgroundoverlayopacity",
                          "backgroundimageapi", "connwarnings", "confwarnings", "richpresence", "keepawake",
                          "autoupdatecheck"]
            const before = {}
            for (const key of keys)
                before[key] = String(QmlTestSupport.readSetting(key))
            ui.openCategory("ui")
            ui.windowShot("interface-category")

            chooseEntry("uiDisplayModeRow", 1)
            toggleRow("rememberWindowPositionRow")
            chooseEntry("backgroundSourceRow", 4)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_NONE)

            const slider = ui.named(ui.named(page(), "backgroundOpacityRow"), "percentSlider") as Slider
            walkTo(slider, "the opacity slider")
            ui.tap(QmlTestSupport.DpadRight, () => StreamingPreferences.backgroundOverlayOpacity === 73, "right: one percent up")

            const field = ui.named(page(), "backgroundApiField") as TextField
            walkTo(field, "the address field")
            // The keyboard is made by this first press.
            ui.tap(QmlTestSupport.ButtonX, () => root.shell.gamepadOsk !== null && root.shell.gamepadOsk.opened, "X opens the keyboard")
            const osk = root.shell.gamepadOsk
            Gamepad.typeOnKeyboard(this, QmlTestSupport, osk, ui.focused, "127.0.0.1:9")
            compare(field.text, "127.0.0.1:9")
            tryVerify(() => field.activeFocus, 3000, "the field has the focus back")
            // Stored when the field is left, which also makes it the source.
            for (const row of ["connectionWarningsRow", "configurationWarningsRow", "richPresenceRow", "keepAwakeRow",
                               "autoUpdateCheckRow"])
                toggleRow(row)
            compare(StreamingPreferences.backgroundImageApi, "127.0.0.1:9")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_API)
            ui.windowShot("interface-category-end")
            leave()
            const unchanged = keys.filter(key => String(QmlTestSupport.readSetting(key)) === before[key])
            compare(unchanged, [], "every row's key changed in the store")
            compare(String(QmlTestSupport.readSetting("backgroundimageapi")), "127.0.0.1:9")
            compare(Number(QmlTestSupport.readSetting("backgroundoverlayopacity")), 73)
        }

        // The file dialog over the settings, reached with the controller, and
        // the report of a picture that cannot be decoded.
        function test_local_picture_dialogs() {
            const fake = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/pictures/fake.png"
            verify(QmlTestSupport.writeTextFile(fake, "not a picture"))
            ui.openCategory("ui")
            const dialog = ui.named(page(), "localBackgroundFileDialog")
            const button = ui.named(page(), "chooseImageButton") as Button
            walkTo(button, "Choose image")
            ui.tap(QmlTestSupport.ButtonA, () => dialog.visible, "A opens the file dialog")
            tryVerify(() => QmlTestSupport.exposedWindowTitles().indexOf("Choose a background image") >= 0, 5000,
                      "the dialog's window is shown")
            verify(QmlTestSupport.grabScreen(QmlTestSupport.screenshotPath("settings", "interface-file-dialog")))

            const url = QmlTestSupport.localFileUrl(fake)
            // The choice as the dialog reports it once it has closed.
            dialog.close()
            tryVerify(() => !dialog.visible)
            dialog.file = url
            dialog.accepted()
            const errorDialog = ui.named(page(), "localBackgroundErrorDialog") as Dialog
            tryVerify(() => errorDialog.opened, 5000, "the error is shown")
            compare(errorDialog.text, "Unable to decode the selected image")
            ui.windowShot("interface-local-image-error")
            ui.tap(QmlTestSupport.ButtonA, () => !errorDialog.visible, "A closes the report")
            compare(StreamingPreferences.backgroundImageLocalPath, "")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)
        }
    }
}
