/*
 * Turns the results of FileMappingClient into FileMapping records. Each ProtocolClient call goes
 * to one client, created on first use, so a session opened by connect carries the later calls. A
 * failure becomes an Error that keeps the client's kind when it set one; otherwise the kind is
 * read from the text. A reply goes through the static readers, which fill a missing or mistyped
 * member with its default and do not fail. connect clears the cached mappings first, so after a
 * failed connect mappings() is empty.
 */
#include "bridging/filemapping/filemappingprotocoladapter.h"

#include "bridging/filemapping/filemappingclient.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>
#include <limits>

using namespace FileMapping;

namespace {

// A failure the client classified where it happened keeps its kind; the
// host's own words are read for theirs.
Error errorOf(ErrorCode kind, const QString& text)
{
    // Empty text with kind None gives Error(), which is success.
    return kind != None ? Error(kind, text) : FileMappingProtocolAdapter::errorFromText(text);
}

}  // namespace

FileMappingProtocolAdapter::FileMappingProtocolAdapter(HostEndpoint host) : m_Host(std::move(host))
{
}

FileMappingProtocolAdapter::~FileMappingProtocolAdapter()
{
    m_Mappings.clear();
    m_Client.reset();
}

FileMappingClient* FileMappingProtocolAdapter::client()
{
    // The client is reused, not rebuilt, so its open session and its rpc numbering survive between
    // calls.
    if (!m_Client) {
        m_Client = std::make_unique<FileMappingClient>(m_Host);
    }
    return m_Client.get();
}

Error FileMappingProtocolAdapter::errorFromText(const QString& text)
{
    if (text.isEmpty()) {
        return Error();
    }
    // Matches words as case-insensitive substrings anywhere in the text, so "Mapping_Not_Found: x"
    // matches "not_found".
    const auto containsAny = [&text](std::initializer_list<const char*> words) {
        for (const char* word : words) {
            if (text.contains(QLatin1String(word), Qt::CaseInsensitive)) {
                return true;
            }
        }
        return false;
    };
    // The first matching group wins, so "network timeout" gives NotFound? No: it gives TimedOut,
    // because the timeout words are checked before "network". Text that matches no group gives
    // Failed.
    int code = Failed;
    if (containsAny({"not_found", "mapping_not_found"})) {
        code = NotFound;
    }
    else if (containsAny({"forbidden", "unauthorized"})) {
        code = Forbidden;
    }
    else if (containsAny({"timed out", "timeout"})) {
        code = TimedOut;
    }
    else if (containsAny({"not connected", "network", "WebSocket"})) {
        code = ConnectionFailed;
    }
    return Error(code, text);
}

Capability FileMappingProtocolAdapter::capability(int timeoutMs)
{
    const FileMappingClient::Capability reply = client()->fetchCapability(timeoutMs);
    Capability capability;
    // A host that is enabled but not listening gives available false with no error, because only a
    // failed request sets error.
    capability.available = reply.ok && reply.enabled && reply.listening;
    capability.enabled = reply.enabled;
    capability.listening = reply.listening;
    capability.port = reply.port;
    capability.sessionEndpoint = reply.sessionEndpoint;
    capability.sessionUrl = reply.sessionUrl;
    capability.sessionToken = reply.sessionToken;
    capability.clientUuid = reply.clientUuid;
    capability.error = errorOf(reply.errorKind, reply.error);
    // A failed fetch with no text and no kind would otherwise read as success. Unavailable makes
    // sure a failed reply never looks ok.
    if (!reply.ok && capability.error.ok()) {
        capability.error = Error(
            Unavailable,
            QCoreApplication::translate("FileMapping", "File mapping capability is unavailable"));
    }
    return capability;
}

Error FileMappingProtocolAdapter::connect(const Capability& capability, int timeoutMs)
{
    m_Mappings.clear();
    FileMappingClient::Capability request;
    // ok comes from the error and not from available, so a capability that is not listening is
    // still passed on and the client judges it. The kind travels back through errorKind, so a
    // capability refused for that reason keeps its code.
    request.ok = capability.error.ok();
    request.enabled = capability.enabled;
    request.listening = capability.listening;
    request.port = capability.port;
    request.sessionEndpoint = capability.sessionEndpoint;
    request.sessionUrl = capability.sessionUrl;
    request.sessionToken = capability.sessionToken;
    request.clientUuid = capability.clientUuid;
    request.error = capability.error.message;
    request.errorKind = static_cast<ErrorCode>(capability.error.code);

    QString error;
    ErrorCode errorKind = None;
    // The client reports its failure by out-parameters. errorKind stays None when the host refused
    // in its own words, and errorOf then reads the text.
    if (!client()->openSession(request, timeoutMs, &error, &errorKind)) {
        return errorOf(errorKind, error);
    }
    // The hello reply is read only after a successful open, and the cache is replaced whole.
    m_Mappings = mappingsFromGreeting(client()->helloReply());
    return Error();
}

QList<Mapping> FileMappingProtocolAdapter::mappings() const
{
    return m_Mappings;
}

DirectoryListing FileMappingProtocolAdapter::listDirectory(const QString& mappingId,
                                                           const QString& path, int timeoutMs)
{
    const FileMappingClient::RpcResult result = client()->listDirectory(mappingId, path, timeoutMs);
    DirectoryListing listing;
    // On failure entries stay empty, which keeps the no-partial-data rule of Error.
    if (!result.ok) {
        listing.error = errorOf(result.errorKind, result.error);
        return listing;
    }
    listing.entries = entriesFromListing(mappingId, path, result.reply);
    return listing;
}

RemoteStat FileMappingProtocolAdapter::stat(const QString& mappingId, const QString& path,
                                            int timeoutMs)
{
    const FileMappingClient::RpcResult result = client()->stat(mappingId, path, timeoutMs);
    if (!result.ok) {
        RemoteStat failed;
        failed.error = errorOf(result.errorKind, result.error);
        return failed;
    }
    return statFromReply(result.reply);
}

ReadResult FileMappingProtocolAdapter::read(const QString& mappingId, const QString& path,
                                            quint64 offset, quint32 length, int timeoutMs)
{
    const FileMappingClient::RpcResult result =
        client()->read(mappingId, path, offset, length, timeoutMs);
    ReadResult read;
    if (!result.ok) {
        read.error = errorOf(result.errorKind, result.error);
        return read;
    }
    read.data = dataFromReadReply(result.reply, length);
    return read;
}

QList<Mapping> FileMappingProtocolAdapter::mappingsFromGreeting(const QJsonObject& greeting)
{
    QList<Mapping> mappings;
    // A missing or non-array "mappings" member gives an empty array and so no mappings.
    const QJsonArray elements = greeting.value(QLatin1String("mappings")).toArray();
    for (const QJsonValue& element : elements) {
        if (!element.isObject()) {
            continue;
        }
        const QJsonObject object = element.toObject();
        Mapping mapping;
        mapping.id = object.value(QLatin1String("id")).toString();
        // A non-string id reads as empty. An entry without an id is dropped, because item ids are
        // built from it.
        if (mapping.id.isEmpty()) {
            continue;
        }
        const QJsonValue name = object.value(QLatin1String("name"));
        // An empty string name is kept here. mappingToItem falls back to the id later.
        mapping.name = name.isString() ? name.toString() : mapping.id;
        mapping.side = object.value(QLatin1String("side")).toString();
        mapping.mode = object.value(QLatin1String("mode")).toString();
        const QJsonArray capabilities = object.value(QLatin1String("capabilities")).toArray();
        for (const QJsonValue& capability : capabilities) {
            if (capability.isString()) {
                mapping.capabilities.append(capability.toString());
            }
        }
        mappings.append(mapping);
    }
    return mappings;
}

QList<DirectoryEntry> FileMappingProtocolAdapter::entriesFromListing(const QString& mappingId,
                                                                     const QString& path,
                                                                     const QJsonObject& reply)
{
    QList<DirectoryEntry> entries;
    // The prefix is "" for the top, "docs/" for "docs" or "docs/". An entry "a.txt" then gets path
    // "docs/a.txt", with the host's name joined as it came.
    const QString prefix =
        path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    const QJsonArray elements = reply.value(QLatin1String("entries")).toArray();
    for (const QJsonValue& element : elements) {
        if (!element.isObject()) {
            continue;
        }
        const QJsonObject object = element.toObject();
        DirectoryEntry entry;
        entry.mappingId = mappingId;
        entry.name = object.value(QLatin1String("name")).toString();
        entry.path = prefix + entry.name;
        // Any other kind, and a missing one, counts as a file.
        entry.isDirectory =
            object.value(QLatin1String("kind")).toString() == QLatin1String("directory");
        entry.size = sizeFromJson(object.value(QLatin1String("size")));
        entries.append(entry);
    }
    return entries;
}

RemoteStat FileMappingProtocolAdapter::statFromReply(const QJsonObject& reply)
{
    RemoteStat stat;
    const QString kind = reply.value(QLatin1String("kind")).toString();
    // Any non-empty kind means the item exists. A reply without "kind" means it does not.
    stat.exists = !kind.isEmpty();
    stat.isDirectory = kind == QLatin1String("directory");
    stat.size = sizeFromJson(reply.value(QLatin1String("size")));
    return stat;
}

QByteArray FileMappingProtocolAdapter::dataFromReadReply(const QJsonObject& reply, quint32 length)
{
    // Lenient decoding skips characters outside the alphabet.
    const QByteArray data =
        QByteArray::fromBase64(reply.value(QLatin1String("data")).toString().toUtf8());
    // Caps the copy at what was asked: with length 4 and 6 decoded bytes, only the first 4 are
    // returned.
    return data.size() > qsizetype(length) ? data.left(qsizetype(length)) : data;
}

quint64 FileMappingProtocolAdapter::sizeFromJson(const QJsonValue& value)
{
    // Strings, null, booleans and missing members all count as 0.
    if (!value.isDouble()) {
        return 0;
    }
    const double number = value.toDouble();
    // 2^64 and above (and NaN, which JSON cannot carry) do not fit.
    if (!(number > 0)) {
        return 0;
    }
    // This is 2^64. Casting a double at or above it to quint64 is undefined behaviour, so such
    // values saturate to the maximum instead.
    if (number >= 18446744073709551616.0) {
        return std::numeric_limits<quint64>::max();
    }
    // Drops the fraction: 12.9 gives 12.
    return static_cast<quint64>(std::trunc(number));
}
