// Host reachability: the classification rules in their order over fixed
// interface tables, and the real probe over loopback with its cache.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/reachability.h"
#include "logcapture.h"
#include "platform/networkinterfaces.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using Platform::NetworkInterfaceInfo;
using R = NvComputer::Reachability;

// Builds the baseline every rules case starts from: one up Ethernet interface, eth0, with a single
// address entry of the given address and prefix, no broadcast, and an MTU of 1500 unless told
// otherwise. Each case then changes one property, so the expected result shows which rule that
// property triggers.
NetworkInterfaceInfo ethernet(const QString& ip, int prefix, int mtu = 1500)
{
    NetworkInterfaceInfo iface;
    iface.name = QStringLiteral("eth0");
    iface.humanReadableName = QStringLiteral("eth0");
    iface.hardwareAddress = QStringLiteral("52:54:00:12:34:56");
    iface.type = NetworkInterfaceInfo::Type::Ethernet;
    iface.up = true;
    iface.mtu = mtu;
    // An entry holds the address, the prefix length and the broadcast address, in that order; the
    // wake-on-LAN targets test gives the third one a real value.
    iface.entries.append({QHostAddress(ip), prefix, QHostAddress()});
    return iface;
}

// The baseline alone gives Lan only when the peer is inside the local subnet. A Vpn result with
// the off-subnet peer, as in the MTU 1499 case, shows that the VPN rules are checked before the
// subnet test.
TEST(ReachabilityRulesTest, FirstMatchingRuleDecides)
{
    const QString local = QStringLiteral("192.168.1.20");
    const QString sameNet = QStringLiteral("192.168.1.10");
    const QString otherNet = QStringLiteral("192.168.7.10");
    struct Case {
        const char* name;
        // Applied to a fresh copy of the baseline interface, so only this one change differs from
        // it.
        std::function<void(NetworkInterfaceInfo&)> change;
        QString peer;
        R expected;
    };
    // From the expectations: an MTU above 0 but below 1500 means Vpn, while 0 (not reported) and
    // 9000 do not. A hardware address starting 00:ff means Vpn in either letter case, but 00:F0
    // does not. The two name checks match only the exact case shown. A prefix length of -1 gives
    // Unknown even for a peer that would be in the subnet.
    const Case cases[] = {
        {"ethernet on the same /24", [](auto&) {}, sameNet, R::Lan},
        {"ethernet, host routed elsewhere", [](auto&) {}, otherNet, R::Unknown},
        {"virtual type", [](auto& i) { i.type = NetworkInterfaceInfo::Type::Virtual; }, sameNet, R::Vpn},
        {"ppp type", [](auto& i) { i.type = NetworkInterfaceInfo::Type::Ppp; }, sameNet, R::Vpn},
        {"MTU 1400", [](auto& i) { i.mtu = 1400; }, sameNet, R::Vpn},
        {"MTU 1499", [](auto& i) { i.mtu = 1499; }, otherNet, R::Vpn},
        {"MTU not reported", [](auto& i) { i.mtu = 0; }, sameNet, R::Lan},
        {"MTU 9000", [](auto& i) { i.mtu = 9000; }, sameNet, R::Lan},
        {"point-to-point", [](auto& i) { i.pointToPoint = true; }, sameNet, R::Vpn},
        {"tunnel device", [](auto& i) { i.tunnel = true; }, sameNet, R::Vpn},
        {"hardware 00:FF", [](auto& i) { i.hardwareAddress = QStringLiteral("00:ff:3a:00:00:01"); }, sameNet, R::Vpn},
        {"hardware 00:F0", [](auto& i) { i.hardwareAddress = QStringLiteral("00:F0:3A:00:00:01"); }, sameNet, R::Lan},
        {"ZeroTier name", [](auto& i) { i.humanReadableName = QStringLiteral("ZeroTier One [8056c2e21c]"); }, sameNet,
         R::Vpn},
        {"zerotier in lower case", [](auto& i) { i.humanReadableName = QStringLiteral("zerotier"); }, sameNet, R::Lan},
        {"VPN in the name", [](auto& i) { i.humanReadableName = QStringLiteral("Office VPN adapter"); }, sameNet,
         R::Vpn},
        {"vpn in lower case", [](auto& i) { i.humanReadableName = QStringLiteral("office vpn"); }, sameNet, R::Lan},
        {"no prefix length", [](auto& i) { i.entries[0].prefixLength = -1; }, sameNet, R::Unknown},
        {"prefix 0", [](auto& i) { i.entries[0].prefixLength = 0; }, otherNet, R::Lan},
        {"prefix 16", [](auto& i) { i.entries[0].prefixLength = 16; }, otherNet, R::Lan},
    };
    // A new interface is built on each pass, so one case's change never carries into the next.
    for (const Case& c : cases) {
        // Adds the case name to any failure message from this iteration.
        SCOPED_TRACE(c.name);
        NetworkInterfaceInfo iface = ethernet(local, 24);
        c.change(iface);
        EXPECT_EQ(HostPath::classifyPath({iface}, QHostAddress(local), QHostAddress(c.peer)), c.expected);
    }
}

// The interface that decides is the first one in list order that is up and owns the local address.
// other owns a different address, and down owns the right one but is not up; its MTU of 1400 would
// otherwise give Vpn. lan comes next and gives Lan, and later, with MTU 1280, is never consulted.
TEST(ReachabilityRulesTest, MatchingInterfaceIsTheFirstUpOneOwningTheAddress)
{
    const QHostAddress local(QStringLiteral("10.8.0.6"));
    NetworkInterfaceInfo down = ethernet(local.toString(), 24, 1400);
    down.up = false;
    NetworkInterfaceInfo lan = ethernet(local.toString(), 24);
    NetworkInterfaceInfo later = ethernet(local.toString(), 24, 1280);
    NetworkInterfaceInfo other = ethernet(QStringLiteral("10.9.0.1"), 24, 1280);
    // Collects the log lines written while it exists; they are then queried by substring.
    LogCapture log;
    EXPECT_EQ(HostPath::classifyPath({other, down, lan, later}, local, QHostAddress(QStringLiteral("10.8.0.1"))),
              R::Lan);
    EXPECT_TRUE(log.contains(QStringLiteral("Found matching interface:")));
    // Logs the MTU of the matched interface. 1500 proves lan was chosen, not down (1400) or later
    // (1280).
    EXPECT_TRUE(log.contains(QStringLiteral("Interface MTU: 1500")));

    // With only a non-owner and a down owner, no interface matches, so the result is Unknown even
    // though the subnet would fit.
    EXPECT_EQ(HostPath::classifyPath({other, down}, local, QHostAddress(QStringLiteral("10.8.0.1"))), R::Unknown);
    EXPECT_TRUE(log.contains(QStringLiteral("No match found for address:")));
}

// fd00:1::20/64 covers every address whose first four 16-bit groups are fd00:1:0:0. fd00:2::10
// differs in the second group, so it falls outside the subnet.
TEST(ReachabilityRulesTest, Ipv6SubnetIsLan)
{
    NetworkInterfaceInfo iface = ethernet(QStringLiteral("fd00:1::20"), 64);
    EXPECT_EQ(HostPath::classifyPath({iface}, QHostAddress(QStringLiteral("fd00:1::20")),
                                     QHostAddress(QStringLiteral("fd00:1::10"))),
              R::Lan);
    EXPECT_EQ(HostPath::classifyPath({iface}, QHostAddress(QStringLiteral("fd00:1::20")),
                                     QHostAddress(QStringLiteral("fd00:2::10"))),
              R::Unknown);
}

// setNetworkInterfaceSource is cleared after every test, so a fixed table installed by one test
// does not replace the machine's real table in the next. The loopback test depends on that real
// table.
class ReachabilityProbeTest : public ::testing::Test
{
protected:
    void TearDown() override { Platform::setNetworkInterfaceSource(nullptr); }

    // Only the active address is set, to loopback on the given port. That field is what the probe
    // connects to and what the cache is keyed on.
    NvComputer hostAt(quint16 port)
    {
        NvComputer computer;
        computer.activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), port);
        return computer;
    }
};

// The machine's own table: loopback owns 127.0.0.1 in 127.0.0.0/8.
TEST_F(ReachabilityProbeTest, LoopbackHostOnTheRealTableIsLanAndCached)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, which serverPort then reports.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    NvComputer computer = hostAt(server.serverPort());
    // The probe needs a listening server, as the closed-port test shows. Its result is cached
    // together with the address it probed.
    EXPECT_EQ(computer.probeReachability(), R::Lan);
    EXPECT_TRUE(computer.reachabilityCached);
    EXPECT_EQ(computer.reachabilityAddress, computer.activeAddress);

    // Cached: no second connection.
    server.close();
    // With the server closed, a new connection would fail and give Unknown, as in the unreachable
    // test. Lan here therefore comes from the cache.
    EXPECT_EQ(computer.probeReachability(), R::Lan);
}

TEST_F(ReachabilityProbeTest, ProbeClassifiesThroughTheInstalledTable)
{
    // The type stays Ethernet at the default MTU, so only the tunnel flag can turn this into Vpn.
    // The /8 prefix makes this interface own 127.0.0.1.
    NetworkInterfaceInfo tunnel = ethernet(QStringLiteral("127.0.0.1"), 8);
    tunnel.name = QStringLiteral("wg0");
    tunnel.tunnel = true;
    // setNetworkInterfaceSource takes a pointer, so the table must stay in scope while probes run;
    // the fixture's TearDown clears the pointer.
    const Platform::FixedNetworkInterfaceSource table({tunnel});
    Platform::setNetworkInterfaceSource(&table);

    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    NvComputer computer = hostAt(server.serverPort());
    EXPECT_EQ(computer.probeReachability(), R::Vpn);

    const Platform::FixedNetworkInterfaceSource empty({});
    Platform::setNetworkInterfaceSource(&empty);
    NvComputer other = hostAt(server.serverPort());
    LogCapture log;
    EXPECT_EQ(other.probeReachability(), R::Unknown);
    EXPECT_TRUE(log.contains(QStringLiteral("No match found for address:")));
    EXPECT_TRUE(other.reachabilityCached);
}

TEST_F(ReachabilityProbeTest, UnreachableHostIsUnknownOnceAndThenCached)
{
    // Listening and then closing gives a loopback port with nothing behind it, so the connection
    // attempt fails.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    NvComputer computer = hostAt(closed.serverPort());
    closed.close();
    LogCapture log;
    EXPECT_EQ(computer.probeReachability(), R::Unknown);
    EXPECT_EQ(computer.probeReachability(), R::Unknown);
    // The timeout line appears once across two probes, so the failed result was cached too and the
    // second call made no new attempt.
    EXPECT_EQ(log.count(QStringLiteral("Unable to check for reachability within 3 seconds")), 1);
}

TEST_F(ReachabilityProbeTest, EmptyAddressIsUnknownWithoutACache)
{
    // A default computer has an empty active address. The probe returns Unknown at once: nothing
    // is cached and nothing is logged.
    NvComputer computer;
    LogCapture log;
    EXPECT_EQ(computer.probeReachability(), R::Unknown);
    EXPECT_FALSE(computer.reachabilityCached);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(ReachabilityProbeTest, ResultForAnAddressNoLongerActiveIsNotCached)
{
    NvComputer computer = hostAt(47989);
    const NvEndpoint probed = computer.activeAddress;
    computer.activeAddress = NvEndpoint(QStringLiteral("127.0.0.2"), 47989);
    EXPECT_EQ(computer.cacheReachability(probed, R::Lan), R::Lan);
    EXPECT_FALSE(computer.reachabilityCached);
    EXPECT_EQ(computer.cacheReachability(computer.activeAddress, R::Vpn), R::Vpn);
    EXPECT_TRUE(computer.reachabilityCached);
    EXPECT_EQ(computer.reachability, R::Vpn);
}

} // namespace
