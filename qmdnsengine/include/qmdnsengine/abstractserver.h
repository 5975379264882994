// The transport that browsers and resolvers are written against.
#pragma once

#include <QObject>

namespace QMdnsEngine {

class Message;

class AbstractServer : public QObject
{
    Q_OBJECT

public:
    explicit AbstractServer(QObject* parent = nullptr);

    // To the message's address and port.
    virtual void sendMessage(const QMdnsEngine::Message& message) = 0;
    // To the mDNS groups on every multicast-capable interface.
    virtual void sendMessageToAllInterfaces(const QMdnsEngine::Message& message) = 0;

signals:
    void messageReceived(const QMdnsEngine::Message& message);
    void error(const QString& message);
};

} // namespace QMdnsEngine
