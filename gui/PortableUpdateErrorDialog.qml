// The portable installer's failure, with the installer's own message.
ErrorMessageDialog {
    objectName: "portableUpdateErrorDialog"
}
