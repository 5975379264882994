// The host's replies as the adapter reads them: arbitrary bytes as a
// greeting, a listing, a stat and a read reply, and as an error text. Every
// reading must come back without crashing and keep its promises: no shared
// folder without an id, listed paths under the listed folder, no more read
// bytes than asked, and the error text kept as it came.
#include "bridging/filemapping/filemappingprotocoladapter.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);
    const FileMapping::Error error = FileMappingProtocolAdapter::errorFromText(text);
    if (error.message != text || (text.isEmpty() != (error.code == FileMapping::None))) {
        abort();
    }

    const QJsonObject reply = QJsonDocument::fromJson(bytes).object();
    for (const FileMapping::Mapping& mapping : FileMappingProtocolAdapter::mappingsFromGreeting(reply)) {
        if (mapping.id.isEmpty()) {
            abort();
        }
    }
    const QString folder = QStringLiteral("a/b");
    for (const FileMapping::DirectoryEntry& entry :
         FileMappingProtocolAdapter::entriesFromListing(QStringLiteral("docs"), folder, reply)) {
        if (entry.path != folder + QLatin1Char('/') + entry.name) {
            abort();
        }
    }
    FileMappingProtocolAdapter::statFromReply(reply);
    const quint32 length = static_cast<quint32>(size % 97);
    if (FileMappingProtocolAdapter::dataFromReadReply(reply, length).size() > qsizetype(length)) {
        abort();
    }
    return 0;
}
