// The file-mapping session against real peers over TLS: a peer that writes
// hand-made bytes (the opening, the greeting and every malformed frame, each
// with its text and the state the session is left in) and python3-websockets
// (messages of every length form, and the numbering of the calls).
#include "bridging/filemapping/filemappingclient.h"
#include "bridging/filemapping/filemappingprotocoladapter.h"
#include "bridging/filemapping/websocketframes.h"
#include "fixturehost.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "peertest.h"
#include "qtprinters.h"
#include "scriptpeer.h"
#include "selfinnamespace.h"
#include "testfiles.h"
#include "testhostprocess.h"
#include "websocketframing.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Capability = FileMappingClient::Capability;
using namespace FileMapping;

// Hex text lets raw frame bytes travel inside the JSON script the peer reads, including bytes that
// are not valid UTF-8, such as the 0xFF in the invalid-text case. The peer reports payloads back
// the same way, which is why the checks below undo it with fromHex.
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// One script step is a single-key object mapping the step's name to its argument. The argument
// defaults to true for steps such as read_head and read_frame, which take none.
QJsonObject step(const char* name, const QJsonValue& value = true)
{
    return QJsonObject{{QString::fromLatin1(name), value}};
}

// Tells the peer to write exactly these bytes. That is how hand-made and malformed frames reach
// the client unchanged.
QJsonObject send(const QByteArray& bytes)
{
    return step("send", hex(bytes));
}

// The scripted host's greeting reply. It lists one mapping, "docs", the name every call below
// uses. Tests compare helloReply() against its parsed form.
const QByteArray kHelloReply = R"({"type":"hello","mappings":[{"id":"docs"}]})";

// The host's side of an opening that succeeds, then the steps given.
QJsonArray openedSession(const QJsonArray& afterHello = {})
{
    // The steps follow the opening in the order the client performs it. The peer reads the request
    // head, answers the upgrade with its defaults (an empty object overrides nothing), reads the
    // client's greeting frame, and only then sends the reply. Sending the reply before reading the
    // greeting would leave the greeting unread when later steps expect the next frame.
    QJsonArray steps{step("read_head"), step("upgrade", QJsonObject()), step("read_frame"),
                     send(hostTextFrame(kHelloReply))};
    // Extra steps go after the greeting, so each test's own exchange starts on a session that is
    // already open.
    for (const QJsonValue& next : afterHello) {
        steps.append(next);
    }
    return steps;
}

// Marks the capability ok, enabled and listening, and sets only the URL. The session token stays
// empty unless a test sets it, as the opening test does.
Capability capabilityFor(const QString& url)
{
    Capability capability;
    capability.ok = capability.enabled = capability.listening = true;
    capability.sessionUrl = url;
    return capability;
}

// Adds a scripted raw peer to the shared peer-test base. Every call writes its own numbered script
// file into the fixture's temporary directory, so several peers started in one test never share or
// overwrite a script.
class FileMappingSessionTest : public FileMappingPeerTest
{
protected:
    // A peer playing these connections (each a list of steps).
    std::unique_ptr<ScriptPeer> startRawPeer(const QList<QJsonArray>& connections,
                                             const QString& address = QStringLiteral("127.0.0.1"), quint16 port = 0)
    {
        // The counter keeps the files apart. The first peer of a test reads script-0.json, the
        // next script-1.json.
        const QString script = m_Dir.filePath(QStringLiteral("script-%1.json").arg(m_Scripts++));
        // The outer array holds one step list per connection. Tests that connect twice, such as
        // the certificate and IPv6 ones, pass two lists.
        QJsonArray all;
        for (const QJsonArray& steps : connections) {
            all.append(steps);
        }
        writeFile(script, QJsonDocument(all).toJson());
        // With the default port 0 the peer binds a free port. Tests learn it afterwards through
        // peer->port() or urlFor.
        auto peer = std::make_unique<ScriptPeer>(
            QStringLiteral("filemapping_raw_peer.py"),
            identityArguments() + QStringList{QStringLiteral("--script"), script, QStringLiteral("--host"), address,
                                              QStringLiteral("--port"), QString::number(port)});
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
        // returning void. Printing the peer's standard error shows why it failed to start.
        EXPECT_TRUE(peer->started()) << peer->standardError().toStdString();
        return peer;
    }

    // Holds the script files for as long as the fixture lives.
    QTemporaryDir m_Dir;
    int m_Scripts = 0;
};

// Checks the exact bytes of a successful opening: the HTTP upgrade head, then the masked greeting
// frame. It then checks that close() drops both the connection and the stored hello reply, and
// that the peer sees the socket end.
TEST_F(FileMappingSessionTest, OpeningWritesExactlyItsRequestAndGreeting)
{
    auto peer = startRawPeer({openedSession()});
    NvComputer host = pairedHost();
    FileMappingClient client(HostEndpoint::of(&host));
    Capability capability = capabilityFor(urlFor(*peer));
    capability.sessionToken = QStringLiteral("s3cret");
    QString error;
    ASSERT_TRUE(client.openSession(capability, 10000, &error)) << error.toStdString();
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(client.helloReply(), QJsonDocument::fromJson(kHelloReply).object());

    // The head text runs up to and including the blank line. Split on CRLF, a request line, five
    // headers and the terminating "\r\n\r\n" give eight pieces, the last two empty.
    const QString head = peer->waitForEvent("head").value(QStringLiteral("text")).toString();
    const QStringList lines = head.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 8) << head.toStdString();
    // The capability's session token travels in the query string of the fixed session path.
    EXPECT_EQ(lines[0], QStringLiteral("GET /api/v1/file-mapping/session?token=s3cret HTTP/1.1"));
    EXPECT_EQ(lines[1], QStringLiteral("Host: 127.0.0.1:%1").arg(peer->port()));
    EXPECT_EQ(lines[2], QStringLiteral("Upgrade: websocket"));
    EXPECT_EQ(lines[3], QStringLiteral("Connection: Upgrade"));
    // "Sec-WebSocket-Key: " is 19 characters. A 16-byte nonce base64-encodes to 24 characters, so
    // the whole line must be exactly 43 characters long.
    ASSERT_TRUE(lines[4].startsWith(QStringLiteral("Sec-WebSocket-Key: ")));
    EXPECT_EQ(QByteArray::fromBase64(lines[4].mid(19).toLatin1()).size(), 16);
    EXPECT_EQ(lines[4].size(), 19 + 24);
    EXPECT_EQ(lines[5], QStringLiteral("Sec-WebSocket-Version: 13"));
    EXPECT_EQ(lines[6], QString());
    EXPECT_EQ(lines[7], QString());

    const QJsonObject hello = peer->waitForEvent("frame");
    // Frames a client sends must be masked under the WebSocket framing rules. The greeting goes
    // out as a text frame.
    EXPECT_EQ(hello.value(QStringLiteral("opcode")).toInt(), TextFrame);
    EXPECT_TRUE(hello.value(QStringLiteral("masked")).toBool());
    // The greeting carries protocol version 1, the client role, this process's identity UUID and
    // an empty mapping list.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromHex(hello.value(QStringLiteral("payload")).toString().toLatin1()))
                  .object(),
              (QJsonObject{{QStringLiteral("type"), QStringLiteral("hello")},
                           {QStringLiteral("version"), 1},
                           {QStringLiteral("endpoint"), QStringLiteral("client")},
                           {QStringLiteral("client_uuid"), ClientIdentityStore::instance()->uniqueId()},
                           {QStringLiteral("mappings"), QJsonArray()}}));

    // After close() the hello reply of the finished session must not linger.
    client.close();
    EXPECT_FALSE(client.isConnected());
    EXPECT_TRUE(client.helloReply().isEmpty());
    EXPECT_FALSE(peer->waitForEvent("closed").isEmpty());
}

// A table of upgrade answers. Only cases expected to open go on to exchange the greeting; for
// refused ones the peer stops after answering.
TEST_F(FileMappingSessionTest, UpgradeRepliesAcceptedOrRefused)
{
    const QByteArray helloFrame = hostTextFrame(kHelloReply);
    // The upgrade object of each case overrides the peer's default answer: its status line, header
    // values, accept key or extra tail bytes. The table shows 401 and 403 both mapped to
    // Forbidden, while 404 and a 101 on HTTP/1.0 give ConnectionFailed. A 70000-character filler
    // header pushes the head past 64 KiB (65536 bytes). An accept key not derived from the
    // request's key, an Upgrade other than websocket, and a Connection without Upgrade all read as
    // an invalid accept header.
    const struct {
        const char* name;
        QJsonObject upgrade;
        bool helloInTheSameWrite;
        const char* error; // nullptr: opened
        ErrorCode kind = None;
    } cases[] = {
        {"mixed-case names and a list of connection options",
         {{"upgrade", "WebSocket"}, {"connection", "keep-alive, Upgrade"}},
         false,
         nullptr},
        {"first frame in the same write as the head", {{"tail", hex(helloFrame)}}, true, nullptr},
        {"rejected",
         {{"status", "HTTP/1.1 403 Forbidden"}},
         false,
         "File mapping WebSocket upgrade was rejected: HTTP/1.1 403 Forbidden",
         Forbidden},
        {"not known",
         {{"status", "HTTP/1.1 401 Unauthorized"}},
         false,
         "File mapping WebSocket upgrade was rejected: HTTP/1.1 401 Unauthorized",
         Forbidden},
        {"not there",
         {{"status", "HTTP/1.1 404 Not Found"}},
         false,
         "File mapping WebSocket upgrade was rejected: HTTP/1.1 404 Not Found",
         ConnectionFailed},
        {"HTTP/1.0",
         {{"status", "HTTP/1.0 101 Switching Protocols"}},
         false,
         "File mapping WebSocket upgrade was rejected: HTTP/1.0 101 Switching Protocols",
         ConnectionFailed},
        {"wrong accept key",
         {{"accept", "dGhlIHNhbXBsZSBub25jZQ=="}},
         false,
         "File mapping WebSocket accept header is invalid",
         ConnectionFailed},
        {"upgrade to something else",
         {{"upgrade", "h2c"}},
         false,
         "File mapping WebSocket accept header is invalid",
         ConnectionFailed},
        {"connection kept alive only",
         {{"connection", "keep-alive"}},
         false,
         "File mapping WebSocket accept header is invalid",
         ConnectionFailed},
        {"head over 64 KiB",
         {{"connection", QString(QStringLiteral("Upgrade\r\nX-Filler: ") + QString(70000, QLatin1Char('f')))}},
         false,
         "File mapping WebSocket upgrade response is too large",
         ConnectionFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused client never writes a greeting, so the script for those cases ends after the
        // upgrade step.
        QJsonArray steps{step("read_head"), step("upgrade", c.upgrade)};
        if (c.error == nullptr) {
            steps.append(step("read_frame"));
            // When the hello frame rides in the same write as the head, the client must take it
            // from bytes already buffered past the head. Sending it again would leave a stray
            // second frame.
            if (!c.helloInTheSameWrite) {
                steps.append(send(helloFrame));
            }
        }
        auto peer = startRawPeer({steps});
        NvComputer host = pairedHost();
        FileMappingClient client(HostEndpoint::of(&host));
        QString error;
        ErrorCode kind = None;
        const bool opened = client.openSession(capabilityFor(urlFor(*peer)), 10000, &error, &kind);
        EXPECT_EQ(opened, c.error == nullptr) << error.toStdString();
        // The connected state must agree with openSession's result in both directions.
        EXPECT_EQ(client.isConnected(), opened);
        if (c.error != nullptr) {
            EXPECT_EQ(error, QString::fromLatin1(c.error));
            EXPECT_EQ(kind, c.kind);
        }
        else {
            EXPECT_EQ(client.helloReply(), QJsonDocument::fromJson(kHelloReply).object());
        }
    }
}

// The host answers the greeting with an error object. The client reports it as "message (code)",
// with kind None marking the host's own words.
TEST_F(FileMappingSessionTest, GreetingAnsweredWithAnErrorFailsTheOpening)
{
    auto peer = startRawPeer({{step("read_head"), step("upgrade", QJsonObject()), step("read_frame"),
                               send(hostTextFrame(R"({"type":"error","message":"unknown client","code":"denied"})"))}});
    NvComputer host = pairedHost();
    FileMappingClient client(HostEndpoint::of(&host));
    QString error;
    // Starts at Failed rather than None, so the check further down proves openSession wrote None
    // itself.
    ErrorCode kind = Failed;
    EXPECT_FALSE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error, &kind));
    EXPECT_EQ(error, QStringLiteral("unknown client (denied)"));
    EXPECT_EQ(kind, None) << "the host's own words";
    EXPECT_FALSE(client.isConnected());
    // Calls are refused without a session.
    const FileMappingClient::RpcResult result = client.stat(QStringLiteral("docs"), QString(), 1000);
    // Once an opening has failed, calls are refused with ConnectionFailed instead of being
    // attempted.
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("File mapping WebSocket session is not connected"));
    EXPECT_EQ(result.errorKind, ConnectionFailed);
}

// With a zero timeout the very first wait, on the TLS connection, runs out. The error names that
// stage and the kind is TimedOut.
TEST_F(FileMappingSessionTest, NoTimeFailsAtTheFirstWait)
{
    auto peer = startRawPeer({{step("read_head")}});
    NvComputer host = pairedHost();
    FileMappingClient client(HostEndpoint::of(&host));
    QString error;
    ErrorCode kind = None;
    EXPECT_FALSE(client.openSession(capabilityFor(urlFor(*peer)), 0, &error, &kind));
    EXPECT_EQ(error, QStringLiteral("Timed out while opening file mapping TLS connection"));
    EXPECT_EQ(kind, TimedOut);
    EXPECT_FALSE(client.isConnected());
    // The peer never got an upgrade request.
    const QJsonObject end = peer->waitForEvent(
        [](const QJsonObject& e) { return e.value(QStringLiteral("event")) != QStringLiteral("listening"); });
    // The first event after the peer's "listening" must not be a head. That proves the client gave
    // up before sending any upgrade request.
    EXPECT_NE(end.value(QStringLiteral("event")), QStringLiteral("head"));
}

TEST_F(FileMappingSessionTest, AnotherCertificateIsRefused)
{
    // Two connections, one for each openSession attempt below.
    auto peer = startRawPeer({{step("read_head")}, {step("read_head")}});
    NvComputer host = pairedHost();
    // Pinned to another certificate, the handshake fails on the peer's own.
    host.serverCert = ClientIdentityStore::instance()->sslCertificate();
    FileMappingClient client(HostEndpoint::of(&host));
    QString error;
    // Here the pinned certificate is the client's own, not the peer's, so the TLS handshake itself
    // fails and only a non-empty error is checked.
    EXPECT_FALSE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(client.isConnected());

    // Trusted by the system but not the pinned one.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    // Trusting the peer's certificate process-wide lets the handshake pass ordinary chain checks.
    // The client must still refuse it as a mismatch with the pinned certificate, with kind Failed.
    // The saved default is restored straight after the call and before any check, so later tests
    // never inherit the added trust.
    trustInThisProcess(s_Host->cert);
    ErrorCode kind = None;
    EXPECT_FALSE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error, &kind));
    QSslConfiguration::setDefaultConfiguration(saved);
    EXPECT_EQ(error, QStringLiteral("File mapping host certificate mismatch"));
    EXPECT_EQ(kind, Failed);
    EXPECT_FALSE(client.isConnected());
}

// One row of the call table. An empty error means success. An error ending in ": " is matched as a
// prefix, because the parser's own message follows it. staysOpen says whether the session survives
// the reply. pong, when set, is the payload the host must read back after the request. kind
// applies only to failures.
struct RpcCase {
    const char* name;
    QJsonArray hostSteps; // after reading the call's request
    const char* error;    // "" for success; a prefix when it ends in ": "
    bool staysOpen;
    const char* pong = nullptr;        // the payload of the pong the host reads
    ErrorCode kind = ConnectionFailed; // of a failure; None for the host's own words
};

TEST_F(FileMappingSessionTest, RepliesAndMalformedFramesOfACall)
{
    // notFinal clears FIN to make the first fragment of a message. form16 forces the 16-bit length
    // form even for a 100-byte payload, which fits the 7-bit form. masked sets a mask, which a
    // host must not send. reserved sets a reserved flag bit.
    HostFrameOptions notFinal;
    notFinal.fin = false;
    HostFrameOptions form16;
    form16.lengthForm = 16;
    HostFrameOptions masked;
    masked.masked = true;
    HostFrameOptions reserved;
    reserved.reserved = 2;
    // Id 1 because the first call of every opening is numbered 1.
    const QByteArray reply = R"({"id":1,"type":"result","kind":"file","size":3})";
    const QByteArray ok = hostTextFrame(reply);

    // Framing and encoding faults, including a close frame, a one-byte close payload, opcodes 2
    // and 3, and bad UTF-8 or JSON, end the session with ConnectionFailed. A mismatched id,
    // whether a string "1" or 2, also ends it, but with Failed. Host error replies keep it open
    // with kind None. A numeric code is left out of the text, and an empty message gets a generic
    // text with the code. Replies that are neither result nor error, or that carry ok false, keep
    // it open with Failed.
    const RpcCase cases[] = {
        {"result", {send(ok)}, "", true},
        {"16-bit form for 100",
         {send(hostTextFrame(QByteArray(100, ' '), form16))},
         "Invalid WebSocket frame length",
         false},
        {"masked", {send(hostTextFrame(reply, masked))}, "Masked WebSocket frame received from host", false},
        {"reserved bit", {send(hostTextFrame(reply, reserved))}, "Unsupported WebSocket frame flags", false},
        {"opcode 3", {send(hostFrame(3, reply))}, "Unexpected WebSocket opcode 3", false},
        {"binary", {send(hostFrame(BinaryFrame, reply))}, "Unexpected WebSocket opcode 2", false},
        {"close with 1 byte", {send(hostFrame(CloseFrame, "x"))}, "Invalid WebSocket control frame", false},
        {"close", {send(hostFrame(CloseFrame, ""))}, "WebSocket closed by host", false},
        {"invalid UTF-8",
         {send(hostTextFrame("{\"id\":1,\"n\":\"\xFF\"}"))},
         "WebSocket text was not valid UTF-8",
         false},
        {"not JSON", {send(hostTextFrame("ok"))}, "WebSocket reply was not valid JSON: ", false},
        {"id as a string",
         {send(hostTextFrame(R"({"id":"1","type":"result"})"))},
         "File mapping RPC response ID does not match the request",
         false,
         nullptr,
         Failed},
        {"another id",
         {send(hostTextFrame(R"({"id":2,"type":"result"})"))},
         "File mapping RPC response ID does not match the request",
         false,
         nullptr,
         Failed},
        {"error with an empty message",
         {send(hostTextFrame(R"({"id":1,"type":"error","message":"","code":"not_found"})"))},
         "File mapping RPC returned an error (not_found)",
         true,
         nullptr,
         None},
        {"error with a number for its code",
         {send(hostTextFrame(R"({"id":1,"type":"error","message":"gone","code":5})"))},
         "gone",
         true,
         nullptr,
         None},
        {"ok false",
         {send(hostTextFrame(R"({"id":1,"ok":false,"type":"result"})"))},
         R"(Unexpected file mapping RPC response: {"id":1,"ok":false,"type":"result"})",
         true,
         nullptr,
         Failed},
        {"neither result nor error",
         {send(hostTextFrame(R"({"id":1,"type":"progress"})"))},
         R"(Unexpected file mapping RPC response: {"id":1,"type":"progress"})",
         true,
         nullptr,
         Failed},
        {"no reply in time", {}, "Timed out waiting for WebSocket frame", false, nullptr, TimedOut},
        {"ping between fragments",
         {send(hostTextFrame(reply.left(10), notFinal) + hostFrame(PingFrame, "between") + hostFrame(PongFrame, "") +
               hostFrame(ContinuationFrame, reply.mid(10))),
          step("read_frame")},
         "",
         true,
         "between"},
        // The rest of the last frame is sent only once the client has
        // answered the ping before it: it has read the first part by then.
        {"message split over reads",
         {send(hostTextFrame(reply.left(10), notFinal) + hostFrame(PingFrame, "split") +
               hostFrame(ContinuationFrame, reply.mid(10)).left(3)),
          step("read_frame"), send(hostFrame(ContinuationFrame, reply.mid(10)).mid(3))},
         "",
         true,
         "split"},
    };
    for (const RpcCase& c : cases) {
        SCOPED_TRACE(c.name);
        // After the greeting, the peer first reads the stat request, then plays the case's own
        // steps.
        QJsonArray afterHello{step("read_frame")};
        for (const QJsonValue& next : c.hostSteps) {
            afterHello.append(next);
        }
        auto peer = startRawPeer({openedSession(afterHello)});
        NvComputer host = pairedHost();
        FileMappingClient client(HostEndpoint::of(&host));
        QString error;
        ASSERT_TRUE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error)) << error.toStdString();
        // The host that never replies is waited for briefly.
        const int timeoutMs = c.kind == TimedOut ? 300 : 10000;
        const FileMappingClient::RpcResult result =
            client.stat(QStringLiteral("docs"), QStringLiteral("a.txt"), timeoutMs);
        const QString expected = QString::fromUtf8(c.error);
        EXPECT_EQ(result.ok, expected.isEmpty());
        if (!result.ok) {
            EXPECT_EQ(result.errorKind, c.kind);
        }
        // Texts ending in ": " are checked by prefix, since the JSON parser's own error message is
        // appended to them.
        if (expected.endsWith(QStringLiteral(": "))) {
            EXPECT_TRUE(result.error.startsWith(expected)) << result.error.toStdString();
        }
        else {
            EXPECT_EQ(result.error, expected);
        }
        // Every case, success or failure, also pins down whether the session is still usable
        // afterwards.
        EXPECT_EQ(client.isConnected(), c.staysOpen);
        if (result.ok) {
            EXPECT_EQ(result.reply, QJsonDocument::fromJson(reply).object());
        }

        // The request the host read, then any pong.
        peer->waitForEvent("frame"); // the greeting
        const QJsonObject request = peer->waitForEvent("frame");
        EXPECT_EQ(
            QJsonDocument::fromJson(QByteArray::fromHex(request.value(QStringLiteral("payload")).toString().toLatin1()))
                .object(),
            (QJsonObject{{QStringLiteral("type"), QStringLiteral("stat")},
                         {QStringLiteral("mapping"), QStringLiteral("docs")},
                         {QStringLiteral("path"), QStringLiteral("a.txt")},
                         {QStringLiteral("id"), 1}}));
        // The peer reads the pong only after the request, because the ping arrives in the reply
        // that follows the request.
        if (c.pong != nullptr) {
            const QJsonObject pong = peer->waitForEvent("frame");
            EXPECT_EQ(pong.value(QStringLiteral("opcode")).toInt(), PongFrame);
            EXPECT_EQ(QByteArray::fromHex(pong.value(QStringLiteral("payload")).toString().toLatin1()),
                      QByteArray(c.pong));
        }
        // Closing each case's session keeps the next iteration's client from sharing any state
        // with it.
        client.close();
    }
}

// The program's catalogue of a language and Qt's own, installed as the
// program installs them, while this lives.
class InstalledCatalogues
{
public:
    // loaded is true only if both catalogues load; because of &&, Qt's catalogue is not even tried
    // when the program's fails. Both are installed either way. Qt searches the most recently
    // installed translator first, so the program's entries take precedence over Qt's.
    explicit InstalledCatalogues(const QString& code)
    {
        loaded = m_Program.load(QStringLiteral(":/languages/qml_%1.qm").arg(code)) &&
                 m_Qt.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_Qt);
        QCoreApplication::installTranslator(&m_Program);
    }
    // Removing both translators before their members are destroyed leaves the application's
    // translators as they were before this object existed, so later tests are untouched.
    ~InstalledCatalogues()
    {
        QCoreApplication::removeTranslator(&m_Program);
        QCoreApplication::removeTranslator(&m_Qt);
    }

    bool loaded = false;

private:
    QTranslator m_Program;
    QTranslator m_Qt;
};

// Each wait of the client that runs out reads as a time-out through the
// adapter, whatever language its text is in: a capability request, a TLS
// handshake, an upgrade and a call, each to a host that stays silent.
TEST_F(FileMappingSessionTest, TimeOutsReadAsTimeOutsInFrenchAndJapanese)
{
    // Takes connections and never says a word (nor finishes a handshake).
    QTcpServer silent;
    // The server accepts TCP connections but never reads or writes. A TLS handshake with it
    // therefore stalls until the client's own deadline.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Builds the adapter's capability type, which uses available where FileMappingClient's type
    // uses ok.
    const auto capabilityAt = [](const QString& url) {
        FileMapping::Capability capability;
        capability.available = capability.enabled = capability.listening = true;
        capability.sessionUrl = url;
        return capability;
    };
    // Short enough for four phases in two languages, while still long enough for each wait to
    // start.
    constexpr int kShortMs = 300;
    for (const char* code : {"fr", "ja"}) {
        SCOPED_TRACE(code);
        // The catalogues stay installed only for this language's iteration.
        const InstalledCatalogues catalogues(QString::fromLatin1(code));
        ASSERT_TRUE(catalogues.loaded);
        // One peer reads the upgrade head and never answers it. The other completes the opening,
        // reads the call and never replies.
        auto upgradeNeverAnswered = startRawPeer({{step("read_head")}});
        auto callNeverAnswered = startRawPeer({openedSession({step("read_frame")})});

        const struct {
            const char* name;
            std::function<Error(FileMappingProtocolAdapter&)> wait;
        } phases[] = {
            {"capability", [](FileMappingProtocolAdapter& adapter) { return adapter.capability(kShortMs).error; }},
            {"TLS handshake",
             [&](FileMappingProtocolAdapter& adapter) {
                 // The capability phase and this phase both reach the silent server, the first
                 // through activeHttpsPort and this one through the session URL's port.
                 return adapter.connect(capabilityAt(QStringLiteral("wss://127.0.0.1:%1/fm").arg(silent.serverPort())),
                                        kShortMs);
             }},
            {"upgrade",
             [&](FileMappingProtocolAdapter& adapter) {
                 return adapter.connect(capabilityAt(urlFor(*upgradeNeverAnswered)), kShortMs);
             }},
            {"call",
             [&](FileMappingProtocolAdapter& adapter) {
                 // The opening gets the full 10 s because it must succeed. Only the call's wait is
                 // meant to run out.
                 const Error opened = adapter.connect(capabilityAt(urlFor(*callNeverAnswered)), 10000);
                 EXPECT_TRUE(opened.ok()) << opened.message.toStdString();
                 return adapter.stat(QStringLiteral("docs"), QStringLiteral("a.txt"), kShortMs).error;
             }},
        };
        for (const auto& phase : phases) {
            SCOPED_TRACE(phase.name);
            NvComputer host = pairedHost();
            // Points the capability request at the silent server, so the first phase waits there.
            host.activeHttpsPort = silent.serverPort();
            FileMappingProtocolAdapter adapter(HostEndpoint::of(&host));
            const Error error = phase.wait(adapter);
            EXPECT_EQ(error.code, TimedOut) << error.message.toStdString();
            // In the catalogue's words, so that no English word gave the kind away.
            EXPECT_FALSE(error.message.contains(QStringLiteral("timed out"), Qt::CaseInsensitive))
                << error.message.toStdString();
        }
    }
}

TEST_F(FileMappingSessionTest, FrameAfterTheReplyIsKeptForTheNextCall)
{
    // Reply 1, a ping and reply 2 reach the client in one write. After the first call returns, the
    // ping and reply 2 must stay buffered for the next call. The peer's two further reads take
    // request 2 and then the pong.
    auto peer =
        startRawPeer({openedSession({step("read_frame"),
                                     send(hostTextFrame(R"({"id":1,"type":"result"})") + hostFrame(PingFrame, "next") +
                                          hostTextFrame(R"({"id":2,"type":"result","entries":[]})")),
                                     step("read_frame"), step("read_frame")})});
    NvComputer host = pairedHost();
    FileMappingClient client(HostEndpoint::of(&host));
    QString error;
    ASSERT_TRUE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error)) << error.toStdString();
    const FileMappingClient::RpcResult first = client.listDirectory(QStringLiteral("docs"), QString(), 10000);
    EXPECT_TRUE(first.ok) << first.error.toStdString();
    // The read call sends offset 5 and length 7 as plain numbers in its request.
    const FileMappingClient::RpcResult second = client.read(QStringLiteral("docs"), QStringLiteral("a"), 5, 7, 10000);
    EXPECT_TRUE(second.ok) << second.error.toStdString();
    EXPECT_TRUE(second.reply.contains(QStringLiteral("entries")));

    // Skips the greeting frame.
    peer->waitForEvent("frame");
    const auto payload = [&peer] {
        return QByteArray::fromHex(peer->waitForEvent("frame").value(QStringLiteral("payload")).toString().toLatin1());
    };
    // The first request is the directory listing.
    EXPECT_EQ(QJsonDocument::fromJson(payload()).object().value(QStringLiteral("type")), QStringLiteral("list"));
    // The second request went out before the ping kept from the first read was answered.
    EXPECT_EQ(QJsonDocument::fromJson(payload()).object(),
              (QJsonObject{{QStringLiteral("type"), QStringLiteral("read")},
                           {QStringLiteral("mapping"), QStringLiteral("docs")},
                           {QStringLiteral("path"), QStringLiteral("a")},
                           {QStringLiteral("offset"), 5},
                           {QStringLiteral("length"), 7},
                           {QStringLiteral("id"), 2}}));
    // The pong for the kept ping comes only after request 2. The buffered ping is handled when the
    // second call reads, not when the first one returns.
    EXPECT_EQ(payload(), QByteArray("next"));
}

// A zero timeout leaves no time to write the request. The call fails with ConnectionFailed and the
// session is closed.
TEST_F(FileMappingSessionTest, NoTimeForACallClosesTheSession)
{
    auto peer = startRawPeer({openedSession()});
    NvComputer host = pairedHost();
    FileMappingClient client(HostEndpoint::of(&host));
    QString error;
    ASSERT_TRUE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error)) << error.toStdString();
    const FileMappingClient::RpcResult result = client.stat(QStringLiteral("docs"), QString(), 0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("Failed to write file mapping WebSocket message"));
    EXPECT_EQ(result.errorKind, ConnectionFailed);
    EXPECT_FALSE(client.isConnected());
}

TEST_F(FileMappingSessionTest, WebSocketsPeerReadsEveryLengthForm)
{
    auto peer = startWebSocketsPeer();
    NvComputer host = pairedHost();
    FileMappingClient client(HostEndpoint::of(&host));
    QString error;
    ASSERT_TRUE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error)) << error.toStdString();
    EXPECT_EQ(client.helloReply().value(QStringLiteral("mappings")).toArray().size(), 1);
    // The first message the WebSockets peer sees is the greeting, which carries no id.
    EXPECT_EQ(peer->waitForEvent("message").value(QStringLiteral("id")), QJsonValue());

    // Requests padded to exact sizes: {"id":N,"pad":"...","type":"echo"}.
    for (const qsizetype size :
         {qsizetype(125), qsizetype(126), qsizetype(65535), qsizetype(65536), qsizetype(1 << 20)}) {
        SCOPED_TRACE(size);
        // This template is 31 bytes and matches the compact, key-sorted request with id 1. For
        // size 125 the pad is 94 'p's, so the whole request is exactly 125 bytes. The ids here
        // stay single digits, 1 to 5, so the length never shifts.
        const QByteArray frame = R"({"id":1,"pad":"","type":"echo"})";
        QJsonObject request{{QStringLiteral("type"), QStringLiteral("echo")},
                            {QStringLiteral("pad"), QString(size - frame.size(), QLatin1Char('p'))}};
        const FileMappingClient::RpcResult result = client.call(request, 20000);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const QJsonObject message = peer->waitForEvent("message");
        // The peer reports how many bytes it received, and the echoed reply reports the same size
        // back.
        EXPECT_EQ(message.value(QStringLiteral("size")).toInteger(), size);
        EXPECT_EQ(result.reply.value(QStringLiteral("size")).toInteger(), size);
    }
}

TEST_F(FileMappingSessionTest, CallsAreNumberedFromOneForEachOpening)
{
    auto peer = startWebSocketsPeer();
    NvComputer host = pairedHost();
    FileMappingClient client(HostEndpoint::of(&host));
    const auto nextId = [&peer] { return peer->waitForEvent("message").value(QStringLiteral("id")); };
    // Reopening on the same client must restart numbering: each opening's stat is 1 and its
    // listing is 2.
    for (int opening = 0; opening < 2; opening++) {
        SCOPED_TRACE(opening);
        QString error;
        ASSERT_TRUE(client.openSession(capabilityFor(urlFor(*peer)), 10000, &error)) << error.toStdString();
        EXPECT_EQ(nextId(), QJsonValue()); // the greeting carries no id
        EXPECT_TRUE(client.stat(QStringLiteral("docs"), QString(), 10000).ok);
        EXPECT_EQ(nextId(), QJsonValue(1));
        EXPECT_TRUE(client.listDirectory(QStringLiteral("docs"), QString(), 10000).ok);
        EXPECT_EQ(nextId(), QJsonValue(2));
        client.close();
    }
}

// Drives the static upgrade helpers and the frame functions on a socket of the test's own, outside
// FileMappingClient's session code.
TEST_F(FileMappingSessionTest, WebSocketsPeerAcceptsTheClientsFramesAndHandshake)
{
    // The frame layer and the client's own accept-key check on a plain
    // socket of the test's, down to an empty message.
    auto peer = startWebSocketsPeer();
    QSslSocket socket;
    socket.setSslConfiguration(ClientIdentityStore::instance()->sslConfiguration());
    // This socket does not pin the peer's certificate, so any TLS errors it reports are ignored.
    QObject::connect(&socket, &QSslSocket::sslErrors,
                     [&socket](const QList<QSslError>& errors) { socket.ignoreSslErrors(errors); });
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), peer->port());
    ASSERT_TRUE(socket.waitForEncrypted(10000)) << socket.errorString().toStdString();
    // Any fixed key works, since checkUpgradeReply is given the same key that went into the
    // request.
    const QByteArray key = "dGhlIHNhbXBsZSBub25jZQ==";
    socket.write(FileMappingClient::upgradeRequest(QUrl(urlFor(*peer)), key));
    QByteArray received;
    // Reads until the blank line that ends the head. A single read may return only part of it.
    while (!received.contains("\r\n\r\n")) {
        ASSERT_TRUE(socket.waitForReadyRead(10000));
        received += socket.readAll();
    }
    const qsizetype end = received.indexOf("\r\n\r\n");
    EXPECT_TRUE(FileMappingClient::checkUpgradeReply(received.left(end), key).ok());
    // Drops the head and its four terminator bytes. Frame bytes that arrived in the same read stay
    // in received for readMessage.
    received.remove(0, end + 4);

    // Size 0 adds an empty message to the length-form boundaries.
    for (const qsizetype size :
         {qsizetype(0), qsizetype(125), qsizetype(126), qsizetype(65535), qsizetype(65536), qsizetype(1 << 20)}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(writeFrame(&socket, TextFrame, QByteArray(size, 'x'), QDeadlineTimer(20000)));
        QJsonObject reply;
        Error error;
        // readMessage takes its bytes from received first, then from the socket, and yields the
        // peer's JSON reply.
        ASSERT_TRUE(readMessage(&socket, &received, QDeadlineTimer(20000), &reply, &error))
            << error.message.toStdString();
        EXPECT_EQ(reply.value(QStringLiteral("size")).toInteger(), size);
        EXPECT_EQ(peer->waitForEvent("message").value(QStringLiteral("size")).toInteger(), size);
    }
}

TEST_F(FileMappingSessionTest, Ipv6HostIsBracketedInTheUrlsAndHostHeaders)
{
    // The test expects the {port} placeholder to come back as the peer's own port. The session
    // endpoint "fm" becomes the upgrade path "/fm".
    const QString body = QStringLiteral(R"({"ok":true,"enabled":true,"listening":true,"port":{port},)"
                                        R"("session_endpoint":"fm"})");
    // First connection: the capability request, answered with a plain HTTP response before
    // closing. Second connection: the session opening.
    auto peer = startRawPeer(
        {{step("read_head"),
          step("send_text", QStringLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: "
                                           "close\r\n\r\n") +
                                body),
          step("close")},
         openedSession()},
        QStringLiteral("::1"));
    // Asserted here because the helper only EXPECTs a started peer, and nothing below can run
    // without one.
    ASSERT_TRUE(peer->started());
    NvComputer host = pairedHost(QStringLiteral("::1"));
    host.activeHttpsPort = peer->port();
    FileMappingClient client(HostEndpoint::of(&host));
    const Capability capability = client.fetchCapability(10000);
    ASSERT_TRUE(capability.ok) << capability.error.toStdString();
    EXPECT_EQ(capability.port, peer->port());
    const QStringList request = peer->waitForEvent("head").value(QStringLiteral("text")).toString().split("\r\n");
    ASSERT_GE(request.size(), 2);
    // The capability request names this client by its identity UUID in the query string.
    EXPECT_EQ(request[0], QStringLiteral("GET /api/v1/file-mapping/capability?client_uuid=%1 HTTP/1.1")
                              .arg(ClientIdentityStore::instance()->uniqueId()));
    // An IPv6 literal must be bracketed in Host so its colons are not read as the port separator.
    EXPECT_EQ(request[1], QStringLiteral("Host: [::1]:%1").arg(peer->port()));

    QString error;
    ASSERT_TRUE(client.openSession(capability, 10000, &error)) << error.toStdString();
    const QStringList upgrade = peer->waitForEvent("head").value(QStringLiteral("text")).toString().split("\r\n");
    ASSERT_GE(upgrade.size(), 2);
    EXPECT_EQ(upgrade[0], QStringLiteral("GET /fm HTTP/1.1"));
    EXPECT_EQ(upgrade[1], QStringLiteral("Host: [::1]:%1").arg(peer->port()));
}

const char kInNamespaceVariable[] = "CORVANTIS_FILEMAPPING_IN_NETNS";

// The port of a URL that names none is 443, which only a namespace of the
// test's own lets it bind.
TEST_F(FileMappingSessionTest, Port443IsLeftOutOfTheHostHeader)
{
    // Set only in the child run inside the namespace, where this branch binds the real port 443.
    if (qEnvironmentVariableIsSet(kInNamespaceVariable)) {
        // A new network namespace starts with loopback down, so it is brought up before binding
        // 127.0.0.1.
        ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"link", "set", "lo", "up"}), 0);
        auto peer = startRawPeer({openedSession()}, QStringLiteral("127.0.0.1"), 443);
        ASSERT_EQ(peer->port(), 443);
        NvComputer host = pairedHost();
        FileMappingClient client(HostEndpoint::of(&host));
        QString error;
        ASSERT_TRUE(client.openSession(capabilityFor(QStringLiteral("wss://127.0.0.1/fm")), 10000, &error))
            << error.toStdString();
        const QStringList head = peer->waitForEvent("head").value(QStringLiteral("text")).toString().split("\r\n");
        ASSERT_GE(head.size(), 2);
        // With the default port 443 the Host header names only the address.
        EXPECT_EQ(head[1], QStringLiteral("Host: 127.0.0.1"));
        return;
    }
    // Outside the namespace, this one test is re-run in a fresh namespace and judged by the
    // child's exit code and gtest's summary line. The test is skipped when namespaces cannot be
    // made.
    const NamespaceRun child = runSelfInNetworkNamespace(
        kInNamespaceVariable, QStringLiteral("FileMappingSessionTest.Port443IsLeftOutOfTheHostHeader"), 120000);
    if (!child.available) {
        GTEST_SKIP() << "network namespaces are not available here";
    }
    ASSERT_TRUE(child.finished) << "the namespace run did not finish";
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    EXPECT_TRUE(child.output.contains("[  PASSED  ] 1 test")) << child.output.toStdString();
}

// End to end with the local test host: its capability answer names a
// session endpoint served by python3-websockets with the same certificate.
TEST_F(FileMappingSessionTest, TestHostCapabilityLeadsToItsSession)
{
    // Needs the local test host from the source tree; without it the test is skipped.
    if (!testHostAvailable()) {
        GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
    }
    auto session = startWebSocketsPeer();
    // The test host keeps its identity in its state folder; it is given ours.
    QTemporaryDir state;
    // The test host is handed the same certificate and key as s_Host, so the pairing and pinning
    // set up by pairedHost hold for it too.
    writeFile(state.filePath(QStringLiteral("host-cert.pem")), s_Host->cert.toPem());
    writeFile(state.filePath(QStringLiteral("host-key.pem")), s_Host->key.toPem());
    const auto startHost = [&](const QJsonObject& jsonApi) {
        TestHostOptions options;
        options.stateDir = state.path();
        options.pairedWithUs = true;
        if (!jsonApi.isEmpty()) {
            options.scenario = QJsonObject{{QStringLiteral("json_api"), jsonApi}};
        }
        return std::make_unique<TestHostProcess>(options);
    };

    {
        // With no scenario the test host has no capability route and answers 404 with a JSON body.
        // The error text embeds both the status and that body.
        auto testHost = startHost({});
        ASSERT_TRUE(testHost->started());
        ASSERT_EQ(testHost->cert(), s_Host->cert);
        NvComputer host = pairedHost();
        host.activeHttpsPort = testHost->httpsPort();
        FileMappingClient client(HostEndpoint::of(&host));
        const Capability capability = client.fetchCapability(10000);
        EXPECT_FALSE(capability.ok);
        EXPECT_TRUE(capability.error.startsWith(QStringLiteral("Capability request failed with HTTP 404: ")))
            << capability.error.toStdString();
        EXPECT_TRUE(capability.error.endsWith(QStringLiteral(R"( body={"error": "file mapping is not available"})")))
            << capability.error.toStdString();
    }

    // The scripted answer points the session at the WebSockets peer with token "t-1" and names
    // this client "known-as-this".
    const QJsonObject answer{{QStringLiteral("ok"), true},
                             {QStringLiteral("enabled"), true},
                             {QStringLiteral("listening"), true},
                             {QStringLiteral("session_url"), urlFor(*session)},
                             {QStringLiteral("session_token"), QStringLiteral("t-1")},
                             {QStringLiteral("client_uuid"), QStringLiteral("known-as-this")}};
    auto testHost = startHost({{QStringLiteral("api/v1/file-mapping/capability"),
                                QJsonObject{{QStringLiteral("status"), 200}, {QStringLiteral("body"), answer}}}});
    ASSERT_TRUE(testHost->started());
    NvComputer host = pairedHost();
    host.activeHttpsPort = testHost->httpsPort();
    FileMappingClient client(HostEndpoint::of(&host));
    const Capability capability = client.fetchCapability(10000);
    ASSERT_TRUE(capability.ok) << capability.error.toStdString();
    // The client UUID comes from the host's answer, not from the local identity.
    EXPECT_EQ(capability.clientUuid, QStringLiteral("known-as-this"));
    QString error;
    ASSERT_TRUE(client.openSession(capability, 10000, &error)) << error.toStdString();
    // The token from the capability reaches the session path as a query parameter.
    EXPECT_EQ(session->waitForEvent("handshake").value(QStringLiteral("path")),
              QStringLiteral("/api/v1/file-mapping/session?token=t-1"));
    EXPECT_EQ(client.helloReply().value(QStringLiteral("client_uuid")), QStringLiteral("known-as-this"));
    const FileMappingClient::RpcResult result = client.listDirectory(QStringLiteral("docs"), QString(), 10000);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    // The WebSockets peer echoes the request's type back as request_type.
    EXPECT_EQ(result.reply.value(QStringLiteral("request_type")), QStringLiteral("list"));
}

} // namespace
