/*
 * Maps item ids onto the protocol client. Root and shared-folder ids are answered from the
 * client's mappings list without a request, while ids below those become listDirectory, stat and
 * read calls with the configured timeout. parseItemId decides which path a call takes, and an
 * invalid id is refused before any request. Calls that need the client return Unavailable when
 * none was given. openRead checks the item with stat, refuses folders, and stores the described
 * item under a new handle; read accepts only handles still stored, and close drops them.
 */
#include "bridging/filemapping/protocolremotevfs.h"

#include <QCoreApplication>

namespace FileMapping {

namespace {

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileMapping)
};

// Shared error for every call made on a VFS built without a client.
Error noClientError()
{
    return Error(Unavailable, Text::tr("File mapping protocol client is not available"));
}

// A host name that names exactly one item below its folder. Anything else
// would name the folder itself, its parent, another item further down (the
// path normalises '\\' to '/'), or one that ids cannot carry (half a
// surrogate pair does not survive UTF-8).
bool namesOneItem(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && QString::fromUtf8(name.toUtf8()) == name;
}

}  // namespace

ProtocolRemoteVfs::ProtocolRemoteVfs(std::shared_ptr<ProtocolClient> client, int timeoutMs)
    : m_Client(std::move(client)), m_TimeoutMs(timeoutMs)
{
}

// Forgets every open handle and releases this object's share of the client.
ProtocolRemoteVfs::~ProtocolRemoteVfs()
{
    m_OpenFiles.clear();
    m_Client.reset();
}

// Has no parent, path or mapping id; stat answers with it for any id that parses as the root.
Item ProtocolRemoteVfs::rootItem()
{
    Item root;
    root.id = rootItemId();
    root.name = QStringLiteral("Corvantis Host Files");
    root.isDirectory = true;
    return root;
}

ItemList ProtocolRemoteVfs::listChildren(const QString& itemId)
{
    ItemList list;
    if (!m_Client) {
        list.error = noClientError();
        return list;
    }
    const ParsedItemId parsed = parseItemId(itemId);
    switch (parsed.kind) {
    // An unparseable id is refused without contacting the client.
    case ItemIdKind::Invalid: list.error = invalidItemIdError(itemId); return list;
    case ItemIdKind::Root:
        // The shared folders come from the client's mappings list, not from a request.
        for (const Mapping& mapping : m_Client->mappings()) {
            list.items.append(mappingToItem(mapping));
        }
        return list;
    case ItemIdKind::Mapping:
    case ItemIdKind::Node: break;
    }

    const DirectoryListing listing =
        m_Client->listDirectory(parsed.mappingId, parsed.path, m_TimeoutMs);
    // A listing error is returned as it is, with no items.
    if (!listing.error.ok()) {
        list.error = listing.error;
        return list;
    }
    for (const DirectoryEntry& entry : listing.entries) {
        Item item;
        item.parentId = itemId;
        item.name = entry.name;
        item.mappingId = entry.mappingId;
        // An entry whose name names no single item keeps its name but gets
        // no id and no path: nothing can be asked about it.
        if (namesOneItem(entry.name)) {
            item.path = normalizeRelativePath(entry.path);
            // The id is built only from a non-empty normalised path, so an entry whose path
            // normalises away cannot be addressed.
            item.id = item.path.isEmpty() ? QString() : nodeItemId(entry.mappingId, item.path);
        }
        // Type, size and time are copied even for id-less entries, so a listing still shows them.
        item.isDirectory = entry.isDirectory;
        item.size = entry.size;
        item.modified = entry.modified;
        list.items.append(item);
    }
    return list;
}

ItemResult ProtocolRemoteVfs::stat(const QString& itemId)
{
    ItemResult result;
    if (!m_Client) {
        result.error = noClientError();
        return result;
    }
    const ParsedItemId parsed = parseItemId(itemId);
    switch (parsed.kind) {
    case ItemIdKind::Invalid: result.error = invalidItemIdError(itemId); return result;
    case ItemIdKind::Root: result.item = rootItem(); return result;
    case ItemIdKind::Mapping:
        // A shared-folder id is matched against the mappings list; an unknown one gives NotFound
        // without any request.
        for (const Mapping& mapping : m_Client->mappings()) {
            if (mapping.id == parsed.mappingId) {
                result.item = mappingToItem(mapping);
                return result;
            }
        }
        result.error = Error(NotFound, Text::tr("Shared folder was not found"));
        return result;
    case ItemIdKind::Node: break;
    }

    const RemoteStat remote = m_Client->stat(parsed.mappingId, parsed.path, m_TimeoutMs);
    if (!remote.error.ok()) {
        result.error = remote.error;
        return result;
    }
    // A successful answer for a missing item becomes NotFound, so callers see one kind of error
    // for absence.
    if (!remote.exists) {
        result.error = Error(NotFound, Text::tr("Remote item was not found"));
        return result;
    }
    // Parent and name come from the last slash: "docs/a.txt" gives the node "docs" as parent and
    // "a.txt" as name, and "a.txt" gives the shared folder itself as parent.
    const qsizetype slash = parsed.path.lastIndexOf(QLatin1Char('/'));
    result.item.id = itemId;
    result.item.parentId = slash < 0 ? mappingItemId(parsed.mappingId)
                                     : nodeItemId(parsed.mappingId, parsed.path.left(slash));
    result.item.name = slash < 0 ? parsed.path : parsed.path.mid(slash + 1);
    result.item.mappingId = parsed.mappingId;
    result.item.path = parsed.path;
    result.item.isDirectory = remote.isDirectory;
    result.item.size = remote.size;
    result.item.modified = remote.modified;
    return result;
}

OpenResult ProtocolRemoteVfs::openRead(const QString& itemId)
{
    OpenResult result;
    // stat already checks the client, the id and that the item exists, so a handle is issued only
    // for an existing file.
    const ItemResult described = stat(itemId);
    if (!described.error.ok()) {
        result.error = described.error;
        return result;
    }
    if (described.item.isDirectory) {
        result.error = Error(Unsupported, Text::tr("Cannot open a directory for reading"));
        return result;
    }
    // Handles start at 1 and only grow, so 0 never names an open file and read refuses it.
    result.file.handle = m_NextHandle++;
    result.file.item = described.item;
    m_OpenFiles.insert(result.file.handle, result.file);
    return result;
}

ReadResult ProtocolRemoteVfs::read(const OpenFile& file, quint64 offset, quint32 length)
{
    ReadResult result;
    if (!m_Client) {
        result.error = noClientError();
        return result;
    }
    const auto open = m_OpenFiles.constFind(file.handle);
    // Refuses handle 0, a copy with no item id, and a handle that was never opened or is already
    // closed.
    if (file.handle == 0 || file.item.id.isEmpty() || open == m_OpenFiles.constEnd()) {
        result.error = Error(NotFound, Text::tr("Read handle is not open"));
        return result;
    }
    // The item stored at opening decides, not the caller's copy.
    const Item& item = open->item;
    if (item.isDirectory) {
        result.error = Error(Unsupported, Text::tr("Cannot read a directory"));
        return result;
    }
    // Offset and length go to the client unchanged, and a client error comes back in the result.
    ReadResult read = m_Client->read(item.mappingId, item.path, offset, length, m_TimeoutMs);
    // Never more than asked, whatever the client let through.
    if (read.data.size() > qsizetype(length)) {
        read.data.truncate(qsizetype(length));
    }
    return read;
}

void ProtocolRemoteVfs::close(const OpenFile& file)
{
    // Makes no request to the client; an unknown or already closed handle is simply ignored.
    m_OpenFiles.remove(file.handle);
}

}  // namespace FileMapping
