pragma Singleton
import QtQuick

// Stand-in of the update checker: checks and installs are recorded, and the
// test raises the outcome signals itself. As the real one, a check starts
// only while none runs, sets the running flag and announces itself before
// checkForUpdates returns; a test ending a check clears checkRunning first.
QtObject {
    property bool inAppUpdateSupported: false
    property bool updateCheckSupported: true
    property bool checkRunning: false
    property int checks: 0
    property var installedUrls: []

    signal onUpdateCheckStarted
    signal onUpdateCheckFinished(bool updateAvailable)
    signal onUpdateCheckFailed
    signal onUpdateAvailable(string newVersion, string url)
    signal onPortableUpdateStatusChanged(string message)
    signal onPortableUpdateFailed(string message)

    function start() {
        checkForUpdates()
    }
    function supportsUpdateCheck(): bool {
        return updateCheckSupported
    }
    function checkForUpdates(): bool {
        if (checkRunning || !updateCheckSupported)
            return false
        checks++
        checkRunning = true
        onUpdateCheckStarted()
        return true
    }
    function supportsInAppUpdate(): bool {
        return inAppUpdateSupported
    }
    function installUpdate(url: string) {
        installedUrls = installedUrls.concat([url])
    }
}
