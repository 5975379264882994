import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow

// The interface category in the real window, driven by a virtual game
// controller: a live switch to the runner's German test catalogue, every row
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

        function named(root_, name) {
            const found = QmlTestSupport.findObject(root_, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named(root.shell, "stackView") as StackView
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        // The settings view; its title follows the language.
        function settings() {
            compare(stack().depth, 2)
            return stack().currentItem
        }

        function railItem(key) {
            const list = QmlTestSupport.findObject(settings(), "categoryList") as ListView
            const keys = settings().categories.map(entry => entry.key)
            return list.itemAtIndex(keys.indexOf(key))
        }

        function focused() {
            return root.shell.activeFocusItem
        }

        function windowShot(name) {
            waitForRendering(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("settings", name)), name)
        }

        // Press and release, then wait for what the press does.
        function tap(button, condition, message) {
            Gamepad.press(this, QmlTestSupport, button, () => QmlTestSupport.gamepadButtonTakenIn(button, true), message)
            tryVerify(condition, 3000, message)
        }

        // Opens the settings from the toolbar, walks the rail to the category
        // and enters its content with D-pad right.
        function openCategory(key) {
            named(root.shell, "settingsButton").clicked()
            settle()
            tryVerify(() => railItem("basic") !== null && railItem("basic").activeFocus, 3000, "the rail's current item")
            for (let steps = 0; !railItem(key).activeFocus && steps < 12; steps++) {
                const before = focused()
                tap(QmlTestSupport.DpadDown, () => focused() !== before, "D-pad down on the rail")
            }
            verify(railItem(key).activeFocus, "the rail reached " + key)
            const rail = focused()
            tap(QmlTestSupport.DpadRight, () => focused() !== rail, "D-pad right enters the content")
            compare(settings().category, key)
        }

        // D-pad down through the focus chain until `control` has the focus.
        function walkTo(control, message) {
            for (let steps = 0; !control.activeFocus && steps < 24; steps++) {
                const before = focused()
                tap(QmlTestSupport.DpadDown, () => focused() !== before, "D-pad down to " + message)
            }
            verify(control.activeFocus, "reached " + message)
        }

        function page() {
            return named(settings(), "legacyPage")
        }

        function toggleRow(rowName) {
            const control = named(named(page(), rowName), "toggleSwitch") as Switch
            walkTo(control, rowName)
            const before = control.checked
            tap(QmlTestSupport.ButtonA, () => control.checked !== before, "A switches " + rowName)
        }

        function rowBox(rowName) {
            return named(named(page(), rowName), "choiceBox") as ComboBox
        }

        function openList(rowName) {
            const box = rowBox(rowName)
            walkTo(box, rowName)
            tap(QmlTestSupport.ButtonA, () => box.popup.opened, "A opens the list of " + rowName)
            return box
        }

        function chooseEntry(rowName, index) {
            const box = openList(rowName)
            while (box.highlightedIndex < index) {
                const next = box.highlightedIndex + 1
                tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === next, "D-pad down in the list")
            }
            tap(QmlTestSupport.ButtonA, () => !box.popup.visible, "A chooses")
        }

        function leave() {
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack().depth === 2 && !stack().busy
                          && railItem(settings().category).activeFocus, "B to the rail")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack().depth === 1 && !stack().busy, "B leaves")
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
            settle()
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
            openCategory("ui")
            const spies = []
            for (const name of ["legacyPage", "basicPage", "displayPage"])
                spies.push(createTemporaryObject(spyComponent, root, { target: named(settings(), name), signalName: "languageChanged" }))
            const title = named(root.shell, "titleRowLabel") as Text
            compare(title.text, "Settings")
            compare(railItem("ui").modelData.title, "Interface")
            verify(!root.shell.clearOnBack)

            const box = openList("languageRow")
            windowShot("interface-language-list")
            tap(QmlTestSupport.DpadDown, () => box.highlightedIndex === 1, "D-pad down to Deutsch")
            tap(QmlTestSupport.ButtonA, () => !box.popup.visible, "A chooses Deutsch")

            compare(StreamingPreferences.language, StreamingPreferences.LANG_DE)
            const counts = []
            for (const spy of spies)
                counts.push(spy.count)
            compare(counts, [1, 1, 1], "the page's signal once, relayed to both pages")
            verify(root.shell.clearOnBack)
            compare(title.text, "Einstellungen", "the toolbar title")
            tryVerify(() => railItem("ui") !== null && railItem("ui").modelData.title === "Oberfläche", 3000, "the rail's titles")
            compare(railItem("audio").modelData.title, "Ton")
            compare(named(page(), "softwareCard").title, "Software-Einstellungen")
            compare(named(page(), "languageRow").title, "Sprache")
            compare(box.currentText, "Deutsch")
            compare(box.textAt(0), "Automatisch")
            windowShot("interface-german")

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
            openCategory("ui")
            windowShot("interface-category")

            chooseEntry("uiDisplayModeRow", 1)
            toggleRow("rememberWindowPositionRow")
            chooseEntry("backgroundSourceRow", 4)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_NONE)

            const slider = named(named(page(), "backgroundOpacityRow"), "percentSlider") as Slider
            walkTo(slider, "the opacity slider")
            tap(QmlTestSupport.DpadRight, () => StreamingPreferences.backgroundOverlayOpacity === 73, "right: one percent up")

            const field = named(page(), "backgroundApiField") as TextField
            walkTo(field, "the address field")
            const osk = root.shell.gamepadOsk
            tap(QmlTestSupport.ButtonX, () => osk.opened, "X opens the keyboard")
            Gamepad.typeOnKeyboard(this, QmlTestSupport, osk, focused, "127.0.0.1:9")
            compare(field.text, "127.0.0.1:9")
            tryVerify(() => field.activeFocus, 3000, "the field has the focus back")
            // Stored when the field is left, which also makes it the source.
            for (const row of ["connectionWarningsRow", "configurationWarningsRow", "richPresenceRow", "keepAwakeRow",
                               "autoUpdateCheckRow"])
                toggleRow(row)
            compare(StreamingPreferences.backgroundImageApi, "127.0.0.1:9")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_API)
            windowShot("interface-category-end")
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
            openCategory("ui")
            const dialog = named(page(), "localBackgroundFileDialog")
            const button = named(page(), "chooseImageButton") as Button
            walkTo(button, "Choose image")
            tap(QmlTestSupport.ButtonA, () => dialog.visible, "A opens the file dialog")
            tryVerify(() => QmlTestSupport.exposedWindowTitles().indexOf("Choose a background image") >= 0, 5000,
                      "the dialog's window is shown")
            verify(QmlTestSupport.grabScreen(QmlTestSupport.screenshotPath("settings", "interface-file-dialog")))

            const url = QmlTestSupport.localFileUrl(fake)
            // The choice as the dialog reports it once it has closed.
            dialog.close()
            tryVerify(() => !dialog.visible)
            dialog.file = url
            dialog.accepted()
            const errorDialog = named(page(), "localBackgroundErrorDialog") as Dialog
            tryVerify(() => errorDialog.opened, 5000, "the error is shown")
            compare(errorDialog.text, "Unable to decode the selected image")
            windowShot("interface-local-image-error")
            tap(QmlTestSupport.ButtonA, () => !errorDialog.visible, "A closes the report")
            compare(StreamingPreferences.backgroundImageLocalPath, "")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)
        }
    }
}
