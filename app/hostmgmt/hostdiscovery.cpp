/*
 * Classifies addresses for host discovery. namesAnotherMachine() rejects null, loopback,
 * multicast, broadcast and wildcard addresses, judging an IPv4-mapped one by its IPv4 form.
 * chooseDiscoveredHostAddresses() picks a local address, preferring the first IPv4 one. It also
 * picks the first IPv6 address outside the skipped ranges as the global one, and keeps log lines
 * for skipped addresses.
 */
#include "hostmgmt/hostdiscovery.h"

#include <QPair>

namespace {

bool inRange(const QHostAddress& address, const char* subnet)
{
    return address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(subnet)));
}

bool isLocalIpv6(const QHostAddress& address)
{
    return inRange(address, "fe80::/10") || inRange(address, "fec0::/10") ||
           inRange(address, "fc00::/7");
}

}  // namespace

bool namesAnotherMachine(const QHostAddress& address)
{
    bool mapped = false;
    // The mapped flag also turns true for a plain IPv4 address, so both forms are judged as IPv4;
    // a mapped loopback then counts as loopback.
    const QHostAddress ipv4(address.toIPv4Address(&mapped));
    const QHostAddress& judged = mapped ? ipv4 : address;
    return !judged.isNull() && !judged.isLoopback() && !judged.isMulticast() &&
           !judged.isBroadcast() && !judged.isEqual(QHostAddress::AnyIPv4) &&
           !judged.isEqual(QHostAddress::AnyIPv6);
}

DiscoveredHostAddresses chooseDiscoveredHostAddresses(const QList<QHostAddress>& addresses)
{
    DiscoveredHostAddresses chosen;

    // Ranges a global address must avoid, with the note for a skipped one
    // (link-local addresses are skipped without a note).
    static const QPair<const char*, const char*> skipped[] = {
        {"fe80::/10", nullptr},
        {"fec0::/10", "Ignoring site-local address:"},
        {"fc00::/7", "Ignoring ULA:"},
        {"2002::/16", "Ignoring 6to4 address:"},
        {"2001::/32", "Ignoring Teredo address:"},
    };
    // List order decides: the first IPv6 address outside every skipped range becomes the global
    // one, and later ones are not examined.
    for (const QHostAddress& address : addresses) {
        if (address.protocol() != QAbstractSocket::IPv6Protocol) {
            continue;
        }
        bool skip = false;
        for (const auto& [subnet, note] : skipped) {
            if (inRange(address, subnet)) {
                // Link-local entries have no note, so only the other skipped ranges produce log
                // lines.
                if (note != nullptr) {
                    chosen.ignoredLines.append(QString::fromLatin1(note) + QLatin1Char(' ') +
                                               address.toString());
                }
                skip = true;
                break;
            }
        }
        if (!skip) {
            chosen.globalIpv6 = address;
            break;
        }
    }

    // Any IPv4 address wins the local slot and ends the search, so the IPv6 fallback below is not
    // tried.
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            chosen.local = address;
            return chosen;
        }
    }
    // Without IPv4 the first link-local, site-local or ULA address is used. When there is none,
    // local stays null and the caller adds nothing.
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv6Protocol && isLocalIpv6(address)) {
            chosen.local = address;
            break;
        }
    }
    return chosen;
}
