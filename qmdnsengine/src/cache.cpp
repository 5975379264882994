/*
 * Keeps accepted records in a flat list of entries, each with a serial and an ascending list of
 * trigger times: four refresh points, then expiry. One clock timer is armed for the earliest
 * trigger of all entries. When it fires, passed triggers are dropped, refresh points raise
 * shouldQuery, and an entry with no trigger left is reported by recordExpired and then removed.
 * Serials come from a counter that only grows, so removal can find an entry again after signal
 * receivers have changed the list.
 */
#include <qmdnsengine/cache.h>

#include "cache_p.h"

#include <qmdnsengine/cacheclock.h>
#include <qmdnsengine/dns.h>

#include <QDebug>
#include <QRandomGenerator>

#include <algorithm>

namespace QMdnsEngine {

CachePrivate::CachePrivate(Cache* cache, CacheClock* clock)
    : QObject(cache), timer(clock ? clock : new SteadyCacheClock(this)), q(cache)
{
    connect(timer, &CacheClock::timeout, this, &CachePrivate::onTimeout);
}

// A timer holds at most INT_MAX ms (about 24.8 days; Qt rounds long timers up
// to whole seconds, so stay a day below); a trigger further out is reached by
// waking early, finding nothing due and arming again.
static constexpr qint64 LongestTimerMs = 24LL * 24 * 3600 * 1000;

void CachePrivate::armTimer(qint64 now)
{
    // Example: a trigger 30 days out gives the 24-day cap; a trigger that has already passed gives
    // 0, so the timeout fires at once.
    const qint64 delay = std::clamp<qint64>(*nextTrigger - now, 0, LongestTimerMs);
    timer->start(static_cast<int>(delay));
}

void CachePrivate::removeEntry(quint64 serial)
{
    entries.removeIf([serial](const Entry& entry) { return entry.serial == serial; });
}

bool CachePrivate::hasEntry(quint64 serial) const
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [serial](const Entry& entry) { return entry.serial == serial; });
}

// The schedule is settled before any signal goes out, and expired entries
// are found again by serial after theirs: a receiver may add or supersede
// records meanwhile without the walk skipping or removing the wrong entry.
void CachePrivate::onTimeout()
{
    const qint64 now = timer->now();
    std::optional<qint64> newNextTrigger;
    struct Due {
        quint64 serial;
        Record record;
        bool expired;
    };
    QList<Due> due;
    for (Entry& entry : entries) {
        bool passed = false;
        // Several triggers can pass in one wake-up; together they lead to a single refresh query.
        while (!entry.triggers.isEmpty() && entry.triggers.first() <= now) {
            entry.triggers.removeFirst();
            passed = true;
        }
        // No trigger left means the expiry itself has passed, and such entries play no part in
        // choosing the next trigger.
        if (entry.triggers.isEmpty()) {
            due.append({entry.serial, entry.record, true});
            continue;
        }
        if (!newNextTrigger || entry.triggers.first() < *newNextTrigger) {
            newNextTrigger = entry.triggers.first();
        }
        if (passed) {
            due.append({entry.serial, entry.record, false});
        }
    }
    nextTrigger = newNextTrigger;
    if (nextTrigger) {
        armTimer(now);
    }
    else {
        timer->stop();
    }
    for (const Due& item : due) {
        if (!item.expired) {
            emit q->shouldQuery(item.record);
        }
        else if (hasEntry(item.serial)) {
            emit q->recordExpired(item.record);
            removeEntry(item.serial);
        }
    }
}

Cache::Cache(QObject* parent) : Cache(nullptr, parent) {}

Cache::Cache(CacheClock* clock, QObject* parent) : QObject(parent), d(new CachePrivate(this, clock)) {}

void Cache::removeSupersededRecords(const Record& record)
{
    // Matches are collected first because recordExpired receivers may change the list while it is
    // being walked.
    QList<CachePrivate::Entry> superseded;
    for (const CachePrivate::Entry& entry : d->entries) {
        const Record& cached = entry.record;
        // With the flush bit, every cached record of that name and type goes, including one equal
        // to this record; without it only an equal record (TTL ignored) is replaced.
        if ((record.flushCache() && cached.name() == record.name() && cached.type() == record.type()) ||
            cached == record) {
            superseded.append(entry);
        }
    }
    for (const CachePrivate::Entry& entry : superseded) {
        if (!d->hasEntry(entry.serial)) {
            continue;
        }
        if (record.ttl() == 0) {
            emit recordExpired(entry.record);
        }
        d->removeEntry(entry.serial);
    }
}

void Cache::addRecord(const Record& record)
{
    if (record.ttl() == 0) {
        return;
    }
    // Once the cache is full, new records are dropped rather than old ones evicted, and the
    // warning is logged once per cache.
    if (d->entries.size() >= MaxEntries) {
        if (!d->capLogged) {
            d->capLogged = true;
            qWarning() << "mDNS cache full with" << MaxEntries << "records; further records are not kept";
        }
        return;
    }
    const qint64 now = d->timer->now();
    // Jitter of 0 to 19 ms is added to the refresh points only, so expiry stays exactly at the
    // TTL.
    const qint64 jitter = QRandomGenerator::global()->bounded(20);
    const qint64 ttl = record.ttl();
    CachePrivate::Entry entry;
    entry.record = record;
    entry.serial = d->nextSerial++;
    // Example: TTL 120 s added at now=0 with jitter 7 gives triggers at 60007, 102007, 108007,
    // 114007 and 120000 ms.
    entry.triggers = {now + ttl * 500 + jitter, now + ttl * 850 + jitter, now + ttl * 900 + jitter,
                      now + ttl * 950 + jitter, now + ttl * 1000};
    const qint64 first = entry.triggers.first();
    d->entries.append(entry);
    // The timer is rearmed only when this entry's first trigger comes sooner; otherwise the
    // current schedule already wakes earlier.
    if (!d->nextTrigger || first < *d->nextTrigger) {
        d->nextTrigger = first;
        d->armTimer(now);
    }
}

bool Cache::hasRecords(const QByteArray& name, quint16 type) const
{
    return std::any_of(d->entries.cbegin(), d->entries.cend(), [&](const CachePrivate::Entry& entry) {
        return entry.record.name() == name && (type == ANY || entry.record.type() == type);
    });
}

bool Cache::lookupRecords(const QByteArray& name, quint16 type, QList<Record>& records) const
{
    bool found = false;
    for (const CachePrivate::Entry& entry : d->entries) {
        if (entry.record.name() == name && (type == ANY || entry.record.type() == type)) {
            records.append(entry.record);
            found = true;
        }
    }
    return found;
}

bool Cache::lookupRecordsOfEveryName(quint16 type, QList<Record>& records) const
{
    bool found = false;
    for (const CachePrivate::Entry& entry : d->entries) {
        if (type == ANY || entry.record.type() == type) {
            records.append(entry.record);
            found = true;
        }
    }
    return found;
}

} // namespace QMdnsEngine
