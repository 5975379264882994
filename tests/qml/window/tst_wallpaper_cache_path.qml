import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../support/qml/AppWindow.js" as AppWindow

// The wallpaper with a cache folder whose name holds characters that mean
// something in an address ("a#b%c d", set in tst_wallpaper_cache_path.env):
// the cached picture is drawn from its real path and fetched only once.
Item {
    id: root
    width: 200
    height: 100

    property var shell: null

    TestCase {
        name: "WallpaperCachePath"
        when: windowShown

        function named(name) {
            const found = QmlTestSupport.findObject(root.shell, name)
            verify(found !== null, "no object named " + name)
            return found
        }

        function cleanupTestCase() {
            if (root.shell) {
                root.shell.visible = false
                root.shell.destroy()
            }
        }

        function test_picture_in_an_awkward_cache_folder() {
            verify(QmlTestSupport.environmentValue("XDG_CACHE_HOME").endsWith("/a#b%c d"))
            verify(QmlTestSupport.startPictureService({ color: "#7b3ad5" }) !== "")
            StreamingPreferences.backgroundSource = StreamingPreferences.BGS_PHOTOGRAPHY
            StreamingPreferences.backgroundSetupCompleted = true
            root.shell = AppWindow.create(this, { initialView: "qrc:/gui/PcView.qml", runConfigChecks: false })
            const image = named("hostWallpaper")
            tryVerify(() => image.currentImageUrl.startsWith("file://"), 10000, "a fetched picture is shown")
            tryCompare(image, "status", Image.Ready)
            const path = QmlTestSupport.localPathOfUrl(image.currentImageUrl)
            verify(path.indexOf("/a#b%c d/") > 0, path)
            compare(path, named("wallpaperSettings").cachedImagePath, "the URL names the recorded file")
            verify(!image.fetchPending)
            compare(QmlTestSupport.pictureServiceRequests().length, 1, "one picture request")
        }
    }
}
