import QtQuick

// First page of the quit action: starts the launcher once and shows its
// stages. A successful quit ends the application from the launcher; a
// failure shows its text, and closing that dialog ends the application.
CliPage {
    id: page

    function onSearchingComputer() {
        stageIndicator.text = qsTr("Establishing connection to PC...")
    }

    function onQuittingApp() {
        stageIndicator.text = qsTr("Quitting app...")
    }

    function onFailure(message) {
        errorDialog.text = message
        errorDialog.open()
    }

    onStarting: launcher => {
        launcher.searchingComputer.connect(onSearchingComputer)
        launcher.quittingApp.connect(onQuittingApp)
        launcher.failed.connect(onFailure)
    }
}
