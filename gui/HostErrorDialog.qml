import "ProjectLinks.js" as ProjectLinks

// The host page's error box; the page fills in the text and the help line.
ErrorMessageDialog {
    objectName: "errorDialog"
    helpUrl: ProjectLinks.setupGuide
}
