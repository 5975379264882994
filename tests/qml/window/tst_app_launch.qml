import QtQuick
import QtQuick.Controls
import QmlTestSupport 1.0
import ComputerManager 1.0
import "../../support/qml"
import "../../support/qml/AppPage.js" as AppPage
import "../../support/qml/Find.js" as Find

// Launching, resuming and quitting apps from the app page's tiles and its
// quit question, and the direct launch.
Item {
    width: 200
    height: 100

    AppLaunchCase {
        id: testCase
        name: "AppLaunch"

        // Click, Return and the menu on an app while nothing runs launch it;
        // on the running app Resume and its menu resume it, and its cover
        // and Return do not launch.
        function test_launch_and_resume() {
            const page = openPage()
            const desktop = tile(page, "Desktop")

            mouseClick(desktop)
            let stream = waitForPage("streamPageStandIn", "click launches")
            compare(stream.appName, "Desktop")
            compare(stream.boxArtUrl, String(desktop.model.boxart))
            verify(stream.session !== null, "a session for the launch")
            compare(stream.isResume, false)
            stack().pop()
            settle()

            page.currentIndex = 1
            page.forceActiveFocus()
            QmlTestSupport.sendKey(Qt.Key_Return)
            stream = waitForPage("streamPageStandIn", "Return launches")
            compare(stream.appName, "Steamy Racer")
            compare(stream.isResume, false)
            stack().pop()
            settle()

            runOnHost(page, testCase.desktop)
            const running = tile(page, "Desktop")
            const resumeCases = [
                { tag: "Resume button", act: () => mouseClick(overlayButton(running, "resumeButton")) },
                { tag: "Resume Game in the menu", act: () => trigger(running, "launchItem") }
            ]
            for (const c of resumeCases) {
                c.act()
                stream = waitForPage("streamPageStandIn", c.tag)
                compare(stream.appName, "Desktop", c.tag)
                compare(stream.isResume, true, c.tag)
                stack().pop()
                settle()
            }

            // The cover of a running app is no launch button.
            verify(overlayButton(running, "resumeButton").focusPolicy === Qt.NoFocus)
            mouseClick(running, running.width / 2, 20)
            compare(stack().depth, 2, "a click on the running cover pushes nothing")
            verify(!dialog().visible)

            // Return on it opens its menu on the tile.
            page.currentIndex = 0
            page.forceActiveFocus()
            QmlTestSupport.sendKey(Qt.Key_Return)
            const menu = menuOf(running)
            tryVerify(() => menu.opened, 3000, "Return opens the menu")
            compare(stack().depth, 2, "and launches nothing")
            compare(findMenuItem(menu, "launchItem").text, "Resume Game")
            verify(findMenuItem(menu, "quitItem").visible)
            verify(findMenuItem(menu, "launchItem").activeFocus, "the first entry holds the focus")
            menu.close()
        }

        // App B while A runs: the question names A; No leaves everything;
        // Yes pushes the quit page for A with B to follow, and the host quits A.
        function test_launch_while_another_runs() {
            const page = openPage()
            runOnHost(page, testCase.desktop)
            const racer = tile(page, "Steamy Racer")

            mouseClick(racer)
            tryVerify(() => dialog().opened, 3000, "question opened")
            compare(dialog().text, "Are you sure you want to quit Desktop? Any unsaved progress will be lost.")
            verify(dialog().standardButton(Dialog.No).activeFocus, "No holds the focus")
            windowShot("quit-question")
            dialog().standardButton(Dialog.No).clicked()
            tryVerify(() => !dialog().visible)
            compare(stack().depth, 2, "No pushes nothing")
            compare(control().running_app, testCase.desktop, "and quits nothing")

            trigger(racer, "launchItem")
            tryVerify(() => dialog().opened, 3000, "the menu's launch asks as well")
            page.selectedDisplayTarget = "vdd"
            dialog().standardButton(Dialog.Yes).clicked()
            const quit = waitForPage("quitPageStandIn", "Yes pushes the quit page")
            compare(quit.appName, "Desktop")
            compare(quit.nextAppName, "Steamy Racer")
            compare(quit.nextBoxArtUrl, String(racer.model.boxart))
            verify(quit.nextSession !== null, "the next session is made at Yes")
            tryVerify(() => quit.completed, 15000, "the quit is reported")
            compare(quit.outcome, undefined, "success")
            compare(control().running_app, 0, "the host quit the app")
        }

        // Quit Game (button or menu): the question names the running app, as
        // text; Yes quits without a follow-up; a refused quit reports the
        // host's error and the app keeps running.
        function test_quit_game_data() {
            return [
                { tag: "Quit button", app: testCase.desktop, name: "Desktop", byMenu: false, refused: false },
                { tag: "Quit Game in the menu", app: testCase.tagged, name: "<i>Arcade</i>", byMenu: true, refused: false },
                { tag: "refused by the host", app: testCase.desktop, name: "Desktop", byMenu: false, refused: true }
            ]
        }

        function test_quit_game(data) {
            const page = openPage()
            runOnHost(page, data.app)
            const running = tile(page, data.name)
            if (data.refused)
                control({ kind: "xml_status", command: "cancel", status: 599, message: "Not started here" }, "fault")
            if (data.byMenu)
                trigger(running, "quitItem")
            else
                mouseClick(overlayButton(running, "quitButton"))
            tryVerify(() => dialog().opened, 3000, "question opened")
            compare(dialog().text, "Are you sure you want to quit " + data.name + "? Any unsaved progress will be lost.")
            compare(Find.childByName(dialog().contentItem, "message").textFormat, Text.PlainText, "host names are never markup")
            dialog().standardButton(Dialog.Yes).clicked()

            const quit = waitForPage("quitPageStandIn", "quit page")
            compare(quit.appName, data.name)
            compare(quit.nextAppName, null)
            compare(quit.nextBoxArtUrl, "")
            compare(quit.nextSession, null)
            tryVerify(() => quit.completed, 15000, "the quit is reported")
            if (data.refused) {
                verify(String(quit.outcome).indexOf("wasn't started by this PC") >= 0, String(quit.outcome))
                compare(control().running_app, data.app, "still running")
            } else {
                compare(quit.outcome, undefined)
                compare(control().running_app, 0)
            }
        }

        // Marked through the menu, the app launches by itself on a page's
        // first activation only; another running app blocks it silently; the
        // marked app running itself is resumed.
        function test_direct_launch() {
            const scout = openPage()
            trigger(tile(scout, "Steamy Racer"), "directLaunchItem")
            tryVerify(() => AppPage.tileNamed(scout, "Steamy Racer").model.directLaunch)
            stack().pop()
            settle()

            const cases = [
                { tag: "nothing runs", running: 0, launches: true, isResume: false },
                { tag: "another app runs", running: testCase.desktop, launches: false },
                { tag: "the marked app runs", running: testCase.racer, launches: true, isResume: true }
            ]
            for (const c of cases) {
                control({ running_app: c.running })
                // The page reads the host record, which the next poll brings.
                const probe = openPage({ showHiddenGames: true })
                tryVerify(() => probe.appModel.getRunningAppId() === c.running, 15000, c.tag)
                stack().pop()
                settle()

                const page = openPage()
                compare(page.showGames, true, c.tag)
                if (c.launches) {
                    const stream = waitForPage("streamPageStandIn", c.tag)
                    compare(stream.appName, "Steamy Racer", c.tag)
                    compare(stream.isResume, c.isResume, c.tag)
                    // Back from the stream: not launched again.
                    stack().pop()
                    settle()
                    compare(currentPage(), page, c.tag)
                } else {
                    verify(!dialog().visible, c.tag + ": no question")
                }
                compare(stack().depth, 2, c.tag)
                stack().pop()
                settle()
            }

            const last = openPage({ showHiddenGames: true })
            last.appModel.setAppDirectLaunch(1, false)
        }

        // The host's app list changes while the question is open: Yes still
        // starts the app that was chosen, or, when it is gone, quits without one.
        function test_follow_up_app_found_again_data() {
            return [
                { tag: "rows moved", apps: [testCase.placeholder, testCase.tagged, testCase.desktop, testCase.racer], racerRow: 3 },
                { tag: "chosen app gone", apps: [testCase.desktop, testCase.placeholder, testCase.tagged], racerRow: -1 }
            ]
        }

        function test_follow_up_app_found_again(data) {
            const page = openPage()
            runOnHost(page, testCase.desktop)
            const racer = tile(page, "Steamy Racer")
            const racerArt = String(racer.model.boxart)
            compare(racer.index, 1)
            mouseClick(racer)
            tryVerify(() => dialog().opened, 3000)
            verify(QmlTestSupport.setHostApps(ComputerManager, 0, data.apps))
            tryCompare(page, "count", data.apps.length, 5000)
            compare(page.rowOfApp(testCase.racer), data.racerRow)
            dialog().standardButton(Dialog.Yes).clicked()
            const quit = waitForPage("quitPageStandIn", "quit page")
            if (data.racerRow >= 0) {
                compare(quit.nextAppName, "Steamy Racer")
                compare(quit.nextBoxArtUrl, racerArt, "the chosen app's art, not the row's new occupant's")
                verify(quit.nextSession !== null)
            } else {
                compare(quit.nextAppName, null)
                compare(quit.nextSession, null)
            }
            tryVerify(() => quit.completed, 15000, "the quit goes ahead")
            verify(QmlTestSupport.setHostApps(ComputerManager, 0, [testCase.desktop, testCase.racer, testCase.placeholder, testCase.tagged]))
        }
    }
}
