// The app page's list model: over a live local test host (app list changes,
// covers from its "appasset", displays), and over stored hosts for the
// hidden and direct-launch rules, running marks, lost hosts, the display
// choice of a launch and indices handed in after they went stale.
#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/models/appmodel.h"
#include "hostmgmttest.h"
#include "logcapture.h"
#include "streaming/session/session.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWriteLocker>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tests the app page's list model two ways: against a live local test host run as a child process
// and polled by a ComputerManager, and against stored hosts whose record a test edits under the
// record lock before telling the manager, as a poll would. Every test builds its manager through
// the fixture, so m_Record is the one host with kUuid, and initializes the model on computer index
// 0. Results are read through rows, roles, signal spies and captured log lines. Live tests skip
// when the test host is absent and stop polling before they end.
const QString kUuid = QStringLiteral("dddd0004-0000-4000-8000-000000000004");

// The record a stored-host test starts from; the tests later read these two addresses back as the
// "Local network" and "Manual" choices.
NvComputer storedHost(const QList<NvApp>& apps)
{
    NvComputer host;
    host.uuid = kUuid;
    host.name = QStringLiteral("Den");
    host.localAddress = NvEndpoint(QStringLiteral("10.0.0.5"), 47989);
    host.manualAddress = NvEndpoint(QStringLiteral("pc.example"), 47989);
    host.appList = apps;
    return host;
}

// NameRole of every row in row order, so one comparison checks both which apps are shown and their
// order.
QStringList rowNames(const AppModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); row++) {
        names << model.data(model.index(row), AppModel::NameRole).toString();
    }
    return names;
}

// The row of the first argument (the top-left index) of each recorded dataChanged, in emission
// order; tests compare the order, not just the set.
QList<int> changedRows(const QSignalSpy& spy)
{
    QList<int> rows;
    for (const QList<QVariant>& args : spy) {
        rows << args[0].toModelIndex().row();
    }
    return rows;
}

// Each id becomes an app titled "App <id>", e.g. ids {1, 5} give "App 1" and "App 5"; the file
// name lets every restart write its own scenario instead of overwriting the one a running host was
// given.
QString writeScenario(const QTemporaryDir& dir, const QString& name, const QList<int>& ids)
{
    QJsonArray apps;
    for (int id : ids) {
        apps.append(
            QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), QStringLiteral("App %1").arg(id)}});
    }
    const QString path = dir.filePath(name);
    writeFile(path, QJsonDocument(QJsonObject{{QStringLiteral("apps"), apps}}).toJson());
    return path;
}

class AppModelTest : public ::testing::Test
{
protected:
    // A manager over one stored host with these apps, as loaded (state Unknown).
    void loadHost(const QList<NvApp>& apps)
    {
        // The host is stored before the manager is built so that it is among the hosts the manager
        // loads and findComputer can return it.
        m_Services.storeHosts({storedHost(apps)});
        m_Manager = std::make_unique<ComputerManager>(nullptr, m_Services.environment());
        m_Record = m_Manager->findComputer(kUuid);
        // An ASSERT here only leaves this helper; a caller that must stop on it has to check
        // HasFatalFailure itself.
        ASSERT_NE(m_Record, nullptr);
    }

    // Changes the record as a poll would and tells the manager.
    void changeHost(const std::function<void(NvComputer&)>& change)
    {
        {
            // The inner scope releases the write lock before the manager is told, so its reaction
            // to the change does not run while this lock is held.
            QWriteLocker locker(&m_Record->lock);
            change(*m_Record);
        }
        m_Manager->handleComputerStateChanged(m_Record);
    }

    // A paired local test host listing the apps `ids`, and a manager
    // polling it every pollIntervalMs that has its apps already.
    void startLiveHost(const QList<int>& ids, int pollIntervalMs)
    {
        // State and scenario files live in fixture directories that are destroyed after m_Host, so
        // the process never outlives its files.
        m_Options.stateDir = m_State.path();
        m_Options.uuid = kUuid;
        m_Options.pairedWithUs = true;
        m_Options.scenarioFile = writeScenario(m_Files, QStringLiteral("apps0.json"), ids);
        m_Host = std::make_unique<TestHostProcess>(m_Options);
        ASSERT_TRUE(m_Host->started());
        // The record is stored only once the host is up, so it can carry the ports the host
        // reported; the manager is built after that.
        m_Services.storeHosts({storedRecordOf(*m_Host, QStringLiteral("Den"))});
        m_Manager = std::make_unique<ComputerManager>(nullptr, m_Services.environment(pollIntervalMs));
        m_Record = m_Manager->findComputer(kUuid);
        m_Manager->startPolling();
        // Ready once the first poll has filled the record with as many apps as the scenario lists;
        // comparing sizes is enough because the record starts without this list.
        ASSERT_TRUE(waitFor(
            [&] { return readLocked(m_Record, [](const NvComputer& c) { return c.appList.size(); }) == ids.size(); }));
    }

    // The live host goes away and comes back on its ports with the apps `ids`.
    void restartLiveHost(const QList<int>& ids)
    {
        // Reusing the old ports keeps the stored and active addresses valid, so the manager
        // reaches the new process without learning new ports; the scenario files become
        // apps1.json, apps2.json and so on.
        m_Options.httpPort = m_Host->httpPort();
        m_Options.httpsPort = m_Host->httpsPort();
        m_Options.scenarioFile = writeScenario(m_Files, QStringLiteral("apps%1.json").arg(++m_Restarts), ids);
        // The old process is stopped first so its ports are free for the new one.
        m_Host->stop();
        m_Host = std::make_unique<TestHostProcess>(m_Options);
        ASSERT_TRUE(m_Host->started());
    }

    OfflineServices m_Services;
    std::unique_ptr<ComputerManager> m_Manager;
    // Owned by m_Manager; valid only while the manager lives and the host has not been deleted.
    NvComputer* m_Record = nullptr;
    QTemporaryDir m_Files;
    QTemporaryDir m_State;
    TestHostOptions m_Options;
    // Declared last so it is destroyed first: the host process ends before the manager, options
    // and directories go.
    std::unique_ptr<TestHostProcess> m_Host;
    // Numbers the scenario file of each restart.
    int m_Restarts = 0;
};

TEST_F(AppModelTest, FollowsALiveHostsAppsCoversAndDisplays)
{
    if (!testHostAvailable()) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    startLiveHost({1, 2, 3}, 20);
    // startLiveHost may have failed an ASSERT without ending the test, so the test stops here
    // before using the manager.
    ASSERT_FALSE(HasFatalFailure());
    ComputerManager* manager = m_Manager.get();

    AppModel model;
    // Fatal mode aborts the test on the first broken model contract, so every reset and
    // dataChanged below is also checked for consistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Computer index 0 is the only host; false leaves hidden apps out of a new page, as
    // HiddenAppsStayWhileShownAndAreLeftOutOfNewPages shows.
    model.initialize(manager, 0, false);
    EXPECT_EQ(rowNames(model), (QStringList{"App 1", "App 2", "App 3"}));
    EXPECT_EQ(model.roleNames().size(), 7);

    // The first look at a cover starts its download; its end refreshes the row.
    EXPECT_EQ(model.data(model.index(0), AppModel::BoxArtRole).toUrl(),
              QUrl(QStringLiteral("qrc:/res/no_app_image.png")));
    // Exactly one change is expected: the one that ends the cover download started by the data()
    // call above.
    ASSERT_TRUE(waitFor([&] { return changes.size() == 1; }));
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changes[0][2].value<QList<int>>(), QList<int>{AppModel::BoxArtRole});
    const QUrl cover = model.data(model.index(0), AppModel::BoxArtRole).toUrl();
    EXPECT_TRUE(cover.isLocalFile()) << cover.toString().toStdString();
    // Downloaded covers are kept in a directory named after the host's uuid.
    EXPECT_EQ(QFileInfo(cover.toLocalFile()).dir().dirName(), kUuid);

    // A cover that arrives after the user changed the app's flag finds no row.
    {
        LogCapture log;
        changes.clear();
        EXPECT_EQ(model.data(model.index(1), AppModel::BoxArtRole).toUrl(),
                  QUrl(QStringLiteral("qrc:/res/no_app_image.png")));
        // Hiding resets the model while the cover for row 1 is still downloading, so when it
        // arrives its callback only logs a warning and emits no dataChanged.
        model.setAppHidden(1, true);
        EXPECT_TRUE(model.data(model.index(1), AppModel::HiddenRole).toBool());
        ASSERT_TRUE(waitFor([&] { return log.contains(QStringLiteral("App not found for box art callback:")); }));
        EXPECT_TRUE(log.contains(QStringLiteral("W App not found for box art callback: \"App 2\"")));
        EXPECT_EQ(changes.size(), 0);
    }

    // The displays of the host for the chooser, in the host's order.
    const QVariantList displays = model.getDisplayList();
    // The test host reports two displays; they are returned in its order, with index counting from
    // 0.
    ASSERT_EQ(displays.size(), 2);
    const QVariantMap first = displays[0].toMap();
    EXPECT_EQ(first.keys(), (QStringList{"id", "index", "name", "target"}));
    EXPECT_EQ(first.value("name").toString(), QStringLiteral("Test Monitor"));
    EXPECT_EQ(first.value("target").toString(), QStringLiteral("{5d1c2f40-0000-4000-8000-000000000001}"));
    EXPECT_EQ(first.value("id").toString(), QStringLiteral("physical:0:{5d1c2f40-0000-4000-8000-000000000001}"));
    EXPECT_EQ(displays[1].toMap().value("index").toInt(), 1);

    // The host comes back with another app list: the rows follow it.
    resets.clear();
    restartLiveHost({1, 2, 5});
    ASSERT_FALSE(HasFatalFailure());
    // Waiting on the rows rather than on a poll count, since the manager needs a few polls at 20
    // ms to notice the restart.
    ASSERT_TRUE(waitFor([&] { return rowNames(model).contains(QStringLiteral("App 5")); }));
    EXPECT_GE(resets.size(), 1);
    // App 2 stays hidden, and a row because it was one already.
    EXPECT_EQ(rowNames(model), (QStringList{"App 1", "App 2", "App 5"}));
    manager->stopPollingAsync();
}

// A page opened after the host's apps changed shows the cached list at once
// and the host's list as soon as it is fetched: with a poll interval of a
// minute, the next scheduled fetch would be ten minutes away.
TEST_F(AppModelTest, NewPageShowsTheCachedListThenTheHostsOwn)
{
    if (!testHostAvailable()) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    // With a one-minute interval no scheduled poll reaches the restarted host during the test, so
    // any request it answers came from the page.
    startLiveHost({1, 2, 3}, 60000);
    ASSERT_FALSE(HasFatalFailure());
    // Only used in the failure message below.
    const int fetches = m_Host->answered(QStringLiteral("/applist"));
    restartLiveHost({1, 5});
    ASSERT_FALSE(HasFatalFailure());

    AppModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.initialize(m_Manager.get(), 0, false);
    // The cached list from the old host is shown at once, before any fetch.
    EXPECT_EQ(rowNames(model), (QStringList{"App 1", "App 2", "App 3"}));
    EXPECT_TRUE(waitFor(
        [&] {
            return rowNames(model) == QStringList{"App 1", "App 5"};
        },
        20000))
        << rowNames(model).join(", ").toStdString();
    // The restarted host answered that one request: it came from the page.
    EXPECT_TRUE(m_Host->waitForResponses(QStringLiteral("/applist"), 1));
    // The restarted process starts a fresh event log, so its count covers only requests made since
    // the restart.
    EXPECT_EQ(m_Host->answered(QStringLiteral("/applist")), 1) << "fetches before: " << fetches;
    m_Manager->stopPollingAsync();
}

TEST_F(AppModelTest, HiddenAppsStayWhileShownAndAreLeftOutOfNewPages)
{
    // B is stored hidden, so a page that hides hidden apps shows only A and C.
    loadHost({makeApp(1, "A"), makeApp(2, "B", false, false, true), makeApp(3, "C")});
    AppModel model;
    model.initialize(m_Manager.get(), 0, false);
    EXPECT_EQ(rowNames(model), (QStringList{"A", "C"}));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Row 1 of {A, C} is C, which is appList[2]; hiding it resets the model once but leaves it a
    // row, now marked hidden.
    model.setAppHidden(1, true);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(rowNames(model), (QStringList{"A", "C"}));
    EXPECT_TRUE(model.data(model.index(1), AppModel::HiddenRole).toBool());
    // The manager saves the flag with the host.
    EXPECT_TRUE(readLocked(m_Record, [](const NvComputer& c) { return c.appList[2].hidden; }));

    // The same list again changes nothing.
    m_Manager->handleComputerStateChanged(m_Record);
    EXPECT_EQ(resets.size(), 1);

    AppModel newPage;
    newPage.initialize(m_Manager.get(), 0, false);
    // Both hidden apps, B and now C, are left out of a page built after hiding.
    EXPECT_EQ(rowNames(newPage), (QStringList{"A"}));

    AppModel showingHidden;
    showingHidden.initialize(m_Manager.get(), 0, true);
    EXPECT_EQ(rowNames(showingHidden), (QStringList{"A", "B", "C"}));
}

TEST_F(AppModelTest, DirectLaunchIsOneAppAndClearingTouchesOnlyThatApp)
{
    // Two entries share id 4, as a host may list an app twice.
    loadHost({makeApp(1, "A", false, false, false, true), makeApp(4, "D"), makeApp(5, "E"), makeApp(4, "D again")});
    AppModel model;
    model.initialize(m_Manager.get(), 0, false);
    EXPECT_EQ(model.getDirectLaunchAppIndex(), 0);

    auto flags = [&] {
        return readLocked(m_Record, [](const NvComputer& c) {
            QList<bool> f;
            for (const NvApp& app : c.appList) {
                f << app.directLaunch;
            }
            return f;
        });
    };
    // Setting row 1 (id 4) marks both entries that share id 4 and clears A: {false, true, false,
    // true}.
    model.setAppDirectLaunch(1, true);
    EXPECT_EQ(flags(), (QList<bool>{false, true, false, true}));
    EXPECT_EQ(model.getDirectLaunchAppIndex(), 1);
    EXPECT_TRUE(model.data(model.index(1), AppModel::DirectLaunchRole).toBool());

    // E is marked behind the model's back, as a poll could do.
    changeHost([](NvComputer& c) { c.appList[2].directLaunch = true; });
    model.setAppDirectLaunch(1, false);
    // Clearing row 1 clears only that entry: the other id-4 entry and E stay set, and E at row 2
    // is now the direct-launch app.
    EXPECT_EQ(flags(), (QList<bool>{false, false, true, true}));
    EXPECT_EQ(model.getDirectLaunchAppIndex(), 2);
}

TEST_F(AppModelTest, RunningMarksNewAppFirstThenOldApp)
{
    loadHost({makeApp(3, "Three"), makeApp(5, "Five"), makeApp(7, "Seven")});
    // The running game is set before the page opens, so the model starts with row 1 (id 5)
    // running.
    changeHost([](NvComputer& c) { c.currentGameId = 5; });
    AppModel model;
    model.initialize(m_Manager.get(), 0, false);
    EXPECT_EQ(model.getRunningAppId(), 5);
    EXPECT_EQ(model.getRunningAppName(), QStringLiteral("Five"));
    EXPECT_TRUE(model.data(model.index(1), AppModel::RunningRole).toBool());

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    changeHost([](NvComputer& c) { c.currentGameId = 7; });
    // Moving from 5 to 7 marks the new row 2 first, then clears the old row 1, each a
    // RunningRole-only change.
    EXPECT_EQ(changedRows(changes), (QList<int>{2, 1}));
    for (const QList<QVariant>& args : changes) {
        EXPECT_EQ(args[2].value<QList<int>>(), QList<int>{AppModel::RunningRole});
    }
    EXPECT_TRUE(model.data(model.index(2), AppModel::RunningRole).toBool());
    EXPECT_FALSE(model.data(model.index(1), AppModel::RunningRole).toBool());

    changes.clear();
    changeHost([](NvComputer& c) { c.currentGameId = 0; });
    // Going to 0 only clears the old row; the running name becomes a null string.
    EXPECT_EQ(changedRows(changes), (QList<int>{2}));
    EXPECT_EQ(model.getRunningAppId(), 0);
    EXPECT_TRUE(model.getRunningAppName().isNull());

    // From nothing to 7: one notification. The page's re-check finds the same.
    changes.clear();
    {
        // Changed without telling the manager, so only forceSyncCurrentGame can see it.
        QWriteLocker locker(&m_Record->lock);
        m_Record->currentGameId = 7;
    }
    model.forceSyncCurrentGame();
    EXPECT_EQ(changedRows(changes), (QList<int>{2}));
    // A second re-check finds the same game and emits nothing.
    model.forceSyncCurrentGame();
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(AppModelTest, OfflineOrUnpairedHostIsLostAndUnknownIsNot)
{
    struct Case {
        const char* name;
        NvComputer::HostState state;
        NvComputer::PairStatus pairState;
        bool lost;
    };
    // A host is lost when it is offline or not paired; an Unknown state, as right after loading,
    // does not count.
    const Case cases[] = {
        {"offline", NvComputer::HostState::Offline, NvComputer::PairStatus::Paired, true},
        {"unpaired", NvComputer::HostState::Online, NvComputer::PairStatus::NotPaired, true},
        {"state unknown", NvComputer::HostState::Unknown, NvComputer::PairStatus::Unknown, false},
        {"online and paired", NvComputer::HostState::Online, NvComputer::PairStatus::Paired, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadHost({makeApp(3, "Three"), makeApp(5, "Five")});
        AppModel model;
        model.initialize(m_Manager.get(), 0, false);
        QSignalSpy lost(&model, &AppModel::computerLost);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // The same poll also brought a new app and a running game.
        changeHost([&](NvComputer& h) {
            h.state = c.state;
            h.pairState = c.pairState;
            h.appList.append(makeApp(9, "Nine"));
            h.currentGameId = 5;
        });
        EXPECT_EQ(lost.size(), c.lost ? 1 : 0);
        // A lost host changes nothing else.
        EXPECT_EQ(resets.size(), c.lost ? 0 : 1);
        EXPECT_EQ(changes.size(), c.lost ? 0 : 1);
        // Not lost: one reset for the new app list and one dataChanged for the running game.
        EXPECT_EQ(model.rowCount(), c.lost ? 2 : 3);
        // The manager is destroyed so the next case builds its own from the stored hosts.
        m_Manager.reset();
    }
}

TEST_F(AppModelTest, DisplayChoiceOfASession)
{
    loadHost({makeApp(3, "Three"), makeApp(5, "Five")});
    AppModel model;
    model.initialize(m_Manager.get(), 0, false);

    struct Case {
        QString choice;
        QString displayId;
        std::optional<bool> virtualDisplay;
    };
    const QString target = QStringLiteral("{5d1c2f40-0000-4000-8000-000000000001}");
    // Lowercase "vdd" asks for a virtual display without an id; an empty choice asks nothing; any
    // other text, even "VDD" in capitals, is taken as a display id with no virtual display.
    const Case cases[] = {
        {QStringLiteral("vdd"), QString(), true},
        {QString(), QString(), std::nullopt},
        {target, target, false},
        {QStringLiteral("VDD"), QStringLiteral("VDD"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        // Row 1 is "Five" (id 5).
        std::unique_ptr<Session> session(model.createSessionForApp(1, c.choice));
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->computer(), m_Record);
        EXPECT_EQ(session->app(), makeApp(5, "Five"));
        EXPECT_EQ(session->displayId(), c.displayId);
        EXPECT_EQ(session->virtualDisplayRequest(), c.virtualDisplay);
    }
    // Without a choice the session behaves like the empty-choice case.
    std::unique_ptr<Session> plain(model.createSessionForApp(0));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->app().id, 3);
    EXPECT_TRUE(plain->displayId().isEmpty());
    EXPECT_FALSE(plain->virtualDisplayRequest().has_value());
}

TEST_F(AppModelTest, DisplayListIsEmptyWhenTheHostNeverAnswers)
{
    // It accepts connections but never answers, so a request to it can only end by time-out.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    m_Services.portTestResult = 0;
    m_Services.storeHosts({storedHost({makeApp(3, "Three")})});
    HostManagerEnvironment environment = m_Services.environment();
    // A short time-out keeps the test fast.
    environment.displayListTimeoutMs = 300;
    m_Manager = std::make_unique<ComputerManager>(nullptr, environment);
    m_Record = m_Manager->findComputer(kUuid);
    AppModel model;
    model.initialize(m_Manager.get(), 0, false);

    // No active address yet: nothing is asked.
    EXPECT_TRUE(model.getDisplayList().isEmpty());

    {
        QWriteLocker locker(&m_Record->lock);
        // Both the HTTP and the HTTPS ports point at the silent server, so whichever one the
        // display request uses gets no answer.
        m_Record->activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), silent.serverPort());
        m_Record->activeHttpsPort = silent.serverPort();
    }
    LogCapture log;
    EXPECT_TRUE(model.getDisplayList().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Exception in getDisplays()")));
    // It gave up at the time-out, not on an error.
    EXPECT_TRUE(log.contains(QStringLiteral("Aborting timed out request for"))) << log.lines().join('\n').toStdString();
}

TEST_F(AppModelTest, AddressChoiceOfTheHost)
{
    loadHost({makeApp(3, "Three")});
    // The local address is made the active one, so it is reported as "Local network".
    changeHost([](NvComputer& c) { c.activeAddress = c.localAddress; });
    AppModel model;
    model.initialize(m_Manager.get(), 0, false);

    EXPECT_EQ(model.getActiveAddressInfo(),
              (QVariantMap{
                  {"address", "10.0.0.5"}, {"port", 47989}, {"display", "10.0.0.5:47989"}, {"type", "Local network"}}));
    EXPECT_TRUE(model.hasMultipleConnectionAddresses());
    EXPECT_EQ(model.getConnectionAddresses().size(), 3);

    LogCapture log;
    // An empty address or a zero port is refused without a log line; an address that is not one of
    // the host's is refused with a warning.
    EXPECT_FALSE(model.setActiveAddress(QString(), 47989));
    EXPECT_FALSE(model.setActiveAddress(QStringLiteral("pc.example"), 0));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(model.setActiveAddress(QStringLiteral("pc.other"), 47989));
    EXPECT_TRUE(log.contains(QStringLiteral("W Address is not a known address: pc.other:47989")));

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Switching to the manual address succeeds and changes no row.
    EXPECT_TRUE(model.setActiveAddress(QStringLiteral("pc.example"), 47989));
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(model.getActiveAddressInfo().value("type").toString(), QStringLiteral("Manual"));
    // Going back to automatic returns to the local address.
    EXPECT_TRUE(model.resetToAutomaticAddress());
    EXPECT_EQ(model.getActiveAddressInfo().value("display").toString(), QStringLiteral("10.0.0.5:47989"));
}

TEST_F(AppModelTest, StaleIndicesAndADeletedHostWarnOnly)
{
    loadHost({makeApp(3, "Three"), makeApp(5, "Five")});
    LogCapture log;
    {
        AppModel unset;
        // With one host, both -1 and 1 are out of range; each call warns, two in all, and leaves
        // the model without a host.
        for (int index : {-1, 1}) {
            unset.initialize(m_Manager.get(), index, false);
        }
        EXPECT_EQ(log.count(QStringLiteral("W Invalid computer index for AppModel::initialize:")), 2);
        EXPECT_EQ(unset.rowCount(), 0);
        // Without a host everything answers empty.
        EXPECT_TRUE(unset.getConnectionAddresses().isEmpty());
        EXPECT_FALSE(unset.setActiveAddress(QStringLiteral("10.0.0.5"), 47989));
        EXPECT_TRUE(unset.getActiveAddressInfo().isEmpty());
        EXPECT_TRUE(unset.getDisplayList().isEmpty());
        unset.forceSyncCurrentGame();
        unset.quitRunningApp();
    }

    AppModel model;
    model.initialize(m_Manager.get(), 0, false);
    // With two rows, -1 and 2 are both out of range; each of the three methods warns once per
    // index.
    for (int index : {-1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(model.createSessionForApp(index, QStringLiteral("vdd")), nullptr);
        model.setAppHidden(index, true);
        model.setAppDirectLaunch(index, true);
    }
    for (const char* method : {"createSessionForApp", "setAppHidden", "setAppDirectLaunch"}) {
        EXPECT_EQ(log.count(QStringLiteral("W Invalid app index for %1:").arg(QLatin1String(method))), 2) << method;
    }
    const QList<NvApp> unchanged = {makeApp(3, "Three"), makeApp(5, "Five")};
    // None of the invalid calls reached the stored app list.
    EXPECT_EQ(readLocked(m_Record, [](const NvComputer& c) { return c.appList; }), unchanged);

    // The host is deleted while the page is open: the rows answer from the
    // model's own list and nothing reaches the freed record.
    changeHost([](NvComputer& c) { c.currentGameId = 5; });
    // A running game is set first so the check below can show the model keeps its own running mark
    // after the record is gone.
    m_Manager->deleteHost(m_Record);
    // Waits for work the deletion queued on the global thread pool, so the checks below see the
    // host fully removed.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_EQ(m_Manager->findComputer(kUuid), nullptr);
    EXPECT_EQ(rowNames(model), (QStringList{"Three", "Five"}));
    EXPECT_TRUE(model.data(model.index(1), AppModel::RunningRole).toBool());
    EXPECT_EQ(model.data(model.index(0), AppModel::BoxArtRole).toUrl(), BoxArtManager::placeholderUrl());
    EXPECT_EQ(model.createSessionForApp(0), nullptr);
    model.setAppHidden(0, true);
    model.setAppDirectLaunch(0, true);
    model.forceSyncCurrentGame();
    // The freed record is handed back on purpose: the model must not touch a record it no longer
    // holds.
    model.handleComputerStateChanged(m_Record);
    EXPECT_FALSE(model.resetToAutomaticAddress());
    EXPECT_TRUE(model.getActiveAddressInfo().isEmpty());
    EXPECT_TRUE(model.getDisplayList().isEmpty());
}

} // namespace
