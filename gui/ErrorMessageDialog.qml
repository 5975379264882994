import QtQuick.Controls
import SystemProperties 1.0

// A message box for failures: Ok, plus Help where a browser can open the
// help page.
NavigableMessageDialog {
    // SystemProperties is registered from C++ and ships no type data for
    // qmllint, which therefore takes the singleton for an unknown name.
    // qmllint disable unqualified
    standardButtons: SystemProperties.hasBrowser ? Dialog.Ok | Dialog.Help : Dialog.Ok
    // qmllint enable unqualified
}
