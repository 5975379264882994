// The mDNS transport: one IPv4 and one IPv6 UDP socket on port 5353, kept
// bound and joined to the mDNS groups on every multicast-capable interface.
#pragma once

#include <qmdnsengine/abstractserver.h>

#include <chrono>

namespace QMdnsEngine {

class ServerPrivate;

class Server : public AbstractServer
{
    Q_OBJECT

public:
    // Failed binds are retried, and groups joined on new interfaces, every
    // 60 s; tests shorten the interval.
    explicit Server(QObject* parent = nullptr);
    explicit Server(std::chrono::milliseconds retryInterval, QObject* parent = nullptr);

    void sendMessage(const QMdnsEngine::Message& message) override;
    void sendMessageToAllInterfaces(const QMdnsEngine::Message& message) override;

private:
    ServerPrivate* const d;
};

} // namespace QMdnsEngine
