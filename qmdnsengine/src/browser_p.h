/*
 * Holds a browser's state: services keyed by full instance name, the host names they point at,
 * enumerated types awaiting a batched PTR query, and two single-shot timers for the browse and
 * batch queries.
 */
#pragma once

#include <qmdnsengine/service.h>

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QTimer>

namespace QMdnsEngine {

class AbstractServer;
class Browser;
class Cache;
class Message;
class Record;

class BrowserPrivate : public QObject
{
    Q_OBJECT

public:
    BrowserPrivate(Browser* browser, AbstractServer* server, const QByteArray& type, Cache* existingCache,
                   std::chrono::milliseconds browseInterval);

    // Rebuilds one instance from the cache; true when its PTR is cached but no SRV yet.
    bool updateService(const QByteArray& fqName);
    // Forgets the stored service of that name, if any, and reports it gone.
    void removeService(const QByteArray& fqName);
    void logCapOnce();

    AbstractServer* const server;
    const QByteArray type;
    Cache* const cache;
    QSet<QByteArray> ptrTargets;
    QMap<QByteArray, Service> services;
    QSet<QByteArray> hostnames;
    QTimer queryTimer;
    QTimer serviceTimer;
    bool capLogged = false;

public slots:
    void onMessageReceived(const QMdnsEngine::Message& message);
    void onShouldQuery(const QMdnsEngine::Record& record);
    void onRecordExpired(const QMdnsEngine::Record& record);
    void onQueryTimeout();
    void onServiceTimeout();

private:
    bool enumerating() const;

    Browser* const q;
};

} // namespace QMdnsEngine
