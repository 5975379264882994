// The engine against independent DNS implementations: dnspython reads what
// the engine writes and writes what the engine reads; tshark's mDNS
// dissector decodes every datagram the engine writes.
#include "messagefields.h"
#include "peerprocess.h"
#include "records.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace QMdnsEngine;

namespace {

// The interpreter path is fixed, and the helper script is found through corvantisTestSourcePath;
// every call passes it a mode, either decode or encode, as its first argument.
const QString Python = QStringLiteral("/usr/bin/python3");
const QString PeerScript = QString::fromStdString(corvantisTestSourcePath(QMDNSENGINE_TEST_DIR "/dnspython_peer.py"));

// One message of every kind the engine writes.
std::vector<std::unique_ptr<Message>> engineMessages()
{
    std::vector<std::unique_ptr<Message>> messages;

    // The query has two questions, one with the unicast-response bit set, and it carries a PTR
    // record so that a query's answer section is written too.
    auto query = std::make_unique<Message>();
    Query browse;
    browse.setName("_nvstream._tcp.local.");
    browse.setType(PTR);
    query->addQuery(browse);
    Query unicast;
    unicast.setName("pc.local.");
    unicast.setType(AAAA);
    unicast.setUnicastResponse(true);
    query->addQuery(unicast);
    Record known = record("_nvstream._tcp.local.", PTR, 4500);
    known.setTarget("old._nvstream._tcp.local.");
    query->addRecord(known);
    messages.push_back(std::move(query));

    // The response uses a nonzero transaction ID and has one record each of PTR, SRV, A, AAAA and
    // NSEC, plus two TXT records, so both readers see every record layout the engine writes.
    auto response = std::make_unique<Message>();
    response->setResponse(true);
    response->setTransactionId(7);
    Record ptr = record("_nvstream._tcp.local.", PTR, 4500);
    ptr.setTarget("pc._nvstream._tcp.local.");
    response->addRecord(ptr);
    Record srv = record("pc._nvstream._tcp.local.", SRV, 120);
    srv.setPriority(1);
    srv.setWeight(2);
    srv.setPort(47989);
    srv.setTarget("pc.local.");
    response->addRecord(srv);
    Record txt = record("pc._nvstream._tcp.local.", TXT, 4500, true);
    // The three attributes cover a key with a null value, a key with an empty value, and a value
    // that itself holds '=', which a reader must keep whole after the first '='.
    txt.addAttribute("alone", QByteArray());
    txt.addAttribute("empty", QByteArray(""));
    txt.addAttribute("key", "value=x");
    response->addRecord(txt);
    // This TXT record has no attributes at all, which is the edge case of an empty string list.
    response->addRecord(record("bare._nvstream._tcp.local.", TXT, 4500, true));
    Record a = record("pc.local.", A, 120, true);
    a.setAddress(QHostAddress("192.168.7.9"));
    response->addRecord(a);
    Record aaaa = record("pc.local.", AAAA, 120, true);
    aaaa.setAddress(QHostAddress("fe80::1234"));
    response->addRecord(aaaa);
    Record nsec = record("pc.local.", NSEC, 120, true);
    nsec.setNextDomainName("pc.local.");
    // The NSEC type bitmap is set from this raw array through Bitmap::setData, with the array's
    // length given alongside it.
    const quint8 bits[4] = {0x40, 0, 0, 0x08};
    Bitmap bitmap;
    bitmap.setData(4, bits);
    nsec.setBitmap(bitmap);
    response->addRecord(nsec);
    messages.push_back(std::move(response));

    // The third message sets the truncated flag, which the other two leave clear, and its one
    // record has a TTL of zero, as a goodbye does.
    auto truncated = std::make_unique<Message>();
    truncated->setResponse(true);
    truncated->setTruncated(true);
    Record goodbye = record("pc.local.", A, 0, true);
    goodbye.setAddress(QHostAddress("192.168.7.9"));
    truncated->addRecord(goodbye);
    messages.push_back(std::move(truncated));
    return messages;
}

// This gives indented JSON, so a failed comparison prints both sides one field per line.
QString pretty(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// The result is in the same order as the messages, so packets[i] is always messages[i] on the
// wire.
QList<QByteArray> engineDatagrams(const std::vector<std::unique_ptr<Message>>& messages)
{
    QList<QByteArray> packets;
    for (const auto& message : messages) {
        // Appending an empty array first and serializing into last() writes each datagram in place
        // in the list.
        packets.append(QByteArray());
        serializeMessage(*message, packets.last());
    }
    return packets;
}

// Each datagram's fields as dnspython reads them; empty when it could not.
QList<QJsonObject> readInDnspython(const QList<QByteArray>& packets)
{
    // All datagrams go to a single peer run as hex text, one per line, so dnspython is started
    // once for the whole set.
    QByteArray input;
    for (const QByteArray& packet : packets) {
        input += packet.toHex() + '\n';
    }
    const PeerOutput peer = runPeer(Python, {PeerScript, QStringLiteral("decode")}, input);
    QList<QJsonObject> fields;
    // A timeout, crash or nonzero exit is recorded without stopping the test, and an empty list is
    // returned. The callers' size assertions then stop the test.
    if (!peer.finished || peer.exitCode != 0) {
        ADD_FAILURE() << "dnspython failed: " << peer.err.constData();
        return fields;
    }
    // trimmed() drops the final newline, so split() yields no empty trailing entry. Each line
    // becomes one object, in input order, and a line that is not valid JSON becomes an empty
    // object.
    for (const QByteArray& line : peer.out.trimmed().split('\n')) {
        fields.append(QJsonDocument::fromJson(line).object());
    }
    return fields;
}

} // namespace

TEST(MdnsDnspython, EngineMessagesReadTheSameInDnspython)
{
    const auto messages = engineMessages();
    const QList<QJsonObject> read = readInDnspython(engineDatagrams(messages));
    ASSERT_EQ(read.size(), qsizetype(messages.size()));
    for (size_t i = 0; i < messages.size(); ++i) {
        // describeMessage gives the engine's view in the same JSON shape the peer prints, so whole
        // messages are compared at once.
        const QJsonObject expected = describeMessage(*messages[i]);
        const QJsonObject& seen = read[i];
        EXPECT_EQ(seen, expected) << "message " << i << "\ndnspython:\n"
                                  << pretty(seen).toStdString() << "\nengine:\n"
                                  << pretty(expected).toStdString();
    }
}

TEST(MdnsDnspython, DnspythonMessagesReadTheSameInTheEngine)
{
    // In encode mode the peer reads no input. It prints one line per message, each an object
    // holding the hex "wire" bytes and the "fields" it meant to write.
    const PeerOutput peer = runPeer(Python, {PeerScript, QStringLiteral("encode")});
    ASSERT_TRUE(peer.finished && peer.exitCode == 0) << peer.err.constData();
    const QList<QByteArray> lines = peer.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QByteArray& line : lines) {
        const QJsonObject built = QJsonDocument::fromJson(line).object();
        const QByteArray wire = QByteArray::fromHex(built["wire"].toString().toLatin1());
        Message message;
        // A datagram the engine cannot parse stops the test and shows the peer's line.
        ASSERT_TRUE(parseMessage(wire, message)) << line.constData();
        const QJsonObject seen = describeMessage(message);
        EXPECT_EQ(seen, built["fields"].toObject()) << "engine:\n"
                                                    << pretty(seen).toStdString() << "\ndnspython:\n"
                                                    << pretty(built["fields"].toObject()).toStdString();
    }
}

TEST(MdnsTshark, EngineDatagramsDecodeWithoutMalformedMarks)
{
    const auto messages = engineMessages();
    QByteArray dump;
    // Each line is a six-digit hex offset followed by up to 16 space-separated bytes. For example,
    // a 40-byte packet gives lines at 000000, 000010 and 000020, the last holding 8 bytes, and the
    // next packet starts again at offset 0.
    for (const QByteArray& packet : engineDatagrams(messages)) {
        // text2pcap's hex dump: one frame per offset-0 run.
        for (qsizetype offset = 0; offset < packet.size(); offset += 16) {
            dump +=
                QByteArray::number(offset, 16).rightJustified(6, '0') + ' ' + packet.mid(offset, 16).toHex(' ') + '\n';
        }
    }
    // QTemporaryDir deletes the capture when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString capture = dir.filePath(QStringLiteral("engine.pcap"));
    // Here -u 5353,5353 wraps each frame in UDP with both ports 5353, so tshark dissects the
    // payload as mDNS. The "-" argument reads the dump from stdin.
    const PeerOutput convert = runPeer(
        QStringLiteral("/usr/bin/text2pcap"),
        {QStringLiteral("-q"), QStringLiteral("-u"), QStringLiteral("5353,5353"), QStringLiteral("-"), capture}, dump);
    ASSERT_TRUE(convert.finished && convert.exitCode == 0) << convert.err.constData();

    // With -T fields, tshark prints one line per frame, with the -e fields as tab-separated
    // columns in the order they are listed.
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), capture, QStringLiteral("-T"),
                          QStringLiteral("fields")};
    for (const char* field : {"frame.protocols", "_ws.malformed", "dns.qry.name", "dns.resp.name", "dns.srv.port"}) {
        arguments << QStringLiteral("-e") << QString::fromLatin1(field);
    }
    const PeerOutput fields = runPeer(QStringLiteral("/usr/bin/tshark"), arguments);
    ASSERT_TRUE(fields.finished && fields.exitCode == 0) << fields.err.constData();
    const QList<QByteArray> frames = fields.out.trimmed().split('\n');
    ASSERT_EQ(frames.size(), qsizetype(messages.size())) << fields.out.constData();
    for (const QByteArray& frame : frames) {
        const QList<QByteArray> columns = frame.split('\t');
        // Column 0 is the protocol chain and must end in mdns. Column 1 is empty unless the
        // dissector flagged the frame as malformed.
        EXPECT_TRUE(columns.value(0).endsWith(":mdns")) << frame.constData();
        EXPECT_TRUE(columns.value(1).isEmpty()) << "malformed: " << frame.constData();
    }
    // The dissector's own reading of the names and the port.
    EXPECT_EQ(frames[0].split('\t').value(2), "_nvstream._tcp.local,pc.local") << frames[0].constData();
    // The response has several answer names, which tshark joins with commas, so only containment
    // is checked here. Note that tshark writes names without the trailing dot.
    EXPECT_TRUE(frames[1].split('\t').value(3).contains("pc._nvstream._tcp.local")) << frames[1].constData();
    EXPECT_EQ(frames[1].split('\t').value(4), "47989") << frames[1].constData();
}

// Datagrams captured from avahi-daemon and python-zeroconf (announcements,
// probes, known answers, goodbyes); they also seed the parser's fuzz target.
TEST(MdnsPeerFixtures, AvahiAndZeroconfDatagramsReadAsInDnspython)
{
    const QDir dir(QString::fromStdString(corvantisTestSourcePath(QMDNSENGINE_FIXTURE_DIR)));
    const QStringList files = dir.entryList({QStringLiteral("avahi-*.bin"), QStringLiteral("zeroconf-*.bin")});
    // Requiring at least eight files makes a wrong directory or pattern fail, instead of passing
    // with nothing compared.
    ASSERT_GE(files.size(), 8);
    QList<QByteArray> packets;
    for (const QString& file : files) {
        QFile fixture(dir.filePath(file));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        packets.append(fixture.readAll());
    }
    // The packets keep the order of files, so dnspython[i], packets[i] and files[i] describe the
    // same fixture.
    const QList<QJsonObject> dnspython = readInDnspython(packets);
    ASSERT_EQ(dnspython.size(), files.size());

    QMap<QString, QJsonObject> read;
    for (qsizetype i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        Message message;
        ASSERT_TRUE(parseMessage(packets[i], message));
        const QJsonObject seen = describeMessage(message);
        EXPECT_EQ(seen, dnspython[i]) << "engine:\n"
                                      << pretty(seen).toStdString() << "\ndnspython:\n"
                                      << pretty(dnspython[i]).toStdString();
        // Each result is stored by file name, so the checks below can pick out particular
        // captures.
        read.insert(files[i], seen);
    }

    // What the browser will rely on, spelled out for two of them.
    const QJsonArray avahi = read.value("avahi-service-announcement.bin")["records"].toArray();
    bool sawService = false;
    for (const QJsonValue& value : avahi) {
        const QJsonObject record = value.toObject();
        if (record["type"] == SRV) {
            sawService = true;
            EXPECT_EQ(record["port"], 47989);
            EXPECT_EQ(record["target"], "cvpeer.local.");
            // The cache-flush bit of the SRV record must come through the parse.
            EXPECT_TRUE(record["flush"].toBool());
        }
    }
    EXPECT_TRUE(sawService);
    const QJsonArray zeroconf = read.value("zeroconf-announcement.bin")["records"].toArray();
    bool sawTxt = false;
    for (const QJsonValue& value : zeroconf) {
        const QJsonObject record = value.toObject();
        if (record["type"] == TXT) {
            sawTxt = true;
            // In zeroconf's TXT record, a key with no value reads as null, an empty value as "",
            // and a plain value as a string.
            EXPECT_EQ(record["txt"].toArray(), (QJsonArray{QJsonArray{"alone", QJsonValue()}, QJsonArray{"empty", ""},
                                                           QJsonArray{"key", "value"}}));
        }
    }
    EXPECT_TRUE(sawTxt);
}
