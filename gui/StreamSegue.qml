import QtQuick
import QtQuick.Controls
import QtQuick.Window
import SdlGamepadKeyNavigation 1.0
import Session 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "theme"
import "Brand.js" as Brand
import "LaunchWarnings.js" as LaunchWarnings

// Stands on the stack from the moment a stream is asked for until it has
// ended: runs the session it was given (initialise, warnings, start), follows
// its stages over the app's box art, fades to black before the stream window
// takes over, and afterwards shows the window again with any error. The
// creator made the page, so the stack never destroys it: it lets itself go
// once it is off the stack and its session is released.
Item {
    id: page

    // A Session, or anything with its seven signals, initialize(), start()
    // and launchWarnings (the tests' stand-in), hence var.
    property var session: null
    property string appName
    property string boxArtUrl
    readonly property bool usesOwnBackground: true
    property bool isResume: false
    property string stageText: isResume ? qsTr("Resuming %1...").arg(appName) : qsTr("Starting %1...").arg(appName)
    property bool quitAfter: false
    property bool boxArtFailed: false

    // Kept from the activation: once the page is off the stack its attached
    // view is gone, and its last signals still need both.
    property StackView pageStack: null
    // The application window (main.qml): its page factory, toolbar and
    // error dialog have no type of their own for the linter, hence var.
    property var shell: null
    property bool removed: false

    readonly property var currentWindow: Window.window
    readonly property string wallpaperUrl: currentWindow !== null && currentWindow.backgroundImageUrl !== undefined
                                           ? currentWindow.backgroundImageUrl : ""
    // The session hides the window while the stream runs. The pictures are let
    // go meanwhile (one the size of the window is 8 MB at 1080p) and come back
    // with it.
    readonly property bool windowShown: Window.visibility !== Window.Hidden

    onBoxArtUrlChanged: boxArtFailed = false

    function stageStarting(stage) {
        stageText = qsTr("Starting %1...").arg(stage)
    }

    function stageFailed(stage, errorCode, failingPorts) {
        let text = qsTr("Starting %1 failed: Error %2").arg(stage).arg(errorCode)
        if (failingPorts !== "")
            text += "\n\n" + qsTr("Check your firewall and port forwarding rules for port(s): %1").arg(failingPorts)
        shell.streamErrorDialog.popup().text = text
    }

    function connectionStarted() {
        // The zoom stays where it is; the exit takes it further.
        backgroundZoomAnimation.stop()
        enterAnimation.stop()
        exitAnimation.start()
    }

    function displayLaunchError(text) {
        console.error(text)
        shell.streamErrorDialog.popup().text = text
    }

    function quitStarting() {
        // The session quits the app itself: the quit page gets no function.
        const quitPage = shell.createPage(Qt.resolvedUrl("QuitSegue.qml"), { appName: appName, streamPage: page })
        if (quitPage !== null)
            pageStack.replace(pageStack.currentItem, quitPage, StackView.Immediate)
        shell.visible = true
    }

    function sessionFinished(portTestResult) {
        const dialog = shell.streamErrorDialog.popup()
        if (portTestResult !== 0 && portTestResult !== Session.PortTestNotRun && dialog.text !== "")
            dialog.text += "\n\n" + Brand.text(qsTr("This PC's Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network."))
        SdlGamepadKeyNavigation.enable()
        if (!quitAfter)
            pageStack.pop()
        if (quitAfter && dialog.text === "") {
            Qt.quit()
            return
        }
        // Shown before the dialog opens, or the dialog would not get the
        // focus that keyboard and gamepad users need.
        shell.visible = true
        if (dialog.text !== "") {
            dialog.quitAfter = quitAfter
            dialog.open()
        }
    }

    function sessionReadyForDeletion() {
        // The engine owns the session; collecting now frees it (and the
        // libraries it keeps loaded) instead of at some later collection.
        session = null
        gc()
        releaseWhenDone()
    }

    function releaseWhenDone() {
        if (removed && session === null)
            page.destroy()
    }

    function hideForStreaming() {
        // The window stays: the session hides it once the stream window is
        // full screen, else the desktop would show instead of black.
        stageColumn.spinner.visible = false
        stageColumn.label.visible = false
        hintText.visible = false
    }

    function quitComboHintText() {
        const shoulders = SdlGamepadKeyNavigation.leftShoulderName() + "+" + SdlGamepadKeyNavigation.rightShoulderName()
        // With swapped face buttons the partner is the button to press.
        const swap = StreamingPreferences.swapFaceButtons ? 1 : 0
        const face = logical => SdlGamepadKeyNavigation.faceButtonGlyph(logical ^ swap)
        const start = SdlGamepadKeyNavigation.startButtonName()
        const select = SdlGamepadKeyNavigation.selectButtonName()
        switch (StreamingPreferences.gamepadQuitCombo) {
        case StreamingPreferences.GQC_SELECT_L1_R1_Y:
            return select + "+" + shoulders + "+" + face(3)
        case StreamingPreferences.GQC_START_L1_R1_A:
            return start + "+" + shoulders + "+" + face(0)
        case StreamingPreferences.GQC_START_L1_R1_B:
            return start + "+" + shoulders + "+" + face(1)
        case StreamingPreferences.GQC_L1_R1_X_Y:
            return shoulders + "+" + face(2) + "+" + face(3)
        case StreamingPreferences.GQC_L1_R1_A_B:
            return shoulders + "+" + face(0) + "+" + face(1)
        default:
            return start + "+" + select + "+" + shoulders
        }
    }

    function startUp() {
        if (session === null)
            return
        // Before disable(): the names follow the pads the navigation holds
        // open, and once it is off it holds none.
        const useGamepad = SdlGamepadKeyNavigation.getConnectedGamepads() > 0
                         && SdlGamepadKeyNavigation.gamepadQuitComboEnabled()
        hintText.text = qsTr("Tip:") + " " + qsTr("Press %1 to disconnect your session").arg(
                    useGamepad ? quitComboHintText() : qsTr("Ctrl+Alt+Shift+Q"))
        SdlGamepadKeyNavigation.disable()
        if (!session.initialize(shell)) {
            sessionFinished(0)
            sessionReadyForDeletion()
            return
        }
        // Only now: an animation while the decoders are probed can lock up
        // a re-entrant event loop.
        stageColumn.spinner.visible = true
        const warnings = session.launchWarnings
        for (let i = 0; i < warnings.length; i++)
            console.warn(warnings[i])
        // A warning already shown in this run is only logged. The others are
        // read before the session connects: the host streams from the
        // connection on, and what it sends before the stream window opens
        // is lost.
        let offset = 0
        let readingMs = 0
        const unshown = LaunchWarnings.takeUnshown(warnings)
        for (let i = 0; i < unshown.length; i++) {
            const readable = LaunchWarnings.readableMs(unshown[i])
            const tip = warningTip.createObject(page, { timeout: readable, text: unshown[i] })
            tip.y += offset
            tip.visible = true
            offset = tip.y + tip.padding + tip.height
            readingMs = Math.max(readingMs, readable)
        }
        startSessionTimer.interval = readingMs
        startSessionTimer.start()
    }

    StackView.onActivated: {
        pageStack = StackView.view
        shell = Window.window
        shell.pageToolBar.shown = false
        session.stageStarting.connect(stageStarting)
        session.stageFailed.connect(stageFailed)
        session.connectionStarted.connect(connectionStarted)
        session.displayLaunchError.connect(displayLaunchError)
        session.quitStarting.connect(quitStarting)
        session.sessionFinished.connect(sessionFinished)
        session.readyForDeletion.connect(sessionReadyForDeletion)
        // The probe thread may be using SDL's video subsystem, which the
        // session's initialisation is about to use.
        SystemProperties.waitForAsyncLoad()
        enterAnimation.start()
        backgroundZoomAnimation.start()
        // Loaded on a later pass of the event loop, with the page on screen.
        streamLoader.active = true
    }

    // The session keeps its connections: after a quit page took this
    // page's place, its last signals still come here.
    StackView.onDeactivating: {
        shell.pageToolBar.shown = true
        SdlGamepadKeyNavigation.enable()
    }

    StackView.onRemoved: {
        removed = true
        releaseWhenDone()
    }

    // While the session runs, going back would leave it reporting to a page
    // that is gone, and pop the page underneath when it finishes; the
    // window's settings keys would cover it.
    Keys.onPressed: event => {
        if (page.session !== null && (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                                      || event.key === Qt.Key_Menu || event.key === Qt.Key_Hangup))
            event.accepted = true
    }

    Backdrop {
        id: previousBackground
        objectName: "previousBackground"
        anchors.fill: parent
        z: -3
        source: page.windowShown ? page.wallpaperUrl : ""
        visible: page.wallpaperUrl !== ""
        opacity: 0.3
    }

    Backdrop {
        id: segueBackground
        objectName: "segueBackground"
        anchors.fill: parent
        z: -2
        source: !page.windowShown ? ""
              : page.boxArtUrl !== "" && !page.boxArtFailed ? page.boxArtUrl
              : page.wallpaperUrl !== "" ? page.wallpaperUrl : "qrc:/res/kesh.svg"
        // Declarative: a cached picture can be Ready before any handler
        // exists.
        opacity: status === Image.Ready ? 1 : 0
        transform: Scale {
            id: backgroundZoom
            origin.x: segueBackground.width / 2
            origin.y: segueBackground.height / 2
            xScale: 1
            yScale: 1
        }

        function checkBoxArt() {
            if (status === Image.Error && page.boxArtUrl !== "" && String(source) === page.boxArtUrl)
                page.boxArtFailed = true
        }

        Behavior on opacity {
            NumberAnimation {
                duration: 700
                easing.type: Easing.OutCubic
            }
        }
        onStatusChanged: checkBoxArt()
        // A picture from the cache can fail before the status handler exists.
        Component.onCompleted: checkBoxArt()
    }

    Rectangle {
        objectName: "inkVeil"
        anchors.fill: parent
        z: -1
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, StreamingPreferences.backgroundOverlayOpacity / 100)
    }

    Item {
        id: contentRoot
        objectName: "contentRoot"
        anchors.fill: parent
        opacity: 0
        transform: Translate {
            id: contentShift
            y: 14
        }

        StageColumn {
            id: stageColumn
            anchors.centerIn: parent
            text: page.stageText
            spinner.visible: false
        }

        Text {
            id: hintText
            objectName: "hintText"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            color: Theme.textDim
            font.family: Theme.fontMono
            font.pointSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
    }

    // Black, not ink: the stream window is black until its first frame.
    Rectangle {
        id: exitVeil
        objectName: "exitVeil"
        anchors.fill: parent
        z: 10
        color: "black"
        opacity: 0
        visible: opacity > 0
    }

    ParallelAnimation {
        id: enterAnimation
        NumberAnimation {
            target: contentRoot
            property: "opacity"
            from: 0
            to: 1
            duration: 420
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: contentShift
            property: "y"
            from: 14
            to: 0
            duration: 480
            easing.type: Easing.OutCubic
        }
    }

    ParallelAnimation {
        id: backgroundZoomAnimation
        NumberAnimation {
            target: backgroundZoom
            properties: "xScale,yScale"
            from: 1.0
            to: 1.08
            duration: 14000
            easing.type: Easing.InOutSine
        }
    }

    ParallelAnimation {
        id: exitAnimation
        NumberAnimation {
            target: contentRoot
            property: "opacity"
            to: 0
            duration: 260
            easing.type: Easing.InCubic
        }
        NumberAnimation {
            target: backgroundZoom
            properties: "xScale,yScale"
            to: 1.14
            duration: 340
            easing.type: Easing.InOutQuad
        }
        SequentialAnimation {
            NumberAnimation {
                target: exitVeil
                property: "opacity"
                to: 1
                duration: 340
                easing.type: Easing.InOutQuad
            }
            ScriptAction {
                script: page.hideForStreaming()
            }
        }
    }

    Timer {
        id: startSessionTimer
        objectName: "startSessionTimer"

        interval: 0
        repeat: false
        onTriggered: {
            // No collection can run while the stream holds this thread.
            gc()
            if (page.session !== null)
                page.session.start()
        }
    }

    Loader {
        id: streamLoader
        active: false
        asynchronous: true
        sourceComponent: Item {}
        onLoaded: page.startUp()
    }

    // Launch warnings carry host texts: plain text.
    Component {
        id: warningTip
        ToolTip {
            objectName: "launchWarning"
            Component.onCompleted: {
                const label = contentItem as Text
                if (label !== null)
                    label.textFormat = Text.PlainText
            }
        }
    }
}
