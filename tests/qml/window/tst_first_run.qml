import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/Find.js" as Find
import "../../support/qml/AppWindow.js" as AppWindow

// The first normal start of a fresh installation in the real window: the
// background choice comes before any check, any close stores a choice once,
// and the checks follow.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "FirstRun"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function open(setupDone) {
            StreamingPreferences.backgroundSetupCompleted = setupDone
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_ANIME
            StreamingPreferences.backgroundSetupCompleted = setupDone
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: true })
            verify(root.shell !== null)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
        }

        function cleanup() {
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
        }

        function choiceButton(name) {
            const found = Find.childByName(named("backgroundSourceDialog").contentItem, name)
                       || Find.childByName(named("backgroundSourceDialog").footer, name)
            verify(found !== null, "no button " + name)
            return found
        }

        function openedChoice() {
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "backgroundSourceDialog")
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_escape_keeps_photography_then_checks() {
            open(false)
            const dialog = openedChoice()
            verify(!root.shell.configurationChecksStarted, "no check before the choice")
            const first = choiceButton("choice" + StreamingPreferences.BGS_PHOTOGRAPHY)
            verify(first.activeFocus, "Photography focused")
            compare(first.focusReason, Qt.TabFocusReason)
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("startup", "background-choice")))
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)
            verify(StreamingPreferences.backgroundSetupCompleted)
            verify(root.shell.initialBackgroundChoiceHandled)
            verify(root.shell.configurationChecksStarted, "checks after the choice")
            cleanup()
            // The next start finds the choice made.
            open(true)
            wait(0)
            verify(!AppWindow.shows(QmlTestSupport, root.shell, "backgroundSourceDialog"))
            verify(root.shell.configurationChecksStarted)
        }

        function test_choice_stored_once_data() {
            return [
                { tag: "anime", button: "choice" + StreamingPreferences.BGS_ANIME, source: StreamingPreferences.BGS_ANIME },
                { tag: "no background", button: "choice" + StreamingPreferences.BGS_NONE, source: StreamingPreferences.BGS_NONE },
                { tag: "decide later", button: "decideLaterButton", source: StreamingPreferences.BGS_PHOTOGRAPHY }
            ]
        }

        function test_choice_stored_once(data) {
            open(false)
            const dialog = openedChoice()
            const chosen = []
            dialog.sourceChosen.connect(source => chosen.push(source))
            const button = choiceButton(data.button)
            mouseClick(button)
            tryCompare(dialog, "visible", false)
            compare(chosen, [data.source], "one choice through the signal")
            compare(StreamingPreferences.backgroundSource, data.source)
            verify(root.shell.configurationChecksStarted)
            // The close after the choice does not overwrite it.
            root.shell.commitInitialBackgroundSource(StreamingPreferences.BGS_ANIME)
            compare(StreamingPreferences.backgroundSource, data.source)
        }

        function test_click_outside_keeps_it_open() {
            open(false)
            const dialog = openedChoice()
            mouseClick(root.shell.contentItem, 5, root.shell.height - 5)
            wait(0)
            verify(dialog.opened, "still open")
            verify(!root.shell.configurationChecksStarted)
            dialog.close()
        }

        function test_width_data() {
            return [
                { tag: "300 px", overlay: 300, width: 280 },
                { tag: "400 px", overlay: 400, width: 368 },
                { tag: "1280 px", overlay: 1280, width: 480 }
            ]
        }

        function test_width(data) {
            open(false)
            const dialog = openedChoice()
            // The open dialog's frame sits on the window's overlay.
            const overlay = dialog.background.parent.parent
            const saved = overlay.width
            overlay.width = data.overlay
            compare(dialog.width, data.width)
            overlay.width = saved
            dialog.close()
        }
    }
}
