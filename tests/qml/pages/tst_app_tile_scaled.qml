import QtQuick
import QtTest
import "../../../gui"
import "../../support/qml/Find.js" as Find

// The cover is decoded at the tile body's size in device pixels.
Item {
    id: root
    width: 600
    height: 400

    ListModel {
        id: apps
        ListElement {
            name: "Desktop"
            boxart: "qrc:/res/kesh.svg"
            hidden: false
            running: false
            directLaunch: false
        }
    }

    GridView {
        id: grid
        anchors.fill: parent
        cellWidth: 230
        cellHeight: 297
        model: apps
        delegate: AppTile {
            grid: grid
            page: grid
        }
    }

    TestCase {
        name: "AppTileScaled"
        when: windowShown

        function test_cover_decoding_size() {
            tryVerify(() => grid.itemAtIndex(0) !== null)
            const tile = grid.itemAtIndex(0)
            const icon = Find.childByName(tile, "appIcon")
            verify(icon !== null)
            compare(icon.width, 218)
            compare(icon.height, 285)
            compare(icon.requestedDpr, 1.5)
            compare(icon.sourceSize, Qt.size(327, 428), "ceil(1.5 x 285) = 428")
        }
    }
}
