// What the layers of host file mapping share: the error record that heads
// every result, the records of the host's shared folders and of the remote
// tree, the item ids that name the tree's nodes, and the two interfaces
// between the layers. Plain values and pure functions; nothing here does
// input or output.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace FileMapping {

// The numbers are fixed: diagnostics lines carry them.
enum ErrorCode {
    None = 0,
    Unavailable = 1,
    Forbidden = 2,
    TimedOut = 3,
    ConnectionFailed = 4,
    NotFound = 5,
    Unsupported = 8,
    Failed = 9,
};

// Code None with an empty message is success. A result whose error is not
// None keeps every other field at its default: no partial data.
struct Error
{
    Error() = default;
    Error(int code, const QString& message) : code(code), message(message) {}

    bool ok() const { return code == None; }

    int code = None;
    QString message;
};

struct Capability
{
    bool available = false;
    bool enabled = false;
    bool listening = false;
    quint16 port = 0;
    QString sessionEndpoint;
    QString sessionUrl;  // when set, it wins over port and endpoint
    QString sessionToken;
    QString clientUuid;
    Error error;
};

// One folder the host shares. side, mode and capabilities are the host's own
// words, kept and not interpreted.
struct Mapping
{
    QString id;
    QString name;
    QString side;
    QString mode;
    QStringList capabilities;
};

struct DirectoryEntry
{
    QString mappingId;
    QString path;  // relative to the shared folder
    QString name;  // as the host sent it
    bool isDirectory = false;
    quint64 size = 0;
    QDateTime modified;  // the protocol carries no times: always invalid
};

struct DirectoryListing
{
    Error error;
    QList<DirectoryEntry> entries;
};

struct RemoteStat
{
    Error error;
    bool exists = false;
    bool isDirectory = false;
    quint64 size = 0;
    QDateTime modified;
};

struct ReadResult
{
    Error error;
    QByteArray data;  // may be shorter than asked
};

struct Item
{
    QString id;
    QString parentId;  // empty for the root
    QString name;
    QString mappingId;  // empty for the root
    QString path;       // normalised; empty for the root and for a shared folder
    bool isDirectory = false;
    quint64 size = 0;
    QDateTime modified;
};

struct ItemList
{
    Error error;
    QList<Item> items;
};

struct ItemResult
{
    Error error;
    Item item;
};

struct OpenFile
{
    qint64 handle = 0;  // numbered from 1 by each tree; 0 is never open
    Item item;
};

struct OpenResult
{
    Error error;
    OpenFile file;
};

enum class ItemIdKind { Invalid = 0, Root = 1, Mapping = 2, Node = 3 };

struct ParsedItemId
{
    ItemIdKind kind = ItemIdKind::Invalid;
    QString mappingId;  // set for Mapping and Node
    QString path;       // set for Node, normalised and never empty
};

// The host's file-mapping service as the remote tree uses it. Synchronous:
// each call blocks until it has a result.
class ProtocolClient
{
public:
    virtual ~ProtocolClient() = default;
    virtual Capability capability(int timeoutMs) = 0;
    virtual Error connect(const Capability& capability, int timeoutMs) = 0;
    // The shared folders of the last successful connect; empty otherwise.
    virtual QList<Mapping> mappings() const = 0;
    virtual DirectoryListing listDirectory(const QString& mappingId, const QString& path,
                                           int timeoutMs) = 0;
    virtual RemoteStat stat(const QString& mappingId, const QString& path, int timeoutMs) = 0;
    virtual ReadResult read(const QString& mappingId, const QString& path, quint64 offset,
                            quint32 length, int timeoutMs) = 0;
};

// The host's shared folders as one tree of items with string ids.
class RemoteVfs
{
public:
    virtual ~RemoteVfs() = default;
    virtual ItemList listChildren(const QString& itemId) = 0;
    virtual ItemResult stat(const QString& itemId) = 0;
    virtual OpenResult openRead(const QString& itemId) = 0;
    virtual ReadResult read(const OpenFile& file, quint64 offset, quint32 length) = 0;
    // Closing a handle that is not open does nothing.
    virtual void close(const OpenFile& file) = 0;
};

// Item ids: "root", "mapping:" + E(mapping id), "node:" + E(mapping id) + ':' +
// E(normalised path), where E is unpadded base64url of the UTF-8 bytes. The
// alphabet has no ':', so a node id always splits into three parts.
QString rootItemId();
QString mappingItemId(const QString& mappingId);
// The path is normalised first: a\b, /a/b and a//b/ give one id.
QString nodeItemId(const QString& mappingId, const QString& path);

// Lenient on purpose: characters outside the base64url alphabet ('='
// included) are skipped and leftover bits dropped, so it decodes every part;
// callers refuse an empty text themselves.
bool decodeIdPart(const QString& part, QString* text);

ParsedItemId parseItemId(const QString& itemId);

// Single '/' separators, no leading or trailing '/', no "." segments. A path
// with a ".." segment is refused as a whole (empty result), never resolved,
// so nothing outside a shared folder can be named.
QString normalizeRelativePath(const QString& path);

Item mappingToItem(const Mapping& mapping);

// NotFound, "Invalid file mapping VFS item id: <id>".
Error invalidItemIdError(const QString& itemId);

}  // namespace FileMapping
