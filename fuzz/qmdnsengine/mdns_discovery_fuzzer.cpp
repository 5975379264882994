// Datagrams from the local network through the whole of host discovery: the
// record cache, the browser that assembles services from PTR, SRV and TXT
// records, the resolvers of the announced host names, and the choice of the
// addresses a host is added with. Input: datagrams of [length, 2 bytes
// big-endian][bytes]; each that parses is delivered as the server would.
#include "../support/fuzzcheck.h"
#include "hostmgmt/hostdiscovery.h"
#include "hostmgmt/mdnshostdiscovery.h"

#include <qmdnsengine/abstractserver.h>
#include <qmdnsengine/dns.h>
#include <qmdnsengine/message.h>

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Keeps nothing it is asked to send: the engine's queries go nowhere.
class SilentServer : public QMdnsEngine::AbstractServer
{
public:
    void sendMessage(const QMdnsEngine::Message&) override {}
    void sendMessageToAllInterfaces(const QMdnsEngine::Message&) override {}
    void deliver(const QMdnsEngine::Message& message) { emit messageReceived(message); }
};

using fuzzsupport::check;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QSharedPointer<SilentServer> server(new SilentServer);
    // Attempts of no length end at the next turn of the event loop: every
    // datagram is followed by one, so an input's resolutions end (and are
    // checked) the same way in every run, whatever the machine's speed.
    int resolved = 0;
    {
        MdnsHostDiscovery discovery(
            [&resolved](const QString& hostname, quint16, const QList<QHostAddress>& addresses) {
                // A host is only handed on with a name and an address to reach it.
                check(!hostname.isEmpty() && !addresses.isEmpty());
                const DiscoveredHostAddresses chosen = chooseDiscoveredHostAddresses(addresses);
                check(chosen.local.isNull() || addresses.contains(chosen.local));
                check(chosen.globalIpv6.isNull() || addresses.contains(chosen.globalIpv6));
                resolved++;
            },
            [server] { return server.staticCast<QMdnsEngine::AbstractServer>(); }, std::chrono::milliseconds(0));

        while (size >= 2) {
            const size_t length = std::min(size_t((data[0] << 8) | data[1]), size - 2);
            const QByteArray packet(reinterpret_cast<const char*>(data + 2), qsizetype(length));
            data += 2 + length;
            size -= 2 + length;
            QMdnsEngine::Message message;
            if (QMdnsEngine::parseMessage(packet, message)) {
                server->deliver(message);
            }
            QCoreApplication::processEvents();
            check(discovery.pendingResolutions() <= MdnsHostDiscovery::MaxPendingResolutions);
        }
    }
    // Resolutions stopped by the discovery's end are deleted later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
