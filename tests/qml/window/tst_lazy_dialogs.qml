import QtQuick
import QtTest
import QmlTestSupport 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The window's and the host page's dialogs and menus come from documents of
// their own, loaded when first used: until then the engine has not even
// compiled their types (the type loader notes each document it loads). The
// window is then left, with made popups, for the program's end to take: the
// runner must end cleanly.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "LazyDialogs"
        when: windowShown

        // The documents of the popups and of the types only they use.
        readonly property var popupDocuments: [
            // The window's popups.
            "BackgroundSourceDialog.qml", "Wow64Dialog.qml", "NoHwDecoderDialog.qml", "XWaylandDialog.qml",
            "UnmappedGamepadDialog.qml", "StoreNoticeDialog.qml", "PortableUpdateDialog.qml",
            "PortableUpdateErrorDialog.qml", "QuitConfirmationDialog.qml", "StreamErrorDialog.qml", "AddPcDialog.qml",
            "GamepadKeyboard.qml",
            // The host page's.
            "HostErrorDialog.qml", "PairDialog.qml", "DeletePcDialog.qml", "TestConnectionDialog.qml",
            "RenamePcDialog.qml", "PcAddressDialog.qml", "PcDetailsDialog.qml", "WallpaperMenu.qml",
            "WallpaperSaveDialog.qml", "WallpaperSaveNotice.qml",
            // What they are made of.
            "NavigableDialog.qml", "NavigableMessageDialog.qml", "ErrorMessageDialog.qml", "DialogButtonRow.qml",
            "SelectAddressDialog.qml", "AutoResizingComboBox.qml", "NavigableMenu.qml", "NavigableMenuItem.qml",
            "OnScreenKeyboardHint.qml", "HardTextField.qml"
        ]

        function loaded(file) {
            return Array.from(QmlTestSupport.recordedQmlDocuments()).some(url => url.endsWith("/" + file))
        }

        function test_popups_are_compiled_on_first_use_and_go_with_the_program() {
            QmlTestSupport.recordQmlDocuments(root)
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryVerify(() => root.shell.firstFrameShown, 5000, "first frame")
            const stack = QmlTestSupport.findObject(root.shell, "stackView")
            tryCompare(stack, "busy", false)
            // The record sees what the window and its first page are made of.
            for (const file of ["main.qml", "PcView.qml", "LazyPopup.qml"])
                verify(loaded(file), file + " noted: " + QmlTestSupport.recordedQmlDocuments())
            const early = popupDocuments.filter(loaded)
            compare(early, [], "compiled before any popup was used")
            for (const name of ["streamSegueErrorDialog", "quitConfirmationDialog", "addPcDialog", "errorDialog",
                                "backgroundContextMenu", "saveFileDialog"])
                compare(QmlTestSupport.findObject(root.shell, name), null, name + " made before its use")

            // A use makes the popup from its document.
            const error = root.shell.streamErrorDialog.popup()
            compare(error.objectName, "streamSegueErrorDialog")
            verify(loaded("StreamErrorDialog.qml"))
            verify(loaded("ErrorMessageDialog.qml"))
            verify(!loaded("QuitConfirmationDialog.qml"), "only what was used")
            error.text = "The host stopped answering."
            error.open()
            tryCompare(error, "opened", true)
            error.close()
            tryCompare(error, "visible", false)
            compare(error.text, "", "emptied for the next stream")

            // Left open: the program's end takes it with the window.
            root.shell.quitConfirmationRequested()
            const quit = AppWindow.dialog(this, QmlTestSupport, root.shell, "quitConfirmationDialog")
            tryCompare(quit, "opened", true)
            compare(quit.text, "Are you sure you want to quit?")
        }
    }
}
