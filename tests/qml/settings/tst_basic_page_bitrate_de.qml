import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui/settings"
import "qrc:/gui/theme"

// The bitrate field in a German locale (tst_basic_page_bitrate_de.env): a
// decimal comma shown and read.
Item {
    id: root
    width: 1100
    height: 900

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }

    Component {
        id: pageComponent
        BasicSettingsPage {}
    }

    TestCase {
        name: "BasicPageBitrateGerman"
        when: windowShown

        function localeOf(control) {
            return control.locale
        }

        function test_decimal_comma() {
            StreamingPreferences.bitrateKbps = 20500
            StreamingPreferences.autoAdjustBitrate = true
            const page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            const field = QmlTestSupport.findObject(page, "bitrateInput") as SpinBox
            const editor = field.contentItem as TextInput
            compare(localeOf(field).decimalPoint, ",")
            compare(editor.text, "20,5")
            const card = QmlTestSupport.findObject(page, "networkCard") as Item
            tryVerify(() => card.y > 0 && card.height > 0, 2000, "the page is laid out")
            QmlTestSupport.drawFrame(root)
            grabImage(card).save(QmlTestSupport.screenshotPath("settings", "basic-bitrate-german"))

            editor.forceActiveFocus()
            editor.selectAll()
            for (const character of "12,345")
                keyClick(character)
            keyClick(Qt.Key_Return)
            compare(StreamingPreferences.bitrateKbps, 12345)
            compare(StreamingPreferences.autoAdjustBitrate, false)
            compare(editor.text, "12,345")
        }
    }
}
