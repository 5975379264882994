import QtQuick
import QtTest
import QmlTestSupport 1.0
import ComputerManager 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// A settings file the window finds damaged: the host list is read as far as
// it goes, the file as it was is kept beside it, and the window tells the
// user in a dialog where, as the program wires it.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "StoreNotice"
        when: windowShown

        function initTestCase() {
            // Before the host manager singleton reads the store: a host list
            // cut inside its last line, the one with its size.
            verify(QmlTestSupport.writeTextFile(QmlTestSupport.settingsFilePath(),
                                                "[hosts]\n1\\hostname=Den\n1\\uuid=aa-01\nsi"))
        }

        function cleanupTestCase() {
            QmlTestSupport.showStoreNoticesIn(null)
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
            }
        }

        function test_damaged_store_is_told_in_a_dialog_naming_the_copy() {
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            QmlTestSupport.showStoreNoticesIn(root.shell)
            const dialog = AppWindow.dialog(this, QmlTestSupport, root.shell, "storeNoticeDialog", 10000)
            tryCompare(dialog, "opened", true, 10000)
            const file = QmlTestSupport.settingsFilePath()
            const told = new RegExp("^The settings file (.*) was cut inside its host list\\. A copy of it as it was is kept as (.*)\\.$")
            const parts = told.exec(dialog.text)
            verify(parts !== null, dialog.text)
            compare(parts[1], file)
            verify(parts[2].startsWith(file + ".") && parts[2].endsWith(".unreadable"), parts[2])
            // The host above the cut is known.
            compare(Array.from(QmlTestSupport.knownHostUuids(ComputerManager)), ["aa-01"])
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(dialog.text, "")
        }
    }
}
