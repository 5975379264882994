// Parses a datagram as the mDNS server does and writes back what parsed.
#include <qmdnsengine/dns.h>
#include <qmdnsengine/message.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray packet(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QMdnsEngine::Message message;
    if (!QMdnsEngine::parseMessage(packet, message)) {
        return 0;
    }
    QByteArray written;
    QMdnsEngine::serializeMessage(message, written);
    // What the engine writes is outside input for its peers; it must parse
    // again without harm, whatever the answer.
    QMdnsEngine::Message again;
    QMdnsEngine::parseMessage(written, again);
    return 0;
}
