import QtQuick
import QtQuick.Window
import QtTest
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// Without a desktop environment the interface always starts full screen.
Item {
    id: root
    width: 200
    height: 100

    TestCase {
        name: "StartupWithoutDesktop"
        when: windowShown

        function test_always_full_screen_data() {
            return [
                { tag: "windowed", mode: StreamingPreferences.UI_WINDOWED },
                { tag: "maximised", mode: StreamingPreferences.UI_MAXIMIZED }
            ]
        }

        function test_always_full_screen(data) {
            verify(!SystemProperties.hasDesktopEnvironment)
            StreamingPreferences.uiDisplayMode = data.mode
            const shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryCompare(shell, "visibility", Window.FullScreen)
            shell.visible = false
            shell.destroy()
        }
    }
}
