// Finds the instances of one DNS-SD service type on the local network (or,
// for the enumeration type, of every advertised type) and reports them as
// they come, change and go.
#pragma once

#include <qmdnsengine/service.h>

#include <QByteArray>
#include <QObject>

#include <chrono>

namespace QMdnsEngine {

class AbstractServer;
class BrowserPrivate;
class Cache;

class Browser : public QObject
{
    Q_OBJECT

public:
    // The server must outlive the browser. Without a cache the browser keeps
    // one of its own; a given cache is used, not owned, and must outlive it.
    Browser(AbstractServer* server, const QByteArray& type, Cache* cache = nullptr, QObject* parent = nullptr);
    // The browse query is repeated every 60 s; tests shorten the interval.
    Browser(AbstractServer* server, const QByteArray& type, Cache* cache, std::chrono::milliseconds browseInterval,
            QObject* parent = nullptr);

    // The most services (and so host names) and pending enumeration types a
    // browser keeps: any machine on the network may announce names without end.
    static constexpr int MaxServices = 1024;
    static constexpr int MaxPendingTypes = 256;

signals:
    void serviceAdded(const QMdnsEngine::Service& service);
    void serviceUpdated(const QMdnsEngine::Service& service);
    void serviceRemoved(const QMdnsEngine::Service& service);

private:
    BrowserPrivate* const d;
};

} // namespace QMdnsEngine
