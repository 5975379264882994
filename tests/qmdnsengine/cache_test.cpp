// The record cache's schedule, goodbyes, cache-flush and lookups, on a clock
// the tests move by hand.
#include <qmdnsengine/cache.h>
#include <qmdnsengine/cacheclock.h>
#include <qmdnsengine/dns.h>

#include <QTimer>

#include <gtest/gtest.h>

#include "manualclock.h"
#include "records.h"

using namespace QMdnsEngine;

namespace {

// The clock's time when a signal ran, "query" or "expired", and the record it carried.
struct Event {
    qint64 time;
    QByteArray kind;
    Record record;
};

class CacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&cache, &Cache::shouldQuery, [this](const Record& r) {
            events.append({clock.now(), "query", r});
        });
        // The cache emits recordExpired before dropping the record, so the lookup inside the
        // receiver must still find it.
        QObject::connect(&cache, &Cache::recordExpired, [this](const Record& r) {
            // The expiring record can still be looked up while this runs.
            QList<Record> found;
            EXPECT_TRUE(cache.lookupRecords(r.name(), r.type(), found));
            events.append({clock.now(), "expired", r});
        });
    }

    QList<Record> lookup(const QByteArray& name, quint16 type)
    {
        QList<Record> records;
        cache.lookupRecords(name, type, records);
        return records;
    }

    QList<Record> everyRecord()
    {
        QList<Record> records;
        cache.lookupRecordsOfEveryName(ANY, records);
        return records;
    }

    // Declared before the cache, which keeps a pointer to it.
    ManualClock clock;
    Cache cache{&clock, nullptr};
    QList<Event> events;
};

} // namespace

TEST_F(CacheTest, RefreshPointsThenExpiry)
{
    const qint64 t = clock.now();
    // TTL 120 s gives refresh points at 50%, 85%, 90% and 95%: 60, 102, 108 and 114 s.
    cache.addRecord(aRecord("pc.local.", "10.0.0.1", 120));
    clock.runUntil(t + 200'000);

    ASSERT_EQ(events.size(), 5);
    // One jitter of 0 to 19 ms is drawn per record and added to every refresh point; the expiry at
    // 120 s has none.
    const qint64 jitter = events[0].time - (t + 60'000);
    EXPECT_GE(jitter, 0);
    EXPECT_LE(jitter, 19);
    const qint64 refreshPoints[] = {60'000, 102'000, 108'000, 114'000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].kind, "query");
        EXPECT_EQ(events[i].time, t + refreshPoints[i] + jitter) << "refresh point " << i;
    }
    EXPECT_EQ(events[4].kind, "expired");
    EXPECT_EQ(events[4].time, t + 120'000);
    EXPECT_TRUE(lookup("pc.local.", A).isEmpty());
    // With no record left the timer stops.
    EXPECT_FALSE(clock.isActive());
}

TEST_F(CacheTest, LateTimerGivesOneSignalPerEntry)
{
    const qint64 t = clock.now();
    cache.addRecord(aRecord("a.local.", "10.0.0.1", 120));
    cache.addRecord(aRecord("b.local.", "10.0.0.2", 120));
    // At 115 s all four refresh points of a and b have passed, yet each record gets one query, not
    // one per missed point.
    clock.jumpTo(t + 115'000);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].kind, "query");
    EXPECT_EQ(events[1].kind, "query");

    events.clear();
    cache.addRecord(aRecord("c.local.", "10.0.0.3", 120));
    // a and b expire at 120 s; c's first point is 115 + 60 = 175 s.
    clock.jumpTo(t + 125'000);
    // a and b expired; c (added at 115 s) is not yet at its first point.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].kind, "expired");
    EXPECT_EQ(events[1].kind, "expired");
    EXPECT_EQ(everyRecord().size(), 1);
}

TEST_F(CacheTest, RecordsAddedBySignalReceiversAreScheduled)
{
    const qint64 t = clock.now();
    cache.addRecord(aRecord("old.local.", "10.0.0.1", 1));
    bool added = false;
    // Connected after SetUp's receiver, so "expired old.local." is logged before new.local. is
    // added.
    QObject::connect(&cache, &Cache::recordExpired, [&](const Record&) {
        if (!added) {
            added = true;
            cache.addRecord(aRecord("new.local.", "10.0.0.2", 10));
        }
    });
    // Old (TTL 1 s) queries at about 0.5, 0.85, 0.9 and 0.95 s and expires at 1 s; new, added at 1
    // s with 10 s, queries at 6, 9.5, 10 and 10.5 s and expires at 11 s, inside the 12 s run.
    clock.runUntil(t + 1'000 + 11'000);
    QList<QByteArray> seen;
    for (const Event& e : events) {
        seen.append(e.kind + ' ' + e.record.name());
    }
    EXPECT_EQ(seen, (QList<QByteArray>{"query old.local.", "query old.local.", "query old.local.", "query old.local.",
                                       "expired old.local.", "query new.local.", "query new.local.", "query new.local.",
                                       "query new.local.", "expired new.local."}));
}

TEST_F(CacheTest, ReceiverRemovingAnEntrySkipsNoOther)
{
    const qint64 t = clock.now();
    const Record first = aRecord("first.local.", "10.0.0.1", 10);
    cache.addRecord(first);
    cache.addRecord(aRecord("second.local.", "10.0.0.2", 10));
    // The receiver changes the cache while the timer is still walking its due entries.
    QObject::connect(&cache, &Cache::shouldQuery, [&](const Record& record) {
        if (record == first) {
            cache.removeSupersededRecords(first);
        }
    });
    // Both first points fall at about 5 s, so one pass at 6 s must still reach second.
    clock.jumpTo(t + 6'000);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1].record.name(), "second.local.");
    EXPECT_EQ(events[1].time, t + 6'000);
}

TEST_F(CacheTest, GoodbyeAddsNothing)
{
    // A TTL of 0 stores nothing and arms no timer.
    cache.addRecord(aRecord("a.local.", "10.0.0.1", 0));
    EXPECT_TRUE(everyRecord().isEmpty());
    EXPECT_FALSE(clock.isActive());
}

TEST_F(CacheTest, ReannouncementMovesTheExpiry)
{
    const qint64 t = clock.now();
    const Record record = aRecord("pc.local.", "10.0.0.1", 120);
    cache.addRecord(record);
    // Runs past the first query at 60 s before the record is announced again.
    clock.runUntil(t + 60'100);
    cache.removeSupersededRecords(record);
    cache.addRecord(record);
    clock.runUntil(t + 400'000);
    QList<qint64> expiries;
    for (const Event& e : events) {
        if (e.kind == "expired") {
            expiries.append(e.time);
        }
    }
    // A single expiry, 120 s after the re-announcement at 60.1 s; the first copy's expiry at 120 s
    // never fires.
    EXPECT_EQ(expiries, QList<qint64>{t + 60'100 + 120'000});
}

TEST_F(CacheTest, GoodbyeExpiresTheCachedCopyOnly)
{
    cache.addRecord(aRecord("pc.local.", "10.0.0.1", 120));
    // A goodbye for another address leaves the cached record alone.
    cache.removeSupersededRecords(aRecord("pc.local.", "10.0.0.9", 0));
    EXPECT_TRUE(events.isEmpty());

    cache.removeSupersededRecords(aRecord("pc.local.", "10.0.0.1", 0));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].kind, "expired");
    // The signal carries the cached copy with its 120 s TTL, not the goodbye's 0.
    EXPECT_EQ(events[0].record.ttl(), 120u);
    EXPECT_TRUE(lookup("pc.local.", A).isEmpty());
}

TEST_F(CacheTest, CacheFlushReplacesNameAndTypeSilently)
{
    cache.addRecord(aRecord("pc.local.", "10.0.0.1", 120));
    cache.addRecord(aRecord("pc.local.", "10.0.0.2", 120));
    cache.addRecord(aRecord("pc.local.", "fe80::1", 120));
    const QList<Record> response = {aRecord("pc.local.", "10.0.0.3", 120, true),
                                    aRecord("pc.local.", "10.0.0.4", 120, true)};
    // Every removal runs before any addition, as for one response, so both new addresses remain.
    for (const Record& record : response) {
        cache.removeSupersededRecords(record);
    }
    for (const Record& record : response) {
        cache.addRecord(record);
    }
    // Flushed records leave without an expired signal.
    EXPECT_TRUE(events.isEmpty());
    const QList<Record> a = lookup("pc.local.", A);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0].address(), QHostAddress("10.0.0.3"));
    EXPECT_EQ(a[1].address(), QHostAddress("10.0.0.4"));
    // Flush works per name and type, so the AAAA record stays.
    EXPECT_EQ(lookup("pc.local.", AAAA).size(), 1);
}

TEST_F(CacheTest, LookupsWithWildcardsAppend)
{
    cache.addRecord(aRecord("a.local.", "fe80::1", 120));
    cache.addRecord(aRecord("a.local.", "10.0.0.1", 120));
    cache.addRecord(aRecord("b.local.", "10.0.0.2", 120));

    // ANY on one name returns its A and its AAAA.
    EXPECT_EQ(lookup("a.local.", ANY).size(), 2);
    QList<Record> everyName;
    EXPECT_TRUE(cache.lookupRecordsOfEveryName(A, everyName));
    EXPECT_EQ(everyName.size(), 2);
    EXPECT_TRUE(lookup("c.local.", ANY).isEmpty());
    // The root name reads as an empty name, null or not: it is a name like
    // any other and never stands for every name.
    EXPECT_TRUE(lookup(QByteArray(), A).isEmpty());
    EXPECT_TRUE(lookup(QByteArray(""), ANY).isEmpty());
    EXPECT_FALSE(cache.hasRecords(QByteArray(), A));

    // Both calls append to the same list, in call order: A, then AAAA.
    QList<Record> both;
    EXPECT_TRUE(cache.lookupRecords("a.local.", A, both));
    EXPECT_TRUE(cache.lookupRecords("a.local.", AAAA, both));
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].type(), A);
    EXPECT_EQ(both[1].type(), AAAA);
}

TEST_F(CacheTest, LongestTtlNeverBusiesTheTimer)
{
    const qint64 t = clock.now();
    // 0xFFFFFFFF s is about 136 years.
    cache.addRecord(aRecord("pc.local.", "10.0.0.1", 0xFFFFFFFF));
    ASSERT_TRUE(clock.isActive());
    const qint64 day = 24 * 3600 * 1000;

    // A year later the timer has woken about once in three weeks, found
    // nothing due, and nothing was said.
    clock.runUntil(t + 365 * day);
    // Each wait is over 20 days, so a year takes between 13 and 20 wake-ups with nothing due.
    EXPECT_GE(clock.delays.size(), 13);
    EXPECT_LE(clock.delays.size(), 20);
    for (int delay : clock.delays) {
        EXPECT_GT(delay, 20 * day);
    }
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(lookup("pc.local.", A).size(), 1);

    // The expiry is still about 136 years away, the first refresh half that.
    clock.runUntil(t + 0xFFFFFFFFLL * 500 + 19);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].kind, "query");
}

TEST(CacheSteadyClock, LongestTtlArmsTheLongestTimer)
{
    // A cache on its default clock runs a real QTimer.
    Cache cache;
    Record record = aRecord("pc.local.", "10.0.0.1", 0xFFFFFFFF);
    cache.addRecord(record);
    auto* timer = cache.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The timer is armed for over 20 days rather than polling.
    EXPECT_GT(timer->remainingTime(), 20 * 24 * 3600 * 1000);
}

namespace {
// A QtMessageHandler is a plain function pointer and cannot capture, so the count lives at
// namespace scope.
int cacheFullWarnings = 0;
void countCacheFullWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QLatin1String("mDNS cache full"))) {
        ++cacheFullWarnings;
    }
}
} // namespace

TEST_F(CacheTest, HoldsAtMostTheCapAndSaysSoOnce)
{
    const QtMessageHandler previous = qInstallMessageHandler(countCacheFullWarnings);
    for (int i = 0; i < Cache::MaxEntries + 3; ++i) {
        cache.addRecord(aRecord(QByteArray::number(i) + ".local.", "10.0.0.1", 120));
    }
    // The previous handler comes back before the checks, so later output is not swallowed.
    qInstallMessageHandler(previous);
    EXPECT_EQ(everyRecord().size(), Cache::MaxEntries);
    // Three refused records give one warning, not three.
    EXPECT_EQ(cacheFullWarnings, 1);
}
