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
