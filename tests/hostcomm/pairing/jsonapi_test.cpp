// The host's JSON API: the generic JSON request against a fixture host that
// answers anything, the strict readers of the display list and the USB
// capability, and the operations end to end against the local test host.
#include "fixturehost.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvhttp.h"
#include "logcapture.h"
#include "testhostprocess.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One row of the table below: the canned reply the fixture host sends, the client's timeout, and
// the outcome expected. That outcome is a returned object, a GfeHttpResponseException whose status
// is expectCode, or a QtNetworkReplyException whose error code is expectCode.
struct JsonCase {
    const char* name;
    FixtureResponse response;
    int timeoutMs;
    // True only for the row whose requestJson call returns; the returned object must then carry
    // success true.
    bool expectObject;
    bool expectHostError; // GfeHttpResponseException, else QtNetworkReplyException
    // An HTTP status for host errors, or a QNetworkReply error for transport failures; -1 marks a
    // 200 reply whose body could not be used as a JSON object.
    int expectCode;
    const char* expectMessage; // nullptr: not checked
};

TEST(JsonRequestTest, RepliesGiveTheirResults)
{
    // Only a JSON object succeeds. An array, HTML, an empty body and a cut-off object all give
    // status -1 with "Malformed JSON response". Error statuses carry their body verbatim as the
    // message. The redirect points at another port, yet the row expects a 302 error with a fixed
    // message. The silent row has a 300 ms timeout instead of 5000, so it ends quickly with
    // TimeoutError.
    const JsonCase cases[] = {
        {"object", {200, R"({"success":true})"}, 5000, true, false, 0, nullptr},
        {"array", {200, "[1,2]"}, 5000, false, true, -1, "Malformed JSON response"},
        {"not json", {200, "<html>busy</html>"}, 5000, false, true, -1, "Malformed JSON response"},
        {"empty", {200, ""}, 5000, false, true, -1, "Malformed JSON response"},
        {"truncated", {200, R"({"success":)"}, 5000, false, true, -1, "Malformed JSON response"},
        {"not found", {404, "no such endpoint"}, 5000, false, true, 404, "no such endpoint"},
        {"server error", {500, R"({"error":"boom"})"}, 5000, false, true, 500, R"({"error":"boom"})"},
        {"redirect",
         {302, "", "Location: http://127.0.0.1:1/\r\n"},
         5000,
         false,
         true,
         302,
         "Host API redirects are not allowed"},
        {"silent", {200, "", "", false}, 300, false, false, QNetworkReply::TimeoutError, "Request timed out"},
    };
    // Each row checks exactly one branch: the try body or one of the two catch blocks, and the
    // expect flags say which branch is allowed.
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per row, so requests() at the end holds only this row's traffic; the
        // lambda captures c by reference, which stays valid for the whole iteration.
        FixtureHost host([&c](const QByteArray&) { return c.response; });
        NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
        LogCapture log;
        try {
            // The path is given without a leading slash; the recorded target below shows that the
            // base URL supplies it.
            const QJsonObject object = http.requestJson(http.httpBaseUrl(), QStringLiteral("api/abr/capabilities"),
                                                        QJsonObject(), false, c.timeoutMs);
            // Reaching this line means nothing was thrown, which only the "object" row allows.
            EXPECT_TRUE(c.expectObject);
            EXPECT_TRUE(object.value(QStringLiteral("success")).toBool());
        }
        catch (const GfeHttpResponseException& e) {
            // A host error is accepted only for rows that expect it; streaming e.what() shows the
            // unexpected message when a row fails.
            EXPECT_TRUE(c.expectHostError) << e.what();
            EXPECT_EQ(e.statusCode(), c.expectCode);
            if (c.expectMessage != nullptr) {
                EXPECT_STREQ(e.what(), c.expectMessage);
            }
        }
        catch (const QtNetworkReplyException& e) {
            // A transport error is allowed only for rows expecting neither an object nor a host
            // error; in this table that is only the silent row.
            EXPECT_FALSE(c.expectObject || c.expectHostError) << e.what();
            EXPECT_EQ(e.errorCode(), c.expectCode);
            EXPECT_STREQ(e.what(), c.expectMessage);
        }
        // A bare path with no query at all.
        ASSERT_EQ(host.requests().size(), 1);
        // An empty QJsonObject adds no query string at all, not even a bare "?".
        EXPECT_EQ(host.requests()[0].target, QByteArray("/api/abr/capabilities"));
    }
}

TEST(JsonRequestTest, RefusedConnectionIsATransportFailure)
{
    // Listening on port 0 lets the OS pick a free port; closing it at once leaves a local port
    // with no listener, so the connect is refused rather than left waiting.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), port), 0, QSslCertificate(), true);
    LogCapture log;
    try {
        // The 5000 ms bound would only matter if the refusal never arrived.
        http.requestJson(http.httpBaseUrl(), QStringLiteral("api/abr"), QJsonObject(), true, 5000);
        ADD_FAILURE() << "no exception";
    }
    catch (const QtNetworkReplyException& e) {
        EXPECT_EQ(e.errorCode(), QNetworkReply::ConnectionRefusedError);
    }
    // The failure is logged with the request path and the QNetworkReply error name, so a refused
    // call can be traced to its endpoint.
    EXPECT_TRUE(log.contains(QStringLiteral("api/abr JSON request failed with error: ConnectionRefusedError")))
        << log.lines().join('\n').toStdString();
}

TEST(DisplayListTest, EntriesFallBackFromFriendlyNameToIndex)
{
    // Five entries, one per fallback step: a friendly name; an empty friendly name falling back to
    // display_name; an empty object; members of the wrong types; a non-object entry. In the raw
    // string the doubled backslashes are JSON escapes, so the decoded display_name matches the C++
    // literals below.
    const QVariantList displays = NvHTTP::parseDisplays(R"({"status_code":200,"displays":[
        {"display_name":"\\\\.\\DISPLAY1","friendly_name":"Desk","device_id":"{id-1}"},
        {"display_name":"\\\\.\\DISPLAY2","friendly_name":"","device_id":""},
        {},
        {"friendly_name":7,"display_name":["x"],"device_id":null},
        "not an object"]})");
    // Non-object entries still produce an entry, so each index stays equal to the entry's position
    // in the reply.
    ASSERT_EQ(displays.size(), 5);
    const auto entry = [&](int i) { return displays[i].toMap(); };
    EXPECT_EQ(entry(0)[QStringLiteral("name")], QStringLiteral("Desk"));
    EXPECT_EQ(entry(0)[QStringLiteral("target")], QStringLiteral("{id-1}"));
    // The id is "physical:", the index, ":" and the target; the target is device_id when it is
    // non-empty, so entry 0 gives physical:0:{id-1}.
    EXPECT_EQ(entry(0)[QStringLiteral("id")], QStringLiteral("physical:0:{id-1}"));
    EXPECT_EQ(entry(0)[QStringLiteral("index")], 0);
    // Entry 1 has empty friendly_name and device_id strings, so both name and target fall back to
    // display_name.
    EXPECT_EQ(entry(1)[QStringLiteral("name")], QStringLiteral("\\\\.\\DISPLAY2"));
    EXPECT_EQ(entry(1)[QStringLiteral("target")], QStringLiteral("\\\\.\\DISPLAY2"));
    // With neither name present, the name becomes "Display N" with N = index + 1 (index 2 gives
    // "Display 3"), and that name is also the target.
    EXPECT_EQ(entry(2)[QStringLiteral("name")], QStringLiteral("Display 3"));
    EXPECT_EQ(entry(2)[QStringLiteral("target")], QStringLiteral("Display 3"));
    EXPECT_EQ(entry(2)[QStringLiteral("id")], QStringLiteral("physical:2:Display 3"));
    EXPECT_EQ(entry(2)[QStringLiteral("index")], 2);
    // A number, an array and a null are treated as absent members, so entry 3 gets the same
    // fallback as the empty object.
    EXPECT_EQ(entry(3)[QStringLiteral("name")], QStringLiteral("Display 4"));
    EXPECT_EQ(entry(4)[QStringLiteral("name")], QStringLiteral("Display 5"));
}

TEST(DisplayListTest, BadRepliesGiveAnEmptyList)
{
    // Each body must yield an empty list; warning is the text expected in the log, and nullptr
    // means only that no log text is checked.
    const struct {
        const char* body;
        const char* warning;
    } cases[] = {
        {"not json", "Failed to parse displays JSON:"},
        {"[]", "Failed to parse displays JSON:"},
        {R"({"status_code":500,"status_message":"busy"})", "getDisplays failed: \"busy\""},
        {R"({"displays":[{"friendly_name":"x"}]})", "getDisplays failed:"},
        {R"({"status_code":"200","displays":[{}]})", "getDisplays failed:"},
        {R"({"status_code":200})", nullptr},
        {R"({"status_code":200,"displays":{"friendly_name":"x"}})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A capture per row, so contains() sees only this row's output.
        LogCapture log;
        EXPECT_TRUE(NvHTTP::parseDisplays(c.body).isEmpty());
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.warning))) << log.lines().join('\n').toStdString();
        }
    }
}

TEST(UsbCapabilityTest, StrictReader)
{
    // Both tokens are 64 characters. The second mixes digit, lower-case and upper-case hex,
    // showing that the reader accepts either case.
    const QByteArray token(64, 'a');
    const QByteArray mixedToken = QByteArray("0123456789abcdefABCDEF") + QByteArray(42, 'F');
    const struct {
        QByteArray body;
        bool accepted;
        bool available;
        // accepted says whether parsing yields a value; available and port are what an accepted
        // reply must report.
        quint16 port;
    } cases[] = {
        {R"({"version":1,"enabled":true,"available":true,"port":3240,"token":")" + token + "\"}", true, true, 3240},
        {R"({"version":1.0,"enabled":true,"available":true,"port":65535,"token":")" + mixedToken + "\"}", true, true,
         65535},
        {R"({"version":1,"enabled":true,"available":false})", true, false, 0},
        {R"({"version":1,"enabled":true,"available":false,"port":"x","token":"y"})", true, false, 0},
        {R"({"version":1,"enabled":false,"available":true,"port":3240,"token":")" + token + "\"}", true, false, 0},
        {R"({"version":2,"enabled":true,"available":false})", false, false, 0},
        {R"({"version":"1","enabled":true,"available":false})", false, false, 0},
        {R"({"enabled":true,"available":false})", false, false, 0},
        {R"({"version":1,"enabled":1,"available":false})", false, false, 0},
        {R"({"version":1,"enabled":true})", false, false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":0,"token":")" + token + "\"}", false, false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":65536,"token":")" + token + "\"}", false, false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":3240.5,"token":")" + token + "\"}", false, false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":"3240","token":")" + token + "\"}", false, false, 0},
        {R"({"version":1,"enabled":true,"available":true,"token":")" + token + "\"}", false, false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":3240,"token":")" + token.left(63) + "\"}", false, false,
         0},
        {R"({"version":1,"enabled":true,"available":true,"port":3240,"token":")" + token + "a\"}", false, false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":3240,"token":")" + token.left(63) + "g\"}", false,
         false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":3240,"token":")" + token.left(63) + "\n\"}", false,
         false, 0},
        {R"({"version":1,"enabled":true,"available":true,"port":3240,"token":64})", false, false, 0},
        {"[1]", false, false, 0},
        {"", false, false, 0},
        {R"({"version":1,"enabled":true,"available":false,"reason":")" + QByteArray(4096, 'r') + "\"}", false, false,
         0},
    };
    for (const auto& c : cases) {
        // The trace is cut to 120 characters so the long token and reason rows stay readable.
        SCOPED_TRACE(c.body.left(120).toStdString());
        const std::optional<UsbCapability> capability = NvHTTP::parseUsbCapability(c.body);
        ASSERT_EQ(capability.has_value(), c.accepted);
        if (capability) {
            EXPECT_EQ(capability->available, c.available);
            EXPECT_EQ(capability->port, c.port);
            // An accepted reply holds a token exactly when the host is available.
            EXPECT_EQ(capability->token.isEmpty(), !c.available);
        }
    }
    // A string reason is passed through to the result.
    const auto reason = NvHTTP::parseUsbCapability(R"({"version":1,"enabled":false,"available":false,"reason":"off"})");
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->reason, QStringLiteral("off"));
    // A non-string reason leaves reason empty without rejecting the reply.
    EXPECT_EQ(NvHTTP::parseUsbCapability(R"({"version":1,"enabled":false,"available":false,"reason":5})")->reason,
              QString());
}

// End-to-end fixture: a local test host process that starts already paired with this client, plus
// an NvHTTP client bound to its HTTPS port and certificate.
class JsonApiHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip rather than a failure, so trees without the host tool still pass.
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
    }

    // A host that already has this client paired, with its JSON answers replaced.
    void startHost(const QJsonObject& jsonApi = {}, const QStringList& faults = {})
    {
        // json_api is only inserted when the test overrides answers, so startHost() with no
        // arguments keeps the host's own JSON replies.
        QJsonObject scenario;
        if (!jsonApi.isEmpty()) {
            scenario.insert(QStringLiteral("json_api"), jsonApi);
        }
        // The client is dropped before its host, and the old process is torn down before a new one
        // starts; a test may call startHost more than once.
        m_Http.reset();
        m_Host.reset();
        TestHostOptions options;
        options.scenario = scenario;
        options.faults = faults;
        options.pairedWithUs = true;
        m_Host = std::make_unique<TestHostProcess>(options);
        TestHostProcess& host = *m_Host;
        // If the host never reports ready, the helper returns here and m_Http stays empty.
        ASSERT_TRUE(host.started()) << "the test host did not report ready";
        m_Http = std::make_unique<NvHTTP>(host.address(), host.httpsPort(), host.cert(), true);
    }

    std::unique_ptr<TestHostProcess> m_Host;
    std::unique_ptr<NvHTTP> m_Http;
};

TEST_F(JsonApiHostTest, DisplaysOfThePairedHost)
{
    startHost();
    // The default host lists two displays. The second has no usable friendly name, so it takes
    // display_name, and its id carries its device_id at index 1.
    const QVariantList displays = m_Http->getDisplays();
    ASSERT_EQ(displays.size(), 2);
    EXPECT_EQ(displays[0].toMap()[QStringLiteral("name")], QStringLiteral("Test Monitor"));
    EXPECT_EQ(displays[1].toMap()[QStringLiteral("name")], QStringLiteral("\\\\.\\DISPLAY2"));
    EXPECT_EQ(displays[1].toMap()[QStringLiteral("id")],
              QStringLiteral("physical:1:{5d1c2f40-0000-4000-8000-000000000002}"));
}

TEST_F(JsonApiHostTest, DisplaysFailuresGiveAnEmptyList)
{
    // json_api maps a path to the status and raw body to send back; here it is a 200 whose body
    // cannot be parsed.
    startHost({{QStringLiteral("displays"),
                QJsonObject{{QStringLiteral("status"), 200}, {QStringLiteral("body"), QStringLiteral("{oops")}}}});
    LogCapture log;
    EXPECT_TRUE(m_Http->getDisplays().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to parse displays JSON:")));

    // Pinned to another certificate: the exception is caught.
    NvHTTP stranger(m_Host->address(), m_Host->httpsPort(), m_Host->cert(), true);
    // The pin is replaced with this client's own certificate, which the host does not present.
    // getDisplays catches the exception, logs it and returns an empty list.
    stranger.setPinnedCertificate(QSslCertificate(ClientIdentityStore::instance()->certificatePem()));
    EXPECT_TRUE(stranger.getDisplays().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Exception in getDisplays()")));
}

TEST_F(JsonApiHostTest, AbrSettingsSendExactlyTheirMembers)
{
    startHost();
    // With enabled false, the body holds only that member; the 0 and the empty mode are left out.
    const QJsonObject reply = m_Http->postAbrSettings(false, 0, QString(), 1000);
    EXPECT_EQ(reply.value(QStringLiteral("success")).toBool(), true);
    // With enabled true, the body holds minBitrate 0, maxBitrate 80000 and the mode.
    m_Http->postAbrSettings(true, 80000, QStringLiteral("balanced"), 2000);

    QList<QJsonObject> bodies;
    // The host reports its events asynchronously, so each POST is awaited in turn and the bodies
    // come back in call order.
    for (int i = 0; i < 2; i++) {
        const QJsonObject event = m_Host->waitForEvent(
            [](const QJsonObject& e) { return e[QStringLiteral("event")] == QStringLiteral("json_api"); });
        ASSERT_EQ(event[QStringLiteral("method")], QStringLiteral("POST"));
        ASSERT_EQ(event[QStringLiteral("path")], QStringLiteral("/api/abr"));
        bodies << event[QStringLiteral("body")].toObject();
    }
    // Whole objects are compared, so any extra member sent would fail the test.
    EXPECT_EQ(bodies[0], (QJsonObject{{QStringLiteral("enabled"), false}}));
    EXPECT_EQ(bodies[1], (QJsonObject{{QStringLiteral("enabled"), true},
                                      {QStringLiteral("minBitrate"), 0},
                                      {QStringLiteral("maxBitrate"), 80000},
                                      {QStringLiteral("mode"), QStringLiteral("balanced")}}));
}

TEST_F(JsonApiHostTest, GenericRequestsOfTheSession)
{
    // Only api/abr/feedback is overridden; capabilities keeps the host's default answer, which
    // holds hostMaxBitrate 150000.
    startHost(
        {{QStringLiteral("api/abr/feedback"),
          QJsonObject{{QStringLiteral("status"), 503},
                      {QStringLiteral("body"), QJsonObject{{QStringLiteral("error"), QStringLiteral("later")}}}}}});
    const QJsonObject caps =
        m_Http->requestJson(m_Http->httpsBaseUrl(), QStringLiteral("api/abr/capabilities"), QJsonObject(), false, 2000);
    EXPECT_EQ(caps.value(QStringLiteral("hostMaxBitrate")).toInt(), 150000);
    try {
        m_Http->requestJson(m_Http->httpsBaseUrl(), QStringLiteral("api/abr/feedback"),
                            QJsonObject{{QStringLiteral("loss"), 0.5}}, true, 2000);
        ADD_FAILURE() << "no exception";
    }
    catch (const GfeHttpResponseException& e) {
        EXPECT_EQ(e.statusCode(), 503);
        // The exception message is the raw error body, so it parses back into the host's JSON.
        EXPECT_EQ(QJsonDocument::fromJson(e.what()).object().value(QStringLiteral("error")).toString(),
                  QStringLiteral("later"));
    }
}

TEST_F(JsonApiHostTest, UsbCapabilityFromThePairedHostOnly)
{
    // 64 hex characters, which the strict reader accepts as a token.
    const QString token(64, QLatin1Char('c'));
    startHost({{QStringLiteral("api/v1/usb-forwarding"),
                QJsonObject{{QStringLiteral("status"), 200},
                            {QStringLiteral("body"), QJsonObject{{QStringLiteral("version"), 1},
                                                                 {QStringLiteral("enabled"), true},
                                                                 {QStringLiteral("available"), true},
                                                                 {QStringLiteral("port"), 3240},
                                                                 {QStringLiteral("token"), token}}}}}});
    LogCapture log;
    // fetchUsbCapability returns the parsed value and throws when it is refused, as the rest of
    // this test shows.
    const UsbCapability capability = m_Http->fetchUsbCapability();
    EXPECT_TRUE(capability.available);
    EXPECT_EQ(capability.port, 3240);
    EXPECT_EQ(capability.token, token.toLatin1());
    // The credential is not logged.
    EXPECT_FALSE(log.lines().join('\n').contains(token));

    // A client with a null certificate is refused with 401 and a fixed message.
    NvHTTP unpaired(m_Host->address(), m_Host->httpsPort(), QSslCertificate(), true);
    try {
        unpaired.fetchUsbCapability();
        ADD_FAILURE() << "no exception";
    }
    catch (const GfeHttpResponseException& e) {
        EXPECT_EQ(e.statusCode(), 401);
        EXPECT_STREQ(e.what(), "USB forwarding requires a paired host");
    }
}

TEST_F(JsonApiHostTest, UsbCapabilityRejectsLargeAndInvalidReplies)
{
    // Each body reaches the client through a "body" fault on api/v1/usb-forwarding. The first is
    // valid JSON made too long, the second is the right size but has an unknown version.
    const struct {
        QString body;
        const char* message;
    } cases[] = {
        {QStringLiteral("{\"version\":1,\"enabled\":false,\"available\":false,\"reason\":\"%1\"}")
             .arg(QString(4038, QLatin1Char('r'))),
         "USB capability response too large"},
        {QStringLiteral("{\"version\":2,\"enabled\":false,\"available\":false}"), "Invalid USB capability response"},
    };
    // The prefix up to the opening quote of reason is 57 characters, then 4038 r's, then the
    // closing quote and brace: 57 + 4038 + 2 = 4097. That is one byte past 4096, so size alone
    // should trip the first row.
    ASSERT_EQ(cases[0].body.size(), 4097);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each row restarts the host with its one fault, serialized as compact JSON text, as
        // faults are passed as strings.
        startHost({}, {QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("body")},
                                                                   {QStringLiteral("command"),
                                                                    QStringLiteral("api/v1/usb-forwarding")},
                                                                   {QStringLiteral("body"), c.body}})
                                             .toJson(QJsonDocument::Compact))});
        try {
            m_Http->fetchUsbCapability();
            ADD_FAILURE() << "no exception";
        }
        catch (const GfeHttpResponseException& e) {
            // Both refusals report status 400 and differ only in the message.
            EXPECT_EQ(e.statusCode(), 400);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
