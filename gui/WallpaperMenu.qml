import QtQuick

// The host page's menu over its wallpaper: save the picture, or fetch
// another, at most once in ten seconds. It only asks; the page does the
// work. The page's texts keep the page's translation context.
NavigableMenu {
    id: backgroundContextMenu
    objectName: "backgroundContextMenu"
    // The last accepted refresh, ms; the first is always accepted.
    property real lastRefreshTime: 0

    signal saveRequested
    signal refreshRequested
    // A refresh asked for too soon after the last, with the text telling so.
    signal refreshRefused(string notice)

    NavigableMenuItem {
        objectName: "saveWallpaperItem"
        parentMenu: backgroundContextMenu
        text: qsTranslate("PcView", "Save wallpaper")
        onTriggered: backgroundContextMenu.saveRequested()
    }
    NavigableMenuItem {
        objectName: "refreshWallpaperItem"
        parentMenu: backgroundContextMenu
        text: qsTranslate("PcView", "Refresh wallpaper")
        onTriggered: {
            const now = Date.now()
            if (now - backgroundContextMenu.lastRefreshTime < 10000) {
                backgroundContextMenu.refreshRefused(qsTranslate("PcView", "Please wait at least 10 seconds between refreshes."))
                return
            }
            backgroundContextMenu.lastRefreshTime = now
            backgroundContextMenu.refreshRequested()
        }
    }
}
