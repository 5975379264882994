// Arbitrary bytes as a host's shared tree, copied by the mirror into a
// private temporary folder. Each listing, as the mirror asks for it, reads
// a count and then per entry a kind byte (1 folder, 2 no id, 4 fails past
// its first read, 8 sends more than asked, 0x10 size in KiB, 0x20 a huge
// size, 0xFF the listing fails), a name (UTF-8 or raw UTF-16) and a size. Whatever the host names, everything
// lands inside the folder under names the local file system takes, within
// the limits on entries and bytes; only a host error fails the copy. Each
// name also goes through the sanitiser and the unique-name search alone.
#include "bridging/filemapping/mirrorsnapshot.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace FileMapping;

// Reads the input front to back; past its end every read is 0.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    uint8_t byte() { return m_At < m_Size ? m_Data[m_At++] : 0; }
    bool exhausted() const { return m_At >= m_Size; }

    QString name()
    {
        // Bit 7: raw UTF-16; the rest the length, 127 meaning 127 more
        // than twice the next byte.
        const uint8_t flags = byte();
        size_t length = flags & 0x7F;
        if (length == 0x7F) {
            length += 2 * size_t(byte());
        }
        QByteArray bytes;
        for (size_t i = 0; i < length && !exhausted(); i++) {
            bytes.append(char(byte()));
        }
        if ((flags & 0x80) != 0) {
            // Raw UTF-16: lone surrogates, NUL and every control included.
            return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
        }
        return QString::fromUtf8(bytes);
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_At = 0;
};

struct Node {
    quint64 size = 0;
    bool failsRead = false;
    bool sendsMore = false;
};

class FuzzedTree : public RemoteVfs
{
public:
    explicit FuzzedTree(Input& input) : m_Input(input) {}

    bool failed() const { return m_Failed; }
    QStringList names() const { return m_Names; }

    ItemList listChildren(const QString& itemId) override
    {
        ItemList list;
        const int count = m_Input.byte() % 12;
        for (int i = 0; i < count; i++) {
            const uint8_t kind = m_Input.byte();
            if (kind == 0xFF) {
                m_Failed = true;
                list.items.clear();
                list.error = Error(Failed, QStringLiteral("listing failed"));
                return list;
            }
            Item item;
            item.name = m_Input.name();
            m_Names.append(item.name);
            item.isDirectory = (kind & 1) != 0;
            const int sizeCode = m_Input.byte();
            item.size = (kind & 0x10) != 0 ? quint64(sizeCode) << 10 : quint64(sizeCode);
            if ((kind & 0x20) != 0) {
                item.size = std::numeric_limits<quint64>::max() - sizeCode;
            }
            const QString mapping = itemId == rootItemId() ? QStringLiteral("m%1").arg(i) : QStringLiteral("m");
            // An entry without an id stands for a name the remote tree refused.
            if ((kind & 2) == 0) {
                item.id = itemId == rootItemId() ? mappingItemId(mapping)
                                                 : nodeItemId(mapping, QStringLiteral("n%1").arg(m_Nodes.size()));
            }
            item.parentId = itemId;
            m_Nodes.insert(item.id, Node{item.size, (kind & 4) != 0, (kind & 8) != 0});
            list.items.append(item);
        }
        return list;
    }

    ItemResult stat(const QString&) override
    {
        ItemResult result;
        result.error = Error(Unsupported, QStringLiteral("not used by the mirror"));
        return result;
    }

    OpenResult openRead(const QString& itemId) override
    {
        OpenResult result;
        if (!m_Nodes.contains(itemId) || itemId.isEmpty()) {
            m_Failed = true;
            result.error = Error(NotFound, QStringLiteral("no such item"));
            return result;
        }
        result.file.handle = ++m_Handles;
        result.file.item.id = itemId;
        return result;
    }

    ReadResult read(const OpenFile& file, quint64 offset, quint32 length) override
    {
        ReadResult result;
        const Node node = m_Nodes.value(file.item.id);
        if (node.failsRead && offset > 0) {
            m_Failed = true;
            result.error = Error(Failed, QStringLiteral("read failed"));
            return result;
        }
        quint64 left = node.size > offset ? node.size - offset : 0;
        quint64 count = std::min<quint64>(left, length);
        if (node.sendsMore) {
            count += 4096;
        }
        result.data = QByteArray(qsizetype(std::min<quint64>(count, 1 << 20)), 'x');
        return result;
    }

    void close(const OpenFile&) override {}

private:
    Input& m_Input;
    QHash<QString, Node> m_Nodes;
    QStringList m_Names;
    qint64 m_Handles = 0;
    bool m_Failed = false;
};

bool isRefused(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) ||
           u == 0x200E || u == 0x200F || u == 0x061C || QStringView(u"\\/:*?\"<>|").contains(QChar(u));
}

// One component the local file system takes unaltered.
void checkComponent(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')) || name.size() > 160 ||
        name.toUtf8().size() > 255 - 22) {
        abort();
    }
    for (qsizetype i = 0; i < name.size(); i++) {
        const QChar c = name.at(i);
        if (isRefused(c.unicode())) {
            abort();
        }
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            i++;
        }
        else if (c.isSurrogate()) {
            abort();
        }
    }
}

// Removed with everything in it when the process ends; in memory where the
// system offers a tmpfs, which makes many more runs a second.
QTemporaryDir* privateFolder()
{
    static const auto folder = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable()
                   ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/corvantis-mirror-fuzz-XXXXXX"))
                   : std::make_unique<QTemporaryDir>();
    }();
    return folder.get();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    if (!privateFolder()->isValid()) {
        abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString run = privateFolder()->filePath(QStringLiteral("run"));
    if (!QDir().mkpath(run)) {
        abort();
    }
    Input input(data, size);
    FuzzedTree tree(input);
    MirrorLimits limits;
    limits.maxDepth = 3;
    limits.maxFiles = 6;
    limits.maxTotalBytes = 48 * 1024;
    limits.maxFileBytes = 16 * 1024;
    limits.chunkBytes = 4 * 1024;
    MirrorStats stats;
    Item root;
    root.id = rootItemId();
    const Error error = MacOSFinderMirrorProvider::mirrorFolder(tree, root, run, 0, limits, stats);
    if (!error.ok() && !tree.failed()) {
        abort();
    }
    if (stats.skipped.size() > limits.maxFiles || stats.filesCopied > limits.maxFiles ||
        stats.foldersMade > limits.maxFiles || stats.bytesCopied > limits.maxTotalBytes) {
        abort();
    }

    // Everything inside the folder, no links, within the limits: copied
    // files, made folders and notes each up to maxFiles.
    const QString prefix = QFileInfo(run).canonicalFilePath() + QLatin1Char('/');
    qsizetype entries = 0;
    qint64 bytes = 0;
    QDirIterator it(run, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink() || !entry.canonicalFilePath().startsWith(prefix)) {
            abort();
        }
        checkComponent(entry.fileName().endsWith(QLatin1String(".corvantis-skipped.txt")) ? entry.fileName().chopped(22)
                                                                                          : entry.fileName());
        entries++;
        bytes += entry.isFile() ? entry.size() : 0;
    }
    if (entries > 3 * limits.maxFiles || bytes > limits.maxTotalBytes + limits.maxFiles * 512) {
        abort();
    }
    if (!QDir(run).removeRecursively()) {
        abort();
    }

    // Each name alone, sanitised and given a unique path in an empty folder.
    const QString names = privateFolder()->filePath(QStringLiteral("names"));
    QDir().mkpath(names);
    for (const QString& name : tree.names()) {
        const QString safe = sanitizeFileName(name, QStringLiteral("item"));
        checkComponent(safe);
        if (sanitizeFileName(safe, QStringLiteral("item")) != safe) {
            abort();
        }
        const QString path = MacOSFinderMirrorProvider::uniqueLocalName(names, name);
        if (QFileInfo(path).fileName() != safe || QFileInfo(path).absolutePath() != QDir(names).absolutePath()) {
            abort();
        }
    }
    return 0;
}
