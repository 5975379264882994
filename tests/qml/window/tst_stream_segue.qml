import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import "../../support/qml"
import "../../support/qml/AppWindow.js" as AppWindow

// The stream and quit transition pages in the real window, each run with a
// stand-in session that the test drives: start-up order, the quit hint,
// warnings, stage and error texts, the hand-over to the stream window, the
// quit page in its three outcomes, and pages going away after use.
Item {
    id: root
    width: 200
    height: 100

    property ApplicationWindow shell: null
    property var sessions: []
    readonly property string wallpaper: Qt.resolvedUrl("fixtures/wallpaper.svg")
    readonly property string missingArt: "file:///nonexistent/corvantis-box-art.png"
    readonly property string goodArt: "qrc:/res/no_app_image.png"
    // A PlayStation 4 pad's USB ids.
    readonly property int sonyVendor: 0x054c
    readonly property int ps4Product: 0x09cc

    Component {
        id: standIn
        StandInSession {}
    }

    TestCase {
        id: testCase
        name: "StreamSegue"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function stack() {
            return named("stackView")
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        function part(page, name) {
            const found = QmlTestSupport.findObject(page, name)
            verify(found !== null, "no part named " + name)
            return found
        }

        function makeSession(properties) {
            const session = standIn.createObject(null, properties || {})
            verify(session !== null)
            root.sessions.push(session)
            return session
        }

        function pushStream(properties) {
            const component = Qt.createComponent("qrc:/gui/StreamSegue.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = component.createObject(stack(), Object.assign({ appName: "Desktop" }, properties))
            verify(page !== null)
            stack().push(page)
            settle()
            return page
        }

        function pushQuit(properties) {
            const component = Qt.createComponent("qrc:/gui/QuitSegue.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = component.createObject(stack(), Object.assign({ appName: "Desktop" }, properties))
            verify(page !== null)
            stack().push(page)
            settle()
            return page
        }

        function waitForStart(session) {
            tryVerify(() => session.calls.indexOf("start") >= 0, 5000, "session started")
        }

        function finish(session, portTestResult) {
            session.sessionFinished(portTestResult)
            session.readyForDeletion()
            settle()
        }

        function errorDialog() {
            return named("streamSegueErrorDialog")
        }

        function closeErrorDialog() {
            const dialog = errorDialog()
            if (dialog.visible) {
                dialog.close()
                tryCompare(dialog, "visible", false)
            }
            compare(dialog.text, "")
        }

        function livePages() {
            gc()
            return QmlTestSupport.countObjects(stack(), "StreamSegue") + QmlTestSupport.countObjects(stack(), "QuitSegue")
        }

        function shot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("segue", name)), name)
        }

        function initTestCase() {
            StreamingPreferences.uiDisplayMode = StreamingPreferences.UI_WINDOWED
            root.shell = AppWindow.create(this, { initialView: Qt.resolvedUrl("fixtures/PlainPage.qml"),
                                                    runConfigChecks: false })
            verify(root.shell !== null)
            tryVerify(() => root.shell.visible)
            root.shell.requestActivate()
            tryVerify(() => root.shell.active, 5000, "window active")
            settle()
        }

        function cleanupTestCase() {
            root.shell.visible = false
            root.shell.destroy()
        }

        function cleanup() {
            // A failed test leaves its session running: end it as the real
            // one would, so that its page can go.
            for (const session of root.sessions) {
                // Only a started session sends it.
                if (!session.released && session.calls.indexOf("start") >= 0)
                    session.readyForDeletion()
            }
            root.sessions = []
            closeErrorDialog()
            const quitError = QmlTestSupport.findObject(root.shell, "quitErrorDialog")
            if (quitError !== null && quitError.visible) {
                quitError.close()
                tryCompare(quitError, "visible", false)
            }
            stack().pop(null)
            settle()
            root.shell.visible = true
            root.shell.backgroundImageUrl = ""
            StreamingPreferences.gamepadQuitCombo = StreamingPreferences.GQC_DEFAULT
            StreamingPreferences.swapFaceButtons = false
            QmlTestSupport.setEnvironmentValue("NO_GAMEPAD_QUIT", "")
            SdlGamepadKeyNavigation.enable()
            QmlTestSupport.detachVirtualGamepads()
            tryVerify(() => livePages() === 0, 5000, "transition pages released: " + QmlTestSupport.countObjects(stack(), "StreamSegue") + "/" + QmlTestSupport.countObjects(stack(), "QuitSegue"))
        }

        function test_start_up_in_order() {
            const toolBar = named("toolBar")
            let atInitialize = null
            const session = makeSession()
            session.initializing.connect(() => {
                const current = stack().currentItem
                atInitialize = {
                    toolBarShown: toolBar.shown,
                    hint: part(current, "hintText").text,
                    spinner: part(current, "stageSpinner").visible
                }
            })
            const page = pushStream({ session: session, boxArtUrl: root.goodArt })
            compare(page.stageText, "Starting Desktop...")
            verify(!toolBar.shown, "toolbar hidden on activation")
            waitForStart(session)
            compare(session.calls, ["initialize", "start"], "no warnings: started at once")
            verify(session.initializedWith === root.shell, "initialised with the window")
            verify(atInitialize !== null)
            compare(atInitialize.toolBarShown, false)
            compare(atInitialize.hint, "Tip: Press Ctrl+Alt+Shift+Q to disconnect your session")
            compare(atInitialize.spinner, false, "no bar animation while decoders are probed")
            verify(part(page, "stageSpinner").visible, "bar shown after initialisation")
            tryCompare(part(page, "contentRoot"), "opacity", 1)

            session.stageStarting("RTSP handshake")
            compare(part(page, "stageLabel").text, "Starting RTSP handshake...")

            finish(session, 0)
            verify(stack().currentItem !== page, "popped")
            verify(toolBar.shown, "toolbar back")
            verify(!errorDialog().visible, "no dialog without an error")
        }

        function test_resume_text() {
            const session = makeSession()
            const page = pushStream({ session: session, isResume: true, appName: "Steamy Racer" })
            compare(page.stageText, "Resuming Steamy Racer...")
            waitForStart(session)
            finish(session, 0)
        }

        function test_quit_hint_data() {
            return [
                { tag: "no controller", pad: false, expected: "Ctrl+Alt+Shift+Q" },
                { tag: "gamepad quit off", pad: true, noGamepadQuit: true, expected: "Ctrl+Alt+Shift+Q" },
                { tag: "default", pad: true, expected: "Start+Select+LB+RB" },
                { tag: "start A swapped", pad: true, combo: StreamingPreferences.GQC_START_L1_R1_A, swap: true,
                  expected: "Start+LB+RB+B" },
                { tag: "select Y", pad: true, combo: StreamingPreferences.GQC_SELECT_L1_R1_Y, expected: "Select+LB+RB+Y" },
                { tag: "retired select X", pad: true, combo: StreamingPreferences.GQC_SELECT_L1_R1_X,
                  expected: "Start+Select+LB+RB" },
                { tag: "shoulders X Y swapped", pad: true, combo: StreamingPreferences.GQC_L1_R1_X_Y, swap: true,
                  expected: "LB+RB+Y+X" },
                { tag: "playstation", pad: true, vendor: root.sonyVendor, product: root.ps4Product,
                  expected: "Options+Share+L1+R1" }
            ]
        }

        function test_quit_hint(data) {
            if (data.pad) {
                verify(QmlTestSupport.attachVirtualGamepad(data.vendor || 0, data.product || 0))
                // Reopened, so the navigation holds the new pad.
                SdlGamepadKeyNavigation.disable()
                SdlGamepadKeyNavigation.enable()
                tryVerify(() => SdlGamepadKeyNavigation.getConnectedGamepads() > 0)
            }
            if (data.noGamepadQuit)
                QmlTestSupport.setEnvironmentValue("NO_GAMEPAD_QUIT", "1")
            if (data.combo !== undefined)
                StreamingPreferences.gamepadQuitCombo = data.combo
            StreamingPreferences.swapFaceButtons = data.swap === true
            const session = makeSession()
            const page = pushStream({ session: session, boxArtUrl: root.goodArt })
            waitForStart(session)
            compare(part(page, "hintText").text, "Tip: Press " + data.expected + " to disconnect your session")
            if (data.tag === "default") {
                session.stageStarting("RTSP handshake")
                tryCompare(part(page, "contentRoot"), "opacity", 1)
                tryCompare(part(page, "segueBackground"), "opacity", 1)
                shot("stream-stage")
            }
            finish(session, 0)
        }

        function test_initialize_fails_data() {
            return [
                { tag: "without a message", error: "", dialog: false },
                { tag: "with a launch error", error: "Your host PC's GPU doesn't support streaming video resolutions over 4K.",
                  dialog: true },
                { tag: "error as plain text", error: "<b>Unsupported</b> host", dialog: true }
            ]
        }

        function test_initialize_fails(data) {
            QmlTestSupport.startLogCapture()
            const session = makeSession({ initializeResult: false, launchErrorOnInitialize: data.error })
            const page = pushStream({ session: session })
            tryVerify(() => stack().currentItem !== page, 5000, "popped")
            compare(session.calls, ["initialize"], "never started")
            compare(errorDialog().visible, data.dialog)
            if (data.dialog) {
                compare(errorDialog().text, data.error)
                compare(part(errorDialog(), "message").textFormat, Text.PlainText)
                verify(QmlTestSupport.capturedLog().some(line => line.indexOf(data.error) >= 0), "logged")
            }
            QmlTestSupport.stopLogCapture()
        }

        // Warnings are read before the session connects: start() comes once
        // the longest one's reading time has passed, and a warning this run
        // has shown before is logged but neither shown nor waited for.
        function test_launch_warnings() {
            QmlTestSupport.startLogCapture()
            const hdr = "Your host PC doesn't support HDR streaming."
            const audio = "Failed to open audio device. Audio will be unavailable during this <i>session</i>."
            const cases = [
                // Seven words read in 1.75 s; thirteen would take longer than the 3 s cap.
                { warnings: [hdr, audio], tips: [hdr, audio], timeouts: [1750, 3000], readingMs: 3000,
                  shot: "launch-warnings" },
                { warnings: [hdr, audio], tips: [], timeouts: [], readingMs: 0 },
                // Two words still stay up for 1.5 s.
                { warnings: [audio, "Short warning."], tips: ["Short warning."], timeouts: [1500], readingMs: 1500 }
            ]
            for (const c of cases) {
                const label = c.warnings.join(" + ")
                const session = makeSession({ launchWarnings: c.warnings })
                const page = pushStream({ session: session, boxArtUrl: root.goodArt })
                tryVerify(() => session.calls.indexOf("initialize") >= 0, 5000, label + ": initialized")
                const shown = QmlTestSupport.findObjects(page, "launchWarning").filter(tip => tip.visible)
                compare(shown.map(tip => tip.text), c.tips, label)
                compare(shown.map(tip => tip.timeout), c.timeouts, label)
                if (c.shot) {
                    tryCompare(part(page, "contentRoot"), "opacity", 1)
                    shot(c.shot)
                }
                waitForStart(session)
                // A QML Timer is coarse: it may fire up to 5 % early.
                verify(session.startedAfterMs >= 0.95 * c.readingMs,
                       label + ": started " + session.startedAfterMs + " ms after initialize")
                finish(session, 0)
            }
            const log = QmlTestSupport.capturedLog()
            QmlTestSupport.stopLogCapture()
            for (const warning of [hdr, audio, "Short warning."])
                verify(log.filter(line => line.indexOf(warning) >= 0).length >= 1, "logged: " + warning)
            verify(log.filter(line => line.indexOf(hdr) >= 0).length >= 2, "logged again when shown before")
        }

        function test_end_texts_data() {
            const stageLine = "Starting RTSP handshake failed: Error -1"
            const firewall = "Check your firewall and port forwarding rules for port(s): TCP 48010, UDP 48000, UDP 48010"
            const blocked = "This PC's Internet connection is blocking Corvantis Rq. Streaming over the Internet may not work while connected to this network."
            return [
                { tag: "failed stage", failPorts: "TCP 48010, UDP 48000, UDP 48010", port: 0,
                  expected: stageLine + "\n\n" + firewall },
                { tag: "failed stage without ports", failPorts: "", port: 0, expected: stageLine },
                { tag: "later launch error replaces", failPorts: "TCP 48010, UDP 48000, UDP 48010",
                  later: "Connection terminated", port: 0, expected: "Connection terminated" },
                { tag: "blocked ports add a note", failPorts: "TCP 48010, UDP 48000, UDP 48010", port: 1024,
                  expected: stageLine + "\n\n" + firewall + "\n\n" + blocked },
                { tag: "blocked ports without an error", port: 1024, expected: "" },
                { tag: "port test failed", failPorts: "", port: -1, expected: stageLine }
            ]
        }

        function test_end_texts(data) {
            const session = makeSession()
            const page = pushStream({ session: session })
            waitForStart(session)
            if (data.failPorts !== undefined)
                session.stageFailed("RTSP handshake", -1, data.failPorts)
            if (data.later)
                session.displayLaunchError(data.later)
            verify(!errorDialog().visible, "not before the session has finished")
            // The session hides the window while it streams.
            root.shell.visible = false
            session.sessionFinished(data.port)
            verify(root.shell.visible, "window shown again")
            compare(errorDialog().visible || errorDialog().opened, data.expected !== "")
            compare(errorDialog().text, data.expected)
            settle()
            verify(stack().currentItem !== page, "popped")
            if (data.tag === "failed stage") {
                tryCompare(errorDialog(), "opened", true)
                shot("stage-failed")
            }
            session.readyForDeletion()
        }

        function test_connection_started_fades_to_black() {
            const session = makeSession()
            const page = pushStream({ session: session, boxArtUrl: root.goodArt })
            waitForStart(session)
            session.stageStarting("input stream establishment")
            const veil = part(page, "exitVeil")
            const started = Date.now()
            session.connectionStarted()
            tryCompare(veil, "opacity", 1, 3000)
            verify(Date.now() - started >= 300, "the veil closes over the animation")
            tryVerify(() => !part(page, "stageLabel").visible && !part(page, "stageSpinner").visible
                      && !part(page, "hintText").visible, 2000, "stage items hidden")
            verify(root.shell.visible, "the session, not the page, hides the window")
            shot("black-frame")
            finish(session, 0)
        }

        function test_quit_after_the_stream_hands_over_to_the_quit_page() {
            const session = makeSession()
            const page = pushStream({ session: session })
            waitForStart(session)
            session.connectionStarted()
            root.shell.visible = false
            session.quitStarting()
            const quitPage = stack().currentItem
            verify(quitPage !== page)
            compare(quitPage.stageText, "Quitting Desktop...")
            verify(!stack().busy, "replaced without a transition")
            verify(root.shell.visible, "window shown for the quit page")
            verify(!named("toolBar").shown)
            // The session still reports: going back would lose the page
            // that its end pops.
            keyClick(Qt.Key_Escape)
            compare(stack().currentItem, quitPage)
            session.sessionFinished(0)
            settle()
            compare(stack().depth, 1, "the quit page popped")
            verify(named("toolBar").shown)
            session.readyForDeletion()
        }

        // A clean end of such a stream quits the program; the process tests
        // of the command-line stream see that exit code.
        function test_command_line_stream_ending_with_an_error() {
            const session = makeSession()
            const page = pushStream({ session: session, quitAfter: true })
            waitForStart(session)
            session.displayLaunchError("Connection terminated")
            root.shell.visible = false
            session.sessionFinished(0)
            verify(root.shell.visible, "window shown for the dialog")
            tryCompare(errorDialog(), "opened", true)
            compare(errorDialog().text, "Connection terminated")
            verify(errorDialog().quitAfter, "closing the dialog quits")
            compare(stack().currentItem, page, "the page stays until the program ends")
            // The harness must go on: no quit from here.
            errorDialog().quitAfter = false
            closeErrorDialog()
            session.readyForDeletion()
        }

        function test_box_art_data() {
            return [
                { tag: "box art", art: root.goodArt, wallpaper: "", shown: root.goodArt },
                { tag: "missing art to wallpaper", art: root.missingArt, wallpaper: root.wallpaper, shown: root.wallpaper },
                { tag: "missing art to default", art: root.missingArt, wallpaper: "", shown: "qrc:/res/kesh.svg" },
                { tag: "no art", art: "", wallpaper: root.wallpaper, shown: root.wallpaper }
            ]
        }

        function test_box_art(data) {
            root.shell.backgroundImageUrl = data.wallpaper
            const session = makeSession()
            const page = pushStream({ session: session, boxArtUrl: data.art })
            const background = part(page, "segueBackground")
            tryVerify(() => background.status === Image.Ready, 5000, "background loaded")
            compare(background.source.toString(), data.shown)
            tryCompare(background, "opacity", 1, 3000)
            compare(part(page, "previousBackground").visible, data.wallpaper !== "")
            if (data.art === root.missingArt) {
                // A new address is tried again.
                page.boxArtUrl = root.goodArt
                verify(!page.boxArtFailed)
                tryVerify(() => background.status === Image.Ready && background.source.toString() === root.goodArt)
            }
            waitForStart(session)
            finish(session, 0)
        }

        function test_pictures_are_let_go_while_the_stream_hides_the_window_data() {
            return [
                { tag: "box art over the wallpaper", art: root.goodArt, wallpaper: root.wallpaper },
                { tag: "default picture", art: "", wallpaper: "" }
            ]
        }

        function test_pictures_are_let_go_while_the_stream_hides_the_window(data) {
            root.shell.backgroundImageUrl = data.wallpaper
            const session = makeSession()
            const page = pushStream({ session: session, boxArtUrl: data.art })
            const pictures = [part(page, "segueBackground")]
            if (data.wallpaper !== "")
                pictures.push(part(page, "previousBackground"))
            const shownSources = pictures.map(picture => {
                tryVerify(() => picture.status === Image.Ready, 5000, picture.objectName + " loaded")
                return picture.source.toString()
            })
            waitForStart(session)
            session.connectionStarted()

            root.shell.visible = false
            for (const picture of pictures) {
                compare(picture.source.toString(), "", picture.objectName + " let go")
                compare(picture.status, Image.Null, picture.objectName + " holds no picture")
            }

            // As after a stream that ended in an error: the window comes back
            // with the page.
            root.shell.visible = true
            pictures.forEach((picture, i) => {
                tryVerify(() => picture.status === Image.Ready && picture.source.toString() === shownSources[i], 5000,
                          picture.objectName + " back")
            })
            tryCompare(pictures[0], "opacity", 1, 3000)
            finish(session, 0)
        }

        function test_escape_during_start_up_keeps_the_page() {
            verify(QmlTestSupport.attachVirtualGamepad(root.sonyVendor, root.ps4Product))
            SdlGamepadKeyNavigation.disable()
            SdlGamepadKeyNavigation.enable()
            compare(SdlGamepadKeyNavigation.startButtonName(), "Options", "navigation holds the pad")
            const session = makeSession()
            const page = pushStream({ session: session })
            waitForStart(session)
            for (const key of [Qt.Key_Escape, Qt.Key_Back, Qt.Key_Menu]) {
                keyClick(key)
                settle()
                compare(stack().currentItem, page, "still current after key " + key)
            }
            // Off, the navigation holds no pad and names the Xbox buttons.
            compare(SdlGamepadKeyNavigation.startButtonName(), "Start", "navigation still off")
            finish(session, 0)
            compare(SdlGamepadKeyNavigation.startButtonName(), "Options", "navigation back after the end")
        }

        function test_pages_go_after_ten_launches() {
            for (let i = 0; i < 10; i++) {
                const session = makeSession({ initializeResult: i % 3 !== 2 })
                pushStream({ session: session, appName: "Run " + i })
                tryVerify(() => session.calls.length > 0 && (session.calls.indexOf("start") >= 0
                                                               || stack().depth === 1), 5000, "run " + i)
                if (i % 3 === 1) {
                    session.quitStarting()
                    settle()
                }
                if (i % 3 !== 2)
                    finish(session, 0)
                settle()
                compare(stack().depth, 1, "back to the first page after run " + i)
            }
            tryVerify(() => livePages() === 0, 5000, "no transition page left")
        }

        function test_quit_page_data() {
            return [
                { tag: "success with a next app", error: undefined, next: true },
                { tag: "success without a next app", error: undefined, next: false },
                { tag: "failure with a next app", error: "The running game wasn't started by this PC.", next: true },
                { tag: "failure as plain text", error: "<b>Host</b> refused (Error 500)", next: false }
            ]
        }

        function test_quit_page(data) {
            let quitCalls = 0
            const next = data.next ? makeSession() : null
            root.shell.backgroundImageUrl = root.wallpaper
            const page = pushQuit({
                                      quitRunningAppFn: () => quitCalls++,
                                      nextSession: next,
                                      nextAppName: "Steamy Racer",
                                      nextBoxArtUrl: root.goodArt
                                  })
            compare(quitCalls, 1, "quit asked once on activation")
            compare(part(page, "stageLabel").text, "Quitting Desktop...")
            verify(part(page, "stageSpinner").visible)
            verify(!named("toolBar").shown)
            verify(named("globalPicture").visible, "the window's wallpaper shows behind it")
            if (data.tag === "success with a next app") {
                tryCompare(named("toolBar"), "visible", false)
                shot("quitting")
            }
            ComputerManager.quitAppCompleted(data.error)
            const dialog = named("quitErrorDialog")
            if (data.error !== undefined) {
                tryCompare(dialog, "opened", true)
                compare(dialog.text, data.error)
                compare(part(dialog, "message").textFormat, Text.PlainText)
            }
            settle()
            if (data.error === undefined && data.next) {
                const streamPage = stack().currentItem
                compare(streamPage.stageText, "Starting Steamy Racer...")
                compare(streamPage.boxArtUrl, root.goodArt)
                compare(streamPage.isResume, false)
                waitForStart(next)
                finish(next, 0)
            } else {
                compare(stack().depth, 1, "popped")
                if (next !== null)
                    compare(next.calls, [], "the prepared session never starts")
            }
            if (data.error !== undefined) {
                verify(dialog.visible, "the dialog outlives the page's pop")
                if (data.next)
                    shot("quit-error")
                dialog.close()
                // Off the stack with its dialog closed, the page goes.
                tryVerify(() => livePages() === 0, 5000, "quit page released")
            }
            verify(named("toolBar").shown)
        }

        function test_quit_page_ignores_completions_while_covered() {
            let quitCalls = 0
            const page = pushQuit({ quitRunningAppFn: () => quitCalls++ })
            stack().push(Qt.resolvedUrl("fixtures/PlainPage.qml"))
            settle()
            ComputerManager.quitAppCompleted(undefined)
            settle()
            compare(stack().depth, 3, "nothing popped")
            stack().pop()
            settle()
            compare(stack().currentItem, page)
            compare(quitCalls, 1, "no second quit")
            // Its own quit leaves with Escape: the page has no time limit.
            keyClick(Qt.Key_Escape)
            settle()
            compare(stack().depth, 1)
        }
    }
}
