// The remote file tree over the adapter and the python3-websockets peer: the
// root and shared folders from the cached list, every other item asked for
// afresh, parent ids as passed, and read handles numbered from 1 and never
// reused.
#include "bridging/filemapping/filemappingclient.h"
#include "bridging/filemapping/filemappingprotocoladapter.h"
#include "bridging/filemapping/protocolremotevfs.h"
#include "peertest.h"
#include "sharedtree.h"

#include <gtest/gtest.h>

namespace {

using namespace FileMapping;

// Holds a tree of three shared folders, the python3-websockets peer serving it, an adapter
// connected to that peer, and a VFS over the adapter with a 10000 ms timeout.
class FileMappingRemoteVfsTest : public FileMappingPeerTest
{
protected:
    void SetUp() override
    {
        // "docs" holds a/b/c.txt and a top-level c.txt with the same leaf name, so only a lookup
        // by full path finds the right one. It also holds a file named "..".
        m_Tree.addMapping(
            QStringLiteral("docs"), QStringLiteral("Documents"),
            {SharedTree::folder(
                 QStringLiteral("a"),
                 {SharedTree::folder(QStringLiteral("b"), {m_Tree.file(QStringLiteral("c.txt"), "deep")})}),
             m_Tree.file(QStringLiteral("c.txt"), "top file"), m_Tree.file(QStringLiteral(".."), "escape")});
        m_Tree.addMapping(QStringLiteral("pics"), QStringLiteral("Pictures"), {});
        // With an empty display name, the root listing shows this folder by its key "music".
        m_Tree.addMapping(QStringLiteral("music"), QString(), {});
        m_Peer = startWebSocketsPeer(m_Tree.write());
        m_Adapter = std::make_shared<FileMappingProtocolAdapter>(pairedEndpoint());
        // Connecting must succeed before the VFS is built. A failed ASSERT here ends the test
        // before its body runs.
        ASSERT_EQ(m_Adapter->connect(sessionCapability(*m_Peer), 10000).code, None);
        m_Vfs = std::make_unique<ProtocolRemoteVfs>(m_Adapter, 10000);
    }

    void TearDown() override
    {
        // The VFS is dropped first, then the client connection is closed. The null check covers a
        // SetUp that stopped before the adapter existed.
        m_Vfs.reset();
        if (m_Adapter) {
            m_Adapter->client()->close();
        }
    }

    // The next request the peer answered, as "type mapping path".
    QString nextRequest()
    {
        // Blocks until the peer reports the next request it answered. Calls served from the cache
        // send none, so any earlier host request would show up here first.
        const QJsonObject request = m_Peer->waitForEvent("request");
        return QStringLiteral("%1 %2 %3")
            .arg(request.value(QStringLiteral("type")).toString(), request.value(QStringLiteral("mapping")).toString(),
                 request.value(QStringLiteral("path")).toString());
    }

    SharedTree m_Tree;
    std::unique_ptr<ScriptPeer> m_Peer;
    std::shared_ptr<FileMappingProtocolAdapter> m_Adapter;
    std::unique_ptr<ProtocolRemoteVfs> m_Vfs;
};

TEST_F(FileMappingRemoteVfsTest, RootAndSharedFoldersComeFromTheCache)
{
    const ItemList root = m_Vfs->listChildren(QStringLiteral("root"));
    ASSERT_TRUE(root.error.ok());
    ASSERT_EQ(root.items.size(), 3);
    // Shared folders come back in the order they were added, each with the root as parent and
    // marked as a directory. The third is named by its key because its display name is empty.
    const QString names[] = {QStringLiteral("Documents"), QStringLiteral("Pictures"), QStringLiteral("music")};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(root.items[i].name, names[i]);
        EXPECT_EQ(root.items[i].parentId, QStringLiteral("root"));
        EXPECT_TRUE(root.items[i].isDirectory);
    }
    EXPECT_EQ(root.items[0].id, mappingItemId(QStringLiteral("docs")));

    // The root item is made locally. It has its fixed display name and an empty parent id.
    const ItemResult rootItem = m_Vfs->stat(QStringLiteral("root"));
    EXPECT_EQ(rootItem.item.name, QStringLiteral("Corvantis Host Files"));
    EXPECT_TRUE(rootItem.item.parentId.isEmpty());
    EXPECT_EQ(m_Vfs->stat(mappingItemId(QStringLiteral("pics"))).item.name, QStringLiteral("Pictures"));
    // An unknown mapping is NotFound on stat, answered from the cached list.
    const ItemResult unknown = m_Vfs->stat(mappingItemId(QStringLiteral("videos")));
    EXPECT_EQ(unknown.error.code, NotFound);
    EXPECT_EQ(unknown.error.message, QStringLiteral("Shared folder was not found"));

    // None of that reached the host; listing a folder it does not share does.
    const ItemList videos = m_Vfs->listChildren(mappingItemId(QStringLiteral("videos")));
    EXPECT_EQ(videos.error.code, NotFound);
    EXPECT_TRUE(videos.items.isEmpty());
    EXPECT_EQ(nextRequest(), QStringLiteral("list videos "));
}

TEST_F(FileMappingRemoteVfsTest, ChildrenAndStatsOfNodes)
{
    // This id is written out by hand, not made with mappingItemId. Each child's parentId must be
    // this exact string as passed.
    const QString padded = QStringLiteral("mapping:ZG9jcw==");
    const ItemList children = m_Vfs->listChildren(padded);
    ASSERT_TRUE(children.error.ok()) << children.error.message.toStdString();
    ASSERT_EQ(children.items.size(), 3);
    for (const Item& child : children.items) {
        EXPECT_EQ(child.parentId, padded);
    }
    EXPECT_EQ(children.items[0].id, nodeItemId(QStringLiteral("docs"), QStringLiteral("a")));
    EXPECT_TRUE(children.items[0].isDirectory);
    // The top-level c.txt holds "top file", which is 8 bytes.
    EXPECT_EQ(children.items[1].size, 8u);
    // The host's ".." names nothing inside the shared folder.
    EXPECT_EQ(children.items[2].name, QStringLiteral(".."));
    // The ".." entry gets no path and an id that parses as invalid, so it cannot be opened as
    // anything above the shared folder.
    EXPECT_TRUE(children.items[2].path.isEmpty());
    EXPECT_EQ(parseItemId(children.items[2].id).kind, ItemIdKind::Invalid);
    EXPECT_EQ(m_Vfs->openRead(children.items[2].id).error.code, NotFound);

    // A stat's parent id is derived from the path: "a/b/c.txt" gives the node id of "a/b", while
    // the top-level "c.txt" gives the mapping id of "docs".
    const struct {
        const char* path;
        const char* name;
        QString parentId;
    } stats[] = {
        {"a/b/c.txt", "c.txt", nodeItemId(QStringLiteral("docs"), QStringLiteral("a/b"))},
        {"c.txt", "c.txt", mappingItemId(QStringLiteral("docs"))},
    };
    for (const auto& s : stats) {
        SCOPED_TRACE(s.path);
        const QString id = nodeItemId(QStringLiteral("docs"), QString::fromUtf8(s.path));
        const ItemResult stat = m_Vfs->stat(id);
        ASSERT_TRUE(stat.error.ok()) << stat.error.message.toStdString();
        EXPECT_EQ(stat.item.id, id);
        EXPECT_EQ(stat.item.name, QString::fromUtf8(s.name));
        EXPECT_EQ(stat.item.parentId, s.parentId);
        EXPECT_EQ(stat.item.path, QString::fromUtf8(s.path));
    }
    // A path the host does not have comes back as NotFound.
    const ItemResult gone = m_Vfs->stat(nodeItemId(QStringLiteral("docs"), QStringLiteral("gone")));
    EXPECT_EQ(gone.error.code, NotFound);

    const Error invalid = m_Vfs->listChildren(QStringLiteral("node:x")).error;
    EXPECT_EQ(invalid.code, NotFound);
    // An id that does not parse is reported as NotFound, with the id quoted in the message.
    EXPECT_EQ(invalid.message, QStringLiteral("Invalid file mapping VFS item id: node:x"));
}

// Read handles come from a counter that starts at 1, advances only on a successful open, and is
// never rewound.
TEST_F(FileMappingRemoteVfsTest, HandlesAreNumberedOnceAndTheStoredItemDecides)
{
    const QString top = nodeItemId(QStringLiteral("docs"), QStringLiteral("c.txt"));
    // Opening a directory is refused as Unsupported and uses up no handle number.
    const OpenResult folder = m_Vfs->openRead(nodeItemId(QStringLiteral("docs"), QStringLiteral("a")));
    EXPECT_EQ(folder.error.code, Unsupported);
    EXPECT_EQ(folder.error.message, QStringLiteral("Cannot open a directory for reading"));

    const OpenResult first = m_Vfs->openRead(top);
    const OpenResult second = m_Vfs->openRead(top);
    ASSERT_TRUE(first.error.ok() && second.error.ok());
    EXPECT_EQ(first.file.handle, 1); // the folder took none
    EXPECT_EQ(second.file.handle, 2);

    m_Vfs->close(first.file);
    m_Vfs->close(first.file); // closing again does nothing
    // Once closed, a handle reads as not open. A second close of it changes nothing.
    const ReadResult closed = m_Vfs->read(first.file, 0, 100);
    EXPECT_EQ(closed.error.code, NotFound);
    EXPECT_EQ(closed.error.message, QStringLiteral("Read handle is not open"));
    // Reading at offset 4 of "top file" with a length of 100 stops at the end of the file and
    // returns "file".
    EXPECT_EQ(m_Vfs->read(second.file, 4, 100).data, "file");
    // A new open gets 3; handle 1, though closed, is not handed out again.
    EXPECT_EQ(m_Vfs->openRead(top).file.handle, 3);

    // The caller's copy of the item does not steer the read.
    OpenFile altered = second.file;
    // A different path and a directory flag in the caller's copy are ignored. The read follows the
    // item stored for the handle and still returns the top-level file.
    altered.item.path = QStringLiteral("a/b/c.txt");
    altered.item.isDirectory = true;
    EXPECT_EQ(m_Vfs->read(altered, 0, 100).data, "top file");
    // The copy's id is still compared: with it cleared, the same handle reads as not open, as does
    // a default OpenFile.
    altered.item.id.clear();
    EXPECT_EQ(m_Vfs->read(altered, 0, 100).error.message, QStringLiteral("Read handle is not open"));
    EXPECT_EQ(m_Vfs->read(OpenFile(), 0, 100).error.message, QStringLiteral("Read handle is not open"));
}

// A host name that names no single item below its folder gets no id, so
// that nothing is asked about another item in its stead: "x/y" and "x\\y"
// would name y inside x, "." and "" the folder itself.
TEST_F(FileMappingPeerTest, NamesThatNameNoSingleItemGetNoId)
{
    SharedTree tree;
    const QString names[] = {QStringLiteral("x/y"),
                             QStringLiteral("x\\y"),
                             QStringLiteral("."),
                             QStringLiteral(".."),
                             QString(),
                             QStringLiteral("n") + QChar(0),
                             QStringLiteral("a") + QChar(0xD800)};
    // "fine.txt" comes first and folder x, holding y, comes last, so each odd name sits between
    // two items that do get ids.
    QJsonArray entries{tree.file(QStringLiteral("fine.txt"), "fine")};
    for (const QString& name : names) {
        entries.append(tree.file(name, "odd"));
    }
    entries.append(SharedTree::folder(QStringLiteral("x"), {tree.file(QStringLiteral("y"), "inner")}));
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("Documents"), entries);
    const auto peer = startWebSocketsPeer(tree.write());
    const auto adapter = std::make_shared<FileMappingProtocolAdapter>(pairedEndpoint());
    ASSERT_EQ(adapter->connect(sessionCapability(*peer), 10000).code, None);
    ProtocolRemoteVfs vfs(adapter, 10000);

    const ItemList children = vfs.listChildren(mappingItemId(QStringLiteral("docs")));
    ASSERT_TRUE(children.error.ok()) << children.error.message.toStdString();
    // Every entry is listed and none is dropped, including the odd names.
    ASSERT_EQ(children.items.size(), 2 + qsizetype(std::size(names)));
    EXPECT_EQ(children.items.first().id, nodeItemId(QStringLiteral("docs"), QStringLiteral("fine.txt")));
    EXPECT_EQ(children.items.last().id, nodeItemId(QStringLiteral("docs"), QStringLiteral("x")));
    // The odd names keep the host's exact name but get an empty id and path. Opening an empty id
    // is NotFound.
    for (qsizetype i = 1; i + 1 < children.items.size(); i++) {
        const Item& item = children.items[i];
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_EQ(item.name, names[i - 1]);
        EXPECT_TRUE(item.id.isEmpty());
        EXPECT_TRUE(item.path.isEmpty());
        EXPECT_EQ(vfs.openRead(item.id).error.code, NotFound);
    }
    // This test has no fixture teardown, so it closes the client connection itself.
    adapter->client()->close();
}

TEST(FileMappingRemoteVfsWithoutClient, EveryCallIsUnavailable)
{
    // With a null adapter, every call fails as Unavailable with the same message before any id or
    // handle is checked.
    ProtocolRemoteVfs vfs(nullptr, 1000);
    const QString text = QStringLiteral("File mapping protocol client is not available");
    const Error errors[] = {vfs.listChildren(QStringLiteral("root")).error, vfs.stat(QStringLiteral("root")).error,
                            vfs.openRead(nodeItemId(QStringLiteral("d"), QStringLiteral("f"))).error,
                            vfs.read(OpenFile{1, Item()}, 0, 1).error};
    for (const Error& error : errors) {
        EXPECT_EQ(error.code, Unavailable);
        EXPECT_EQ(error.message, text);
    }
}

} // namespace
