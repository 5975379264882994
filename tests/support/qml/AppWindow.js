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
