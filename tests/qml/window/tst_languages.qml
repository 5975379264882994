import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppPage.js" as AppPage

// The real window in languages of other scripts and long words: switched
// while it shows, the visible page follows at once; the host page, the app
// page, a dialog over it and the settings are grabbed in each language for
// review (build/screenshots/languages/), and a right-to-left language lays
// the window out mirrored.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property int hostPort: 0

    // A rail title laid out with breaks between words only.
    Text {
        id: wordMeasure
        visible: false
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }

    TestCase {
        id: testCase
        name: "Languages"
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

        function windowShot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("languages", name)), name)
        }

        readonly property var languageCodes: ["auto", "en", "fr", "zh_CN", "de", "nb_NO", "ru", "es", "ja", "vi", "th",
            "ko", "hu", "nl", "sv", "tr", "uk", "zh_TW", "pt", "pt_BR", "el", "it", "hi", "pl", "cs", "he", "ckb", "lt",
            "et", "bg", "eo", "ta"]

        function switchTo(language) {
            StreamingPreferences.language = language
            verify(StreamingPreferences.retranslate())
        }

        // The centre of an item, in window coordinates.
        function centreX(item) {
            return item.mapToItem(null, item.width / 2, 0).x
        }

        function initTestCase() {
            root.hostPort = QmlTestSupport.startPairedTestHost("Test Host", {
                uuid: AppPage.freshUuid(),
                host_name: "Test Host",
                apps: [
                    { id: 1, title: "Desktop", color: "#2f6fdf" },
                    { id: 2, title: "Steamy Racer", color: "#df5f2f" },
                    { id: 3, title: "Puzzle Garden", color: "#5faf3f" }
                ]
            })
            verify(root.hostPort !== 0, "test host started")
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppPage.openShell(this)
            root.shell.width = 1280
            root.shell.height = 720
            settle()
        }

        function cleanupTestCase() {
            switchTo(StreamingPreferences.LANG_EN)
            root.shell.visible = false
            root.shell.destroy()
            QmlTestSupport.stopTestHost()
        }

        // The rail's titles wrap at word boundaries and inside a word only
        // when the word alone is wider than the rail: a translation must not
        // bring such a word (it would show broken in two, as "ANZEIGEEINSTELL"
        // over "UNGEN"). Every language, each title measured in the bold of
        // the current category.
        function test_rail_titles_break_between_words() {
            const faults = []
            for (let language = StreamingPreferences.LANG_EN; language <= StreamingPreferences.LANG_TA; language++) {
                switchTo(language)
                named(root.shell, "settingsButton").clicked()
                settle()
                const list = named(stack().currentItem, "categoryList")
                tryVerify(() => list.count >= 10 && list.itemAtIndex(list.count - 1) !== null, 5000, "the rail's items")
                for (let i = 0; i < list.count; i++) {
                    const title = named(list.itemAtIndex(i), "categoryText")
                    // Laid out again where lines may break only between
                    // words (Qt's own rules: spaces, after hyphens, Thai
                    // and CJK word boundaries): a line wider than the rail
                    // is a word that would be cut.
                    wordMeasure.font = title.font
                    wordMeasure.font.weight = Font.ExtraBold
                    wordMeasure.width = title.width
                    wordMeasure.text = title.text
                    if (wordMeasure.contentWidth > title.width + 0.5)
                        faults.push(languageCodes[StreamingPreferences.language] + " \"" + title.text + "\" ("
                                    + Math.ceil(wordMeasure.contentWidth) + " px of " + title.width + ")")
                }
                stack().pop(null)
                settle()
            }
            switchTo(StreamingPreferences.LANG_EN)
            for (const fault of faults)
                console.warn("rail title with a word wider than the rail: " + fault)
            compare(faults.length, 0, "rail titles with a word wider than the rail: " + faults.join("; "))
        }

        function test_languages_data() {
            return [
                { tag: "zh_CN", language: StreamingPreferences.LANG_ZH_CN, rtl: false },
                { tag: "ja", language: StreamingPreferences.LANG_JA, rtl: false },
                { tag: "he", language: StreamingPreferences.LANG_HE, rtl: true },
                { tag: "ta", language: StreamingPreferences.LANG_TA, rtl: false },
                { tag: "de", language: StreamingPreferences.LANG_DE, rtl: false },
            ]
        }

        function test_languages(data) {
            switchTo(StreamingPreferences.LANG_EN)
            tryCompare(named(root.shell, "titleRowLabel"), "text", "Computers")
            const settingsButton = named(root.shell, "settingsButton")
            // Layouts follow a direction change when they are next polished.
            tryVerify(() => centreX(settingsButton) > root.shell.width / 2, 5000, "the settings button on the right in English")

            // The host page, switched while it shows.
            switchTo(data.language)
            const title = named(root.shell, "titleRowLabel")
            verify(title.text !== "Computers" && title.text.length > 0, "the page title follows at once: " + title.text)
            compare(Qt.application.layoutDirection, data.rtl ? Qt.RightToLeft : Qt.LeftToRight)
            if (data.rtl)
                tryVerify(() => centreX(settingsButton) < root.shell.width / 2, 5000, "the settings button on the left, mirrored")
            else
                tryVerify(() => centreX(settingsButton) > root.shell.width / 2, 5000, "the settings button on the right")
            const grid = stack().currentItem
            tryVerify(() => {
                for (let i = 0; i < grid.count; ++i) {
                    const tile = grid.itemAtIndex(i)
                    if (tile !== null && tile.name === "Test Host" && tile.online)
                        return true
                }
                return false
            }, 30000, "the host online")
            windowShot(data.tag + "-host-page")

            // The app page, and a dialog over it.
            const page = AppPage.openPage(this, stack())
            tryCompare(page, "count", 3, 15000, "the host's apps")
            AppPage.waitForCover(this, QmlTestSupport, page, "Steamy Racer")
            windowShot(data.tag + "-app-page")
            const dialog = named(page, "quitAppDialog")
            dialog.appName = "Steamy Racer"
            dialog.open()
            tryCompare(dialog, "opened", true, 5000, "the quit dialog")
            windowShot(data.tag + "-dialog")
            dialog.close()
            tryCompare(dialog, "visible", false, 5000, "the quit dialog closed")
            stack().pop(null)
            settle()

            // The settings.
            settingsButton.clicked()
            settle()
            compare(stack().depth, 2, "the settings page")
            windowShot(data.tag + "-settings")
            stack().pop(null)
            settle()
        }
    }
}
