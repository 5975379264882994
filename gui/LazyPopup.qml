import QtQuick
import QtQuick.Templates as T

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

    // Closes the popup if it was made; one never made is not open.
    function close() {
        const made = item as T.Popup
        if (made)
            made.close()
    }
}
