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
    const qint64 delay = std::clamp<qint64>(*nextTrigger - now, 0, LongestTimerMs);
    timer->start(static_cast<int>(delay));
}

void CachePrivate::removeEntry(quint64 serial)
{
    entries.removeIf([serial](const Entry& entry) { return entry.serial == serial; });
}

void CachePrivate::onTimeout()
{
    const qint64 now = timer->now();
    std::optional<qint64> newNextTrigger;
    for (qsizetype i = 0; i < entries.size();) {
        Entry& entry = entries[i];
        bool passed = false;
        while (!entry.triggers.isEmpty() && entry.triggers.first() <= now) {
            entry.triggers.removeFirst();
            passed = true;
        }
        if (!entry.triggers.isEmpty()) {
            if (!newNextTrigger || entry.triggers.first() < *newNextTrigger) {
                newNextTrigger = entry.triggers.first();
            }
            const Record record = entry.record;
            ++i;
            if (passed) {
                emit q->shouldQuery(record);
            }
            continue;
        }
        const Record record = entry.record;
        const quint64 serial = entry.serial;
        emit q->recordExpired(record);
        if (i < entries.size() && entries[i].serial == serial) {
            entries.removeAt(i);
        } else {
            removeEntry(serial);
        }
    }
    nextTrigger = newNextTrigger;
    if (nextTrigger) {
        armTimer(now);
    } else {
        timer->stop();
    }
}

Cache::Cache(QObject* parent) : Cache(nullptr, parent) {}

Cache::Cache(CacheClock* clock, QObject* parent) : QObject(parent), d(new CachePrivate(this, clock)) {}

void Cache::removeSupersededRecords(const Record& record)
{
    const bool goodbye = record.ttl() == 0;
    for (qsizetype i = 0; i < d->entries.size();) {
        const Record& cached = d->entries[i].record;
        const bool superseded = (record.flushCache() && cached.name() == record.name() &&
                                 cached.type() == record.type()) ||
                                cached == record;
        if (!superseded) {
            ++i;
            continue;
        }
        const quint64 serial = d->entries[i].serial;
        if (goodbye) {
            const Record expired = cached;
            emit recordExpired(expired);
        }
        if (i < d->entries.size() && d->entries[i].serial == serial) {
            d->entries.removeAt(i);
        } else {
            d->removeEntry(serial);
        }
    }
}

void Cache::addRecord(const Record& record)
{
    if (record.ttl() == 0) {
        return;
    }
    if (d->entries.size() >= MaxEntries) {
        if (!d->capLogged) {
            d->capLogged = true;
            qWarning() << "mDNS cache full with" << MaxEntries << "records; further records are not kept";
        }
        return;
    }
    const qint64 now = d->timer->now();
    const qint64 jitter = QRandomGenerator::global()->bounded(20);
    const qint64 ttl = record.ttl();
    CachePrivate::Entry entry;
    entry.record = record;
    entry.serial = d->nextSerial++;
    entry.triggers = {now + ttl * 500 + jitter, now + ttl * 850 + jitter, now + ttl * 900 + jitter,
                      now + ttl * 950 + jitter, now + ttl * 1000};
    const qint64 first = entry.triggers.first();
    d->entries.append(entry);
    if (!d->nextTrigger || first < *d->nextTrigger) {
        d->nextTrigger = first;
        d->armTimer(now);
    }
}

bool Cache::lookupRecords(const QByteArray& name, quint16 type, QList<Record>& records) const
{
    bool found = false;
    for (const CachePrivate::Entry& entry : d->entries) {
        if ((name.isNull() || entry.record.name() == name) && (type == ANY || entry.record.type() == type)) {
            records.append(entry.record);
            found = true;
        }
    }
    return found;
}

} // namespace QMdnsEngine
