// Arbitrary bytes as what a host answers while a session opens: everything
// up to the first CR LF CR LF is the WebSocket upgrade reply's head, the rest
// the capability body. An accepted head must carry the right accept key; a
// capability must give a session URL that is refused or is "wss" with a
// host, and an upgrade request of exactly its seven lines whatever URL the
// host named.
#include "bridging/filemapping/filemappingclient.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    const QByteArray head = end < 0 ? bytes : bytes.left(end);
    const QByteArray body = end < 0 ? QByteArray() : bytes.mid(end + 4);

    const QByteArray key = "dGhlIHNhbXBsZSBub25jZQ==";
    if (FileMappingClient::checkUpgradeReply(head, key).ok() &&
        !head.contains(FileMappingClient::expectedAcceptKey(key))) {
        abort();
    }

    FileMappingClient::Capability capability;
    QString error;
    if (!FileMappingClient::parseCapabilityBody(body, &capability, &error)) {
        if (error.isEmpty()) {
            abort();
        }
        return 0;
    }
    const QUrl url = FileMappingClient::sessionUrl(capability, QStringLiteral("192.0.2.7"));
    if (!url.isValid()) {
        return 0;
    }
    if (url.scheme() != QLatin1String("wss") || url.host().isEmpty()) {
        abort();
    }
    const QByteArray request = FileMappingClient::upgradeRequest(url, key);
    if (!request.startsWith("GET /") || request.count("\r\n") != 7 || request.count('\n') != 7 ||
        request.count('\r') != 7 || !request.endsWith("\r\n\r\n")) {
        abort();
    }
    return 0;
}
