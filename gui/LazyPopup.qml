import QtQuick
import QtQuick.Templates as T

// A popup of the window made when it is first used rather than with the
// window: most of them never open, and each one made up front delays the
// window's first frame. Give it the popup's document by `source` (a file of
// its own, loaded by address): a popup written inline as `sourceComponent`
// names its type, and the engine compiles that type and every type it uses
// along with the document that holds it, before its first frame, even if the
// popup is never made.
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
