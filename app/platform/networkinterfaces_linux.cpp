// Linux: Qt's interface table, with tunnel devices recognised from sysfs and
// the names tunnel drivers give their devices.
#include "platform/networkinterfaces.h"

#include <QAtomicPointer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>

namespace Platform {

namespace {

// Null until a test installs a source; networkInterfaces then falls back to the system's list.
QAtomicPointer<const NetworkInterfaceSource> g_Source;

// Three checks in order, the first hit winning: a tun_flags file, a DEVTYPE line in uevent, then
// the name's prefix. The prefix check also runs when sysfs cannot be read.
bool isTunnelDevice(const QString& name)
{
    // tun and tap devices carry tun_flags; WireGuard and the IP tunnels
    // name their kind in uevent.
    const QString sysfs = QStringLiteral("/sys/class/net/") + name;
    if (QFileInfo::exists(sysfs + QStringLiteral("/tun_flags"))) {
        return true;
    }
    QFile uevent(sysfs + QStringLiteral("/uevent"));
    if (uevent.open(QIODevice::ReadOnly)) {
        static const QList<QByteArray> tunnelKinds = {
            "DEVTYPE=wireguard", "DEVTYPE=ipip",   "DEVTYPE=gre",    "DEVTYPE=sit",
            "DEVTYPE=vti",       "DEVTYPE=ip6tnl", "DEVTYPE=ip6gre", "DEVTYPE=vxlan"};
        const QList<QByteArray> lines = uevent.readAll().split('\n');
        for (const QByteArray& line : lines) {
            // Lines are trimmed, then matched whole, so "DEVTYPE=gre" matches but "DEVTYPE=gretap"
            // does not.
            if (tunnelKinds.contains(line.trimmed())) {
                return true;
            }
        }
    }
    // Case-sensitive prefixes, so "wg0" and "tailscale0" match, as does any name that merely
    // starts with these letters, such as "tapestry".
    static const char* const tunnelPrefixes[] = {"tun",   "tap",       "wg",     "vti",
                                                 "ipsec", "gre",       "ip6tnl", "sit",
                                                 "ppp",   "tailscale", "zt",     "utun"};
    for (const char* prefix : tunnelPrefixes) {
        if (name.startsWith(QLatin1String(prefix))) {
            return true;
        }
    }
    return false;
}

NetworkInterfaceInfo::Type typeOf(QNetworkInterface::InterfaceType type)
{
    switch (type) {
    case QNetworkInterface::Loopback: return NetworkInterfaceInfo::Type::Loopback;
    case QNetworkInterface::Ethernet: return NetworkInterfaceInfo::Type::Ethernet;
    case QNetworkInterface::Wifi: return NetworkInterfaceInfo::Type::Wifi;
    case QNetworkInterface::Ppp: return NetworkInterfaceInfo::Type::Ppp;
    case QNetworkInterface::Virtual: return NetworkInterfaceInfo::Type::Virtual;
    // Any other Qt type, including ones added later, becomes Unknown.
    default: return NetworkInterfaceInfo::Type::Unknown;
    }
}

class SystemNetworkInterfaces : public NetworkInterfaceSource
{
public:
    QList<NetworkInterfaceInfo> interfaces() const override
    {
        QList<NetworkInterfaceInfo> list;
        const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& iface : all) {
            NetworkInterfaceInfo info;
            info.name = iface.name();
            info.humanReadableName = iface.humanReadableName();
            info.hardwareAddress = iface.hardwareAddress();
            info.type = typeOf(iface.type());
            const QNetworkInterface::InterfaceFlags flags = iface.flags();
            info.up = flags.testFlag(QNetworkInterface::IsUp);
            info.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            info.pointToPoint = flags.testFlag(QNetworkInterface::IsPointToPoint);
            // Reads sysfs once per interface on every call, so each call costs a few file accesses
            // per interface.
            info.tunnel = isTunnelDevice(iface.name());
            info.mtu = iface.maximumTransmissionUnit();
            const QList<QNetworkAddressEntry> entries = iface.addressEntries();
            for (const QNetworkAddressEntry& entry : entries) {
                // Prefix length and broadcast are copied as Qt reports them.
                info.entries.append({entry.ip(), entry.prefixLength(), entry.broadcast()});
            }
            list.append(info);
        }
        return list;
    }
};

}  // namespace

QList<NetworkInterfaceInfo> networkInterfaces()
{
    // Built on first call, with thread-safe initialisation as for any function-local static.
    static const SystemNetworkInterfaces system;
    // Pairs with the release store in setNetworkInterfaceSource, so a reader sees a fully built
    // source. The installed source must stay alive while installed, since only the pointer is
    // kept.
    const NetworkInterfaceSource* source = g_Source.loadAcquire();
    return (source != nullptr ? source : &system)->interfaces();
}

void setNetworkInterfaceSource(const NetworkInterfaceSource* source)
{
    g_Source.storeRelease(source);
}

}  // namespace Platform
