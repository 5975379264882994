import QtQuick

// A popup of the window made when it is first used rather than with the
// window: most of them never open, and each one made up front delays the
// window's first frame.
Loader {
    active: false

    // The popup, made now if it was not yet.
    function popup(): var {
        active = true
        return item
    }

    function open() {
        popup().open()
    }
}
