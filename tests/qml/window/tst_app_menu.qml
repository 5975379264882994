import QtQuick
import QtQuick.Controls
import QmlTestSupport 1.0
import "../../support/qml"
import "../../support/qml/Gamepad.js" as Gamepad

// The app tile's context menu, its running overlay and badges, and the
// gamepad on the app page.
Item {
    width: 200
    height: 100

    AppLaunchCase {
        id: testCase
        name: "AppMenu"

        // The menu's entries follow the row: table of app states.
        function test_menu_states() {
            const page = openPage()
            runOnHost(page, testCase.desktop)
            page.appModel.setAppDirectLaunch(1, true)
            page.appModel.setAppHidden(2, true)
            stack().pop()
            settle()

            const all = openPage({ showHiddenGames: true })
            const cases = [
                { tag: "running", name: "Desktop", launch: "Resume Game", quit: true,
                  direct: [true, false], hide: [false, false] },
                { tag: "direct launch", name: "Steamy Racer", launch: "Launch Game", quit: false,
                  direct: [true, true], hide: [false, false] },
                { tag: "hidden", name: "Placeholder Art", launch: "Launch Game", quit: false,
                  direct: [false, false], hide: [true, true] },
                { tag: "plain", name: "<i>Arcade</i>", launch: "Launch Game", quit: false,
                  direct: [true, false], hide: [true, false] }
            ]
            for (const c of cases) {
                const appTile = c.name === "Placeholder Art" ? placeholderTile(all) : tile(all, c.name)
                // Entries of a closed menu are never visible.
                const menu = openMenuOn(appTile)
                compare(findMenuItem(menu, "launchItem").text, c.launch, c.tag)
                compare(findMenuItem(menu, "quitItem").visible, c.quit, c.tag)
                const direct = findMenuItem(menu, "directLaunchItem")
                compare([direct.enabled, direct.checked], c.direct, c.tag + ": direct launch enabled, checked")
                const hide = findMenuItem(menu, "hideItem")
                compare([hide.enabled, hide.checked], c.hide, c.tag + ": hide enabled, checked")
                if (c.tag === "running")
                    windowShot("running-app-menu")
                menu.close()
                tryVerify(() => !menu.visible)
            }
            windowShot("hidden-tile")

            // A hidden running app can always be shown again.
            all.appModel.setAppHidden(0, true)
            const hiddenRunning = openMenuOn(tile(all, "Desktop"))
            verify(findMenuItem(hiddenRunning, "hideItem").enabled, "hidden and running: Hide enabled")
            hiddenRunning.close()
            all.appModel.setAppHidden(0, false)

            // Direct launch is one app per host.
            trigger(tile(all, "<i>Arcade</i>"), "directLaunchItem")
            tryVerify(() => tile(all, "<i>Arcade</i>").model.directLaunch, 3000)
            tryVerify(() => !tile(all, "Steamy Racer").model.directLaunch, 3000, "the other mark is cleared")
            verify(findMenuItem(menuOf(tile(all, "<i>Arcade</i>")), "directLaunchItem").checked, "the entry follows")
            trigger(tile(all, "<i>Arcade</i>"), "directLaunchItem")
            tryVerify(() => !tile(all, "<i>Arcade</i>").model.directLaunch, 3000)
            trigger(placeholderTile(all), "hideItem")
            tryVerify(() => !placeholderTile(all).model.hidden, 3000, "shown again")
        }

        // A menu asked for before it is built opens at the pointer once built,
        // only while the page is still on top.
        function test_pending_menu() {
            const page = openPage()
            const cases = [
                { tag: "page on top", covered: false },
                { tag: "page covered meanwhile", covered: true }
            ]
            for (const c of cases) {
                const appTile = tile(page, "Desktop")
                const loader = part(appTile, "appContextMenuLoader")
                // Back to the state of a tile that has just appeared.
                loader.active = false
                compare(appTile.appContextMenu, null, c.tag)
                mouseClick(appTile, 60, 80, Qt.RightButton)
                compare(appTile.pendingMenuRequest, appTile.menuAtPointer, c.tag)
                if (c.covered) {
                    stack().push(Qt.createComponent("../../support/qml/StreamPageStandIn.qml").createObject(stack()))
                    settle()
                }
                loader.active = true
                tryVerify(() => appTile.appContextMenu !== null, 5000, c.tag + ": built")
                compare(appTile.pendingMenuRequest, 0, c.tag)
                if (c.covered) {
                    verify(!appTile.appContextMenu.visible, c.tag + ": no menu over another page")
                    stack().pop()
                    settle()
                } else {
                    tryVerify(() => appTile.appContextMenu.opened, 3000, c.tag + ": opened")
                    const at = appTile.mapToItem(null, appTile.appContextMenu.x, appTile.appContextMenu.y)
                    const pointer = appTile.mapToItem(null, 60, 80)
                    verify(Math.abs(at.x - pointer.x) <= 2 && Math.abs(at.y - pointer.y) <= 2,
                           c.tag + ": at the pointer " + JSON.stringify(at) + " " + JSON.stringify(pointer))
                    appTile.appContextMenu.close()
                    tryVerify(() => !appTile.appContextMenu.visible)
                }
            }
        }

        // A change of the marks rebuilds the tiles, the focused one and its
        // menu with them, whether the menu closes for a chosen entry or is
        // still open. The page keeps answering the keyboard: on the tile at
        // the same place for a keyboard user, on the grid after the mouse;
        // Escape goes back at once.
        function test_keyboard_after_a_mouse_choice() {
            const cases = [
                { tag: "mouse, Direct Launch", entry: "directLaunchItem", keyboard: false },
                { tag: "mouse, Hide Game", entry: "hideItem", keyboard: false },
                { tag: "keyboard, Hide Game", entry: "hideItem", keyboard: true },
                { tag: "keyboard, another app hidden under the open menu", entry: "", keyboard: true }
            ]
            for (const c of cases) {
                const page = openPage()
                const appTile = tile(page, "Steamy Racer")
                const row = appTile.index
                let menu = null
                if (c.keyboard) {
                    page.currentIndex = row
                    page.forceActiveFocus()
                    tryVerify(() => appTile.activeFocus, 3000, c.tag + ": tile focused")
                    keyClick(Qt.Key_Menu)
                    menu = menuOf(appTile)
                    tryVerify(() => menu.opened, 5000, c.tag + ": menu open")
                } else {
                    mouseClick(appTile, 60, 80, Qt.RightButton)
                    menu = menuOf(appTile)
                    tryVerify(() => menu.opened, 5000, c.tag + ": menu open")
                }
                const marksBefore = JSON.stringify([0, 1, 2, 3].map(i => [page.itemAtIndex(i).model.hidden,
                                                                           page.itemAtIndex(i).model.directLaunch]))
                if (c.entry === "") {
                    page.appModel.setAppHidden(row + 1, true)
                } else if (c.keyboard) {
                    const entry = findMenuItem(menu, c.entry)
                    for (let i = 0; i < menu.count && !entry.activeFocus; i++)
                        keyClick(Qt.Key_Down)
                    verify(entry.activeFocus, c.tag + ": entry reached with the arrows")
                    keyClick(Qt.Key_Return)
                } else {
                    const entry = findMenuItem(menu, c.entry)
                    verify(entry !== null && entry.visible, c.tag + ": the entry")
                    mouseClick(entry)
                }
                // The menu went with its tile: look the tile up again.
                tryVerify(() => {
                    const marks = [0, 1, 2, 3].map(i => page.itemAtIndex(i)).filter(t => t !== null)
                                  .map(t => [t.model.hidden, t.model.directLaunch])
                    return marks.length === 4 && JSON.stringify(marks) !== marksBefore
                }, 3000, c.tag + ": the marks changed")
                if (c.keyboard) {
                    tryVerify(() => page.currentItem !== null && page.currentItem.activeFocus, 3000,
                              c.tag + ": the tile at the same place holds the focus")
                    compare(page.currentIndex, row, c.tag)
                    keyClick(Qt.Key_Right)
                    compare(page.currentIndex, row + 1, c.tag + ": the arrows move on from there")
                } else {
                    tryVerify(() => page.activeFocus, 3000, c.tag + ": the page holds the focus")
                }
                const depth = stack().depth
                keyClick(Qt.Key_Escape)
                tryCompare(stack(), "depth", depth - 1, 5000, c.tag + ": Escape goes back")
                cleanup()
            }
        }

        // The gamepad: A launches, X opens any app's menu, A on Quit Game asks
        // with the focus on No, B closes the question.
        function test_gamepad() {
            verify(QmlTestSupport.attachVirtualGamepad(), "virtual game controller")
            const page = openPage()
            compare(page.currentIndex, 0, "a gamepad user starts on the first tile")
            tile(page, "Desktop")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA,
                          () => currentPage().objectName === "streamPageStandIn", "A launches")
            compare(currentPage().appName, "Desktop")
            compare(currentPage().isResume, false)
            stack().pop()
            settle()

            runOnHost(page, testCase.desktop)
            const running = tile(page, "Desktop")
            tryVerify(() => page.activeFocus)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonX, () => menuOf(running).opened, "X opens the menu")
            verify(findMenuItem(menuOf(running), "launchItem").activeFocus)
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.DpadDown,
                          () => findMenuItem(menuOf(running), "quitItem").activeFocus, "down to Quit Game")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonA, () => dialog().opened, "A asks")
            verify(dialog().standardButton(Dialog.No).activeFocus, "No holds the focus")
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonB, () => !dialog().visible, "B closes")
            compare(stack().depth, 2)
            compare(control().running_app, testCase.desktop)

            // X on an app that does not run opens its menu too.
            page.currentIndex = 1
            Gamepad.press(this, QmlTestSupport, QmlTestSupport.ButtonX,
                          () => menuOf(page.currentItem).opened, "X on a stopped app")
            menuOf(page.currentItem).close()
            QmlTestSupport.detachVirtualGamepads()
        }

        // The running looks: buttons over the dimmed cover with the LIVE
        // badge, and raised, undimmed buttons on a placeholder cover.
        function test_running_overlay() {
            const page = openPage()
            runOnHost(page, testCase.desktop)
            const running = tile(page, "Desktop")
            overlayButton(running, "resumeButton")
            const overlay = part(running, "runningOverlayLoader")
            verify(part(running, "overlayDim").visible, "a real cover is dimmed")
            compare(overlay.height, part(running, "tileBody").height - part(running, "infoBar").height,
                    "the overlay stops above the info bar")
            compare([overlayButton(running, "resumeButton").width, overlayButton(running, "quitButton").height], [62, 62])
            verify(part(running, "liveBadge").visible)
            compare(part(running, "liveText").text, "\u25CF Live")
            const badge = part(running, "liveBadge")
            const glow = part(running, "liveGlow")
            compare([glow.width, glow.height], [badge.width + 6, badge.height + 6])
            windowShot("running-tile")

            runOnHost(page, testCase.placeholder)
            const placeholder = placeholderTile(page)
            overlayButton(placeholder, "resumeButton")
            verify(!part(placeholder, "overlayDim").visible, "a placeholder is not dimmed")
            const row = part(placeholder, "overlayButtons")
            const overlayItem = part(placeholder, "runningOverlay")
            // Centring snaps to whole pixels.
            fuzzyCompare(row.y + row.height / 2, overlayItem.height / 2 - 70, 0.5, "buttons 70 px above the centre")
            compare(part(placeholder, "runningOverlayLoader").height, part(placeholder, "tileBody").height,
                    "no info bar to stop at")
            verify(!part(running, "liveBadge").visible, "the mark moved")
            windowShot("running-placeholder-tile")
        }
    }
}
