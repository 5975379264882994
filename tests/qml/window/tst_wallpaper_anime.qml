import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The host page's wallpaper from the anime picture service, played on
// 127.0.0.1:443 in the network namespace this runner starts in: a reviewed
// picture is shown and saved in its own format, and a cached picture that
// has left the review index is not shown again.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null
    readonly property string firstPicture: "image-pc-001.webp"

    TestCase {
        name: "WallpaperAnime"
        when: windowShown

        function initTestCase() {
            compare(QmlTestSupport.startAnimeService({}), "https://127.0.0.1", "the local anime service runs")
            const config = QmlTestSupport.environmentValue("XDG_CONFIG_HOME")
            const pictures = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/pictures"
            verify(QmlTestSupport.writeTextFile(config + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + pictures + "\"\n"))
        }

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        // A dialog of the host page, made when first used: waits for what
        // the test did to make it.
        function made(name, timeout) {
            return AppWindow.dialog(this, QmlTestSupport, root.shell, name, timeout)
        }

        // Whether the page shows that dialog; one not made yet is not.
        function shows(name) {
            return AppWindow.shows(QmlTestSupport, root.shell, name)
        }

        function wallpaper() {
            return named("hostWallpaper")
        }

        function requests() {
            return QmlTestSupport.animeServiceRequests()
        }

        function open() {
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            tryCompare(named("stackView"), "busy", false)
        }

        function close() {
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
                root.shell = null
                wait(0)
            }
        }

        function init() {
            QmlTestSupport.storeSetting("cachedImagePath", "")
            QmlTestSupport.storeSetting("cachedSourceKey", "")
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_ANIME
            StreamingPreferences.backgroundSetupCompleted = true
        }

        function cleanup() {
            close()
            QmlTestSupport.setAnimeServiceAnswer({})
            QmlTestSupport.setAnimePictureReviewed(root.firstPicture, true)
        }

        function awaitPicture() {
            const image = wallpaper()
            tryVerify(() => image.currentImageUrl.startsWith("file://"), 15000, "a reviewed picture is shown")
            tryCompare(image, "status", Image.Ready)
            compare(root.shell.backgroundImageUrl, image.currentImageUrl, "published to the window")
            return image.currentImageUrl
        }

        function test_reviewed_picture_is_shown_and_saved_as_webp() {
            const before = requests().length
            open()
            const url = awaitPicture()
            verify(/\/pipw-preview-pc-[0-9a-f]{32}\.jpg$/.test(url), url)
            compare(requests().slice(before), ["/", "/images/" + root.firstPicture], "the API, then the picture it names")
            compare(named("wallpaperSettings").cachedSourceKey, "anime:pipw-reviewed-v1:pc")
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("window", "wallpaper-anime")))

            // The save proposes the downloaded picture's format, not the
            // preview's, and writes the downloaded bytes.
            const dialog = AppWindow.madePopup(this, root.shell, "WallpaperSaveDialog.qml")
            dialog.openForBackground()
            const proposed = dialog.currentFile.toString()
            verify(/\/rquin-background-\d+\.webp$/.test(proposed), proposed)
            const folder = dialog.folder.toString()
            dialog.file = folder + "/anime.webp"
            dialog.accept()
            const notice = made("saveNotification")
            tryVerify(() => notice.opened, 5000, "the outcome is told")
            const written = QmlTestSupport.localPathOfUrl(folder) + "/anime.webp"
            compare(notice.text, "Image saved to: " + written)
            compare(QmlTestSupport.readBase64File(written), QmlTestSupport.animePicture(root.firstPicture))
        }

        function test_cached_picture_that_left_the_review_index() {
            open()
            const cachedUrl = awaitPicture()
            close()

            // Still reviewed: the cached picture shows at once.
            QmlTestSupport.setAnimeServiceAnswer({ hold: true })
            open()
            compare(wallpaper().currentImageUrl, cachedUrl, "a reviewed cache shows at once")
            close()

            // No longer reviewed: it counts as no cache, and the default
            // picture shows while a new one is fetched.
            QmlTestSupport.setAnimePictureReviewed(root.firstPicture, false)
            const before = requests().length
            open()
            const image = wallpaper()
            tryVerify(() => requests().length === before + 1, 5000, "the API is asked at once")
            compare(image.source.toString(), "qrc:/res/kesh.svg")
            compare(image.currentImageUrl, "")
            compare(root.shell.backgroundImageUrl, "", "nothing is published")
            verify(image.fetchPending)
        }
    }
}
