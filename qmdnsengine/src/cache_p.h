#pragma once

#include <qmdnsengine/record.h>

#include <QList>
#include <QObject>

#include <optional>

namespace QMdnsEngine {

class Cache;
class CacheClock;

class CachePrivate : public QObject
{
    Q_OBJECT

public:
    CachePrivate(Cache* cache, CacheClock* clock);

    struct Entry {
        Record record;
        // Monotonic milliseconds, ascending: four refresh points, then the expiry.
        QList<qint64> triggers;
        // Finds the entry again after a signal, whose receiver may change the list.
        quint64 serial = 0;
    };

    void armTimer(qint64 now);
    void removeEntry(quint64 serial);
    bool hasEntry(quint64 serial) const;

    CacheClock* const timer;
    QList<Entry> entries;
    std::optional<qint64> nextTrigger;
    quint64 nextSerial = 0;
    bool capLogged = false;

public slots:
    void onTimeout();

private:
    Cache* const q;
};

} // namespace QMdnsEngine
