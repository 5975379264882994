// The resolution of one announced host name: a fresh resolver for each
// attempt of about two seconds, up to ten retries, and the addresses that
// arrived during the first attempt that brought any.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>
#include <QWeakPointer>

#include <chrono>
#include <memory>

namespace QMdnsEngine {
class AbstractServer;
class Cache;
class Resolver;
}  // namespace QMdnsEngine

class MdnsPendingComputer : public QObject
{
    Q_OBJECT

public:
    // The server and the discovery's record cache are only borrowed: an
    // attempt holds them while its resolver lives, and no attempt starts once
    // either is gone. Addresses already in the cache count for each attempt.
    MdnsPendingComputer(const QWeakPointer<QMdnsEngine::AbstractServer>& server,
                        const QWeakPointer<QMdnsEngine::Cache>& cache, const QByteArray& hostname,
                        quint16 port, std::chrono::milliseconds attemptInterval);
    ~MdnsPendingComputer() override;

    QByteArray hostname() const { return m_Hostname; }
    quint16 port() const { return m_Port; }

    void startResolving();
    // Ends the current attempt: no resolver, no server or cache reference, no timer.
    void stopResolving();

    static constexpr int Retries = 10;

signals:
    void resolvedHost(MdnsPendingComputer*, const QList<QHostAddress>&);
    void gaveUp(MdnsPendingComputer*);

private slots:
    void handleResolvedTimeout();
    void handleResolvedAddress(const QHostAddress& address);

private:
    QByteArray m_Hostname;
    quint16 m_Port;
    QWeakPointer<QMdnsEngine::AbstractServer> m_Server;
    QSharedPointer<QMdnsEngine::AbstractServer> m_ActiveServer;
    QWeakPointer<QMdnsEngine::Cache> m_Cache;
    QSharedPointer<QMdnsEngine::Cache> m_ActiveCache;
    std::unique_ptr<QMdnsEngine::Resolver> m_Resolver;
    QList<QHostAddress> m_Addresses;
    int m_RetriesLeft = Retries;
    QTimer m_AttemptTimer;
};
