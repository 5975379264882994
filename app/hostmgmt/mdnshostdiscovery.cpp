#include "hostmgmt/mdnshostdiscovery.h"

#include "hostmgmt/mdnspendingcomputer.h"
#include "logging/outsidetext.h"

#include <qmdnsengine/browser.h>
#include <qmdnsengine/cache.h>
#include <qmdnsengine/server.h>

#include <QDebug>

MdnsHostDiscovery::MdnsHostDiscovery(ResolvedHostSink resolvedHost, ServerFactory createServer,
                                     std::chrono::milliseconds attemptInterval)
    : m_ResolvedHost(std::move(resolvedHost)), m_AttemptInterval(attemptInterval),
      m_MdnsServer(createServer
                       ? createServer()
                       : QSharedPointer<QMdnsEngine::AbstractServer>(new QMdnsEngine::Server())),
      m_MdnsCache(new QMdnsEngine::Cache())
{
    m_MdnsBrowser = std::make_unique<QMdnsEngine::Browser>(
        m_MdnsServer.data(), "_nvstream._tcp.local.", m_MdnsCache.data());
    connect(m_MdnsBrowser.get(), &QMdnsEngine::Browser::serviceAdded, this,
            &MdnsHostDiscovery::handleMdnsServiceAdded);
    connect(m_MdnsBrowser.get(), &QMdnsEngine::Browser::serviceRemoved, this,
            &MdnsHostDiscovery::handleMdnsServiceRemoved);
}

// Pending resolutions may be running the very signal that stopped polling,
// so they are only stopped here and deleted later. The server and the cache
// go once no resolver holds them, and none does after this.
MdnsHostDiscovery::~MdnsHostDiscovery()
{
    for (MdnsPendingComputer* computer : std::as_const(m_PendingMdnsHosts)) {
        computer->disconnect(this);
        computer->stopResolving();
        computer->deleteLater();
    }
    m_PendingMdnsHosts.clear();
    m_MdnsBrowser.reset();
    m_MdnsCache.reset();
    m_MdnsServer.reset();
}

void MdnsHostDiscovery::handleMdnsServiceAdded(const QMdnsEngine::Service& service)
{
    // A service without a host name has nothing to resolve; a lookup of an
    // empty name could only find records that are not this host's.
    if (service.hostname().isEmpty()) {
        qWarning().noquote() << "Ignoring mDNS service" << lineSafeText(service.name())
                             << "without a host name";
        return;
    }
    qInfo().noquote() << "Discovered mDNS host:" << lineSafeText(service.hostname());

    // A name under way or waiting is not taken twice; a later announcement
    // after its resolution ended starts a new one.
    if (isPendingOrWaiting(service.hostname())) {
        return;
    }
    if (m_PendingMdnsHosts.size() < MaxPendingResolutions) {
        startResolution(service);
        return;
    }
    if (!m_CapLogged) {
        m_CapLogged = true;
        qWarning() << "mDNS discovery resolves at most" << MaxPendingResolutions
                   << "host names at once; further names wait until some end";
    }
    m_WaitingServices.append(service);
}

void MdnsHostDiscovery::handleMdnsServiceRemoved(const QMdnsEngine::Service& service)
{
    m_WaitingServices.removeIf([&](const QMdnsEngine::Service& waiting) {
        return waiting.hostname() == service.hostname();
    });
}

bool MdnsHostDiscovery::isPendingOrWaiting(const QByteArray& hostname) const
{
    for (const MdnsPendingComputer* pending : std::as_const(m_PendingMdnsHosts)) {
        if (pending->hostname() == hostname) {
            return true;
        }
    }
    for (const QMdnsEngine::Service& waiting : std::as_const(m_WaitingServices)) {
        if (waiting.hostname() == hostname) {
            return true;
        }
    }
    return false;
}

void MdnsHostDiscovery::startResolution(const QMdnsEngine::Service& service)
{
    auto* computer = new MdnsPendingComputer(m_MdnsServer.toWeakRef(), m_MdnsCache.toWeakRef(),
                                             service.hostname(), service.port(), m_AttemptInterval);
    connect(computer, &MdnsPendingComputer::resolvedHost, this,
            &MdnsHostDiscovery::handleMdnsServiceResolved);
    connect(computer, &MdnsPendingComputer::gaveUp, this,
            &MdnsHostDiscovery::handleResolutionGivenUp);
    m_PendingMdnsHosts.append(computer);
    computer->startResolving();
}

void MdnsHostDiscovery::handleMdnsServiceResolved(MdnsPendingComputer* computer,
                                                  const QList<QHostAddress>& addresses)
{
    const QString hostname = QString::fromUtf8(computer->hostname());
    const quint16 port = computer->port();
    QList<QHostAddress> resolved;
    for (const QHostAddress& address : addresses) {
        if (namesAnotherMachine(address)) {
            resolved.append(address);
        }
        else {
            qInfo().noquote() << "Ignoring address of no other machine:" << address.toString();
        }
    }
    removePending(computer);
    // A host is only handed on with an address that reaches it.
    if (resolved.isEmpty()) {
        qInfo().noquote() << "Ignoring" << hostname << "without an address of another machine";
        return;
    }
    m_ResolvedHost(hostname, port, resolved);
}

void MdnsHostDiscovery::handleResolutionGivenUp(MdnsPendingComputer* computer)
{
    removePending(computer);
}

void MdnsHostDiscovery::removePending(MdnsPendingComputer* computer)
{
    m_PendingMdnsHosts.removeOne(computer);
    computer->disconnect(this);
    computer->deleteLater();
    if (!m_WaitingServices.isEmpty()) {
        startResolution(m_WaitingServices.takeFirst());
    }
}
