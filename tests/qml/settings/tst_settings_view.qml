import QtQuick
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui"
import "qrc:/gui/theme"

// The settings page outside the window (the machine facts are stand-ins):
// both layouts, the background, the category list and paging, the focus
// rules between rail and content, the page stacking, the relays of the
// pages' signals, and the save on destruction.
Item {
    id: root
    width: 1280
    height: 720

    // Stands for the page stack: the keys the page leaves unaccepted.
    FocusScope {
        id: stack
        anchors.fill: parent
        focus: true

        property var passedKeys: []
        Keys.onPressed: event => passedKeys.push(event.key)

        // Another page's control: the focus away from the settings page.
        Item {
            id: elsewhere
            activeFocusOnTab: true
        }
    }

    Component {
        id: viewComponent
        SettingsView {
            anchors.fill: parent
        }
    }

    // A window that has fetched a background picture, as the application
    // window offers it to its pages.
    Component {
        id: pictureWindowComponent
        Window {
            property string backgroundImageUrl: "qrc:/res/moon-mask.png"
            property alias view: pictureView
            width: 900
            height: 600
            visible: true

            SettingsView {
                id: pictureView
                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: basicRelay
        signalName: "languageChanged"
    }
    SignalSpy {
        id: displayRelay
        signalName: "languageChanged"
    }
    SignalSpy {
        id: viewRelay
        signalName: "languageChanged"
    }

    TestCase {
        id: viewCase
        name: "SettingsView"
        when: windowShown

        property var view: null

        function named(name) {
            const found = QmlTestSupport.findObject(view, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function railItem(key) {
            const list = named("categoryList")
            return list.itemAtIndex(named("categoryRail").indexOf(key))
        }

        function makeView() {
            view = createTemporaryObject(viewComponent, stack)
            verify(view !== null)
            view.forceActiveFocus()
            tryVerify(() => railItem("basic") !== null && railItem("basic").activeFocus, 2000, "the rail holds the focus")
            // The rail makes the rest of its items when it is laid out.
            QmlTestSupport.drawFrame(view)
            return view
        }

        function init() {
            QmlTestSupport.setFact(SystemProperties, "usbForwardingAvailable", true)
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_PHOTOGRAPHY
            StreamingPreferences.backgroundOverlayOpacity = 72
            root.width = 1280
            root.height = 720
            stack.passedKeys = []
        }

        function cleanup() {
            view = null
        }

        function test_layout_data() {
            // Rows run on one page in order, so each also shows the live switch.
            return [
                { tag: "860 px: side rail", width: 860, compact: false },
                { tag: "859 px: tab strip", width: 859, compact: true },
                { tag: "back to 860 px", width: 860, compact: false },
                { tag: "1280 px", width: 1280, compact: false },
                { tag: "800 px", width: 800, compact: true }
            ]
        }

        function test_layout(data) {
            if (view === null || data.tag === "860 px: side rail")
                makeView()
            root.width = data.width
            compare(view.width, data.width)
            compare(view.compact, data.compact)
            const body = named("settingsBody")
            compare(body.x, 16)
            compare(body.y, 72)
            compare(body.width, data.width - 32)
            compare(body.height, root.height - 72 - 8)
            const panel = named("railBackground")
            const rail = named("categoryRail")
            const area = named("settingsScrollArea")
            compare(rail.compact, data.compact)
            compare(panel.x, 0)
            compare(panel.y, 0)
            compare(panel.radius, 0)
            compare(panel.border.width, 1)
            verify(Qt.colorEqual(panel.color, Theme.surfaceLayer))
            if (data.compact) {
                compare(panel.width, body.width)
                compare(panel.height, 52)
                compare(rail.height, 44)
                compare(area.x, 0)
                compare(area.y, 52 + 12, "content 12 px below the strip")
            } else {
                compare(panel.width, 208)
                compare(panel.height, body.height)
                compare(rail.width, 200)
                compare(area.x, 208 + 16, "content 16 px right of the panel")
                compare(area.y, 0)
            }
            compare(area.x + area.width, body.width)
            compare(area.y + area.height, body.height)
        }

        function test_background_data() {
            return [
                { tag: "photograph, default opacity", source: StreamingPreferences.BGS_PHOTOGRAPHY, opacity: 72, shown: true },
                { tag: "opacity 0", source: StreamingPreferences.BGS_PHOTOGRAPHY, opacity: 0, shown: true },
                { tag: "opacity 100", source: StreamingPreferences.BGS_PHOTOGRAPHY, opacity: 100, shown: true },
                { tag: "local picture", source: StreamingPreferences.BGS_LOCAL, opacity: 40, shown: true },
                { tag: "none hides picture and layer", source: StreamingPreferences.BGS_NONE, opacity: 72, shown: false }
            ]
        }

        function test_background(data) {
            makeView()
            StreamingPreferences.backgroundSource = data.source
            StreamingPreferences.backgroundOverlayOpacity = data.opacity
            const picture = named("settingsPicture")
            const scrim = named("settingsScrim")
            compare(picture.visible, data.shown)
            compare(scrim.visible, data.shown)
            compare(String(picture.source), "qrc:/res/kesh.svg", "no window picture: the default one")
            compare(picture.fillMode, Image.PreserveAspectCrop)
            compare(picture.z, -2)
            compare(scrim.z, -1)
            compare(picture.width, view.width)
            compare(scrim.height, view.height)
            verify(Qt.colorEqual(scrim.color, Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, data.opacity / 100)))
        }

        function test_overlay_follows_the_preference_live() {
            makeView()
            const scrim = named("settingsScrim")
            for (const opacity of [10, 55, 100, 0]) {
                StreamingPreferences.backgroundOverlayOpacity = opacity
                compare(scrim.color.a, opacity / 100, "opacity " + opacity)
            }
        }

        function test_window_picture_is_used() {
            const win = createTemporaryObject(pictureWindowComponent, null)
            const picture = QmlTestSupport.findObject(win.view, "settingsPicture") as Image
            compare(String(picture.source), "qrc:/res/moon-mask.png")
            win.backgroundImageUrl = ""
            compare(String(picture.source), "qrc:/res/kesh.svg", "empty again: the default picture")
            win.close()
        }

        function test_categories_data() {
            return [
                { tag: "with USB forwarding", usb: true, count: 11, afterGamepad: "peripherals" },
                { tag: "without USB forwarding", usb: false, count: 10, afterGamepad: "advanced" }
            ]
        }

        function test_categories(data) {
            QmlTestSupport.setFact(SystemProperties, "usbForwardingAvailable", data.usb)
            makeView()
            compare(view.rawCategories.length, 11)
            compare(view.categories.length, data.count)
            compare(view.categories.map(entry => entry.key).indexOf("peripherals") >= 0, data.usb)
            compare(view.categories[0].title, "Streaming")
            compare(view.categories[0].icon, "qrc:/res/fluent/cat-basic.svg")
            compare(named("categoryList").count, data.count)

            view.category = "gamepad"
            railItem("gamepad").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_PageDown)
            compare(view.category, data.afterGamepad)
            verify(railItem(data.afterGamepad).activeFocus)
        }

        function test_paging_wraps_data() {
            return [
                { tag: "PageDown on about", from: "about", key: Qt.Key_PageDown, to: "basic" },
                { tag: "PageUp on basic", from: "basic", key: Qt.Key_PageUp, to: "about" },
                { tag: "PageDown from the content", from: "display", key: Qt.Key_PageDown, to: "audio", fromContent: true }
            ]
        }

        function test_paging_wraps(data) {
            makeView()
            view.category = data.from
            if (data.fromContent) {
                view.focusContent()
                verify(!named("categoryRail").railFocused)
            }
            named("settingsScrollArea").contentY = 30
            keyClick(data.key)
            compare(view.category, data.to)
            tryVerify(() => railItem(data.to) !== null && railItem(data.to).activeFocus, 1000, "the new item holds the focus")
            verify(railItem(data.to).visualFocus)
            compare(named("settingsScrollArea").contentY, 0)
            compare(stack.passedKeys, [], "paging keys are the page's")
        }

        function test_escape_in_two_steps() {
            makeView()
            view.category = "display"
            railItem("display").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            const control = named("windowModeComboBox")
            verify(control.activeFocus, "Right on the rail went into the content")
            keyClick(Qt.Key_Escape)
            verify(railItem("display").activeFocus, "Escape in the content: back to the rail")
            compare(stack.passedKeys, [])
            keyClick(Qt.Key_Escape)
            compare(stack.passedKeys, [Qt.Key_Escape], "Escape on the rail goes on to the stack")
        }

        function test_focus_content_per_category_data() {
            return [
                { tag: "basic", key: "basic", control: "resolutionComboBox" },
                { tag: "display", key: "display", control: "windowModeComboBox" },
                { tag: "audio (legacy page)", key: "audio", control: "audioConfigRow" },
                { tag: "input (legacy page)", key: "input", control: "absoluteMouseRow" },
                { tag: "ecosystem", key: "ecosystem", control: "aboutNavButton" },
                { tag: "about", key: "about", control: "checkUpdatesButton" },
                { tag: "peripherals", key: "peripherals", control: "usbForwardingToggle" }
            ]
        }

        function test_focus_content_per_category(data) {
            makeView()
            railItem(data.key).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(view.category, data.key)
            verify(named(data.control).activeFocus, "the first control of the page shown")
        }

        function test_focus_content_without_a_control_keeps_the_focus() {
            makeView()
            // A category that no page shows: nothing focusable in the content.
            view.category = "none"
            const item = railItem("basic")
            item.forceActiveFocus(Qt.TabFocusReason)
            view.focusContent()
            verify(item.activeFocus)
        }

        function test_focus_forced_onto_the_page() {
            makeView()
            view.category = "audio"
            railItem("audio").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            const control = named("audioConfigRow")
            verify(control.activeFocus)
            elsewhere.forceActiveFocus()
            verify(!view.activeFocus)
            view.forceActiveFocus()
            verify(control.activeFocus, "a child that held the focus gets it back")
        }

        function test_page_stacking_data() {
            return [
                { tag: "basic", key: "basic", shown: "basicPage" },
                { tag: "display", key: "display", shown: "displayPage" },
                { tag: "input", key: "input", shown: "legacyPage" },
                { tag: "ecosystem", key: "ecosystem", shown: "ecosystemPage" },
                { tag: "about", key: "about", shown: "aboutPage" },
                { tag: "peripherals", key: "peripherals", shown: "peripheralsPage" }
            ]
        }

        function test_page_stacking(data) {
            makeView()
            view.category = data.key
            const area = named("settingsScrollArea")
            // Columns size themselves when they are laid out.
            tryVerify(() => named(data.shown).height > 0, 1000, data.shown + " shows")
            let y = 0
            for (const name of ["basicPage", "displayPage", "legacyPage", "ecosystemPage", "aboutPage", "peripheralsPage"]) {
                const page = named(name)
                compare(page.y, y, name + " starts where the pages before it end")
                compare(page.width, area.width)
                if (name === data.shown) {
                    verify(page.height > 0, name + " shows")
                    compare(page.height, page.implicitHeight)
                } else {
                    compare(page.height, 0, name + " is hidden")
                }
                y += page.height
            }
            const shown = named(data.shown)
            compare(shown.y, 0, "the page shown sits at the top")
            compare(area.contentHeight, shown.height + 24)
            compare(named("legacyPage").category, data.key)
        }

        function test_language_relay() {
            makeView()
            basicRelay.target = named("basicPage")
            displayRelay.target = named("displayPage")
            viewRelay.target = view
            basicRelay.clear()
            displayRelay.clear()
            viewRelay.clear()
            named("legacyPage").languageChanged()
            compare(viewRelay.count, 1)
            compare(basicRelay.count, 1)
            compare(displayRelay.count, 1)
        }

        function test_ecosystem_link_to_about() {
            makeView()
            view.category = "ecosystem"
            named("settingsScrollArea").contentY = 20
            named("ecosystemPage").aboutRequested()
            compare(view.category, "about")
            verify(railItem("about").activeFocus)
            compare(named("settingsScrollArea").contentY, 0)
        }

        function test_about_scrolls_to_end() {
            makeView()
            // A short window, so that even the one-control page scrolls.
            root.height = 120
            view.category = "about"
            const area = named("settingsScrollArea")
            tryVerify(() => named("aboutPage").height > 0)
            const end = area.contentHeight - area.height
            verify(end > 0)
            named("aboutPage").scrollToEndRequested()
            tryCompare(area, "contentY", end)
        }

        function test_destruction_saves() {
            makeView()
            const vsync = !StreamingPreferences.enableVsync
            StreamingPreferences.enableVsync = vsync
            StreamingPreferences.audioConfig = StreamingPreferences.AC_51_SURROUND
            view.destroy()
            tryVerify(() => String(QmlTestSupport.readSetting("vsync")) === String(vsync), 2000, "saved on destruction")
            compare(Number(QmlTestSupport.readSetting("audiocfg")), StreamingPreferences.AC_51_SURROUND)
            StreamingPreferences.audioConfig = StreamingPreferences.AC_STEREO
            // Every preference the object has reaches the store under its keys.
            const keys = QmlTestSupport.storedSettingKeys()
            const keysOf = QmlTestSupport.preferenceKeys(StreamingPreferences)
            verify(Object.keys(keysOf).length > 50, "the preferences' properties")
            const unstored = Object.keys(keysOf).filter(name => keysOf[name].length === 0)
            compare(unstored, [], "preferences that reach no key")
            const missing = Object.keys(keysOf).filter(name => keysOf[name].some(key => keys.indexOf(key) < 0))
            compare(missing, [], "preferences whose keys the store lacks")
            verify(keys.indexOf("defaultver") >= 0, "the store holds its version")
        }
    }
}
