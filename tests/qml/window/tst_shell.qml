import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../support/qml/Gamepad.js" as Gamepad
import "../../support/qml/AppWindow.js" as AppWindow

// The real application window on a display with a window manager: the page
// stack, the global background, host polling, the toolbar, and navigation
// by keyboard and by a virtual game controller.
Item {
    id: root
    width: 200
    height: 100

    // The application window (main.qml), with parts of its own beyond
    // ApplicationWindow's.
    property var shell: null

    // A page with a grid of stub cells, as the host and app pages have.
    Component {
        id: gridPage
        FocusScope {
            objectName: "Grid"
            readonly property bool usesOwnBackground: false
            property alias grid: cells

            GridView {
                id: cells
                y: 72
                x: Theme.spaceXl
                width: 4 * cellWidth
                height: parent.height - 72
                cellWidth: 250
                cellHeight: 250
                model: 7
                focus: true
                activeFocusOnTab: true
                delegate: NavigableItemDelegate {
                    id: cell
                    required property int index
                    grid: GridView.view as GridView
                    width: 240
                    height: 240
                    text: "Host " + (index + 1)
                    font.family: Theme.fontSans
                    palette.text: Theme.text
                    background: Rectangle {
                        color: cell.highlighted ? Theme.surface2 : Theme.surface
                        border.width: cell.highlighted ? 2 : 1
                        border.color: cell.highlighted ? Theme.accent : Theme.line
                    }
                }
            }
        }
    }

    SignalSpy {
        id: quitRequests
        signalName: "quitConfirmationRequested"
    }
    SignalSpy {
        id: addPcRequests
        signalName: "addPcRequested"
    }
    // Counts the times the toolbar it is given becomes invisible.
    Connections {
        id: hideCounter
        property int hides: 0
        target: null
        function onVisibleChanged() {
            if (!(hideCounter.target as Item).visible)
                hideCounter.hides++
        }
    }

    // Turns the toolbar it is given back on at the first step of its fade
    // out, so the reversal starts mid-fade however slowly frames come.
    Connections {
        id: fadeReverser
        property bool reversed: false
        property var bar: null
        target: bar
        function onOpacityChanged() {
            const bar = fadeReverser.bar
            if (!fadeReverser.reversed && bar.opacity > 0 && bar.opacity < 1) {
                fadeReverser.reversed = true
                bar.shown = true
            }
        }
    }

    // Bounds the wait of a check that something does not happen: several
    // polling intervals of the gamepad navigation.
    Timer {
        id: quietPeriod
        interval: 300
    }

    TestCase {
        id: testCase
        name: "Shell"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function settle() {
            const stack = named("stackView")
            tryCompare(stack, "busy", false)
        }

        function activate(win) {
            win.requestActivate()
            tryVerify(() => win.active, 5000, "window active")
        }

        // What the window shows, as the display server has it.
        function windowShot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("shell", name)), name)
        }

        function shot(item, name) {
            let saved = false
            item.grabToImage(result => saved = result.saveToFile(QmlTestSupport.screenshotPath("shell", name)))
            tryVerify(() => saved, 5000, "screenshot " + name)
        }

        function init() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            verify(root.shell !== null)
            quitRequests.target = root.shell
            addPcRequests.target = root.shell
            quitRequests.clear()
            addPcRequests.clear()
            tryVerify(() => root.shell.visible)
            activate(root.shell)
            settle()
        }

        function cleanup() {
            QmlTestSupport.detachVirtualGamepads()
            root.shell.visible = false
            root.shell.destroy()
            root.shell = null
            // The next window must not meet this one's polling reference.
            tryVerify(() => QmlTestSupport.pollingReferences(ComputerManager) === 0)
        }

        function test_first_page_and_look() {
            const stack = named("stackView")
            compare(stack.depth, 1)
            compare(stack.currentItem.objectName, "Computers")
            verify(stack.currentItem.activeFocus, "the first page has the focus")
            compare(root.shell.title, QmlTestSupport.applicationDisplayName())
            compare(root.shell.chromeInset, 0, "the window manager's frame stays")
            verify(Qt.colorEqual(root.shell.color, Theme.ink))
            windowShot("window-start-host-page")
        }

        function test_back_and_settings_once() {
            const stack = named("stackView")
            keyClick(Qt.Key_Escape)
            compare(quitRequests.count, 1, "Escape on the first page asks to quit")
            compare(stack.depth, 1)
            const quitConfirmation = named("quitConfirmationDialog")
            tryCompare(quitConfirmation, "opened", true)
            quitConfirmation.close()
            tryCompare(quitConfirmation, "visible", false)

            stack.push("qrc:/gui/AppView.qml", { objectName: "Den" })
            settle()
            keyClick(Qt.Key_Menu)
            settle()
            compare(stack.depth, 3, "Menu opens settings")
            compare(stack.currentItem.objectName, "Settings")
            // Hangup (gamepad Y) opens settings too; it is already there.
            QmlTestSupport.sendKey(Qt.Key_Hangup)
            keyClick(Qt.Key_Menu)
            settle()
            compare(stack.depth, 3, "never a second settings page")

            keyClick(Qt.Key_Escape)
            settle()
            compare(stack.depth, 2, "Escape goes back one page")
            compare(stack.currentItem.objectName, "Den")
            verify(stack.currentItem.activeFocus, "the uncovered page has the focus")

            // From the app page, settings below it on the stack is popped back to.
            stack.push("qrc:/gui/SettingsView.qml")
            stack.push(gridPage)
            settle()
            named("settingsButton").clicked()
            settle()
            compare(stack.depth, 3, "popped back to the settings page below")
            compare(stack.currentItem.objectName, "Settings")

            root.shell.clearOnBack = true
            keyClick(Qt.Key_Escape)
            settle()
            compare(stack.depth, 1, "clearOnBack returns to the first page")
            verify(!root.shell.clearOnBack, "and is cleared")
            verify(stack.currentItem.activeFocus)
            compare(quitRequests.count, 1, "no quit request from a deeper page")
        }

        function test_global_background_data() {
            return [
                { tag: "page with its own background", page: "qrc:/gui/SettingsView.qml", picture: false, scrim: false },
                { tag: "page without one", page: Qt.resolvedUrl("fixtures/PlainPage.qml"), picture: true, scrim: true }
            ]
        }

        function test_global_background(data) {
            const stack = named("stackView")
            root.shell.backgroundImageUrl = Qt.resolvedUrl("fixtures/wallpaper.svg")
            StreamingPreferences.backgroundOverlayOpacity = 60
            stack.push(data.page)
            settle()
            const scrim = named("globalScrim")
            const picture = named("globalPicture")
            compare(root.shell.showGlobalBackground, data.scrim)
            compare(scrim.visible, data.scrim)
            compare(picture.visible, data.picture)
            compare(scrim.color.a.toFixed(2), "0.60", "scrim strength from the preference")
            if (data.picture) {
                tryCompare(picture, "status", Image.Ready)
                windowShot("window-plain-page-wallpaper")
            }
        }

        function test_polling_follows_activity() {
            const timer = named("inactivityTimer")
            const refs = () => QmlTestSupport.pollingReferences(ComputerManager)
            compare(timer.interval, 300000, "five minutes in the product")
            compare(refs(), 1, "active and shown: one reference")
            verify(root.shell.pollingActive)

            // Deactivated and back within the interval: never stopped.
            activate(root.Window.window)
            verify(timer.running)
            compare(refs(), 1)
            activate(root.shell)
            verify(!timer.running)
            compare(refs(), 1, "never two references")

            // Inactive until the timer fires: stopped.
            timer.interval = 50
            activate(root.Window.window)
            tryCompare(root.shell, "pollingActive", false)
            compare(refs(), 0)
            activate(root.shell)
            compare(refs(), 1, "taken again on activation")

            // Hidden: stopped at once, whatever the timer.
            timer.interval = 300000
            root.shell.visible = false
            tryVerify(() => refs() === 0, 5000, "hidden stops well before the timer")
            verify(!timer.running)
            root.shell.show()
            activate(root.shell)
            tryVerify(() => refs() === 1, 5000, "shown while active starts")
            verify(root.shell.pollingActive)
        }

        function test_toolbar_by_page_data() {
            const help = SystemProperties.hasBrowser
            return [
                { tag: "host page", page: "", title: "Computers",
                  shown: { backButton: false, addPcButton: true, helpButton: help, ipSettingsButton: false,
                           displaySettingsButton: false, settingsButton: true, chatGroupButton: false, versionLabel: false } },
                { tag: "app page, one address", page: "qrc:/gui/AppView.qml", props: { objectName: "Den", hasMultipleAddresses: false }, title: "Den",
                  shown: { backButton: true, addPcButton: false, helpButton: help, ipSettingsButton: false,
                           displaySettingsButton: true, settingsButton: true, chatGroupButton: false, versionLabel: false } },
                { tag: "app page, two addresses", page: "qrc:/gui/AppView.qml", props: { objectName: "Den", hasMultipleAddresses: true }, title: "Den",
                  shown: { backButton: true, addPcButton: false, helpButton: help, ipSettingsButton: true,
                           displaySettingsButton: true, settingsButton: true, chatGroupButton: false, versionLabel: false } },
                { tag: "settings page", page: "qrc:/gui/SettingsView.qml", title: "Settings",
                  shown: { backButton: true, addPcButton: false, helpButton: help, ipSettingsButton: false,
                           displaySettingsButton: false, settingsButton: false, chatGroupButton: help, versionLabel: true } }
            ]
        }

        function test_toolbar_by_page(data) {
            const stack = named("stackView")
            if (data.page !== "")
                stack.push(data.page, data.props || {})
            settle()
            for (const name in data.shown)
                compare(AppWindow.shows(QmlTestSupport, root.shell, name), data.shown[name], name)
            // The buttons only some pages show are made only while shown:
            // made with the window, they would delay its first frame.
            for (const name of ["backButton", "chatGroupButton", "ipSettingsButton", "displaySettingsButton", "updateButton"])
                compare(QmlTestSupport.findObject(root.shell, name) !== null, data.shown[name] === true, name + " made only while shown")
            compare(named("titleRowLabel").text, data.title)
            verify(named("wordmark").visible, "wordmark at 1280 px")
            compare(named("settingsShortcut").enabled, data.shown.settingsButton, "Preferences only with the settings button")
            compare(named("newPcShortcut").enabled, true)
            const name = data.tag.replace(/[ ,]+/g, "-")
            shot(named("toolBar"), "toolbar-" + name)
        }

        function test_toolbar_narrow_window() {
            root.shell.width = 700
            tryCompare(named("toolBar"), "width", 700)
            verify(!named("wordmark").visible, "no wordmark at 700 px")
            compare(named("titleRowLabel").text, "Computers")
            shot(named("toolBar"), "toolbar-700px")
            root.shell.width = 701
            tryCompare(named("toolBar"), "width", 701)
            verify(named("wordmark").visible, "wordmark above 700 px")
        }

        function test_toolbar_full_screen() {
            const bar = named("toolBar")
            verify(bar.windowChromeVisible)
            root.shell.showFullScreen()
            tryVerify(() => !bar.windowChromeVisible, 5000, "chrome hidden in full screen")
            compare(bar.windowButtonInsetLeft, 0)
            compare(bar.windowButtonInsetRight, 0)
            verify(!named("windowControls").visible, "no caption buttons")
            root.shell.showNormal()
            tryVerify(() => bar.windowChromeVisible, 5000, "chrome back after full screen")
        }

        function test_title_region_double_click_toggles_maximised() {
            const region = named("titleDragRegion")
            mouseDoubleClickSequence(region, region.width / 2, region.height / 2)
            tryCompare(root.shell, "visibility", Window.Maximized)
            mouseDoubleClickSequence(region, region.width / 2, region.height / 2)
            tryCompare(root.shell, "visibility", Window.Windowed)
        }

        function test_toolbar_fade_reverses() {
            const bar = named("toolBar")
            // A loaded machine may draw no step of the 220 ms fade at all:
            // then there was nothing to turn back, and the fade runs again.
            fadeReverser.reversed = false
            for (let attempt = 0; attempt < 5 && !fadeReverser.reversed; attempt++) {
                tryCompare(bar, "opacity", 1)
                hideCounter.hides = 0
                hideCounter.target = bar
                fadeReverser.bar = bar
                bar.shown = false
                tryVerify(() => fadeReverser.reversed || !bar.visible, 5000, "fading out")
                fadeReverser.bar = null
                if (!fadeReverser.reversed) {
                    bar.shown = true
                    continue
                }
                tryCompare(bar, "opacity", 1)
                hideCounter.target = null
                compare(hideCounter.hides, 0, "the bar never became invisible")
            }
            hideCounter.target = null
            verify(fadeReverser.reversed, "a step of the fade was drawn")

            bar.shown = false
            tryCompare(bar, "visible", false)
            bar.shown = true
            tryCompare(bar, "opacity", 1)
        }

        function test_new_shortcut_from_any_page() {
            const stack = named("stackView")
            stack.push("qrc:/gui/SettingsView.qml")
            settle()
            verify(!named("addPcButton").visible)
            keySequence(StandardKey.New)
            compare(addPcRequests.count, 1, "the hidden add-host button still answers")
        }

        function test_help_opens_guide_in_recorder() {
            QmlTestSupport.clearOpenedUrls()
            named("helpButton").clicked()
            compare(QmlTestSupport.openedUrls().length, 1)
            verify(String(QmlTestSupport.openedUrls()[0]).startsWith("https://"), QmlTestSupport.openedUrls()[0])
        }

        // Escape goes back one page wherever the focus is, the toolbar too.
        function test_escape_on_a_tool_button_goes_back() {
            const stack = named("stackView")
            stack.push("qrc:/gui/AppView.qml", { objectName: "Den" })
            settle()
            for (const name of ["backButton", "settingsButton"]) {
                const button = named(name)
                button.forceActiveFocus(Qt.TabFocusReason)
                verify(button.activeFocus, name)
                keyClick(Qt.Key_Escape)
                settle()
                compare(stack.depth, 1, name + ": Escape went back one page")
                verify(stack.currentItem.activeFocus, name + ": the uncovered page has the focus")
                if (name === "backButton") {
                    stack.push("qrc:/gui/AppView.qml", { objectName: "Den" })
                    settle()
                }
            }
            named("settingsButton").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Escape)
            compare(quitRequests.count, 1, "on the first page it asks to quit, as from the page")
            const quitConfirmation = named("quitConfirmationDialog")
            tryCompare(quitConfirmation, "opened", true)
            quitConfirmation.close()
            tryCompare(quitConfirmation, "visible", false)
        }

        function test_tool_button_focus_look() {
            const button = named("settingsButton")
            button.forceActiveFocus(Qt.TabFocusReason)
            compare(button.background.border.width, 2)
            shot(named("toolBar"), "toolbar-focused-tool-button")
        }

        function test_shared_tooltip() {
            const button = named("settingsButton")
            const tip = button.ToolTip.toolTip as ToolTip
            button.ToolTip.show("Settings")
            tryCompare(tip, "visible", true)
            compare(tip.y, named("toolBar").height - 5, "just under the toolbar")
            verify(tip.contentWidth < 400, "a short text keeps its width")
            tip.visible = false
            tryCompare(tip, "visible", false)
            // Update tags and app names reach the tooltip: plain text, wrapped at 400.
            const longText = "<b>Update</b> " + "available with a very long release name ".repeat(6)
            button.ToolTip.show(longText)
            tryCompare(tip, "visible", true)
            compare(tip.contentWidth, 400, "long texts wrap at 400")
            compare(tip.contentItem.text, longText)
            compare(tip.contentItem.textFormat, Text.PlainText)
            tip.visible = false
        }

        function test_markup_in_host_name() {
            named("stackView").push("qrc:/gui/AppView.qml", { objectName: "<b>Den</b>" })
            settle()
            const label = named("titleRowLabel")
            compare(label.text, "<b>Den</b>")
            compare(label.textFormat, Text.PlainText)
            shot(named("toolBar"), "toolbar-markup-host-name")
        }

        function test_grid_cells_in_window() {
            const stack = named("stackView")
            stack.push(gridPage)
            settle()
            const grid = stack.currentItem.grid
            verify(grid.activeFocus)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Down)
            compare(grid.currentIndex, 5)
            verify(grid.currentItem.highlighted)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            verify(named("settingsButton").activeFocus, "Up on the top row reaches the last visible toolbar button")
            for (let i = 0; i < grid.count; i++)
                verify(!grid.itemAtIndex(i).highlighted, "no highlight while the toolbar has the focus")
            windowShot("grid-toolbar-focus")
            keyClick(Qt.Key_Down)
            verify(grid.activeFocus, "Down from the toolbar enters the page")
            verify(grid.currentItem.highlighted)
        }

        function test_gamepad_navigation() {
            const stack = named("stackView")
            verify(QmlTestSupport.attachVirtualGamepad())
            stack.push(gridPage)
            settle()
            const grid = stack.currentItem.grid

            // Cells: D-pad moves, across the row end.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => grid.currentIndex === 1, "D-pad right")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => grid.currentIndex === 2, "D-pad right")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => grid.currentIndex === 3, "D-pad right")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => grid.currentIndex === 4, "D-pad right across the row end")
            verify(grid.currentItem.highlighted)
            windowShot("grid-after-dpad-moves")

            // Toolbar: up from the top row, then left and right along the visible buttons.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadUp, () => grid.currentIndex === 0, "D-pad up")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadUp, () => named("settingsButton").activeFocus, "D-pad up to the toolbar")
            const visibleButtons = ["backButton", "helpButton", "settingsButton"].filter(n => AppWindow.shows(QmlTestSupport, root.shell, n))
            for (let i = visibleButtons.length - 2; i >= 0; i--)
                Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadLeft, () => named(visibleButtons[i]).activeFocus, "D-pad left to " + visibleButtons[i])
            for (let i = 1; i < visibleButtons.length; i++)
                Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadRight, () => named(visibleButtons[i]).activeFocus, "D-pad right to " + visibleButtons[i])
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown, () => grid.activeFocus, "D-pad down into the page")

            // B goes back, Y opens settings.
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack.depth === 1 && !stack.busy, "B goes back")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonY, () => stack.depth === 2 && stack.currentItem.objectName === "Settings", "Y opens settings")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => stack.depth === 1 && !stack.busy, "B goes back")

            // Unfocused: nothing arrives, not even later.
            activate(root.Window.window)
            QmlTestSupport.setGamepadButton(QmlTestSupport.ButtonY, true)
            quietPeriod.restart()
            tryCompare(quietPeriod, "running", false)
            compare(stack.depth, 1, "Y while the window is unfocused")
            QmlTestSupport.setGamepadButton(QmlTestSupport.ButtonY, false)
            activate(root.shell)
            quietPeriod.restart()
            tryCompare(quietPeriod, "running", false)
            compare(stack.depth, 1, "nothing delivered after focus returns")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonY, () => stack.depth === 2, "Y works again")
        }

        function test_local_only_host_manager() {
            const services = Object.assign({}, QmlTestSupport.hostManagerServices(ComputerManager))
            compare(services.compatibilityDownload, false)
            compare(services.outsidePortTests, false)
            compare(services.stun, false)
            compare(services.wakeOnLan, false)
            compare(services.discovery, false)
        }
    }
}
