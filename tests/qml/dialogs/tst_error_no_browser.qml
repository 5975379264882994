import QtQuick
import QtQuick.Controls
import QtTest
import "../../../gui"
import "../../support/qml/Find.js" as Find

// The error box where the environment declares no desktop, so no browser:
// only Ok, and a help text the use sets never shows.
Item {
    id: root
    width: 600
    height: 400

    ErrorMessageDialog {
        id: errorDialog
        text: "The host did not answer."
        helpText: "Open the troubleshooting guide."
    }

    TestCase {
        name: "ErrorNoBrowser"
        when: windowShown

        function test_only_ok_and_no_help_text() {
            errorDialog.open()
            tryCompare(errorDialog, "opened", true)
            compare(errorDialog.standardButtons, Dialog.Ok)
            compare((errorDialog.footer as DialogButtonBox).count, 1)
            verify(errorDialog.standardButton(Dialog.Ok).activeFocus)
            compare(Find.childByName(errorDialog.contentItem, "message").text, "The host did not answer.")
        }
    }
}
