import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import SystemProperties 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The input category in the real window of a machine without a desktop
// environment: the whole keyboard card is gone.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "SixCategoryPageWithoutDesktop"
        when: windowShown

        function named(root_, name) {
            const found = QmlTestSupport.findObject(root_, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function test_input_without_keyboard_card() {
            verify(!SystemProperties.hasDesktopEnvironment)
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 900
            tryVerify(() => root.shell.visible)
            const stack = named(root.shell, "stackView") as StackView
            tryCompare(stack, "busy", false)
            named(root.shell, "settingsButton").clicked()
            tryCompare(stack, "busy", false)
            const settings = stack.currentItem
            settings.category = "input"
            const page = named(settings, "legacyPage") as Item
            tryVerify(() => named(page, "mouseCard").visible && named(page, "touchCard").visible)
            verify(!named(page, "keyboardCard").visible)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("settings", "category-input-nodesktop")))
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }
    }
}
