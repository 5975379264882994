// The review index: all or nothing, the smaller id for a repeated MD5, and
// the shipped file.

#include "backgrounds/pipwreviewindex.h"

#include "testfiles.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

namespace {

// Two fixed, distinct digests in the lowercase 32-hex-digit form the index accepts.
const char kMd5A[] = "0123456789abcdef0123456789abcdef";
const char kMd5B[] = "fedcba9876543210fedcba9876543210";

// Splices the raw text into a JSON object without escaping, so the broken cases can carry any
// text.
QByteArray entry(const char* id, const char* md5)
{
    return QByteArray("{\"id\": \"") + id + "\", \"md5\": \"" + md5 + "\"}";
}

// `extra` is inserted after the phone array, which lets a case add a third top-level member.
QByteArray document(const QByteArray& pc, const QByteArray& phone, const QByteArray& extra = QByteArray())
{
    return "{\"pc\": [" + pc + "], \"phone\": [" + phone + "]" + extra + "}";
}

struct BrokenIndex {
    const char* name;
    QByteArray document;
};

// Each case first loads a valid index and then parses a broken one, so it checks that a failed
// parse clears what was loaded before.
TEST(PipwReviewIndexTest, EveryBrokenRuleLeavesTheIndexUnloaded)
{
    const QByteArray pc = entry("image-pc-001.webp", kMd5A);
    const QByteArray phone = entry("image-phone-001.webp", kMd5B);
    const BrokenIndex cases[] = {
        {"third top-level member", document(pc, phone, ", \"tablet\": []")},
        {"empty phone array", document(pc, "")},
        {"phone not an array", "{\"pc\": [" + pc + "], \"phone\": {}}"},
        {"entry with an extra member",
         document("{\"id\": \"image-pc-001.webp\", \"md5\": \"" + QByteArray(kMd5A) + "\", \"w\": 1}", phone)},
        {"md5 in upper case", document(entry("image-pc-001.webp", "0123456789ABCDEF0123456789ABCDEF"), phone)},
        {"md5 too short", document(entry("image-pc-001.webp", "0123456789abcdef"), phone)},
        {"id of the other kind", document(entry("image-phone-002.webp", kMd5A), phone)},
        {"id with the extension tiff", document(entry("image-pc-001.tiff", kMd5A), phone)},
        {"id without digits", document(entry("image-pc-.webp", kMd5A), phone)},
        {"repeated id within a kind", document(pc + "," + entry("image-pc-001.webp", kMd5B), phone)},
        {"id not a string", document("{\"id\": 1, \"md5\": \"" + QByteArray(kMd5A) + "\"}", phone)},
        {"not JSON", "{\"pc\": ["},
    };
    for (const BrokenIndex& broken : cases) {
        PipwReviewIndex index;
        index.parse(document(pc, phone));
        ASSERT_TRUE(index.loaded()) << broken.name;
        index.parse(broken.document);
        EXPECT_FALSE(index.loaded()) << broken.name;
        // `contains` takes the raw 16-byte digest, not hex text; false selects the pc kind.
        EXPECT_FALSE(index.contains(QByteArray::fromHex(kMd5A), false)) << broken.name;
        EXPECT_TRUE(index.ids(false).isEmpty()) << broken.name;
    }
}

TEST(PipwReviewIndexTest, ARepeatedMd5KeepsTheSmallerIdAndKindsStayApart)
{
    PipwReviewIndex index;
    // Two pc ids share kMd5A; image-pc-010 is kept as the smaller one, and its upper-case PNG
    // extension is still valid.
    index.parse(document(entry("image-pc-020.webp", kMd5A) + "," + entry("image-pc-010.PNG", kMd5A),
                         entry("image-phone-001.webp", kMd5B)));
    ASSERT_TRUE(index.loaded());
    EXPECT_EQ(index.ids(false), QStringList{QStringLiteral("image-pc-010.PNG")});
    EXPECT_TRUE(index.contains(QByteArray::fromHex(kMd5A), false));
    // A pc digest is not found when the phone kind is asked for.
    EXPECT_FALSE(index.contains(QByteArray::fromHex(kMd5A), true));
    EXPECT_TRUE(index.contains(QByteArray::fromHex(kMd5B), true));
}

TEST(PipwReviewIndexTest, TheShippedFileLoadsFromTheProgramsResources)
{
    const QByteArray shipped =
        readFile(QString::fromStdString(corvantisTestSourcePath("app/res/backgrounds/pipw_review_index.json")));
    // The shipped file must keep CRLF line ends and two-space indentation.
    ASSERT_TRUE(shipped.contains("\r\n  \"pc\": [\r\n")) << "CRLF and two-space indentation";
    PipwReviewIndex fromFile;
    fromFile.parse(shipped);
    EXPECT_TRUE(fromFile.loaded());

    // The shared instance, loaded from the program's resources, must hold as many ids of each kind
    // as a fresh parse of the source file.
    const PipwReviewIndex& index = PipwReviewIndex::instance();
    ASSERT_TRUE(index.loaded());
    EXPECT_EQ(index.ids(false).size(), fromFile.ids(false).size());
    EXPECT_EQ(index.ids(true).size(), fromFile.ids(true).size());
}

} // namespace
