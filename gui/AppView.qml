pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import AppModel 1.0
import ComputerManager 1.0
import SdlGamepadKeyNavigation 1.0
import "theme"

// The apps of one paired host as a grid of tiles. The host page creates it
// with computerIndex and objectName (the host's name, the toolbar title) as
// initial properties, since the model is made while the page is created.
CenteredGridView {
    id: appGrid

    property int computerIndex
    property bool showHiddenGames: false
    property bool showGames: false
    property AppModel appModel: createModel()
    // Worked out once: the toolbar only needs to know whether to offer the choice.
    property bool hasMultipleAddresses: appModel.hasMultipleConnectionAddresses()
    readonly property bool usesOwnBackground: true
    // What the window's toolbar knows this page by.
    readonly property string pageKind: "apps"
    readonly property int boxArtRole: AppModel.BoxArtRole
    readonly property int appIdRole: AppModel.AppIdRole

    // The display choice; empty means the host picks its default display.
    property string selectedDisplayId: ""
    property string selectedDisplayTarget: ""
    readonly property bool isVddSelected: selectedDisplayId === "vdd"
    property var displayList: []

    // The page stays alive after a pop (pages created with createObject are
    // not the stack's to destroy); it goes together with its model once the
    // stack has let go of it.
    property bool popped: false

    // Where the keyboard was when the app list last began to change.
    property bool keyboardBeforeReset: false
    property int indexBeforeReset: -1

    focus: true
    activeFocusOnTab: true
    topMargin: 72
    bottomMargin: 5
    cellWidth: Theme.appTileWidth + Theme.appTileGap
    cellHeight: Theme.appTileHeight + Theme.appTileGap
    model: appModel

    delegate: AppTile {
        grid: GridView.view as GridView
        page: GridView.view
    }

    ScrollBar.vertical: ScrollBar {}

    function createModel(): AppModel {
        // Parented to the page, so that it goes when the page goes.
        return initializedModel(Qt.createQmlObject("import AppModel 1.0; AppModel {}", appGrid, ""))
    }

    // The window (main.qml), which makes the pages; its functions have no
    // type data for the linter, hence var.
    function applicationWindow(): var {
        return Window.window
    }

    function initializedModel(model: AppModel): AppModel {
        model.initialize(ComputerManager, computerIndex, showHiddenGames)
        return model
    }

    function computerLost() {
        StackView.view.pop()
    }

    // The host's displays as chips; a physical selection survives only while
    // the host still lists an entry with the same id and target.
    function loadDisplays() {
        displayList = appModel.getDisplayList()
        let stillAvailable = selectedDisplayId === "" || selectedDisplayId === "vdd"
        displayListModel.clear()
        for (const entry of displayList) {
            displayListModel.append({ displayName: entry.name, displayId: entry.id, displayTarget: entry.target })
            if (selectedDisplayId === entry.id && selectedDisplayTarget === entry.target)
                stillAvailable = true
        }
        if (!stillAvailable) {
            selectedDisplayId = ""
            selectedDisplayTarget = ""
        }
    }

    function openIpDialog() {
        ipDialog.addresses = appModel.getConnectionAddresses()
        ipDialog.open()
    }

    function openDisplayDialog() {
        loadDisplays()
        displayDialog.open()
    }

    // The row that shows the app with this id now, or -1.
    function rowOfApp(appId: int): int {
        const rows = appModel.rowCount()
        for (let i = 0; i < rows; i++) {
            if (appModel.data(appModel.index(i, 0), appIdRole) === appId)
                return i
        }
        return -1
    }

    // Made by the window, in its own context: a transition page goes on
    // working after the page that made it is gone.
    function pushPage(file: string, properties: var) {
        const stack = StackView.view
        const shell = applicationWindow()
        if (stack === null || shell === null)
            return
        const newPage = shell.createPage(Qt.resolvedUrl(file), properties)
        if (newPage !== null)
            stack.push(newPage)
    }

    // The session is made now, for the display chosen at this moment.
    function startStream(row: int, name: string, boxArt: string, isResume: bool) {
        pushPage("StreamSegue.qml", {
                     appName: name,
                     boxArtUrl: boxArt,
                     session: appModel.createSessionForApp(row, selectedDisplayTarget),
                     isResume: isResume
                 })
    }

    function askToQuit() {
        quitAppDialog.appName = appModel.getRunningAppName()
        quitAppDialog.segueToStream = false
        quitAppDialog.open()
    }

    // Another app runs in the way of the one asked for.
    function askToQuitFor(nextAppId: int, nextAppName: string) {
        quitAppDialog.appName = appModel.getRunningAppName()
        quitAppDialog.segueToStream = true
        quitAppDialog.nextAppName = nextAppName
        quitAppDialog.nextAppId = nextAppId
        quitAppDialog.open()
    }

    function getBackgroundSource(): string {
        const runningId = appModel.getRunningAppId()
        const rows = appModel.rowCount()
        if (runningId !== 0) {
            for (let i = 0; i < rows; i++) {
                const index = appModel.index(i, 0)
                if (appModel.data(index, appIdRole) === runningId)
                    return String(appModel.data(index, boxArtRole))
            }
        }
        if (rows > 0)
            return String(appModel.data(appModel.index(0, 0), boxArtRole))
        return "qrc:/res/kesh.svg"
    }

    function updateBackground() {
        const source = getBackgroundSource()
        if (String(backgroundImage.source) !== source)
            backgroundImage.source = source
    }

    // loadDisplays() waits for the host in a nested event loop, which may
    // run the host-lost pop meanwhile; a lost host pops the page, so an
    // active page also means its host is still there.
    function stillActivePage(): bool {
        return !popped && StackView.status === StackView.Active && StackView.view !== null
               && StackView.view.currentItem === appGrid
    }

    function directLaunch() {
        if (showGames || showHiddenGames)
            return
        const row = appModel.getDirectLaunchAppIndex()
        if (row < 0)
            return
        currentIndex = row
        // The launch itself belongs to the tile.
        const tile = currentItem as AppTile
        if (tile !== null)
            tile.launchOrResumeSelectedApp(false)
        showGames = true
    }

    Component.onCompleted: currentIndex = -1

    StackView.onActivated: {
        appModel.computerLost.connect(computerLost)
        loadDisplays()
        if (!stillActivePage())
            return
        appModel.forceSyncCurrentGame()
        postActivationResyncTimer.kick()
        if (currentIndex === -1 && SdlGamepadKeyNavigation.getConnectedGamepads() > 0)
            currentIndex = 0
        directLaunch()
    }

    StackView.onDeactivating: appModel.computerLost.disconnect(computerLost)

    StackView.onRemoved: {
        popped = true
        appModel.computerLost.disconnect(computerLost)
        appGrid.destroy()
    }

    Timer {
        id: postActivationResyncTimer
        objectName: "postActivationResyncTimer"

        property int ticksLeft: 0

        function kick() {
            ticksLeft = 4
            restart()
        }

        interval: 500
        repeat: true
        onTriggered: {
            appGrid.appModel.forceSyncCurrentGame()
            ticksLeft--
            if (ticksLeft <= 0)
                stop()
        }
    }

    Connections {
        target: appGrid.appModel
        function onDataChanged() {
            backgroundUpdateTimer.start()
        }
        // A changed app list rebuilds every tile: the focused tile goes, and
        // so does a menu open or closing on it, whose going would leave the
        // focus with the window itself. The keyboard stays with this page:
        // on the tile at the same place, or on the grid when there was none
        // (a mouse user).
        function onModelAboutToBeReset() {
            appGrid.keyboardBeforeReset = appGrid.holdsKeyboard()
            appGrid.indexBeforeReset = appGrid.currentIndex
        }
        function onModelReset() {
            if (appGrid.keyboardBeforeReset)
                appGrid.keepKeyboardFocus()
        }
    }

    // Whether the keyboard is with this page, a menu of one of its tiles or
    // nothing (a closing menu has already let go of the focus).
    function holdsKeyboard(): bool {
        if (!stillActivePage())
            return false
        const window = Window.window
        const focused = window !== null ? window.activeFocusItem : null
        if (activeFocus || focused === null || focused === window.contentItem || focused === window.contentItem.parent
                || focused === Overlay.overlay)
            return true
        for (let i = 0; i < count; i++) {
            const tile = itemAtIndex(i) as AppTile
            if (tile !== null && tile.appContextMenu !== null && tile.appContextMenu.activeFocus)
                return true
        }
        return false
    }

    function keepKeyboardFocus() {
        if (!stillActivePage())
            return
        if (indexBeforeReset >= 0 && count > 0)
            currentIndex = Math.min(indexBeforeReset, count - 1)
        forceActiveFocus(Qt.OtherFocusReason)
    }

    // Once per turn of the event loop, however many rows changed at once.
    Timer {
        id: backgroundUpdateTimer
        interval: 0
        onTriggered: appGrid.updateBackground()
    }

    Column {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceXl, 520)
        spacing: Theme.spaceMd
        visible: appGrid.count === 0

        Text {
            width: parent.width
            text: qsTr("No Apps")
            color: Theme.text
            font.family: Theme.fontSans
            font.pointSize: 26
            font.weight: Font.ExtraBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.trackingTight(26)
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        Text {
            width: parent.width
            text: qsTr("This computer doesn't seem to have any applications or some applications are hidden")
            color: Theme.textDim
            font.family: Theme.fontMono
            font.pointSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    SelectAddressDialog {
        id: ipDialog
        objectName: "ipDialog"
        promptText: qsTr("Select the IP address to connect to this PC:")
        onAddressSelected: address => {
            if (address.isAuto)
                appGrid.appModel.resetToAutomaticAddress()
            else
                appGrid.appModel.setActiveAddress(address.address, address.port)
        }
        onClosed: appGrid.forceActiveFocus()
    }

    NavigableMessageDialog {
        id: quitAppDialog
        objectName: "quitAppDialog"

        property string appName: ""
        property bool segueToStream: false
        property string nextAppName: ""
        // The app to start after the quit, by id: the app list may change
        // while the question is open, and a row kept from then could name
        // another app by the time of Yes.
        property int nextAppId: 0

        text: qsTr("Are you sure you want to quit %1? Any unsaved progress will be lost.").arg(appName)
        standardButtons: Dialog.Yes | Dialog.No

        // An app gone from the list meanwhile is not started: the quit
        // still goes ahead.
        function quitApp() {
            const model = appGrid.appModel
            const properties = {
                appName: appName,
                quitRunningAppFn: () => model.quitRunningApp(),
                nextAppName: null,
                nextBoxArtUrl: "",
                nextSession: null
            }
            const row = segueToStream ? appGrid.rowOfApp(nextAppId) : -1
            if (row >= 0) {
                properties.nextAppName = nextAppName
                properties.nextBoxArtUrl = String(model.data(model.index(row, 0), appGrid.boxArtRole))
                properties.nextSession = model.createSessionForApp(row, appGrid.selectedDisplayTarget)
            }
            appGrid.pushPage("QuitSegue.qml", properties)
        }

        onAccepted: quitApp()
    }

    // A display choice of the display dialog. The selected fill is solid, so
    // focus shows as a ring outside the chip. Every arrow is handled here:
    // the app page's gamepad navigation sends arrows and never a Tab.
    component DisplayChip: AbstractButton {
        id: chip

        property bool selected: false
        property color selectedFill: Theme.accent
        property color selectedBorder: Theme.accentStrong
        // Where Down goes; null eats the key.
        property Item navDownItem: null

        implicitWidth: implicitContentWidth + Theme.spaceXl
        implicitHeight: 32
        activeFocusOnTab: true
        hoverEnabled: true

        function moveFocus(forward: bool) {
            nextItemInFocusChain(forward).forceActiveFocus(Qt.TabFocusReason)
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        Keys.onReturnPressed: event => {
            event.accepted = true
            chip.clicked()
        }
        Keys.onEnterPressed: event => {
            event.accepted = true
            chip.clicked()
        }
        Keys.onRightPressed: event => {
            event.accepted = true
            chip.moveFocus(true)
        }
        Keys.onLeftPressed: event => {
            event.accepted = true
            chip.moveFocus(false)
        }
        Keys.onDownPressed: event => {
            event.accepted = true
            if (chip.navDownItem !== null)
                chip.navDownItem.forceActiveFocus(Qt.TabFocusReason)
        }
        // Above the chips there is only the title.
        Keys.onUpPressed: event => event.accepted = true

        background: Rectangle {
            radius: 0
            border.width: 1
            border.color: chip.selected ? chip.selectedBorder : Theme.lineStrong
            color: chip.selected ? chip.selectedFill : chip.hovered ? Theme.surface : Theme.surface2

            Behavior on color {
                ColorAnimation {
                    duration: Theme.durFast
                }
            }

            FocusRing {
                objectName: "chipFocusRing"
                visible: chip.visualFocus
            }
        }

        contentItem: BodyText {
            objectName: "chipLabel"
            // Display names come from the host.
            textFormat: Text.PlainText
            text: chip.text
            color: chip.selected ? Theme.ink : Theme.textDim
            font.bold: chip.selected
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ListModel {
        id: displayListModel
        objectName: "displayListModel"
    }

    // Where the next stream runs on the host, and how the host arranges its
    // displays for it. A choice takes effect at once; Escape, B or a press
    // outside close the dialog.
    NavigableDialog {
        id: displayDialog
        objectName: "displayDialog"
        title: qsTr("Display Settings")
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // Set, not taken from the content, which lays itself out to it.
        width: Math.min(500, appGrid.width - 40)

        function chipSelected(item: var): bool {
            return item.selected === true
        }

        // The opening popup may already have handed the chip its focus back
        // for another reason; only a fresh tab-reason focus shows the ring.
        function focusChip(chip: Item) {
            chip.focus = false
            chip.forceActiveFocus(Qt.TabFocusReason)
        }

        // The focus lands on the current choice, so a gamepad user sees
        // where it is at once.
        function focusInitialItem() {
            for (let i = 0; i < displayChips.children.length; i++) {
                const child = displayChips.children[i]
                // The repeater among the children has no `selected`.
                if (chipSelected(child)) {
                    focusChip(child)
                    return
                }
            }
            focusChip(hostDefaultChip)
        }

        onOpened: focusInitialItem()
        // After the base's hand-back to the page stack.
        onClosed: appGrid.forceActiveFocus()

        Column {
            width: displayDialog.availableWidth
            spacing: Theme.spaceLg

            MicroLabel {
                text: qsTr("Select Display:")
            }

            Flow {
                id: displayChips
                objectName: "displayChips"
                width: parent.width
                spacing: Theme.spaceSm

                DisplayChip {
                    id: hostDefaultChip
                    objectName: "hostDefaultChip"
                    //: Display option that lets the host choose the display.
                    text: qsTr("Default", "display selection")
                    selected: appGrid.selectedDisplayId === ""
                    navDownItem: combinationModeSelector.firstItem
                    onClicked: {
                        appGrid.selectedDisplayId = ""
                        appGrid.selectedDisplayTarget = ""
                    }
                }

                Repeater {
                    model: displayListModel

                    DisplayChip {
                        id: displayChip
                        required property string displayName
                        required property string displayId
                        required property string displayTarget

                        objectName: "displayChip"
                        text: displayChip.displayName
                        selected: appGrid.selectedDisplayId === displayChip.displayId
                        navDownItem: combinationModeSelector.firstItem
                        onClicked: {
                            appGrid.selectedDisplayId = displayChip.displayId
                            appGrid.selectedDisplayTarget = displayChip.displayTarget
                        }
                    }
                }

                DisplayChip {
                    id: vddChip
                    objectName: "vddChip"
                    text: qsTr("VDD Display")
                    selected: appGrid.isVddSelected
                    selectedFill: Theme.acid
                    selectedBorder: Theme.acid
                    navDownItem: combinationModeSelector.firstItem
                    onClicked: {
                        appGrid.selectedDisplayId = "vdd"
                        appGrid.selectedDisplayTarget = "vdd"
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.spaceSm

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.line
                }
                MicroLabel {
                    text: qsTr("Screen Combination Mode:")
                }
                ScreenCombinationModeSelector {
                    id: combinationModeSelector
                    objectName: "combinationModeSelector"
                    width: parent.width
                    compact: true
                    saveOnSelection: true
                    navUpItem: vddChip
                }
            }
        }
    }

    // Under the tiles, which share this parent: at z 0 the veil would
    // paint over every tile, as it is declared after the delegate.
    Backdrop {
        id: backgroundImage
        objectName: "backgroundImage"
        anchors.fill: parent
        source: appGrid.getBackgroundSource()
        opacity: 0.18
        z: -2
    }

    Rectangle {
        objectName: "backgroundVeil"
        anchors.fill: parent
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.55)
        z: -1
    }
}
