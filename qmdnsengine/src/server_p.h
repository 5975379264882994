#pragma once

#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <chrono>

class QNetworkDatagram;

namespace QMdnsEngine {

class Message;
class Server;

class ServerPrivate : public QObject
{
    Q_OBJECT

public:
    ServerPrivate(Server* server, std::chrono::milliseconds retryInterval);

    bool bindSocket(QUdpSocket& socket, const QHostAddress& address);
    // What a received datagram tells, as the server hands it on: its
    // message, with the sender, and the link of an IPv6 link-local address
    // heard without one. False when the datagram is not an mDNS message.
    static bool messageFromDatagram(const QNetworkDatagram& datagram, Message& message);

    QTimer timer;
    QUdpSocket ipv4Socket;
    QUdpSocket ipv6Socket;

private slots:
    void onTimeout();
    void onReadyRead();

private:
    Server* const q;
};

} // namespace QMdnsEngine
