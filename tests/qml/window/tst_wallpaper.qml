import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "qrc:/gui/theme"
import "../../support/qml/AppWindow.js" as AppWindow

// The host page's wallpaper in the real window, fetched from a local
// photography service: what it draws and publishes to the window, the first
// start before the style choice, the cache across starts and the refresh
// behind it, and a fetch that cannot start.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null
    property string service: ""

    TestCase {
        name: "Wallpaper"
        when: windowShown

        function initTestCase() {
            root.service = QmlTestSupport.startPictureService({ color: "#3a7bd5" })
            verify(root.service !== "", "the local picture service runs")
            // Qt takes the Pictures folder from user-dirs.dirs, not from the
            // environment: keep saved pictures inside the test's own folders.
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
            return QmlTestSupport.pictureServiceRequests().length
        }

        // A start with no wallpaper recorded and the given source chosen.
        function choose(source, setupDone) {
            QmlTestSupport.storeSetting("cachedImagePath", "")
            QmlTestSupport.storeSetting("cachedSourceKey", "")
            StreamingPreferences.backgroundImageApi = ""
            StreamingPreferences.backgroundSource = source
            StreamingPreferences.backgroundSetupCompleted = setupDone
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
                // Gone now, as at the end of a run: its settings are written.
                wait(0)
            }
        }

        function cleanup() {
            close()
            QmlTestSupport.setPictureServiceAnswer({ color: "#3a7bd5" })
            QmlTestSupport.stopLogCapture()
        }

        function shot(name) {
            QmlTestSupport.drawFrame(root.shell.contentItem)
            verify(QmlTestSupport.grabWindow(root.shell, QmlTestSupport.screenshotPath("window", name)))
        }

        // Waits until a fetched photograph is drawn and published.
        function awaitPhotograph() {
            const image = wallpaper()
            tryVerify(() => image.currentImageUrl.startsWith("file://"), 10000, "a fetched picture is shown")
            tryCompare(image, "status", Image.Ready)
            compare(image.source.toString(), image.currentImageUrl)
            compare(root.shell.backgroundImageUrl, image.currentImageUrl, "published to the window")
            return image.currentImageUrl
        }

        function test_first_start_waits_for_the_style_choice() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, false)
            const before = requests()
            open()
            const image = wallpaper()
            verify(!named("loadNewImageTimer").running, "no delayed fetch planned")
            verify(!image.fetchPending, "no fetch started")
            compare(image.activeRequestKey, "")
            compare(image.source.toString(), "", "nothing drawn")
            compare(image.currentImageUrl, "")
            verify(named("backgroundOverlay").visible, "the ink veil covers the bare page")
            compare(root.shell.backgroundImageUrl, "")
            verify(!named("loadingIndicator").visible)
            compare(requests(), before, "nothing fetched")

            // The choice reloads at once.
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_PHOTOGRAPHY
            verify(StreamingPreferences.backgroundSetupCompleted)
            tryVerify(() => requests() === before + 1, 5000, "one request reaches the service")
            const target = QmlTestSupport.pictureServiceRequests()[before]
            verify(/^\/1920\/1080\?random=\d+$/.test(target), target)
            const url = awaitPhotograph()
            verify(url.indexOf("/rquin-backgrounds/") > 0, url)
            const settings = named("wallpaperSettings")
            compare(settings.cachedSourceKey, "photography:picsum")
            verify(!named("loadingIndicator").visible, "no indicator once the picture is in")
            shot("wallpaper-photography")
        }

        function test_published_under_other_pages() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            const url = awaitPhotograph()
            const stack = named("stackView")
            stack.push("qrc:/gui/AppView.qml", { objectName: "Den" })
            tryCompare(stack, "busy", false)
            compare(root.shell.backgroundImageUrl, url, "the app page leaves the host page's picture")
            stack.push("qrc:/gui/SettingsView.qml")
            tryCompare(stack, "busy", false)
            compare(root.shell.backgroundImageUrl, url, "and so does the settings page")
            stack.push(Qt.createQmlObject("import QtQuick; Item { objectName: \"Plain\" }", stack))
            tryCompare(stack, "busy", false)
            const picture = named("globalPicture")
            verify(picture.visible, "a page without a wallpaper of its own shows the window's")
            compare(picture.source.toString(), url)
            verify(named("globalScrim").visible, "under the window's scrim")
            tryCompare(picture, "status", Image.Ready)
            shot("wallpaper-settings-page")
        }

        function test_cached_start_refreshes_behind_the_picture() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            const cachedUrl = awaitPhotograph()
            const settings = named("wallpaperSettings")
            const cachedPath = settings.cachedImagePath
            const cachedTime = settings.lastRefreshTime
            close()

            // The next start: the recorded picture at once, a new one a
            // second later, held by the service for now.
            QmlTestSupport.setPictureServiceAnswer({ hold: true })
            const before = requests()
            const clock = Date.now()
            open()
            const image = wallpaper()
            compare(image.currentImageUrl, cachedUrl, "the cached picture at once")
            compare(root.shell.backgroundImageUrl, cachedUrl, "and published")
            compare(requests(), before, "no fetch before the delay")
            verify(named("loadNewImageTimer").running)
            tryVerify(() => requests() === before + 1, 5000, "one request reaches the service")
            verify(Date.now() - clock >= 1000, "the fetch waits a second")
            verify(named("loadingIndicator").visible, "a refresh is running")
            compare(image.currentImageUrl, cachedUrl, "the cached picture stays while it runs")
            tryCompare(image, "status", Image.Ready)
            shot("wallpaper-refreshing")
            close()

            // Answered this time: the new picture replaces the cached one and
            // becomes the record.
            QmlTestSupport.setPictureServiceAnswer({ color: "#d5803a" })
            open()
            compare(wallpaper().currentImageUrl, cachedUrl)
            tryVerify(() => wallpaper().currentImageUrl !== cachedUrl, 10000, "the new picture arrives")
            const newUrl = awaitPhotograph()
            const record = named("wallpaperSettings")
            verify(record.cachedImagePath !== cachedPath, "the new file is recorded")
            compare(newUrl, wallpaper().cacheFileUrl(record.cachedImagePath))
            compare(record.cachedSourceKey, "photography:picsum")
            verify(record.lastRefreshTime > cachedTime, "the refresh time moves")
        }

        function test_cache_of_another_source_is_not_shown() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            awaitPhotograph()
            close()
            // Recorded for photography, now a custom service: the default
            // picture while its fetch runs.
            QmlTestSupport.setPictureServiceAnswer({ hold: true })
            StreamingPreferences.backgroundImageApi = root.service + "/custom.jpg"
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_API)
            const before = requests()
            open()
            const image = wallpaper()
            tryVerify(() => requests() === before + 1, 5000, "one request reaches the service")
            compare(QmlTestSupport.pictureServiceRequests()[before], "/custom.jpg")
            compare(image.source.toString(), "qrc:/res/kesh.svg")
            compare(image.currentImageUrl, "", "the default picture is never published")
            compare(root.shell.backgroundImageUrl, "")
        }

        function test_invalid_custom_address_keeps_the_default_picture() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            awaitPhotograph()
            const image = wallpaper()
            QmlTestSupport.startLogCapture()
            let busy = 0
            named("imageUtils").backgroundBusy.connect(() => busy++)
            const before = requests()
            StreamingPreferences.backgroundImageApi = "ftp://127.0.0.1/picture.jpg"
            compare(image.activeRequestKey, "api:ftp://127.0.0.1/picture.jpg", "the key is taken over")
            tryVerify(() => QmlTestSupport.capturedLog().some(line => line.indexOf("Background image load failed:") >= 0),
                      5000, "the error is logged")
            compare(busy, 0, "not refused as busy")
            compare(image.source.toString(), "qrc:/res/kesh.svg")
            compare(image.currentImageUrl, "")
            compare(root.shell.backgroundImageUrl, "", "the empty text is published too")
            verify(!named("loadingIndicator").visible)
            verify(!shows("errorDialog"), "a failed fetch tells the user nothing")
            compare(requests(), before)
        }

        function test_refresh_guard() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            awaitPhotograph()
            // A right click over the picture opens the menu.
            mouseClick(named("backgroundMouseArea"), 300, 300, Qt.RightButton)
            const menu = made("backgroundContextMenu")
            const refresh = named("refreshWallpaperItem")
            tryCompare(menu, "opened", true)
            compare(named("saveWallpaperItem").text, "Save wallpaper")
            compare(refresh.text, "Refresh wallpaper")
            shot("wallpaper-menu")
            menu.close()
            tryCompare(menu, "visible", false)
            const table = [
                { ago: 9900, accepted: false },
                { ago: 10000, accepted: true },
            ]
            for (const row of table) {
                const reference = Date.now() - row.ago
                menu.lastRefreshTime = reference
                refresh.triggered()
                compare(named("refreshTimer").running, row.accepted, "refresh " + row.ago + " ms after the last")
                compare(shows("saveNotification"), !row.accepted)
                if (row.accepted) {
                    verify(menu.lastRefreshTime > reference, "an accepted refresh moves the reference")
                    verify(named("loadingIndicator").visible)
                } else {
                    const notice = made("saveNotification")
                    compare(menu.lastRefreshTime, reference, "a refused one does not")
                    compare(notice.text, "Please wait at least 10 seconds between refreshes.")
                    notice.close()
                    tryCompare(notice, "visible", false)
                }
            }
        }

        function test_save_flow_names_and_notice() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            awaitPhotograph()
            const dialog = AppWindow.madePopup(this, root.shell, "WallpaperSaveDialog.qml")
            // The photograph is a JPEG: a name that says another format gets
            // the picture's own suffix.
            const table = [
                { chosen: "shot", written: "shot.jpg" },
                { chosen: "second.PNG", written: "second.jpg" },
                { chosen: "third.webp", written: "third.jpg" },
                { chosen: "fourth.JPEG", written: "fourth.JPEG" },
            ]
            for (const row of table) {
                dialog.openForBackground()
                const folder = dialog.folder.toString()
                verify(folder.endsWith("/data/pictures/rquin"), folder)
                verify(/\/rquin-background-\d+\.jpg$/.test(dialog.currentFile.toString()), dialog.currentFile.toString())
                dialog.file = folder + "/" + row.chosen
                dialog.accept()
                const notice = made("saveNotification")
                tryVerify(() => notice.opened, 5000, "the outcome is told")
                compare(notice.text, "Image saved to: " + folder.replace("file://", "") + "/" + row.written)
                if (row.chosen === "shot")
                    shot("wallpaper-saved")
                tryCompare(notice, "visible", false, 6000, "the notice closes itself")
            }
        }

        function test_local_picture() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            awaitPhotograph()
            const record = named("wallpaperSettings").cachedImagePath
            const localUrl = wallpaper().cacheFileUrl(record)
            const page = named("stackView").currentItem
            // A text file named like a picture is refused and changes nothing.
            const fake = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/fake.png"
            verify(QmlTestSupport.writeTextFile(fake, "not a picture"))
            verify(!page.applyLocalBackgroundImage("file://" + fake))
            const errorDialog = made("errorDialog")
            tryCompare(errorDialog, "opened", true)
            compare(errorDialog.text, "Unable to decode the selected image")
            errorDialog.close()
            tryCompare(errorDialog, "visible", false)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)

            verify(page.applyLocalBackgroundImage(localUrl))
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_LOCAL)
            compare(wallpaper().currentImageUrl, localUrl)
            compare(root.shell.backgroundImageUrl, localUrl, "the chosen URL text is published")
            close()

            // The stored picture is gone at the next start: photography again.
            StreamingPreferences.backgroundImageLocalPath = "file:///nowhere/gone.jpg"
            StreamingPreferences.save()
            const before = requests()
            open()
            const dialog = made("errorDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text, "The selected image file is unavailable\n\nPhotography has been restored.")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)
            compare(StreamingPreferences.backgroundImageLocalPath, "")
            verify(wallpaper().currentImageUrl.startsWith("file://"), "the photography cache shows again")
            tryVerify(() => requests() === before + 1, 5000, "and a new photograph is fetched behind it")
        }

        function test_no_wallpaper() {
            choose(StreamingPreferences.BGS_NONE, true)
            const before = requests()
            open()
            const image = wallpaper()
            compare(image.source.toString(), "")
            compare(image.currentImageUrl, "")
            verify(!named("backgroundOverlay").visible, "no ink veil")
            compare(root.shell.backgroundImageUrl, "")
            mouseClick(named("backgroundMouseArea"), 300, 300, Qt.RightButton)
            wait(0)
            verify(!shows("backgroundContextMenu"), "no menu without a picture")
            compare(requests(), before)
        }
        function test_switching_the_source_cancels_the_fetch() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            QmlTestSupport.setPictureServiceAnswer({ hold: true })
            const before = requests()
            const abandoned = QmlTestSupport.pictureServiceAbandoned()
            open()
            const image = wallpaper()
            tryVerify(() => requests() === before + 1, 5000, "the photograph is asked for")
            verify(image.fetchPending)
            compare(image.activeRequestKey, "photography:picsum")

            // Another source while the photograph is held: its fetch is given
            // up and the new source's picture shows.
            QmlTestSupport.setPictureServiceAnswer({ color: "#3ad57b" })
            StreamingPreferences.backgroundImageApi = root.service + "/custom.jpg"
            tryVerify(() => QmlTestSupport.pictureServiceAbandoned() === abandoned + 1, 5000,
                      "the held request's connection is closed by the client")
            tryVerify(() => requests() === before + 2, 5000, "the new source is asked")
            compare(QmlTestSupport.pictureServiceRequests()[before + 1], "/custom.jpg")
            const url = awaitPhotograph()
            compare(image.activeRequestKey, "api:" + root.service + "/custom.jpg")
            compare(named("wallpaperSettings").cachedSourceKey, "api:" + root.service + "/custom.jpg")
            compare(named("wallpaperSettings").cachedImagePath, QmlTestSupport.localPathOfUrl(url))
            compare(requests(), before + 2, "nothing more is asked for")
        }

        function test_export_folder_that_cannot_be_made() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            awaitPhotograph()
            const config = QmlTestSupport.environmentValue("XDG_CONFIG_HOME")
            const blocker = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/blocker"
            verify(QmlTestSupport.writeTextFile(blocker, "a file, not a folder"))
            verify(QmlTestSupport.writeTextFile(config + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + blocker + "/pictures\"\n"))
            const dialog = AppWindow.madePopup(this, root.shell, "WallpaperSaveDialog.qml")
            let opened = 0
            dialog.accepted.connect(() => opened++)
            dialog.rejected.connect(() => opened++)
            dialog.openForBackground()
            const notice = made("saveNotification")
            tryCompare(notice, "opened", true)
            compare(notice.text, "Save failed: Unable to create the background export directory")
            verify(!dialog.visible, "no file dialog")
            compare(dialog.currentFile.toString(), "", "nothing proposed")
            verify(!named("autoCloseTimer").running, "a failure stays until it is closed")
            notice.close()
            tryCompare(notice, "visible", false)
            compare(opened, 0)
            const pictures = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/pictures"
            verify(QmlTestSupport.writeTextFile(config + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + pictures + "\"\n"))
        }

        function test_dropped_picture() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            const shownUrl = awaitPhotograph()
            // A copy of the fetched picture, outside the cache.
            const picture = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/dropped.jpg"
            verify(QmlTestSupport.writeBase64File(picture, QmlTestSupport.readBase64File(QmlTestSupport.localPathOfUrl(shownUrl))))
            const pictureUrl = QmlTestSupport.localFileUrl(picture)
            const point = Qt.point(root.shell.width / 2, root.shell.height / 2)
            const border = named("dragBorder")
            const hint = named("dropHint")

            // Two files at once: refused, nothing changes.
            verify(QmlTestSupport.dragUrls(root.shell, point, [pictureUrl, pictureUrl], "enter"))
            verify(border.visible)
            QmlTestSupport.dragUrls(root.shell, point, [pictureUrl, pictureUrl], "drop")
            verify(!border.visible)
            const errorDialog = made("errorDialog")
            tryCompare(errorDialog, "opened", true)
            compare(errorDialog.text, "Drop one local image at a time.")
            errorDialog.close()
            tryCompare(errorDialog, "visible", false)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)

            // A drag that leaves again takes the frame with it.
            verify(QmlTestSupport.dragUrls(root.shell, point, [pictureUrl], "enter"))
            verify(border.visible && hint.visible, "the acid frame and the hint while a file is over the page")
            QmlTestSupport.dragUrls(root.shell, point, [pictureUrl], "leave")
            verify(!border.visible && !hint.visible)

            // One picture: it becomes the wallpaper.
            verify(QmlTestSupport.dragUrls(root.shell, point, [pictureUrl], "enter"))
            compare(border.border.color, Theme.acid)
            shot("wallpaper-drop-frame")
            QmlTestSupport.dragUrls(root.shell, point, [pictureUrl], "drop")
            verify(!border.visible)
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_LOCAL)
            compare(StreamingPreferences.backgroundImageLocalPath, pictureUrl)
            compare(wallpaper().currentImageUrl, pictureUrl)
            compare(root.shell.backgroundImageUrl, pictureUrl, "the dropped URL is published")
            compare(QmlTestSupport.storedSetting("backgroundimagelocalpath"), pictureUrl, "the preferences are saved")
        }

        function test_local_picture_that_cannot_be_drawn() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            awaitPhotograph()
            close()
            // The PNG signature passes the check, the rest cannot be drawn.
            const broken = QmlTestSupport.environmentValue("XDG_DATA_HOME") + "/broken.png"
            verify(QmlTestSupport.writeBase64File(broken, "iVBORw0KGgpub3QgYSBwaWN0dXJl"))
            const brokenUrl = QmlTestSupport.localFileUrl(broken)
            StreamingPreferences.backgroundImageLocalPath = brokenUrl
            StreamingPreferences.save()
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_LOCAL)
            const before = requests()
            open()
            const dialog = made("errorDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text, "The local background could not be loaded. Photography has been restored.")
            compare(StreamingPreferences.backgroundSource, StreamingPreferences.BGS_PHOTOGRAPHY)
            compare(StreamingPreferences.backgroundImageLocalPath, "")
            tryVerify(() => wallpaper().currentImageUrl.startsWith("file://") && wallpaper().status === Image.Ready,
                      5000, "the photography cache shows again")
            shot("wallpaper-local-load-error")
            tryVerify(() => requests() === before + 1, 5000, "and a new photograph is fetched behind it")
        }

        function test_quit_page_shows_the_wallpaper() {
            choose(StreamingPreferences.BGS_PHOTOGRAPHY, true)
            open()
            const url = awaitPhotograph()
            // A quit the host never answers keeps the page up.
            const page = root.shell.createPage("qrc:/gui/QuitSegue.qml", { appName: "Steamy Racer", quitRunningAppFn: () => {} })
            verify(page !== null)
            const stack = named("stackView")
            stack.push(page)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem, page)
            const picture = named("globalPicture")
            verify(picture.visible, "the window's layer shows the wallpaper")
            compare(picture.source.toString(), url)
            tryCompare(picture, "status", Image.Ready)
            verify(named("globalScrim").visible)
            shot("wallpaper-quit-page")
        }
    }
}
