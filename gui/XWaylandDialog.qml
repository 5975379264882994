import "ProjectLinks.js" as ProjectLinks

// No hardware decoding under XWayland. The window's texts keep the window's
// translation context.
ErrorMessageDialog {
    objectName: "xWaylandDialog"
    text: qsTranslate("main", "Hardware acceleration doesn't work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.")
    helpText: qsTranslate("main", "Click the Help button for more information.")
    helpUrl: ProjectLinks.hardwareDecodingHelp
}
