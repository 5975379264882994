import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/Find.js" as Find
import "../../support/qml/AppWindow.js" as AppWindow

// A joystick shaped like a pad that no mapping knows, attached before the
// checks look: the warning lists its name as it is, markup and all.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "UnmappedGamepad"
        when: windowShown

        function cleanupTestCase() {
            if (root.shell)
                root.shell.destroy()
            QmlTestSupport.detachVirtualGamepads()
        }

        function named(name) {
            return QmlTestSupport.findObject(root.shell, name)
        }

        function test_warning_lists_the_joystick() {
            verify(QmlTestSupport.attachUnmappedJoystick("<i>Pad</i>"))
            StreamingPreferences.backgroundSetupCompleted = true
            // Only the pad's warning is looked at here.
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_FORCE_SOFTWARE
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: true })
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "unmappedGamepadDialog", 10000)
            tryCompare(dialog, "opened", true)
            compare(dialog.unmappedGamepads, "<i>Pad</i>")
            const message = Find.childByName(dialog.contentItem, "message")
            verify(message.text.indexOf("without a mapping:\n<i>Pad</i>") >= 0, message.text)
            compare(message.textFormat, Text.PlainText)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("startup", "unmapped-gamepad")))
            StreamingPreferences.videoDecoderSelection = StreamingPreferences.VDS_AUTO
        }
    }
}
