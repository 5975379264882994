// Datagrams as the mDNS server reads them from its sockets, with any sender
// and any receiving interface: what it hands on is the datagram's message
// with its sender, and only IPv6 link-local addresses heard without a link
// gain the receiving interface's. Input: [interface index, 1 byte][sender
// address, 16 bytes; an IPv4-mapped one is taken as IPv4][sender port,
// 2 bytes big-endian][datagram].
#include "../support/fuzzcheck.h"
#include "server_p.h"

#include <qmdnsengine/dns.h>
#include <qmdnsengine/mdns.h>
#include <qmdnsengine/message.h>
#include <qmdnsengine/record.h>

#include <QNetworkDatagram>
#include <QNetworkInterface>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzsupport::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t HeadSize = 1 + 16 + 2;
    if (size < HeadSize) {
        return 0;
    }
    const uint interfaceIndex = data[0];
    QHostAddress sender(data + 1);
    bool mapped = false;
    const quint32 ipv4 = sender.toIPv4Address(&mapped);
    if (mapped) {
        sender = QHostAddress(ipv4);
    }
    const quint16 port = quint16((data[17] << 8) | data[18]);
    const QByteArray payload(reinterpret_cast<const char*>(data + HeadSize), qsizetype(size - HeadSize));

    QNetworkDatagram datagram(payload);
    datagram.setSender(sender, port);
    datagram.setInterfaceIndex(interfaceIndex);

    QMdnsEngine::Message message;
    QMdnsEngine::Message parsed;
    const bool handedOn = QMdnsEngine::ServerPrivate::messageFromDatagram(datagram, message);
    check(handedOn == QMdnsEngine::parseMessage(payload, parsed));
    if (!handedOn) {
        return 0;
    }
    check(message.address() == sender && message.port() == port);
    check(message.transactionId() == parsed.transactionId() && message.isResponse() == parsed.isResponse() &&
          message.isTruncated() == parsed.isTruncated());
    check(message.queries().size() == parsed.queries().size());
    check(message.records().size() == parsed.records().size());
    const QString link =
        interfaceIndex != 0 ? QNetworkInterface::interfaceNameFromIndex(int(interfaceIndex)) : QString();
    for (qsizetype i = 0; i < parsed.records().size(); ++i) {
        const QMdnsEngine::Record& heard = parsed.records()[i];
        const QMdnsEngine::Record& handed = message.records()[i];
        check(handed.name() == heard.name() && handed.type() == heard.type() && handed.ttl() == heard.ttl());
        QHostAddress expected = heard.address();
        if (heard.type() == QMdnsEngine::AAAA && expected.isLinkLocal() && expected.scopeId().isEmpty()) {
            expected.setScopeId(link);
        }
        check(handed.address() == expected && handed.address().scopeId() == expected.scopeId());
    }
    return 0;
}
