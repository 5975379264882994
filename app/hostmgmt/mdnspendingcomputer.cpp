/*
 * Resolves one host name through a series of timed attempts, each with a new resolver built over
 * the discovery's shared server and record cache. Addresses the resolver reports are collected,
 * and the attempt timer decides the outcome: addresses reported at the end of an attempt are sent
 * as resolvedHost, and an empty attempt either starts another or, once the retries are used up,
 * sends gaveUp.
 */
#include "hostmgmt/mdnspendingcomputer.h"

#include <qmdnsengine/abstractserver.h>
#include <qmdnsengine/resolver.h>

#include <QDebug>

MdnsPendingComputer::MdnsPendingComputer(const QWeakPointer<QMdnsEngine::AbstractServer>& server,
                                         const QWeakPointer<QMdnsEngine::Cache>& cache,
                                         const QByteArray& hostname, quint16 port,
                                         std::chrono::milliseconds attemptInterval)
    : m_Hostname(hostname), m_Port(port), m_Server(server), m_Cache(cache)
{
    m_AttemptTimer.setSingleShot(true);
    m_AttemptTimer.setInterval(attemptInterval);
    connect(&m_AttemptTimer, &QTimer::timeout, this, &MdnsPendingComputer::handleResolvedTimeout);
}

MdnsPendingComputer::~MdnsPendingComputer()
{
    stopResolving();
}

void MdnsPendingComputer::startResolving()
{
    // Any earlier resolver and its references are dropped first, so a retry never leaves two
    // resolvers reporting into the same list.
    stopResolving();
    m_ActiveServer = m_Server.toStrongRef();
    m_ActiveCache = m_Cache.toStrongRef();
    // If the server or the cache is already gone, the call returns with no resolver and no timer
    // running.
    if (m_ActiveServer.isNull() || m_ActiveCache.isNull()) {
        m_ActiveServer.reset();
        m_ActiveCache.reset();
        return;
    }
    m_Resolver = std::make_unique<QMdnsEngine::Resolver>(m_ActiveServer.data(), m_Hostname,
                                                         m_ActiveCache.data());
    connect(m_Resolver.get(), &QMdnsEngine::Resolver::resolved, this,
            &MdnsPendingComputer::handleResolvedAddress);
    m_AttemptTimer.start();
}

void MdnsPendingComputer::stopResolving()
{
    m_AttemptTimer.stop();
    // The resolver is reset before the cache and server references because it was built on their
    // raw pointers, and those references may be the last ones keeping them alive.
    m_Resolver.reset();
    m_ActiveCache.reset();
    m_ActiveServer.reset();
}

void MdnsPendingComputer::handleResolvedTimeout()
{
    if (!m_Addresses.isEmpty()) {
        stopResolving();
        emit resolvedHost(this, m_Addresses);
        return;
    }
    // With Retries at 10, timeouts 1 to 10 each start a retry and timeout 11 gives up: 11
    // attempts, 22 seconds at the default 2000 ms.
    if (m_RetriesLeft-- > 0) {
        qInfo().noquote() << "Resolving" << m_Hostname << "timed out. Retrying...";
        startResolving();
    }
    else {
        qWarning().noquote() << "Giving up on resolving" << m_Hostname << "after repeated failures";
        stopResolving();
        emit gaveUp(this);
    }
}

void MdnsPendingComputer::handleResolvedAddress(const QHostAddress& address)
{
    m_Addresses.append(address);
}
