import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as MaterialStyle
import QtQuick.Layouts
import QtQuick.Window
import AutoUpdateChecker 1.0
import ComputerManager 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import SdlGamepadKeyNavigation 1.0
import WindowPlacement 1.0
import WindowsWindowChrome 1.0
import "theme"
import "ProjectLinks.js" as ProjectLinks
import "Brand.js" as Brand

// The application window: the page stack, the toolbar that is also the title
// bar, the global background for pages without their own, the start-up
// sequence, host polling that follows the window's activity and the keys
// that mean the same on every page.
ApplicationWindow {
    id: window

    // A right-to-left language lays the whole window out mirrored, dialogs
    // and menus included. Its catalogue says so in the text Qt itself reads
    // for the application's layout direction; a binding on a translated text
    // follows a language change at once.
    LayoutMirroring.enabled: qsTranslate("QGuiApplication", "QT_LAYOUT_DIRECTION") === "RTL"
    LayoutMirroring.childrenInherit: true

    // Set by the program: the first page, whether this is the normal start
    // (a command-line start runs no configuration checks), and the launcher
    // of a command-line action (null for the normal start), which its first
    // page drives.
    required property string initialView
    required property bool runConfigChecks
    required property QtObject launcher

    property bool pollingActive: false
    property bool revealAfterFirstFrame: false
    // Work the first frame does not need waits until it is shown: the
    // hardware probe (threads that load the GPU and decoder drivers) and the
    // controller database. A window that is never exposed gets it after
    // firstFrameFallbackTimer.
    property bool firstFrameShown: false
    property bool hardwareProbePending: false
    property bool configurationChecksStarted: false
    property bool initialBackgroundChoiceHandled: false
    property bool clearOnBack: false
    property string backgroundImageUrl: ""
    readonly property real chromeInset: contentItem.y
    // Whether this build runs emulated on a processor of another kind; an
    // initial property so that tests can stand in for such a machine.
    property bool runningEmulated: SystemProperties.isWow64
    // The on-screen keyboard once made, null before: it has forty keys, and
    // only a game controller user who opens it needs them, so it is made on
    // first use (gamepadKeyboard()).
    readonly property alias gamepadOsk: gamepadKeyboardPopup.item
    // What the transition pages use of the window; they reach it through
    // the window object, whatever context made them.
    readonly property alias pageToolBar: toolBar
    // The stream error dialog's lazy popup: popup() gives the dialog.
    readonly property alias streamErrorDialog: streamSegueErrorDialog
    readonly property bool showGlobalBackground: !drawsOwnBackground(stackView.currentItem)

    // Escape on the first page; the quit confirmation of the start-up checks answers it.
    signal quitConfirmationRequested
    // The add-host button; the add-host dialog of the start-up checks answers it.
    signal addPcRequested

    // Qt 6.9 brought the extended client area; before it the window manager's
    // frame stays and chromeInset is 0.
    readonly property int extendedClientAreaFlags: windowHintOrNone("ExpandedClientAreaHint") | windowHintOrNone("NoTitleBarBackgroundHint")

    // Qt.application is QtQuick's application object; its type data lacks
    // the display name. It is gone while the window is torn down.
    readonly property var application: Qt.application
    title: SystemProperties.isDarwin || !application ? "" : application.displayName
    width: 1280
    height: 640
    flags: Qt.platform.os === "windows" || extendedClientAreaFlags === 0 ? Qt.Window : Qt.Window | extendedClientAreaFlags
    color: Theme.ink

    // Pages tell by a property of their own whether they draw their own
    // background; the stack holds pages of every kind.
    function drawsOwnBackground(page: var): bool {
        return page !== null && page.usesOwnBackground === true
    }

    // The kind a page declares (`pageKind`: "hosts", "apps", "settings"),
    // "" for other pages. The window tells pages apart by it rather than by
    // their types: naming a page type here would load that page's document,
    // and all it uses, before the first frame.
    function pageKind(page: var): string {
        return page !== null && page.pageKind !== undefined ? page.pageKind : ""
    }

    // A window hint of Qt by name, 0 where this Qt version lacks it.
    function windowHintOrNone(name: string): int {
        return Qt[name] || 0
    }

    // What the settings store tells the user once (a damaged settings file
    // and where its copy is kept); several texts share one dialog.
    function showStoreNotice(text) {
        const dialog = storeNoticeDialog.popup()
        dialog.text = dialog.text === "" ? text : dialog.text + "\n\n" + text
        dialog.open()
    }

    // The on-screen keyboard, made now if it was not yet.
    function gamepadKeyboard(): var {
        return gamepadKeyboardPopup.popup()
    }

    function doEarlyInit() {
        // Material 2 background: placeholder box art needs the contrast.
        if (SystemProperties.usesMaterial3Theme)
            MaterialStyle.Material.background = "#303030"
    }

    function markFirstFrameShown() {
        if (firstFrameShown)
            return
        firstFrameShown = true
        firstFrameFallbackTimer.stop()
        afterFirstFrameTimer.start()
    }

    function runWorkAfterFirstFrame() {
        // A stream page holds the navigation off while its stream runs.
        if (stackView.find(page => page.session !== undefined && page.session !== null) === null)
            SdlGamepadKeyNavigation.enable()
        startHardwareProbe()
    }

    function startHardwareProbe() {
        if (hardwareProbePending && firstFrameShown) {
            hardwareProbePending = false
            SystemProperties.startAsyncLoad()
        }
    }

    function goBack() {
        if (clearOnBack) {
            stackView.pop(null)
            clearOnBack = false
        } else {
            stackView.pop()
        }
    }

    // Pops back to a page of this kind when one is on the stack: a second
    // instance of a page is never pushed.
    function navigateTo(url: string, kind: string) {
        const existing = stackView.find(item => pageKind(item) === kind)
        if (existing !== null)
            stackView.pop(existing)
        else
            stackView.push(url)
    }

    // A page for the stack, made in the window's own context: a page made in
    // another page's context stops working once that page is destroyed, and
    // the transition pages hand over to each other and then go.
    function createPage(url, properties) {
        const component = Qt.createComponent(url)
        const page = component.status === Component.Ready ? component.createObject(stackView, properties) : null
        if (page === null)
            console.error("Failed to open " + url + ": " + component.errorString())
        return page
    }

    function startConfigurationChecks() {
        // Started once, even when a command-line start skips them.
        if (configurationChecksStarted)
            return
        configurationChecksStarted = true
        if (!runConfigChecks)
            return
        if (runningEmulated)
            wow64Dialog.open()
        // Connected before the load starts so that no result is missed.
        SystemProperties.hasHardwareAccelerationChanged.connect(hasHardwareAccelerationChanged)
        SystemProperties.unmappedGamepadsChanged.connect(hasUnmappedGamepadsChanged)
        hardwareProbePending = true
        startHardwareProbe()
    }

    // The first-run background choice; the checks follow once it is closed.
    function openInitialBackgroundChoice() {
        backgroundSourceDialog.open()
    }

    function commitInitialBackgroundSource(source) {
        if (initialBackgroundChoiceHandled)
            return
        initialBackgroundChoiceHandled = true
        // Also marks the background setup completed.
        StreamingPreferences.backgroundSource = source
        StreamingPreferences.save()
    }

    function hasHardwareAccelerationChanged() {
        if (SystemProperties.hasHardwareAcceleration
                || StreamingPreferences.videoDecoderSelection === StreamingPreferences.VDS_FORCE_SOFTWARE)
            return
        if (SystemProperties.isRunningXWayland)
            xWaylandDialog.open()
        else
            noHwDecoderDialog.open()
    }

    function hasUnmappedGamepadsChanged() {
        if (SystemProperties.unmappedGamepads === "")
            return
        const dialog = unmappedGamepadDialog.popup()
        dialog.unmappedGamepads = SystemProperties.unmappedGamepads
        dialog.open()
    }

    onQuitConfirmationRequested: quitConfirmationDialog.open()
    onAddPcRequested: addPcDialog.open()

    function startPolling() {
        if (!pollingActive) {
            ComputerManager.startPolling()
            pollingActive = true
        }
    }

    function stopPolling() {
        if (pollingActive) {
            ComputerManager.stopPollingAsync()
            pollingActive = false
        }
    }

    function reveal() {
        revealAfterFirstFrame = false
        revealFallbackTimer.stop()
        opacity = 1
    }

    Component.onCompleted: {
        firstFrameFallbackTimer.start()
        console.info("Window start-up: chrome activation")
        windowsWindowChrome.activate()
        const startMaximized = windowPlacement.restore(StreamingPreferences.uiDisplayMode === StreamingPreferences.UI_MAXIMIZED)
        if (!SystemProperties.hasDesktopEnvironment || StreamingPreferences.uiDisplayMode === StreamingPreferences.UI_FULLSCREEN) {
            showFullScreen()
        } else if (startMaximized) {
            // Windows paints a white frame before the first one is presented.
            if (Qt.platform.os === "windows") {
                opacity = 0
                revealAfterFirstFrame = true
                revealFallbackTimer.start()
            }
            showMaximized()
        } else {
            show()
        }
        console.info("Window start-up: shown as " + ["hidden", "automatic", "windowed", "minimized", "maximized", "full screen"][visibility])
        if (runConfigChecks && !StreamingPreferences.backgroundSetupCompleted)
            initialBackgroundChoiceTimer.start()
        else
            startConfigurationChecks()
    }

    onFrameSwapped: {
        if (revealAfterFirstFrame)
            reveal()
        markFirstFrameShown()
    }

    onClosing: windowPlacement.flush()

    // Hosts are polled while the user can see them: stopped at once when the
    // window hides, kept for five minutes after it loses activation (a user
    // sorting out a problem on a second display still sees hosts come up).
    onVisibleChanged: {
        if (!visible) {
            inactivityTimer.stop()
            stopPolling()
        } else if (active) {
            inactivityTimer.stop()
            startPolling()
        }
        SdlGamepadKeyNavigation.notifyWindowFocus(visible && active)
    }

    onActiveChanged: {
        // An activation delivered after the window was hidden takes no
        // polling reference: nothing would give it back.
        if (active && visible) {
            inactivityTimer.stop()
            startPolling()
        } else if (active) {
            inactivityTimer.stop()
        } else {
            inactivityTimer.restart()
        }
        SdlGamepadKeyNavigation.notifyWindowFocus(visible && active)
    }

    // Opens the first-run background choice once the window is shown.
    Timer {
        id: initialBackgroundChoiceTimer
        interval: 0
        onTriggered: window.openInitialBackgroundChoice()
    }

    // After the first frame has gone out, not inside its signal.
    Timer {
        id: afterFirstFrameTimer
        interval: 0
        onTriggered: window.runWorkAfterFirstFrame()
    }

    Timer {
        id: firstFrameFallbackTimer
        objectName: "firstFrameFallbackTimer"
        interval: 2000
        onTriggered: window.markFirstFrameShown()
    }

    Timer {
        id: revealFallbackTimer
        objectName: "revealFallbackTimer"
        interval: 1000
        onTriggered: window.reveal()
    }

    Timer {
        id: inactivityTimer
        objectName: "inactivityTimer"
        interval: 5 * 60000
        onTriggered: {
            if (!window.active)
                window.stopPolling()
        }
    }

    WindowPlacement {
        id: windowPlacement
        window: window
        enabled: StreamingPreferences.rememberWindowPosition && SystemProperties.hasDesktopEnvironment
                 && (!SystemProperties.isRunningWayland || SystemProperties.isRunningXWayland)
    }

    WindowsWindowChrome {
        id: windowsWindowChrome
        window: window
        titleBar: titleDragRegion
    }

    // Measures the shared tooltip's one-line width the way its own Text lays
    // it out (text metrics come out narrower and broke lines early).
    Text {
        id: tooltipTextLayoutHelper
        visible: false
        font: stackView.ToolTip.toolTip.font
        text: stackView.ToolTip.toolTip.text
        textFormat: Text.PlainText
    }

    Backdrop {
        objectName: "globalPicture"
        anchors.fill: parent
        anchors.topMargin: -window.chromeInset
        z: -3
        source: window.backgroundImageUrl
        visible: window.backgroundImageUrl !== "" && window.showGlobalBackground
    }

    Rectangle {
        objectName: "globalScrim"
        anchors.fill: parent
        anchors.topMargin: -window.chromeInset
        z: -2
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, StreamingPreferences.backgroundOverlayOpacity / 100.0)
        visible: window.showGlobalBackground
    }

    StackView {
        id: stackView
        objectName: "stackView"
        anchors.fill: parent
        anchors.topMargin: -window.chromeInset
        focus: true

        ToolTip.toolTip.contentWidth: Math.min(tooltipTextLayoutHelper.width, 400)
        ToolTip.toolTip.margins: 8
        ToolTip.toolTip.onVisibleChanged: {
            if (ToolTip.toolTip.visible)
                ToolTip.toolTip.y = toolBar.height - 5
        }

        pushEnter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.durNormal
                easing.type: Theme.easing
            }
            NumberAnimation {
                property: "x"
                from: 12
                to: 0
                duration: Theme.durNormal
                easing.type: Theme.easing
            }
        }
        pushExit: Transition {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: Theme.durFast
                easing.type: Easing.InQuad
            }
            NumberAnimation {
                property: "x"
                from: 0
                to: -12
                duration: Theme.durFast
                easing.type: Easing.InQuad
            }
        }
        popEnter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.durNormal
                easing.type: Theme.easing
            }
            NumberAnimation {
                property: "x"
                from: -12
                to: 0
                duration: Theme.durNormal
                easing.type: Theme.easing
            }
        }
        popExit: Transition {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: Theme.durFast
                easing.type: Easing.InQuad
            }
            NumberAnimation {
                property: "x"
                from: 0
                to: 12
                duration: Theme.durFast
                easing.type: Easing.InQuad
            }
        }

        // Going back hands the focus to the uncovered page.
        onCurrentItemChanged: {
            if (currentItem !== null)
                currentItem.forceActiveFocus()
        }

        // Keys the focused page leaves unhandled.
        function backOrQuit() {
            if (depth > 1)
                window.goBack()
            else
                window.quitConfirmationRequested()
        }
        Keys.onEscapePressed: backOrQuit()
        Keys.onBackPressed: backOrQuit()
        Keys.onMenuPressed: settingsButton.clicked()
        // Y and Start of a gamepad; opens settings even where a text field
        // keeps Menu for its on-screen keyboard.
        Keys.onHangupPressed: settingsButton.clicked()

        Component.onCompleted: {
            // Shared tooltips show texts from hosts and apps.
            const tipLabel = ToolTip.toolTip.contentItem as Text
            if (tipLabel !== null)
                tipLabel.textFormat = Text.PlainText
            window.doEarlyInit()
            push(window.initialView)
        }
    }

    ToolBar {
        id: toolBar
        objectName: "toolBar"

        property bool shown: true
        readonly property bool windowChromeVisible: window.visibility !== Window.FullScreen
        readonly property int customWindowControlsWidth: 132
        readonly property int windowButtonInsetLeft: SystemProperties.isDarwin && windowChromeVisible ? 84 : 0
        readonly property int windowButtonInsetRight: Qt.platform.os === "windows" && windowChromeVisible ? customWindowControlsWidth : 0
        // Untyped: pages of every kind, each with parts of its own.
        readonly property var currentPage: stackView.currentItem
        readonly property string currentKind: window.pageKind(currentPage)

        // Fades by `shown`; an item made invisible stops drawing at once.
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 220
                easing.type: Easing.InOutQuad
            }
        }

        height: 56
        anchors.top: parent.top
        anchors.topMargin: -window.chromeInset
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
        // The bar is the title bar: no platform safe area inside it.
        topPadding: 0
        bottomPadding: 0
        leftPadding: 0
        rightPadding: 0

        background: Rectangle {
            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.55)
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Theme.line
            }
        }

        RowLayout {
            id: toolRow
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceLg + toolBar.windowButtonInsetLeft
            anchors.rightMargin: Theme.spaceLg + toolBar.windowButtonInsetRight
            spacing: Theme.spaceSm

            // Down from any tool button enters the page.
            Keys.onDownPressed: event => {
                event.accepted = true
                if (stackView.currentItem !== null)
                    stackView.currentItem.forceActiveFocus(Qt.TabFocusReason)
            }
            // The toolbar is not inside the page stack, so its keys never
            // reach the stack's handlers: Escape and Back go back here too.
            Keys.onEscapePressed: stackView.backOrQuit()
            Keys.onBackPressed: stackView.backOrQuit()

            LazyToolButton {
                active: stackView.depth > 1
                buttonName: "backButton"
                iconSource: "qrc:/res/fluent/tb-back.svg"
                onClicked: window.goBack()
            }

            Item {
                id: titleDragRegion
                objectName: "titleDragRegion"
                Layout.fillWidth: true
                Layout.fillHeight: true

                MouseArea {
                    id: dragArea
                    property point pressPosition
                    property bool systemMoveStarted: false
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    enabled: Qt.platform.os !== "windows" && !SystemProperties.isDarwin
                    onPressed: mouse => {
                        pressPosition = Qt.point(mouse.x, mouse.y)
                        systemMoveStarted = false
                    }
                    onPositionChanged: mouse => {
                        if (!pressed || systemMoveStarted)
                            return
                        const distance = Math.max(Math.abs(mouse.x - pressPosition.x), Math.abs(mouse.y - pressPosition.y))
                        if (distance >= Qt.styleHints.startDragDistance) {
                            systemMoveStarted = true
                            window.startSystemMove()
                        }
                    }
                    onDoubleClicked: {
                        if (window.visibility === Window.Maximized)
                            window.showNormal()
                        else
                            window.showMaximized()
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.spaceSm

                    Text {
                        id: wordmark
                        objectName: "wordmark"
                        text: "CORVANTIS Rq FOR PC"
                        visible: toolBar.width > 700
                        color: Theme.text
                        font.family: Theme.fontSans
                        font.pointSize: Theme.fontCardTitle
                        font.weight: Font.ExtraBold
                        font.letterSpacing: Theme.tracking(Theme.fontCardTitle, 0.1)
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        text: "/"
                        visible: wordmark.visible
                        color: Theme.textFaint
                        font.family: Theme.fontMono
                        font.pointSize: Theme.fontCardTitle
                        Layout.leftMargin: Theme.spaceXs
                        Layout.rightMargin: Theme.spaceXs
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        id: titleRowLabel
                        objectName: "titleRowLabel"
                        // Host names reach this label: never read as markup.
                        text: toolBar.currentPage !== null ? toolBar.currentPage.objectName : ""
                        textFormat: Text.PlainText
                        // The start side: mirrored with the layout, whatever the text.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.accent
                        font.family: Theme.fontSans
                        font.pointSize: Theme.fontRowTitle
                        font.bold: true
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: Theme.tracking(Theme.fontRowTitle, 0.14)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
            }

            Text {
                id: versionLabel
                objectName: "versionLabel"
                text: qsTr("Version %1").arg(SystemProperties.versionString)
                visible: toolBar.currentKind === "settings"
                color: Theme.textDim
                font.family: Theme.fontMono
                font.pointSize: Theme.fontCaption
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                Layout.fillHeight: true
                Layout.rightMargin: Theme.spaceSm
            }

            LazyToolButton {
                active: SystemProperties.hasBrowser && toolBar.currentKind === "settings"
                buttonName: "chatGroupButton"
                iconSource: "qrc:/res/chat-group.svg"
                toolTipText: qsTr("Join our community chat group")
                onClicked: Qt.openUrlExternally(ProjectLinks.chatGroup)
            }

            NavigableToolButton {
                id: addPcButton
                objectName: "addPcButton"
                iconSource: "qrc:/res/fluent/tb-add-pc.svg"
                visible: toolBar.currentKind === "hosts"
                ToolTip.delay: 1000
                ToolTip.timeout: 3000
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Add PC manually") + (newPcShortcut.nativeText ? " (" + newPcShortcut.nativeText + ")" : "")
                onClicked: window.addPcRequested()

                // Also while the button is hidden, from any page.
                Shortcut {
                    id: newPcShortcut
                    objectName: "newPcShortcut"
                    sequence: StandardKey.New
                    onActivated: addPcButton.clicked()
                }
            }

            LazyToolButton {
                active: updateAnnouncement.available
                buttonName: "updateButton"
                iconSource: "qrc:/res/fluent/tb-update.svg"
                // The tag is filled in after branding: it comes from outside.
                toolTipText: Brand.text(qsTr("Update available for Corvantis: Version %1")).arg(updateAnnouncement.version)
                toolTipWhileShown: true
                onClicked: updateAnnouncement.install()
            }

            NavigableToolButton {
                id: helpButton
                objectName: "helpButton"
                iconSource: "qrc:/res/fluent/tb-help.svg"
                visible: SystemProperties.hasBrowser
                ToolTip.delay: 1000
                ToolTip.timeout: 3000
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Help") + (helpShortcut.nativeText ? " (" + helpShortcut.nativeText + ")" : "")
                onClicked: Qt.openUrlExternally(ProjectLinks.setupGuide)

                Shortcut {
                    id: helpShortcut
                    objectName: "helpShortcut"
                    sequence: StandardKey.HelpContents
                    onActivated: helpButton.clicked()
                }
            }

            LazyToolButton {
                active: toolBar.currentKind === "apps" && toolBar.currentPage.hasMultipleAddresses
                buttonName: "ipSettingsButton"
                iconSource: "qrc:/res/fluent/tb-network.svg"
                toolTipText: qsTr("Connection IP")
                onClicked: {
                    if (toolBar.currentKind === "apps")
                        toolBar.currentPage.openIpDialog()
                }
            }

            LazyToolButton {
                active: toolBar.currentKind === "apps"
                buttonName: "displaySettingsButton"
                iconSource: "qrc:/res/fluent/tb-display.svg"
                toolTipText: qsTr("Display Settings")
                onClicked: {
                    if (toolBar.currentKind === "apps")
                        toolBar.currentPage.openDisplayDialog()
                }
            }

            NavigableToolButton {
                id: settingsButton
                objectName: "settingsButton"
                iconSource: "qrc:/res/fluent/tb-settings.svg"
                visible: toolBar.currentKind !== "settings"
                ToolTip.delay: 1000
                ToolTip.timeout: 3000
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Settings") + (settingsShortcut.nativeText ? " (" + settingsShortcut.nativeText + ")" : "")
                onClicked: window.navigateTo("qrc:/gui/SettingsView.qml", "settings")

                // Only while the button shows: never a second settings page.
                Shortcut {
                    id: settingsShortcut
                    objectName: "settingsShortcut"
                    sequence: StandardKey.Preferences
                    enabled: settingsButton.visible
                    onActivated: settingsButton.clicked()
                }
            }
        }

        Row {
            id: windowControls
            objectName: "windowControls"
            anchors.top: parent.top
            anchors.right: parent.right
            height: parent.height
            z: 2
            visible: Qt.platform.os === "windows" && toolBar.windowChromeVisible

            WindowControlButton {
                controlType: "minimize"
                accessibleName: qsTr("Minimize")
                highlightColor: Theme.acid
                onClicked: windowsWindowChrome.minimize()
            }
            WindowControlButton {
                controlType: windowsWindowChrome.maximized ? "restore" : "maximize"
                accessibleName: windowsWindowChrome.maximized ? qsTr("Restore") : qsTr("Maximize")
                highlightColor: Theme.accent
                onClicked: windowsWindowChrome.toggleMaximized()
            }
            WindowControlButton {
                controlType: "close"
                accessibleName: qsTr("Close")
                highlightColor: Theme.danger
                onClicked: windowsWindowChrome.close()
            }
        }
    }

    // The update checker's announcement, in every start mode, command-line
    // starts included; the toolbar's button for it is made once there is one.
    QtObject {
        id: updateAnnouncement
        objectName: "updateAnnouncement"

        property bool available: false
        property string version: ""
        // The release page or package address of the announcement.
        property string browserUrl: ""

        function updateAvailable(newVersion: string, url: string) {
            version = newVersion
            browserUrl = url
            available = true
        }

        function portableUpdateStatusChanged(message: string) {
            const dialog = portableUpdateDialog.popup()
            dialog.text = message
            // A status also reopens a box the user closed with Escape.
            if (!dialog.visible)
                dialog.open()
        }

        function portableUpdateFailed(message: string) {
            portableUpdateDialog.close()
            const dialog = portableUpdateErrorDialog.popup()
            dialog.text = message
            dialog.open()
        }

        function install() {
            if (AutoUpdateChecker.supportsInAppUpdate()) {
                const dialog = portableUpdateDialog.popup()
                dialog.text = qsTr("Preparing update...")
                dialog.open()
                AutoUpdateChecker.installUpdate(browserUrl)
            } else if (SystemProperties.hasBrowser) {
                Qt.openUrlExternally(browserUrl)
            }
        }

        Component.onCompleted: {
            AutoUpdateChecker.onUpdateAvailable.connect(updateAvailable)
            AutoUpdateChecker.onPortableUpdateStatusChanged.connect(portableUpdateStatusChanged)
            AutoUpdateChecker.onPortableUpdateFailed.connect(portableUpdateFailed)
            if (StreamingPreferences.autoUpdateCheck)
                AutoUpdateChecker.start()
        }
    }

    // The window's own dialogs: they live as long as the window, so no page
    // has to own a dialog that may outlive it. Each is made when first used,
    // from its own document: this one names none of their types, which the
    // engine would otherwise compile before the first frame.
    LazyPopup {
        id: backgroundSourceDialog
        source: "BackgroundSourceDialog.qml"

        Connections {
            target: backgroundSourceDialog.item

            function onSourceChosen(source) {
                window.commitInitialBackgroundSource(source)
            }
            // Closed without a choice (Escape, the window manager): decide later.
            function onClosed() {
                window.commitInitialBackgroundSource(StreamingPreferences.BGS_PHOTOGRAPHY)
                window.startConfigurationChecks()
            }
        }
    }

    LazyPopup {
        id: wow64Dialog
        source: "Wow64Dialog.qml"
    }

    LazyPopup {
        id: noHwDecoderDialog
        source: "NoHwDecoderDialog.qml"
    }

    LazyPopup {
        id: xWaylandDialog
        source: "XWaylandDialog.qml"
    }

    LazyPopup {
        id: unmappedGamepadDialog
        source: "UnmappedGamepadDialog.qml"
    }

    LazyPopup {
        id: storeNoticeDialog
        source: "StoreNoticeDialog.qml"
    }

    LazyPopup {
        id: portableUpdateDialog
        source: "PortableUpdateDialog.qml"
    }

    LazyPopup {
        id: portableUpdateErrorDialog
        source: "PortableUpdateErrorDialog.qml"
    }

    LazyPopup {
        id: quitConfirmationDialog
        source: "QuitConfirmationDialog.qml"
    }

    // Every stream page reaches it (streamErrorDialog) and makes it.
    LazyPopup {
        id: streamSegueErrorDialog
        source: "StreamErrorDialog.qml"
    }

    LazyPopup {
        id: addPcDialog
        source: "AddPcDialog.qml"
    }

    LazyPopup {
        id: gamepadKeyboardPopup
        source: "GamepadKeyboard.qml"
    }
}
