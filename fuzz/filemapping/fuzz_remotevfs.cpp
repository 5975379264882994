// Arbitrary bytes as the host's answers to the remote tree: NUL-separated
// JSON documents, read by the adapter's own readers, answer the greeting
// and then each list, stat and read request in turn ("!" answers with an
// error). The tree is walked from its root two levels down, every file
// read once. Every child the tree names must be addressable as exactly
// itself (an id whose path is its parent's path and its own name) or carry
// no id at all; a stat of it gives it back; a read never returns more than
// asked; ids that name nothing never reach the host.
#include "bridging/filemapping/filemappingprotocoladapter.h"
#include "bridging/filemapping/protocolremotevfs.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace FileMapping;

class FuzzedHost : public ProtocolClient
{
public:
    explicit FuzzedHost(const QByteArray& bytes)
    {
        m_Answers = bytes.split('\0');
        m_Mappings = FileMappingProtocolAdapter::mappingsFromGreeting(next());
    }

    int calls() const { return m_Calls; }

    Capability capability(int) override { return Capability(); }
    Error connect(const Capability&, int) override { return Error(); }
    QList<Mapping> mappings() const override { return m_Mappings; }

    DirectoryListing listDirectory(const QString& mappingId, const QString& path, int) override
    {
        DirectoryListing listing;
        if (refused()) {
            listing.error = Error(Failed, QStringLiteral("refused"));
            return listing;
        }
        listing.entries = FileMappingProtocolAdapter::entriesFromListing(mappingId, path, next());
        return listing;
    }

    RemoteStat stat(const QString&, const QString&, int) override
    {
        if (refused()) {
            RemoteStat failed;
            failed.error = Error(Failed, QStringLiteral("refused"));
            return failed;
        }
        return FileMappingProtocolAdapter::statFromReply(next());
    }

    ReadResult read(const QString&, const QString&, quint64, quint32, int) override
    {
        ReadResult result;
        if (refused()) {
            result.error = Error(Failed, QStringLiteral("refused"));
            return result;
        }
        // Uncut, as a careless client would hand it on.
        result.data = QByteArray::fromBase64(next().value(QLatin1String("data")).toString().toUtf8());
        return result;
    }

private:
    bool refused()
    {
        m_Calls++;
        if (m_At < m_Answers.size() && m_Answers.at(m_At) == "!") {
            m_At++;
            return true;
        }
        return false;
    }

    QJsonObject next()
    {
        return m_At < m_Answers.size() ? QJsonDocument::fromJson(m_Answers.at(m_At++)).object() : QJsonObject();
    }

    QList<QByteArray> m_Answers;
    qsizetype m_At = 0;
    QList<Mapping> m_Mappings;
    int m_Calls = 0;
};

bool namesOneItem(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0)) &&
           QString::fromUtf8(name.toUtf8()) == name;
}

void checkChild(ProtocolRemoteVfs& vfs, FuzzedHost& host, const Item& parent, const Item& child, quint32 length)
{
    if (child.parentId != parent.id || child.mappingId != parent.mappingId) {
        abort();
    }
    if (child.id.isEmpty()) {
        if (namesOneItem(child.name) && !normalizeRelativePath(parent.path + QLatin1Char('/') + child.name).isEmpty()) {
            abort();
        }
        // Nothing about it reaches the host.
        const int calls = host.calls();
        if (vfs.stat(child.id).error.ok() || vfs.listChildren(child.id).error.ok() ||
            vfs.openRead(child.id).error.ok() || host.calls() != calls) {
            abort();
        }
        return;
    }
    const ParsedItemId parsed = parseItemId(child.id);
    const QString expected = parent.path.isEmpty() ? child.name : parent.path + QLatin1Char('/') + child.name;
    if (!namesOneItem(child.name) || parsed.kind != ItemIdKind::Node || parsed.mappingId != parent.mappingId ||
        parsed.path != expected || child.path != expected) {
        abort();
    }
    const ItemResult stat = vfs.stat(child.id);
    if (stat.error.ok() &&
        (stat.item.id != child.id || stat.item.name != child.name ||
         stat.item.parentId != (parent.path.isEmpty() ? mappingItemId(parent.mappingId) : parent.id))) {
        abort();
    }
    const OpenResult opened = vfs.openRead(child.id);
    if (opened.error.ok()) {
        const ReadResult read = vfs.read(opened.file, 0, length);
        if (read.data.size() > qsizetype(length)) {
            abort();
        }
        vfs.close(opened.file);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const quint32 length = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    auto host = std::make_shared<FuzzedHost>(bytes);
    ProtocolRemoteVfs vfs(host, 1000);

    const ItemList root = vfs.listChildren(rootItemId());
    if (!root.error.ok() || root.items.size() != host->mappings().size()) {
        abort();
    }
    for (const Item& mapping : root.items.mid(0, 4)) {
        if (parseItemId(mapping.id).kind != ItemIdKind::Mapping) {
            abort();
        }
        Item shared = mapping;
        shared.mappingId = parseItemId(mapping.id).mappingId;
        const ItemList children = vfs.listChildren(mapping.id);
        for (const Item& child : children.items.mid(0, 16)) {
            checkChild(vfs, *host, shared, child, length);
            if (!child.id.isEmpty() && child.isDirectory) {
                const ItemList grandchildren = vfs.listChildren(child.id);
                for (const Item& grandchild : grandchildren.items.mid(0, 16)) {
                    checkChild(vfs, *host, child, grandchild, length);
                }
            }
        }
    }
    return 0;
}
