import QtQuick
import QtTest
import StreamingPreferences 1.0
import QmlTestSupport 1.0
import "../../../gui"

// A menu is as wide as its longest entry: German and Tamil names of the
// wallpaper menu's entries are shown whole, not cut with an ellipsis.
Item {
    id: root
    width: 1000
    height: 600

    Component {
        id: menuComponent
        WallpaperMenu {}
    }

    TestCase {
        name: "MenuWidths"
        when: windowShown

        function cleanupTestCase() {
            StreamingPreferences.language = StreamingPreferences.LANG_EN
            StreamingPreferences.retranslate()
        }

        function test_wallpaper_menu_entries_are_whole_data() {
            return [
                { tag: "en", language: StreamingPreferences.LANG_EN },
                { tag: "de", language: StreamingPreferences.LANG_DE },
                { tag: "ja", language: StreamingPreferences.LANG_JA },
                { tag: "ta", language: StreamingPreferences.LANG_TA },
                { tag: "he", language: StreamingPreferences.LANG_HE }
            ]
        }

        function test_wallpaper_menu_entries_are_whole(data) {
            StreamingPreferences.language = data.language
            verify(StreamingPreferences.retranslate())
            const menu = createTemporaryObject(menuComponent, root)
            menu.popup(10, 10)
            tryCompare(menu, "opened", true)
            for (const name of ["saveWallpaperItem", "refreshWallpaperItem"]) {
                const entry = QmlTestSupport.findObject(menu.contentItem, name) || menu.itemAt(name === "saveWallpaperItem" ? 0 : 1)
                const text = QmlTestSupport.findObject(entry, "entryText")
                verify(text !== null, name)
                if (data.tag !== "en")
                    verify(text.text !== (name === "saveWallpaperItem" ? "Save wallpaper" : "Refresh wallpaper"), "translated")
                verify(!text.truncated, name + " cut: " + text.text + " (" + text.implicitWidth + " > " + text.width + ")")
                verify(text.implicitWidth <= text.width + 0.5, name + ": " + text.implicitWidth + " > " + text.width)
            }
            QmlTestSupport.drawFrame(menu.contentItem)
            grabImage(root).save(QmlTestSupport.screenshotPath("dialogs", "wallpaper-menu-" + data.tag))
            menu.close()
            tryCompare(menu, "visible", false)
        }
    }
}
