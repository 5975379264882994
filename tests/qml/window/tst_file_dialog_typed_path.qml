import QtQuick
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow
import "../../support/qml/Pixels.js" as Pixels
import "../../support/qml/SettingsWindow.js" as SettingsWindow

// The background picture's file dialog (Qt's own, where the platform has
// none) with a path typed into it, as a person types on the display: the
// path completer's list comes up under the name field, and once Return has
// chosen the file and closed the dialog, the list is gone from the screen
// too (it used to stay there as a white strip over the window).
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        id: dialogCase
        name: "FileDialogTypedPath"
        when: windowShown

        readonly property var ui: SettingsWindow.driver(dialogCase, QmlTestSupport, () => root.shell)

        function initTestCase() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            ui.settle()
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
        }

        function cleanupTestCase() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function whiteish(colour) {
            return colour.r > 0.9 && colour.g > 0.9 && colour.b > 0.9
        }

        function test_completer_goes_with_the_dialog() {
            // Two pictures whose names the completer offers for "al".
            const folder = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/typed-path"
            const picture = QmlTestSupport.readBase64File(QmlTestSupport.localPathOfUrl(Qt.resolvedUrl("fixtures/cover-without-band.png")))
            verify(picture !== "", "the fixture picture read")
            for (const name of ["alpha.png", "alpine.png"])
                verify(QmlTestSupport.writeBase64File(folder + "/" + name, picture), name)

            ui.openCategory("ui")
            const dialog = ui.named(ui.named(ui.settings(), "legacyPage"), "localBackgroundFileDialog")
            dialog.open()
            tryVerify(() => QmlTestSupport.exposedWindowTitles().indexOf("Choose a background image") >= 0, 5000,
                      "the dialog's window is shown")
            compare(QmlTestSupport.exposedPopupRects().length, 0, "no popup yet")

            verify(QmlTestSupport.typeOnDisplay(folder + "/al"))
            tryVerify(() => QmlTestSupport.exposedPopupRects().length === 1, 5000, "the completer's list comes up")
            const list = QmlTestSupport.exposedPopupRects()[0]
            // Right of the names, inside the list: its white ground.
            const probe = { x: Math.floor(list.x + list.width - 8), y: Math.floor(list.y + list.height / 2) }
            tryVerify(() => whiteish(QmlTestSupport.screenPixel(probe.x, probe.y)), 3000,
                      "the list drawn on the screen at " + probe.x + "," + probe.y)
            verify(QmlTestSupport.grabScreen(QmlTestSupport.screenshotPath("settings", "file-dialog-completer")))

            verify(QmlTestSupport.typeOnDisplay("pha.png", ["Return"]))
            tryVerify(() => !dialog.visible, 5000, "Return chooses the file and closes the dialog")
            compare(QmlTestSupport.localPathOfUrl(String(dialog.file)), folder + "/alpha.png")
            tryVerify(() => QmlTestSupport.exposedPopupRects().length === 0, 5000,
                      "the completer's list goes with the dialog: " + JSON.stringify(QmlTestSupport.exposedPopupRects()))
            tryVerify(() => !whiteish(QmlTestSupport.screenPixel(probe.x, probe.y)), 3000,
                      "the screen shows the window again where the list was: "
                      + Pixels.text(QmlTestSupport.screenPixel(probe.x, probe.y)))
            verify(QmlTestSupport.grabScreen(QmlTestSupport.screenshotPath("settings", "file-dialog-after-return")))
        }
    }
}
