// Arbitrary bytes as the usbipd tool's output, read as a device listing and as
// a version line. Every row must carry all its keys, and a row the client
// would offer for forwarding must have a bus id fit for a command line.
#include "bridging/usbforwarding/usbtooloutput.h"

#include <QVariantMap>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray output(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    UsbForwarding::versionFromOutput(output);
    const std::optional<QVariantList> rows = UsbForwarding::devicesFromStateOutput(output);
    if (!rows) {
        return 0;
    }
    for (const QVariant& value : *rows) {
        const QVariantMap row = value.toMap();
        if (row.size() != 10) {
            abort();
        }
        const QString busId = row.value(QStringLiteral("busId")).toString();
        if (row.value(QStringLiteral("isSupported")).toBool() && !UsbForwarding::bindParameters(busId)) {
            abort();
        }
        const QString guid = row.value(QStringLiteral("persistedGuid")).toString();
        const std::optional<QString> unbind = UsbForwarding::unbindParameters(busId, guid);
        if (unbind && unbind->count(QLatin1Char('"')) != 6) {
            abort();
        }
    }
    return 0;
}
