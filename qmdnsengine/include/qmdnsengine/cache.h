// The records a browser or resolver has accepted, each with a schedule from
// its TTL: refresh queries at 50, 85, 90 and 95 percent of its lifetime and
// expiry at the end; goodbyes and the cache-flush bit as mDNS has them.
#pragma once

#include <qmdnsengine/record.h>

#include <QList>
#include <QObject>

namespace QMdnsEngine {

class CacheClock;
class CachePrivate;

class Cache : public QObject
{
    Q_OBJECT

public:
    explicit Cache(QObject* parent = nullptr);
    // A clock of the caller's, which must outlive the cache (tests).
    Cache(CacheClock* clock, QObject* parent);

    // Removes every entry the record replaces (same name and type when it has
    // the cache-flush bit, an equal record otherwise); for a goodbye (TTL 0)
    // each removed entry is announced by recordExpired first.
    void removeSupersededRecords(const QMdnsEngine::Record& record);
    // Adds the record with a fresh schedule; a goodbye adds nothing.
    void addRecord(const QMdnsEngine::Record& record);
    // Appends the records of exactly that name and of that type (any for
    // ANY); true when anything was appended. An empty name is matched like
    // any other: a name read from the network never stands for "every name".
    bool lookupRecords(const QByteArray& name, quint16 type, QList<QMdnsEngine::Record>& records) const;
    // Appends the records of every name of that type (any for ANY).
    bool lookupRecordsOfEveryName(quint16 type, QList<QMdnsEngine::Record>& records) const;
    // Whether lookupRecords would find anything, without copying records.
    bool hasRecords(const QByteArray& name, quint16 type) const;

    // The most entries a cache holds; records beyond it are not added.
    static constexpr int MaxEntries = 4096;

signals:
    void shouldQuery(const QMdnsEngine::Record& record);
    // Emitted while the record can still be looked up.
    void recordExpired(const QMdnsEngine::Record& record);

private:
    CachePrivate* const d;
};

} // namespace QMdnsEngine
