// Hosts on the local network found by mDNS: one browser for the host
// service over a shared server while polling runs, and a resolution of each
// announced host name, handed to the manager when it brings addresses. The
// browser and the resolutions share one record cache: a responder sends a
// host's addresses along with its announcement and may not repeat them at
// once for a resolver that asks right after (it rate-limits multicast
// records), so a resolver that only listened for itself could end its attempt
// with part of the addresses or none.
#pragma once

#include "hostmgmt/hostdiscovery.h"

#include <qmdnsengine/service.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <chrono>
#include <functional>
#include <memory>

namespace QMdnsEngine {
class AbstractServer;
class Browser;
class Cache;
}  // namespace QMdnsEngine

class MdnsPendingComputer;

class MdnsHostDiscovery : public QObject, public HostDiscovery
{
    Q_OBJECT

public:
    using ServerFactory = std::function<QSharedPointer<QMdnsEngine::AbstractServer>()>;
    // Receives each resolved host (the manager's handleDiscoveredHost).
    using ResolvedHostSink = std::function<void(const QString& hostname, quint16 port,
                                                const QList<QHostAddress>& addresses)>;

    // The mDNS server on port 5353; tests hand in a transport of their own
    // and a shorter attempt interval.
    explicit MdnsHostDiscovery(
        ResolvedHostSink resolvedHost, ServerFactory createServer = {},
        std::chrono::milliseconds attemptInterval = std::chrono::milliseconds(2000));
    ~MdnsHostDiscovery() override;

    // Resolutions under way at once: every machine on the local network can
    // announce names.
    static constexpr int MaxPendingResolutions = 32;
    // Names announced while that many are under way wait for a free place,
    // in the order they came: the browser reports a service only once, so a
    // name dropped here would never be resolved. The wait is bounded by the
    // browser, which keeps at most Browser::MaxServices services.

    int pendingResolutions() const { return static_cast<int>(m_PendingMdnsHosts.size()); }
    int waitingNames() const { return static_cast<int>(m_WaitingServices.size()); }

private slots:
    void handleMdnsServiceAdded(const QMdnsEngine::Service& service);
    void handleMdnsServiceResolved(MdnsPendingComputer* computer,
                                   const QList<QHostAddress>& addresses);
    void handleResolutionGivenUp(MdnsPendingComputer* computer);
    void handleMdnsServiceRemoved(const QMdnsEngine::Service& service);

private:
    bool isPendingOrWaiting(const QByteArray& hostname) const;
    void startResolution(const QMdnsEngine::Service& service);
    void removePending(MdnsPendingComputer* computer);

    const ResolvedHostSink m_ResolvedHost;
    const std::chrono::milliseconds m_AttemptInterval;
    QSharedPointer<QMdnsEngine::AbstractServer> m_MdnsServer;
    QSharedPointer<QMdnsEngine::Cache> m_MdnsCache;
    std::unique_ptr<QMdnsEngine::Browser> m_MdnsBrowser;
    QList<MdnsPendingComputer*> m_PendingMdnsHosts;
    QList<QMdnsEngine::Service> m_WaitingServices;
    bool m_CapLogged = false;
};
