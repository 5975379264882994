import QtQuick
import QtQuick.Controls
import "theme"
import "ProjectLinks.js" as ProjectLinks

// A message box on the dialog shell: an icon or the activity squares, the
// wrapped message with an optional help line, and standard buttons. On
// opening the focus goes to the safest button, so that one press of A never
// confirms a quit or a delete.
NavigableDialog {
    id: dialog

    property string text: ""
    property bool showSpinner: false
    property url imageSrc: (standardButtons & Dialog.Yes) ? "qrc:/res/baseline-help_outline-24px.svg"
                                                          : "qrc:/res/baseline-error_outline-24px.svg"
    property string helpText: ""
    property string helpUrl: ProjectLinks.troubleshooting
    property string helpTextSeparator: " "

    Row {
        spacing: Theme.spaceLg

        Row {
            id: spinner
            objectName: "spinner"
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceXs
            visible: dialog.showSpinner

            ActivitySquare {
                step: 0
                running: spinnerOnScreen.shown
            }
            ActivitySquare {
                step: 1
                running: spinnerOnScreen.shown
            }
            ActivitySquare {
                step: 2
                running: spinnerOnScreen.shown
            }
            OnScreen {
                id: spinnerOnScreen
            }
        }

        Image {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            source: dialog.imageSrc
            sourceSize.width: 40
            sourceSize.height: 40
            visible: !dialog.showSpinner
        }

        // Plain text: messages carry host, app and gamepad names and host
        // error texts, none of which may render as markup.
        BodyText {
            objectName: "message"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 400)
            height: Math.min(implicitHeight, 400)
            text: (dialog.helpText !== "" && (dialog.standardButtons & Dialog.Help))
                  ? dialog.text + dialog.helpTextSeparator + dialog.helpText
                  : dialog.text
            sizeRole: BodyText.Prompt
            lineHeight: 1.25
            lineHeightMode: Text.ProportionalHeight
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            // Qt Quick's plain Text tells assistive tools nothing by itself.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Stays in place without buttons, keeping its bottom padding.
    footer: DialogButtonRow {
        id: buttonBox
        standardButtons: dialog.standardButtons

        onHelpRequested: {
            Qt.openUrlExternally(dialog.helpUrl)
            dialog.close()
        }
    }

    onOpened: {
        if (buttonBox.count === 0)
            return
        // By role, not position: the box orders its buttons by the platform's
        // layout. The last declining button wins, else the last button that
        // closes the dialog; Help only when it is the only button. Return
        // must never open a web page from an error the user only dismisses.
        let choice = null
        let declining = null
        for (let i = 0; i < buttonBox.count; i++) {
            const button = buttonBox.itemAt(i)
            const role = button.DialogButtonBox.buttonRole
            if (role === DialogButtonBox.NoRole || role === DialogButtonBox.RejectRole)
                declining = button
            else if (role !== DialogButtonBox.HelpRole)
                choice = button
        }
        if (declining)
            choice = declining
        if (!choice)
            choice = buttonBox.itemAt(buttonBox.count - 1)
        choice.forceActiveFocus(Qt.TabFocusReason)
    }
}
