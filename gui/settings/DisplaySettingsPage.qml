import QtQuick
import StreamingPreferences 1.0
import SystemProperties 1.0
import "../theme"
import ".."

// The "display" category: how the stream is presented on this screen (window
// mode, stretching, V-Sync, frame pacing, HDR) and the HDR brightness card.
// Controls show the stored values through bindings and write only from a
// user's action; building the lists, a language change and a new report of
// the machine's facts write nothing.
Column {
    id: displayPage

    // Raised by the settings view after a live language switch.
    signal languageChanged

    width: parent ? parent.width : 0
    spacing: Theme.spaceLg

    onLanguageChanged: windowModeComboBox.reinitialize()

    SettingsCard {
        objectName: "displayCard"
        title: qsTr("Display")

        SettingsRow {
            id: windowModeRow
            objectName: "windowModeRow"
            title: qsTr("Display mode")
            description: qsTr("Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.")
            applicable: SystemProperties.hasDesktopEnvironment

            AutoResizingComboBox {
                id: windowModeComboBox
                objectName: "windowModeComboBox"

                // The mode put first and marked as recommended; tests set it
                // to see the orders of other platforms.
                property int recommendedMode: StreamingPreferences.recommendedFullScreenMode
                // The list installed last, dropped when a new one replaces it.
                property ListModel installedModel: null

                maximumWidth: 260
                textRole: "text"
                hoverEnabled: true
                enabled: !SystemProperties.rendererAlwaysFullScreen
                Accessible.name: windowModeRow.title
                Accessible.description: windowModeRow.description

                // A new list in the current language, the recommended mode on
                // top; the others keep their order.
                function createModel(): ListModel {
                    const list = windowModeListComponent.createObject(windowModeComboBox) as ListModel
                    list.append({ "text": qsTr("Fullscreen"), "val": StreamingPreferences.WM_FULLSCREEN })
                    list.append({ "text": qsTr("Borderless windowed"), "val": StreamingPreferences.WM_FULLSCREEN_DESKTOP })
                    list.append({ "text": qsTr("Windowed"), "val": StreamingPreferences.WM_WINDOWED })
                    for (let i = 0; i < list.count; i++) {
                        if (list.get(i).val === windowModeComboBox.recommendedMode) {
                            list.setProperty(i, "text", list.get(i).text + " " + qsTr("(Recommended)"))
                            list.move(i, 0, 1)
                            break
                        }
                    }
                    return list
                }

                // Shows the stored mode in a new list; a stored mode that no
                // entry carries leaves the recommended one selected.
                function reinitialize() {
                    if (!SystemProperties.hasDesktopEnvironment)
                        return
                    const previous = windowModeComboBox.installedModel
                    const list = windowModeComboBox.createModel()
                    windowModeComboBox.installedModel = list
                    windowModeComboBox.model = list
                    windowModeComboBox.currentIndex = 0
                    for (let i = 0; i < list.count; i++) {
                        if (list.get(i).val === StreamingPreferences.windowMode) {
                            windowModeComboBox.currentIndex = i
                            break
                        }
                    }
                    // The count stays the same when only the texts change.
                    windowModeComboBox.recalculateWidth()
                    if (previous !== null)
                        previous.destroy()
                }

                Component.onCompleted: reinitialize()
                onActivated: {
                    if (windowModeComboBox.installedModel !== null && windowModeComboBox.currentIndex >= 0)
                        StreamingPreferences.windowMode = windowModeComboBox.installedModel.get(windowModeComboBox.currentIndex).val
                }

                Component {
                    id: windowModeListComponent
                    ListModel {}
                }
            }
        }

        ToggleRow {
            objectName: "stretchRow"
            title: qsTr("Stretch presentation")
            description: qsTr("Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)")
            checked: StreamingPreferences.ignoreAspectRatio
            onToggled: value => StreamingPreferences.ignoreAspectRatio = value
        }

        ToggleRow {
            id: vsyncToggle
            objectName: "vsyncRow"
            title: qsTr("V-Sync")
            description: qsTr("Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing")
            checked: StreamingPreferences.enableVsync
            onToggled: value => StreamingPreferences.enableVsync = value
        }

        // Without V-Sync it shows off while the stored choice waits untouched.
        ToggleRow {
            objectName: "framePacingRow"
            title: qsTr("Frame pacing")
            description: StreamingPreferences.enableVsync
                         ? qsTr("Frame pacing reduces micro-stutter by delaying frames that come in too early")
                         : qsTr("Enable V-Sync to use frame pacing.")
            controlEnabled: StreamingPreferences.enableVsync
            checked: StreamingPreferences.enableVsync && StreamingPreferences.framePacing
            onToggled: value => StreamingPreferences.framePacing = value
        }
    }

    SettingsCard {
        objectName: "hdrSettingsCard"
        title: qsTr("HDR")

        // Without HDR support it shows off while the stored choice waits.
        ToggleRow {
            objectName: "enableHdrRow"
            title: qsTr("Enable HDR")
            description: SystemProperties.supportsHdr
                         ? qsTr("The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.")
                         : qsTr("HDR streaming is not supported on this PC.")
            controlEnabled: SystemProperties.supportsHdr
            checked: SystemProperties.supportsHdr && StreamingPreferences.enableHdr
            onToggled: value => StreamingPreferences.enableHdr = value
        }

        SettingsRow {
            id: hdrModeRow
            objectName: "hdrModeRow"
            title: qsTr("HDR format")
            description: qsTr("HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.")

            AutoResizingComboBox {
                id: hdrModeComboBox
                objectName: "hdrModeComboBox"
                maximumWidth: 220
                textRole: "text"
                hoverEnabled: true
                enabled: SystemProperties.supportsHdr && StreamingPreferences.enableHdr
                Accessible.name: hdrModeRow.title
                Accessible.description: hdrModeRow.description
                // The format names are the same in every language.
                model: ListModel {
                    id: hdrModeListModel

                    ListElement {
                        text: "HDR10 (PQ)"
                        val: StreamingPreferences.HDR_PQ
                    }
                    ListElement {
                        text: "HLG"
                        val: StreamingPreferences.HDR_HLG
                    }
                }

                // Once: the selection is not bound to the preference.
                Component.onCompleted: {
                    for (let i = 0; i < hdrModeListModel.count; i++) {
                        if (hdrModeListModel.get(i).val === StreamingPreferences.hdrMode) {
                            hdrModeComboBox.currentIndex = i
                            break
                        }
                    }
                }
                onActivated: {
                    if (hdrModeComboBox.enabled && hdrModeComboBox.currentIndex >= 0)
                        StreamingPreferences.hdrMode = hdrModeListModel.get(hdrModeComboBox.currentIndex).val
                }
            }
        }

        // Follows the format row's `applicable`, never its `visible`: that
        // one is also false while the settings view hides this page, and the
        // holder would then stay collapsed when the page shows again.
        Item {
            id: hdrCardHolder
            objectName: "hdrCardHolder"
            width: parent ? parent.width : 0
            visible: hdrModeRow.applicable
            height: visible ? hdrCard.height : 0

            HdrBrightnessCard {
                id: hdrCard
                objectName: "hdrBrightnessCard"
                width: hdrCardHolder.width
            }
        }
    }
}
