import QtQuick.Controls
import Session 1.0
import "Brand.js" as Brand

// The network test: a spinner while it runs, then what it found. The page's
// texts keep the page's translation context.
NavigableMessageDialog {
    objectName: "testConnectionDialog"
    standardButtons: Dialog.Ok

    function connectionTestComplete(result: int, blockedPorts: string) {
        if (result === Session.PortTestNotRun) {
            text = Brand.text(qsTranslate("PcView", "The network test could not be performed because none of Corvantis's connection testing servers were reachable from this PC. Check your Internet connection or try again later."))
            imageSrc = "qrc:/res/baseline-warning-24px.svg"
        } else if (result === 0) {
            text = Brand.text(qsTranslate("PcView", "This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC's firewall settings.") + "\n\n"
                              + qsTranslate("PcView", "If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC's Internet connection."))
            imageSrc = "qrc:/res/baseline-check_circle_outline-24px.svg"
        } else {
            text = Brand.text(qsTranslate("PcView", "Your PC's current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.") + "\n\n"
                              + qsTranslate("PcView", "The following network ports were blocked:") + "\n") + blockedPorts
            imageSrc = "qrc:/res/baseline-error_outline-24px.svg"
        }
        showSpinner = false
    }

    onAboutToShow: {
        text = Brand.text(qsTranslate("PcView", "Corvantis is testing your network connection to determine if any required ports are blocked.")) + "\n\n"
               + qsTranslate("PcView", "This may take a few seconds…")
        showSpinner = true
    }
}
