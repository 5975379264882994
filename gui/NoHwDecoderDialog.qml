import "Brand.js" as Brand
import "ProjectLinks.js" as ProjectLinks

// The hardware probe found no working video decoder. The window's texts keep
// the window's translation context.
ErrorMessageDialog {
    objectName: "noHwDecoderDialog"
    text: Brand.text(qsTranslate("main", "No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration."))
    helpText: qsTranslate("main", "Click the Help button for more information on solving this problem.")
    helpUrl: ProjectLinks.hardwareDecodingHelp
}
