// Wake-on-LAN: the magic packet, its targets and ports over fixed interface
// tables, and the real sends inside a network namespace of the test's own,
// captured on the wire and recognised by tshark's WOL dissector.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/wakeonlan.h"
#include "logcapture.h"
#include "platform/networkinterfaces.h"
#include "selfinnamespace.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Platform::NetworkInterfaceInfo;

// The six-byte MAC used by every test here. The capture check expects it written as
// colon-separated lowercase hex, repeated 16 times.
const QByteArray kMac = QByteArray::fromHex("0200c0ffee01");

// 6 bytes of 0xFF plus 16 copies of the 6-byte MAC is 6 + 96 = 102 bytes.
TEST(WakeOnLanTest, MagicPacketIsSixFfThenTheMacSixteenTimes)
{
    const QByteArray packet = WakeOnLan::magicPacket(kMac);
    ASSERT_EQ(packet.size(), 102);
    EXPECT_EQ(packet.left(6), QByteArray(6, '\xFF'));
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(packet.mid(6 + i * 6, 6), kMac);
    }
}

// Ports 9 and 47009 are fixed. The other five are the base port plus 9, 10, 11, 13 and 21: for
// base 47989 that gives 47998, 47999, 48000, 48002 and 48010. With base 0, those five offsets are
// applied to each host port in the list, in list order. With an empty list, only the two fixed
// ports remain.
TEST(WakeOnLanTest, PortsAreShiftedByTheBasePort)
{
    // Shows the five shifted ports for base 47989.
    EXPECT_EQ(WakeOnLan::ports(47989, {}), (QList<quint16>{9, 47009, 47998, 47999, 48000, 48002, 48010}));
    // The same offsets from base 48989 give 48998 to 49010.
    EXPECT_EQ(WakeOnLan::ports(48989, {}), (QList<quint16>{9, 47009, 48998, 48999, 49000, 49002, 49010}));
    // Base 0: the streaming ports once for every port of the host.
    EXPECT_EQ(WakeOnLan::ports(0, {47989, 48989}),
              (QList<quint16>{9, 47009, 47998, 47999, 48000, 48002, 48010, 48998, 48999, 49000, 49002, 49010}));
    // Shows that base 0 with no host ports leaves only the fixed pair.
    EXPECT_EQ(WakeOnLan::ports(0, {}), (QList<quint16>{9, 47009}));
    // Taken modulo 65536.
    EXPECT_EQ(WakeOnLan::ports(65535, {}).mid(2), (QList<quint16>{8, 9, 10, 12, 20}));
}

TEST(WakeOnLanTest, TargetsInOrderWithBroadcastAndScopedAllNodes)
{
    NetworkInterfaceInfo lo;
    lo.name = QStringLiteral("lo");
    lo.up = true;
    lo.loopback = true;
    lo.entries.append({QHostAddress(QStringLiteral("127.0.0.1")), 8, QHostAddress()});
    QHostAddress loV6(QStringLiteral("fe80::1"));
    loV6.setScopeId(QStringLiteral("lo"));
    lo.entries.append({loV6, 64, QHostAddress()});

    NetworkInterfaceInfo eth;
    eth.name = QStringLiteral("eth0");
    eth.up = true;
    eth.entries.append({QHostAddress(QStringLiteral("192.0.2.20")), 24, QHostAddress(QStringLiteral("192.0.2.255"))});
    QHostAddress ethV6(QStringLiteral("fe80::20"));
    ethV6.setScopeId(QStringLiteral("eth0"));
    eth.entries.append({ethV6, 64, QHostAddress()});
    eth.entries.append({QHostAddress(QStringLiteral("2001:db8::20")), 64, QHostAddress()});

    NetworkInterfaceInfo down = eth;
    down.name = QStringLiteral("eth1");
    down.up = false;
    down.entries[0].broadcast = QHostAddress(QStringLiteral("198.51.100.255"));

    NetworkInterfaceInfo v4only;
    v4only.name = QStringLiteral("eth2");
    v4only.up = true;
    v4only.entries.append(
        {QHostAddress(QStringLiteral("203.0.113.5")), 24, QHostAddress(QStringLiteral("203.0.113.255"))});

    const QMap<QString, quint16> targets = WakeOnLan::targets({NvEndpoint(QStringLiteral("192.0.2.10"), 47989),
                                                               NvEndpoint(QStringLiteral("host.example"), 48989),
                                                               NvEndpoint(QStringLiteral("192.0.2.10"), 47990)},
                                                              {lo, eth, down, v4only});
    const QMap<QString, quint16> expected{
        {QStringLiteral("192.0.2.10"), 47990}, // the later address's port
        {QStringLiteral("host.example"), 48989}, {QStringLiteral("255.255.255.255"), 0},
        {QStringLiteral("192.0.2.255"), 0},      {QStringLiteral("203.0.113.255"), 0},
        {QStringLiteral("ff02::1%eth0"), 0},
    };
    EXPECT_EQ(targets, expected);
    EXPECT_EQ(targets.firstKey(), QStringLiteral("192.0.2.10"));
}

// An empty interface table is installed so that no broadcast target can exist during this test. It
// is restored by hand at the end because this is not a fixture test.
TEST(WakeOnLanTest, OnlineHostAndHostWithoutMacSendNothing)
{
    const Platform::FixedNetworkInterfaceSource none({});
    Platform::setNetworkInterfaceSource(&none);
    LogCapture log;

    NvComputer online;
    online.name = QStringLiteral("Den");
    online.state = NvComputer::HostState::Online;
    online.macAddress = kMac;
    // An online host returns true and logs that it is already online. The last check of the test
    // shows that no packet was logged as sent.
    EXPECT_TRUE(online.sendWakeOnLan());
    EXPECT_TRUE(log.contains(QStringLiteral("\"Den\" is already online")));

    NvComputer noMac;
    noMac.name = QStringLiteral("Attic");
    noMac.state = NvComputer::HostState::Offline;
    // Without a stored MAC there is nothing to put in the packet, so the call returns false.
    EXPECT_FALSE(noMac.sendWakeOnLan());
    EXPECT_TRUE(log.contains(QStringLiteral("\"Attic\" has no MAC address stored")));
    EXPECT_FALSE(log.contains(QStringLiteral("Sent WoL packet")));
    Platform::setNetworkInterfaceSource(nullptr);
}

// ---- inside a network namespace ------------------------------------------

const char kInNamespaceVariable[] = "CORVANTIS_WOL_IN_NETNS";

// exitCode keeps -1 when the process did not exit normally, for example after a crash or after
// being killed on timeout.
struct ToolRun {
    int exitCode = -1;
    QByteArray output; // standard output
    QByteArray errors; // standard error
};

// Waits up to timeoutMs. On timeout it kills the process and waits up to 5 more seconds, so that
// the exit status and buffered output can be read afterwards. Both channels are read only after
// the process ends.
ToolRun run(const QString& program, const QStringList& args, int timeoutMs = 30000)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// The parent side: runs this same test again in a new network namespace.
TEST(WakeOnLanNamespaceTest, MagicPacketOnEveryPortOfEveryTarget)
{
    // This binary runs twice: once normally and once as the child in the namespace. The
    // environment variable marks the child run, where this parent test must not start another
    // child.
    if (qEnvironmentVariableIsSet(kInNamespaceVariable)) {
        GTEST_SKIP() << "runs only outside the namespace";
    }
    // Root is required to create a network namespace.
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to create a network namespace";
    }
    // unshare and ip set up the namespace, and tshark captures and decodes the packets. Any one of
    // them missing skips the test rather than failing it.
    for (const char* tool : {"unshare", "ip", "tshark"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            GTEST_SKIP() << tool << " is not installed";
        }
    }
    // Runs only the WakeOnLanInNamespace tests in the child, with the marker variable set and a
    // 120-second limit.
    const NamespaceRun child =
        runSelfInNetworkNamespace(kInNamespaceVariable, QStringLiteral("WakeOnLanInNamespace.*"), 120000);
    if (!child.available) {
        GTEST_SKIP() << "network namespaces are not available here";
    }
    ASSERT_TRUE(child.finished) << "the namespace run did not finish";
    const QByteArray& output = child.output;
    // The child's result is read from its Google Test summary. A skip inside the child becomes a
    // skip here, with its output as the reason; otherwise the child must exit with 0 and report
    // one passed test.
    if (output.contains("[  SKIPPED ] 1 test")) {
        GTEST_SKIP() << "skipped inside the namespace: " << output.toStdString();
    }
    EXPECT_EQ(child.exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The child side, in a fresh namespace that dies with the process: a
// bridge with an IPv4 subnet and a link-local IPv6 address, captured by tshark.
TEST(WakeOnLanInNamespace, Capture)
{
    // Skips itself unless the parent test set the marker variable.
    if (!qEnvironmentVariableIsSet(kInNamespaceVariable)) {
        GTEST_SKIP() << "runs only inside the namespace made by WakeOnLanNamespaceTest";
    }
    const QList<QStringList> setup = {
        {"link", "set", "lo", "up"},
        // An empty bridge: every frame it is given reaches the capture and
        // goes nowhere else; without ARP, unicast frames leave at once.
        {"link", "add", "wol0", "type", "bridge"},
        {"link", "set", "wol0", "addrgenmode", "none", "arp", "off"},
        {"link", "set", "wol0", "up"},
        {"addr", "add", "192.0.2.1/24", "brd", "+", "dev", "wol0"},
        {"-6", "addr", "add", "fe80::1/64", "dev", "wol0", "nodad"},
        {"route", "add", "default", "dev", "wol0"},
    };
    // A failure at the bridge step means the kernel cannot make bridges, so the test skips. A
    // failure at any other step fails the test.
    for (const QStringList& args : setup) {
        const ToolRun r = run(QStringLiteral("ip"), args);
        if (r.exitCode != 0 && args.contains(QStringLiteral("bridge"))) {
            GTEST_SKIP() << "this kernel makes no bridge links: " << r.errors.toStdString();
        }
        ASSERT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.errors.toStdString();
    }

    // The host is offline and has a MAC, so a send is attempted. Its local and manual addresses
    // are on the bridge's subnet with different host ports, 47989 and 48989.
    NvComputer host;
    host.name = QStringLiteral("Basement");
    host.state = NvComputer::HostState::Offline;
    host.macAddress = kMac;
    host.localAddress = NvEndpoint(QStringLiteral("192.0.2.10"), 47989);
    host.manualAddress = NvEndpoint(QStringLiteral("192.0.2.20"), 48989);
    // A name that cannot be resolved is logged and skipped (it is rejected
    // before any lookup goes out).
    host.remoteAddress = NvEndpoint(QStringLiteral("not a host name"), 47989);

    // 7 ports for each host address, 12 (both host ports) for each of
    // 255.255.255.255, 192.0.2.255 and ff02::1%wol0.
    const int expectedPackets = 7 + 7 + 3 * 12;
    // The temporary directory, and the capture file in it, are removed when the test ends.
    QTemporaryDir dir;
    const QString capture = dir.filePath(QStringLiteral("wol.pcapng"));
    QProcess tshark;
    // Merges tshark's status messages into the stream that readAll reads, so the Capture started
    // message can be found.
    tshark.setProcessChannelMode(QProcess::MergedChannels);
    // The udp capture filter keeps other traffic out of the count. -c makes tshark exit after
    // expectedPackets packets (7 + 7 + 3 × 12 = 50), so its exit means every packet was seen.
    tshark.start(QStringLiteral("tshark"),
                 {QStringLiteral("-i"), QStringLiteral("wol0"), QStringLiteral("-f"), QStringLiteral("udp"),
                  QStringLiteral("-c"), QString::number(expectedPackets), QStringLiteral("-w"), capture});
    QByteArray tsharkOutput;
    // "Capturing on" comes before the capture is live; this line after it.
    while (!tsharkOutput.contains("Capture started")) {
        // Each wait allows up to 30 seconds for more output; the loop ends once the live message
        // has arrived.
        ASSERT_TRUE(tshark.waitForReadyRead(30000)) << "tshark did not start: " << tsharkOutput.toStdString();
        tsharkOutput += tshark.readAll();
    }

    LogCapture log;
    // Sent only after the capture is live, so no packet can go out before tshark is listening.
    EXPECT_TRUE(host.sendWakeOnLan());
    // tshark exits only after its 50th packet. A timeout here means fewer packets reached wol0.
    ASSERT_TRUE(tshark.waitForFinished(30000)) << "tshark did not see every packet";
    EXPECT_FALSE(log.contains(QStringLiteral("Send failed")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error resolving \"not a host name\" :")))
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Sent WoL packet to Basement via ")), expectedPackets);
    EXPECT_TRUE(log.contains(QStringLiteral("Sent WoL packet to Basement via 192.0.2.20:48998")));

    // Reads the saved file back with the wol display filter. Each output line holds, separated by
    // tabs, the IPv4 destination, the IPv6 destination, the UDP port, the decoded MAC and the
    // payload.
    const ToolRun read =
        run(QStringLiteral("tshark"),
            {QStringLiteral("-r"), capture, QStringLiteral("-Y"), QStringLiteral("wol"), QStringLiteral("-T"),
             QStringLiteral("fields"), QStringLiteral("-e"), QStringLiteral("ip.dst"), QStringLiteral("-e"),
             QStringLiteral("ipv6.dst"), QStringLiteral("-e"), QStringLiteral("udp.dstport"), QStringLiteral("-e"),
             QStringLiteral("wol.mac"), QStringLiteral("-e"), QStringLiteral("udp.payload")});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    QMap<QString, QList<int>> portsByTarget;
    const QByteArray payload = WakeOnLan::magicPacket(kMac).toHex();
    const QList<QByteArray> lines = read.output.trimmed().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        // Five fields, even when some are empty: for each packet only one of the IPv4 and IPv6
        // destinations is filled.
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        // The test expects the dissector to list the MAC once for each of its 16 repeats, joined
        // with commas.
        EXPECT_EQ(fields[3], QList<QByteArray>(16, "02:00:c0:ff:ee:01").join(',')) << line.toStdString();
        // The payload is printed as hex with colons, so the colons are removed before it is
        // compared with magicPacket's hex.
        EXPECT_EQ(QByteArray(fields[4]).replace(":", ""), payload) << line.toStdString();
        // Joining the two destination fields gives whichever one is set. The IPv6 destination
        // shows up as plain ff02::1, without the %wol0 scope.
        portsByTarget[QString::fromLatin1(fields[0] + fields[1])].append(fields[2].toInt());
    }
    // Ports are collected in capture order, so the comparison also checks the order in which ports
    // were sent for each target.
    const QList<int> onePort = {9, 47009, 47998, 47999, 48000, 48002, 48010};
    const QList<int> shifted = {9, 47009, 48998, 48999, 49000, 49002, 49010};
    // The seven ports for 47989 plus the five shifted ports for 48989 make twelve, the same list
    // as ports(0, {47989, 48989}) gives. The unresolvable remote name has no entry, so no packet
    // went to it.
    const QList<int> everyPort = onePort + shifted.mid(2);
    const QMap<QString, QList<int>> expected{
        {QStringLiteral("192.0.2.10"), onePort},        {QStringLiteral("192.0.2.20"), shifted},
        {QStringLiteral("255.255.255.255"), everyPort}, {QStringLiteral("192.0.2.255"), everyPort},
        {QStringLiteral("ff02::1"), everyPort},
    };
    EXPECT_EQ(portsByTarget, expected) << read.output.toStdString();
}

} // namespace
