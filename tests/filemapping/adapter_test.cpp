// The protocol adapter: how failure texts become codes, how the host's
// replies become records (pure, in tables), the capability against an
// in-process TLS host, and the session with the python3-websockets peer.
#include "bridging/filemapping/filemappingclient.h"
#include "bridging/filemapping/filemappingprotocoladapter.h"
#include "peertest.h"
#include "sharedtree.h"
#include "trustedfixturetest.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace FileMapping;

// Parses JSON text; anything that is not a JSON object, invalid text included, yields an empty
// object.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(FileMappingAdapterErrors, TextsClassifyByTheirFirstTellingWord)
{
    // Each message must come back verbatim, and the empty text maps to None.
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"", None},
        {"No such item (not_found)", NotFound},
        {"Unknown share (mapping_not_found)", NotFound},
        {"WebSocket upgrade was refused: HTTP/1.1 403 Forbidden", Forbidden},
        {"Unauthorized client", Forbidden},
        {"Timed out waiting for WebSocket frame", TimedOut},
        {"TIMEOUT", TimedOut},
        {"File mapping WebSocket session is not connected", ConnectionFailed},
        {"Network unreachable", ConnectionFailed},
        {"File mapping host certificate mismatch", Failed},
        {"Missing host address, HTTPS port, certificate, or UUID", Failed},
        // The order decides: not found before forbidden before time-outs.
        {"not_found: forbidden after a timeout", NotFound},
        {"forbidden: network timeout", Forbidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Error error = FileMappingProtocolAdapter::errorFromText(QString::fromUtf8(c.text));
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.message, QString::fromUtf8(c.text));
    }
}

TEST(FileMappingAdapterReplies, GreetingKeepsObjectsWithAnId)
{
    // Only objects with a non-empty id survive. The bare string, the object without an id and the
    // one with an empty id are dropped, leaving docs, pics and music.
    const QList<Mapping> mappings = FileMappingProtocolAdapter::mappingsFromGreeting(object(R"({"mappings":[
        "docs", {"name":"no id"}, {"id":""}, {"id":"docs"},
        {"id":"pics","name":7,"side":"host","mode":"ro","capabilities":["list",3,"read"]},
        {"id":"music","name":""}]})"));
    ASSERT_EQ(mappings.size(), 3);
    EXPECT_EQ(mappings[0].id, QStringLiteral("docs"));
    // A missing or non-string name falls back to the id, while an empty string name stays empty.
    // The non-string 3 is dropped from the capabilities.
    EXPECT_EQ(mappings[0].name, QStringLiteral("docs"));
    EXPECT_EQ(mappings[1].name, QStringLiteral("pics")); // not a string
    EXPECT_EQ(mappings[1].side, QStringLiteral("host"));
    EXPECT_EQ(mappings[1].mode, QStringLiteral("ro"));
    EXPECT_EQ(mappings[1].capabilities, (QStringList{QStringLiteral("list"), QStringLiteral("read")}));
    EXPECT_EQ(mappings[2].name, QString()); // a string, though empty
    // mappings given as an object rather than an array yields no mappings.
    EXPECT_TRUE(FileMappingProtocolAdapter::mappingsFromGreeting(object(R"({"mappings":{}})")).isEmpty());
}

TEST(FileMappingAdapterReplies, ListingEntries)
{
    // Six items arrive, of which the bare number 5 is skipped, so five entries come back.
    const QJsonObject reply = object(R"({"entries":[
        {"name":"b"}, {"name":"c","kind":"Directory","size":3}, {"name":"d","kind":"directory"}, 5,
        {"kind":"file","size":12.9}, {"name":"..","size":-4}]})");
    // The parent path and the name join with one slash unless the path is empty or already ends in
    // one. So a gives a/b, a/ gives a/b, and a// gives a//b.
    const struct {
        const char* path;
        const char* firstChildPath;
    } paths[] = {{"a/", "a/b"}, {"", "b"}, {"a", "a/b"}, {"a//", "a//b"}};
    for (const auto& p : paths) {
        SCOPED_TRACE(p.path);
        const QList<DirectoryEntry> entries =
            FileMappingProtocolAdapter::entriesFromListing(QStringLiteral("docs"), QString::fromUtf8(p.path), reply);
        ASSERT_EQ(entries.size(), 5);
        EXPECT_EQ(entries[0].path, QString::fromUtf8(p.firstChildPath));
        EXPECT_EQ(entries[0].mappingId, QStringLiteral("docs"));
    }
    const QList<DirectoryEntry> entries =
        FileMappingProtocolAdapter::entriesFromListing(QStringLiteral("docs"), QString(), reply);
    EXPECT_FALSE(entries[0].isDirectory); // no kind
    EXPECT_FALSE(entries[1].isDirectory); // "Directory" is not "directory"
    EXPECT_EQ(entries[1].size, 3u);
    EXPECT_TRUE(entries[2].isDirectory);
    EXPECT_EQ(entries[3].name, QString());
    // 12.9 is cut to 12 and -4 to 0, and an entry without a name is kept with an empty one.
    EXPECT_EQ(entries[3].size, 12u);
    EXPECT_EQ(entries[4].name, QStringLiteral("..")); // taken as sent
    EXPECT_EQ(entries[4].size, 0u);
    EXPECT_FALSE(entries[4].modified.isValid());
}

TEST(FileMappingAdapterReplies, SizesStatsAndReadData)
{
    // Numbers are cut toward zero, while negatives, strings, null and booleans give 0. 2^32 is
    // kept in full, and 1e30 saturates at the largest quint64.
    const struct {
        QJsonValue value;
        quint64 size;
    } sizes[] = {{QJsonValue(42), 42},
                 {QJsonValue(7.99), 7},
                 {QJsonValue(-1), 0},
                 {QJsonValue("9"), 0},
                 {QJsonValue(), 0},
                 {QJsonValue(true), 0},
                 {QJsonValue(4294967296.0), 4294967296ull},
                 {QJsonValue(1e30), std::numeric_limits<quint64>::max()}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{s.value}).toJson().toStdString());
        EXPECT_EQ(FileMappingProtocolAdapter::sizeFromJson(s.value), s.size);
    }

    // Without a kind the item counts as missing, yet the reply is not an error.
    const RemoteStat missing = FileMappingProtocolAdapter::statFromReply(object(R"({"type":"result","size":5})"));
    EXPECT_TRUE(missing.error.ok());
    EXPECT_FALSE(missing.exists);
    const RemoteStat folder = FileMappingProtocolAdapter::statFromReply(object(R"({"kind":"directory"})"));
    EXPECT_TRUE(folder.exists && folder.isDirectory);
    const RemoteStat file = FileMappingProtocolAdapter::statFromReply(object(R"({"kind":"file","size":10})"));
    EXPECT_TRUE(file.exists);
    EXPECT_FALSE(file.isDirectory);
    EXPECT_EQ(file.size, 10u);

    // Data is decoded from base64 with characters outside the alphabet skipped, and the result is
    // cut to the length asked. A missing or non-string value gives nothing.
    const struct {
        const char* reply;
        quint32 length;
        QByteArray data;
    } reads[] = {
        {R"({"data":"aGVsbG8="})", 100, "hello"},
        {R"({"data":"a*G!V s\nbG8"})", 100, "hello"},   // characters outside the alphabet skipped
        {R"({"data":"aGVsbG8gd29ybGQ="})", 5, "hello"}, // never more than asked
        {R"({"data":""})", 10, ""},
        {R"({"data":12})", 10, ""},
        {R"({})", 10, ""},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.reply);
        EXPECT_EQ(FileMappingProtocolAdapter::dataFromReadReply(object(r.reply), r.length), r.data);
    }
}

class FileMappingAdapterCapabilityTest : public TrustedFixtureTest
{
protected:
    // Serves body with status 200 from a TLS fixture using the trusted pair. It points a host
    // record at the fixture, pinned to that same certificate, and allows a 10 s limit.
    static Capability fetch(const char* body)
    {
        FixtureHost fixture(
            [body](const QByteArray&) {
                return FixtureResponse{200, body};
            },
            s_Trusted->cert, s_Trusted->key);
        NvComputer host;
        host.activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), 47989);
        host.activeHttpsPort = fixture.port();
        host.serverCert = s_Trusted->cert;
        FileMappingProtocolAdapter adapter(HostEndpoint::of(&host));
        return adapter.capability(10000);
    }
};

TEST_F(FileMappingAdapterCapabilityTest, RepliesBecomeCapabilities)
{
    // ok false with no error text gives Unavailable and a fixed message. With a text, the code
    // comes from that text, here Forbidden.
    const Capability refused = fetch(R"({"ok":false})");
    EXPECT_FALSE(refused.available);
    EXPECT_EQ(refused.error.code, Unavailable);
    EXPECT_EQ(refused.error.message, QStringLiteral("File mapping capability is unavailable"));

    const Capability withReason = fetch(R"({"ok":false,"error":"client is forbidden"})");
    EXPECT_EQ(withReason.error.code, Forbidden);
    EXPECT_EQ(withReason.error.message, QStringLiteral("client is forbidden"));

    const Capability full = fetch(R"({"ok":true,"enabled":true,"listening":true,"port":4000,
        "session_endpoint":"/fm","session_url":"wss://h:1/x","session_token":"t","client_uuid":"c"})");
    EXPECT_TRUE(full.available);
    EXPECT_TRUE(full.error.ok()) << full.error.message.toStdString();
    EXPECT_EQ(full.port, 4000);
    EXPECT_EQ(full.sessionEndpoint, QStringLiteral("/fm"));
    EXPECT_EQ(full.sessionUrl, QStringLiteral("wss://h:1/x"));
    EXPECT_EQ(full.sessionToken, QStringLiteral("t"));
    EXPECT_EQ(full.clientUuid, QStringLiteral("c"));

    // enabled false is not available, yet it is not an error either. Connecting with it fails with
    // Failed and a message listing the flags, and no mappings appear.
    const Capability disabled = fetch(R"({"ok":true,"enabled":false})");
    EXPECT_FALSE(disabled.available);
    EXPECT_TRUE(disabled.error.ok());
    // A default endpoint is used, because the refusal here comes from the capability's flags
    // alone.
    FileMappingProtocolAdapter adapter{HostEndpoint()};
    const Error refusedConnect = adapter.connect(disabled, 1000);
    EXPECT_EQ(refusedConnect.code, Failed);
    EXPECT_EQ(refusedConnect.message,
              QStringLiteral("File mapping capability is unavailable: ok=1 enabled=0 listening=0 port=0 error="));
    EXPECT_TRUE(adapter.mappings().isEmpty());
}

using FileMappingAdapterSessionTest = FileMappingPeerTest;

TEST_F(FileMappingAdapterSessionTest, ConnectsListsDescribesAndReads)
{
    // Builds two mappings: docs, holding a folder and a file, and pics, which is empty. Connect
    // yields both in that order.
    SharedTree tree;
    const QJsonObject notes = tree.file(QStringLiteral("notes.txt"), "some notes");
    tree.addMapping(QStringLiteral("docs"), QStringLiteral("Documents"),
                    {SharedTree::folder(QStringLiteral("sub"), {}), notes});
    tree.addMapping(QStringLiteral("pics"), QStringLiteral("Pictures"), {});
    auto peer = startWebSocketsPeer(tree.write());
    FileMappingProtocolAdapter adapter(pairedEndpoint());
    ASSERT_EQ(adapter.connect(sessionCapability(*peer), 10000).code, None);
    ASSERT_EQ(adapter.mappings().size(), 2);
    EXPECT_EQ(adapter.mappings()[1].name, QStringLiteral("Pictures"));

    const DirectoryListing listing = adapter.listDirectory(QStringLiteral("docs"), QString(), 10000);
    ASSERT_TRUE(listing.error.ok()) << listing.error.message.toStdString();
    ASSERT_EQ(listing.entries.size(), 2);
    // The folder sub comes before notes.txt. Its path has no prefix because the listing path is
    // empty, and its size is the ten bytes of its text.
    EXPECT_TRUE(listing.entries[0].isDirectory);
    EXPECT_EQ(listing.entries[1].path, QStringLiteral("notes.txt"));
    EXPECT_EQ(listing.entries[1].size, 10u);

    const RemoteStat stat = adapter.stat(QStringLiteral("docs"), QStringLiteral("notes.txt"), 10000);
    EXPECT_TRUE(stat.exists);
    EXPECT_EQ(stat.size, 10u);
    // Offset 5 and length 3 of "some notes" select characters 5 to 7, which are n, o and t.
    EXPECT_EQ(adapter.read(QStringLiteral("docs"), QStringLiteral("notes.txt"), 5, 3, 10000).data, "not");

    // An error reply keeps the session; its code comes from its text.
    const RemoteStat missing = adapter.stat(QStringLiteral("docs"), QStringLiteral("gone"), 10000);
    EXPECT_EQ(missing.error.code, NotFound);
    EXPECT_EQ(missing.error.message, QStringLiteral("No such item (not_found)"));
    // Listing pics after the error shows the session is still usable.
    EXPECT_TRUE(adapter.listDirectory(QStringLiteral("pics"), QString(), 10000).error.ok());

    // A failed connect (nothing listens any more) leaves no shared folders.
    const Capability gone = sessionCapability(*peer);
    // Closing the client and destroying the peer leaves the capability taken above naming an
    // endpoint where nothing listens.
    adapter.client()->close();
    peer.reset();
    const Error failed = adapter.connect(gone, 10000);
    EXPECT_NE(failed.code, None);
    EXPECT_TRUE(adapter.mappings().isEmpty());
}

} // namespace
