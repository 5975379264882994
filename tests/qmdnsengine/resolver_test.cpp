// The host-name resolver over a fake transport: its one query, and which
// addresses it reports.
#include "fakeserver.h"
#include "qtprinters.h"
#include "records.h"

#include <qmdnsengine/cache.h>
#include <qmdnsengine/resolver.h>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace QMdnsEngine;

namespace {

// The members are built in declaration order, so the server and cache exist before the resolver
// that points at them, and the resolver is destroyed first.
struct ResolverRig {
    ResolverRig()
    {
        // The handler is connected before the events are processed, so the reports from the first
        // tick are captured.
        QObject::connect(&resolver, &Resolver::resolved,
                         [this](const QHostAddress& address) { reported.append(address.toString()); });
        // The first tick, which reports what the cache held at construction.
        QCoreApplication::processEvents();
    }

    FakeServer server;
    Cache cache;
    Resolver resolver{&server, "pc.local.", &cache};
    QStringList reported;
};

} // namespace

TEST(Resolver, OneQueryForAThenAaaaWithoutKnownAnswers)
{
    ResolverRig t;
    t.server.deliver({aRecord("pc.local.", "10.0.0.7")});
    QCoreApplication::processEvents();
    // Answers arriving after construction send no further query, so only the constructor's one
    // query is seen.
    ASSERT_EQ(t.server.sent.size(), 1);
    EXPECT_EQ(questionsOf(t.server.sent[0]), QStringList({"pc.local./1", "pc.local./28"}));
    EXPECT_TRUE(t.server.sent[0]["records"].toArray().isEmpty());
    EXPECT_FALSE(t.server.sent[0]["response"].toBool());
}

TEST(Resolver, ReportsEachNewAddressOfTheNameOnce)
{
    // Each case runs its steps on a fresh rig and lists the addresses expected, in order.
    struct Case {
        const char* name;
        std::function<void(ResolverRig&)> steps;
        QStringList expected;
    };
    const Case cases[] = {
        {"two A and one AAAA, twice",
         [](ResolverRig& t) {
             // Delivering the same three records twice still reports each address once, in arrival
             // order. The IPv6 address is reported through the same signal.
             for (int round = 0; round < 2; ++round) {
                 t.server.deliver({aRecord("pc.local.", "10.0.0.7"), aRecord("pc.local.", "fe80::7"),
                                   aRecord("pc.local.", "10.0.0.8")});
             }
         },
         {"10.0.0.7", "fe80::7", "10.0.0.8"}},
        {"other names and another letter case",
         [](ResolverRig& t) {
             // Other names, another letter case and a name missing its trailing dot are neither
             // reported nor cached, so only one record is cached.
             t.server.deliver({aRecord("other.local.", "10.0.0.9"), aRecord("PC.local.", "10.0.0.10"),
                               aRecord("pc.local", "10.0.0.11"), aRecord("pc.local.", "10.0.0.7")});
             QList<Record> cached;
             t.cache.lookupRecordsOfEveryName(ANY, cached);
             EXPECT_EQ(cached.size(), 1);
         },
         {"10.0.0.7"}},
        {"another name's records in a shared cache stay",
         [](ResolverRig& t) {
             const QList<Record> others = {aRecord("other.local.", "10.0.0.9"),
                                           ptrRecord("_nvstream._tcp.local.", "x._nvstream._tcp.local.")};
             for (const Record& record : others) {
                 t.cache.addRecord(record);
             }
             // The same records arrive again, as a browser on the same
             // transport caches them anew: the resolver leaves them be.
             t.server.deliver(others + QList<Record>{aRecord("pc.local.", "10.0.0.7")});
             QList<Record> cached;
             t.cache.lookupRecordsOfEveryName(ANY, cached);
             // The two records of another name are neither evicted nor duplicated, so three
             // records remain with the resolver's own A.
             EXPECT_EQ(cached.size(), 3);
         },
         {"10.0.0.7"}},
        {"A records in a query",
         [](ResolverRig& t) { t.server.deliver({aRecord("pc.local.", "10.0.0.7")}, false); },
         {}},
        {"a cache-flush A of an address already reported",
         [](ResolverRig& t) {
             t.server.deliver({aRecord("pc.local.", "10.0.0.7"), aRecord("pc.local.", "10.0.0.8")});
             t.server.deliver({aRecord("pc.local.", "10.0.0.8", 120, true)});
             QList<Record> cached;
             t.cache.lookupRecords("pc.local.", A, cached);
             ASSERT_EQ(cached.size(), 1);
             EXPECT_EQ(cached[0].address(), QHostAddress("10.0.0.8"));
         },
         {"10.0.0.7", "10.0.0.8"}},
        {"a goodbye, then the address again",
         [](ResolverRig& t) {
             // Even after a goodbye, the returning address is not reported again.
             t.server.deliver({aRecord("pc.local.", "10.0.0.7")});
             t.server.deliver({aRecord("pc.local.", "10.0.0.7", 0)});
             t.server.deliver({aRecord("pc.local.", "10.0.0.7")});
         },
         {"10.0.0.7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResolverRig t;
        c.steps(t);
        EXPECT_EQ(t.reported, c.expected);
    }
}

TEST(Resolver, ASharedCacheIsReportedAtTheFirstTickOnly)
{
    FakeServer server;
    Cache cache;
    // The cache is filled before the resolver exists, with the IPv6 address added first.
    cache.addRecord(aRecord("pc.local.", "fe80::7"));
    cache.addRecord(aRecord("pc.local.", "10.0.0.7"));
    Resolver resolver(&server, "pc.local.", &cache);
    QStringList reported;
    QObject::connect(&resolver, &Resolver::resolved,
                     [&](const QHostAddress& address) { reported.append(address.toString()); });
    // Known answers go with the query.
    ASSERT_EQ(server.sent.size(), 1);
    // Both cached records go out as known answers with the constructor's query.
    EXPECT_EQ(server.sent[0]["records"].toArray().size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }));
    // The IPv4 address is reported first, even though the cache received the IPv6 record first.
    EXPECT_EQ(reported, QStringList({"10.0.0.7", "fe80::7"}));
    // Delivering an address that was already reported adds no report.
    server.deliver({aRecord("pc.local.", "10.0.0.7")});
    EXPECT_EQ(reported.size(), 2);
}
