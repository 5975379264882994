import QtQuick.Controls
import SystemProperties 1.0

// A message box for failures: Ok, plus Help where a browser can open the
// help page.
NavigableMessageDialog {
    standardButtons: SystemProperties.hasBrowser ? Dialog.Ok | Dialog.Help : Dialog.Ok
}
