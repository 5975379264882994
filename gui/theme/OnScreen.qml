import QtQuick
import QtQuick.Controls

// Whether the place it sits in can be seen: its parent is visible, the
// window is shown (not hidden or minimised) and no modal veil or
// full-window popup lies over it. Endless animations run only while this
// holds: each frame of one repaints the whole window, and with software
// rendering that keeps a core busy for nothing to look at. Inside a popup
// only the window counts, since the popup's own veil lies beneath it.
Item {
    id: gate

    // The overlay is read again whenever the window changes: the attached
    // property itself does not announce it.
    readonly property Item overlay: Window.window !== null ? Overlay.overlay : null
    readonly property bool windowShown: Window.window !== null && Window.visibility !== Window.Hidden
                                        && Window.visibility !== Window.Minimized
    readonly property bool covered: {
        if (gate.overlay === null || gate.isWithin(gate.overlay))
            return false
        const layers = gate.overlay.children
        for (let i = 0; i < layers.length; ++i) {
            const layer = layers[i]
            if (layer.visible && layer.opacity > 0 && layer.width >= gate.overlay.width
                    && layer.height >= gate.overlay.height)
                return true
        }
        return false
    }
    readonly property bool shown: visible && windowShown && !covered

    function isWithin(ancestor: Item): bool {
        for (let item = gate.parent; item !== null; item = item.parent) {
            if (item === ancestor)
                return true
        }
        return false
    }

    width: 0
    height: 0
}
