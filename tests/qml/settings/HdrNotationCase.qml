import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui/settings"

// The brightness fields read one notation whatever the system locale: the
// one the card shows them in. Run by one test file per locale.
Item {
    id: root
    width: 700
    height: 700

    property string expectedLocale

    Component {
        id: cardComponent
        HdrBrightnessCard {}
    }

    TestCase {
        name: "HdrBrightnessNotation"
        when: windowShown

        function peakField() {
            const card = createTemporaryObject(cardComponent, root)
            verify(card !== null)
            QmlTestSupport.drawFrame(card)
            const field = QmlTestSupport.findObject(card, "hdrMaxBrightnessField") as TextField
            verify(field !== null)
            field.forceActiveFocus(Qt.TabFocusReason)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            return field
        }

        function init() {
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_MANUAL
            StreamingPreferences.hdrMaxBrightness = 3
        }

        function test_runs_in_its_locale() {
            compare(Qt.locale().name, root.expectedLocale)
        }

        function test_typed_text_data() {
            return [
                { tag: "point with three decimals", keys: "1.000", shown: "1.000", stored: 1 },
                { tag: "one decimal", keys: "12.5", shown: "12.5", stored: 12.5 },
                { tag: "comma refused", keys: "12,5", shown: "125", stored: 125 },
                { tag: "grouping comma refused", keys: "1,000", shown: "1000", stored: 1000 },
                { tag: "grouping space refused", keys: "1 000", shown: "1000", stored: 1000 },
                { tag: "grouping no-break space refused", keys: "1\u00a0000", shown: "1000", stored: 1000 },
                { tag: "grouping apostrophe refused", keys: "1'000", shown: "1000", stored: 1000 }
            ]
        }

        function test_typed_text(data) {
            const field = peakField()
            for (const character of data.keys)
                keyClick(character)
            compare(field.text, data.shown)
            compare(StreamingPreferences.hdrMaxBrightness, data.stored)
        }
    }
}
