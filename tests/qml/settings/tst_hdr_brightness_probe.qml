import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui/settings"
import "../../support/qml/HeldProbe.js" as HeldProbe

// The HDR brightness card's badge while this machine's decoder probe is held
// at its gate: HDR counts as supported until the probe reports, and the
// badge follows the report. The held probe's decoders all fail to open, so
// its report is "no HDR", which the badge names as such. The probe runs once per process, hence a file of
// its own.
Item {
    id: root
    width: 700
    height: 400

    Component {
        id: cardComponent
        HdrBrightnessCard {}
    }

    TestCase {
        name: "HdrBrightnessProbe"
        when: windowShown

        function cleanupTestCase() {
            QmlTestSupport.releaseDecoderProbe()
        }

        function test_badge_before_and_after_the_probe() {
            StreamingPreferences.enableHdr = true
            HeldProbe.hold(this, QmlTestSupport, SystemProperties)
            const card = createTemporaryObject(cardComponent, root)
            verify(card !== null)
            const label = QmlTestSupport.findObject(card, "profileStatusLabel") as Text
            verify(SystemProperties.supportsHdr, "supported until the probe reports")
            compare(label.text, "HDR active")
            QmlTestSupport.releaseDecoderProbe()
            tryVerify(() => !QmlTestSupport.asyncLoadRunning(SystemProperties), 15000, "probe ended")
            tryCompare(SystemProperties, "supportsHdr", false, 5000, "the probe found no decoder, so no HDR")
            // Enabling HDR would not help on a machine without HDR decoding.
            compare(label.text, "HDR not supported")
            compare(StreamingPreferences.enableHdr, true, "the card never writes the switch")
        }
    }
}
