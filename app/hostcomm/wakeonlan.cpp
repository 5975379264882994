/*
 * Wakes a sleeping host by sending a magic packet built from its stored MAC address over UDP to
 * many targets. The targets are each known host address, the limited broadcast, and each up
 * non-loopback interface's broadcast addresses and IPv6 all-nodes multicast. targets gathers them
 * keyed by text, each with a base port, and ports expands that base port into a port list.
 * sendWakeOnLan resolves each target and sends to every port, succeeding if any one datagram goes
 * out whole.
 */
#include "hostcomm/wakeonlan.h"

#include "hostcomm/nvcomputer.h"

#include <QDebug>
#include <QHostInfo>
#include <QReadLocker>
#include <QUdpSocket>

#include <set>

namespace {

constexpr quint16 kStaticPorts[] = {9, 47009};
// Streaming ports of a host on its default base port; a host on another base
// port moves them all by the same amount, and routers often forward them.
constexpr quint16 kDynamicPorts[] = {47998, 47999, 48000, 48002, 48010};
// The base port the dynamic ports are written for; each one is shifted by the base port minus this
// value.
constexpr int kDefaultBasePort = 47989;

}  // namespace

namespace WakeOnLan {

QByteArray magicPacket(const QByteArray& mac)
{
    // The length is 6 plus 16 times the MAC's length: 102 bytes for a 6-byte MAC.
    QByteArray packet(6, '\xFF');
    for (int i = 0; i < 16; i++) {
        packet.append(mac);
    }
    return packet;
}

QMap<QString, quint16> targets(const QList<NvEndpoint>& hostAddresses,
                               const QList<Platform::NetworkInterfaceInfo>& interfaces)
{
    QMap<QString, quint16> map;
    for (const NvEndpoint& address : hostAddresses) {
        map.insert(address.host, address.port);
    }
    // QMap keeps one value per key and later inserts win, so a host address written as this text
    // ends up with port 0.
    map.insert(QStringLiteral("255.255.255.255"), 0);
    for (const Platform::NetworkInterfaceInfo& iface : interfaces) {
        if (!iface.up || iface.loopback) {
            continue;
        }
        // Only the last scoped IPv6 entry of an interface is kept, so each interface adds at most
        // one all-nodes target.
        QString scopeId;
        for (const Platform::NetworkAddressEntry& entry : iface.entries) {
            if (!entry.broadcast.isNull()) {
                map.insert(entry.broadcast.toString(), 0);
            }
            if (entry.ip.protocol() == QAbstractSocket::IPv6Protocol &&
                !entry.ip.scopeId().isEmpty()) {
                scopeId = entry.ip.scopeId();
            }
        }
        if (!scopeId.isEmpty()) {
            QHostAddress allNodes(QStringLiteral("FF02::1"));
            allNodes.setScopeId(scopeId);
            map.insert(allNodes.toString(), 0);
        }
    }
    return map;
}

QList<quint16> ports(quint16 basePort, const QList<quint16>& hostPorts)
{
    QList<quint16> list(std::begin(kStaticPorts), std::end(kStaticPorts));
    // With base port 0 and no host ports, only the static ports remain.
    const QList<quint16> bases = basePort != 0 ? QList<quint16>{basePort} : hostPorts;
    for (const quint16 base : bases) {
        for (const quint16 port : kDynamicPorts) {
            // The mask wraps sums outside 0 to 65535. Base 48089 turns 47998 into 48098, and a
            // result of 70000 would become 4464.
            list.append(static_cast<quint16>((port + base - kDefaultBasePort) & 0xFFFF));
        }
    }
    return list;
}

}  // namespace WakeOnLan

bool NvComputer::sendWakeOnLan() const
{
    QByteArray packet;
    QString hostName;
    {
        QReadLocker locker(&lock);
        // An online host counts as success without any packet being sent.
        if (state == HostState::Online) {
            qWarning() << name << "is already online";
            return true;
        }
        if (macAddress.isEmpty()) {
            qWarning() << name << "has no MAC address stored";
            return false;
        }
        packet = WakeOnLan::magicPacket(macAddress);
        hostName = name;
    }
    // Takes the read lock itself, which must not be taken twice.
    const QList<NvEndpoint> addresses = distinctAddresses();

    // The set drops repeated ports, so each base port's shifted ports appear only once per target.
    std::set<quint16> distinctPorts;
    for (const NvEndpoint& address : std::as_const(addresses)) {
        distinctPorts.insert(address.port);
    }
    const QList<quint16> hostPorts(distinctPorts.begin(), distinctPorts.end());
    const QMap<QString, quint16> targets =
        WakeOnLan::targets(addresses, Platform::networkInterfaces());

    bool sent = false;
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        QList<QHostAddress> resolved;
        QHostAddress literal;
        // Literal addresses skip DNS. Names resolve synchronously, and a name that fails is
        // skipped while the other targets are still tried.
        if (literal.setAddress(it.key())) {
            resolved.append(literal);
        }
        else {
            const QHostInfo info = QHostInfo::fromName(it.key());
            if (info.error() != QHostInfo::NoError) {
                qWarning() << "Error resolving" << it.key() << ":" << info.errorString();
                continue;
            }
            resolved = info.addresses();
        }

        const QList<quint16> ports = WakeOnLan::ports(it.value(), hostPorts);
        for (const QHostAddress& address : std::as_const(resolved)) {
            // One socket per resolved address, reused for all of that address's ports.
            QUdpSocket socket;
            for (const quint16 port : ports) {
                // Only a datagram written in full counts; one success among all the sends makes
                // the result true.
                if (socket.writeDatagram(packet, address, port) == packet.size()) {
                    qInfo().noquote().nospace() << "Sent WoL packet to " << hostName << " via "
                                                << address.toString() << ":" << port;
                    sent = true;
                }
                else {
                    qWarning() << "Send failed:" << socket.errorString();
                }
            }
        }
    }
    return sent;
}
