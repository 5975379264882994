// The mDNS port and groups, and the DNS-SD name whose PTR records list the
// service types on the network.
#pragma once

#include <QHostAddress>

namespace QMdnsEngine {

constexpr quint16 MdnsPort = 5353;

extern const QHostAddress ipv4GroupAddress;
extern const QHostAddress ipv6GroupAddress;

extern const QByteArray serviceEnumerationType;

} // namespace QMdnsEngine
