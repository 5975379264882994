import QtQuick
import QtQuick.Controls
import "theme"

// The interface's context menu. Opened by keyboard or gamepad from the item
// that holds the focus, it puts the focus on its first usable entry at once;
// opened by the pointer it highlights nothing until hovered or arrowed into.
Menu {
    id: menu

    // The item that opens the menu (the grid cell holding it).
    property Item initiator: null

    // The widest entry's whole text decides; hidden entries take no room.
    width: {
        let widest = implicitBackgroundWidth
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.visible)
                widest = Math.max(widest, entry.implicitWidth + leftPadding + rightPadding)
        }
        return Math.ceil(widest)
    }

    padding: Theme.spaceXs
    topPadding: Theme.spaceXs
    bottomPadding: Theme.spaceXs

    enter: PopupFade {
        entering: true
    }
    exit: PopupFade {
        entering: false
    }

    // No accent bar: it would compete with the entries' highlight. Opaque,
    // as dialogs: the entries lie over tile names and box art.
    background: Panel {
        implicitWidth: 200
        fill: Theme.surface
    }

    // However the menu closed (an entry chosen with the mouse, Escape, a
    // press outside, close()), the keyboard must work at once: the focus goes
    // back to the item the menu was opened for, when nothing else took the
    // focus meanwhile (a dialog that an entry opened keeps it).
    onClosed: returnFocus()

    function returnFocus() {
        if (visible || !initiator || !initiator.visible)
            return
        const window = initiator.Window.window
        const focused = window ? window.activeFocusItem : null
        const lost = focused === null || focused === window.contentItem || focused === window.contentItem.parent
                     || focused === Overlay.overlay || isInside(focused, contentItem)
        if (lost)
            initiator.forceActiveFocus(Qt.OtherFocusReason)
    }

    function isInside(item: Item, ancestor: Item): bool {
        for (let node = item; node !== null; node = node.parent) {
            if (node === ancestor)
                return true
        }
        return false
    }

    onOpened: {
        if (!initiator || !initiator.focus)
            return
        for (let i = 0; i < count; i++) {
            const entry = itemAt(i)
            if (entry && entry.visible && entry.enabled) {
                entry.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }
}
