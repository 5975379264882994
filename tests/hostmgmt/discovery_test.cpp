// mDNS discovery of hosts with the real browser and resolvers over a fake
// transport: the preference, resolution attempts and their end, the bound on
// resolutions under way, and stopping while resolutions run.
#include "fakeserver.h"
#include "records.h"

#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/mdnshostdiscovery.h"
#include "hostmgmt/mdnspendingcomputer.h"
#include "hostmgmttest.h"
#include "logcapture.h"
#include "settings/streamingpreferences.h"
#include <qmdnsengine/browser.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr auto Attempt = 10ms;
const QByteArray Type = "_nvstream._tcp.local.";

// A host announcing itself in full, as avahi does.
QList<QMdnsEngine::Record> announcement(const QByteArray& instance, const QByteArray& host)
{
    const QByteArray name = instance + "." + Type;
    return {ptrRecord(Type, name), srvRecord(name, host, 47989)};
}

// The resolver queries (A and AAAA of one name) the transport carried.
int resolverQueriesFor(const FakeServer& server, const QByteArray& host)
{
    const QStringList expected{QString(host) + "/1", QString(host) + "/28"};
    return static_cast<int>(std::count_if(server.sent.cbegin(), server.sent.cend(),
                                          [&](const QJsonObject& m) { return questionsOf(m) == expected; }));
}

struct Resolved {
    QString hostname;
    quint16 port;
    QList<QHostAddress> addresses;
};

// A discovery over a fake transport whose resolved hosts are recorded.
struct DiscoveryRig {
    DiscoveryRig()
        : discovery(
              [this](const QString& h, quint16 p, const QList<QHostAddress>& a) {
                  resolved.append({h, p, a});
              },
              [this] {
                  auto created = QSharedPointer<QMdnsEngine::AbstractServer>(new FakeServer);
                  server = static_cast<FakeServer*>(created.data());
                  return created;
              },
              Attempt)
    {}

    QPointer<FakeServer> server;
    QList<Resolved> resolved;
    MdnsHostDiscovery discovery;
};

} // namespace

TEST(MdnsDiscovery, AddressesOfTheFirstAttemptAreHandedOverAtItsEnd)
{
    DiscoveryRig t;
    t.server->deliver(announcement("pc", "pc.local."));
    ASSERT_EQ(t.discovery.pendingResolutions(), 1);
    t.server->deliver({aRecord("pc.local.", "10.0.0.7"), aRecord("pc.local.", "fe80::7"),
                       aRecord("pc.local.", "127.0.0.1"), aRecord("pc.local.", "::ffff:127.0.0.1")});
    t.server->deliver({aRecord("pc.local.", "10.0.0.8")});
    EXPECT_TRUE(t.resolved.isEmpty());
    ASSERT_TRUE(waitFor([&] { return !t.resolved.isEmpty(); }));
    ASSERT_EQ(t.resolved.size(), 1);
    EXPECT_EQ(t.resolved[0].hostname, "pc.local.");
    EXPECT_EQ(t.resolved[0].port, 47989);
    // Addresses of this machine itself never reach the manager.
    EXPECT_EQ(t.resolved[0].addresses,
              QList<QHostAddress>({QHostAddress("10.0.0.7"), QHostAddress("fe80::7"), QHostAddress("10.0.0.8")}));
    EXPECT_EQ(resolverQueriesFor(*t.server, "pc.local."), 1);
    EXPECT_EQ(t.discovery.pendingResolutions(), 0);
}

// Only addresses of this machine itself (the fuzzer found such a datagram):
// nothing reaches the manager, and the resolution is over.
TEST(MdnsDiscovery, AHostWithOnlyAddressesOfThisMachineIsNotHandedOn)
{
    DiscoveryRig t;
    t.server->deliver(announcement("pc", "pc.local."));
    t.server->deliver(
        {aRecord("pc.local.", "127.0.0.1"), aRecord("pc.local.", "::1"), aRecord("pc.local.", "0.0.0.0")});
    ASSERT_TRUE(waitFor([&] { return t.discovery.pendingResolutions() == 0; }));
    EXPECT_TRUE(t.resolved.isEmpty());
}

// A responder sends the host's addresses along with its announcement and
// does not answer the resolver that asks right after (it multicast them a
// moment ago); the addresses it sent still make the resolution.
TEST(MdnsDiscovery, AddressesSentWithTheAnnouncementResolveTheHost)
{
    DiscoveryRig t;
    t.server->deliver(announcement("pc", "pc.local.") +
                      QList<QMdnsEngine::Record>{aRecord("pc.local.", "10.0.0.7"), aRecord("pc.local.", "fe80::7")});
    // A copy over the other family carries only the link-local address.
    t.server->deliver(announcement("pc", "pc.local.") + QList<QMdnsEngine::Record>{aRecord("pc.local.", "fe80::7")});
    ASSERT_TRUE(waitFor([&] { return !t.resolved.isEmpty(); }));
    ASSERT_EQ(t.resolved.size(), 1);
    EXPECT_EQ(t.resolved[0].hostname, "pc.local.");
    QStringList addresses;
    for (const QHostAddress& address : std::as_const(t.resolved[0].addresses)) {
        addresses.append(address.toString());
    }
    addresses.sort();
    EXPECT_EQ(addresses, QStringList({"10.0.0.7", "fe80::7"}));
    EXPECT_EQ(resolverQueriesFor(*t.server, "pc.local."), 1);
}

// A service whose SRV record names the root (two replies the fuzzer found):
// there is no host name to resolve, so no other host's cached addresses are
// handed on under an empty name; a host announced after it still resolves.
TEST(MdnsDiscovery, AServiceWhoseTargetIsTheRootIsIgnored)
{
    DiscoveryRig t;
    t.server->deliver(announcement("pc", "pc.local.") + QList<QMdnsEngine::Record>{aRecord("pc.local.", "10.0.0.7")});
    ASSERT_TRUE(waitFor([&] { return t.resolved.size() == 1; }));
    t.server->deliver(announcement("rooted", QByteArray()));
    t.server->deliver(announcement("den", "den.local.") +
                      QList<QMdnsEngine::Record>{aRecord("den.local.", "10.0.0.8")});
    ASSERT_TRUE(waitFor([&] { return t.resolved.size() >= 2 && t.discovery.pendingResolutions() == 0; }));
    QStringList names;
    for (const Resolved& host : std::as_const(t.resolved)) {
        names.append(host.hostname);
    }
    EXPECT_EQ(names, QStringList({"pc.local.", "den.local."}));
    EXPECT_EQ(resolverQueriesFor(*t.server, QByteArray()), 0);
}

TEST(MdnsDiscovery, ANameThatNeverResolvesIsTriedElevenTimes)
{
    LogCapture log;
    DiscoveryRig t;
    t.server->deliver(announcement("pc", "pc.local."));
    ASSERT_TRUE(waitFor([&] { return t.discovery.pendingResolutions() == 0; }));
    EXPECT_EQ(resolverQueriesFor(*t.server, "pc.local."), 11);
    EXPECT_EQ(log.count("Resolving pc.local. timed out. Retrying..."), 10);
    EXPECT_EQ(log.count("Giving up on resolving pc.local. after repeated failures"), 1);
    EXPECT_TRUE(t.resolved.isEmpty());

    // A later announcement of the name is resolved again.
    t.server->deliver(announcement("pc2", "pc.local."));
    EXPECT_EQ(t.discovery.pendingResolutions(), 1);
}

TEST(MdnsDiscovery, ResolutionsUnderWayAreBoundedAndTheRestWait)
{
    LogCapture log;
    DiscoveryRig t;
    // Two instances of one host while its name is being resolved: one resolution.
    t.server->deliver(announcement("pc", "pc.local."));
    t.server->deliver(announcement("pc-second", "pc.local."));
    EXPECT_EQ(resolverQueriesFor(*t.server, "pc.local."), 1);

    // A flood of names, each with its address: the browser reports each
    // only once, so the names beyond the bound must wait, not be dropped;
    // and the resolver of pc.local., which runs beside them on the shared
    // cache, must leave their addresses there.
    QList<QMdnsEngine::Record> flood;
    for (int i = 0; i < 500; ++i) {
        const QByteArray host = "x" + QByteArray::number(i) + ".local.";
        flood += announcement("x" + QByteArray::number(i), host);
        flood += aRecord(host, "10.1." + QByteArray::number(i / 250) + "." + QByteArray::number(i % 250 + 1));
    }
    t.server->deliver(flood);
    EXPECT_EQ(t.discovery.pendingResolutions(), MdnsHostDiscovery::MaxPendingResolutions);
    EXPECT_EQ(t.discovery.waitingNames(), 501 - MdnsHostDiscovery::MaxPendingResolutions);
    EXPECT_EQ(log.count("mDNS discovery resolves at most"), 1);
    // A name announced again while it waits is not queued twice.
    t.server->deliver(announcement("x499-again", "x499.local."));
    EXPECT_EQ(t.discovery.waitingNames(), 501 - MdnsHostDiscovery::MaxPendingResolutions);

    // Every name of the flood is resolved once, with the address it came with.
    ASSERT_TRUE(waitFor([&] { return t.resolved.size() == 500; }))
        << t.resolved.size() << " resolved, " << t.discovery.waitingNames() << " waiting";
    QMap<QString, QList<QHostAddress>> byName;
    for (const Resolved& r : std::as_const(t.resolved)) {
        byName.insert(r.hostname, r.addresses);
    }
    EXPECT_EQ(byName.size(), 500);
    EXPECT_EQ(byName.value("x0.local."), QList<QHostAddress>({QHostAddress("10.1.0.1")}));
    EXPECT_EQ(byName.value("x499.local."), QList<QHostAddress>({QHostAddress("10.1.1.250")}));
    EXPECT_EQ(t.discovery.waitingNames(), 0);
}

TEST(MdnsDiscovery, WaitingNamesStayWithinTheBrowsersBoundAndGoWithTheirService)
{
    LogCapture log;
    DiscoveryRig t;
    // One announcement per datagram, so that the names arrive in a known
    // order (within one datagram the browser takes them in no set order):
    // the first ones resolve, the next wait, the last are past the bound.
    for (int i = 0; i < QMdnsEngine::Browser::MaxServices + 10; ++i) {
        t.server->deliver(announcement("x" + QByteArray::number(i), "x" + QByteArray::number(i) + ".local."));
    }
    EXPECT_EQ(t.discovery.pendingResolutions(), MdnsHostDiscovery::MaxPendingResolutions);
    EXPECT_EQ(t.discovery.waitingNames(), QMdnsEngine::Browser::MaxServices - MdnsHostDiscovery::MaxPendingResolutions);

    // A waiting name whose service says goodbye waits no more.
    const QByteArray waiting = "x" + QByteArray::number(MdnsHostDiscovery::MaxPendingResolutions);
    t.server->deliver({srvRecord(waiting + "." + Type, waiting + ".local.", 47989, 0)});
    EXPECT_EQ(t.discovery.waitingNames(),
              QMdnsEngine::Browser::MaxServices - MdnsHostDiscovery::MaxPendingResolutions - 1);
}

TEST(MdnsDiscovery, TheManagerStartsDiscoveryOnlyWhenThePreferenceAllows)
{
    OfflineServices services;
    // A stored host on a loopback port nobody listens on: polling marks it offline.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    NvComputer stored;
    stored.uuid = QStringLiteral("5d1c0a7e");
    stored.name = QStringLiteral("Den");
    stored.manualAddress = NvEndpoint(QStringLiteral("127.0.0.1"), closed.serverPort());
    closed.close();
    services.storeHosts({stored});

    HostManagerEnvironment environment = services.environment();
    int created = 0;
    environment.createDiscovery = [&](ComputerManager*) -> std::unique_ptr<HostDiscovery> {
        ++created;
        return nullptr;
    };
    StreamingPreferences* prefs = StreamingPreferences::get();
    const bool saved = prefs->enableMdns;
    prefs->enableMdns = false;
    {
        LogCapture log;
        ComputerManager manager(prefs, environment);
        manager.startPolling();
        EXPECT_EQ(log.count("mDNS is disabled by user preference"), 1);
        EXPECT_EQ(created, 0);
        NvComputer* record = manager.findComputer(stored.uuid);
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(waitFor([&] {
            return readLocked(record, [](const NvComputer& c) { return c.state; }) == NvComputer::HostState::Offline;
        }));
        manager.stopPollingAsync();
    }
    prefs->enableMdns = true;
    {
        ComputerManager manager(prefs, environment);
        manager.startPolling();
        EXPECT_EQ(created, 1);
        manager.stopPollingAsync();
    }
    prefs->enableMdns = saved;
}

// What the host page's searching indicator follows: true only while a
// discovery really runs, announced on the main thread after the change.
TEST(MdnsDiscovery, DiscoveryActiveFollowsTheRunningDiscovery)
{
    struct IdleDiscovery : HostDiscovery {
    };
    struct Case {
        const char* name;
        bool preference;
        bool engineStarts;
        bool active;
    };
    const Case cases[] = {
        {"discovery switched off", false, true, false},
        {"no engine (local only, or its start failed)", true, false, false},
        {"engine running", true, true, true},
    };
    QSettings().clear();
    StreamingPreferences* prefs = StreamingPreferences::get();
    const bool saved = prefs->enableMdns;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineServices services;
        HostManagerEnvironment environment = services.environment();
        environment.createDiscovery = [&](ComputerManager*) -> std::unique_ptr<HostDiscovery> {
            return c.engineStarts ? std::make_unique<IdleDiscovery>() : nullptr;
        };
        prefs->enableMdns = c.preference;
        ComputerManager manager(prefs, environment);
        int changes = 0;
        QObject::connect(&manager, &ComputerManager::discoveryActiveChanged, [&] { ++changes; });
        EXPECT_FALSE(manager.discoveryActive());
        EXPECT_TRUE(manager.discoveryAvailable()) << "not known to be missing before a start";
        manager.startPolling();
        EXPECT_EQ(manager.discoveryActive(), c.active);
        // Switched off is not missing: only an allowed search that cannot
        // run makes the page say so.
        EXPECT_EQ(manager.discoveryAvailable(), !c.preference || c.engineStarts);
        manager.startPolling();
        manager.stopPollingAsync();
        EXPECT_EQ(manager.discoveryActive(), c.active) << "one polling reference is still held";
        manager.stopPollingAsync();
        EXPECT_FALSE(manager.discoveryActive());
        if (c.active) {
            ASSERT_TRUE(waitFor([&] { return changes == 2; }));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(changes, c.active ? 2 : 0);
    }
    prefs->enableMdns = saved;
}

TEST(MdnsDiscovery, StoppingDuringResolutionsEndsThemAndTheirTimers)
{
    OfflineServices services;
    HostManagerEnvironment environment = services.environment();
    QPointer<FakeServer> server;
    int handedOver = 0;
    environment.createDiscovery = [&](ComputerManager*) -> std::unique_ptr<HostDiscovery> {
        return std::make_unique<MdnsHostDiscovery>(
            [&](const QString&, quint16, const QList<QHostAddress>&) { ++handedOver; },
            [&] {
                auto created = QSharedPointer<QMdnsEngine::AbstractServer>(new FakeServer);
                server = static_cast<FakeServer*>(created.data());
                return created;
            },
            Attempt);
    };
    LogCapture log;
    ComputerManager manager(nullptr, environment);
    manager.startPolling();
    ASSERT_FALSE(server.isNull());
    server->deliver(announcement("pc", "pc.local.") + announcement("den", "den.local."));
    server->deliver({aRecord("pc.local.", "10.0.0.7")});
    manager.stopPollingAsync();
    // No resolver holds the transport once discovery stopped.
    EXPECT_TRUE(server.isNull());

    // Well past several attempt intervals, no attempt ended or started again.
    bool later = false;
    QTimer::singleShot(Attempt * 5, [&] { later = true; });
    ASSERT_TRUE(waitFor([&] { return later; }));
    EXPECT_EQ(handedOver, 0);
    EXPECT_EQ(log.count("timed out"), 0);
}
