// The one way a QML test drives the real application window: the program's
// own "qrc:/gui/main.qml", created as the program creates it, with the
// initial properties it sets (initialView, runConfigChecks, launcher). Tests
// that do this live under tests/qml/window/, where each runs on an X display
// of its own with a window manager and settings folders of its own
// (tests/support/README.md).
.pragma library
.import QmlTestSupport 1.0 as TestSupport

// Creates the window; fails the test with the engine's error when it cannot.
// properties: the window's initial properties (initialView and
// runConfigChecks are required ones; launcher, the command-line action's
// launcher, is null unless given, as in the program's normal start).
function create(testCase, properties) {
    // A component of the engine, not of this library (see
    // QmlTestSupport.engineComponent()): the window's bindings must end with
    // the engine, or they run while its last collection destroys the window.
    const component = TestSupport.QmlTestSupport.engineComponent(testCase, "qrc:/gui/main.qml")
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

// Makes the popup that the window or one of its pages loads from the
// document `fileName` when first used, as a use of it would, and gives it:
// for a test that drives a popup before anything it does would make it.
function madePopup(testCase, window, fileName) {
    const pending = [window.contentItem]
    while (pending.length > 0) {
        const item = pending.pop()
        // The address as the document wrote it (a Loader keeps it unresolved).
        if (typeof item.popup === "function" && String(item.source).split("/").pop() === fileName)
            return item.popup()
        for (let i = 0; i < item.children.length; i++)
            pending.push(item.children[i])
    }
    testCase.verify(false, "no popup loaded from " + fileName)
    return null
}

// Whether the window shows the part of that name; one not made yet is not.
function shows(support, window, name) {
    const found = support.findObject(window, name)
    return found !== null && found.visible
}
