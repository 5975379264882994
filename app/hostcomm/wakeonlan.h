// Wake-on-LAN: the magic packet for a host's MAC address and where it goes.
#pragma once

#include "hostcomm/nvaddress.h"
#include "platform/networkinterfaces.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace WakeOnLan {

// Six 0xFF bytes, then the MAC as stored, sixteen times.
QByteArray magicPacket(const QByteArray& mac);

// Target text (host name or address literal) -> base port, in ascending
// order of the text. Base port 0 stands for every port of the host.
QMap<QString, quint16> targets(const QList<NvEndpoint>& hostAddresses,
                               const QList<Platform::NetworkInterfaceInfo>& interfaces);

// The ports of one target in sending order: 9 and 47009 as they are, then
// the streaming ports shifted by each base port (every host port when the
// target's base port is 0).
QList<quint16> ports(quint16 basePort, const QList<quint16>& hostPorts);

}  // namespace WakeOnLan
