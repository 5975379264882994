/*
 * Binds one UDP socket for IPv4 and one for IPv6 to the mDNS port and joins the multicast group on
 * every interface that can multicast. Each received datagram is parsed into a Message and emitted
 * through messageReceived. A single-shot retry timer reruns the binding and the group joins, so a
 * socket that failed to bind, or an interface that appeared later, is picked up on the next tick.
 * Sending serializes a Message and writes it only through a socket bound to the mDNS port. It goes
 * either to the message's own address or to both groups on each multicast interface.
 */
#include <qmdnsengine/server.h>

#include "server_p.h"

#include <qmdnsengine/dns.h>
#include <qmdnsengine/mdns.h>
#include <qmdnsengine/message.h>

#include <QNetworkDatagram>
#include <QNetworkInterface>

namespace QMdnsEngine {

using namespace std::chrono_literals;

ServerPrivate::ServerPrivate(Server* server, std::chrono::milliseconds retryInterval) : QObject(server), q(server)
{
    connect(&timer, &QTimer::timeout, this, &ServerPrivate::onTimeout);
    connect(&ipv4Socket, &QUdpSocket::readyRead, this, &ServerPrivate::onReadyRead);
    connect(&ipv6Socket, &QUdpSocket::readyRead, this, &ServerPrivate::onReadyRead);
    // onTimeout restarts the timer every time, so it keeps firing every retryInterval for the
    // server's whole life, even after both sockets are bound.
    timer.setInterval(retryInterval);
    timer.setSingleShot(true);
    // Binds and joins at once instead of waiting for the first interval.
    onTimeout();
}

bool ServerPrivate::bindSocket(QUdpSocket& socket, const QHostAddress& address)
{
    // An already bound socket is left alone, so later ticks neither rebind it nor report an error
    // again.
    if (socket.state() == QAbstractSocket::BoundState) {
        return true;
    }
    // ReuseAddressHint lets this socket share the port with other mDNS software on the same host.
    if (!socket.bind(address, MdnsPort, QAbstractSocket::ReuseAddressHint)) {
        // A failing socket is reported again on every tick until it binds.
        emit q->error(socket.errorString());
        return false;
    }
    return true;
}

void ServerPrivate::onTimeout()
{
    const bool ipv4Ready = bindSocket(ipv4Socket, QHostAddress::AnyIPv4);
    const bool ipv6Ready = bindSocket(ipv6Socket, QHostAddress::AnyIPv6);
    if (ipv4Ready || ipv6Ready) {
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& networkInterface : interfaces) {
            if (!(networkInterface.flags() & QNetworkInterface::CanMulticast)) {
                continue;
            }
            // Joining a group already joined fails harmlessly.
            if (ipv4Ready) {
                ipv4Socket.joinMulticastGroup(ipv4GroupAddress, networkInterface);
            }
            if (ipv6Ready) {
                ipv6Socket.joinMulticastGroup(ipv6GroupAddress, networkInterface);
            }
        }
    }
    timer.start();
}

// An IPv6 link-local address names a machine only together with the link it
// is on: one heard without its interface could not be reached, so it gets
// the interface the datagram came in on.
static Record withScope(const Record& record, const QString& scope)
{
    QHostAddress address = record.address();
    // The record is returned unchanged unless all of these hold: it is AAAA, the arrival interface
    // is known, the address has no scope yet, and the address is link-local.
    if (record.type() != AAAA || scope.isEmpty() || !address.scopeId().isEmpty() || !address.isLinkLocal()) {
        return record;
    }
    Record scoped = record;
    address.setScopeId(scope);
    scoped.setAddress(address);
    return scoped;
}

void ServerPrivate::onReadyRead()
{
    // Both sockets feed this slot, and sender() tells which one is ready. Each call takes one
    // datagram.
    auto* socket = qobject_cast<QUdpSocket*>(sender());
    if (!socket || !socket->hasPendingDatagrams()) {
        return;
    }
    Message message;
    if (messageFromDatagram(socket->receiveDatagram(), message)) {
        emit q->messageReceived(message);
    }
}

bool ServerPrivate::messageFromDatagram(const QNetworkDatagram& datagram, Message& message)
{
    if (!datagram.isValid()) {
        return false;
    }
    Message parsed;
    if (!parseMessage(datagram.data(), parsed)) {
        return false;
    }
    // An interface index of 0 means the datagram carried none. A nonzero index is turned into an
    // interface name and used as the scope.
    const QString scope = datagram.interfaceIndex() != 0
                              ? QNetworkInterface::interfaceNameFromIndex(static_cast<int>(datagram.interfaceIndex()))
                              : QString();
    // Copied field by field so that every record can pass through withScope on the way.
    message.setTransactionId(parsed.transactionId());
    message.setResponse(parsed.isResponse());
    message.setTruncated(parsed.isTruncated());
    for (const Query& query : parsed.queries()) {
        message.addQuery(query);
    }
    for (const Record& record : parsed.records()) {
        message.addRecord(withScope(record, scope));
    }
    message.setAddress(datagram.senderAddress());
    message.setPort(static_cast<quint16>(datagram.senderPort()));
    return true;
}

// Retries binding every 60 seconds by default.
Server::Server(QObject* parent) : Server(60s, parent) {}

Server::Server(std::chrono::milliseconds retryInterval, QObject* parent)
    : AbstractServer(parent), d(new ServerPrivate(this, retryInterval))
{}

// A socket that is not bound to the mDNS port is not written to: a write
// would bind it to a random port, and the retry would then never bind 5353.
static bool boundToMdnsPort(const QUdpSocket& socket)
{
    return socket.state() == QAbstractSocket::BoundState && socket.localPort() == MdnsPort;
}

void Server::sendMessage(const Message& message)
{
    QByteArray packet;
    serializeMessage(message, packet);
    // Any destination that is not IPv4, including a null address, goes through the IPv6 socket.
    QUdpSocket& socket = message.address().protocol() == QAbstractSocket::IPv4Protocol ? d->ipv4Socket : d->ipv6Socket;
    // Otherwise the message is dropped without any signal.
    if (boundToMdnsPort(socket)) {
        socket.writeDatagram(packet, message.address(), message.port());
    }
}

void Server::sendMessageToAllInterfaces(const Message& message)
{
    QByteArray packet;
    serializeMessage(message, packet);
    const bool ipv4Ready = boundToMdnsPort(d->ipv4Socket);
    const bool ipv6Ready = boundToMdnsPort(d->ipv6Socket);
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        if (!(networkInterface.flags() & QNetworkInterface::CanMulticast)) {
            continue;
        }
        if (ipv4Ready) {
            // Each write leaves on the interface just selected, so one message goes out once per
            // multicast interface for each bound family.
            d->ipv4Socket.setMulticastInterface(networkInterface);
            d->ipv4Socket.writeDatagram(packet, ipv4GroupAddress, MdnsPort);
        }
        if (ipv6Ready) {
            d->ipv6Socket.setMulticastInterface(networkInterface);
            d->ipv6Socket.writeDatagram(packet, ipv6GroupAddress, MdnsPort);
        }
    }
}

} // namespace QMdnsEngine
