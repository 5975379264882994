.pragma library
.import "Gamepad.js" as Gamepad

// The settings page of the real application window (AppWindow.js), walked
// with a virtual game controller. driver(test, support, window) gives the
// helpers for a TestCase `test` with the harness's `support`; `window` gives
// the application window, which each test makes anew. The helpers reach one
// another through the returned object, so a test replaces one of them (say
// `settings`) for all.
function driver(test, support, window) {
    const ui = {}

    ui.named = function (parent, name) {
        const found = support.findObject(parent, name)
        test.verify(found !== null, "no object named " + name)
        return found
    }

    ui.focused = function () {
        return window().activeFocusItem
    }

    ui.stack = function () {
        return ui.named(window(), "stackView")
    }

    ui.settle = function () {
        test.tryCompare(ui.stack(), "busy", false)
    }

    ui.settings = function () {
        const page = ui.stack().currentItem
        test.compare(page.objectName, "Settings")
        return page
    }

    ui.railItem = function (key) {
        const list = support.findObject(ui.settings(), "categoryList")
        const keys = ui.settings().categories.map(entry => entry.key)
        return list.itemAtIndex(keys.indexOf(key))
    }

    ui.windowShot = function (name) {
        support.drawFrame(window().contentItem)
        test.verify(support.grabWindow(window(), support.screenshotPath("settings", name)), name)
    }

    // Press and release, then wait for what the press does.
    ui.tap = function (button, condition, message) {
        Gamepad.press(test, support, button, () => support.gamepadButtonTakenIn(button, true), message)
        test.tryVerify(condition, 3000, message)
    }

    // Opens the settings from the toolbar, walks the rail to the category
    // and enters its content with D-pad right.
    ui.openCategory = function (key) {
        ui.named(window(), "settingsButton").clicked()
        ui.settle()
        test.tryVerify(() => ui.railItem("basic") !== null && ui.railItem("basic").activeFocus, 3000,
                       "the rail's current item")
        for (let steps = 0; !ui.railItem(key).activeFocus && steps < 12; steps++) {
            const before = ui.focused()
            ui.tap(support.DpadDown, () => ui.focused() !== before, "D-pad down on the rail")
        }
        test.verify(ui.railItem(key).activeFocus, "the rail reached " + key)
        const rail = ui.focused()
        ui.tap(support.DpadRight, () => ui.focused() !== rail, "D-pad right enters the content")
        test.compare(ui.settings().category, key)
    }

    // D-pad down through the focus chain until `control` has the focus, in
    // at most `maxSteps` presses.
    ui.walkTo = function (control, message, maxSteps) {
        for (let steps = 0; !control.activeFocus && steps < maxSteps; steps++) {
            const before = ui.focused()
            ui.tap(support.DpadDown, () => ui.focused() !== before, "D-pad down to " + message)
        }
        test.verify(control.activeFocus, "reached " + message)
    }

    // `back` to the rail, then out of the settings.
    ui.leave = function (back) {
        Gamepad.press(test, support, back, () => ui.stack().depth === 2 && !ui.stack().busy
                      && ui.railItem(ui.settings().category).activeFocus, "B to the rail")
        Gamepad.press(test, support, back, () => ui.stack().depth === 1 && !ui.stack().busy, "B leaves")
    }

    return ui
}
