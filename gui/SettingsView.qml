import QtQuick
import QtQuick.Controls
import QtQuick.Window
import StreamingPreferences 1.0
import SdlGamepadKeyNavigation 1.0
import SystemProperties 1.0
import "settings"
import "theme"

// The settings page: the category rail beside (narrow: above) a scroll area
// that holds every category page and shows one. It draws its own background,
// puts the gamepad into its settings mode while it is current, routes the
// focus between rail and content, and saves the preferences when it is left
// and when it is destroyed. The pages write the preferences; this page never
// does.
FocusScope {
    id: settingsPage

    readonly property bool usesOwnBackground: true
    // What the window's toolbar knows this page by.
    readonly property string pageKind: "settings"
    readonly property bool compact: width < Theme.compactBreakpoint
    property string category: "basic"
    readonly property var rawCategories: [
        { key: "basic", icon: "qrc:/res/fluent/cat-basic.svg", title: qsTr("Streaming") },
        { key: "display", icon: "qrc:/res/fluent/cat-display.svg", title: qsTr("Display Settings") },
        { key: "audio", icon: "qrc:/res/fluent/cat-audio.svg", title: qsTr("Audio Settings") },
        { key: "host", icon: "qrc:/res/fluent/cat-host.svg", title: qsTr("Host Settings") },
        { key: "input", icon: "qrc:/res/fluent/cat-input.svg", title: qsTr("Input Settings") },
        { key: "gamepad", icon: "qrc:/res/fluent/cat-gamepad.svg", title: qsTr("Gamepad Settings") },
        { key: "peripherals", icon: "qrc:/res/fluent/cat-peripherals.svg", title: qsTr("Peripherals Settings") },
        { key: "advanced", icon: "qrc:/res/fluent/cat-advanced.svg", title: qsTr("Compatibility and diagnostics") },
        { key: "ui", icon: "qrc:/res/fluent/cat-ui.svg", title: qsTr("Interface") },
        { key: "ecosystem", icon: "qrc:/res/fluent/cat-ecosystem.svg", title: qsTr("Harrowfen Ecosystem") },
        { key: "about", icon: "qrc:/res/fluent/cat-about.svg", title: qsTr("About") }
    ]
    // Without a local USB forwarding backend the category goes rather than
    // showing an empty page; the fact never changes while the process runs.
    readonly property var categories: rawCategories.filter(
        entry => entry.key !== "peripherals" || SystemProperties.usbForwardingAvailable)
    // The window that shows the page, for the picture it already has.
    readonly property var currentWindow: Window.window
    readonly property bool backgroundShown: StreamingPreferences.backgroundSource !== StreamingPreferences.BGS_NONE

    // Relays the legacy page's language change to the basic and display pages.
    signal languageChanged

    objectName: qsTr("Settings")

    // The first control of the page that shows: whatever follows the scroll
    // area in the Tab chain, as long as it lies inside it.
    function focusContent() {
        const next = scrollArea.nextItemInFocusChain(true)
        if (next !== null && scrollArea.isChildOfFlickable(next))
            next.forceActiveFocus(Qt.TabFocusReason)
    }

    // The window forces the focus onto the page; with nothing inside holding
    // it yet, it goes to the rail rather than staying on the invisible page.
    onActiveFocusChanged: {
        if (activeFocus && Window.activeFocusItem === settingsPage)
            rail.focusCurrent()
    }

    // Escape first: from the content back to the rail; on the rail it passes
    // on and the page stack goes back. PageUp and PageDown page through the
    // categories and take the focus to the rail, since the control that held
    // it has just been hidden.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            if (!rail.railFocused) {
                event.accepted = true
                rail.focusCurrent()
            }
        } else if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            rail.step(event.key === Qt.Key_PageUp ? -1 : 1)
            rail.focusCurrent()
            event.accepted = true
        }
    }

    // The first thing a gamepad reaches is the rail, so that its first left
    // or right after opening cannot change a setting.
    StackView.onActivated: {
        SdlGamepadKeyNavigation.setUiNavMode(true)
        if (SdlGamepadKeyNavigation.getConnectedGamepads() > 0)
            rail.focusCurrent()
    }
    StackView.onDeactivating: {
        SdlGamepadKeyNavigation.setUiNavMode(false)
        StreamingPreferences.save()
    }
    // Also when the application closes with the settings open, where no
    // deactivation comes.
    Component.onDestruction: StreamingPreferences.save()
    Component.onCompleted: {
        languageChanged.connect(basicPage.languageChanged)
        languageChanged.connect(displayPage.languageChanged)
    }

    Image {
        objectName: "settingsPicture"
        anchors.fill: parent
        z: -2
        fillMode: Image.PreserveAspectCrop
        source: settingsPage.currentWindow !== null && settingsPage.currentWindow.backgroundImageUrl
                ? settingsPage.currentWindow.backgroundImageUrl : "qrc:/res/kesh.svg"
        visible: settingsPage.backgroundShown
    }

    Rectangle {
        objectName: "settingsScrim"
        anchors.fill: parent
        z: -1
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, StreamingPreferences.backgroundOverlayOpacity / 100)
        visible: settingsPage.backgroundShown
    }

    Item {
        id: body
        objectName: "settingsBody"
        anchors.fill: parent
        // Under the 56 px toolbar plus one spacing step; the page starts at
        // the window's top edge.
        anchors.topMargin: 72
        anchors.leftMargin: Theme.spaceLg
        anchors.rightMargin: Theme.spaceLg
        anchors.bottomMargin: Theme.spaceSm

        // No shadow: the panel hugs the window's edge, where one would only
        // crowd the content.
        Rectangle {
            id: railBackground
            objectName: "railBackground"
            anchors.left: parent.left
            anchors.top: parent.top
            width: settingsPage.compact ? body.width : Theme.railWidth
            height: settingsPage.compact ? 52 : body.height
            radius: 0
            color: Theme.surfaceLayer
            border.width: 1
            border.color: Theme.line
        }

        CategoryRail {
            id: rail
            objectName: "categoryRail"
            anchors.fill: railBackground
            anchors.margins: Theme.spaceXs
            compact: settingsPage.compact
            categories: settingsPage.categories
            currentCategory: settingsPage.category

            onCategoryPicked: picked => {
                settingsPage.category = picked
                scrollArea.contentY = 0
            }
            onContentRequested: settingsPage.focusContent()
        }

        SettingsScrollArea {
            id: scrollArea
            objectName: "settingsScrollArea"
            anchors.top: settingsPage.compact ? railBackground.bottom : body.top
            anchors.topMargin: settingsPage.compact ? Theme.spaceMd : 0
            anchors.left: settingsPage.compact ? body.left : railBackground.right
            anchors.leftMargin: settingsPage.compact ? 0 : Theme.spaceLg
            anchors.right: body.right
            anchors.bottom: body.bottom

            // Declared in this order (peripherals last, unlike the rail); each
            // page starts where the ones before it end, and hidden pages are
            // 0 high, so the page shown sits at the top.
            BasicSettingsPage {
                id: basicPage
                objectName: "basicPage"
                width: scrollArea.width
                visible: settingsPage.category === "basic"
                height: visible ? implicitHeight : 0
            }
            DisplaySettingsPage {
                id: displayPage
                objectName: "displayPage"
                width: scrollArea.width
                y: basicPage.height
                visible: settingsPage.category === "display"
                height: visible ? implicitHeight : 0
            }
            LegacySettingsPage {
                id: legacyPage
                objectName: "legacyPage"
                width: scrollArea.width
                y: basicPage.height + displayPage.height
                height: implicitHeight
                category: settingsPage.category
                onLanguageChanged: settingsPage.languageChanged()
            }
            EcosystemSettingsPage {
                id: ecosystemPage
                objectName: "ecosystemPage"
                width: scrollArea.width
                y: basicPage.height + displayPage.height + legacyPage.height
                visible: settingsPage.category === "ecosystem"
                height: visible ? implicitHeight : 0
                onAboutRequested: {
                    settingsPage.category = "about"
                    rail.focusCurrent()
                    scrollArea.contentY = 0
                }
            }
            AboutSettingsPage {
                id: aboutPage
                objectName: "aboutPage"
                width: scrollArea.width
                y: basicPage.height + displayPage.height + legacyPage.height + ecosystemPage.height
                visible: settingsPage.category === "about"
                height: visible ? implicitHeight : 0
                onScrollToEndRequested: scrollArea.scrollToEnd()
            }
            PeripheralsSettingsPage {
                id: peripheralsPage
                objectName: "peripheralsPage"
                width: scrollArea.width
                y: basicPage.height + displayPage.height + legacyPage.height + ecosystemPage.height
                   + aboutPage.height
                visible: settingsPage.category === "peripherals"
                height: visible ? implicitHeight : 0
            }
        }
    }
}
