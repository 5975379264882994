// Feeds arbitrary host replies to the readers of the display list and of the
// USB forwarding capability, and checks what an accepted capability holds.
#include "hostcomm/nvhttp.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    // The readers warn on every bad reply; the fuzzer needs no log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QVariantList displays = NvHTTP::parseDisplays(body);
    for (qsizetype i = 0; i < displays.size(); i++) {
        const QVariantMap entry = displays[i].toMap();
        if (entry.value(QStringLiteral("index")).toInt() != i ||
            entry.value(QStringLiteral("name")).toString().isEmpty() ||
            entry.value(QStringLiteral("target")).toString().isEmpty()) {
            abort();
        }
    }

    static const QRegularExpression token(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    const std::optional<UsbCapability> capability = NvHTTP::parseUsbCapability(body);
    if (capability) {
        if (size > 4096) {
            abort();
        }
        if (capability->available) {
            if (capability->port == 0 || !token.match(QString::fromLatin1(capability->token)).hasMatch()) {
                abort();
            }
        }
        else if (capability->port != 0 || !capability->token.isEmpty()) {
            abort();
        }
    }
    return 0;
}
