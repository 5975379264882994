#pragma once

#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <chrono>

namespace QMdnsEngine {

class Server;

class ServerPrivate : public QObject
{
    Q_OBJECT

public:
    ServerPrivate(Server* server, std::chrono::milliseconds retryInterval);

    bool bindSocket(QUdpSocket& socket, const QHostAddress& address);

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
