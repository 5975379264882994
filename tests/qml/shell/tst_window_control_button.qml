import QtQuick
import QtQuick.Controls
import QtTest
import QmlTestSupport 1.0
import WindowsWindowChrome 1.0
import "../../../gui"
import "qrc:/gui/theme"
import "../../support/qml"
import "../../support/qml/Find.js" as Find
import "../../support/qml/Shots.js" as Shots

// The caption buttons: look per state and glyph, pointer-only operation, the
// tooltip's timing, and the middle button following a chrome object.
Item {
    id: root
    width: 600
    height: 300

    // Three buttons as the toolbar places them, on the toolbar's background.
    Component {
        id: barComponent
        Rectangle {
            id: barRoot
            property alias minimizeButton: minimizeButton
            property alias maximizeButton: maximizeButton
            property alias closeButton: closeButton
            property bool maximized: false
            width: controls.width + 40
            height: 56
            color: Theme.surface
            Row {
                id: controls
                x: 40
                WindowControlButton {
                    id: minimizeButton
                    controlType: "minimize"
                    accessibleName: "Minimize"
                    highlightColor: Theme.acid
                }
                WindowControlButton {
                    id: maximizeButton
                    controlType: barRoot.maximized ? "restore" : "maximize"
                    accessibleName: barRoot.maximized ? "Restore" : "Maximize"
                    highlightColor: Theme.accent
                }
                WindowControlButton {
                    id: closeButton
                    controlType: "close"
                    accessibleName: "Close"
                    highlightColor: Theme.danger
                }
            }
        }
    }

    Component {
        id: fieldComponent
        TextField {
            y: 100
        }
    }

    Component {
        id: chromeComponent
        WindowsWindowChrome {}
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    TestCase {
        id: testCase
        name: "WindowControlButton"
        when: windowShown

        function bar(properties) {
            const created = createTemporaryObject(barComponent, root, properties || {})
            mouseMove(root, root.width - 1, root.height - 1)
            return created
        }

        function separatorOf(button) { return Find.childByName(button.background, "separator") }
        function bottomBarOf(button) { return Find.childByName(button.background, "bottomBar") }

        function test_fixed_settings() {
            const button = bar().closeButton
            compare(button.width, 44)
            compare(button.height, 56)
            compare(button.focusPolicy, Qt.NoFocus)
            verify(button.hoverEnabled)
            compare(button.Accessible.name, "Close")
            compare(button.Accessible.role, Accessible.Button)
        }

        function test_states_data() {
            return [
                { tag: "rest", state: "rest" },
                { tag: "hovered", state: "hovered" },
                { tag: "pressed", state: "pressed" }
            ]
        }

        function test_states(data) {
            const created = bar()
            const button = created.closeButton
            const inkAt28 = Qt.rgba(15 / 255, 17 / 255, 21 / 255, 0.28)
            if (data.state !== "rest") {
                mouseMove(button, 22, 28)
                tryVerify(function () { return button.hovered })
            }
            if (data.state === "pressed") {
                mousePress(button, 22, 28)
                verify(button.down)
            }
            const fill = data.state === "pressed" ? Qt.darker(Theme.danger, 1.18)
                       : data.state === "hovered" ? Theme.danger : Qt.rgba(0, 0, 0, 0)
            tryVerify(function () { return Qt.colorEqual(button.background.color, fill) }, 1000,
                      "fill " + button.background.color)
            const active = data.state !== "rest"
            verify(Qt.colorEqual(separatorOf(button).color, active ? inkAt28 : Theme.line))
            compare(separatorOf(button).width, 1)
            compare(separatorOf(button).height, 56)
            compare(bottomBarOf(button).height, active ? 3 : 0)
            verify(Qt.colorEqual(bottomBarOf(button).color, Theme.ink))
            verify(Qt.colorEqual(button.contentItem.strokeColor, active ? Theme.ink : Theme.textDim))
            if (data.state === "pressed")
                grabImage(created).save(QmlTestSupport.screenshotPath("shell", "caption-close-pressed"))
            if (data.state === "pressed")
                mouseRelease(button, 22, 28)
        }

        function test_darker_fill_is_hsv_value_over_118() {
            const darker = Qt.darker(Theme.danger, 1.18)
            fuzzyCompare(darker.hsvHue, Theme.danger.hsvHue, 0.01)
            fuzzyCompare(darker.hsvValue, Theme.danger.hsvValue / 1.18, 0.01)
        }

        function test_glyph_per_type_data() {
            return [
                { tag: "minimize", type: "minimize", glyph: "minimizeGlyph" },
                { tag: "maximize", type: "maximize", glyph: "maximizeGlyph" },
                { tag: "restore", type: "restore", glyph: "restoreGlyph" },
                { tag: "close", type: "close", glyph: "closeGlyph" },
                { tag: "unknown", type: "help", glyph: "" }
            ]
        }

        function test_glyph_per_type(data) {
            const button = bar().minimizeButton
            button.controlType = data.type
            for (const name of ["minimizeGlyph", "maximizeGlyph", "restoreGlyph", "closeGlyph"])
                compare(Find.childByName(button.contentItem, name).visible, name === data.glyph, name)
            clickSpy.target = button
            clickSpy.clear()
            mouseClick(button)
            compare(clickSpy.count, 1, "a click whatever the glyph")
            mouseMove(button, 22, 28)
            tryVerify(function () { return Qt.colorEqual(button.background.color, Theme.acid) })
        }

        function test_glyph_geometry() {
            const created = bar()
            const minimize = Find.childByName(created.minimizeButton.contentItem, "minimizeGlyph")
            // Centred on whole pixels, 4 px below the middle.
            compare([minimize.x, minimize.y, minimize.width, minimize.height], [15, 31, 13, 2])
            const maximize = Find.childByName(created.maximizeButton.contentItem, "maximizeGlyph")
            compare([maximize.x, maximize.y, maximize.width, maximize.height], [16, 23, 12, 10])
            compare(maximize.border.width, 2)
            created.maximizeButton.controlType = "restore"
            const restore = Find.childByName(created.maximizeButton.contentItem, "restoreGlyph")
            compare([restore.width, restore.height], [15, 13])
            const back = restore.children[0]
            const front = restore.children[1]
            compare([back.x, back.y, front.x, front.y], [4, 0, 0, 4])
            verify(Qt.colorEqual(front.color, Theme.ink), "filled, hiding the back outline")
            mouseMove(created.maximizeButton, 22, 28)
            tryVerify(function () { return Qt.colorEqual(front.color, Theme.accent) })
            const close = Find.childByName(created.closeButton.contentItem, "closeGlyph")
            compare([close.children[0].rotation, close.children[1].rotation], [45, -45])
            compare([close.children[0].width, close.children[0].height], [17, 2])
        }

        function test_keyboard_never_reaches_a_button() {
            const created = bar()
            const field = createTemporaryObject(fieldComponent, root)
            field.forceActiveFocus()
            for (const key of [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Right, Qt.Key_Down, Qt.Key_Tab]) {
                keyClick(key)
                for (const button of [created.minimizeButton, created.maximizeButton, created.closeButton])
                    verify(!button.activeFocus, "focus after key " + key)
            }
            // A click does not take focus either, so Return and Space stay inert.
            clickSpy.target = created.closeButton
            clickSpy.clear()
            mouseClick(created.closeButton)
            compare(clickSpy.count, 1)
            verify(!created.closeButton.activeFocus)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(clickSpy.count, 1)
        }

        function test_release_outside_is_no_click() {
            const button = bar().closeButton
            clickSpy.target = button
            clickSpy.clear()
            mousePress(button, 22, 28)
            mouseMove(root, 300, 200)
            mouseRelease(root, 300, 200)
            compare(clickSpy.count, 0)
            verify(!button.down)
        }

        function test_tooltip_timing() {
            const button = bar().maximizeButton
            const tip = button.ToolTip.toolTip
            mouseMove(button, 22, 28)
            const entered = Date.now()
            tryVerify(function () { return tip.visible }, 2000)
            const shown = Date.now()
            verify(shown - entered >= 650, "shown after " + (shown - entered) + " ms")
            compare(tip.text, "Maximize")
            verify(button.hovered)
            tryVerify(function () { return !tip.visible }, 4000)
            verify(Date.now() - shown >= 2400, "hidden after " + (Date.now() - shown) + " ms")
            verify(button.hovered, "pointer still on the button")
        }

        function test_middle_button_follows_the_chrome() {
            const chrome = createTemporaryObject(chromeComponent, root)
            const created = bar()
            created.maximized = Qt.binding(function () { return chrome.maximized })
            const middle = created.maximizeButton
            compare(middle.controlType, "maximize")
            chrome.window = root.Window.window
            chrome.toggleMaximized()
            compare(middle.controlType, "maximize", "inert before activate")
            chrome.activate()
            chrome.toggleMaximized()
            tryCompare(middle, "controlType", "restore", 2000)
            compare(middle.accessibleName, "Restore")
            compare(middle.Accessible.name, "Restore")
            grabImage(created).save(QmlTestSupport.screenshotPath("shell", "caption-restore-form"))
            chrome.toggleMaximized()
            tryCompare(middle, "controlType", "maximize", 2000)
            compare(middle.accessibleName, "Maximize")
        }
    }

    // For review only: the caption in each state and a contact sheet of them.
    TestCase {
        name: "WindowControlButtonShots"
        optional: true
        when: windowShown && testCase.completed && Shots.wanted(QmlTestSupport)

        function test_screenshots() {
            const created = testCase.bar()
            grabImage(created).save(QmlTestSupport.screenshotPath("shell", "caption-rest"))
            const shots = [{ label: "rest", path: QmlTestSupport.screenshotPath("shell", "caption-rest") }]
            for (const name of ["minimize", "maximize", "close"]) {
                const button = created[name + "Button"]
                mouseMove(button, 22, 28)
                tryVerify(function () { return Qt.colorEqual(button.background.color, button.highlightColor) })
                grabImage(created).save(QmlTestSupport.screenshotPath("shell", "caption-hovered-" + name))
                shots.push({ label: name + " hovered",
                             path: QmlTestSupport.screenshotPath("shell", "caption-hovered-" + name) })
            }
            shots.push({ label: "close pressed",
                         path: QmlTestSupport.screenshotPath("shell", "caption-close-pressed") })
            shots.push({ label: "restore form",
                         path: QmlTestSupport.screenshotPath("shell", "caption-restore-form") })
            mouseMove(root, root.width - 1, root.height - 1)
            const sheet = createTemporaryObject(contactSheetComponent, root, { shots: shots, columns: 3 })
            tryVerify(function () { return sheet.ready })
            grabImage(sheet).save(QmlTestSupport.screenshotPath("shell", "caption-buttons"))
        }
    }

    Component {
        id: contactSheetComponent
        ContactSheet {}
    }
}
