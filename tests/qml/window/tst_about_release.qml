import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The about page's check against the local release service: the tag of a
// newer release shows as published, markup and all, as plain text.
Item {
    id: root
    width: 200
    height: 100

    TestCase {
        name: "AboutRelease"
        when: windowShown

        function test_announced_tag_shows_literally() {
            // Before the checker's first use, which the window's toolbar makes.
            verify(QmlTestSupport.startReleaseService(JSON.stringify({
                tag_name: "v9.9.9-<b>x</b>", html_url: "https://example.org/corvantis/releases/tag/v9.9.9" })) !== "")
            StreamingPreferences.backgroundSetupCompleted = true
            const shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            shell.width = 1280
            shell.height = 800
            shell.requestActivate()
            tryVerify(() => shell.active, 5000, "window active")
            const stack = QmlTestSupport.findObject(shell, "stackView") as StackView
            tryCompare(stack, "busy", false)
            QmlTestSupport.findObject(shell, "settingsButton").clicked()
            tryCompare(stack, "busy", false)
            stack.currentItem.category = "about"
            const page = QmlTestSupport.findObject(shell, "aboutPage")
            tryCompare(page, "visible", true)
            const button = QmlTestSupport.findObject(page, "checkUpdatesButton") as Button
            // A check the window started may still run: the page then takes
            // its end as the answer.
            tryVerify(() => button.enabled, 20000, "button enabled")
            mouseClick(button)
            const line = QmlTestSupport.findObject(page, "updateStatusLine") as Text
            tryCompare(line, "text", "Update available: Version v9.9.9-<b>x</b>", 20000)
            compare(line.textFormat, Text.PlainText)
            verify(QmlTestSupport.releaseServiceRequests().length >= 1)
            QmlTestSupport.drawFrame(shell.contentItem)
            verify(QmlTestSupport.grabWindow(shell, QmlTestSupport.screenshotPath("about", "about-status-update-available")))
            shell.visible = false
            shell.destroy()
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }
    }
}
