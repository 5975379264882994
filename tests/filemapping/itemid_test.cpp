// Item ids and relative paths: every form an id can take, the lenient
// decoding of its parts, and the paths that are normalised or refused.
#include "bridging/filemapping/filemappingtypes.h"

#include <gtest/gtest.h>

namespace {

using FileMapping::ItemIdKind;

// One row of the parse table: the id as UTF-8 bytes, and the kind, mapping id and path that
// parseItemId must return. Refused ids are expected with an empty mapping id and path as well, so
// a row also catches a parse that fails half way but keeps what it had decoded.
struct IdCase {
    const char* id;
    ItemIdKind kind;
    const char* mappingId;
    const char* path;
};

TEST(FileMappingItemIdTest, ParsesEveryForm)
{
    // Prefixes match exactly and by case ("Root", "root ", "Mapping:" and "NODE:" are Invalid),
    // and a node id needs exactly two non-empty parts after "node:". Inside an encoded part the
    // decoding is lenient: a space or a trailing '=' is passed over, so three spellings of the
    // mapping part all give "docs".
    const IdCase cases[] = {
        {"root", ItemIdKind::Root, "", ""},
        {"Root", ItemIdKind::Invalid, "", ""},
        {"root ", ItemIdKind::Invalid, "", ""},
        {"", ItemIdKind::Invalid, "", ""},
        {"mapping:", ItemIdKind::Invalid, "", ""},
        {"mapping:!!==", ItemIdKind::Invalid, "", ""},
        {"Mapping:ZG9jcw", ItemIdKind::Invalid, "", ""},
        {"mapping:ZG9jcw", ItemIdKind::Mapping, "docs", ""},
        // '=' is outside the alphabet and skipped.
        {"mapping:ZG9jcw==", ItemIdKind::Mapping, "docs", ""},
        {"mapping:ZG9j cw", ItemIdKind::Mapping, "docs", ""},
        {"node:ZG9jcw:YS9iLnR4dA", ItemIdKind::Node, "docs", "a/b.txt"},
        {"node:ZG9jcw:", ItemIdKind::Invalid, "", ""},
        {"node::YS9iLnR4dA", ItemIdKind::Invalid, "", ""},
        {"node:ZG9jcw:YS9iLnR4dA:x", ItemIdKind::Invalid, "", ""},
        {"node:ZG9jcw", ItemIdKind::Invalid, "", ""},
        {"NODE:ZG9jcw:YS9iLnR4dA", ItemIdKind::Invalid, "", ""},
        // a/../b is refused, never resolved.
        {"node:ZG9jcw:YS8uLi9i", ItemIdKind::Invalid, "", ""},
        // /a//./b/ is normalised.
        {"node:ZG9jcw:L2EvLy4vYi8", ItemIdKind::Node, "docs", "a/b"},
        // A path that normalises to nothing: "./".
        {"node:ZG9jcw:Li8", ItemIdKind::Invalid, "", ""},
        // Malformed UTF-8 (0xFF) is read as U+FFFD, not refused.
        {"node:ZG9jcw:_w", ItemIdKind::Node, "docs", "\xEF\xBF\xBD"},
    };
    for (const IdCase& c : cases) {
        // Tags any failure in this loop with the id of its row.
        SCOPED_TRACE(c.id);
        // Paths are compared as QString, so the last row expects the three UTF-8 bytes of the
        // replacement character that the decoder puts in place of the bad byte.
        const FileMapping::ParsedItemId parsed = FileMapping::parseItemId(QString::fromUtf8(c.id));
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_EQ(parsed.mappingId, QString::fromUtf8(c.mappingId));
        EXPECT_EQ(parsed.path, QString::fromUtf8(c.path));
    }
}

TEST(FileMappingItemIdTest, MakesTheDocumentedIds)
{
    EXPECT_EQ(FileMapping::rootItemId(), QStringLiteral("root"));
    EXPECT_EQ(FileMapping::mappingItemId(QStringLiteral("docs")), QStringLiteral("mapping:ZG9jcw"));
    EXPECT_EQ(FileMapping::nodeItemId(QStringLiteral("docs"), QStringLiteral("a/b.txt")),
              QStringLiteral("node:ZG9jcw:YS9iLnR4dA"));
    // Paths that normalise alike give one id.
    const QString expected = FileMapping::nodeItemId(QStringLiteral("docs"), QStringLiteral("a/b"));
    // Backslashes, a leading slash, doubled or trailing slashes and "." parts are folded before
    // encoding, so each of these inputs gives the id made from "a/b" and one file never has two
    // ids.
    for (const char* path : {"a\\b", "/a/b", "a//b/", "./a/./b"}) {
        EXPECT_EQ(FileMapping::nodeItemId(QStringLiteral("docs"), QString::fromLatin1(path)), expected) << path;
    }
    // A refused path gives an id that names nothing.
    EXPECT_EQ(FileMapping::parseItemId(FileMapping::nodeItemId(QStringLiteral("docs"), QStringLiteral("a/../b"))).kind,
              ItemIdKind::Invalid);
}

// Umlauts, CJK and an emoji outside the Basic Multilingual Plane (a surrogate pair in QString)
// must come back unchanged after make-then-parse, for a node id and for a mapping id.
TEST(FileMappingItemIdTest, NamesOutsideAsciiRoundTrip)
{
    const QString mapping = QStringLiteral("Fotos \u00e4\u00f6\u00fc");
    const QString path = QStringLiteral("Sommer/\u65e5\u672c/\U0001F600 und mehr.jpg");
    const FileMapping::ParsedItemId node = FileMapping::parseItemId(FileMapping::nodeItemId(mapping, path));
    EXPECT_EQ(node.kind, ItemIdKind::Node);
    EXPECT_EQ(node.mappingId, mapping);
    EXPECT_EQ(node.path, path);
    const FileMapping::ParsedItemId folder = FileMapping::parseItemId(FileMapping::mappingItemId(mapping));
    EXPECT_EQ(folder.kind, ItemIdKind::Mapping);
    EXPECT_EQ(folder.mappingId, mapping);
}

// Refusal and emptiness give one result: "a/..", "../a" and "a/../b" return "" just as "", "./"
// and "///" do. Only a part that is exactly ".." is refused; "...", "..a" and "b.." are ordinary
// names, and case is kept.
TEST(FileMappingPathTest, NormalisesOrRefuses)
{
    const struct {
        const char* path;
        const char* normalised;
    } cases[] = {
        {"\\a\\b\\", "a/b"},
        {"/a//./b/", "a/b"},
        {"a/b.txt", "a/b.txt"},
        {"./", ""},
        {"a/..", ""},
        {"../a", ""},
        {"a/../b", ""},
        {"a\\..\\b", ""},
        {"...", "..."},
        {".hidden/x", ".hidden/x"},
        {"a/.../b", "a/.../b"},
        {"..a/b..", "..a/b.."},
        {"", ""},
        {"///", ""},
        {"A/B", "A/B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileMapping::normalizeRelativePath(QString::fromLatin1(c.path)), QString::fromLatin1(c.normalised))
            << c.path;
    }
}

// A mapping becomes a directory item directly below the root id, with no path inside the mapping,
// size 0 and no modification time.
TEST(FileMappingItemTest, SharedFolderIsADirectoryBelowTheRoot)
{
    FileMapping::Mapping named;
    named.id = QStringLiteral("docs");
    named.name = QStringLiteral("Documents");
    const FileMapping::Item item = FileMapping::mappingToItem(named);
    EXPECT_EQ(item.id, QStringLiteral("mapping:ZG9jcw"));
    EXPECT_EQ(item.parentId, QStringLiteral("root"));
    EXPECT_EQ(item.name, QStringLiteral("Documents"));
    EXPECT_EQ(item.mappingId, QStringLiteral("docs"));
    EXPECT_TRUE(item.path.isEmpty());
    EXPECT_TRUE(item.isDirectory);
    EXPECT_EQ(item.size, 0u);
    EXPECT_FALSE(item.modified.isValid());

    // With no display name set, the mapping id serves as the item's name.
    FileMapping::Mapping unnamed;
    unnamed.id = QStringLiteral("docs");
    EXPECT_EQ(FileMapping::mappingToItem(unnamed).name, QStringLiteral("docs"));
}

TEST(FileMappingItemTest, InvalidIdErrorNamesTheId)
{
    // The comparison with 5 pins the numeric value of NotFound, so renumbering the codes fails
    // here.
    const FileMapping::Error error = FileMapping::invalidItemIdError(QStringLiteral("node:x"));
    EXPECT_EQ(error.code, FileMapping::NotFound);
    EXPECT_EQ(error.code, 5);
    EXPECT_EQ(error.message, QStringLiteral("Invalid file mapping VFS item id: node:x"));
}

} // namespace
