import QtQuick
import QtTest
import "qrc:/gui/theme"
import "../../support/qml/Pixels.js" as Pixels

// The default wallpaper, drawn by a page's Backdrop at a 1280x720 window's
// size: its ground and bands where the 3840x2160 bitmap it replaces had them,
// in that bitmap's colours (sampled at the same places of the bitmap).
Item {
    id: root
    width: 1280
    height: 720

    Backdrop {
        id: picture
        anchors.fill: parent
        source: "qrc:/res/kesh.svg"
    }

    TestCase {
        name: "DefaultWallpaper"
        when: windowShown

        property var shot: null

        // Grabbed once: the picture does not change between the cases.
        function drawn() {
            if (shot === null) {
                tryCompare(picture, "status", Image.Ready, 10000)
                compare(picture.sourceSize, Qt.size(1280, 720), "drawn at the size shown")
                shot = grabImage(picture)
            }
            return shot
        }

        function test_look_data() {
            return [
                { tag: "ground at the top left", x: 0, y: 0, colour: "#0F1115" },
                { tag: "ground at the bottom left", x: 0, y: 719, colour: "#1B2430" },
                { tag: "ground halfway down the right edge", x: 1279, y: 360, colour: "#151B23" },
                { tag: "ground between the wide and the middle band", x: 900, y: 1, colour: "#0F1115" },
                { tag: "ground right of the bands halfway down", x: 1000, y: 360, colour: "#151B23" },
                { tag: "wide band at the top", x: 800, y: 1, colour: "#759434" },
                { tag: "wide band halfway down", x: 600, y: 360, colour: "#77983A" },
                { tag: "wide band at the bottom", x: 400, y: 718, colour: "#7A9C40" },
                { tag: "middle band at the top", x: 966, y: 1, colour: "#246B68" },
                { tag: "thin band at the top", x: 1105, y: 1, colour: "#A3CF42" }
            ]
        }

        function test_look(data) {
            Pixels.expectAt(this, drawn(), data.x, data.y, Qt.color(data.colour), data.tag, 3 / 255)
        }
    }
}
