// Pairing, wake and discovery adds: the pairing texts for every outcome,
// real PIN pairing with a local test host, wake work in the background, and
// hosts handed over by local-network discovery (IPv4 first, then IPv6).
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmttest.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWriteLocker>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class HostTasksTest : public ::testing::Test
{
protected:
    std::unique_ptr<TestHostProcess> startHost(TestHostOptions options)
    {
        if (!testHostAvailable()) {
            return nullptr;
        }
        auto dir = std::make_unique<QTemporaryDir>();
        options.stateDir = dir->path();
        m_StateDirs.push_back(std::move(dir));
        return std::make_unique<TestHostProcess>(options);
    }

    OfflineServices m_Services;
    std::vector<std::unique_ptr<QTemporaryDir>> m_StateDirs;
};

// Each case builds its own manager from the one stored host, sets the host's running game, runs a
// pairing whose stub returns or throws, and checks the text sent with pairingCompleted.
TEST_F(HostTasksTest, PairingOutcomesBecomeTheirTexts)
{
    NvComputer stored;
    stored.uuid = QStringLiteral("0a0b");
    stored.name = QStringLiteral("Den");
    m_Services.storeHosts({stored});

    using Pairing = std::function<HostPairingResult()>;
    struct Case {
        Pairing pair;
        int runningGame;
        QString text; // null: paired
    };
    // A Failed result gives the generic text when currentGameId is 0 and the session-running text
    // when it is 3. A std::runtime_error also falls back to the generic text. Only the HTTP and
    // network exceptions carry their own message and code into the text.
    const Case cases[] = {
        {[] { return HostPairingResult::Paired; }, 0, QString()},
        {[] { return HostPairingResult::PinWrong; }, 0,
         QStringLiteral("The PIN from the PC didn't match. Please try again.")},
        {[] { return HostPairingResult::Failed; }, 0, QStringLiteral("Pairing failed. Please try again.")},
        {[] { return HostPairingResult::Failed; }, 3,
         QStringLiteral("You cannot pair while a previous session is still running on the host PC. Quit "
                        "any running games or reboot the host PC, then try pairing again.")},
        {[] { return HostPairingResult::AlreadyInProgress; }, 0,
         QStringLiteral("Another pairing attempt is already in progress.")},
        {[]() -> HostPairingResult { throw GfeHttpResponseException(401, QStringLiteral("Denied")); }, 0,
         QStringLiteral("GeForce Experience returned error: Denied (Error 401)")},
        {[]() -> HostPairingResult {
             // QNetworkReply::TimeoutError has the value 4, which is why the expected text ends in
             // "(Error 4)".
             throw QtNetworkReplyException(QNetworkReply::TimeoutError, QStringLiteral("Request timed out"));
         },
         0, QStringLiteral("Request timed out (Error 4)")},
        {[]() -> HostPairingResult { throw std::runtime_error("Unable to load certificate"); }, 0,
         QStringLiteral("Pairing failed. Please try again.")},
    };
    for (const Case& c : cases) {
        HostManagerEnvironment environment = m_Services.environment();
        // The stub captures c by reference; this holds because each iteration waits for
        // pairingCompleted before c goes out of scope.
        environment.pairWithPin = [&c](NvComputer*, const QString& pin, QSslCertificate&) {
            EXPECT_EQ(pin, QStringLiteral("4321"));
            return c.pair();
        };
        ComputerManager manager(nullptr, environment);
        NvComputer* record = manager.computerList().first();
        {
            // The write lock is taken because the record is also read by the pairing work, which
            // runs off the test thread.
            QWriteLocker locker(&record->lock);
            record->currentGameId = c.runningGame;
        }
        // The spy is attached before startPairing, so a completion that arrives quickly is still
        // counted.
        QSignalSpy completed(&manager, &ComputerManager::pairingCompleted);
        manager.startPairing(record, QStringLiteral("4321"));
        ASSERT_TRUE(waitFor([&] { return completed.size() == 1; }));
        EXPECT_EQ(completed[0][0].value<NvComputer*>(), record);
        const QString text = completed[0][1].toString();
        // QString equality treats null and empty as equal, so this line tells a success (null
        // text) apart from an empty error text that the next line alone would accept.
        EXPECT_EQ(text.isNull(), c.text.isNull()) << text.toStdString();
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(HostTasksTest, PinPairingWithTheTestHostPinsAndSavesItsCertificate)
{
    TestHostOptions options;
    auto host = startHost(options);
    if (!host) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    ASSERT_TRUE(host->started());

    // The offline environment is kept except for pairing, which goes back to the standard
    // implementation so the PIN exchange really reaches the test host.
    HostManagerEnvironment environment = m_Services.environment(100);
    environment.pairWithPin = HostManagerEnvironment::standard().pairWithPin;
    auto manager = std::make_unique<ComputerManager>(nullptr, environment);
    QSignalSpy added(manager.get(), &ComputerManager::computerAddCompleted);
    // The host enters the list through a manual add, and the test waits for that add to complete
    // before looking it up by the host's uuid.
    manager->addNewHostManually(host->addressText());
    ASSERT_TRUE(waitFor([&] { return added.size() == 1; }));
    NvComputer* record = manager->findComputer(host->uuid());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.pairState; }), NvComputer::PairStatus::NotPaired);

    QSignalSpy paired(manager.get(), &ComputerManager::pairingCompleted);
    // A wrong PIN ends with the mismatch text and stores no certificate. The next attempt with
    // 1234 pins the host's certificate on the record.
    manager->startPairing(record, QStringLiteral("9999"));
    ASSERT_TRUE(waitFor([&] { return paired.size() == 1; }));
    EXPECT_EQ(paired[0][1].toString(), QStringLiteral("The PIN from the PC didn't match. Please try again."));
    EXPECT_TRUE(readLocked(record, [](const NvComputer& c) { return c.serverCert; }).isNull());

    manager->startPairing(record, QStringLiteral("1234"));
    ASSERT_TRUE(waitFor([&] { return paired.size() == 2; }));
    EXPECT_TRUE(paired[1][1].toString().isNull()) << paired[1][1].toString().toStdString();
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.serverCert; }), host->cert());

    // Now paired, polling sees it and lists the apps over pinned HTTPS.
    manager->startPolling();
    // Polling only fills the app list after pairing; the test waits until all four of the test
    // host's apps are listed.
    ASSERT_TRUE(waitFor([&] { return readLocked(record, [](const NvComputer& c) { return c.appList.size(); }) == 4; }));
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.pairState; }), NvComputer::PairStatus::Paired);
    manager->stopPollingAsync();

    // The first manager is destroyed before a second one is built from the same services. The
    // reloaded record still has the certificate, which shows the pairing was saved and not only
    // held in memory.
    manager.reset();
    ComputerManager reloaded(nullptr, m_Services.environment());
    ASSERT_EQ(reloaded.computerList().size(), 1);
    EXPECT_EQ(reloaded.computerList().first()->serverCert, host->cert());
}

TEST_F(HostTasksTest, WakeRunsInTheBackgroundForKnownHostsOnly)
{
    NvComputer stored;
    stored.uuid = QStringLiteral("0a0b");
    stored.macAddress = QByteArray::fromHex("001a2b3c4d5e");
    m_Services.storeHosts({stored});

    // The counter is atomic and completion is signalled by a semaphore because the wake stub runs
    // on a background thread.
    std::atomic<int> wakes{0};
    QSemaphore done;
    HostManagerEnvironment environment = m_Services.environment();
    environment.wakeHost = [&](NvComputer* computer) {
        EXPECT_EQ(readLocked(computer, [](const NvComputer& c) { return c.macAddress; }),
                  QByteArray::fromHex("001a2b3c4d5e"));
        wakes++;
        done.release();
        return true;
    };
    ComputerManager manager(nullptr, environment);
    NvComputer stranger;
    // This record was never stored in the manager, so waking it must not reach the stub. Only the
    // known host's wake releases the semaphore, so the count stays at 1.
    manager.wakeHost(&stranger);
    manager.wakeHost(manager.computerList().first());
    // The test waits at most 30 seconds for the background wake before it fails.
    ASSERT_TRUE(done.tryAcquire(1, 30000));
    EXPECT_EQ(wakes.load(), 1);
}

// A deletion waits for the pool work that still holds the record.
TEST_F(HostTasksTest, DeletionWaitsForAPairingThatUsesTheHost)
{
    NvComputer stored;
    stored.uuid = QStringLiteral("0a0b");
    stored.name = QStringLiteral("Den");
    m_Services.storeHosts({stored});
    // A pair name is saved under the host's uuid so the test can see when deletion clears it.
    NvComputer::savePairName(stored.uuid, QStringLiteral("laptop"));

    QSemaphore pairingStarted;
    QSemaphore finishPairing;
    std::atomic<bool> pairNameKeptWhilePairing{false};
    HostManagerEnvironment environment = m_Services.environment();
    // The stub signals that pairing has started and then blocks until the test releases it. This
    // keeps the record in use by pool work while the host is deleted.
    environment.pairWithPin = [&](NvComputer* computer, const QString&, QSslCertificate&) {
        pairingStarted.release();
        finishPairing.acquire();
        // The record is still whole: its deletion has not gone past the wait.
        pairNameKeptWhilePairing = NvComputer::loadPairName(computer->uuid) == QStringLiteral("laptop");
        return HostPairingResult::PinWrong;
    };
    ComputerManager manager(nullptr, environment);
    NvComputer* record = manager.computerList().first();
    QSignalSpy paired(&manager, &ComputerManager::pairingCompleted);
    manager.startPairing(record, QStringLiteral("1234"));
    ASSERT_TRUE(pairingStarted.tryAcquire(1, 30000));

    manager.deleteHost(record);
    // The host leaves the list while pairing is still blocked, so removal from the list does not
    // wait for the pairing.
    ASSERT_TRUE(waitFor([&] { return manager.findComputer(stored.uuid) == nullptr; }));
    finishPairing.release();
    ASSERT_TRUE(waitFor([&] { return paired.size() == 1 && NvComputer::loadPairName(stored.uuid).isEmpty(); }));
    EXPECT_TRUE(pairNameKeptWhilePairing.load());
}

TEST_F(HostTasksTest, DiscoveredHostIsAddedAtItsIpv4AddressWithItsIpv6Address)
{
    TestHostOptions options;
    auto host = startHost(options);
    if (!host) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    ASSERT_TRUE(host->started());

    ComputerManager manager(nullptr, m_Services.environment());
    QSignalSpy added(&manager, &ComputerManager::computerAddCompleted);
    QSignalSpy changed(&manager, &ComputerManager::computerStateChanged);
    // The IPv6 address is listed first, yet the record takes the IPv4 address as its local address
    // and keeps ::1 as its IPv6 address.
    manager.handleDiscoveredHost(QStringLiteral("pc.local"), host->httpPort(),
                                 {QHostAddress(QStringLiteral("::1")), QHostAddress(QStringLiteral("127.0.0.1"))});
    // A discovered host is reported through computerStateChanged, not computerAddCompleted, so the
    // test waits on the state-change spy.
    ASSERT_TRUE(waitFor([&] { return changed.size() == 1; }));
    NvComputer* record = manager.findComputer(host->uuid());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.localAddress; }), host->address());
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.ipv6Address; }),
              NvEndpoint(QStringLiteral("::1"), host->httpPort()));
    // A host found by discovery gets no manual address.
    EXPECT_TRUE(readLocked(record, [](const NvComputer& c) { return c.manualAddress; }).isNull());
    // An IPv4 local address asks STUN for the WAN address; discovery never
    // reports an add.
    EXPECT_EQ(m_Services.stunQueries.load(), 1);
    EXPECT_EQ(added.size(), 0);
}

TEST_F(HostTasksTest, DiscoveredHostAnsweringOnlyOverIpv6KeepsTheAddressItReports)
{
    TestHostOptions options;
    // The test host listens only on the IPv6 loopback, so the IPv4 address listed first is not
    // answered on that port.
    options.address = QStringLiteral("::1");
    auto host = startHost(options);
    if (!host) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    // A host that fails to start here means the machine lacks IPv6 loopback, so the test is
    // skipped rather than failed.
    if (!host->started()) {
        GTEST_SKIP() << "this machine has no IPv6 loopback for the test host";
    }

    ComputerManager manager(nullptr, m_Services.environment());
    QSignalSpy changed(&manager, &ComputerManager::computerStateChanged);
    manager.handleDiscoveredHost(QStringLiteral("pc.local"), host->httpPort(),
                                 {QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("::1"))});
    ASSERT_TRUE(waitFor([&] { return changed.size() == 1; }));
    NvComputer* record = manager.findComputer(host->uuid());
    ASSERT_NE(record, nullptr);
    // Both the local and the active address fall back to ::1. Because the local address is not
    // IPv4, no STUN query is made.
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.localAddress; }),
              NvEndpoint(QStringLiteral("::1"), host->httpPort()));
    EXPECT_EQ(readLocked(record, [](const NvComputer& c) { return c.activeAddress; }),
              NvEndpoint(QStringLiteral("::1"), host->httpPort()));
    EXPECT_EQ(m_Services.stunQueries.load(), 0);
}

TEST_F(HostTasksTest, DiscoveredHostWithoutALocalAddressIsDropped)
{
    ComputerManager manager(nullptr, m_Services.environment());
    QSignalSpy changed(&manager, &ComputerManager::computerStateChanged);
    // The only address given is a global IPv6 one with no local address, so the host is dropped at
    // once. The checks below therefore run without waiting.
    manager.handleDiscoveredHost(QStringLiteral("pc.local"), 47989, {QHostAddress(QStringLiteral("2a01:4f8::1"))});
    EXPECT_TRUE(manager.computerList().isEmpty());
    EXPECT_EQ(changed.size(), 0);
}

} // namespace
