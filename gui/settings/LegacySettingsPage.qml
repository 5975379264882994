import QtQuick
import QtQuick.Controls
import Qt.labs.platform 1.1 as Platform
import ComputerManager 1.0
import ImageUtils 1.0
import SdlGamepadKeyNavigation 1.0
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../theme"
import ".."
import "../Brand.js" as Brand

// The six plain categories of the settings area in one document, so that
// their texts share one translation context. Every card shows only while its
// category is current and it has a row that applies here; the page is as
// high as its shown cards, 0 for any other category. Rows show the stored
// values through bindings and write only on a user's action.
Column {
    id: settingsPage

    // One of audio, host, ui, input, gamepad or advanced; any other key
    // leaves the page empty and 0 high.
    property string category: ""
    // The capture scope that switching keyboard capture on restores. Lives
    // only here: the store holds one mode in which off has no scope.
    property int captureSysKeysSelection: StreamingPreferences.CSK_FULLSCREEN

    signal languageChanged

    // A settings row whose control is a slider over 0..maximum in whole
    // steps with the value as a percentage beside it. The slider shows
    // `value`; `moved` reports a user's drag or key with the rounded value.
    component PercentSliderRow: SettingsRow {
        id: sliderRow

        property int maximum: 100
        property real value: 0

        signal moved(int value)

        Row {
            width: Math.min(360, Math.max(220, sliderRow.width - 2 * Theme.spaceMd))
            height: Math.max(percentSlider.implicitHeight, percentLabel.implicitHeight)
            spacing: Theme.spaceSm

            HardSlider {
                id: percentSlider
                objectName: "percentSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - percentLabel.width - parent.spacing
                from: 0
                to: sliderRow.maximum
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: sliderRow.value
                Accessible.name: sliderRow.title
                onMoved: sliderRow.moved(Math.round(percentSlider.value))
            }

            Text {
                id: percentLabel
                objectName: "percentLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                text: Math.round(percentSlider.value) + "%"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                color: Theme.accent
                font.family: Theme.fontMono
                font.pointSize: Theme.fontBody
                font.weight: Font.DemiBold
            }
        }
    }

    width: parent ? parent.width : 0
    spacing: Theme.spaceLg

    Component.onCompleted: {
        // Before anything else of the page's start: the scope the stored
        // mode names, when capture is on.
        if (StreamingPreferences.captureSysKeysMode !== StreamingPreferences.CSK_OFF)
            captureSysKeysSelection = StreamingPreferences.captureSysKeysMode
        hapticsCard.removeUnavailableHapticsEntry()
    }

    // Audio

    SettingsCard {
        objectName: "audioCard"
        title: qsTr("Audio Settings")
        visible: settingsPage.category === "audio" && hasVisibleContent

        ChoiceRow {
            objectName: "audioConfigRow"
            title: qsTr("Audio configuration")
            selectedValue: StreamingPreferences.audioConfig
            onValueActivated: value => StreamingPreferences.audioConfig = value
            model: ListModel {
                ListElement {
                    text: qsTr("Stereo")
                    val: StreamingPreferences.AC_STEREO
                }
                ListElement {
                    text: qsTr("5.1 surround sound")
                    val: StreamingPreferences.AC_51_SURROUND
                }
                ListElement {
                    text: qsTr("7.1 surround sound")
                    val: StreamingPreferences.AC_71_SURROUND
                }
                ListElement {
                    text: qsTr("7.1.4 surround sound")
                    val: StreamingPreferences.AC_714_SURROUND
                }
            }
        }
        ToggleRow {
            objectName: "muteHostRow"
            title: qsTr("Mute host PC speakers while streaming")
            description: qsTr("You must restart any game currently in progress for this setting to take effect")
            checked: !StreamingPreferences.playAudioOnHost
            onToggled: value => StreamingPreferences.playAudioOnHost = !value
        }
        ToggleRow {
            objectName: "muteOnFocusLossRow"
            applicable: SystemProperties.hasDesktopEnvironment
            title: Brand.text(qsTr("Mute audio stream when Corvantis is not the active window"))
            description: Brand.text(qsTr("Mutes Corvantis's audio when you Alt+Tab out of the stream or click on a different window."))
            checked: StreamingPreferences.muteOnFocusLoss
            onToggled: value => StreamingPreferences.muteOnFocusLoss = value
        }
        ToggleRow {
            objectName: "microphoneRow"
            title: qsTr("Enable microphone streaming (test)")
            checked: StreamingPreferences.enableMicrophone
            onToggled: value => StreamingPreferences.enableMicrophone = value
        }
    }

    // Host

    SettingsCard {
        objectName: "screenCombinationCard"
        title: qsTr("Screen Combination Mode")
        subtitle: qsTr("Duduveri Tolvane display control")
        visible: settingsPage.category === "host" && hasVisibleContent

        ScreenCombinationModeSelector {
            objectName: "screenCombinationSelector"
            width: parent ? parent.width : 0
        }
    }

    SettingsCard {
        objectName: "hostCard"
        title: qsTr("Host Settings")
        visible: settingsPage.category === "host" && hasVisibleContent

        ToggleRow {
            objectName: "gameOptimizationsRow"
            title: qsTr("Optimize game settings for streaming")
            checked: StreamingPreferences.gameOptimizations
            onToggled: value => StreamingPreferences.gameOptimizations = value
        }
        ToggleRow {
            objectName: "quitAppAfterRow"
            title: qsTr("Quit app on host PC after ending stream")
            description: qsTr("This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!")
            checked: StreamingPreferences.quitAppAfter
            onToggled: value => StreamingPreferences.quitAppAfter = value
        }
    }

    // Interface

    // Stores a chosen picture as the local background once the validator
    // accepts it; a refused one is reported and changes nothing.
    function applyLocalBackgroundImage(fileUrl: string) {
        const error = localBackgroundImageUtils.validateLocalBackgroundImage(fileUrl)
        if (error !== "") {
            localBackgroundErrorDialog.text = error
            localBackgroundErrorDialog.open()
            return
        }
        // The preference also makes the source local and tells the host
        // page, which loads the picture from there.
        StreamingPreferences.backgroundImageLocalPath = fileUrl
    }

    // The local picture's dialog, validator and error report; one each.
    Platform.FileDialog {
        id: localBackgroundFileDialog
        objectName: "localBackgroundFileDialog"
        title: qsTr("Choose a background image")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("Image files (*.jpg *.jpeg *.png *.webp *.bmp)")]
        // The file URL as it stands: the validator and the host page read
        // URLs, and a converted path would lose its escapes.
        onAccepted: settingsPage.applyLocalBackgroundImage(String(localBackgroundFileDialog.file))
    }

    ImageUtils {
        id: localBackgroundImageUtils
        objectName: "localBackgroundImageUtils"
    }

    ErrorMessageDialog {
        id: localBackgroundErrorDialog
        objectName: "localBackgroundErrorDialog"
    }

    SettingsCard {
        objectName: "softwareCard"
        title: qsTr("Software Settings")
        visible: settingsPage.category === "ui" && hasVisibleContent

        ChoiceRow {
            id: languageRow
            objectName: "languageRow"
            title: qsTr("Language")
            controlWidth: 260
            maximumControlWidth: 260
            selectedValue: StreamingPreferences.language
            // The window that holds the page; main.qml's has `clearOnBack`.
            function hostWindow(): var {
                return languageRow.Window.window
            }
            onValueActivated: value => {
                if (value === StreamingPreferences.language)
                    return
                StreamingPreferences.language = value
                StreamingPreferences.retranslate()
                // The pages below the settings do not survive a retranslation.
                const appWindow = languageRow.hostWindow()
                if (appWindow !== null && appWindow.clearOnBack !== undefined)
                    appWindow.clearOnBack = true
                settingsPage.languageChanged()
                // The entries' texts were made again; show the chosen one.
                languageRow.syncSelection()
            }
            // The languages' own names, the same in every language.
            model: ListModel {
                ListElement {
                    text: qsTr("Automatic")
                    val: StreamingPreferences.LANG_AUTO
                }
                ListElement {
                    text: "Deutsch"
                    val: StreamingPreferences.LANG_DE
                }
                ListElement {
                    text: "English"
                    val: StreamingPreferences.LANG_EN
                }
                ListElement {
                    text: "Français"
                    val: StreamingPreferences.LANG_FR
                }
                ListElement {
                    text: "简体中文"
                    val: StreamingPreferences.LANG_ZH_CN
                }
                ListElement {
                    text: "Norwegian Bokmål"
                    val: StreamingPreferences.LANG_NB_NO
                }
                ListElement {
                    text: "русский"
                    val: StreamingPreferences.LANG_RU
                }
                ListElement {
                    text: "Español"
                    val: StreamingPreferences.LANG_ES
                }
                ListElement {
                    text: "日本語"
                    val: StreamingPreferences.LANG_JA
                }
                ListElement {
                    text: "Tiếng Việt"
                    val: StreamingPreferences.LANG_VI
                }
                ListElement {
                    text: "ภาษาไทย"
                    val: StreamingPreferences.LANG_TH
                }
                ListElement {
                    text: "한국어"
                    val: StreamingPreferences.LANG_KO
                }
                ListElement {
                    text: "Magyar"
                    val: StreamingPreferences.LANG_HU
                }
                ListElement {
                    text: "Nederlands"
                    val: StreamingPreferences.LANG_NL
                }
                ListElement {
                    text: "Svenska"
                    val: StreamingPreferences.LANG_SV
                }
                ListElement {
                    text: "Türkçe"
                    val: StreamingPreferences.LANG_TR
                }
                ListElement {
                    text: "繁體中文"
                    val: StreamingPreferences.LANG_ZH_TW
                }
                ListElement {
                    text: "Português"
                    val: StreamingPreferences.LANG_PT
                }
                ListElement {
                    text: "Português do Brasil"
                    val: StreamingPreferences.LANG_PT_BR
                }
                ListElement {
                    text: "Ελληνικά"
                    val: StreamingPreferences.LANG_EL
                }
                ListElement {
                    text: "Italiano"
                    val: StreamingPreferences.LANG_IT
                }
                ListElement {
                    text: "Język polski"
                    val: StreamingPreferences.LANG_PL
                }
                ListElement {
                    text: "Čeština"
                    val: StreamingPreferences.LANG_CS
                }
                ListElement {
                    text: "Български"
                    val: StreamingPreferences.LANG_BG
                }
                ListElement {
                    text: "தமிழ்"
                    val: StreamingPreferences.LANG_TA
                }
            }
        }
        ChoiceRow {
            objectName: "uiDisplayModeRow"
            applicable: SystemProperties.hasDesktopEnvironment
            title: qsTr("Window display mode")
            description: qsTr("Choose how Corvantis opens when the application starts.")
            controlWidth: 260
            maximumControlWidth: 260
            selectedValue: StreamingPreferences.uiDisplayMode
            onValueActivated: value => StreamingPreferences.uiDisplayMode = value
            model: ListModel {
                ListElement {
                    text: qsTr("Windowed")
                    val: StreamingPreferences.UI_WINDOWED
                }
                ListElement {
                    text: qsTr("Maximized")
                    val: StreamingPreferences.UI_MAXIMIZED
                }
                ListElement {
                    text: qsTr("Fullscreen")
                    val: StreamingPreferences.UI_FULLSCREEN
                }
            }
        }
        ToggleRow {
            objectName: "rememberWindowPositionRow"
            // A Wayland compositor places windows itself, unless the client
            // runs through XWayland.
            applicable: SystemProperties.hasDesktopEnvironment
                        && (!SystemProperties.isRunningWayland || SystemProperties.isRunningXWayland)
            title: qsTr("Remember window position and size")
            description: qsTr("Restore the previous window position and size the next time Corvantis starts.")
            checked: StreamingPreferences.rememberWindowPosition
            onToggled: value => StreamingPreferences.rememberWindowPosition = value
        }
    }

    SettingsCard {
        objectName: "backgroundCard"
        title: qsTr("Background image")
        subtitle: qsTr("Choose the background shown on the computer list and shared application pages.")
        visible: settingsPage.category === "ui" && hasVisibleContent

        ChoiceRow {
            id: backgroundSourceRow
            objectName: "backgroundSourceRow"
            title: qsTr("Background source")
            description: qsTr("Choose photography, Anime, a custom API, a local image, or no background.")
            controlWidth: 260
            maximumControlWidth: 260
            selectedValue: StreamingPreferences.backgroundSource
            onValueActivated: value => {
                // A local picture or an address must exist before the source
                // can name it: ask for it and keep the stored source meanwhile.
                if (value === StreamingPreferences.BGS_LOCAL && StreamingPreferences.backgroundImageLocalPath === "") {
                    backgroundSourceRow.syncSelection()
                    localBackgroundFileDialog.open()
                    return
                }
                if (value === StreamingPreferences.BGS_API && StreamingPreferences.backgroundImageApi.trim() === "") {
                    backgroundSourceRow.syncSelection()
                    // After the list has closed and handed the focus back.
                    Qt.callLater(() => backgroundApiField.forceActiveFocus(Qt.TabFocusReason))
                    return
                }
                StreamingPreferences.backgroundSource = value
            }
            model: ListModel {
                ListElement {
                    text: qsTr("Photography (Lorem Picsum)")
                    val: StreamingPreferences.BGS_PHOTOGRAPHY
                }
                ListElement {
                    text: qsTr("Anime (Pipw)")
                    val: StreamingPreferences.BGS_ANIME
                }
                ListElement {
                    text: qsTr("Custom API")
                    val: StreamingPreferences.BGS_API
                }
                ListElement {
                    text: qsTr("Local image")
                    val: StreamingPreferences.BGS_LOCAL
                }
                ListElement {
                    text: qsTr("No background")
                    val: StreamingPreferences.BGS_NONE
                }
            }
        }
        PercentSliderRow {
            objectName: "backgroundOpacityRow"
            title: qsTr("Background overlay opacity")
            description: qsTr("Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.")
            maximum: 100
            value: StreamingPreferences.backgroundOverlayOpacity
            onMoved: value => StreamingPreferences.backgroundOverlayOpacity = value
        }
        SettingsRow {
            id: backgroundApiRow
            objectName: "backgroundApiRow"
            title: qsTr("Background image API")
            description: qsTr("Enter an image API or a direct image URL. Leaving it empty restores Photography.")

            HardTextField {
                id: backgroundApiField
                objectName: "backgroundApiField"
                width: Math.min(360, Math.max(120, backgroundApiRow.width - 2 * Theme.spaceMd))
                placeholderText: "https://images.example.com/wallpaper.jpg"
                Accessible.name: backgroundApiRow.title
                // Set once: a binding would overwrite what the user types.
                Component.onCompleted: backgroundApiField.text = StreamingPreferences.backgroundImageApi
                // Only an edited address is stored: passing through the field
                // with the keyboard or a controller must not switch the source
                // of a chosen picture to the address or to Photography.
                onEditingFinished: {
                    if (backgroundApiField.text === StreamingPreferences.backgroundImageApi)
                        return
                    StreamingPreferences.backgroundImageApi = backgroundApiField.text
                    backgroundApiField.text = StreamingPreferences.backgroundImageApi
                }

                Connections {
                    target: StreamingPreferences
                    function onBackgroundConfigurationChanged() {
                        if (!backgroundApiField.activeFocus)
                            backgroundApiField.text = StreamingPreferences.backgroundImageApi
                    }
                }
            }
        }
        SettingsRow {
            objectName: "localBackgroundRow"
            title: qsTr("Local background image")
            description: qsTr("Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.")

            HardButton {
                objectName: "chooseImageButton"
                text: qsTr("Choose image")
                onClicked: localBackgroundFileDialog.open()
            }
        }
        SettingsRow {
            objectName: "restoreBackgroundRow"
            title: qsTr("Restore default background")
            description: qsTr("Clear the custom API and local image, then return to Photography.")

            HardButton {
                objectName: "restoreBackgroundButton"
                text: qsTr("Restore default")
                onClicked: StreamingPreferences.resetBackgroundConfiguration()
            }
        }
    }

    SettingsCard {
        objectName: "notificationsCard"
        title: qsTr("Notifications and integrations")
        visible: settingsPage.category === "ui" && hasVisibleContent

        ToggleRow {
            objectName: "connectionWarningsRow"
            title: qsTr("Show connection quality warnings")
            checked: StreamingPreferences.connectionWarnings
            onToggled: value => StreamingPreferences.connectionWarnings = value
        }
        ToggleRow {
            objectName: "configurationWarningsRow"
            title: qsTr("Show configuration warnings")
            checked: StreamingPreferences.configurationWarnings
            onToggled: value => StreamingPreferences.configurationWarnings = value
        }
        ToggleRow {
            objectName: "richPresenceRow"
            applicable: SystemProperties.hasDiscordIntegration
            title: qsTr("Discord Rich Presence integration")
            description: qsTr("Updates your Discord status to display the name of the game you're streaming.")
            checked: StreamingPreferences.richPresence
            onToggled: value => StreamingPreferences.richPresence = value
        }
        ToggleRow {
            objectName: "keepAwakeRow"
            title: qsTr("Keep the display awake while streaming")
            description: qsTr("Prevents the screensaver from starting or the display from going to sleep while streaming.")
            checked: StreamingPreferences.keepAwake
            onToggled: value => StreamingPreferences.keepAwake = value
        }
        ToggleRow {
            objectName: "autoUpdateCheckRow"
            title: qsTr("Automatically check for updates")
            description: Brand.text(qsTr("Check for new versions of Corvantis when the app starts."))
            checked: StreamingPreferences.autoUpdateCheck
            onToggled: value => StreamingPreferences.autoUpdateCheck = value
        }
    }

    // Input

    SettingsCard {
        objectName: "mouseCard"
        title: qsTr("Mouse")
        visible: settingsPage.category === "input" && hasVisibleContent

        ToggleRow {
            objectName: "absoluteMouseRow"
            title: qsTr("Optimize mouse for remote desktop instead of games")
            description: qsTr("This enables seamless mouse control without capturing the client's mouse cursor. It is ideal for remote desktop usage but will not work in most games.")
                         + " " + qsTr("You can toggle this while streaming using Ctrl+Alt+Shift+M.")
                         + "\n\n" + qsTr("NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.")
            checked: StreamingPreferences.absoluteMouseMode
            onToggled: value => StreamingPreferences.absoluteMouseMode = value
        }
        ToggleRow {
            objectName: "showLocalCursorRow"
            title: qsTr("Show local cursor")
            description: qsTr("This makes the client's mouse cursor visible in the stream.")
                         + " " + qsTr("You can toggle this while streaming using Ctrl+Alt+Shift+C.")
            checked: StreamingPreferences.showLocalCursor
            onToggled: value => StreamingPreferences.showLocalCursor = value
        }
        ToggleRow {
            objectName: "swapMouseButtonsRow"
            title: qsTr("Swap left and right mouse buttons")
            checked: StreamingPreferences.swapMouseButtons
            onToggled: value => StreamingPreferences.swapMouseButtons = value
        }
        ToggleRow {
            objectName: "swapWinAltKeysRow"
            title: qsTr("Swap Alt and Win keys")
            checked: StreamingPreferences.swapWinAltKeys
            onToggled: value => StreamingPreferences.swapWinAltKeys = value
        }
        ToggleRow {
            objectName: "reverseScrollRow"
            title: qsTr("Reverse mouse scrolling direction")
            checked: StreamingPreferences.reverseScrollDirection
            onToggled: value => StreamingPreferences.reverseScrollDirection = value
        }
    }

    SettingsCard {
        objectName: "keyboardCard"
        title: qsTr("Keyboard")
        visible: settingsPage.category === "input" && hasVisibleContent

        ToggleRow {
            id: captureSysKeysToggle
            objectName: "captureSysKeysToggle"
            applicable: SystemProperties.hasDesktopEnvironment
            title: qsTr("Capture system keyboard shortcuts")
            description: qsTr("This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.")
                         + "\n\n" + Brand.text(qsTr("NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis."))
            checked: StreamingPreferences.captureSysKeysMode !== StreamingPreferences.CSK_OFF
            onToggled: value => StreamingPreferences.captureSysKeysMode = value ? settingsPage.captureSysKeysSelection
                                                                                : StreamingPreferences.CSK_OFF
        }
        ChoiceRow {
            objectName: "captureSysKeysModeRow"
            applicable: SystemProperties.hasDesktopEnvironment
            title: qsTr("Capture mode")
            description: qsTr("Choose when system keyboard shortcuts are captured.")
            selectedValue: settingsPage.captureSysKeysSelection
            controlEnabled: captureSysKeysToggle.checked
            onValueActivated: value => {
                settingsPage.captureSysKeysSelection = value
                if (captureSysKeysToggle.checked)
                    StreamingPreferences.captureSysKeysMode = value
            }
            model: ListModel {
                ListElement {
                    text: qsTr("in fullscreen")
                    val: StreamingPreferences.CSK_FULLSCREEN
                }
                ListElement {
                    text: qsTr("always")
                    val: StreamingPreferences.CSK_ALWAYS
                }
            }
        }
    }

    SettingsCard {
        objectName: "touchCard"
        title: qsTr("Touch input")
        visible: settingsPage.category === "input" && hasVisibleContent

        ToggleRow {
            objectName: "virtualTrackpadRow"
            title: qsTr("Use touchscreen as a virtual trackpad")
            description: qsTr("When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.")
            checked: !StreamingPreferences.absoluteTouchMode
            onToggled: value => StreamingPreferences.absoluteTouchMode = !value
        }
        ToggleRow {
            objectName: "nativeTouchpadRow"
            title: qsTr("Use precision touchpad input when available")
            description: qsTr("Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.")
            checked: StreamingPreferences.enableNativeTouchpad
            onToggled: value => StreamingPreferences.enableNativeTouchpad = value
        }
    }

    // Gamepad

    SettingsCard {
        id: hapticsCard
        objectName: "hapticsCard"
        title: qsTr("DualSense haptics")
        visible: settingsPage.category === "gamepad" && hasVisibleContent

        // Native haptics need the controller's four-channel audio endpoint,
        // which only some builds can reach; elsewhere the list offers the
        // simulated mode alone. The stored mode stays as it is.
        function removeUnavailableHapticsEntry() {
            if (SystemProperties.hasPhysicalDualSenseHaptics)
                return
            for (let i = 0; i < dualSenseHapticsModeListModel.count; i++) {
                if (dualSenseHapticsModeListModel.get(i).val === StreamingPreferences.DSHM_PHYSICAL) {
                    dualSenseHapticsModeListModel.remove(i)
                    dualSenseHapticsRow.physicalOffered = false
                    break
                }
            }
            dualSenseHapticsRow.syncSelection()
        }

        ChoiceRow {
            id: dualSenseHapticsRow
            objectName: "dualSenseHapticsRow"

            // Whether the list still has the native entry. Without it the
            // list shows the simulated one whatever the stored mode, and the
            // text follows the list rather than contradict it.
            property bool physicalOffered: true
            readonly property bool physicalShown: physicalOffered && selectedValue === StreamingPreferences.DSHM_PHYSICAL

            title: qsTr("DualSense haptics")
            description: physicalShown
                         ? qsTr("Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.")
                         : qsTr("Receives a compact analyzed haptics signal and renders it through the connected controller's vibration motors. Changes apply to the next stream.")
            selectedValue: StreamingPreferences.dualSenseHapticsMode
            onValueActivated: value => StreamingPreferences.dualSenseHapticsMode = value
            model: ListModel {
                id: dualSenseHapticsModeListModel
                ListElement {
                    text: qsTr("Physical DualSense (native HD haptics)")
                    val: StreamingPreferences.DSHM_PHYSICAL
                }
                ListElement {
                    text: qsTr("Simulated DualSense (analyzed vibration)")
                    val: StreamingPreferences.DSHM_EMULATED
                }
            }
        }
    }

    SettingsCard {
        objectName: "gamepadCard"
        title: qsTr("Gamepad Settings")
        visible: settingsPage.category === "gamepad" && hasVisibleContent

        ToggleRow {
            objectName: "swapFaceButtonsRow"
            title: qsTr("Swap A/B and X/Y gamepad buttons")
            description: qsTr("This switches gamepads into a Nintendo-style button layout")
            checked: StreamingPreferences.swapFaceButtons
            onToggled: value => StreamingPreferences.swapFaceButtons = value
        }
        PercentSliderRow {
            id: stickDeadzoneRow
            objectName: "stickDeadzoneRow"
            title: qsTr("Joystick deadzone")
            description: qsTr("Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.")
            maximum: 30
            value: StreamingPreferences.gamepadDeadzone
            onMoved: value => StreamingPreferences.gamepadDeadzone = value
        }
        ToggleRow {
            objectName: "forceFirstGamepadRow"
            title: qsTr("Force gamepad #1 always connected")
            description: qsTr("Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.")
                         + " " + qsTr("Only enable this option when streaming a game that doesn't support gamepads being connected after startup.")
            checked: !StreamingPreferences.multiController
            onToggled: value => StreamingPreferences.multiController = !value
        }
        // The button's name is read as the texts are made (creation and
        // retranslation), not followed as controllers come and go.
        ToggleRow {
            objectName: "gamepadMouseRow"
            title: qsTr("Enable mouse control with gamepads by holding the '%1' button").arg(SdlGamepadKeyNavigation.startButtonName())
            description: qsTr("While this is off, holding %1 opens the in-stream overlay menu instead.").arg(SdlGamepadKeyNavigation.startButtonName())
            checked: StreamingPreferences.gamepadMouse
            onToggled: value => StreamingPreferences.gamepadMouse = value
        }
        ToggleRow {
            objectName: "backgroundGamepadRow"
            applicable: SystemProperties.hasDesktopEnvironment
            title: Brand.text(qsTr("Process gamepad input when Corvantis is in the background"))
            description: Brand.text(qsTr("Allows Corvantis to capture gamepad inputs even if it's not the current window in focus"))
            checked: StreamingPreferences.backgroundGamepad
            onToggled: value => StreamingPreferences.backgroundGamepad = value
        }
    }

    SettingsCard {
        id: quitComboCard
        objectName: "quitComboCard"
        title: qsTr("Gamepad quit combo")
        visible: settingsPage.category === "gamepad" && hasVisibleContent

        // Names the buttons of the connected controller as the user has to
        // press them: with swapped face buttons the physical button of each
        // logical one. Built on creation and on each entry into the
        // category, so a swap made here shows after coming back.
        function rebuildQuitComboModel() {
            quitComboModel.clear()
            const swap = StreamingPreferences.swapFaceButtons
            const face = logical => SdlGamepadKeyNavigation.faceButtonGlyph(swap ? logical ^ 1 : logical)
            const start = SdlGamepadKeyNavigation.startButtonName()
            const select = SdlGamepadKeyNavigation.selectButtonName()
            const lb = SdlGamepadKeyNavigation.leftShoulderName()
            const rb = SdlGamepadKeyNavigation.rightShoulderName()
            const entries = [
                [[start, select, lb, rb].join("+") + " " + qsTr("(Default)"), StreamingPreferences.GQC_DEFAULT],
                [[select, lb, rb, face(3)].join("+"), StreamingPreferences.GQC_SELECT_L1_R1_Y],
                [[start, lb, rb, face(0)].join("+"), StreamingPreferences.GQC_START_L1_R1_A],
                [[start, lb, rb, face(1)].join("+"), StreamingPreferences.GQC_START_L1_R1_B],
                [[lb, rb, face(2), face(3)].join("+"), StreamingPreferences.GQC_L1_R1_X_Y],
                [[lb, rb, face(0), face(1)].join("+"), StreamingPreferences.GQC_L1_R1_A_B]
            ]
            for (const entry of entries)
                quitComboModel.append({ text: entry[0], val: entry[1] })
            quitComboRow.syncSelection()
        }

        Component.onCompleted: rebuildQuitComboModel()
        onVisibleChanged: {
            if (visible)
                rebuildQuitComboModel()
        }

        ChoiceRow {
            id: quitComboRow
            objectName: "quitComboRow"
            title: qsTr("Gamepad quit combo")
            description: qsTr("Choose which button combination exits streaming. Use alternatives if the default doesn't work on your device.")
            selectedValue: StreamingPreferences.gamepadQuitCombo
            onValueActivated: value => StreamingPreferences.gamepadQuitCombo = value
            model: ListModel {
                id: quitComboModel
            }
        }
    }

    // Compatibility and diagnostics

    SettingsCard {
        objectName: "videoPipelineCard"
        title: qsTr("Video pipeline")
        visible: settingsPage.category === "advanced" && hasVisibleContent

        ChoiceRow {
            objectName: "videoDecoderRow"
            title: qsTr("Video decoder")
            selectedValue: StreamingPreferences.videoDecoderSelection
            onValueActivated: value => StreamingPreferences.videoDecoderSelection = value
            model: ListModel {
                ListElement {
                    text: qsTr("Automatic (Recommended)")
                    val: StreamingPreferences.VDS_AUTO
                }
                ListElement {
                    text: qsTr("Force software decoding")
                    val: StreamingPreferences.VDS_FORCE_SOFTWARE
                }
                ListElement {
                    text: qsTr("Force hardware decoding")
                    val: StreamingPreferences.VDS_FORCE_HARDWARE
                }
            }
        }
        // Probe-only is a diagnostic mode of the program, never a choice.
        ChoiceRow {
            objectName: "rendererRow"
            applicable: SystemProperties.isDarwin
            title: qsTr("Renderer")
            selectedValue: StreamingPreferences.rendererSelection
            onValueActivated: value => StreamingPreferences.rendererSelection = value
            model: ListModel {
                ListElement {
                    text: qsTr("Automatic (Recommended)")
                    val: StreamingPreferences.RS_AUTO
                }
                ListElement {
                    text: "Vulkan"
                    val: StreamingPreferences.RS_VULKAN
                }
                ListElement {
                    text: "Metal"
                    val: StreamingPreferences.RS_METAL
                }
                ListElement {
                    text: "AVSampleBufferDisplayLayer"
                    val: StreamingPreferences.RS_AVSBDL
                }
            }
        }
        ToggleRow {
            objectName: "yuv444Row"
            title: qsTr("Enable YUV 4:4:4")
            description: qsTr("Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.")
            checked: StreamingPreferences.enableYUV444
            // Full chroma needs more bits: the recommended rate follows
            // while the user lets the bitrate be chosen.
            onToggled: value => {
                if (value === StreamingPreferences.enableYUV444)
                    return
                StreamingPreferences.enableYUV444 = value
                if (StreamingPreferences.autoAdjustBitrate)
                    StreamingPreferences.bitrateKbps = StreamingPreferences.getDefaultBitrate(
                                StreamingPreferences.width, StreamingPreferences.height, StreamingPreferences.fps, value)
            }
        }
    }

    SettingsCard {
        objectName: "networkCard"
        title: qsTr("Network")
        visible: settingsPage.category === "advanced" && hasVisibleContent

        ToggleRow {
            objectName: "mdnsRow"
            title: qsTr("Automatically find PCs on the local network (Recommended)")
            checked: StreamingPreferences.enableMdns
            // The host manager decides on discovery when polling starts, so
            // the window's polling reference is given back and taken again.
            onToggled: value => {
                if (value === StreamingPreferences.enableMdns)
                    return
                StreamingPreferences.enableMdns = value
                const shell = Window.window
                if (shell !== null && (shell as QtObject)["pollingActive"] === true) {
                    ComputerManager.stopPollingAsync()
                    ComputerManager.startPolling()
                }
            }
        }
        ToggleRow {
            objectName: "detectNetworkBlockingRow"
            title: qsTr("Automatically detect blocked connections (Recommended)")
            checked: StreamingPreferences.detectNetworkBlocking
            onToggled: value => StreamingPreferences.detectNetworkBlocking = value
        }
    }

    SettingsCard {
        objectName: "diagnosticsCard"
        title: qsTr("Diagnostics")
        visible: settingsPage.category === "advanced" && hasVisibleContent

        // The controller combination follows the swap setting at once.
        ToggleRow {
            objectName: "performanceOverlayRow"
            title: qsTr("Show performance stats while streaming")
            description: {
                const combination = [SdlGamepadKeyNavigation.selectButtonName(), SdlGamepadKeyNavigation.leftShoulderName(),
                                     SdlGamepadKeyNavigation.rightShoulderName(),
                                     SdlGamepadKeyNavigation.faceButtonGlyph(StreamingPreferences.swapFaceButtons ? 3 : 2)].join("+")
                return qsTr("Display real-time stream performance information while streaming.")
                        + "\n\n" + qsTr("You can toggle it at any time while streaming using %1 or %2.").arg("Ctrl+Alt+Shift+S").arg(combination)
                        + "\n\n" + qsTr("The performance overlay is not supported on Steam Link or Raspberry Pi.")
            }
            checked: StreamingPreferences.showPerformanceOverlay
            onToggled: value => StreamingPreferences.showPerformanceOverlay = value
        }
    }

    SettingsCard {
        objectName: "overlayMenuCard"
        title: qsTr("Overlay menu position")
        visible: settingsPage.category === "advanced" && hasVisibleContent

        ChoiceRow {
            objectName: "overlayMenuPositionRow"
            title: qsTr("Overlay menu position")
            description: qsTr("With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).").arg(SdlGamepadKeyNavigation.startButtonName())
            selectedValue: StreamingPreferences.overlayMenuPosition
            onValueActivated: value => StreamingPreferences.overlayMenuPosition = value
            model: ListModel {
                ListElement {
                    text: qsTr("Top edge")
                    val: StreamingPreferences.OMP_TOP_EDGE
                }
                ListElement {
                    text: qsTr("Right edge")
                    val: StreamingPreferences.OMP_RIGHT_EDGE
                }
                ListElement {
                    text: qsTr("Left edge")
                    val: StreamingPreferences.OMP_LEFT_EDGE
                }
                ListElement {
                    text: qsTr("Floating button (default)")
                    val: StreamingPreferences.OMP_BUTTON
                }
                ListElement {
                    text: qsTr("Disabled")
                    val: StreamingPreferences.OMP_DISABLED
                }
            }
        }
    }
}
