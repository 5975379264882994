import QtQuick
import Qt.labs.platform 1.1 as Platform
import ImageUtils 1.0

// Where to save the host page's wallpaper: proposes a name in the export
// folder with the picture's own format and has the page's image helper
// write it. The page's texts keep the page's translation context.
Platform.FileDialog {
    objectName: "saveFileDialog"
    // The page's image helper and the picture it shows, set by the page.
    property ImageUtils imageUtils: null
    property string imageUrl: ""
    property string exportSource: ""
    title: qsTranslate("PcView", "Choose where to save")
    nameFilters: [qsTranslate("PcView", "Image files (*.jpg *.jpeg *.png *.webp)"), qsTranslate("PcView", "Pipw images (*.avif *.gif *.bmp)")]
    fileMode: Platform.FileDialog.SaveFile

    function openForBackground() {
        exportSource = imageUrl
        if (!imageUtils.prepareBackgroundExport(exportSource))
            return
        const timestamp = Date.now()
        let extension = ".jpg"
        if (exportSource !== "") {
            const urlPath = imageUtils.backgroundExportUrl(exportSource)
            const match = /\.(jpg|jpeg|png|webp|avif|gif|bmp)($|\?)/i.exec(urlPath)
            if (match !== null)
                extension = "." + match[1].toLowerCase()
        }
        const directory = imageUtils.backgroundExportDirectory().toString()
        if (directory === "") {
            imageUtils.cancelBackgroundExport()
            return
        }
        folder = directory
        currentFile = directory + "/rquin-background-" + timestamp + extension
        open()
    }

    onAccepted: {
        let finalPath = file.toString()
        console.debug("Saving the wallpaper to", finalPath)
        if (finalPath === "") {
            imageUtils.cancelBackgroundExport()
            return
        }
        const dot = finalPath.lastIndexOf(".")
        const ext = dot < 0 ? "" : finalPath.substring(dot + 1).toLowerCase()
        if (["jpg", "jpeg", "png", "webp", "avif", "gif", "bmp"].indexOf(ext) < 0)
            finalPath += ".jpg"
        imageUtils.saveImageToFile(exportSource, finalPath)
    }
    onRejected: imageUtils.cancelBackgroundExport()
}
