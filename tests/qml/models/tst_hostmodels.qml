import QtQml
import QtQml.Models
import QtTest
import QmlTestSupport 1.0
import AppModel 1.0
import ComputerManager 1.0
import ComputerModel 1.0

// The host and app models over the stored host, in the order of their
// numbers (Qt Quick Test runs the functions by name): 1 sets up the host
// list that 2 polls for the host's apps.
TestCase {
    id: testCase
    name: "HostModels"

    ComputerModel {
        id: computerModel
    }

    AppModel {
        id: appModel
    }

    Instantiator {
        id: hostTiles
        // Set once the model is initialised.
        model: 0
        delegate: QtObject {
            required property string name
            required property bool online
            required property bool paired
            required property bool busy
            required property bool wakeable
            required property bool statusUnknown
            required property bool serverSupported
            required property string details
        }
    }

    // One paired local test host, stored as the only known host before the
    // host manager singleton is first used (it reads the stored hosts then).
    function initTestCase() {
        verify(QmlTestSupport.startPairedTestHost("Den", {}) !== 0, "test host started")
    }

    function cleanupTestCase() {
        QmlTestSupport.stopTestHost()
    }

    function test_1_computerModelShowsTheStoredHost() {
        computerModel.initialize(ComputerManager);
        compare(computerModel.rowCount(), 1);
        hostTiles.model = computerModel;
        compare(hostTiles.count, 1);
        const tile = hostTiles.objectAt(0);
        compare(tile.name, "Den");
        verify(tile.statusUnknown);
        verify(!tile.online);
        verify(tile.details.startsWith("Name: Den\nStatus: Unknown\n"));
        compare(computerModel.generatePinString().length, 4);
    }

    function test_2_appModelListsTheHostsAppsWithCovers() {
        ComputerManager.startPolling();
        appModel.initialize(ComputerManager, 0, false);
        tryVerify(() => appModel.rowCount() === 4, 30000);
        const first = appModel.index(0, 0);
        compare(appModel.data(first, AppModel.NameRole), "Desktop");
        compare(String(appModel.data(first, AppModel.BoxArtRole)), "qrc:/res/no_app_image.png");
        tryVerify(() => String(appModel.data(first, AppModel.BoxArtRole)).startsWith("file://"), 30000);
        ComputerManager.stopPollingAsync();
    }
}
