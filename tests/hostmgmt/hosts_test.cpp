// The manager against local test hosts (tools/testhost, separate processes
// on loopback): adding, polling online and offline, the app-list cadence,
// quitting and deleting, all observed through the manager's signals.
#include "hostcomm/nvcomputer.h"
#include "hostmgmt/boxartmanager.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hostpolling.h"
#include "hostmgmttest.h"
#include "paths/apppaths.h"
#include "settings/streamingpreferences.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWriteLocker>

#include <gtest/gtest.h>

#include <zrcore.h>

#include <memory>

namespace {

// Each test starts its test hosts as separate processes and builds managers on m_Services, so
// every outside service is only counted. Managers, hosts and temporary folders all end with the
// test.
class HostManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp ends the test before its body runs, so no test below has to check
        // for the host program itself.
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
    }

    // When the caller gives no state folder, the host gets a temporary one that is kept in
    // m_StateDirs for the fixture's life. A host restarted later can then still find its state. A
    // folder the caller gives is the caller's to keep. The temporary folder made here is deleted
    // at return when it goes unused.
    std::unique_ptr<TestHostProcess> startHost(TestHostOptions options)
    {
        auto dir = std::make_unique<QTemporaryDir>();
        if (options.stateDir.isEmpty()) {
            options.stateDir = dir->path();
            m_StateDirs.push_back(std::move(dir));
        }
        auto host = std::make_unique<TestHostProcess>(options);
        // EXPECT rather than ASSERT, because an ASSERT cannot return a value from this helper.
        // Callers assert started() themselves.
        EXPECT_TRUE(host->started()) << "the test host did not report ready";
        return host;
    }

    std::unique_ptr<ComputerManager> makeManager(int pollIntervalMs = 200)
    {
        // A null preferences pointer and the offline environment; tests that wait for many poll
        // cycles pass a shorter interval.
        return std::make_unique<ComputerManager>(nullptr, m_Services.environment(pollIntervalMs));
    }

    static NvComputer::HostState stateOf(NvComputer* computer)
    {
        // Polling threads write the record, so its fields are read under its lock through
        // readLocked.
        return readLocked(computer, [](const NvComputer& c) { return c.state; });
    }

    static int gameOf(NvComputer* computer)
    {
        return readLocked(computer, [](const NvComputer& c) { return c.currentGameId; });
    }

    // One set of counters serves every manager a test makes; a test that runs several cases resets
    // them itself.
    OfflineServices m_Services;
    // Owns the state folders startHost made, so they outlive the hosts that use them.
    std::vector<std::unique_ptr<QTemporaryDir>> m_StateDirs;
};

TEST_F(HostManagerTest, TwoHostsAreAddedAndFollowedOnlineOfflineAndOnlineAgain)
{
    QTemporaryDir alphaState;
    TestHostOptions alphaOptions;
    alphaOptions.stateDir = alphaState.path();
    // The names are the reverse of the variables: alpha is "beta-pc" and bravo is "ALPHA-PC". The
    // list order checked below therefore comes from the names, not from the order of the adds.
    alphaOptions.uuid = QStringLiteral("aaaa0001-0000-4000-8000-000000000001");
    alphaOptions.name = QStringLiteral("beta-pc");
    auto alpha = startHost(alphaOptions);
    TestHostOptions bravoOptions;
    bravoOptions.uuid = QStringLiteral("bbbb0002-0000-4000-8000-000000000002");
    bravoOptions.name = QStringLiteral("ALPHA-PC");
    auto bravo = startHost(bravoOptions);
    ASSERT_TRUE(alpha->started() && bravo->started());

    auto manager = makeManager();
    // The spies are connected before the adds, so no completion is missed even if it comes
    // quickly.
    QSignalSpy added(manager.get(), &ComputerManager::computerAddCompleted);
    QSignalSpy changed(manager.get(), &ComputerManager::computerStateChanged);
    manager->addNewHostManually(alpha->addressText());
    manager->addNewHostManually(bravo->addressText());
    // Both adds must complete and at least two state changes must arrive before the records are
    // inspected.
    ASSERT_TRUE(waitFor([&] { return added.size() == 2 && changed.size() >= 2; }));
    for (const QList<QVariant>& result : added) {
        // The first argument is success and the second is the blocked-ports flag. Each is wrapped
        // in a QVariant, so it is unwrapped twice.
        EXPECT_TRUE(result[0].value<QVariant>().toBool());
        EXPECT_FALSE(result[1].value<QVariant>().toBool());
    }
    // Loopback is not a private network: no STUN; a working add runs no port test.
    EXPECT_EQ(m_Services.stunQueries.load(), 0);
    EXPECT_EQ(m_Services.portTests.load(), 0);

    QList<NvComputer*> hosts = manager->computerList();
    ASSERT_EQ(hosts.size(), 2);
    // Compared in lower case, "alpha-pc" sorts before "beta-pc", so the host added second comes
    // first.
    EXPECT_EQ(hosts[0]->name, QStringLiteral("ALPHA-PC"));
    EXPECT_EQ(hosts[1]->name, QStringLiteral("beta-pc"));
    NvComputer* alphaRecord = manager->findComputer(alpha->uuid());
    ASSERT_NE(alphaRecord, nullptr);
    // The endpoint that was typed is kept as the manual address.
    EXPECT_EQ(readLocked(alphaRecord, [](const NvComputer& c) { return c.manualAddress; }), alpha->address());

    // The new hosts are saved.
    ASSERT_TRUE(waitFor([&] { return manager->savesWritten() >= 1; }));

    // Adding a known host again updates it and reports success.
    manager->addNewHostManually(alpha->addressText());
    // The third completion belongs to the repeated add.
    ASSERT_TRUE(waitFor([&] { return added.size() == 3; }));
    EXPECT_TRUE(added[2][0].value<QVariant>().toBool());
    // Still two records: the repeated uuid is merged into the known one and not added again.
    EXPECT_EQ(manager->computerList().size(), 2);

    // Polling starts only after the adds; the records looked up now stay the same objects from
    // here on.
    manager->startPolling();
    NvComputer* bravoRecord = manager->findComputer(bravo->uuid());
    ASSERT_TRUE(waitFor([&] {
        return stateOf(alphaRecord) == NvComputer::HostState::Online &&
               stateOf(bravoRecord) == NvComputer::HostState::Online;
    }));

    alpha->stop();
    // Only alpha goes offline, so each host's state is followed on its own.
    ASSERT_TRUE(waitFor([&] { return stateOf(alphaRecord) == NvComputer::HostState::Offline; }));
    EXPECT_EQ(stateOf(bravoRecord), NvComputer::HostState::Online);

    // The same host comes back on the same ports with the same identity.
    alphaOptions.httpPort = alpha->httpPort();
    alphaOptions.httpsPort = alpha->httpsPort();
    // Assigning replaces the old process object, which was already stopped.
    alpha = startHost(alphaOptions);
    ASSERT_TRUE(alpha->started());
    ASSERT_TRUE(waitFor([&] { return stateOf(alphaRecord) == NvComputer::HostState::Online; }));

    // Polling is stopped before the manager is destroyed at the end of the test.
    manager->stopPollingAsync();
}

TEST_F(HostManagerTest, PairedHostListsItsAppsOnTheFirstCycleAndEveryTenth)
{
    TestHostOptions options;
    // Only a host paired with us is asked for its app list, which this test counts.
    options.pairedWithUs = true;
    auto host = startHost(options);
    ASSERT_TRUE(host->started());
    // The host is stored before the manager exists, so the manager loads it at construction and
    // findComputer needs no add.
    m_Services.storeHosts({storedRecordOf(*host, QStringLiteral("Den"))});

    // A 20 ms interval lets ten or more cycles pass quickly.
    auto manager = makeManager(20);
    NvComputer* record = manager->findComputer(host->uuid());
    ASSERT_NE(record, nullptr);
    manager->startPolling();
    // Two app-list answers mark the first listing and the next one.
    ASSERT_TRUE(waitFor([&] { return host->answered(QStringLiteral("/applist")) >= 2; }));
    manager->stopPollingAsync();

    // Four apps, the number of apps the paired test host serves in these tests.
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.appList.size(); }), 4);
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.pairState; }), NvComputer::PairStatus::Paired);

    // Each cycle asks for the server information once over plain HTTP.
    int cyclesBetween = -1;
    // cyclesBetween stays -1 until the first app-list answer. From there, each plain-HTTP
    // serverinfo answer adds one, and the loop stops at the next app-list answer. The count is
    // then the number of cycles between the two listings. HTTPS serverinfo answers are skipped so
    // that each cycle counts once.
    for (const QJsonObject& e : host->events()) {
        if (e[QStringLiteral("event")] != QLatin1String("response")) {
            continue;
        }
        const QString path = e[QStringLiteral("path")].toString();
        if (path == QLatin1String("/applist")) {
            if (cyclesBetween >= 0) {
                break;
            }
            cyclesBetween = 0;
        }
        else if (path == QLatin1String("/serverinfo") && cyclesBetween >= 0 &&
                 e[QStringLiteral("scheme")] == QLatin1String("http")) {
            cyclesBetween++;
        }
    }
    EXPECT_EQ(cyclesBetween, PcMonitorThread::kAppListRefreshCycles);
}

// A quit succeeds when a later poll finds no game running; a host that
// keeps the game after the cancel (status 599) gives the refusal text.
TEST_F(HostManagerTest, QuitReportsSuccessOrTheHostsRefusal)
{
    // The faults are JSON texts handed to the test host; text is the expected quit result.
    struct Case {
        QStringList faults;
        QString text; // null: success
    };
    const Case cases[] = {
        {{}, QString()},
        {{QStringLiteral(R"({"kind":"cancel_keeps_running","command":"cancel"})")},
         QStringLiteral("The running game wasn't started by this PC. You must quit the game on the host "
                        "PC manually or use the device that originally started the game.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TestHostOptions options;
        options.pairedWithUs = true;
        // The host starts with game 2 running, so there is a game to quit.
        options.runningApp = 2;
        options.faults = c.faults;
        auto host = startHost(options);
        ASSERT_TRUE(host->started());
        m_Services.storeHosts({storedRecordOf(*host, QStringLiteral("Den"))});

        auto manager = makeManager(50);
        NvComputer* record = manager->findComputer(host->uuid());
        manager->startPolling();
        // The quit is asked for only once a poll has seen the game, because a quit with no game
        // running would test nothing.
        ASSERT_TRUE(waitFor([&] { return gameOf(record) == 2; }));

        // The spy is made after polling began, so it holds only this quit's completion.
        QSignalSpy quit(manager.get(), &ComputerManager::quitAppCompleted);
        manager->requestQuit(record);
        ASSERT_TRUE(waitFor([&] { return quit.size() == 1; }));
        const QVariant result = quit[0][0].value<QVariant>();
        // A null result means success; otherwise the result is the refusal text.
        EXPECT_EQ(result.isNull(), c.text.isNull());
        EXPECT_EQ(result.toString(), c.text.isNull() ? QString() : c.text);
        // The wait first lets the host log its answer. The count then shows the cancel was sent
        // exactly once, with no retry after a refusal.
        EXPECT_TRUE(host->waitForResponses(QStringLiteral("/cancel"), 1));
        EXPECT_EQ(host->answered(QStringLiteral("/cancel")), 1);
        // The running game is cleared only in the success case; the refused host keeps game 2.
        EXPECT_EQ(gameOf(record) == 0, c.text.isNull());
        // Either outcome clears the pending quit.
        EXPECT_FALSE(readLocked(record, [](const NvComputer& c) { return c.quitPending; }));
        manager->stopPollingAsync();
    }
}

TEST_F(HostManagerTest, DeletionStopsPollingAndRemovesBoxArtFolderAndPairName)
{
    TestHostOptions options;
    options.pairedWithUs = true;
    auto host = startHost(options);
    ASSERT_TRUE(host->started());
    TestHostOptions otherOptions;
    otherOptions.uuid = QStringLiteral("cccc0003-0000-4000-8000-000000000003");
    // The second host is a witness: its polls go on while the deleted host's polls stop.
    auto other = startHost(otherOptions);
    ASSERT_TRUE(other->started());
    m_Services.storeHosts(
        {storedRecordOf(*host, QStringLiteral("Den")), storedRecordOf(*other, QStringLiteral("Study"))});
    // A pair name is stored so that its removal on deletion can be checked.
    NvComputer::savePairName(host->uuid(), QStringLiteral("my laptop"));

    auto manager = makeManager(50);
    NvComputer* record = manager->findComputer(host->uuid());
    manager->startPolling();
    // The box-art lookup needs an app, so the test waits for the four-app list.
    ASSERT_TRUE(waitFor([&] { return readLocked(record, [](const NvComputer& c) { return c.appList.size(); }) == 4; }));

    const QString folder = QDir(AppPaths::boxArtCacheDirectory()).filePath(host->uuid());
    {
        // Waiting for the load makes sure the host's box-art folder exists before the deletion.
        // The manager is destroyed at the end of the block.
        BoxArtManager boxArt;
        QSignalSpy loaded(&boxArt, &BoxArtManager::boxArtLoadComplete);
        const NvApp app = readLocked(record, [](const NvComputer& c) { return c.appList.first(); });
        boxArt.lookupBoxArt(record, app);
        ASSERT_TRUE(waitFor([&] { return loaded.size() == 1; }));
    }
    ASSERT_TRUE(QFileInfo::exists(folder));

    // Deletion must bring a new save, counted against this number.
    const int savesBefore = manager->savesWritten();
    manager->deleteHost(record);
    // The list shrinks at once, while the folder, pair name and save are waited for.
    EXPECT_EQ(manager->computerList().size(), 1);
    ASSERT_TRUE(waitFor([&] {
        return manager->findComputer(host->uuid()) == nullptr && !QFileInfo::exists(folder) &&
               NvComputer::loadPairName(host->uuid()).isEmpty() && manager->savesWritten() > savesBefore;
    }));

    // No thread polls the deleted host any more.
    const int polls = host->answered(QStringLiteral("/serverinfo"));
    const int otherPolls = other->answered(QStringLiteral("/serverinfo"));
    // Three more polls of the witness give time in which any leftover poller of the deleted host
    // would have been seen.
    ASSERT_TRUE(waitFor([&] { return other->answered(QStringLiteral("/serverinfo")) >= otherPolls + 3; }));
    EXPECT_EQ(host->answered(QStringLiteral("/serverinfo")), polls);
    manager->stopPollingAsync();

    // The manager is destroyed, then a new one loads the same store and must find only the
    // witness.
    manager.reset();
    auto reloaded = makeManager();
    ASSERT_EQ(reloaded->computerList().size(), 1);
    EXPECT_EQ(reloaded->computerList().first()->uuid, other->uuid());
}

// A host's uuid that is not hex digits and dashes never becomes a path: the
// host is kept, no folder is made, and its deletion removes nothing.
TEST_F(HostManagerTest, UuidsThatWouldLeaveTheBoxArtFolderAreNeverUsedAsPaths)
{
    const QString boxArtRoot = AppPaths::boxArtCacheDirectory();
    // Each uuid holds a path separator; joined to the cache folder, "../x" would point outside it.
    for (const QString& uuid : {QStringLiteral("../x"), QStringLiteral("a/b")}) {
        SCOPED_TRACE(uuid.toStdString());
        TestHostOptions options;
        options.uuid = uuid;
        auto host = startHost(options);
        ASSERT_TRUE(host->started());

        // What a path built from the uuid would name, with something in it.
        const QString target = QDir::cleanPath(boxArtRoot + QLatin1Char('/') + uuid);
        // A folder with a file in it where such a path would land; it must be untouched at the
        // end.
        ASSERT_TRUE(QDir().mkpath(target));
        writeFile(target + QStringLiteral("/keep.png"), "keep");

        auto manager = makeManager();
        QSignalSpy added(manager.get(), &ComputerManager::computerAddCompleted);
        manager->addNewHostManually(host->addressText());
        ASSERT_TRUE(waitFor([&] { return added.size() == 1; }));
        // The add still succeeds: a bad uuid keeps the host, only its folder is refused.
        EXPECT_TRUE(added[0][0].value<QVariant>().toBool());
        NvComputer* record = manager->findComputer(uuid);
        ASSERT_NE(record, nullptr);

        {
            BoxArtManager boxArt;
            NvApp app;
            app.id = 1;
            app.name = QStringLiteral("Desktop");
            // Lookup gives the placeholder and the network fetch gives nothing, so nothing is
            // asked of the host or written.
            EXPECT_EQ(boxArt.lookupBoxArt(record, app), BoxArtManager::placeholderUrl());
            EXPECT_TRUE(boxArt.fetchBoxArtFromNetwork(record, app).isEmpty());
        }
        EXPECT_EQ(host->answered(QStringLiteral("/appasset")), 0);

        manager->deleteHost(record);
        ASSERT_TRUE(waitFor([&] { return manager->findComputer(uuid) == nullptr; }));
        manager.reset();
        EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/keep.png")));
        // No box art for app 1 appears at the target.
        EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/1.png")));
    }
}

TEST_F(HostManagerTest, ServiceUnavailableIsRetriedOnce)
{
    TestHostOptions options;
    // The host answers serverinfo once with 503 and normally after that.
    options.faults = {QStringLiteral(R"({"kind":"http_status","command":"serverinfo","status":503,"times":1})")};
    auto host = startHost(options);
    ASSERT_TRUE(host->started());

    auto manager = makeManager();
    QSignalSpy added(manager.get(), &ComputerManager::computerAddCompleted);
    manager->addNewHostManually(host->addressText());
    ASSERT_TRUE(waitFor([&] { return added.size() == 1; }));
    EXPECT_TRUE(added[0][0].value<QVariant>().toBool());
    EXPECT_TRUE(host->waitForResponses(QStringLiteral("/serverinfo"), 2));
    // Exactly two serverinfo requests: the refused one and a single retry, which comes after
    // serviceUnavailableRetryMs (10 ms here).
    EXPECT_EQ(host->answered(QStringLiteral("/serverinfo")), 2);
}

// The add failure names the address that failed and why, and carries no part
// of the request that identifies the client.
TEST_F(HostManagerTest, FailedAddSaysWhichAddressFailedAndWhy)
{
    quint16 closedPort;
    {
        QTcpServer server;
        // Port 0 gives a free port. The server is destroyed when the block ends, so by the time
        // the cases run nothing listens on that port.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        closedPort = server.serverPort();
    }
    TestHostOptions options;
    // A host whose serverinfo answers with status 500.
    options.faults = {QStringLiteral(R"({"kind":"http_status","command":"serverinfo","status":500})")};
    auto failing = startHost(options);
    ASSERT_TRUE(failing->started());

    // When whole is false, only the start is compared, because the reason after it comes from the
    // failed request. "[::1" has an unclosed bracket and is refused before any connection.
    const struct {
        const char* name;
        QString address;
        QString expected; // the whole text, or its start when `whole` is false
        bool whole;
    } cases[] = {
        {"nothing listens", QStringLiteral("127.0.0.1:%1").arg(closedPort),
         QStringLiteral("127.0.0.1:%1 could not be added: Connection refused").arg(closedPort), true},
        {"host answers with an error", failing->addressText(),
         failing->address().toString() + QStringLiteral(" could not be added: "), false},
        {"not an address", QStringLiteral("[::1"), QStringLiteral("\"[::1\" is not a host address."), true},
    };
    for (const auto& c : cases) {
        // A new manager for each case, so each spy holds just that case's completion.
        auto manager = makeManager();
        QSignalSpy added(manager.get(), &ComputerManager::computerAddCompleted);
        manager->addNewHostManually(c.address);
        ASSERT_TRUE(waitFor([&] { return added.size() == 1; })) << c.name;
        EXPECT_FALSE(added[0][0].value<QVariant>().toBool()) << c.name;
        // The third argument is the failure text.
        const QString failure = added[0][2].toString();
        if (c.whole) {
            EXPECT_EQ(failure, c.expected) << c.name;
        }
        else {
            // The prefix must be followed by a reason that is not empty.
            EXPECT_TRUE(failure.startsWith(c.expected) && failure.size() > c.expected.size())
                << c.name << ": " << failure.toStdString();
        }
        // Neither a query string nor the client's "uniqueid" parameter may show up in text meant
        // for the user.
        EXPECT_FALSE(failure.contains(QLatin1String("uniqueid"))) << c.name << ": " << failure.toStdString();
        EXPECT_FALSE(failure.contains(QLatin1Char('?'))) << c.name << ": " << failure.toStdString();
    }
}

// Every stored host is found again by its uuid: a host that answers with an
// empty unique id is refused with the reason, and nothing is stored that the
// next run would take for a damaged record.
TEST_F(HostManagerTest, AHostWithoutAUniqueIdIsRefusedAndNothingIsStored)
{
    TestHostOptions options;
    // The host's uuid is overridden with an empty string.
    options.scenario = QJsonObject{{QStringLiteral("uuid"), QString()}};
    auto host = startHost(options);
    ASSERT_TRUE(host->started());
    {
        auto manager = makeManager();
        QSignalSpy added(manager.get(), &ComputerManager::computerAddCompleted);
        manager->addNewHostManually(host->addressText());
        ASSERT_TRUE(waitFor([&] { return added.size() == 1; }));
        EXPECT_FALSE(added[0][0].value<QVariant>().toBool());
        EXPECT_EQ(added[0][2].toString(),
                  host->addressText() +
                      QStringLiteral(" could not be added: it sent no unique ID, so it cannot be told apart from "
                                     "other hosts"));
        // Nothing was added to the list.
        EXPECT_TRUE(manager->computerList().isEmpty());
    }
    // Read after the manager is destroyed, so any save from its destruction would already be in
    // the file.
    QSettings settings(m_Services.storeFile(), QSettings::IniFormat);
    // The hosts array has size 0, so no element was written.
    EXPECT_EQ(settings.beginReadArray(QStringLiteral("hosts")), 0);
    settings.endArray();
}

TEST_F(HostManagerTest, FailedAddRunsThePortTestOnlyWhenAskedAndReportsBlockedPorts)
{
    // A loopback port nobody listens on.
    quint16 closedPort;
    {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        closedPort = server.serverPort();
    }
    const QString address = QStringLiteral("127.0.0.1:%1").arg(closedPort);
    StreamingPreferences* prefs = StreamingPreferences::get();

    struct Case {
        bool detect;
        int portTestResult;
        int expectedTests;
        bool expectedBlocked;
    };
    // Detection on and a result with a port flag set gives blocked. A result of -1 (the test
    // itself failed) or 0 gives not blocked. With detection off, no test runs even though its
    // result would flag a port.
    const Case cases[] = {{true, PORT_FLAG_TCP_47989, 1, true},
                          {true, -1, 1, false},
                          {true, 0, 1, false},
                          {false, PORT_FLAG_TCP_47984, 0, false}};
    for (const Case& c : cases) {
        // prefs is the shared singleton, so the value is set back to true after the loop.
        prefs->detectNetworkBlocking = c.detect;
        // Counters are reset so each case counts only its own port tests.
        m_Services.portTests = 0;
        m_Services.portTestResult = c.portTestResult;
        // Unlike the other tests, this manager gets the preferences, because it has to read
        // detectNetworkBlocking.
        ComputerManager manager(prefs, m_Services.environment());
        QSignalSpy added(&manager, &ComputerManager::computerAddCompleted);
        manager.addNewHostManually(address);
        ASSERT_TRUE(waitFor([&] { return added.size() == 1; }));
        EXPECT_FALSE(added[0][0].value<QVariant>().toBool());
        EXPECT_EQ(added[0][1].value<QVariant>().toBool(), c.expectedBlocked) << c.portTestResult;
        EXPECT_EQ(m_Services.portTests.load(), c.expectedTests);
        EXPECT_TRUE(manager.computerList().isEmpty());
    }
    prefs->detectNetworkBlocking = true;
}

} // namespace
