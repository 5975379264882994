// Messages and the DNS wire format: the value classes, the writer's exact
// bytes, and the strict parser against hand-built datagrams.
#include "records.h"
#include "wirebytes.h"

#include <qmdnsengine/dns.h>
#include <qmdnsengine/message.h>

#include <gtest/gtest.h>

#include <functional>

using namespace QMdnsEngine;

namespace {

// Serializes into a fresh buffer so tests can compare whole packets.
QByteArray serialized(const Message& message)
{
    QByteArray packet;
    serializeMessage(message, packet);
    return packet;
}

} // namespace

TEST(MdnsValues, DefaultsAndDeepCopies)
{
    Record record;
    // A default record has a TTL of 3600, a null name and no cache-flush bit.
    EXPECT_EQ(record.ttl(), 3600u);
    EXPECT_TRUE(record.name().isNull());
    EXPECT_FALSE(record.flushCache());

    const quint8 bytes[4] = {0x40, 0x00, 0x00, 0x08};
    Bitmap bitmap;
    bitmap.setData(4, bytes);
    record.setBitmap(bitmap);
    // The copy is taken before the bitmap changes; it must still hold the first bytes at its own
    // address, so a Record copy carries its own bitmap storage.
    Record copy = record;
    const quint8 other[4] = {1, 2, 3, 4};
    bitmap.setData(4, other);
    record.setBitmap(bitmap);
    ASSERT_EQ(copy.bitmap().length(), 4);
    EXPECT_EQ(copy.bitmap().data()[0], 0x40);
    EXPECT_NE(copy.bitmap().data(), record.bitmap().data());
}

TEST(MdnsValues, EqualityIgnoresTtlAndCacheFlushOnly)
{
    Record a = record("host.local.", A);
    a.setAddress(QHostAddress("192.168.1.2"));
    Record b = a;
    // The TTL and the cache-flush bit differ, yet the records stay equal; changing the address
    // makes them unequal.
    b.setTtl(0);
    b.setFlushCache(true);
    EXPECT_EQ(a, b);
    b.setAddress(QHostAddress("192.168.1.3"));
    EXPECT_NE(a, b);

    // A key alone and "key=" are different TXT contents.
    Record alone = record("x.local.", TXT);
    // A null value stands for a key with no "=", an empty one for "k=".
    alone.addAttribute("k", QByteArray());
    Record empty = record("x.local.", TXT);
    empty.addAttribute("k", QByteArray(""));
    EXPECT_NE(alone, empty);
}

TEST(MdnsWriter, ResponseFlagsAndCounts)
{
    Message message;
    message.setResponse(true);
    message.setTruncated(true);
    message.setTransactionId(0x1234);
    // A response is written with flags 0x8400, as the next test shows, and the truncated flag adds
    // 0x0200, giving 0x8600.
    EXPECT_EQ(serialized(message), WireBytes().header(0x8600, 0, 0, 0, 0, 0x1234).bytes);

    Message query;
    Query question;
    question.setName("_nvstream._tcp.local.");
    question.setType(PTR);
    question.setUnicastResponse(true);
    query.addQuery(question);
    // The unicast-response bit is the top bit of the question class, so class 1 goes out as
    // 0x8001.
    EXPECT_EQ(serialized(query), WireBytes().header(0, 1, 0).name("_nvstream._tcp.local").u16(PTR).u16(0x8001).bytes);
}

TEST(MdnsWriter, SharedSuffixesAndNamesInDataBecomePointers)
{
    Message message;
    message.setResponse(true);
    Record first = record("a._nvstream._tcp.local.", TXT);
    first.setFlushCache(true);
    first.setTtl(120);
    // This name lacks the trailing dot, yet it still shares the suffix of the first name.
    Record second = record("b._nvstream._tcp.local", PTR);
    second.setTarget("a._nvstream._tcp.local.");
    message.addRecord(first);
    message.addRecord(second);

    WireBytes expected;
    expected.header(0x8400, 0, 2);
    // The TXT record has no attributes, so its data is a single zero-length string: RDLENGTH 1.
    expected.name("a._nvstream._tcp.local").recordHead(TXT, 0x8001, 120, 1).u8(0);
    const int secondName = expected.size();
    // "b" then a pointer to "_nvstream._tcp.local" (offset 14); the PTR
    // target "a._nvstream..." points at the first name (offset 12).
    expected.u8(1).raw("b").pointer(14).recordHead(PTR, 1, 3600, 2).pointer(12);
    EXPECT_EQ(serialized(message), expected.bytes);
    // The first name takes 24 bytes (2 + 10 + 5 + 6 + 1 for its labels and root), the record head
    // 10 and the empty TXT data 1, so the second name starts at 12 + 24 + 10 + 1 = 47.
    EXPECT_EQ(secondName, 12 + 24 + 10 + 1);

    // A name inside record data becomes a compression target at its final offset.
    Message chained;
    Record srv = record("s._t._tcp.local.", SRV);
    srv.setTarget("pc.local.");
    srv.setPort(47989);
    Record host = record("pc.local.", A);
    host.setAddress(QHostAddress("10.0.0.1"));
    chained.addRecord(srv);
    chained.addRecord(host);
    WireBytes bytes;
    // The SRV data is priority, weight and port (6 bytes), then the target as "pc" (3 bytes) plus
    // a 2-byte pointer.
    bytes.header(0, 0, 2).name("s._t._tcp.local").recordHead(SRV, 1, 3600, 6 + 3 + 2).u16(0).u16(0).u16(47989);
    const int targetOffset = bytes.size();
    // "local" in the first name starts at 12 + 2 + 3 + 5 = 22, after "s", "_t" and "_tcp"; the A
    // record's name then points at "pc.local." inside the SRV data.
    bytes.u8(2).raw("pc").pointer(12 + 2 + 3 + 5).pointer(targetOffset).recordHead(A, 1, 3600, 4).u32(0x0A000001);
    EXPECT_EQ(serialized(chained), bytes.bytes);
}

TEST(MdnsWriter, TxtAndNsecData)
{
    Message message;
    // An empty TXT record still writes one zero byte.
    message.addRecord(record("e.local.", TXT));
    Record nsec = record("e.local.", NSEC);
    nsec.setNextDomainName("e.local.");
    const quint8 bits[4] = {0x40, 0, 0, 0x08};
    Bitmap bitmap;
    bitmap.setData(4, bits);
    nsec.setBitmap(bitmap);
    message.addRecord(nsec);
    Record other = record("e.local.", 99);
    message.addRecord(other);
    // The NSEC data is a pointer to its next name, window 0, a bitmap length of 4 and the 4 bitmap
    // bytes, 8 in all; the type-99 record has no data and is written with RDLENGTH 0.
    EXPECT_EQ(serialized(message), WireBytes()
                                       .header(0, 0, 3)
                                       .name("e.local")
                                       .recordHead(TXT, 1, 3600, 1)
                                       .u8(0)
                                       .pointer(12)
                                       .recordHead(NSEC, 1, 3600, 2 + 2 + 4)
                                       .pointer(12)
                                       .u8(0)
                                       .u8(4)
                                       .u32(0x40000008)
                                       .pointer(12)
                                       .recordHead(99, 1, 3600, 0)
                                       .bytes);
}

TEST(MdnsWireFormat, TxtValuesRoundTripByteForByte)
{
    // Three strings: a bare key "a", "b=" with an empty value, and "c=v"; that is 2 + 3 + 4 bytes,
    // counting each length byte.
    const QByteArray packet = WireBytes()
                                  .header(0x8400, 0, 1)
                                  .name("x.local")
                                  .recordHead(TXT, 0x8001, 4500, 2 + 3 + 4)
                                  .u8(1)
                                  .raw("a")
                                  .u8(2)
                                  .raw("b=")
                                  .u8(3)
                                  .raw("c=v")
                                  .bytes;
    Message message;
    ASSERT_TRUE(parseMessage(packet, message));
    ASSERT_EQ(message.records().size(), 1);
    const auto attributes = message.records()[0].attributes();
    // The default "unset" would come back if "a" were absent, so a null result shows the key is
    // present with a null value.
    EXPECT_TRUE(attributes.value("a", "unset").isNull());
    EXPECT_FALSE(attributes.value("b").isNull());
    EXPECT_TRUE(attributes.value("b").isEmpty());
    EXPECT_EQ(attributes.value("c"), "v");
    // Writing the parsed message back must reproduce the packet exactly, so the bare key and "b="
    // keep their distinct forms.
    EXPECT_EQ(serialized(message), packet);
}

TEST(MdnsWireFormat, PositionAfterAPointerIsRightAfterIt)
{
    // "host.local" takes bytes 12 to 23 and its "local" label starts at 17; at 24 comes "pc2"
    // followed by a pointer back to 17.
    const QByteArray packet = WireBytes().header(0, 0, 0).name("host.local").u8(3).raw("pc2").pointer(17).bytes;
    quint16 offset = 24;
    QByteArray name;
    ASSERT_TRUE(parseName(packet, offset, name));
    EXPECT_EQ(name, "pc2.local.");
    // After a pointer the position is just past its 2 bytes: 24 + 4 for "pc2" and its length byte,
    // + 2 = 30, not where the pointed-to name ends.
    EXPECT_EQ(offset, 24 + 4 + 2);

    offset = 12;
    name.clear();
    ASSERT_TRUE(parseName(packet, offset, name));
    EXPECT_EQ(name, "host.local.");
    // A name without pointers ends past its root byte, at 24.
    EXPECT_EQ(offset, 24);
}

namespace {

// One parser case: a label for SCOPED_TRACE, the bytes, whether parseMessage must succeed, and
// checks to run on the result; the default check does nothing.
struct ParseCase {
    const char* name;
    QByteArray packet;
    bool parses;
    std::function<void(const Message&)> check = [](const Message&) {};
};

// A type-99 record whose data holds names that other names point into.
WireBytes withOpaqueRecord(int count, const QByteArray& data)
{
    // The record head follows the 9-byte "o.local", so with the 12-byte header the data starts at
    // 12 + 9 + 10 = 31, the value of OpaqueData.
    return WireBytes().header(0x8400, 0, count).name("o.local").recordHead(99, 1, 10, data.size()).raw(data);
}

// The offset of the opaque record's data.
constexpr int OpaqueData = 12 + 9 + 10;

// Appends an A record with a 120-second TTL, taking the builder by value so a caller's chain can
// be passed straight in.
WireBytes aRecord(WireBytes bytes, const QByteArray& name, quint32 ipv4)
{
    return bytes.name(name).recordHead(A, 1, 120, 4).u32(ipv4);
}

std::vector<ParseCase> parseCases()
{
    std::vector<ParseCase> cases;
    cases.push_back({"empty 12-byte message", WireBytes().header(0, 0, 0).bytes, true, [](const Message& m) {
                         EXPECT_TRUE(m.queries().isEmpty());
                         EXPECT_TRUE(m.records().isEmpty());
                         EXPECT_FALSE(m.isResponse());
                     }});
    // One byte short of a header.
    cases.push_back({"11 bytes", WireBytes().header(0, 0, 0).bytes.left(11), false});
    // Flags 0x0400 alone are read as a response, while 0x0100 and 0x0080 alone are read as
    // queries.
    cases.push_back({"AA alone is a response", WireBytes().header(0x0400, 0, 0).bytes, true,
                     [](const Message& m) { EXPECT_TRUE(m.isResponse()); }});
    cases.push_back({"RD alone is a query", WireBytes().header(0x0100, 0, 0).bytes, true,
                     [](const Message& m) { EXPECT_FALSE(m.isResponse()); }});
    cases.push_back({"RA alone is a query", WireBytes().header(0x0080, 0, 0).bytes, true,
                     [](const Message& m) { EXPECT_FALSE(m.isResponse()); }});
    cases.push_back({"TC read", WireBytes().header(0x8600, 0, 0).bytes, true, [](const Message& m) {
                         EXPECT_TRUE(m.isResponse());
                         EXPECT_TRUE(m.isTruncated());
                     }});
    cases.push_back({"unicast question", WireBytes().header(0, 1, 0).name("a.local").u16(A).u16(0x8001).bytes, true,
                     [](const Message& m) {
                         ASSERT_EQ(m.queries().size(), 1);
                         EXPECT_EQ(m.queries()[0].name(), "a.local.");
                         EXPECT_TRUE(m.queries()[0].unicastResponse());
                     }});
    // A lone zero byte is the root name and reads as an empty name.
    cases.push_back({"root name reads empty", WireBytes().header(0, 1, 0).u8(0).u16(A).u16(1).bytes, true,
                     [](const Message& m) { EXPECT_TRUE(m.queries()[0].name().isEmpty()); }});
    // The class needs two bytes; only one is there.
    cases.push_back({"question class missing", WireBytes().header(0, 1, 0).name("a.local").u16(A).u8(0).bytes, false});
    // A pointer at 12 that points to 12 would loop, and one that points to 16, past itself, is
    // refused as well.
    cases.push_back({"pointer to itself", WireBytes().header(0, 1, 0).pointer(12).u16(A).u16(1).bytes, false});
    cases.push_back({"forward pointer", WireBytes().header(0, 1, 0).pointer(16).u16(A).u16(1).u8(0).bytes, false});
    {
        // Second record's name points at "z" whose pointer goes to "y", below it.
        WireBytes bytes = withOpaqueRecord(2, WireBytes().name("y").u8(1).raw("z").pointer(OpaqueData).bytes);
        // The data holds "y" at 31 to 33, "z" at 34 and 35, then a pointer to 31; this name points
        // at 34, so each jump goes further down and the name reads "z.y.".
        bytes.pointer(OpaqueData + 3).recordHead(A, 1, 120, 4).u32(0x7F000001);
        cases.push_back({"pointer to a pointer further back", bytes.bytes, true,
                         [](const Message& m) { EXPECT_EQ(m.records()[1].name(), "z.y."); }});
    }
    {
        // "z" then a pointer to "y" above it, after an earlier target.
        WireBytes bytes = withOpaqueRecord(2, WireBytes().u8(1).raw("z").pointer(OpaqueData + 4).name("y").bytes);
        // Here "z" sits at 31 and 32 with a pointer to "y" at 35; reaching "z" through a pointer
        // to 31 and then jumping up to 35 is refused.
        bytes.pointer(OpaqueData).recordHead(A, 1, 120, 4).u32(0x7F000001);
        cases.push_back({"pointer not below the earlier target", bytes.bytes, false});
    }
    // Label lengths stop at 63.
    cases.push_back({"label length 64",
                     WireBytes().header(0, 1, 0).u8(64).raw(QByteArray(64, 'x')).u8(0).u16(1).u16(1).bytes, false});
    // The top two bits of 191 are 10, so the byte is neither a length up to 63 nor a pointer.
    cases.push_back({"label length 191", WireBytes().header(0, 1, 0).u8(191).u8(0).u16(1).u16(1).bytes, false});
    // Four 60-byte labels and one of 10 take 4 × 61 + 11 = 255 bytes, and the root byte makes 256.
    cases.push_back({"name longer than 255 bytes",
                     WireBytes()
                         .header(0, 1, 0)
                         .labels(QByteArray(60, 'a') + '.' + QByteArray(60, 'b') + '.' + QByteArray(60, 'c') + '.' +
                                 QByteArray(60, 'd') + '.' + QByteArray(10, 'e'))
                         .u8(0)
                         .u16(1)
                         .u16(1)
                         .bytes,
                     false});
    // The NSEC data is a pointer back to the owner name, window 0, length 4 and 4 bitmap bytes;
    // window 0 is accepted and window 1 in the next case is refused.
    cases.push_back({"NSEC window 0",
                     WireBytes()
                         .header(0x8400, 0, 1)
                         .name("n.local")
                         .recordHead(NSEC, 0x8001, 120, 2 + 2 + 4)
                         .pointer(12)
                         .u8(0)
                         .u8(4)
                         .u32(0x40000008)
                         .bytes,
                     true, [](const Message& m) {
                         const Record& r = m.records()[0];
                         EXPECT_EQ(r.nextDomainName(), "n.local.");
                         ASSERT_EQ(r.bitmap().length(), 4);
                         EXPECT_EQ(r.bitmap().data()[3], 0x08);
                     }});
    cases.push_back({"NSEC window 1",
                     WireBytes()
                         .header(0x8400, 0, 1)
                         .name("n.local")
                         .recordHead(NSEC, 1, 120, 2 + 2 + 4)
                         .pointer(12)
                         .u8(1)
                         .u8(4)
                         .u32(0x40000008)
                         .bytes,
                     false});
    // An unknown type keeps its name, TTL and cache-flush bit, and its 3 data bytes are skipped by
    // RDLENGTH, so the A record after it still parses.
    cases.push_back({"type 99 kept and skipped",
                     aRecord(WireBytes().header(0x8400, 0, 2).name("q.local").recordHead(99, 0x8001, 77, 3).raw("xyz"),
                             "r.local", 0x0A000002)
                         .bytes,
                     true, [](const Message& m) {
                         ASSERT_EQ(m.records().size(), 2);
                         EXPECT_EQ(m.records()[0].type(), 99);
                         EXPECT_EQ(m.records()[0].name(), "q.local.");
                         EXPECT_TRUE(m.records()[0].flushCache());
                         EXPECT_EQ(m.records()[0].ttl(), 77u);
                         EXPECT_EQ(m.records()[1].address(), QHostAddress("10.0.0.2"));
                     }});
    // RDLENGTH claims 4 bytes, but only 3 follow.
    cases.push_back({"record data past the packet",
                     WireBytes().header(0x8400, 0, 1).name("q.local").recordHead(99, 1, 7, 4).raw("xyz").bytes, false});
    // Counted without a 16-bit wrap: 65535 + 1 records are not zero records.
    cases.push_back(
        {"counts summing to 65536", aRecord(WireBytes().header(0x8400, 0, 65535, 1, 0), "a.local", 1).bytes, false});
    // The first 4 bytes are read as the address, and the parser moves on by RDLENGTH, past the 2
    // extra bytes, to the next record.
    cases.push_back(
        {"A record with RDLENGTH 6",
         aRecord(WireBytes().header(0x8400, 0, 2).name("a.local").recordHead(A, 1, 120, 6).u32(0xC0A80105).u16(0x0102),
                 "b.local", 0xC0A80106)
             .bytes,
         true, [](const Message& m) {
             ASSERT_EQ(m.records().size(), 2);
             EXPECT_EQ(m.records()[0].address(), QHostAddress("192.168.1.5"));
             EXPECT_EQ(m.records()[1].name(), "b.local.");
             EXPECT_EQ(m.records()[1].address(), QHostAddress("192.168.1.6"));
         }});
    // Two bytes cannot hold an IPv4 address, even though a valid record follows.
    cases.push_back(
        {"A record with RDLENGTH 2",
         aRecord(WireBytes().header(0x8400, 0, 2).name("a.local").recordHead(A, 1, 120, 2).u16(0xC0A8), "b.local", 1)
             .bytes,
         false});
    // The 16 bytes after the head would fit an address, but RDLENGTH 4 does not.
    cases.push_back({"AAAA record with RDLENGTH 4",
                     WireBytes()
                         .header(0x8400, 0, 1)
                         .name("a.local")
                         .recordHead(AAAA, 1, 120, 4)
                         .u32(0)
                         .raw(QByteArray(12, 0))
                         .bytes,
                     false});
    // "bb" encodes as 4 bytes but RDLENGTH is 3; the trailing zeros keep the packet long enough,
    // so only the RDLENGTH bound can fail it.
    cases.push_back({"PTR target past RDLENGTH",
                     WireBytes().header(0x8400, 0, 1).name("a.local").recordHead(PTR, 1, 120, 3).name("bb").bytes +
                         QByteArray(4, 0),
                     false});
    // A zero-length string between two entries is skipped and both attributes are still read;
    // RDLENGTH is 4 + 1 + 4.
    cases.push_back({"TXT with an empty string in the middle",
                     aRecord(WireBytes()
                                 .header(0x8400, 0, 2)
                                 .name("t.local")
                                 .recordHead(TXT, 1, 120, 4 + 1 + 4)
                                 .u8(3)
                                 .raw("a=1")
                                 .u8(0)
                                 .u8(3)
                                 .raw("b=2"),
                             "n.local", 0x0A000003)
                         .bytes,
                     true, [](const Message& m) {
                         ASSERT_EQ(m.records().size(), 2);
                         EXPECT_EQ(m.records()[0].attributes().value("a"), "1");
                         EXPECT_EQ(m.records()[0].attributes().value("b"), "2");
                         EXPECT_EQ(m.records()[1].name(), "n.local.");
                     }});
    // The string's length byte claims 6 bytes, more than the 3 left inside RDLENGTH 4.
    cases.push_back(
        {"TXT strings past RDLENGTH",
         aRecord(WireBytes().header(0x8400, 0, 2).name("t.local").recordHead(TXT, 1, 120, 4).u8(6).raw("a=1"),
                 "n.local", 0x0A000003)
             .bytes,
         false});
    // dataStart + 0xFFFF wraps to dataStart - 1 in 16 bits.
    cases.push_back({"RDLENGTH that would wrap the position",
                     WireBytes()
                         .header(0x8400, 0, 2)
                         .name("w.local")
                         .recordHead(99, 1, 120, 0xFFFF)
                         .name("w.local")
                         .recordHead(A, 1, 1, 4)
                         .u32(1)
                         .bytes,
                     false});
    return cases;
}

} // namespace

TEST(MdnsParser, EdgeCases)
{
    for (const ParseCase& c : parseCases()) {
        SCOPED_TRACE(c.name);
        Message message;
        const bool parsed = parseMessage(c.packet, message);
        EXPECT_EQ(parsed, c.parses);
        // The checks run only when both the parse and the expectation succeeded, so a message that
        // should not have parsed is never inspected.
        if (parsed && c.parses) {
            c.check(message);
        }
    }
}
