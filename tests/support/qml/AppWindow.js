// The one way a QML test drives the real application window: the program's
// own "qrc:/gui/main.qml", created as the program creates it, with the
// initial properties it sets (initialView, runConfigChecks, launcher). Tests
// that do this live under tests/qml/window/, where each runs on an X display
// of its own with a window manager and settings folders of its own
// (tests/support/README.md).
.pragma library

// Creates the window; fails the test with the engine's error when it cannot.
// properties: the window's initial properties (initialView and
// runConfigChecks are required ones; launcher, the command-line action's
// launcher, is null unless given, as in the program's normal start).
function create(testCase, properties) {
    const component = Qt.createComponent("qrc:/gui/main.qml")
    const window = component.createObject(null, Object.assign({ launcher: null }, properties))
    testCase.verify(window !== null, component.errorString())
    return window
}

// A part of the window by name that the window makes when first needed (a
// dialog when first used, a toolbar button when a page shows it): waits (up
// to `timeout` ms) for what the test did to make it, and fails the test when
// nothing does.
function made(testCase, support, window, name, timeout) {
    testCase.tryVerify(() => support.findObject(window, name) !== null, timeout === undefined ? 5000 : timeout,
                       "the window made " + name)
    return support.findObject(window, name)
}

// A dialog of the window by name, made when first used (see made()).
function dialog(testCase, support, window, name, timeout) {
    return made(testCase, support, window, name, timeout)
}

// Whether the window shows the part of that name; one not made yet is not.
function shows(support, window, name) {
    const found = support.findObject(window, name)
    return found !== null && found.visible
}
