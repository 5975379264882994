// The machine's network interfaces as host reachability and Wake-on-LAN see
// them. The system's list is the default; tests install a fixed list.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace Platform {

struct NetworkAddressEntry
{
    QHostAddress ip;
    int prefixLength = -1;   // -1: not known
    QHostAddress broadcast;  // null when the entry has none
};

struct NetworkInterfaceInfo
{
    enum class Type { Unknown, Loopback, Ethernet, Wifi, Ppp, Virtual };

    QString name;  // the system's name, e.g. "eth0"
    QString humanReadableName;
    QString hardwareAddress;  // "AA:BB:CC:DD:EE:FF"; empty when there is none
    Type type = Type::Unknown;
    bool up = false;
    bool loopback = false;
    bool pointToPoint = false;
    bool tunnel = false;  // a tunnel device (tun, tap, WireGuard, GRE and the like)
    int mtu = 0;          // 0: not known
    QList<NetworkAddressEntry> entries;
};

class NetworkInterfaceSource
{
public:
    virtual ~NetworkInterfaceSource() = default;
    // In the order the system lists them.
    virtual QList<NetworkInterfaceInfo> interfaces() const = 0;
};

// A fixed list, for tests.
class FixedNetworkInterfaceSource : public NetworkInterfaceSource
{
public:
    explicit FixedNetworkInterfaceSource(QList<NetworkInterfaceInfo> list) : m_List(std::move(list))
    {
    }
    QList<NetworkInterfaceInfo> interfaces() const override { return m_List; }

private:
    QList<NetworkInterfaceInfo> m_List;
};

// The interfaces of the installed source (the system's unless a test set one).
QList<NetworkInterfaceInfo> networkInterfaces();
// Installs a source; nullptr restores the system's. The caller keeps ownership.
void setNetworkInterfaceSource(const NetworkInterfaceSource* source);

}  // namespace Platform
