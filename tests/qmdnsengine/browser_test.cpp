// The service browser over a fake transport: what each kind of response
// reports, what it asks, expiry on a clock moved by hand, enumeration mode
// and the bound on what announcements can make it store.
#include "fakeserver.h"
#include "logcapture.h"
#include "manualclock.h"
#include "qtprinters.h"
#include "records.h"

#include <qmdnsengine/browser.h>
#include <qmdnsengine/cache.h>
#include <qmdnsengine/mdns.h>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace QMdnsEngine;
using namespace std::chrono_literals;

namespace {

// The browsed type; Pc and Den are two of its instances, and Den's label holds a "_" that must
// survive into the reported name as "den_pc".
const QByteArray Type = "_nvstream._tcp.local.";
const QByteArray Pc = "pc._nvstream._tcp.local.";
const QByteArray Den = "den_pc._nvstream._tcp.local.";

// Turns a reported service into one line so a case can compare the whole event list at once: kind,
// instance label, type, host:port, then the TXT attributes in the map's order, a key with a null
// value written bare. The full answer reads "added pc _nvstream._tcp.local. pc.local.:47989
// {alone,state=idle}".
QString describe(const char* kind, const Service& service)
{
    QStringList attributes;
    const auto map = service.attributes();
    for (auto i = map.cbegin(); i != map.cend(); ++i) {
        attributes.append(QString::fromLatin1(i.key()) +
                          (i.value().isNull() ? "" : "=" + QString::fromLatin1(i.value())));
    }
    // The four-string arg fills %1 to %4; each later arg takes the lowest marker left, so the port
    // lands in %5 and the attributes in %6.
    return QStringLiteral("%1 %2 %3 %4:%5 {%6}")
        .arg(QString::fromLatin1(kind), QString::fromLatin1(service.name()), QString::fromLatin1(service.type()),
             QString::fromLatin1(service.hostname()))
        .arg(service.port())
        .arg(attributes.join(','));
}

// What a host sends when it answers the browse query in full.
QList<Record> fullAnswer(const QByteArray& instance = Pc, const QByteArray& host = "pc.local.",
                         const QByteArray& state = "idle")
{
    // PTR, SRV on port 47989, TXT with one set key and one bare key, and A for the SRV's target;
    // the TTLs are those of records.h, which the expiry and refresh cases below rely on (SRV and A
    // at 120 s).
    return {ptrRecord(Type, instance), srvRecord(instance, host, 47989),
            txtRecord(instance, {{"state", state}, {"alone", QByteArray()}}), aRecord(host, "10.0.0.7")};
}

// A browser of the host type over a fake transport, with its cache on a
// clock moved by hand, and what it reported.
struct BrowserRig {
    // Each signal appends a describe() line, so the order of added, updated and removed is checked
    // along with their content.
    BrowserRig()
    {
        QObject::connect(&browser, &Browser::serviceAdded,
                         [this](const Service& s) { events.append(describe("added", s)); });
        QObject::connect(&browser, &Browser::serviceUpdated,
                         [this](const Service& s) { events.append(describe("updated", s)); });
        QObject::connect(&browser, &Browser::serviceRemoved,
                         [this](const Service& s) { events.append(describe("removed", s)); });
    }

    // Starts from an empty list because the cache appends to what it is given.
    QList<Record> cached(const QByteArray& name, quint16 type) const
    {
        QList<Record> records;
        cache.lookupRecords(name, type, records);
        return records;
    }

    // ANY over every name: used to show that nothing at all was cached.
    QList<Record> everyRecord() const
    {
        QList<Record> records;
        cache.lookupRecordsOfEveryName(ANY, records);
        return records;
    }

    // Declared in the order they are built: the cache takes the clock and the browser takes the
    // server and the cache, so moving these lines would hand out pointers to members not yet
    // constructed.
    FakeServer server;
    ManualClock clock;
    Cache cache{&clock, nullptr};
    Browser browser{&server, Type, &cache};
    QStringList events;
};

} // namespace

TEST(Browser, ResponsesReportWhatChanged)
{
    struct Case {
        const char* name;
        std::function<void(BrowserRig&)> steps;
        QStringList expected;
    };
    const QString added = "added pc _nvstream._tcp.local. pc.local.:47989 {alone,state=idle}";
    // Each case runs on a fresh rig, so a case sees only what its own steps delivered.
    const Case cases[] = {
        {"the same response twice",
         [](BrowserRig& t) {
             t.server.deliver(fullAnswer());
             // An identical second response changes nothing, so it reports nothing.
             t.server.deliver(fullAnswer());
         },
         {added}},
        {"one TXT value changed",
         [](BrowserRig& t) {
             t.server.deliver(fullAnswer());
             t.server.deliver(fullAnswer(Pc, "pc.local.", "busy"));
         },
         {added, "updated pc _nvstream._tcp.local. pc.local.:47989 {alone,state=busy}"}},
        {"a cache-flush SRV naming another host, then its goodbye",
         [](BrowserRig& t) {
             t.server.deliver(fullAnswer());
             // A new target alone gives no event; the goodbye below names new.local., showing the
             // SRV was replaced all the same.
             t.server.deliver({srvRecord(Pc, "new.local.", 47989)});
             // A TTL of 0 is a goodbye.
             t.server.deliver({srvRecord(Pc, "new.local.", 47989, 0)});
         },
         {added, "removed pc _nvstream._tcp.local. new.local.:47989 {alone,state=idle}"}},
        {"PTR alone, then the SRV",
         [](BrowserRig& t) {
             t.server.deliver({ptrRecord(Type, Pc)});
             // Without an SRV there is no host or port to report, so the PTR alone stays silent;
             // the SRV then reports with empty attributes because no TXT came.
             EXPECT_TRUE(t.events.isEmpty());
             t.server.deliver({srvRecord(Pc, "pc.local.", 47989)});
         },
         {"added pc _nvstream._tcp.local. pc.local.:47989 {}"}},
        {"an instance label holding \"_\"",
         [](BrowserRig& t) { t.server.deliver(fullAnswer(Den, "den.local.")); },
         {"added den_pc _nvstream._tcp.local. den.local.:47989 {alone,state=idle}"}},
        {"SRV and TXT of another type",
         [](BrowserRig& t) {
             t.server.deliver({ptrRecord(Type, Pc), srvRecord("pc._other._tcp.local.", "pc.local.", 1),
                               txtRecord("pc._other._tcp.local.", {{"k", "v"}})});
             // Records of an instance of another type are neither reported nor cached, even beside
             // a PTR of the browsed type.
             EXPECT_TRUE(t.cached("pc._other._tcp.local.", ANY).isEmpty());
         },
         {}},
        {"an SRV goodbye twice",
         [](BrowserRig& t) {
             t.server.deliver(fullAnswer());
             t.server.deliver({srvRecord(Pc, "pc.local.", 47989, 0)});
             // The second goodbye finds nothing left to remove, so "removed" appears once.
             t.server.deliver({srvRecord(Pc, "pc.local.", 47989, 0)});
         },
         {added, "removed pc _nvstream._tcp.local. pc.local.:47989 {alone,state=idle}"}},
        {"a TXT goodbye while PTR and SRV stay",
         [](BrowserRig& t) {
             t.server.deliver(fullAnswer());
             // A TXT goodbye leaves PTR and SRV, so the service stays and is updated to no
             // attributes.
             t.server.deliver({txtRecord(Pc, {{"state", "idle"}, {"alone", QByteArray()}}, 0)});
         },
         {added, "updated pc _nvstream._tcp.local. pc.local.:47989 {}"}},
        {"a TXT record expiring",
         [](BrowserRig& t) {
             // The SRV's 4500 s outlives the TXT's 120 s; unlike the TXT goodbye above, the TXT
             // expiring at 121 s reports no update.
             t.server.deliver({ptrRecord(Type, Pc), srvRecord(Pc, "pc.local.", 47989, 4500),
                               txtRecord(Pc, {{"state", "idle"}}, 120)});
             t.clock.runUntil(t.clock.now() + 121'000);
             EXPECT_TRUE(t.cached(Pc, TXT).isEmpty());
         },
         {"added pc _nvstream._tcp.local. pc.local.:47989 {state=idle}"}},
        {"an SRV record expiring",
         [](BrowserRig& t) {
             t.server.deliver(fullAnswer());
             // Default SRV TTL 120 s: by 121 s it has expired and the service is removed.
             t.clock.runUntil(t.clock.now() + 121'000);
         },
         {added, "removed pc _nvstream._tcp.local. pc.local.:47989 {alone,state=idle}"}},
        // The root name as the target: the service is not offered, and
        // there is no host name whose addresses could be kept.
        {"an SRV naming the root",
         [](BrowserRig& t) {
             // An empty name is the root.
             t.server.deliver(fullAnswer(Pc, QByteArray()));
             EXPECT_TRUE(t.cached(QByteArray(), A).isEmpty());
         },
         {}},
        {"a reported service whose SRV comes to name the root",
         [](BrowserRig& t) {
             t.server.deliver(fullAnswer());
             // The service already added is removed when its SRV comes to name the root.
             t.server.deliver({srvRecord(Pc, QByteArray(), 47989)});
         },
         {added, "removed pc _nvstream._tcp.local. pc.local.:47989 {alone,state=idle}"}},
        {"a query carrying the records",
         [](BrowserRig& t) {
             // With false the records arrive in a query, not a response, and none is cached.
             t.server.deliver(fullAnswer(), false);
             EXPECT_TRUE(t.everyRecord().isEmpty());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowserRig t;
        c.steps(t);
        EXPECT_EQ(t.events, c.expected);
    }
}

TEST(Browser, TheFirstFullResponseCachesTheHostsAddress)
{
    BrowserRig t;
    t.server.deliver(fullAnswer());
    // The A record for pc.local. is kept because the SRV names that host.
    ASSERT_EQ(t.cached("pc.local.", A).size(), 1);
    // Addresses of hosts no service names are not kept.
    t.server.deliver({aRecord("stranger.local.", "10.0.0.9")});
    EXPECT_TRUE(t.cached("stranger.local.", A).isEmpty());
}

TEST(Browser, AHostNameStaysKnownWhileAnotherServiceUsesIt)
{
    BrowserRig t;
    t.server.deliver(fullAnswer(Pc, "shared.local."));
    t.server.deliver(fullAnswer(Den, "shared.local."));
    t.server.deliver({srvRecord(Pc, "shared.local.", 47989, 0)});
    t.server.deliver({aRecord("shared.local.", "10.0.0.8")});
    EXPECT_EQ(t.cached("shared.local.", A).size(), 2);

    t.server.deliver({srvRecord(Den, "shared.local.", 47989, 0)});
    t.server.deliver({aRecord("shared.local.", "10.0.0.9")});
    QList<QString> addresses;
    for (const Record& r : t.cached("shared.local.", A)) {
        addresses.append(r.address().toString());
    }
    // Only the absence of the late address is checked, not whether the earlier two stay.
    EXPECT_FALSE(addresses.contains("10.0.0.9"));
}

TEST(Browser, PtrAloneAsksForSrvAndTxtOfEachNewInstance)
{
    BrowserRig t;
    // Drops the browse query the browser sent when it was built.
    t.server.sent.clear();
    t.server.deliver({ptrRecord(Type, Pc)});
    ASSERT_EQ(t.server.sent.size(), 1);
    // Numeric types: 33 is SRV and 16 TXT, both asked for the new instance in one multicast
    // message carrying no known answers.
    EXPECT_EQ(questionsOf(t.server.sent[0]), QStringList({QString(Pc) + "/33", QString(Pc) + "/16"}));
    EXPECT_TRUE(t.server.sent[0]["records"].toArray().isEmpty());
    EXPECT_FALSE(t.server.sent[0]["questions"].toArray()[0].toObject()["unicast"].toBool());

    // Known instances are not asked for again.
    t.server.deliver(fullAnswer());
    // After the full answer the instance is known, so a repeated PTR asks nothing.
    t.server.sent.clear();
    t.server.deliver({ptrRecord(Type, Pc)});
    EXPECT_TRUE(t.server.sent.isEmpty());
}

TEST(Browser, RefreshPointsAskForTheRecord)
{
    BrowserRig t;
    t.server.deliver(fullAnswer());
    t.server.sent.clear();
    // The cache's first refresh point falls at 60 s plus at most 19 ms of jitter, so 61 s passes
    // it for both records.
    t.clock.runUntil(t.clock.now() + 61'000);
    QStringList asked;
    for (const QJsonObject& message : t.server.sent) {
        asked += questionsOf(message);
    }
    // The SRV and the host's address have a TTL of 120 s: half-way is 60 s.
    EXPECT_TRUE(asked.contains(QString(Pc) + "/33")) << asked.join(' ').toStdString();
    EXPECT_TRUE(asked.contains("pc.local./1")) << asked.join(' ').toStdString();
}

TEST(BrowserQueries, BrowseQueryAtOnceAndAgainWithKnownAnswers)
{
    FakeServer server;
    // No cache here; the 20 ms argument makes the repeated browse query come soon enough for
    // qWaitFor.
    Browser browser(&server, Type, nullptr, 20ms);
    ASSERT_EQ(server.sent.size(), 1);
    // Type 12 is PTR: the browse query goes out from the constructor, with no known answers yet.
    EXPECT_EQ(questionsOf(server.sent[0]), QStringList{QString(Type) + "/12"});
    EXPECT_TRUE(server.sent[0]["records"].toArray().isEmpty());

    server.deliver({ptrRecord(Type, Pc, 4500)});
    const qsizetype before = server.sent.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.sent.size() > before; }));
    const QJsonObject second = server.sent.last();
    EXPECT_EQ(questionsOf(second), QStringList{QString(Type) + "/12"});
    const QJsonArray known = second["records"].toArray();
    ASSERT_EQ(known.size(), 1);
    EXPECT_EQ(known[0].toObject()["target"].toString(), QString(Pc));
    // The known answer carries the received PTR with its TTL of 4500 as received.
    EXPECT_EQ(known[0].toObject()["ttl"].toInt(), 4500);
}

TEST(BrowserQueries, EnumerationQueriesTheTypesAfterTheLastRecord)
{
    FakeServer server;
    // In enumeration mode each type found is then browsed in turn.
    Browser browser(&server, serviceEnumerationType);
    server.sent.clear();
    for (const QByteArray& type : {"_a._tcp.local.", "_b._tcp.local.", "_c._udp.local."}) {
        server.deliver({ptrRecord(serviceEnumerationType, type)});
    }
    // Nothing goes out while the types arrive; one message asking for all three follows later.
    EXPECT_TRUE(server.sent.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.sent.isEmpty(); }));
    ASSERT_EQ(server.sent.size(), 1);
    QStringList asked = questionsOf(server.sent[0]);
    // Sorted because the order of the questions is not what is tested.
    asked.sort();
    EXPECT_EQ(asked, QStringList({"_a._tcp.local./12", "_b._tcp.local./12", "_c._udp.local./12"}));

    // Instances of any type are reported in this mode.
    QStringList added;
    QObject::connect(&browser, &Browser::serviceAdded, [&](const Service& s) { added.append(describe("added", s)); });
    server.deliver({ptrRecord("_b._tcp.local.", "x._b._tcp.local."), srvRecord("x._b._tcp.local.", "x.local.", 7)});
    // Instances of a found type are reported, whatever type the browser was built with.
    EXPECT_EQ(added, QStringList{"added x _b._tcp.local. x.local.:7 {}"});
}

// 100 batches of 100 give 10,000 distinct instances, each with a PTR and an SRV, so each is
// complete enough to report.
TEST(BrowserBounds, TenThousandAnnouncedInstancesStayBounded)
{
    FakeServer server;
    Browser browser(&server, Type);
    int added = 0;
    QObject::connect(&browser, &Browser::serviceAdded, [&](const Service&) { ++added; });
    LogCapture log;
    for (int batch = 0; batch < 100; ++batch) {
        QList<Record> records;
        for (int i = 0; i < 100; ++i) {
            const QByteArray instance = "pc" + QByteArray::number(batch * 100 + i) + "." + Type;
            records += {ptrRecord(Type, instance), srvRecord(instance, "h.local.", 1)};
        }
        server.deliver(records);
    }
    // Reports stop at MaxServices, and the warning is logged once, not once per refused instance.
    EXPECT_EQ(added, Browser::MaxServices);
    EXPECT_EQ(log.count("mDNS browser"), 1);
}
