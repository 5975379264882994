// The host page's list model over a real host manager: its rows against
// live local test hosts, its roles and details text, the connection-address
// choice, the network test, PINs, and rows handed in after they went stale.
#include "connectiontestservice.h"
#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hosttasks.h"
#include "hostmgmt/models/computermodel.h"
#include "hostmgmt/models/connectionaddresses.h"
#include "hostmgmttest.h"
#include "logcapture.h"
#include "streaming/session/session.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWriteLocker>

#include <gtest/gtest.h>

#include <memory>

#include <zrcore.h>

namespace {

// Two distinct host identities reused across the tests; stored records, test host processes and
// findComputer lookups are all keyed by them.
const QString kUuidA = QStringLiteral("aaaa0001-0000-4000-8000-000000000001");
const QString kUuidB = QStringLiteral("bbbb0002-0000-4000-8000-000000000002");

NvComputer storedHost(const QString& uuid, const QString& name)
{
    NvComputer host;
    host.uuid = uuid;
    host.name = name;
    host.manualAddress = NvEndpoint(QStringLiteral("10.0.0.5"), 47989);
    host.activeAddress = host.manualAddress;
    return host;
}

// Every value a row shows, the details text included.
QVariantMap rowValues(const ComputerModel& model, int row)
{
    // Keys are the role names as Latin-1 strings, so the map compares directly against literal
    // maps such as the one the row lambda below builds.
    QVariantMap values;
    const QHash<int, QByteArray> names = model.roleNames();
    // Each role is read once through the column-0 index of the row, the same way a view would read
    // it.
    for (auto it = names.begin(); it != names.end(); ++it) {
        values.insert(QString::fromLatin1(it.value()), model.data(model.index(row), it.key()));
    }
    return values;
}

class ComputerModelTest : public ::testing::Test
{
protected:
    // The poll interval goes into the environment handed to the manager. The manager gets no
    // preferences object.
    std::unique_ptr<ComputerManager> makeManager(int pollIntervalMs = 200)
    {
        return std::make_unique<ComputerManager>(nullptr, m_Services.environment(pollIntervalMs));
    }

    // The host is told it is paired with us, so its rows report as paired. EXPECT is used rather
    // than ASSERT because gtest's ASSERT macros only work in functions returning void; callers
    // check started() again.
    std::unique_ptr<TestHostProcess> startHost(const QString& uuid, const QString& name)
    {
        auto dir = std::make_unique<QTemporaryDir>();
        TestHostOptions options;
        options.stateDir = dir->path();
        options.uuid = uuid;
        options.name = name;
        options.pairedWithUs = true;
        // The directory moves into the fixture, which outlives the test body's host objects, so
        // each state directory stays in place until its process is gone.
        m_StateDirs.push_back(std::move(dir));
        auto host = std::make_unique<TestHostProcess>(options);
        EXPECT_TRUE(host->started()) << "the test host did not report ready";
        return host;
    }

    // m_StateDirs holds the temporary directories of every host started in this test.
    OfflineServices m_Services;
    std::vector<std::unique_ptr<QTemporaryDir>> m_StateDirs;
};

TEST_F(ComputerModelTest, FollowsTwoLiveHostsThroughAddPollRenameStopAndDelete)
{
    // Skipped, not failed, where the test host binary cannot be found.
    if (!testHostAvailable()) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    // The names are chosen so that the sort order differs from the order of adding: ALPHA-PC is
    // added second but shows at row 0.
    auto beta = startHost(kUuidA, QStringLiteral("beta-pc"));
    auto alpha = startHost(kUuidB, QStringLiteral("ALPHA-PC"));
    ASSERT_TRUE(beta->started() && alpha->started());

    auto manager = makeManager(100);
    ComputerModel model;
    // Fatal mode aborts on any inconsistency in the model's signals or indexes. The tester is
    // attached before initialize so it also checks the first population.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.initialize(manager.get());
    // Nothing is stored in the offline services, so the model starts with no rows.
    EXPECT_EQ(model.rowCount(), 0);

    // The spies are connected after initialize, so they only count changes caused by the steps
    // below.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);

    manager->addNewHostManually(beta->addressText());
    manager->addNewHostManually(alpha->addressText());
    // Manual adds complete asynchronously, so the test polls until both rows exist. The rows
    // arrived through at least one reset, not through inserts.
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 2; }));
    EXPECT_GE(resets.size(), 1);
    auto nameAt = [&](int row) { return model.data(model.index(row), ComputerModel::NameRole).toString(); };
    EXPECT_EQ(nameAt(0), QStringLiteral("ALPHA-PC"));
    EXPECT_EQ(nameAt(1), QStringLiteral("beta-pc"));

    manager->startPolling();
    // Baseline of alpha's answered /serverinfo requests. One more answer than this shows that
    // polling has reached the host.
    const int firstPolls = alpha->answered(QStringLiteral("/serverinfo"));
    ASSERT_TRUE(waitFor([&] { return alpha->answered(QStringLiteral("/serverinfo")) > firstPolls; }));
    for (int row : {0, 1}) {
        EXPECT_TRUE(model.data(model.index(row), ComputerModel::OnlineRole).toBool()) << row;
        EXPECT_FALSE(model.data(model.index(row), ComputerModel::StatusUnknownRole).toBool()) << row;
    }

    // A rename that keeps the order updates one row only.
    resets.clear();
    changes.clear();
    // "Alpha Den" still sorts before "beta-pc". Exactly one dataChanged is expected, with its
    // top-left and bottom-right both at row 0, and no reset.
    model.renameComputer(0, QStringLiteral("Alpha Den"));
    EXPECT_EQ(resets.size(), 0);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changes[0][1].toModelIndex().row(), 0);
    EXPECT_EQ(nameAt(0), QStringLiteral("Alpha Den"));

    // One that moves the host behind the other resets the rows in the new order.
    changes.clear();
    // "zulu" sorts after "beta-pc", so the row would have to move. The model resets instead of
    // emitting dataChanged.
    model.renameComputer(0, QStringLiteral("zulu"));
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(nameAt(0), QStringLiteral("beta-pc"));
    EXPECT_EQ(nameAt(1), QStringLiteral("zulu"));
    // Polls keep the name the user gave.
    const int polls = alpha->answered(QStringLiteral("/serverinfo"));
    // Waiting for two more answers rather than one leaves time for a poll result to be applied
    // before the user-given name is checked again.
    ASSERT_TRUE(waitFor([&] { return alpha->answered(QStringLiteral("/serverinfo")) >= polls + 2; }));
    EXPECT_EQ(nameAt(1), QStringLiteral("zulu"));

    // Once the host process stops, polls to it fail. The row turns offline but its status stays
    // known.
    alpha->stop();
    ASSERT_TRUE(waitFor([&] { return !model.data(model.index(1), ComputerModel::OnlineRole).toBool(); }));
    EXPECT_FALSE(model.data(model.index(1), ComputerModel::StatusUnknownRole).toBool());

    // The raw pointer is kept only so that it can be handed back after the record has been freed.
    // The test never dereferences it.
    NvComputer* deleted = manager->findComputer(alpha->uuid());
    // The row leaves the model at once; the rowsRemoved arguments are parent, first and last, so
    // index 1 is the first removed row. The manager drops the record asynchronously, hence the
    // wait below.
    model.deleteComputer(1);
    ASSERT_EQ(removals.size(), 1);
    EXPECT_EQ(removals[0][1].toInt(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    ASSERT_TRUE(waitFor([&] { return manager->findComputer(alpha->uuid()) == nullptr; }));
    // The rows match the manager again: a change of the other host is one row.
    resets.clear();
    changes.clear();
    // With the rows in step with the manager again, a rename of the remaining host gives one
    // dataChanged and no reset.
    model.renameComputer(0, QStringLiteral("beta den"));
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(nameAt(0), QStringLiteral("beta den"));
    // A change queued for the deleted record before it was freed is dropped.
    model.handleComputerStateChanged(deleted);
    EXPECT_EQ(model.rowCount(), 1);
    // Polling is stopped before the manager and the host processes go out of scope.
    manager->stopPollingAsync();
}

TEST_F(ComputerModelTest, RolesAndDetailsFollowTheRecord)
{
    // The pair name is saved per UUID by a static call, not on the record. It is cleared here so
    // nothing left from an earlier run shows in the details.
    m_Services.storeHosts({storedHost(kUuidA, QStringLiteral("Den"))});
    NvComputer::savePairName(kUuidA, QString());
    auto manager = makeManager();
    ComputerModel model;
    model.initialize(manager.get());
    ASSERT_EQ(model.rowCount(), 1);
    NvComputer* record = manager->findComputer(kUuidA);

    // currentGameId defaults to 7, so only the case without a running game sets it to 0.
    struct Case {
        const char* name;
        NvComputer::HostState state;
        NvComputer::PairStatus pairState;
        QByteArray mac;
        QString ipv6;
        QString pairName;
        QVariantMap expected;
        int currentGameId = 7;
    };
    // The placeholders are %1 status, %2 pair name, %3 IPv6, %4 MAC, %5 pair state, %6 running
    // game and %7 HTTPS port. The cases never set local or remote addresses, so those always read
    // "Not reported".
    const QString common = QStringLiteral("Name: Den\nStatus: %1\nActive Address: 10.0.0.5:47989\n"
                                          "UUID: aaaa0001-0000-4000-8000-000000000001\nPair Name: %2\n"
                                          "Local Address: Not reported\nRemote Address: Not reported\n"
                                          "IPv6 Address: %3\nManual Address: 10.0.0.5:47989\n"
                                          "MAC Address: %4\nPair State: %5\nRunning Game ID: %6\n"
                                          "HTTPS Port: %7");
    // busy is true by default because game 7 runs. serverSupported is always true because every
    // case sets it.
    auto row = [](bool online, bool paired, bool wakeable, bool unknown, const QString& details) {
        return QVariantMap{{QStringLiteral("name"), QStringLiteral("Den")},
                           {QStringLiteral("online"), online},
                           {QStringLiteral("paired"), paired},
                           {QStringLiteral("busy"), true},
                           {QStringLiteral("wakeable"), wakeable},
                           {QStringLiteral("statusUnknown"), unknown},
                           {QStringLiteral("serverSupported"), true},
                           {QStringLiteral("details"), details}};
    };
    // Six raw bytes; the details text shows them as colon-separated lowercase hex pairs,
    // 00:1a:2b:3c:4d:5e.
    const QByteArray mac = QByteArray::fromHex("001a2b3c4d5e");
    // wakeable follows whether a MAC is present: it is false only in the case without one. While
    // offline or unknown, the pair name, running game and HTTPS port read "Unknown", even though
    // activeHttpsPort is set to 47984. An IPv6 literal is shown in brackets with its port.
    const Case cases[] = {
        {"online paired with MAC and no IPv6", NvComputer::HostState::Online, NvComputer::PairStatus::Paired, mac,
         QString(), QStringLiteral("my laptop"),
         row(true, true, true, false,
             common.arg("Online", "my laptop", "Not reported", "00:1a:2b:3c:4d:5e", "Paired", "7", "47984"))},
        // An online host that sent no running game: nothing made up.
        {"online without a running game", NvComputer::HostState::Online, NvComputer::PairStatus::Paired, mac, QString(),
         QStringLiteral("my laptop"),
         [&] {
             // Not busy either: no game runs.
             QVariantMap values = row(true, true, true, false,
                                      common.arg("Online", "my laptop", "Not reported", "00:1a:2b:3c:4d:5e", "Paired",
                                                 "Not reported", "47984"));
             // With game id 0 the row is not busy, while it is still online and paired.
             values[QStringLiteral("busy")] = false;
             return values;
         }(),
         0},
        {"offline unpaired without MAC", NvComputer::HostState::Offline, NvComputer::PairStatus::NotPaired,
         QByteArray(), QStringLiteral("2001:db8::20"), QString(),
         row(false, false, false, false,
             common.arg("Offline", "Unknown", "[2001:db8::20]:47989", "Unknown", "Unpaired", "Unknown", "Unknown"))},
        {"unknown state as loaded", NvComputer::HostState::Unknown, NvComputer::PairStatus::Unknown, mac, QString(),
         QString(),
         row(false, false, true, true,
             common.arg("Unknown", "Unknown", "Not reported", "00:1a:2b:3c:4d:5e", "Unknown", "Unknown", "Unknown"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The record's fields are written under its own write lock, since the manager reads
            // records from other threads.
            QWriteLocker locker(&record->lock);
            record->state = c.state;
            record->pairState = c.pairState;
            record->macAddress = c.mac;
            // An empty IPv6 string means no address at all, which the details text shows as "Not
            // reported".
            record->ipv6Address = c.ipv6.isEmpty() ? NvEndpoint() : NvEndpoint(c.ipv6, 47989);
            // Each case sets every field it varies, so no case depends on the one before it.
            record->activeAddress = record->manualAddress;
            record->currentGameId = c.currentGameId;
            record->activeHttpsPort = 47984;
            record->serverSupported = true;
        }
        // The pair name is saved outside the record's lock, through the same static call used
        // before loading.
        NvComputer::savePairName(kUuidA, c.pairName);
        const QVariantMap values = rowValues(model, 0);
        // The details text is printed on failure because a map diff of multi-line text is hard to
        // read.
        EXPECT_EQ(values, c.expected) << values.value(QStringLiteral("details")).toString().toStdString();
    }
    // Qt::UserRole is 256, so the eight roles run from name at 256 to details at 263. DisplayRole
    // is not served at all.
    EXPECT_EQ(model.roleNames().size(), 8);
    EXPECT_EQ(model.roleNames().value(256), QByteArray("name"));
    EXPECT_EQ(model.roleNames().value(263), QByteArray("details"));
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
}

TEST(ComputerModelPin, FourDigitsAlwaysWithLeadingZeros)
{
    ComputerModel model;
    const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    // A thousand draws make a missed zero padding or a five-digit value likely to show up.
    for (int i = 0; i < 1000; i++) {
        const QString pin = model.generatePinString();
        ASSERT_TRUE(fourDigits.match(pin).hasMatch()) << pin.toStdString();
    }
    // formatPin pads to four digits: 42 becomes "0042", 0 becomes "0000", and 9999 stays as it is.
    EXPECT_EQ(ComputerModel::formatPin(42), QStringLiteral("0042"));
    EXPECT_EQ(ComputerModel::formatPin(0), QStringLiteral("0000"));
    EXPECT_EQ(ComputerModel::formatPin(9999), QStringLiteral("9999"));
}

// The automatic entry heads every list. It is active unless an address is pinned, and unlike real
// addresses it carries no isTested key.
QVariantMap autoEntry(bool active)
{
    return {{QStringLiteral("address"), QString()},
            {QStringLiteral("port"), 0},
            {QStringLiteral("display"), QStringLiteral("Auto (default)")},
            {QStringLiteral("type"), QStringLiteral("Automatic selection with fallback")},
            {QStringLiteral("isActive"), active},
            {QStringLiteral("isAuto"), true}};
}

// display brackets IPv6 literals, and type names where the address came from. isActive is only
// true for a pinned address.
QVariantMap addressEntry(const QString& host, int port, const QString& display, const QString& type, bool active,
                         bool tested)
{
    return {{QStringLiteral("address"), host},    {QStringLiteral("port"), port},
            {QStringLiteral("display"), display}, {QStringLiteral("type"), type},
            {QStringLiteral("isActive"), active}, {QStringLiteral("isAuto"), false},
            {QStringLiteral("isTested"), tested}};
}

TEST(ConnectionAddressList, EntriesLabelsPinAndReset)
{
    const NvEndpoint manual(QStringLiteral("10.0.0.5"), 47989);
    const NvEndpoint v6(QStringLiteral("fe80::1"), 47989);
    const NvEndpoint named(QStringLiteral("pc.local"), 47989);
    const NvEndpoint elsewhere(QStringLiteral("192.0.2.9"), 47989);

    struct Case {
        const char* name;
        std::function<void(NvComputer&)> setUp;
        // act may be null, for cases that only check the list built from the set-up record.
        std::function<void(NvComputer*)> act; // may be null
        QVariantList expected;
    };
    const Case cases[] = {
        {"manual address only",
         [&](NvComputer& c) {
             c.manualAddress = manual;
             c.activeAddress = manual;
             // The manual address is listed as tested, so its entry has isTested true.
             c.testedAddresses = {manual};
         },
         nullptr,
         {autoEntry(true), addressEntry("10.0.0.5", 47989, "10.0.0.5:47989", "Manual", false, true)}},
        {"same address as local and manual",
         [&](NvComputer& c) {
             // Local and manual hold the same endpoint: the list has one entry, labelled "Local
             // network".
             c.localAddress = manual;
             c.manualAddress = manual;
             c.activeAddress = manual;
         },
         nullptr,
         {autoEntry(true), addressEntry("10.0.0.5", 47989, "10.0.0.5:47989", "Local network", false, false)}},
        {"IPv6 literal and a name",
         [&](NvComputer& c) {
             // The IPv6 entry comes before the manual one.
             c.ipv6Address = v6;
             c.manualAddress = named;
         },
         nullptr,
         {autoEntry(true), addressEntry("fe80::1", 47989, "[fe80::1]:47989", "IPv6 network", false, false),
          addressEntry("pc.local", 47989, "pc.local:47989", "Manual", false, false)}},
        {"pin of an unknown address changes nothing",
         [&](NvComputer& c) {
             c.manualAddress = manual;
             c.activeAddress = manual;
         },
         [&](NvComputer* c) {
             // An address the record does not have is UnknownAddress. A zero port, an empty host
             // or a port above 65535 is InvalidInput. None of these sets a preferred address.
             EXPECT_EQ(pinConnectionAddress(c, QStringLiteral("10.0.0.6"), 47989), AddressChoice::UnknownAddress);
             EXPECT_EQ(pinConnectionAddress(c, QStringLiteral("10.0.0.5"), 0), AddressChoice::InvalidInput);
             EXPECT_EQ(pinConnectionAddress(c, QString(), 47989), AddressChoice::InvalidInput);
             EXPECT_EQ(pinConnectionAddress(c, QStringLiteral("10.0.0.5"), 47989 + 65536), AddressChoice::InvalidInput);
             EXPECT_TRUE(c->preferredAddress.isNull());
         },
         {autoEntry(true), addressEntry("10.0.0.5", 47989, "10.0.0.5:47989", "Manual", false, false)}},
        {"pinned address comes first and is active",
         [&](NvComputer& c) {
             c.localAddress = manual;
             c.ipv6Address = v6;
             c.activeAddress = manual;
         },
         [&](NvComputer* c) {
             // The pinned address moves to just after the automatic entry and is the only active
             // entry. The automatic entry turns inactive and activeAddress follows the pin.
             EXPECT_EQ(pinConnectionAddress(c, QStringLiteral("fe80::1"), 47989), AddressChoice::Pinned);
             EXPECT_EQ(c->activeAddress, v6);
         },
         {autoEntry(false), addressEntry("fe80::1", 47989, "[fe80::1]:47989", "IPv6 network", true, false),
          addressEntry("10.0.0.5", 47989, "10.0.0.5:47989", "Local network", false, false)}},
        {"pin then reset returns to the local address",
         [&](NvComputer& c) {
             c.localAddress = manual;
             c.ipv6Address = v6;
             c.activeAddress = manual;
         },
         [&](NvComputer* c) {
             pinConnectionAddress(c, QStringLiteral("fe80::1"), 47989);
             // Reset reports success and puts activeAddress back on the local address. The list
             // returns to local-first order with the automatic entry active.
             EXPECT_TRUE(c->resetToAutomaticAddress());
             EXPECT_EQ(c->activeAddress, manual);
         },
         {autoEntry(true), addressEntry("10.0.0.5", 47989, "10.0.0.5:47989", "Local network", false, false),
          addressEntry("fe80::1", 47989, "[fe80::1]:47989", "IPv6 network", false, false)}},
        {"active address of no known origin",
         [&](NvComputer& c) {
             // The active address matches no known source, so it is listed as "Other network"
             // ahead of the manual one. It is not marked active, because nothing is pinned.
             c.activeAddress = elsewhere;
             c.manualAddress = manual;
             c.testedAddresses = {elsewhere};
         },
         nullptr,
         {autoEntry(true), addressEntry("192.0.2.9", 47989, "192.0.2.9:47989", "Other network", false, true),
          addressEntry("10.0.0.5", 47989, "10.0.0.5:47989", "Manual", false, false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh record, so pins never carry over between cases.
        NvComputer record;
        c.setUp(record);
        if (c.act) {
            c.act(&record);
        }
        EXPECT_EQ(connectionAddressList(&record), c.expected);
    }
    // A null record gives an empty list rather than just the automatic entry.
    EXPECT_TRUE(connectionAddressList(nullptr).isEmpty());
}

TEST_F(ComputerModelTest, AddressMethodsCheckRowAndAddress)
{
    m_Services.storeHosts({storedHost(kUuidA, QStringLiteral("Den")), storedHost(kUuidB, QStringLiteral("Study"))});
    auto manager = makeManager();
    ComputerModel model;
    model.initialize(manager.get());
    ASSERT_EQ(model.rowCount(), 2);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    LogCapture log;
    EXPECT_FALSE(model.setActiveAddressForComputer(7, QStringLiteral("10.0.0.5"), 47989));
    EXPECT_TRUE(log.contains(QStringLiteral("W Invalid computer index for setActiveAddressForComputer: 7")))
        << log.lines().join('\n').toStdString();
    EXPECT_FALSE(model.setActiveAddressForComputer(0, QString(), 47989));
    EXPECT_TRUE(log.contains(QStringLiteral("W Invalid address for setActiveAddressForComputer: \"\" 47989")))
        << log.lines().join('\n').toStdString();
    EXPECT_FALSE(model.setActiveAddressForComputer(0, QStringLiteral("10.0.0.6"), 47989));
    EXPECT_TRUE(log.contains(QStringLiteral("W Address is not a known address: 10.0.0.6:47989")));
    EXPECT_EQ(changes.size(), 0);

    // A successful pin emits dataChanged for that row only.
    EXPECT_TRUE(model.setActiveAddressForComputer(1, QStringLiteral("10.0.0.5"), 47989));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 1);
    // The list has two entries, the automatic one and 10.0.0.5. One real address does not count as
    // multiple.
    EXPECT_EQ(model.getConnectionAddressesForComputer(1).size(), 2);
    EXPECT_FALSE(model.hasMultipleConnectionAddresses(1));
    // Resetting emits a second dataChanged.
    EXPECT_TRUE(model.resetToAutomaticAddressForComputer(1));
    EXPECT_EQ(changes.size(), 2);

    // -1 and 2 both fall outside the two rows. Each rejected call logs its own method name.
    EXPECT_TRUE(model.getConnectionAddressesForComputer(-1).isEmpty());
    EXPECT_FALSE(model.hasMultipleConnectionAddresses(2));
    EXPECT_FALSE(model.resetToAutomaticAddressForComputer(2));
    for (const char* method : {"getConnectionAddressesForComputer: -1", "hasMultipleConnectionAddresses: 2",
                               "resetToAutomaticAddressForComputer: 2"}) {
        EXPECT_TRUE(log.contains(QStringLiteral("W Invalid computer index for ") + QLatin1String(method))) << method;
    }
}

TEST_F(ComputerModelTest, StaleRowsWarnAndChangeNothing)
{
    m_Services.storeHosts({storedHost(kUuidA, QStringLiteral("Den")), storedHost(kUuidB, QStringLiteral("Study"))});
    auto manager = makeManager();
    ComputerModel model;
    model.initialize(manager.get());
    ASSERT_EQ(model.rowCount(), 2);
    {
        // Host A gets running game 3 and a matching app, under the record's lock, for the session
        // checks at the end.
        QWriteLocker locker(&manager->findComputer(kUuidA)->lock);
        manager->findComputer(kUuidA)->currentGameId = 3;
        manager->findComputer(kUuidA)->appList = {makeApp(3, QStringLiteral("Racer"))};
    }
    QSignalSpy pairings(&model, &ComputerModel::pairingCompleted);
    // A second page still shows the host this one deletes.
    ComputerModel otherPage;
    // A second model over the same manager. It gets no row removal from the deletion below.
    otherPage.initialize(manager.get());

    // Row 1 is deleted a moment ago; afterwards it is past the end.
    model.deleteComputer(1);
    ASSERT_EQ(model.rowCount(), 1);
    // The manager finishes the removal on the global pool. Waiting for the pool ensures the record
    // is gone before anything is probed.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_EQ(manager->findComputer(kUuidB), nullptr);

    // The other page's row now names a freed record: it answers nothing and
    // touches nothing (AddressSanitizer would stop a read of it).
    ASSERT_EQ(otherPage.rowCount(), 2);
    EXPECT_FALSE(otherPage.data(otherPage.index(1), ComputerModel::NameRole).isValid());
    EXPECT_FALSE(otherPage.data(otherPage.index(1), ComputerModel::DetailsRole).isValid());
    otherPage.renameComputer(1, QStringLiteral("renamed"));
    otherPage.wakeComputer(1);
    EXPECT_EQ(otherPage.createSessionForCurrentGame(1), nullptr);
    EXPECT_TRUE(otherPage.getConnectionAddressesForComputer(1).isEmpty());
    EXPECT_FALSE(otherPage.setActiveAddressForComputer(1, QStringLiteral("10.0.0.5"), 47989));
    EXPECT_FALSE(otherPage.resetToAutomaticAddressForComputer(1));
    otherPage.deleteComputer(1);
    EXPECT_EQ(otherPage.rowCount(), 1);

    LogCapture log;
    // With one row left, -1, 1 and 5 are all invalid. Each method therefore logs exactly three
    // warnings and leaves the row count and name alone.
    for (int row : {-1, 1, 5}) {
        SCOPED_TRACE(row);
        model.deleteComputer(row);
        model.pairComputer(row, QStringLiteral("1234"));
        model.wakeComputer(row);
        model.renameComputer(row, QStringLiteral("renamed"));
        EXPECT_EQ(model.createSessionForCurrentGame(row), nullptr);
    }
    EXPECT_EQ(model.rowCount(), 1);
    for (const char* method :
         {"deleteComputer", "pairComputer", "wakeComputer", "renameComputer", "createSessionForCurrentGame"}) {
        EXPECT_EQ(log.count(QStringLiteral("W Invalid computer index for %1:").arg(QLatin1String(method))), 3)
            << method;
    }
    EXPECT_EQ(model.data(model.index(0), ComputerModel::NameRole).toString(), QStringLiteral("Den"));
    // A zero wait runs queued events, so a pairing result queued by the invalid pairComputer calls
    // would be counted here.
    QTest::qWait(0);
    EXPECT_EQ(pairings.size(), 0);

    // A valid row that runs a game gives a session for it; one that runs none gives none.
    std::unique_ptr<Session> session(model.createSessionForCurrentGame(0));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->app().name, QStringLiteral("Racer"));
    EXPECT_EQ(session->computer(), manager->findComputer(kUuidA));
    EXPECT_TRUE(session->displayId().isEmpty());
    EXPECT_FALSE(session->virtualDisplayRequest().has_value());
    {
        QWriteLocker locker(&manager->findComputer(kUuidA)->lock);
        // With no game running, no session is created for the row.
        manager->findComputer(kUuidA)->currentGameId = 0;
    }
    EXPECT_EQ(model.createSessionForCurrentGame(0), nullptr);
}

TEST(ComputerModelPairing, CompletionBecomesUndefinedOrTheText)
{
    ComputerModel model;
    QSignalSpy completed(&model, &ComputerModel::pairingCompleted);
    // An empty error text completes as an invalid QVariant, while a non-empty text is passed
    // through unchanged. The spy stores the signal's QVariant inside another QVariant, hence the
    // value<QVariant>() call.
    model.handlePairingCompleted(nullptr, QString());
    model.handlePairingCompleted(nullptr, QStringLiteral("Pairing failed. Please try again."));
    ASSERT_EQ(completed.size(), 2);
    EXPECT_FALSE(completed[0][0].value<QVariant>().isValid());
    EXPECT_EQ(completed[1][0].value<QVariant>().toString(), QStringLiteral("Pairing failed. Please try again."));
}

} // namespace

namespace {

// The network test runs on a pool thread and reaches the test service only
// inside the namespace, where the streaming ports are free.
class ComputerModelConnectionTest : public ::testing::Test
{
protected:
    // Runs the host page's test with the given outbound test and waits for its result.
    QList<QVariant> runTest(std::function<int()> test)
    {
        OfflineServices services;
        HostManagerEnvironment environment = services.environment();
        // This replaces the outbound port test. An empty function stands for a build without that
        // test.
        environment.testAllStreamingPorts = std::move(test);
        ComputerManager manager(nullptr, environment);
        ComputerModel model;
        model.initialize(&manager);
        QSignalSpy completed(&model, &ComputerModel::connectionTestCompleted);
        // The row does not matter, not even an invalid one.
        model.testConnectionForComputer(-5);
        // An empty result on timeout makes the caller's size check fail instead of indexing past
        // the end.
        if (!waitFor([&] { return completed.size() == 1; })) {
            return {};
        }
        return completed[0];
    }
};

TEST_F(ComputerModelConnectionTest, BlockedPortsAndTheTestThatCannotRun)
{
    zrtest::NetworkNamespace ns;
    // Creating a network namespace needs root, so without it this test fails here.
    ASSERT_TRUE(ns.ready()) << "could not create a network namespace (root needed)";
    std::unique_ptr<zrtest::TestService> service;
    // The reference port answers; TCP 47989 and UDP 47998 have no listener.
    ns.run([&] {
        // The service is created inside the namespace so that its listeners exist there and not on
        // the host's network.
        service =
            std::make_unique<zrtest::TestService>(std::vector<uint16_t>{443, 47984, 48010},
                                                  std::vector<uint16_t>{47999, 48000, 48010}, std::vector<uint16_t>{});
    });

    struct Case {
        const char* name;
        const char* server; // null: this build has no test
        int result;
        QString blockedPorts;
    };
    // 0x102 is the bit set for the two ports without listeners. An unresolvable server name and a
    // missing test both give -1, with no blocked-port text.
    const Case cases[] = {
        {"two ports closed", "127.0.0.1", 0x102, QStringLiteral("TCP 47989\nUDP 47998")},
        {"server name not resolved", "connection-test.invalid", -1, QString()},
        {"test switched off", nullptr, -1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<int()> test;
        if (c.server != nullptr) {
            // The server name is captured by value. The connectivity call runs inside the
            // namespace on whichever thread calls the test, and -100 remains only if run never
            // calls the lambda.
            test = [&ns, server = c.server] {
                int result = -100;
                ns.run([&] { result = ZrTestClientConnectivity(server, 443, 0xFFFFFFFFu); });
                return result;
            };
        }
        const QList<QVariant> completed = runTest(test);
        ASSERT_EQ(completed.size(), 2);
        EXPECT_EQ(completed[0].toInt(), c.result);
        EXPECT_EQ(completed[1].toString(), c.blockedPorts);
    }
}

TEST(BlockedPortsText, OneLinePerBitFromTheLowest)
{
    // Bits are read from the lowest: 0x102 has bits 1 and 8, giving TCP 47989 and UDP 47998.
    // 0x0F07 has bits 0, 1, 2 and 8 to 11, giving the seven lines in that order.
    EXPECT_EQ(blockedPortsText(0x102), QStringLiteral("TCP 47989\nUDP 47998"));
    EXPECT_EQ(blockedPortsText(0x0F07),
              QStringLiteral("TCP 47984\nTCP 47989\nTCP 48010\nUDP 47998\nUDP 47999\nUDP 48000\nUDP 48010"));
    // Zero and negative results give no text.
    EXPECT_TRUE(blockedPortsText(0).isEmpty());
    EXPECT_TRUE(blockedPortsText(-1).isEmpty());
}

} // namespace
