// The capability request against an in-process TLS host (the client's local
// event loop serves it): what is sent, how every member of the reply is read,
// and each failure with its text; then the session URL the capability names.
#include "bridging/filemapping/filemappingclient.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "trustedfixturetest.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Capability = FileMappingClient::Capability;
using namespace FileMapping;

// Each fetch starts its own TLS fixture with the trusted certificate and key, plus a host record
// pinned to it, so cases share no connection state.
class FileMappingCapabilityTest : public TrustedFixtureTest
{
protected:
    // A paired host record for an in-process host on port.
    static NvComputer pairedHost(quint16 port, const QSslCertificate& pinned = s_Trusted->cert)
    {
        // The fixture's own port goes in activeHttpsPort, while the address supplies 127.0.0.1.
        NvComputer host;
        host.activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), 47989);
        host.activeHttpsPort = port;
        host.serverCert = pinned;
        return host;
    }

    // A host that answers every request with a usable capability.
    static FixtureHost answeringOk()
    {
        return FixtureHost(
            [](const QByteArray&) {
                return FixtureResponse{200, R"({"ok":true})"};
            },
            s_Trusted->cert, s_Trusted->key);
    }

    static Capability fetch(const FixtureResponse& response, int timeoutMs = 10000)
    {
        // The response is captured by reference, and the fixture lives only for this call.
        FixtureHost fixture([&response](const QByteArray&) { return response; }, s_Trusted->cert, s_Trusted->key);
        NvComputer host = pairedHost(fixture.port());
        FileMappingClient client(HostEndpoint::of(&host));
        return client.fetchCapability(timeoutMs);
    }
};

TEST_F(FileMappingCapabilityTest, SendsTheClientIdOverThePinnedConnection)
{
    FixtureHost fixture = answeringOk();
    NvComputer host = pairedHost(fixture.port());
    FileMappingClient client(HostEndpoint::of(&host));
    const Capability capability = client.fetchCapability(10000);
    EXPECT_TRUE(capability.ok) << capability.error.toStdString();

    ClientIdentityStore* identity = ClientIdentityStore::instance();
    // One request is expected. It carries the identity's unique id both in the query and in the
    // X-File-Mapping-Client-UUID header, over TLS with the identity's client certificate.
    ASSERT_EQ(fixture.requests().size(), 1);
    const FixtureRequest& request = fixture.requests()[0];
    EXPECT_EQ(request.target, "/api/v1/file-mapping/capability?client_uuid=" + identity->uniqueId().toUtf8());
    // The CRLF is part of the match, so the header value must be the id and nothing more.
    EXPECT_TRUE(request.headers.contains("X-File-Mapping-Client-UUID: " + identity->uniqueId().toUtf8() + "\r\n"))
        << request.headers.toStdString();
    EXPECT_EQ(request.clientCertificate, identity->sslCertificate());
}

TEST_F(FileMappingCapabilityTest, MembersAreReadWithTheirDefaults)
{
    const Capability full = fetch({200, R"({"ok":true,"enabled":true,"listening":true,"port":3240,
        "session_endpoint":"/fm","session_url":"wss://h:1/x","session_token":"t0k","client_uuid":"c-1",
        "features":["list","read"],"error":"none"})"});
    EXPECT_TRUE(full.ok && full.enabled && full.listening) << full.error.toStdString();
    EXPECT_EQ(full.port, 3240);
    EXPECT_EQ(full.sessionEndpoint, QStringLiteral("/fm"));
    EXPECT_EQ(full.sessionUrl, QStringLiteral("wss://h:1/x"));
    EXPECT_EQ(full.sessionToken, QStringLiteral("t0k"));
    EXPECT_EQ(full.clientUuid, QStringLiteral("c-1"));
    EXPECT_EQ(full.features, (QJsonArray{QStringLiteral("list"), QStringLiteral("read")}));
    EXPECT_EQ(full.error, QStringLiteral("none"));

    // Members of another type read as their defaults.
    const Capability mistyped = fetch({200, R"({"ok":"true","enabled":1,"listening":null,"port":"3240",
        "session_endpoint":5,"session_url":["wss://h:1/x"],"session_token":{},"client_uuid":false,
        "features":{"list":true},"error":7})"});
    EXPECT_FALSE(mistyped.ok || mistyped.enabled || mistyped.listening);
    EXPECT_EQ(mistyped.port, 0);
    EXPECT_TRUE(mistyped.sessionEndpoint.isEmpty() && mistyped.sessionUrl.isEmpty() &&
                mistyped.sessionToken.isEmpty() && mistyped.clientUuid.isEmpty() && mistyped.error.isEmpty());
    EXPECT_TRUE(mistyped.features.isEmpty());
}

TEST_F(FileMappingCapabilityTest, PortOutsideItsRangeReadsAsNone)
{
    const struct {
        const char* port;
        quint16 stored;
    } cases[] = {{"1", 1}, {"65535", 65535}, {"70000", 0}, {"65536", 0}, {"0", 0}, {"-1", 0}, {"3240.5", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        Capability capability;
        // A body holding just a port still parses, and nullptr is passed for the error
        // out-argument.
        ASSERT_TRUE(
            FileMappingClient::parseCapabilityBody(QByteArray(R"({"port":)") + c.port + "}", &capability, nullptr));
        EXPECT_EQ(capability.port, c.stored);
    }
}

TEST_F(FileMappingCapabilityTest, FailuresGiveTheirTextsAndKinds)
{
    // Used to show that an error body is echoed only up to its first 512 characters after "
    // body=".
    const QByteArray longBody(2000, 'b');
    // Statuses map to kinds: 401 and 403 give Forbidden, 404 gives NotFound and 500 gives Failed.
    // A 302 is refused whatever its Location. [1] is valid JSON but not an object, so the appended
    // parse text is Qt's own text for no error.
    const struct {
        const char* name;
        FixtureResponse response;
        int timeoutMs;
        ErrorCode kind;
        QString error;  // exact, unless empty
        QString prefix; // else the start
        QString suffix; // and the end
    } cases[] = {
        {"array",
         {200, "[1]"},
         10000,
         Failed,
         QStringLiteral("Capability response was not valid JSON: no error occurred")},
        {"not json", {200, "<html/>"}, 10000, Failed, {}, QStringLiteral("Capability response was not valid JSON: ")},
        {"redirect with a location",
         {302, "", "Location: https://127.0.0.1:1/api/v1/file-mapping/capability\r\n"},
         10000,
         Failed,
         QStringLiteral("File mapping capability redirects are not allowed")},
        {"not found with a long body",
         {404, longBody},
         10000,
         NotFound,
         {},
         QStringLiteral("Capability request failed with HTTP 404: "),
         QStringLiteral(" body=") + QString(512, QLatin1Char('b'))},
        {"server error without a body",
         {500, ""},
         10000,
         Failed,
         {},
         QStringLiteral("Capability request failed with HTTP 500: ")},
        {"this client refused",
         {403, ""},
         10000,
         Forbidden,
         {},
         QStringLiteral("Capability request failed with HTTP 403: ")},
        {"this client unknown",
         {401, ""},
         10000,
         Forbidden,
         {},
         QStringLiteral("Capability request failed with HTTP 401: ")},
        {"a body over 1 MiB",
         {200, "{\"e\":\"" + QByteArray(FileMappingClient::kMaxCapabilityBytes, 'e') + "\"}"},
         10000,
         Failed,
         QStringLiteral("File mapping capability response is too large")},
        {"silent",
         {200, "", "", false},
         300,
         TimedOut,
         QStringLiteral("Timed out while fetching file mapping capability")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The oversized body is eight bytes past kMaxCapabilityBytes: six for the opening {"e":"
        // and two for the closing "}. The silent case allows 300 ms and must give TimedOut.
        const Capability capability = fetch(c.response, c.timeoutMs);
        EXPECT_FALSE(capability.ok);
        EXPECT_EQ(capability.errorKind, c.kind);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(capability.error, c.error);
        }
        else {
            EXPECT_TRUE(capability.error.startsWith(c.prefix)) << capability.error.toStdString();
            EXPECT_TRUE(capability.error.endsWith(c.suffix)) << capability.error.toStdString();
            // " body=" appears exactly when a suffix is expected, so empty error bodies add no
            // body part.
            EXPECT_EQ(capability.error.contains(QStringLiteral(" body=")), !c.suffix.isEmpty());
        }
    }
    // A body of exactly 1 MiB is still read.
    const QByteArray padding(FileMappingClient::kMaxCapabilityBytes - 20, 'e');
    // Worked size: the prefix {"ok":true,"e":" is 16 bytes and the closing quote and brace are 2.
    // So body is the limit minus 2, and two spaces bring it to exactly kMaxCapabilityBytes.
    const QByteArray body = "{\"ok\":true,\"e\":\"" + padding + "\"}";
    const Capability whole = fetch({200, body + QByteArray(FileMappingClient::kMaxCapabilityBytes - body.size(), ' ')});
    EXPECT_TRUE(whole.ok) << whole.error.toStdString();
}

TEST_F(FileMappingCapabilityTest, AnotherCertificateIsAMismatch)
{
    FixtureHost fixture = answeringOk();
    // Pins the client identity's own certificate instead of the fixture's, so the host's
    // certificate cannot match it.
    NvComputer host = pairedHost(fixture.port(), ClientIdentityStore::instance()->sslCertificate());
    FileMappingClient client(HostEndpoint::of(&host));
    const Capability capability = client.fetchCapability(10000);
    EXPECT_FALSE(capability.ok);
    EXPECT_EQ(capability.error, QStringLiteral("File mapping host certificate mismatch"));
    EXPECT_EQ(capability.errorKind, Failed);
    // Refused before anything was sent.
    EXPECT_TRUE(fixture.requests().isEmpty());
}

TEST_F(FileMappingCapabilityTest, NothingIsSentWithoutHostAddressPortOrCertificate)
{
    FixtureHost fixture = answeringOk();
    NvComputer noAddress = pairedHost(fixture.port());
    noAddress.activeAddress = NvEndpoint();
    NvComputer noPort = pairedHost(0);
    NvComputer notPaired = pairedHost(fixture.port(), QSslCertificate());
    // A null host, an empty address, port 0 and an empty certificate are each refused with one
    // text and one kind.
    for (NvComputer* host : {static_cast<NvComputer*>(nullptr), &noAddress, &noPort, &notPaired}) {
        FileMappingClient client(HostEndpoint::of(host));
        const Capability capability = client.fetchCapability(10000);
        EXPECT_FALSE(capability.ok);
        EXPECT_EQ(capability.error, QStringLiteral("Missing host address, HTTPS port, certificate, or UUID"));
        EXPECT_EQ(capability.errorKind, Failed);
    }
    EXPECT_TRUE(fixture.requests().isEmpty());
    // No request, and not even a TLS handshake, reached the fixture.
    EXPECT_EQ(fixture.handshakes(), 0);
}

// Builds a capability with ok, enabled and listening all true and the given URL, port, endpoint
// and token; everything else stays default.
Capability usable(const QString& url = QString(), quint16 port = 0, const QString& endpoint = QString(),
                  const QString& token = QString())
{
    Capability capability;
    capability.ok = capability.enabled = capability.listening = true;
    capability.sessionUrl = url;
    capability.port = port;
    capability.sessionEndpoint = endpoint;
    capability.sessionToken = token;
    return capability;
}

TEST(FileMappingSessionUrlTest, BuiltOrTakenFromTheHost)
{
    const struct {
        Capability capability;
        const char* address;
        const char* url; // "": refused
    } cases[] = {
        {usable({}, 4000), "10.0.0.5", "wss://10.0.0.5:4000/api/v1/file-mapping/session"},
        {usable({}, 4000, QStringLiteral("fm/session")), "host.lan", "wss://host.lan:4000/fm/session"},
        {usable({}, 4000, QStringLiteral("/fm"), QStringLiteral("abc")), "::1", "wss://[::1]:4000/fm?token=abc"},
        {usable({}, 0), "10.0.0.5", ""},
        {usable({}, 4000), "", ""},
        // The host's own URL is used unchanged, wherever it points.
        {usable(QStringLiteral("wss://elsewhere.example:9/s?x=1"), 4000), "10.0.0.5",
         "wss://elsewhere.example:9/s?x=1"},
        {usable(QStringLiteral("wss://h/s?token=mine"), 0, {}, QStringLiteral("abc")), "", "wss://h/s?token=mine"},
        {usable(QStringLiteral("wss://h/s?a=1"), 0, {}, QStringLiteral("abc")), "", "wss://h/s?a=1&token=abc"},
        {usable(QStringLiteral("ws://h:1/s")), "10.0.0.5", ""},
        {usable(QStringLiteral("wss:///s")), "10.0.0.5", ""},
        {usable(QStringLiteral("https://h/s")), "10.0.0.5", ""},
    };
    // A host URL is taken when it is wss and has a host. The token is appended as another query
    // item unless one named token is already there, as in a=1&token=abc. ws, https and host-less
    // URLs are refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url = FileMappingClient::sessionUrl(c.capability, QString::fromLatin1(c.address));
        // An empty URL, meaning a refusal, prints as the empty string.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromLatin1(c.url));
    }
}

TEST(FileMappingSessionUrlTest, UnusableCapabilityOrUrlOpensNothing)
{
    NvComputer host;
    host.activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), 47989);
    FileMappingClient client(HostEndpoint::of(&host));
    // listening false makes the capability unusable, and the message lists ok, enabled, listening,
    // port and the host's error text.
    Capability off = usable({}, 4000);
    off.listening = false;
    off.error = QStringLiteral("sharing is off");
    QString error;
    ErrorCode kind = None;
    EXPECT_FALSE(client.openSession(off, 1000, &error, &kind));
    EXPECT_EQ(error, QStringLiteral("File mapping capability is unavailable: ok=1 enabled=1 listening=0 port=4000 "
                                    "error=sharing is off"));
    EXPECT_EQ(kind, Failed);
    // A capability that failed for a known reason keeps that reason's kind.
    Capability timedOut = usable({}, 4000);
    timedOut.ok = false;
    timedOut.errorKind = TimedOut;
    EXPECT_FALSE(client.openSession(timedOut, 1000, &error, &kind));
    EXPECT_EQ(kind, TimedOut);
    // A ws URL and a capability with neither URL nor port both fail as an invalid session URL.
    EXPECT_FALSE(client.openSession(usable(QStringLiteral("ws://127.0.0.1:4000/s")), 1000, &error, &kind));
    EXPECT_EQ(error, QStringLiteral("File mapping session URL is invalid"));
    EXPECT_EQ(kind, Failed);
    // The kind out-argument is left off in this call.
    EXPECT_FALSE(client.openSession(usable(), 1000, &error));
    EXPECT_EQ(error, QStringLiteral("File mapping session URL is invalid"));
    // None of these failed attempts leaves the client connected.
    EXPECT_FALSE(client.isConnected());
}

TEST(FileMappingRpcTextTest, ErrorRepliesAndCompactJson)
{
    // Only replies of type error give text: the message, or a generic one when the message is
    // empty. A string code is added in parentheses, and a numeric code is dropped.
    const struct {
        const char* reply;
        const char* text;
    } cases[] = {
        {R"({"type":"error","message":"","code":"not_found"})", "File mapping RPC returned an error (not_found)"},
        {R"({"type":"error","message":"gone","code":"not_found"})", "gone (not_found)"},
        {R"({"type":"error","message":"gone","code":404})", "gone"},
        {R"({"type":"error"})", "File mapping RPC returned an error"},
        {R"({"type":"result","message":"x","code":"y"})", ""},
        {R"({"message":"x"})", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileMappingClient::rpcErrorText(QJsonDocument::fromJson(c.reply).object()), QString::fromUtf8(c.text))
            << c.reply;
    }
    // compactJson writes no whitespace between tokens, while the space inside the string value
    // stays.
    EXPECT_EQ(FileMappingClient::compactJson(QJsonObject{{QStringLiteral("a"), QJsonArray{1, QStringLiteral("b c")}}}),
              QStringLiteral(R"({"a":[1,"b c"]})"));
}

} // namespace
