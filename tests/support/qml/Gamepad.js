.pragma library

// A virtual game controller driving the interface through the gamepad
// navigation, for a TestCase `test` with the harness's `support` and the
// `navigation` singleton.

// Attaches the pad and starts the navigation. The navigation passes over
// what is held when it starts polling; a press and release of Y (Hangup,
// which a bare test page ignores) waits until its first poll is behind.
function start(test, support, navigation) {
    test.verify(support.attachVirtualGamepad(), "virtual game controller")
    navigation.enable()
    navigation.notifyWindowFocus(true)
    support.setGamepadButton(support.ButtonY, true)
    test.tryVerify(function () { return support.gamepadButtonTakenIn(support.ButtonY, true) }, 3000, "first poll")
    support.setGamepadButton(support.ButtonY, false)
    test.tryVerify(function () { return support.gamepadButtonTakenIn(support.ButtonY, false) }, 3000, "second poll")
}

function stop(support, navigation) {
    navigation.disable()
    support.detachVirtualGamepads()
}

// Presses a button until `condition` holds, then lets go of it.
function press(test, support, button, condition, message) {
    support.setGamepadButton(button, true)
    test.tryVerify(condition, 3000, message)
    support.setGamepadButton(button, false)
    test.tryVerify(function () { return support.gamepadButtonTakenIn(button, false) }, 3000, "release of " + message)
}

// Types `text` on the window's on-screen keyboard `osk` (open, its focus on
// the key it opens on) with the D-pad and A only, then walks to its OK and
// presses A. `focused` returns the window's active focus item. Moves go
// row first, then column.
function typeOnKeyboard(test, support, osk, focused, text) {
    const buffer = support.findObject(osk, "bufferField")
    let at = [1, 4]
    const moveTo = function (row, col) {
        const key = osk._keyItem(row, col)
        const button = row > at[0] ? support.DpadDown : row < at[0] ? support.DpadUp
                     : col > at[1] ? support.DpadRight : support.DpadLeft
        press(test, support, button, function () { return focused() === key }, "to key " + row + "," + col)
        at = [row, col]
    }
    for (const character of text) {
        const row = osk._rows.findIndex(function (keys) { return keys.indexOf(character) >= 0 })
        test.verify(row >= 0, "no key for " + character)
        const col = osk._rows[row].indexOf(character)
        while (at[0] !== row)
            moveTo(at[0] + (at[0] < row ? 1 : -1), at[1])
        while (at[1] !== col)
            moveTo(row, at[1] + (at[1] < col ? 1 : -1))
        const typed = buffer.text.length
        press(test, support, support.ButtonA, function () { return buffer.text.length === typed + 1 }, "type " + character)
    }
    while (at[0] < osk._rows.length - 1)
        moveTo(at[0] + 1, at[1])
    const spaceButton = support.findObject(osk, "spaceButton")
    const backspaceButton = support.findObject(osk, "backspaceButton")
    const okButton = support.findObject(osk, "okButton")
    press(test, support, support.DpadDown, function () { return focused() === spaceButton }, "down to Space")
    press(test, support, support.DpadRight, function () { return focused() === backspaceButton }, "right to Backspace")
    press(test, support, support.DpadRight, function () { return focused() === okButton }, "right to OK")
    press(test, support, support.ButtonA, function () { return !osk.visible }, "OK closes the keyboard")
}
