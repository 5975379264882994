import QtQuick
import QtQuick.Controls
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

    SettingsCard {
        objectName: "softwareCard"
        title: qsTr("Software Settings")
        visible: settingsPage.category === "ui" && hasVisibleContent
    }

    SettingsCard {
        objectName: "backgroundCard"
        title: qsTr("Background image")
        visible: settingsPage.category === "ui" && hasVisibleContent
    }

    SettingsCard {
        objectName: "notificationsCard"
        title: qsTr("Notifications and integrations")
        visible: settingsPage.category === "ui" && hasVisibleContent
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
        objectName: "hapticsCard"
        title: qsTr("DualSense haptics")
        visible: settingsPage.category === "gamepad" && hasVisibleContent
    }

    SettingsCard {
        objectName: "gamepadCard"
        title: qsTr("Gamepad Settings")
        visible: settingsPage.category === "gamepad" && hasVisibleContent
    }

    SettingsCard {
        objectName: "quitComboCard"
        title: qsTr("Gamepad quit combo")
        visible: settingsPage.category === "gamepad" && hasVisibleContent
    }

    // Compatibility and diagnostics

    SettingsCard {
        objectName: "videoPipelineCard"
        title: qsTr("Video pipeline")
        visible: settingsPage.category === "advanced" && hasVisibleContent
    }

    SettingsCard {
        objectName: "networkCard"
        title: qsTr("Network")
        visible: settingsPage.category === "advanced" && hasVisibleContent
    }

    SettingsCard {
        objectName: "diagnosticsCard"
        title: qsTr("Diagnostics")
        visible: settingsPage.category === "advanced" && hasVisibleContent
    }

    SettingsCard {
        objectName: "overlayMenuCard"
        title: qsTr("Overlay menu position")
        visible: settingsPage.category === "advanced" && hasVisibleContent
    }
}
