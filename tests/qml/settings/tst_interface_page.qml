import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "../../support/qml/SettingsPage.js" as SettingsPage

// The interface category of the six-category page outside the window, with
// the machine facts as stand-ins and a widgets application behind the file
// dialog (tst_interface_page.env): which rows the facts leave, the language
// list and its switch to the German catalogue, the background
// source choices, the address field, the validation of a local picture and
// the restore of the default background.
Item {
    id: root
    width: 900
    height: 2400

    // A 1x1 PNG picture.
    readonly property string pngBase64: "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"

    Component {
        id: pageComponent
        LegacySettingsPage {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: interfaceCase
        name: "InterfaceCategory"
        when: windowShown

        property var page: null
        readonly property var ui: SettingsPage.driver(interfaceCase, QmlTestSupport, () => interfaceCase.page)

        function makePage() {
            page = createTemporaryObject(pageComponent, root, { category: "ui" })
            verify(page !== null)
            return page
        }

        property var spies: []

        // Spies on the preferences singleton outlive the test by a turn of
        // the event loop; cleanup() lets go of their targets.
        function spy(target, signalName) {
            const made = createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
            spies.push(made)
            return made
        }

        function typeInto(field, text) {
            field.forceActiveFocus(Qt.TabFocusReason)
            for (const character of text)
                keyClick(character)
        }

        function picturePath(name) {
            return QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/pictures/" + name
        }

        function init() {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", true)
            QmlTestSupport.setFact(SystemProperties, "isRunningWayland", false)
            QmlTestSupport.setFact(SystemProperties, "isRunningXWayland", false)
            QmlTestSupport.setFact(SystemProperties, "hasDiscordIntegration", true)
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
            StreamingPreferences.resetBackgroundConfiguration()
        }

        function cleanup() {
            for (const made of spies)
                made.target = null
            spies = []
            // The English texts back for the next test.
            if (StreamingPreferences.language !== StreamingPreferences.LANG_AUTO) {
                StreamingPreferences.language = StreamingPreferences.LANG_AUTO
                StreamingPreferences.retranslate()
            }
        }

        function test_rows_by_machine_facts_data() {
            const windowRows = ["languageRow", "uiDisplayModeRow", "rememberWindowPositionRow"]
            const notices = ["connectionWarningsRow", "configurationWarningsRow", "richPresenceRow", "keepAwakeRow",
                             "autoUpdateCheckRow"]
            return [
                { tag: "desktop on X11", desktop: true, wayland: false, xwayland: false, discord: true,
                  software: windowRows, notifications: notices },
                { tag: "no desktop environment", desktop: false, wayland: false, xwayland: false, discord: true,
                  software: ["languageRow"], notifications: notices },
                { tag: "Wayland", desktop: true, wayland: true, xwayland: false, discord: true,
                  software: ["languageRow", "uiDisplayModeRow"], notifications: notices },
                { tag: "XWayland", desktop: true, wayland: true, xwayland: true, discord: true,
                  software: windowRows, notifications: notices },
                { tag: "no rich presence", desktop: true, wayland: false, xwayland: false, discord: false,
                  software: windowRows,
                  notifications: ["connectionWarningsRow", "configurationWarningsRow", "keepAwakeRow", "autoUpdateCheckRow"] }
            ]
        }

        function test_rows_by_machine_facts(data) {
            QmlTestSupport.setFact(SystemProperties, "hasDesktopEnvironment", data.desktop)
            QmlTestSupport.setFact(SystemProperties, "isRunningWayland", data.wayland)
            QmlTestSupport.setFact(SystemProperties, "isRunningXWayland", data.xwayland)
            QmlTestSupport.setFact(SystemProperties, "hasDiscordIntegration", data.discord)
            makePage()
            compare(ui.shownCards(), ["softwareCard", "backgroundCard", "notificationsCard"])
            compare(ui.shownRows("softwareCard"), data.software)
            compare(ui.shownRows("backgroundCard"), ["backgroundSourceRow", "backgroundOpacityRow", "backgroundApiRow",
                                                  "localBackgroundRow", "restoreBackgroundRow"])
            compare(ui.shownRows("notificationsCard"), data.notifications)
        }

        function test_texts() {
            makePage()
            compare(ui.named("uiDisplayModeRow").description, "Choose how Corvantis opens when the application starts.")
            compare(ui.named("autoUpdateCheckRow").description, "Check for new versions of Corvantis Rq when the app starts.")
            const dialog = ui.named("localBackgroundFileDialog")
            compare(dialog.title, "Choose a background image")
            compare(dialog.nameFilters, ["Image files (*.jpg *.jpeg *.png *.webp *.bmp)"])
            // The three lists line up.
            for (const row of ["languageRow", "uiDisplayModeRow", "backgroundSourceRow"])
                compare(ui.rowBox(row).width, 260, row)
        }

        function test_language_entries() {
            makePage()
            const box = ui.rowBox("languageRow")
            const values = []
            for (let i = 0; i < box.count; i++)
                values.push(box.model.get(i).val)
            compare(values, [0, 4, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24, 29, 31])
            compare(box.textAt(0), "Automatic")
            compare(box.textAt(4), "简体中文")
            compare(box.textAt(24), "தமிழ்")
            compare(box.currentText, "Automatic")
        }

        function test_unlisted_language_shows_automatic() {
            StreamingPreferences.language = StreamingPreferences.LANG_UK
            makePage()
            compare(ui.rowBox("languageRow").currentText, "Automatic")
            compare(StreamingPreferences.language, StreamingPreferences.LANG_UK, "showing the page changes nothing")
        }

        // German stored without its texts loaded: a retranslation would show
        // the catalogue's texts.
        function test_picking_the_stored_language_does_nothing() {
            StreamingPreferences.language = StreamingPreferences.LANG_DE
            makePage()
            const changed = spy(page, "languageChanged")
            compare(ui.rowBox("languageRow").currentText, "Deutsch")
            ui.pickEntry("languageRow", 1)
            compare(changed.count, 0)
            compare(ui.named("softwareCard").title, "Software Settings", "no retranslation")
            compare(StreamingPreferences.language, StreamingPreferences.LANG_DE)
        }

        function test_switch_to_german() {
            makePage()
            const changed = spy(page, "languageChanged")
            const box = ui.rowBox("languageRow")
            ui.pickEntry("languageRow", 1)
            compare(StreamingPreferences.language, StreamingPreferences.LANG_DE)
            compare(changed.count, 1)
            compare(ui.named("softwareCard").title, "Softwareeinstellungen")
            compare(ui.named("languageRow").title, "Sprache")
            compare(box.currentText, "Deutsch")
            compare(box.textAt(0), "Automatisch")
            compare(ui.rowBox("backgroundSourceRow").currentText, "Fotografie (Lorem Picsum)")
        }

        function test_background_source_choice_data() {
            return [
                { tag: "local without a picture", path: "", api: "", index: 3,
                  stored: StreamingPreferences.BGS_PHOTOGRAPHY, changes: 0, dialog: true, field: false },
                { tag: "local with a picture", path: "file:///nowhere/picture.png", api: "", index: 3,
                  stored: StreamingPreferences.BGS_LOCAL, changes: 1, dialog: false, field: false },
                { tag: "address of blanks", path: "", api: "   ", index: 2,
                  stored: StreamingPreferences.BGS_PHOTOGRAPHY, changes: 0, dialog: false, field: true },
                { tag: "address", path: "", api: "http://127.0.0.1:9/a.jpg", index: 2,
                  stored: StreamingPreferences.BGS_API, changes: 1, dialog: false, field: false },
                { tag: "no background", path: "", api: "", index: 4,
                  stored: StreamingPreferences.BGS_NONE, changes: 1, dialog: false, field: false }
            ]
        }

        function test_background_source_choice(data) {
            StreamingPreferences.backgroundImageLocalPath = data.path
            StreamingPreferences.backgroundImageApi = data.api
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_PHOTOGRAPHY
            makePage()
            const dialog = ui.named("localBackgroundFileDialog")
            const field = ui.named("backgroundApiField") as TextField
            const changes = spy(StreamingPreferences, "backgroundConfigurationChanged")
            const box = ui.rowBox("backgroundSourceRow")
            ui.pickEntry("backgroundSourceRow", data.index)
            compare(StreamingPreferences.backgroundSource, data.stored)
            compare(changes.count, data.changes)
            compare(box.currentIndex, data.stored, "the list shows the stored source")
            if (data.field) {
                tryVerify(() => field.activeFocus, 2000, "the address field takes the focus")
                compare(field.focusReason, Qt.TabFocusReason)
            } else {
                verify(!field.activeFocus)
            }
            if (data.dialog) {
                tryVerify(() => dialog.visible, 5000, "the file dialog opens")
                dialog.close()
                tryVerify(() => !dialog.visible)
                compare(StreamingPreferences.backgroundSource, data.stored, "cancelling changes nothing")
            } else {
                verify(!dialog.visible)
            }
        }

        function test_address_field() {
            makePage()
            const field = ui.named("backgroundApiField") as TextField
            const box = ui.rowBox("backgroundSourceRow")
            verify(field.placeholderText.startsWith("https://"))
            typeInto(field, " http://127.0.0.1:9/a.jpg ")
            compare(StreamingPreferences.backgroundImageApi, "", "nothing stored while typing")
            keyClick(Qt.Key_Return)
            compare(StreamingPreferences.backgroundImageApi, "http://127.0.0.1:9/a.jpg")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_API)
            compare(field.text, "http://127.0.0.1:9/a.jpg")
            compare(box.currentText, "Custom API")

            // Emptied and left: Photography.
            field.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Tab)
            verify(!field.activeFocus)
            compare(StreamingPreferences.backgroundImageApi, "")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)
            compare(box.currentText, "Photography (Lorem Picsum)")

            // A change from elsewhere shows while the field is not in use...
            StreamingPreferences.backgroundImageApi = "http://127.0.0.1:9/b.jpg"
            compare(field.text, "http://127.0.0.1:9/b.jpg")
            StreamingPreferences.resetBackgroundConfiguration()
            compare(field.text, "")
            // ...and leaves what the user is typing alone.
            typeInto(field, "http://127.0.0.1:9/c")
            StreamingPreferences.backgroundImageApi = "http://127.0.0.1:9/b.jpg"
            StreamingPreferences.resetBackgroundConfiguration()
            compare(field.text, "http://127.0.0.1:9/c")
            compare(StreamingPreferences.backgroundImageApi, "")
        }

        // Passing through the field without editing it keeps a chosen picture.
        function test_address_field_passed_through() {
            StreamingPreferences.backgroundImageLocalPath = "file:///nowhere/picture.png"
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_LOCAL)
            makePage()
            const field = ui.named("backgroundApiField") as TextField
            const changes = spy(StreamingPreferences, "backgroundConfigurationChanged")
            field.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(!field.activeFocus)
            compare(changes.count, 0)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_LOCAL)
        }

        // A picture accepted in the file dialog, named in capitals.
        function test_local_picture_accepted() {
            const path = picturePath("PICTURE.PNG")
            verify(QmlTestSupport.writeBase64File(path, root.pngBase64))
            const url = QmlTestSupport.localFileUrl(path)
            makePage()
            const dialog = ui.named("localBackgroundFileDialog")
            const changes = spy(StreamingPreferences, "backgroundConfigurationChanged")
            const button = ui.named("chooseImageButton") as Button
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => dialog.visible, 5000, "the file dialog opens")
            // The choice as the dialog reports it once it has closed.
            dialog.close()
            tryVerify(() => !dialog.visible)
            dialog.file = url
            dialog.accepted()
            compare(StreamingPreferences.backgroundImageLocalPath, url)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_LOCAL)
            compare(changes.count, 1)
            compare(ui.rowBox("backgroundSourceRow").currentText, "Local image")
            verify(!ui.named("localBackgroundErrorDialog").visible)
        }

        function test_local_picture_refused_data() {
            return [
                { tag: "text named png", file: "fake.png", content: "not a picture",
                  error: "Unable to decode the selected image" },
                { tag: "missing file", file: "missing.jpg", error: "The selected image file is unavailable" },
                { tag: "gif", file: "moving.gif", content: "GIF89a", error: "Unsupported image format" },
                { tag: "web address", url: "http://127.0.0.1:9/a.png",
                  error: "Only local image files can be used as backgrounds" }
            ]
        }

        function test_local_picture_refused(data) {
            let url = data.url
            if (url === undefined) {
                const path = picturePath(data.file)
                if (data.content !== undefined)
                    verify(QmlTestSupport.writeTextFile(path, data.content))
                url = QmlTestSupport.localFileUrl(path)
            }
            makePage()
            const errorDialog = ui.named("localBackgroundErrorDialog") as Dialog
            const changes = spy(StreamingPreferences, "backgroundConfigurationChanged")
            page.applyLocalBackgroundImage(url)
            tryVerify(() => errorDialog.opened, 3000, "the error is shown")
            compare(errorDialog.text, data.error)
            const message = QmlTestSupport.findObject(errorDialog, "message") as Text
            verify(message !== null)
            compare(message.text, data.error)
            compare(message.textFormat, Text.PlainText)
            compare(changes.count, 0)
            compare(StreamingPreferences.backgroundImageLocalPath, "")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)
            errorDialog.close()
            tryVerify(() => !errorDialog.visible)
        }

        function test_restore_default() {
            StreamingPreferences.backgroundImageApi = "http://127.0.0.1:9/a.jpg"
            StreamingPreferences.backgroundImageLocalPath = "file:///nowhere/picture.png"
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_NONE
            StreamingPreferences.backgroundOverlayOpacity = 30
            makePage()
            const slider = QmlTestSupport.findObject(ui.named("backgroundOpacityRow"), "percentSlider") as Slider
            const label = QmlTestSupport.findObject(ui.named("backgroundOpacityRow"), "percentLabel") as Text
            compare(label.text, "30%")
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(StreamingPreferences.backgroundOverlayOpacity, 31)
            compare(ui.rowBox("backgroundSourceRow").currentText, "No background")
            compare((ui.named("backgroundApiField") as TextField).text, "http://127.0.0.1:9/a.jpg")

            mouseClick(ui.named("restoreBackgroundButton"))
            compare(label.text, "72%")
            compare(slider.value, 72)
            compare(ui.rowBox("backgroundSourceRow").currentText, "Photography (Lorem Picsum)")
            compare((ui.named("backgroundApiField") as TextField).text, "")
            // What the settings view writes when it is left.
            StreamingPreferences.save()
            compare(Number(QmlTestSupport.readSetting("backgroundoverlayopacity")), 72)
            compare(Number(QmlTestSupport.readSetting("backgroundsource")), StreamingPreferences.BGS_PHOTOGRAPHY)
            compare(String(QmlTestSupport.readSetting("backgroundimageapi")), "")
            compare(String(QmlTestSupport.readSetting("backgroundimagelocalpath")), "")
        }
    }
}
