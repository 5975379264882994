/*
 * Decides whether a host is reached over the local network, over a VPN or tunnel, or neither, and
 * caches that answer per address. probeReachability opens a TCP connection to the host's active
 * address and passes the connection's local and peer addresses to classifyPath. classifyPath finds
 * the up interface that owns the local address, and classifyInterface applies its rules in order.
 * The answer is stored under the computer's lock with the address it was probed for, and is reused
 * only while that address stays active.
 */
#include "hostcomm/reachability.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QReadLocker>
#include <QTcpSocket>
#include <QWriteLocker>

namespace {

// The timeout warning names this value in its text, so both change together.
constexpr int kProbeTimeoutMs = 3000;

using Type = Platform::NetworkInterfaceInfo::Type;

QString typeName(Type type)
{
    switch (type) {
    case Type::Loopback: return QStringLiteral("Loopback");
    case Type::Ethernet: return QStringLiteral("Ethernet");
    case Type::Wifi: return QStringLiteral("Wifi");
    case Type::Ppp: return QStringLiteral("Ppp");
    case Type::Virtual: return QStringLiteral("Virtual");
    case Type::Unknown: break;
    }
    return QStringLiteral("Unknown");
}

QStringList flagNames(const Platform::NetworkInterfaceInfo& iface)
{
    QStringList flags;
    if (iface.up) {
        flags << QStringLiteral("IsUp");
    }
    if (iface.loopback) {
        flags << QStringLiteral("IsLoopBack");
    }
    if (iface.pointToPoint) {
        flags << QStringLiteral("IsPointToPoint");
    }
    return flags;
}

}  // namespace

namespace HostPath {

// Rules run in order and the first hit wins, so every VPN sign beats the subnet test. MTU 0 counts
// as unknown and skips its rule: MTU 1400 gives Vpn, while 1500 falls through to the later rules.
NvComputer::Reachability classifyInterface(const Platform::NetworkInterfaceInfo& iface,
                                           const Platform::NetworkAddressEntry& entry,
                                           const QHostAddress& local, const QHostAddress& peer)
{
    using R = NvComputer::Reachability;
    if (iface.type == Type::Virtual || iface.type == Type::Ppp) {
        return R::Vpn;
    }
    if (iface.mtu != 0 && iface.mtu < 1500) {
        return R::Vpn;
    }
    if (iface.pointToPoint) {
        return R::Vpn;
    }
    // Linux has no interface-type names; its tunnel devices say the same.
    if (iface.tunnel) {
        return R::Vpn;
    }
    if (iface.hardwareAddress.startsWith(QLatin1String("00:FF"), Qt::CaseInsensitive)) {
        return R::Vpn;
    }
    if (iface.humanReadableName.startsWith(QLatin1String("ZeroTier"))) {
        return R::Vpn;
    }
    if (iface.humanReadableName.contains(QLatin1String("VPN"))) {
        return R::Vpn;
    }
    if (entry.prefixLength >= 0 && local.isInSubnet(peer, entry.prefixLength)) {
        return R::Lan;
    }
    return R::Unknown;
}

NvComputer::Reachability classifyPath(const QList<Platform::NetworkInterfaceInfo>& interfaces,
                                      const QHostAddress& local, const QHostAddress& peer)
{
    // The first up interface with an entry equal to local decides; later interfaces holding the
    // same address are never looked at.
    for (const Platform::NetworkInterfaceInfo& iface : interfaces) {
        if (!iface.up) {
            continue;
        }
        for (const Platform::NetworkAddressEntry& entry : iface.entries) {
            if (!entry.ip.isEqual(local)) {
                continue;
            }
            qInfo() << "Found matching interface:" << iface.humanReadableName
                    << iface.hardwareAddress << flagNames(iface);
            qInfo() << "Interface Type:" << typeName(iface.type);
            qInfo() << "Interface MTU:" << iface.mtu;
            return classifyInterface(iface, entry, local, peer);
        }
    }
    qWarning() << "No match found for address:" << local;
    return NvComputer::Reachability::Unknown;
}

}  // namespace HostPath

NvComputer::Reachability NvComputer::probeReachability()
{
    // The address is copied under the read lock, and the lock is released before the connect,
    // which can block for up to the probe timeout.
    NvEndpoint address;
    {
        QReadLocker locker(&lock);
        if (activeAddress.isNull()) {
            return Reachability::Unknown;
        }
        if (reachabilityCached && reachabilityAddress == activeAddress) {
            return reachability;
        }
        address = activeAddress;
    }

    QTcpSocket socket;
    // System proxies are never used for host traffic.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(address.host, address.port, QIODevice::ReadWrite,
                         QAbstractSocket::AnyIPProtocol);
    Reachability result = Reachability::Unknown;
    // A timeout still caches Unknown, so later calls return it without probing until the active
    // address changes.
    if (!socket.waitForConnected(kProbeTimeoutMs)) {
        qWarning() << "Unable to check for reachability within 3 seconds";
    }
    else {
        result = HostPath::classifyPath(Platform::networkInterfaces(), socket.localAddress(),
                                        socket.peerAddress());
    }
    socket.abort();
    return cacheReachability(address, result);
}

NvComputer::Reachability NvComputer::cacheReachability(const NvEndpoint& probedAddress,
                                                       Reachability result)
{
    QWriteLocker locker(&lock);
    // The active address may have moved while the probe ran.
    if (activeAddress == probedAddress) {
        reachabilityAddress = probedAddress;
        reachability = result;
        reachabilityCached = true;
    }
    return result;
}
