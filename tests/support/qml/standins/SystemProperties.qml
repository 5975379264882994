pragma Singleton
import QtQuick

// Stand-in of the machine facts for page-logic tests: every fact is a plain
// property that a test sets with QmlTestSupport.setFact, and the calls a
// page makes are counted. Defaults are those of a Linux desktop whose
// decoder probe found an HDR-capable hardware decoder.
QtObject {
    property bool isRunningWayland: false
    property bool isRunningXWayland: false
    property bool isWow64: false
    property bool isDarwin: false
    property bool isLinux: true
    property string friendlyNativeArchName: "x64"
    property bool hasDesktopEnvironment: true
    property bool hasBrowser: true
    property bool hasDiscordIntegration: false
    property bool hasPhysicalDualSenseHaptics: false
    property bool usesMaterial3Theme: false
    property bool usesFluentTheme: false
    property string versionString: "0.0.0"
    property bool usbForwardingAvailable: true
    property bool usbForwardingSupported: true
    property bool hasHardwareAcceleration: true
    property bool rendererAlwaysFullScreen: false
    property string unmappedGamepads: ""
    property size maximumResolution: Qt.size(0, 0)
    property bool supportsHdr: true
    property bool videoEnhancementCapable: false
    property bool videoEnhancementExperimental: false
    // One entry per display: {width, height, refreshRate}.
    property var displays: [{ "width": 1920, "height": 1080, "refreshRate": 60 }]

    property int refreshDisplaysCalls: 0
    property int startAsyncLoadCalls: 0

    function displayRect(displayIndex: int): rect {
        if (displayIndex < 0 || displayIndex >= displays.length)
            return Qt.rect(0, 0, 0, 0)
        return Qt.rect(0, 0, displays[displayIndex].width, displays[displayIndex].height)
    }
    function getNativeResolution(displayIndex: int): rect {
        return displayRect(displayIndex)
    }
    function getSafeAreaResolution(displayIndex: int): rect {
        return displayRect(displayIndex)
    }
    function getRefreshRate(displayIndex: int): int {
        return displayIndex >= 0 && displayIndex < displays.length ? displays[displayIndex].refreshRate : 0
    }
    function isVideoEnhancementCapable(): bool {
        return videoEnhancementCapable
    }
    function isVideoEnhancementExperimental(): bool {
        return videoEnhancementExperimental
    }
    function refreshDisplays() {
        refreshDisplaysCalls++
    }
    function startAsyncLoad() {
        startAsyncLoadCalls++
    }
    function waitForAsyncLoad() {
    }
}
