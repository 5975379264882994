/*
 * Defines the IPv4 and IPv6 mDNS multicast groups and the DNS-SD service enumeration name.
 */
#include <qmdnsengine/mdns.h>

namespace QMdnsEngine {

const QHostAddress ipv4GroupAddress(QStringLiteral("224.0.0.251"));
const QHostAddress ipv6GroupAddress(QStringLiteral("ff02::fb"));

const QByteArray serviceEnumerationType("_services._dns-sd._udp.local.");

} // namespace QMdnsEngine
