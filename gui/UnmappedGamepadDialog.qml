import "Brand.js" as Brand
import "ProjectLinks.js" as ProjectLinks

// Gamepads without a mapping, by name. The window's texts keep the window's
// translation context.
ErrorMessageDialog {
    objectName: "unmappedGamepadDialog"
    property string unmappedGamepads: ""
    // The names stay outside the branded text: a pad may be called anything.
    text: Brand.text(qsTranslate("main", "Corvantis detected gamepads without a mapping:")) + "\n" + unmappedGamepads
    helpTextSeparator: "\n\n"
    helpText: qsTranslate("main", "Click the Help button for information on how to map your gamepads.")
    helpUrl: ProjectLinks.gamepadMappingHelp
}
