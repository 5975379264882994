import QtQuick
import QtQuick.Controls
// Qt 6.4 has no QtCore Settings yet (it came with 6.5); the labs type keeps
// the same keys at the top level of the same store.
import Qt.labs.settings 1.0 as Labs
import ComputerManager 1.0
import ImageUtils 1.0
import ComputerModel 1.0
import StreamingPreferences 1.0
import SdlGamepadKeyNavigation 1.0
import "theme"
import "Brand.js" as Brand

// The first page of a normal start: every known host as a moon tile. From a
// tile the user pairs, opens the host's apps, tests the network, picks the
// connection address, renames, deletes or reads the details.
CenteredGridView {
    id: pcGrid

    readonly property bool usesOwnBackground: true
    // What the window's toolbar knows this page by.
    readonly property string pageKind: "hosts"
    property ComputerModel computerModel: createModel()
    // The wallpaper this page shows, published to the whole window.
    readonly property string currentBgUrl: backgroundImage.currentImageUrl

    objectName: qsTr("Computers")
    focus: true
    activeFocusOnTab: true
    topMargin: 72
    bottomMargin: 5
    cellWidth: Theme.hostTileSize
    cellHeight: Theme.hostCellHeight
    model: computerModel

    onCurrentBgUrlChanged: {
        const shell = applicationWindow()
        if (shell)
            shell.backgroundImageUrl = currentBgUrl
    }

    // The window (main.qml): its wallpaper property has no type data for the
    // linter, hence var.
    function applicationWindow(): var {
        return Window.window
    }

    function reloadBackgroundFromPreferences(forceRefresh) {
        backgroundImage.reloadFromPreferences(forceRefresh === true)
    }

    function applyLocalBackgroundImage(fileUrl: string): bool {
        const error = imageUtils.validateLocalBackgroundImage(fileUrl)
        if (error !== "") {
            showError(error)
            return false
        }
        // Emits the configuration change, whose handler shows the picture.
        StreamingPreferences.backgroundImageLocalPath = fileUrl
        StreamingPreferences.save()
        return true
    }

    function createModel(): ComputerModel {
        return initializedModel(Qt.createQmlObject("import ComputerModel 1.0; ComputerModel {}", parent))
    }

    function initializedModel(model: ComputerModel): ComputerModel {
        model.initialize(ComputerManager)
        model.pairingCompleted.connect(pairingComplete)
        model.connectionTestCompleted.connect(connectionTestComplete)
        return model
    }

    // The page's error box with this text; its help text stays as it was
    // unless one is given.
    function showError(text: string, helpText) {
        const dialog = errorDialog.popup()
        dialog.text = text
        if (helpText !== undefined)
            dialog.helpText = helpText
        dialog.open()
    }

    // The network test's result, for the dialog that testNetwork() opened.
    function connectionTestComplete(result: int, blockedPorts: string) {
        testConnectionDialog.popup().connectionTestComplete(result, blockedPorts)
    }

    function pairingComplete(error) {
        pairDialog.close()
        if (error !== undefined)
            showError(error, "")
    }

    function addComplete(success, detectedPortBlocking, failure) {
        if (success)
            return
        // Which address failed and why, as the host manager found it.
        let text = qsTr("Unable to connect to the specified PC.")
        if (failure)
            text += "\n\n" + failure
        if (detectedPortBlocking)
            showError(text + "\n\n" + Brand.text(qsTr("This PC's Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.")))
        else
            showError(text, qsTr("Click the Help button for possible solutions."))
    }

    function openAppView(computerIndex: int, computerName: string, showHiddenGames) {
        function fail(reason) {
            console.error("Failed to open AppView.qml: " + reason)
            showError(qsTr("Unable to open the app list for %1.").arg(computerName), reason)
        }
        const component = Qt.createComponent("AppView.qml")
        if (component.status !== Component.Ready) {
            fail(component.errorString())
            return
        }
        const properties = { computerIndex: computerIndex, objectName: computerName }
        if (showHiddenGames === true)
            properties.showHiddenGames = true
        const stack = pcGrid.StackView.view
        const page = component.createObject(stack, properties)
        if (page === null) {
            fail(component.errorString())
            return
        }
        stack.push(page)
    }

    function showAddressSelectionForComputer(computerIndex: int, computerName: string, openAppAfterSelection) {
        const addresses = computerModel.getConnectionAddressesForComputer(computerIndex)
        let realCount = 0
        for (const entry of addresses) {
            if (entry.isAuto !== true)
                realCount++
        }
        if (realCount === 0) {
            showError(qsTr("No connection IP addresses are available for %1.").arg(computerName), "")
            return
        }
        if (realCount === 1) {
            if (openAppAfterSelection === true)
                openAppView(computerIndex, computerName, false)
            return
        }
        const dialog = selectAddressDialog.popup()
        dialog.pcIndex = computerIndex
        dialog.pcName = computerName
        dialog.openAppAfterSelection = openAppAfterSelection === true
        dialog.addresses = addresses
        dialog.promptText = qsTr("Choose the IP address to connect to %1:").arg(computerName)
        dialog.open()
    }

    // What the tiles ask of the page; the dialogs are the page's own.
    function activateHost(index: int, name: string, online: bool, paired: bool, serverSupported: bool): bool {
        if (online && !serverSupported) {
            showError(Brand.text(qsTr("The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.")).arg(name), "")
        } else if (online && paired) {
            openAppView(index, name, false)
        } else if (online) {
            const pin = computerModel.generatePinString()
            computerModel.pairComputer(index, pin)
            const dialog = pairDialog.popup()
            dialog.pin = pin
            dialog.open()
        } else {
            return false
        }
        return true
    }

    // The address the address dialog's host was given, and the app list
    // after it where the dialog was opened on the way there. The dialog is
    // made from its own document, which this page does not name, hence var.
    function switchAddress(dialog: var, address: var) {
        const pcIndex = dialog.pcIndex
        if (pcIndex < 0)
            return
        const ok = address.isAuto === true ? computerModel.resetToAutomaticAddressForComputer(pcIndex)
                                           : computerModel.setActiveAddressForComputer(pcIndex, address.address, address.port)
        if (!ok) {
            showError(qsTr("Unable to switch the connection IP for %1.").arg(dialog.pcName), "")
            return
        }
        if (dialog.openAppAfterSelection)
            openAppView(pcIndex, dialog.pcName, false)
    }

    function testNetwork(index: int) {
        computerModel.testConnectionForComputer(index)
        testConnectionDialog.open()
    }

    function askRename(index: int, name: string) {
        const dialog = renamePcDialog.popup()
        dialog.computerModel = computerModel
        dialog.pcIndex = index
        dialog.originalName = name
        dialog.open()
    }

    function showDetails(details: string) {
        const dialog = showPcDetailsDialog.popup()
        dialog.pcDetails = details
        dialog.open()
    }

    function askDelete(index: int, name: string) {
        const dialog = deletePcDialog.popup()
        dialog.computerModel = computerModel
        dialog.pcIndex = index
        dialog.pcName = name
        dialog.open()
    }

    Component.onCompleted: currentIndex = -1

    StackView.onActivated: {
        ComputerManager.computerAddCompleted.connect(addComplete)
        if (currentIndex === -1 && SdlGamepadKeyNavigation.getConnectedGamepads() > 0)
            currentIndex = 0
        backgroundImage.reloadFromPreferences(false)
    }
    StackView.onDeactivating: ComputerManager.computerAddCompleted.disconnect(addComplete)

    // The rename, delete and address dialogs hold a row number, and the list
    // re-sorts when a host is added or renamed: acting on it after the rows
    // changed would hit another host, so these dialogs give up instead.
    // For the page's whole life, also while other pages cover it: the window
    // shows this page's wallpaper everywhere.
    Connections {
        target: StreamingPreferences
        function onBackgroundConfigurationChanged() { pcGrid.reloadBackgroundFromPreferences(true) }
    }

    Connections {
        target: pcGrid.computerModel
        function onRowsInserted() { pcGrid.closeRowDialogs() }
        function onRowsRemoved() { pcGrid.closeRowDialogs() }
        function onRowsMoved() { pcGrid.closeRowDialogs() }
        function onModelReset() { pcGrid.closeRowDialogs() }
    }

    function closeRowDialogs() {
        for (const popup of [renamePcDialog, deletePcDialog, selectAddressDialog]) {
            const dialog = popup.item
            if (dialog && dialog.visible) {
                dialog.pcIndex = -1
                dialog.close()
            }
        }
    }

    Column {
        objectName: "searchingColumn"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceXl, 560)
        spacing: Theme.spaceMd
        visible: pcGrid.count === 0

        // Searching, or why not: discovery switched off, or allowed but
        // unable to run here; then hosts come only by address.
        readonly property bool searchable: StreamingPreferences.enableMdns && ComputerManager.discoveryAvailable

        Text {
            objectName: "searchingTitle"
            width: parent.width
            text: parent.searchable ? qsTr("Searching") : qsTr("No Computers")
            color: Theme.text
            font.family: Theme.fontSans
            font.pointSize: 26
            font.weight: Font.ExtraBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.trackingTight(26)
        }

        // Moves only while the local network is really being searched: not
        // with discovery switched off, without a discovery engine, or while
        // polling is stopped.
        HardProgress {
            objectName: "searchingProgress"
            width: parent.width
            visible: parent.searchable
            running: ComputerManager.discoveryActive
        }

        Text {
            objectName: "searchingText"
            width: parent.width
            text: !StreamingPreferences.enableMdns
                  ? qsTr("Automatic PC discovery is disabled. Add your PC manually.")
                  : ComputerManager.discoveryAvailable
                    ? qsTr("Searching for compatible hosts on your local network...")
                    : qsTr("Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.")
            color: Theme.textDim
            font.family: Theme.fontMono
            font.pointSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
    }

    delegate: HostTile {
        page: GridView.view
    }

    // The page's dialogs, each made when first used from its own document:
    // made with the page, or only named by it, they delayed the window's
    // first frame.
    LazyPopup {
        id: errorDialog
        source: "HostErrorDialog.qml"
    }

    LazyPopup {
        id: pairDialog
        source: "PairDialog.qml"
    }

    LazyPopup {
        id: deletePcDialog
        source: "DeletePcDialog.qml"
    }

    LazyPopup {
        id: testConnectionDialog
        source: "TestConnectionDialog.qml"
    }

    LazyPopup {
        id: renamePcDialog
        source: "RenamePcDialog.qml"
    }

    LazyPopup {
        id: selectAddressDialog
        source: "PcAddressDialog.qml"

        Connections {
            target: selectAddressDialog.item

            function onAddressSelected(address) {
                pcGrid.switchAddress(selectAddressDialog.item, address)
            }
        }
    }

    LazyPopup {
        id: showPcDetailsDialog
        source: "PcDetailsDialog.qml"
    }

    // The wallpaper: decided from the background preferences, fetched and
    // cached by imageUtils, remembered across starts in settings. Decoded
    // off the first frame's path and at the size shown (the default picture
    // alone is 3840x2160).
    Backdrop {
        id: backgroundImage
        objectName: "hostWallpaper"
        anchors.fill: parent
        z: -2

        readonly property string defaultPicture: "qrc:/res/kesh.svg"
        readonly property real refreshAge: 60 * 60 * 1000 * 24 * 7
        property string currentImageUrl: ""
        property string activeRequestKey: ""
        property bool lastRequestWasBusy: false
        property bool fetchPending: false
        property string lastLoggedError: ""
        property bool networkBackgroundInitialized: false
        // Draw errors that started a fetch since the last reload: a picture
        // that cannot be drawn is fetched again once, never in a loop.
        property int drawErrorFetches: 0

        Labs.Settings {
            id: settings
            objectName: "wallpaperSettings"
            property string cachedImagePath: ""
            property string cachedSourceKey: ""
            property real lastRefreshTime: Date.now()
        }

        Timer {
            id: loadNewImageTimer
            objectName: "loadNewImageTimer"
            interval: 1000
            repeat: false
            onTriggered: backgroundImage.getBackgroundImage()
        }

        function usesNetworkSource(): bool {
            const source = StreamingPreferences.backgroundSource
            return source !== StreamingPreferences.BGS_LOCAL && source !== StreamingPreferences.BGS_NONE
        }

        function apiText(): string {
            return StreamingPreferences.backgroundImageApi.trim()
        }

        function configuredCacheKey(): string {
            switch (StreamingPreferences.backgroundSource) {
            case StreamingPreferences.BGS_ANIME:
                return "anime:pipw-reviewed-v1:pc"
            case StreamingPreferences.BGS_API: {
                const api = apiText()
                if (api === "")
                    return "photography:picsum"
                return imageUtils.isPipwSource(api) ? "pipw-reviewed-v1:" + api : "api:" + api
            }
            case StreamingPreferences.BGS_LOCAL:
                return "local:" + StreamingPreferences.backgroundImageLocalPath
            case StreamingPreferences.BGS_NONE:
                return "none"
            default:
                return "photography:picsum"
            }
        }

        function photographyUrl(): string {
            // A new address for every request, so no two share a cached answer.
            return imageUtils.photographyServiceUrl() + "/1920/1080?random=" + Date.now()
        }

        function configuredNetworkUrl(): string {
            switch (StreamingPreferences.backgroundSource) {
            case StreamingPreferences.BGS_PHOTOGRAPHY:
                return photographyUrl()
            case StreamingPreferences.BGS_ANIME:
                return imageUtils.pipwApiUrl()
            case StreamingPreferences.BGS_API: {
                const api = apiText()
                return api === "" ? photographyUrl() : api
            }
            default:
                return ""
            }
        }

        // Qt's own local-file conversion: a path holding "#", "%", "?" or a
        // space would become another address if glued to "file:///".
        function cacheFileUrl(cachePath: string): string {
            if (cachePath === "")
                return ""
            return imageUtils.localFileUrl(cachePath)
        }

        function hasCachedBackground(cacheKey: string, requestUrl: string): bool {
            if (settings.cachedImagePath === "" || settings.cachedSourceKey !== cacheKey)
                return false
            return imageUtils.isPipwSource(requestUrl) ? imageUtils.isReviewedBackground(settings.cachedImagePath, requestUrl)
                                                       : imageUtils.fileExists(settings.cachedImagePath)
        }

        function showBackground(imageUrl: string) {
            source = imageUrl
            currentImageUrl = imageUrl
        }

        function showDefaultPicture() {
            source = defaultPicture
            currentImageUrl = ""
        }

        function clearBackground() {
            loadNewImageTimer.stop()
            fetchPending = false
            loadingIndicator.visible = false
            source = ""
            currentImageUrl = ""
        }

        function restorePhotographyFromInvalidLocalImage() {
            clearBackground()
            // Clearing the path sets the source back to photography and
            // reloads this page before save() runs.
            StreamingPreferences.backgroundImageLocalPath = ""
            StreamingPreferences.save()
        }

        function reloadFromPreferences(forceRefresh: bool) {
            loadNewImageTimer.stop()
            imageUtils.cancelBackgroundFetch()
            fetchPending = false
            drawErrorFetches = 0
            if (!StreamingPreferences.backgroundSetupCompleted) {
                clearBackground()
                return
            }
            const source = StreamingPreferences.backgroundSource
            if (source === StreamingPreferences.BGS_NONE) {
                clearBackground()
                return
            }
            if (source === StreamingPreferences.BGS_LOCAL) {
                const localUrl = StreamingPreferences.backgroundImageLocalPath
                const error = imageUtils.validateLocalBackgroundImage(localUrl)
                if (localUrl !== "" && error === "") {
                    loadingIndicator.visible = false
                    showBackground(localUrl)
                    return
                }
                if (error !== "") {
                    pcGrid.showError(error + "\n\n" + qsTr("Photography has been restored."))
                }
                restorePhotographyFromInvalidLocalImage()
                return
            }
            const cacheKey = configuredCacheKey()
            const firstNetworkLoad = !networkBackgroundInitialized
            networkBackgroundInitialized = true
            if (hasCachedBackground(cacheKey, configuredNetworkUrl())) {
                settings.cachedSourceKey = cacheKey
                loadingIndicator.visible = false
                showBackground(cacheFileUrl(settings.cachedImagePath))
                if (forceRefresh || firstNetworkLoad || Date.now() - settings.lastRefreshTime > refreshAge)
                    loadNewImageTimer.start()
                return
            }
            getBackgroundImage()
        }

        function getBackgroundImage() {
            const requestUrl = configuredNetworkUrl()
            if (requestUrl === "") {
                reloadFromPreferences(false)
                return
            }
            if (!imageUtils.canFetchBackground(requestUrl)) {
                // Off by design (local-only): the default picture, no error.
                fetchPending = false
                loadingIndicator.visible = false
                if (!hasCachedBackground(configuredCacheKey(), requestUrl))
                    showDefaultPicture()
                return
            }
            loadingIndicator.visible = true
            fetchPending = true
            const requestKey = configuredCacheKey()
            const cacheOnScreen = hasCachedBackground(requestKey, requestUrl) && status !== Image.Error
                                  && currentImageUrl === cacheFileUrl(settings.cachedImagePath)
            if (!cacheOnScreen)
                showDefaultPicture()
            lastRequestWasBusy = false
            const requestStarted = imageUtils.fetchAndSaveRandomBackground(requestUrl)
            if (requestStarted || !lastRequestWasBusy)
                activeRequestKey = requestKey
        }

        function handleImageResponse(cachePath: string) {
            if (activeRequestKey !== configuredCacheKey()) {
                reloadFromPreferences(true)
                return
            }
            lastLoggedError = ""
            settings.cachedImagePath = cachePath
            settings.cachedSourceKey = activeRequestKey
            showBackground(cacheFileUrl(cachePath))
            settings.lastRefreshTime = Date.now()
        }

        function handleImageError(errorMessage: string) {
            // A refresh that keeps failing says so once, not at every showing
            // of the page: the page falls back to a picture it has.
            if (errorMessage !== lastLoggedError)
                console.warn("Background image load failed:", errorMessage)
            lastLoggedError = errorMessage
            if (activeRequestKey !== configuredCacheKey()) {
                reloadFromPreferences(true)
                return
            }
            const cachedUrl = cacheFileUrl(settings.cachedImagePath)
            if (!(hasCachedBackground(activeRequestKey, configuredNetworkUrl()) && String(source) === cachedUrl))
                showDefaultPicture()
        }

        onStatusChanged: {
            if (status === Image.Loading) {
                loadingIndicator.visible = true
            } else if (status === Image.Ready) {
                loadingIndicator.visible = fetchPending
            } else if (status === Image.Error) {
                loadingIndicator.visible = false
                if (StreamingPreferences.backgroundSource === StreamingPreferences.BGS_LOCAL) {
                    pcGrid.showError(qsTr("The local background could not be loaded. Photography has been restored."))
                    restorePhotographyFromInvalidLocalImage()
                } else if (usesNetworkSource() && drawErrorFetches < 1) {
                    drawErrorFetches++
                    getBackgroundImage()
                }
            }
        }
    }

    DropArea {
        objectName: "backgroundDropArea"
        anchors.fill: parent

        onEntered: drag => {
            if (drag.hasUrls) {
                drag.accept(Qt.LinkAction)
                dragBorder.visible = true
            }
        }
        onExited: dragBorder.visible = false
        onDropped: drop => {
            dragBorder.visible = false
            if (!drop.hasUrls || drop.urls.length !== 1) {
                pcGrid.showError(qsTr("Drop one local image at a time."))
                return
            }
            pcGrid.applyLocalBackgroundImage(drop.urls[0].toString())
        }
    }

    Rectangle {
        id: dragBorder
        objectName: "dragBorder"
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.acid
        border.width: 4
        visible: false
        z: 1
    }

    Column {
        objectName: "dropHint"
        anchors.centerIn: parent
        spacing: Theme.spaceSm
        visible: dragBorder.visible
        z: 1

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Drop To Set Wallpaper")
            color: Theme.acid
            font.family: Theme.fontSans
            font.pointSize: 22
            font.weight: Font.ExtraBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.tracking(22, 0.08)
        }
        MicroLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "JPG / PNG / WEBP / BMP"
        }
    }

    // Below the tiles, so that a right click on a tile reaches the tile.
    MouseArea {
        objectName: "backgroundMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        propagateComposedEvents: true
        z: -1
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton && backgroundImage.currentImageUrl !== "")
                backgroundContextMenu.popup().popup()
        }
    }

    LazyPopup {
        id: backgroundContextMenu
        source: "WallpaperMenu.qml"

        Connections {
            target: backgroundContextMenu.item

            function onSaveRequested() {
                saveFileDialog.popup().openForBackground()
            }
            function onRefreshRequested() {
                loadingIndicator.visible = true
                refreshTimer.start()
            }
            function onRefreshRefused(notice) {
                pcGrid.showSaveNotice(notice)
            }
        }
    }

    Timer {
        id: refreshTimer
        objectName: "refreshTimer"
        interval: 200
        repeat: false
        onTriggered: backgroundImage.reloadFromPreferences(true)
    }

    LazyPopup {
        id: saveFileDialog
        source: "WallpaperSaveDialog.qml"
        onLoaded: item.imageUtils = imageUtils

        Binding {
            target: saveFileDialog.item
            property: "imageUrl"
            value: backgroundImage.currentImageUrl
            when: saveFileDialog.item !== null
        }
    }

    AnimatedImage {
        id: loadingIndicator
        objectName: "loadingIndicator"
        width: 40
        height: 40
        source: "qrc:/res/corvantis-dance.gif"
        fillMode: Image.PreserveAspectFit
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        opacity: 0.4
        visible: false
        playing: visible
    }

    // The ink veil, drawn even before a picture arrives.
    Rectangle {
        objectName: "backgroundOverlay"
        anchors.fill: parent
        z: -1
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, StreamingPreferences.backgroundOverlayOpacity / 100)
        visible: StreamingPreferences.backgroundSource !== StreamingPreferences.BGS_NONE
    }

    ImageUtils {
        id: imageUtils
        objectName: "imageUtils"
        onBackgroundReady: filePath => {
            backgroundImage.fetchPending = false
            loadingIndicator.visible = false
            backgroundImage.handleImageResponse(filePath)
        }
        onBackgroundError: errorMessage => {
            backgroundImage.fetchPending = false
            loadingIndicator.visible = false
            backgroundImage.handleImageError(errorMessage)
        }
        onBackgroundBusy: backgroundImage.lastRequestWasBusy = true
        onSaveCompleted: (success, message) => {
            if (success) {
                pcGrid.showSaveNotice(qsTr("Image saved to: %1").arg(message))
                autoCloseTimer.start()
            } else {
                pcGrid.showSaveNotice(qsTr("Save failed: %1").arg(message))
            }
        }
    }

    function showSaveNotice(text: string) {
        const dialog = saveNotification.popup()
        dialog.text = text
        dialog.open()
    }

    LazyPopup {
        id: saveNotification
        source: "WallpaperSaveNotice.qml"
    }

    // Closes a successful save's notice.
    Timer {
        id: autoCloseTimer
        objectName: "autoCloseTimer"
        interval: 3000
        repeat: false
        onTriggered: saveNotification.close()
    }

    ScrollBar.vertical: ScrollBar {}
}
