import QtQuick.Controls
import SystemProperties 1.0
import "Brand.js" as Brand
import "ProjectLinks.js" as ProjectLinks

// A build running emulated on a processor of another kind: points at the
// native download. The window's texts keep the window's translation context.
NavigableMessageDialog {
    objectName: "wow64Dialog"
    standardButtons: Dialog.Ok | Dialog.Cancel
    text: Brand.text(qsTranslate("main", "This version of Corvantis isn't optimized for your PC. Please download the '%1' version of Corvantis for the best streaming performance.")).arg(SystemProperties.friendlyNativeArchName)
    onAccepted: Qt.openUrlExternally(ProjectLinks.releaseDownloads)
}
