import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The display page in the real application window on this Xvfb display,
// with this machine's own decoder probe: the HDR rows follow what the probe
// reports while the page is shown, a category switch away and back keeps
// the heights of the cards, and the looks of the page. The probe runs once
// per process, hence a file of its own.
//
// The functions walk one settings page in the order of their numbers (Qt
// Quick Test runs them by name): 1 opens it, 2 and 3 change its rows and
// let the one probe run, and 4 reads the heights those rows left.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "DisplayPageInWindow"
        when: windowShown

        function heightsOf(names) {
            const heights = []
            for (const name of names)
                heights.push(named(name).height)
            return heights
        }

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named("stackView") as StackView
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        function settings() {
            const page = stack().currentItem
            compare(page.objectName, "Settings")
            return page
        }

        function toggle(rowName) {
            return QmlTestSupport.findObject(named(rowName), "toggleSwitch") as Switch
        }

        function windowShot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("settings", name)), name)
        }

        // Into the display category with the keyboard: down the rail, then
        // right into the page, whose first control is the window-mode list.
        function openDisplayPage() {
            named("settingsButton").clicked()
            settle()
            const rail = named("categoryRail")
            tryVerify(() => rail.railFocused, 3000, "the rail holds the focus")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Right)
            compare(settings().category, "display")
            tryVerify(() => (named("windowModeComboBox") as Item).activeFocus, 3000, "the first control of the page")
            return named("displayPage")
        }

        // The scroll area's view moved to the top of an item of the page.
        function scrollTo(item) {
            const area = named("settingsScrollArea") as Flickable
            area.contentY = Math.min(item.mapToItem(area.contentItem, 0, 0).y,
                                     Math.max(0, area.contentHeight - area.height))
        }

        function initTestCase() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            StreamingPreferences.windowMode = StreamingPreferences.WM_FULLSCREEN
            StreamingPreferences.ignoreAspectRatio = true
            StreamingPreferences.enableVsync = true
            StreamingPreferences.framePacing = true
            StreamingPreferences.enableHdr = true
            StreamingPreferences.hdrMode = StreamingPreferences.HDR_PQ
            StreamingPreferences.hdrBrightnessMode = StreamingPreferences.HBM_AUTO
            // No start-up checks: the test starts the decoder probe itself,
            // once the page is shown.
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            root.shell.width = 1280
            root.shell.height = 1000
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_1_defaults_and_the_open_list() {
            openDisplayPage()
            const box = named("windowModeComboBox") as ComboBox
            compare(box.currentText, "Fullscreen (Recommended)")
            windowShot("display-page-defaults")
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            compare(box.highlightedIndex, 0)
            windowShot("display-page-window-mode-list")
            keyClick(Qt.Key_Escape)
            tryCompare(box.popup, "visible", false)
            compare(StreamingPreferences.windowMode, StreamingPreferences.WM_FULLSCREEN)
        }

        function test_2_vsync_off() {
            const vsync = toggle("vsyncRow")
            vsync.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(StreamingPreferences.enableVsync, false)
            const pacing = toggle("framePacingRow")
            verify(!pacing.enabled && !pacing.checked)
            compare(StreamingPreferences.framePacing, true)
            // Both knobs at rest on the left before the picture.
            for (const control of [vsync, pacing]) {
                const knob = QmlTestSupport.findObject(control, "handle") as Item
                tryVerify(() => knob.x === 3, 3000, "the knob has moved to off")
            }
            windowShot("display-page-vsync-off")
            keyClick(Qt.Key_Space)
            compare(StreamingPreferences.enableVsync, true)
            verify(pacing.enabled && pacing.checked)
        }

        // Until the probe reports, HDR counts as supported; the rows follow
        // its report, the brightness card stays.
        function test_3_rows_follow_this_machines_probe() {
            const hdrSwitch = toggle("enableHdrRow")
            const format = named("hdrModeComboBox") as ComboBox
            verify(SystemProperties.supportsHdr, "supported before the probe")
            verify(hdrSwitch.enabled && hdrSwitch.checked)
            verify(format.enabled)
            SystemProperties.startAsyncLoad()
            tryVerify(() => !QmlTestSupport.asyncLoadRunning(SystemProperties), 60000, "the probe has ended")
            // Its report was queued to this thread before it ended: one turn
            // of the event loop delivers it.
            wait(0)
            const supported = SystemProperties.supportsHdr
            console.info("this machine's decoder probe: HDR " + (supported ? "supported" : "not supported"))
            compare(hdrSwitch.enabled, supported)
            compare(hdrSwitch.checked, supported)
            compare(format.enabled, supported)
            compare(named("enableHdrRow").description, supported
                    ? "The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode."
                    : "HDR streaming is not supported on this PC.")
            compare(StreamingPreferences.enableHdr, true, "the stored switch stays on")
            const holder = named("hdrCardHolder") as Item
            verify(holder.visible)
            verify(holder.height > 0)
            if (!supported) {
                const knob = QmlTestSupport.findObject(hdrSwitch, "handle") as Item
                tryVerify(() => knob.x === 3, 3000, "the knob has moved to off")
            }
            scrollTo(named("hdrSettingsCard"))
            windowShot(supported ? "display-page-hdr-supported" : "display-page-hdr-unsupported")
        }

        // PageDown to the next category and PageUp back, as a keyboard or
        // gamepad user switches.
        function test_4_category_switch_keeps_the_heights() {
            const names = ["displayCard", "hdrSettingsCard", "hdrCardHolder", "hdrBrightnessCard"]
            const heights = heightsOf(names)
            for (let i = 0; i < names.length; i++)
                verify(heights[i] > 0, names[i] + " has a height")
            keyClick(Qt.Key_PageDown)
            compare(settings().category, "audio")
            compare(named("displayPage").height, 0)
            keyClick(Qt.Key_PageUp)
            compare(settings().category, "display")
            // Laid out again when shown.
            tryVerify(() => JSON.stringify(heightsOf(names)) === JSON.stringify(heights), 3000,
                      "heights " + JSON.stringify(heights) + " again")
            verify((named("hdrCardHolder") as Item).visible)
        }
    }
}
