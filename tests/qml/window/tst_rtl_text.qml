import QtQuick
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// Hebrew, a right-to-left language, in the real window: texts that begin
// with a Latin word and names in Latin letters stand on the right, where
// the mirrored page's texts begin, and a sentence that begins with the
// product's name is one right-to-left paragraph (its full stop at the left
// end, the name at the right). Checked on the drawn pixels of the texts.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    // The Hebrew sentence laid out as the window's texts are, to find where
    // a character of it lands.
    TextEdit {
        id: layoutProbe
        visible: false
        width: 400
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
    }

    Component {
        id: namedPage
        FocusScope {
            objectName: "Test Host"
        }
    }

    TestCase {
        id: rtlCase
        name: "RightToLeftText"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(rtlCase, QmlTestSupport, () => root.shell)

        function initTestCase() {
            ui.settings = function () {
                const page = ui.stack().currentItem
                compare(page.pageKind, "settings")
                return page
            }
            StreamingPreferences.language = StreamingPreferences.LANG_HE
            verify(StreamingPreferences.retranslate())
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 720
            tryVerify(() => root.shell.visible)
            ui.settle()
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            StreamingPreferences.language = StreamingPreferences.LANG_EN
            StreamingPreferences.retranslate()
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        // The first and last columns of a text item's picture that hold
        // light (text) pixels on the dark page.
        function inkColumns(item) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            const picture = grabImage(root.shell.contentItem)
            const origin = item.mapToItem(null, 0, 0)
            const left = Math.round(origin.x)
            const top = Math.max(0, Math.round(origin.y))
            const width = Math.round(item.width)
            const bottom = Math.min(picture.height, Math.round(origin.y + item.height))
            let first = -1
            let last = -1
            for (let x = 0; x < width; x++) {
                for (let y = top; y < bottom; y++) {
                    const colour = picture.pixel(left + x, y)
                    if (colour.r + colour.g + colour.b > 1.2) {
                        if (first < 0)
                            first = x
                        last = x
                        break
                    }
                }
            }
            return { first: first, last: last, width: width }
        }

        // Drawn against the right edge of its item, not the left.
        function checkOnTheRight(item, label) {
            const ink = inkColumns(item)
            verify(ink.last >= 0, label + ": drawn")
            verify(ink.width - 1 - ink.last <= 6 && ink.first > 12,
                   label + " \"" + item.text + "\": text drawn from x " + ink.first + " to " + ink.last + " in " + ink.width)
        }

        function test_row_titles_beginning_in_latin_stand_right() {
            ui.named(root.shell, "settingsButton").clicked()
            ui.settle()
            ui.railItem("display").clicked()
            tryCompare(ui.settings(), "category", "display")
            // Down to the synchronisation rows.
            const vsync = QmlTestSupport.findObjects(ui.settings(), "rowTitle").find(title => title.text === "V-Sync")
            verify(vsync !== undefined, "the V-Sync row")
            ui.named(ui.settings(), "settingsScrollArea").followFocus(vsync)
            tryVerify(() => !ui.named(ui.settings(), "autoScrollAnimation").running)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            // Titles in Latin letters ("V-Sync") or beginning with them.
            const titles = QmlTestSupport.findObjects(ui.settings(), "rowTitle")
            const latin = titles.filter(title => title.visible && /^\u200f?[A-Za-z]/.test(title.text)
                                        && title.mapToItem(null, 0, 0).y > 60 && title.mapToItem(null, 0, title.height).y < root.shell.height)
            verify(latin.length > 0, "a row title in view that begins with a Latin word: " + titles.map(t => t.text).join(" | "))
            for (const title of latin) {
                compare(title.effectiveHorizontalAlignment, Text.AlignRight, title.text)
                checkOnTheRight(title, "row title")
            }
            // The card titles, Latin ("HDR") or Hebrew, at the right too.
            const cards = QmlTestSupport.findObjects(ui.settings(), "cardTitle").filter(
                              title => title.visible && title.mapToItem(null, 0, 0).y > 60
                                       && title.mapToItem(null, 0, title.height).y < root.shell.height)
            verify(cards.length > 0, "a card title in view")
            for (const title of cards)
                checkOnTheRight(title, "card title")
            ui.windowShot("he-display-rtl-text")
            ui.stack().pop(null)
            ui.settle()
        }

        function test_latin_name_in_the_title_stands_right() {
            ui.stack().push(namedPage)
            ui.settle()
            const title = ui.named(root.shell, "titleRowLabel")
            compare(title.text, "Test Host")
            QmlTestSupport.drawFrame(root.shell.contentItem)
            checkOnTheRight(title, "page title")
            ui.stack().pop(null)
            ui.settle()
        }

        function test_sentence_beginning_with_the_name_reads_right_to_left() {
            const text = qsTranslate("main", "No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.")
            const name = text.indexOf("Corvantis")
            verify(name >= 0 && name <= 1, "the Hebrew sentence begins with the name: " + text)
            layoutProbe.text = text
            const nameAt = layoutProbe.positionToRectangle(name)
            const stop = text.indexOf(".")
            const stopAt = layoutProbe.positionToRectangle(stop)
            verify(nameAt.y < 1 && nameAt.x > layoutProbe.width / 2, "the name at the right of the first line: " + nameAt)
            verify(stopAt.x < nameAt.x, "the full stop left of the name, as Hebrew reads: " + stopAt + " " + nameAt)
        }
    }
}
