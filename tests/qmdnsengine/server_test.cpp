// The server between two namespaces: binding and joining at construction,
// group and unicast sends, dropped datagrams, the periodic retry.
#include "servertest.h"

#include <qmdnsengine/dns.h>
#include <qmdnsengine/mdns.h>

#include <QFile>
#include <QRegularExpression>

using namespace QMdnsEngine;
using namespace std::chrono_literals;

namespace {

std::unique_ptr<Message> browseQuery(const QByteArray& name = "_nvstream._tcp.local.")
{
    auto message = std::make_unique<Message>();
    Query query;
    query.setName(name);
    query.setType(PTR);
    message->addQuery(query);
    return message;
}

QString hexOf(const Message& message)
{
    QByteArray packet;
    serializeMessage(message, packet);
    return QString::fromLatin1(packet.toHex());
}

QString firstQuestion(const ReceivedMessage& m)
{
    return m.fields["questions"].toArray().first().toObject()["name"].toString();
}

// Whether namespace A's kernel lists the group as joined on the interface.
bool joined(const QString& procFile, const QString& ifname, const QString& group)
{
    // A proc file that cannot be opened counts as not joined, so the caller's wait simply keeps
    // polling.
    QFile file(procFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString text = QString::fromLatin1(file.readAll());
    // igmp6: one line per group; igmp: a device line followed by its groups.
    if (procFile.endsWith("igmp6")) {
        for (const QString& line : text.split('\n')) {
            if (line.contains(ifname) && line.contains(group)) {
                return true;
            }
        }
        return false;
    }
    // In the igmp file the group lines after a device belong to it, so the search is cut at the
    // next line that starts with a number followed by a name (the next device), or runs to the end
    // of the text when there is none.
    const qsizetype device = text.indexOf(ifname);
    if (device < 0) {
        return false;
    }
    const qsizetype next = text.indexOf(QRegularExpression(QStringLiteral("\\n\\d+\\s+\\w")), device);
    return text.mid(device, next < 0 ? -1 : next - device).contains(group);
}

} // namespace

TEST_F(ServerTest, ServesBothFamiliesAsSoonAsConstructed)
{
    // The default 60 s retry interval means no retry tick can fire within this test.
    startServer();
    // No event has been served since construction: these can only arrive
    // because the constructor bound both sockets and joined both groups.
    peer.send(query("vb0", "224.0.0.251", "four._nvstream._tcp.local.", 1));
    peer.send(query("vb1", "ff02::fb", "six._nvstream._tcp.local.", 2));
    ASSERT_TRUE(
        waitForReceived([](const ReceivedMessage& m) { return firstQuestion(m) == "four._nvstream._tcp.local."; }));
    ASSERT_TRUE(
        waitForReceived([](const ReceivedMessage& m) { return firstQuestion(m) == "six._nvstream._tcp.local."; }));
    for (const ReceivedMessage& m : received) {
        EXPECT_FALSE(m.fields["response"].toBool());
        EXPECT_NE(m.port, 0);
        if (firstQuestion(m).startsWith("four")) {
            EXPECT_EQ(m.address, QHostAddress("10.53.0.2"));
            EXPECT_EQ(m.fields["id"].toInt(), 1);
        }
        else {
            EXPECT_EQ(m.address.toString(), "fe80::b1%va1");
            EXPECT_EQ(m.fields["id"].toInt(), 2);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

TEST_F(ServerTest, PeerResponsesArriveWithTheirCacheFlushBits)
{
    startServer();
    // The peer answers with PTR, SRV and A records in that order; only the SRV and the A are
    // expected to carry the cache-flush bit.
    peer.send(QJsonObject{{"cmd", "response"},
                          {"ifname", "vb0"},
                          {"dst", "224.0.0.251"},
                          {"instance", "pc._nvstream._tcp.local."},
                          {"host", "pc.local."},
                          {"address", "10.53.0.2"},
                          {"port", 47989}});
    ASSERT_TRUE(waitForReceived([](const ReceivedMessage& m) { return m.fields["response"].toBool(); }));
    // The peer sent nothing else, so the first received message is its response.
    const QJsonArray records = received.first().fields["records"].toArray();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].toObject()["target"], "pc._nvstream._tcp.local.");
    EXPECT_FALSE(records[0].toObject()["flush"].toBool());
    EXPECT_EQ(records[1].toObject()["port"], 47989);
    EXPECT_TRUE(records[1].toObject()["flush"].toBool());
    EXPECT_EQ(records[2].toObject()["address"], "10.53.0.2");
    EXPECT_TRUE(records[2].toObject()["flush"].toBool());
}

TEST_F(ServerTest, GroupSendGoesIpv4ThenIpv6OnEachInterface)
{
    startServer();
    const auto message = browseQuery();
    server->sendMessageToAllInterfaces(*message);
    // Waiting for at least four and then asserting exactly four means any extra copy that had
    // already arrived fails the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return datagramsFromA().size() >= 4; }, 20000));
    const QList<QJsonObject> datagrams = datagramsFromA();
    ASSERT_EQ(datagrams.size(), 4);
    // Rows are in arrival order: interface vb0 before vb1, and on each interface IPv4 before IPv6.
    const char* expected[4][3] = {
        {"vb0", "4", "224.0.0.251"}, {"vb0", "6", "ff02::fb"}, {"vb1", "4", "224.0.0.251"}, {"vb1", "6", "ff02::fb"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(datagrams[i]["ifname"].toString(), expected[i][0]);
        EXPECT_EQ(QString::number(datagrams[i]["family"].toInt()), expected[i][1]);
        EXPECT_EQ(datagrams[i]["dst"].toString(), expected[i][2]);
        // Source port 5353 shows each datagram left from the server's bound sockets rather than
        // from an ephemeral port.
        EXPECT_EQ(datagrams[i]["sport"].toInt(), 5353);
        EXPECT_EQ(datagrams[i]["hex"].toString(), hexOf(*message));
        EXPECT_EQ(datagrams[i]["qnames"].toArray().first().toString(), "_nvstream._tcp.local.");
    }
}

TEST_F(ServerTest, UnicastSendUsesTheSocketOfTheAddressFamily)
{
    startServer();
    const auto toIpv4 = browseQuery("v4._nvstream._tcp.local.");
    toIpv4->setAddress(QHostAddress("10.53.1.2"));
    toIpv4->setPort(5353);
    server->sendMessage(*toIpv4);
    const auto toIpv6 = browseQuery("v6._nvstream._tcp.local.");
    // A link-local destination needs a scope id; va0 sends it across the first pair, where it
    // arrives at vb0.
    QHostAddress linkLocal("fe80::b0");
    linkLocal.setScopeId(QStringLiteral("va0"));
    toIpv6->setAddress(linkLocal);
    toIpv6->setPort(5353);
    server->sendMessage(*toIpv6);

    ASSERT_TRUE(QTest::qWaitFor([&] { return datagramsFromA().size() >= 2; }, 20000));
    const QList<QJsonObject> datagrams = datagramsFromA();
    ASSERT_EQ(datagrams.size(), 2);
    EXPECT_EQ(datagrams[0]["ifname"], "vb1");
    EXPECT_EQ(datagrams[0]["src"], "10.53.1.1");
    EXPECT_EQ(datagrams[0]["dst"], "10.53.1.2");
    EXPECT_EQ(datagrams[0]["sport"], 5353);
    EXPECT_EQ(datagrams[0]["hex"].toString(), hexOf(*toIpv4));
    EXPECT_EQ(datagrams[1]["ifname"], "vb0");
    EXPECT_EQ(datagrams[1]["src"], "fe80::a0");
    EXPECT_EQ(datagrams[1]["dst"], "fe80::b0");
    EXPECT_EQ(datagrams[1]["sport"], 5353);
    EXPECT_EQ(datagrams[1]["hex"].toString(), hexOf(*toIpv6));
}

TEST_F(ServerTest, MalformedDatagramsAreDroppedAndTheNextOneArrives)
{
    startServer();
    // The first 40 hex digits are the first 20 bytes of the serialized query: the 12-byte header
    // and part of the question name, so the question cannot be parsed.
    const QString whole = hexOf(*browseQuery("cut._nvstream._tcp.local."));
    for (const char* dst : {"224.0.0.251", "ff02::fb"}) {
        peer.send(QJsonObject{{"cmd", "raw"}, {"ifname", "vb0"}, {"dst", dst}, {"hex", whole.left(40)}});
    }
    // Good queries on both groups after the cut ones show that each socket kept reading after a
    // drop.
    peer.send(query("vb0", "224.0.0.251", "good4._nvstream._tcp.local.", 3));
    peer.send(query("vb0", "ff02::fb", "good6._nvstream._tcp.local.", 4));
    ASSERT_TRUE(waitForReceived([](const ReceivedMessage& m) { return firstQuestion(m).startsWith("good4"); }));
    ASSERT_TRUE(waitForReceived([](const ReceivedMessage& m) { return firstQuestion(m).startsWith("good6"); }));
    // Exactly two received messages means the truncated datagrams produced none.
    EXPECT_EQ(received.size(), 2);
}

TEST_F(ServerTest, InterfaceAddedLaterIsJoinedAtTheNextTick)
{
    // A 100 ms retry interval lets the periodic tick find the new interface quickly.
    startServer(100ms);
    // Adds link 2, seen as va2 in A and vb2 in B, after the server has already started.
    ASSERT_TRUE(namespaces.addLink(2)) << namespaces.failure.toStdString();
    // Polls A's kernel group lists until both groups are listed on va2.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            return joined(QStringLiteral("/proc/thread-self/net/igmp"), QStringLiteral("va2"),
                          QStringLiteral("FB0000E0")) &&
                   joined(QStringLiteral("/proc/thread-self/net/igmp6"), QStringLiteral("va2"),
                          QStringLiteral("ff0200000000000000000000000000fb"));
        },
        20000));

    peer.send(query("vb2", "224.0.0.251", "late._nvstream._tcp.local.", 5));
    ASSERT_TRUE(waitForReceived([](const ReceivedMessage& m) { return firstQuestion(m).startsWith("late"); }));
    EXPECT_EQ(received.last().address, QHostAddress("10.53.2.2"));

    // The group send now covers three interfaces; with the per-interface order checked in the
    // group-send test, the fifth and sixth datagrams must come from vb2.
    server->sendMessageToAllInterfaces(*browseQuery());
    ASSERT_TRUE(QTest::qWaitFor([&] { return datagramsFromA().size() >= 6; }, 20000));
    EXPECT_EQ(datagramsFromA()[4]["ifname"], "vb2");
    EXPECT_EQ(datagramsFromA()[5]["ifname"], "vb2");
}

TEST_F(ServerTest, PortHeldWithoutReuseFailsEachTickAndTheOtherFamilyServes)
{
    // A helper process in A binds IPv4 port 5353 with no reuse option set and keeps it until its
    // standard input closes.
    LinePeer holder;
    holder.start(QStringLiteral("/usr/sbin/ip"),
                 namespaces.inA({QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                                 QStringLiteral("import socket, sys\n"
                                                "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                                                "s.bind(('0.0.0.0', 5353))\n"
                                                "print('{\"event\": \"ready\"}', flush=True)\n"
                                                "sys.stdin.read()\n")}));
    ASSERT_TRUE(holder.waitFor([](const QJsonObject& e) { return e["event"] == "ready"; }))
        << holder.process.readAllStandardError().constData();

    startServer(100ms);
    // Each tick retries the IPv4 bind and reports an error; three or more identical texts show the
    // retry repeats and fails the same way every time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.size() >= 3; }, 20000));
    for (const QString& text : errors) {
        EXPECT_EQ(text, errors.first());
    }
    EXPECT_TRUE(errors.first().contains(QLatin1String("in use"))) << errors.first().toStdString();

    // The IPv6 socket bound regardless, so a query on the IPv6 group still gets through.
    peer.send(query("vb0", "ff02::fb", "still._nvstream._tcp.local.", 6));
    ASSERT_TRUE(waitForReceived([](const ReceivedMessage& m) { return firstQuestion(m).startsWith("still"); }));

    // Group sends meanwhile go out on IPv6 only, and leave the IPv4 socket
    // unbound so that the retry can still take port 5353.
    server->sendMessageToAllInterfaces(*browseQuery());
    ASSERT_TRUE(QTest::qWaitFor([&] { return datagramsFromA().size() >= 2; }, 20000));
    for (const QJsonObject& datagram : datagramsFromA()) {
        EXPECT_EQ(datagram["family"], 6);
    }

    // Closing stdin ends sys.stdin.read() in the helper, which then exits and releases the port.
    holder.process.closeWriteChannel();
    ASSERT_TRUE(holder.process.waitForFinished(10000));
    // Each poll of qWaitFor sends another query with a fresh id, counting up from 100, until the
    // server, bound again by a later tick, receives one.
    int id = 100;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Until the next tick binds the socket, queries are lost: ask again.
            peer.send(query("vb1", "224.0.0.251", "back._nvstream._tcp.local.", id++));
            for (const ReceivedMessage& m : received) {
                if (firstQuestion(m).startsWith("back")) {
                    return true;
                }
            }
            return false;
        },
        20000));
}
