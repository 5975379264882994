// The mDNS port and groups.
#pragma once

#include <QHostAddress>

namespace QMdnsEngine {

constexpr quint16 MdnsPort = 5353;

extern const QHostAddress ipv4GroupAddress;
extern const QHostAddress ipv6GroupAddress;

} // namespace QMdnsEngine
