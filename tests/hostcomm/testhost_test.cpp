// End to end against the local test host (tools/testhost, a separate Python
// program): the exact queries it logs, pinned HTTPS with the client
// certificate, and the exceptions that its seeded faults produce.
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostrecords.h"
#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Lowercase hex of the certificate's SHA-256 digest, the same form as the client_cert_sha256 field
// the host logs for each HTTPS request, so the two can be compared as strings.
QString sha256Of(const QSslCertificate& cert)
{
    return QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex());
}

// Each test starts its own host process through startHost, so the request log and seeded faults
// never carry over from one test to the next.
class TestHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp marks the test as skipped and its body never runs, so a tree without
        // the test host reports skips instead of failures.
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
    }

    // Each fault is one JSON object in a string, passed to the host as it stands; most tests give
    // it a times count so it answers only once.
    std::unique_ptr<TestHostProcess> startHost(const QStringList& faults = {})
    {
        // This client already paired; the RTSP port the launch answers is fixed.
        TestHostOptions options;
        options.pairedWithUs = true;
        options.rtspPort = 48010;
        // logSecrets is set because the launch test reads rikey and rikeyid back from the logged
        // launch query.
        options.logSecrets = true;
        options.faults = faults;
        auto host = std::make_unique<TestHostProcess>(options);
        // This is EXPECT rather than ASSERT because gtest ASSERT macros return from the enclosing
        // function and only compile in void functions; each caller repeats the check with
        // ASSERT_TRUE before it uses the host.
        EXPECT_TRUE(host->started()) << "the test host did not report ready";
        return host;
    }
};

// The common query start: the client's id, a fresh request uuid, the client name.
QString commonQueryPattern(const QString& uniqueId, const QString& clientName)
{
    // The pattern is anchored only at its start, so callers append "&..." or "$". The client name
    // goes through the client's own encodeQueryValue and then escape, so characters such as % or +
    // in a host name match literally. The uuid must be 32 lowercase hex digits, which is a fresh
    // value for each request.
    return QStringLiteral("^uniqueid=%1&uuid=[0-9a-f]{32}&clientname=%2")
        .arg(QRegularExpression::escape(uniqueId), QRegularExpression::escape(NvHTTP::encodeQueryValue(clientName)));
}

// The key id bytes 80 81 82 83 come back as rikeyid, read big-endian as a signed 32-bit int:
// 0x80818283 becomes -2138996093, the value expected in the launch query below.
STREAM_CONFIGURATION launchConfig()
{
    // 5.1 with 10-bit HEVC; key 00112233..., key id bytes 80 81 82 83.
    STREAM_CONFIGURATION config =
        makeStreamConfig(0x3F06CA, VIDEO_FORMAT_H264 | VIDEO_FORMAT_H265 | VIDEO_FORMAT_H265_MAIN10, 0x00, 0x80);
    // With hdrMode 1, the expected launch and resume queries carry hdrMode and the clientHdrCap
    // fields. FrameRateAndBrightnessEdges shows these fields absent when baseConfig leaves hdrMode
    // unset.
    config.hdrMode = 1;
    return config;
}

} // namespace

// The host should receive three serverinfo requests: one from the unpaired client and two from the
// paired one. The paired client starts on plain HTTP because its HTTPS port is 0, then moves to
// pinned HTTPS with the port it learned from the reply.
TEST_F(TestHostTest, ServerInfoAndAppListOverPinnedHttps)
{
    auto host = startHost();
    ASSERT_TRUE(host->started());
    const QString uniqueId = ClientIdentityStore::instance()->uniqueId();

    // Unpaired view: plain HTTP only.
    NvHTTP unpaired(host->address(), 0, QSslCertificate(), true);
    const NvComputer seen(unpaired, unpaired.fetchServerInfo(NvHTTP::Error));
    EXPECT_EQ(seen.name, QStringLiteral("CORVANTIS-TESTHOST"));
    EXPECT_EQ(seen.uuid, host->uuid());
    EXPECT_EQ(seen.activeHttpsPort, host->httpsPort());
    // fetchServerInfo stores the HTTPS port from the reply in the NvHTTP object, even for a client
    // that cannot use it.
    EXPECT_EQ(unpaired.httpsBaseUrl().port(), host->httpsPort());
    EXPECT_EQ(seen.pairState, NvComputer::PairStatus::NotPaired);
    EXPECT_EQ(seen.macAddress, QByteArray::fromHex("020000c0ffee"));
    EXPECT_EQ(seen.displayModes.size(), 3);
    EXPECT_EQ(seen.displayModes.first().refreshRate, 120);

    // Paired view, port unknown: HTTP first, then pinned HTTPS with our certificate.
    NvHTTP paired(host->address(), 0, host->cert(), true, nullptr, host->uuid());
    const NvComputer pc(paired, paired.fetchServerInfo(NvHTTP::Error));
    EXPECT_EQ(pc.pairState, NvComputer::PairStatus::Paired);
    EXPECT_EQ(pc.serverCert, host->cert());

    // The app list is fetched over the pinned connection. Index 1 checks an HDR title and index 3
    // a collector title, with the flags in makeApp's third and fourth places.
    const QList<NvApp> apps = paired.fetchAppList();
    ASSERT_EQ(apps.size(), 4);
    EXPECT_EQ(apps[1], makeApp(2, QStringLiteral("Steamy Racer"), true));
    EXPECT_EQ(apps[3], makeApp(4, QStringLiteral("Collector's Edition"), false, true));

    // The second argument is a count of entries to wait for before reading the log, so entries the
    // host writes after sending its reply are not missed.
    const QList<QJsonObject> serverInfo = host->requests(QStringLiteral("/serverinfo"), 3);
    ASSERT_EQ(serverInfo.size(), 3);
    EXPECT_EQ(serverInfo[0][QStringLiteral("scheme")], QStringLiteral("http"));
    EXPECT_EQ(serverInfo[1][QStringLiteral("scheme")], QStringLiteral("http"));
    EXPECT_EQ(serverInfo[2][QStringLiteral("scheme")], QStringLiteral("https"));
    // This proves that the HTTPS request presented this client's identity certificate and no
    // other.
    EXPECT_EQ(serverInfo[2][QStringLiteral("client_cert_sha256")],
              sha256Of(ClientIdentityStore::instance()->sslCertificate()));

    // The trailing $ makes any serverinfo or applist query that carries more than the three common
    // fields fail; a failing query is printed.
    const QRegularExpression exactlyCommon(commonQueryPattern(uniqueId, QHostInfo::localHostName()) +
                                           QStringLiteral("$"));
    for (const QJsonObject& request : serverInfo + host->requests(QStringLiteral("/applist"))) {
        EXPECT_TRUE(exactlyCommon.match(request[QStringLiteral("query")].toString()).hasMatch())
            << request[QStringLiteral("query")].toString().toStdString();
    }
}

// The logged launch, resume and cancel queries are matched character for character after the
// common prefix, so any reordered, added or differently formatted field fails.
TEST_F(TestHostTest, LaunchResumeAndQuitSendTheExactQuery)
{
    auto host = startHost();
    ASSERT_TRUE(host->started());
    // The HTTPS port is known, so every request goes straight to pinned HTTPS.
    NvHTTP http(host->address(), host->httpsPort(), host->cert(), true);

    const STREAM_CONFIGURATION config = launchConfig();
    LaunchDisplayParams params;
    params.maxBrightness = 1000.0f;
    params.minBrightness = 0.001f;
    params.maxAverageBrightness = 500.0f;
    params.sdrBrightness = 240.0f;
    // The C++ literal is \\.\DISPLAY1; each backslash is sent as %5C, as launchQuery below
    // expects.
    const QString displayName = QStringLiteral("\\\\.\\DISPLAY1");

    QString sessionUrl;
    // After the config come the sops flag, the local audio flag, the gamepad mask 0x1 (sent as
    // both remoteControllersBitmap and gcmap) and persistence. sessionUrl is filled from the
    // reply. The values -1 and nullopt leave customScreenMode and useVdd out of the query.
    http.launchOrResume(QStringLiteral("launch"), false, 2, &config, true, false, 0x1, true, sessionUrl, -1,
                        std::nullopt, displayName, params);
    // The host answers with the fixed RTSP port that startHost set.
    EXPECT_EQ(sessionUrl, QStringLiteral("rtsp://127.0.0.1:48010"));
    // waitForEvent blocks until the host logs an event that matches the predicate, so the fields
    // are read only after the host has handled the launch.
    const QJsonObject launched =
        host->waitForEvent([](const QJsonObject& e) { return e[QStringLiteral("event")] == QStringLiteral("launch"); });
    EXPECT_EQ(launched[QStringLiteral("app_id")].toInt(), 2);
    EXPECT_EQ(launched[QStringLiteral("width")].toInt(), 1920);
    EXPECT_EQ(launched[QStringLiteral("fps")].toInt(), 60);
    EXPECT_EQ(launched[QStringLiteral("rikeyid")].toInt(), static_cast<int>(0x80818283));

    // For resume, 0 and true add customScreenMode=0 and useVdd=1. No display name is given and the
    // display params are defaults, so resumeQuery has none of the launch extras.
    http.launchOrResume(QStringLiteral("resume"), false, 2, &config, true, false, 0x1, true, sessionUrl, 0, true,
                        QString(), LaunchDisplayParams());
    EXPECT_EQ(sessionUrl, QStringLiteral("rtsp://127.0.0.1:48010"));
    host->waitForEvent([](const QJsonObject& e) { return e[QStringLiteral("event")] == QStringLiteral("resume"); });

    const QString common = commonQueryPattern(ClientIdentityStore::instance()->uniqueId(), QHostInfo::localHostName());
    // Launch and resume share everything up to the optional parts.
    const QString streamQuery = QStringLiteral("appid=2&mode=1920x1080x60&additionalStates=1&sops=1"
                                               "&rikey=00112233445566778899aabbccddeeff&rikeyid=-2138996093"
                                               "&hdrMode=1&clientHdrCapVersion=0&clientHdrCapSupportedFlagsInUint32=0"
                                               "&clientHdrCapMetaDataId=NV_STATIC_METADATA_TYPE_1"
                                               "&clientHdrCapDisplayData=0x0x0x0x0x0x0x0x0x0x0"
                                               "&localAudioPlayMode=0&surroundAudioInfo=4128774"
                                               "&remoteControllersBitmap=1&gcmap=1&gcpersist=1");
    // The launch extras follow streamQuery in this order: display name, then brightness. Maximum
    // and average brightness use three decimals, minimum uses six and sdrBrightness is a whole
    // number. corever=1 closes each query here.
    const QString launchQuery =
        streamQuery + QStringLiteral("&display_name=%5C%5C.%5CDISPLAY1"
                                     "&maxBrightness=1000.000&minBrightness=0.001000&maxAverageBrightness=500.000"
                                     "&sdrBrightness=240&corever=1");
    const QList<QJsonObject> launches = host->requests(QStringLiteral("/launch"));
    ASSERT_EQ(launches.size(), 1);
    // escape makes the expected query a literal, so only the common prefix acts as a pattern, and
    // $ rejects any trailing field.
    EXPECT_TRUE(
        QRegularExpression(common + QStringLiteral("&") + QRegularExpression::escape(launchQuery) + QStringLiteral("$"))
            .match(launches[0][QStringLiteral("query")].toString())
            .hasMatch())
        << launches[0][QStringLiteral("query")].toString().toStdString();

    const QString resumeQuery = streamQuery + QStringLiteral("&customScreenMode=0&useVdd=1&corever=1");
    const QList<QJsonObject> resumes = host->requests(QStringLiteral("/resume"));
    ASSERT_EQ(resumes.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(common + QStringLiteral("&") + QRegularExpression::escape(resumeQuery) + QStringLiteral("$"))
            .match(resumes[0][QStringLiteral("query")].toString())
            .hasMatch())
        << resumes[0][QStringLiteral("query")].toString().toStdString();

    http.cancelRunningGame();
    const QList<QJsonObject> cancels = host->requests(QStringLiteral("/cancel"));
    ASSERT_EQ(cancels.size(), 1);
    // The cancel query carries only the three common fields.
    EXPECT_TRUE(QRegularExpression(common + QStringLiteral("$"))
                    .match(cancels[0][QStringLiteral("query")].toString())
                    .hasMatch());
    // After the cancel the host lists no running game, so runningGameId reads 0.
    EXPECT_EQ(NvHTTP::runningGameId(http.fetchServerInfo(NvHTTP::Error)), 0);
}

// The fault makes the host report success for cancel but keep the game running; launching app 1
// first gives it a game to keep. The client reports this as status 599 with an empty message, so
// describe() holds only the code part.
TEST_F(TestHostTest, HostThatKeepsTheGameAfterCancelGives599)
{
    auto host = startHost({QStringLiteral("{\"kind\":\"cancel_keeps_running\",\"command\":\"cancel\"}")});
    ASSERT_TRUE(host->started());
    NvHTTP http(host->address(), host->httpsPort(), host->cert(), true);
    const STREAM_CONFIGURATION config = launchConfig();
    QString sessionUrl;
    http.launchOrResume(QStringLiteral("launch"), false, 1, &config, false, false, 0, true, sessionUrl, -1,
                        std::nullopt, QString(), LaunchDisplayParams());
    try {
        http.cancelRunningGame();
        ADD_FAILURE() << "cancel reported success";
    }
    catch (const GfeHttpResponseException& e) {
        EXPECT_EQ(e.statusCode(), 599);
        EXPECT_EQ(e.describe(), QStringLiteral(" (Error 599)"));
    }
}

TEST_F(TestHostTest, FaultsReachTheCallerAsTheRightException)
{
    // Each row gives the expected exception class, code and what() text. hostAnswer separates
    // replies the host sent from transport failures, and a null message skips the text check.
    struct Case {
        const char* fault;
        bool hostAnswer; // GfeHttpResponseException, else QtNetworkReplyException
        int code;
        const char* message;
    } cases[] = {
        // Redirected to the host itself, so a followed redirect would show in its log.
        {R"({"kind":"redirect","command":"serverinfo","location":"/elsewhere","times":1})", true, 302,
         "Host API redirects are not allowed"},
        {R"({"kind":"malformed_xml","command":"serverinfo","times":1})", true, -1,
         "Malformed XML (missing root element)"},
        {R"({"kind":"xml_status","command":"serverinfo","status":503,"message":"Busy","times":1})", true, 503, "Busy"},
        {R"({"kind":"xml_status","command":"serverinfo","status":4294967295,"message":"Invalid","times":1})", true, 418,
         "Missing audio capture device. Reinstalling GeForce Experience should resolve this error."},
        {R"({"kind":"http_status","command":"serverinfo","status":404,"times":1})", false,
         QNetworkReply::ContentNotFoundError, nullptr},
        {R"({"kind":"delay","command":"serverinfo","delay_ms":3000,"times":1})", false, QNetworkReply::TimeoutError,
         "Request timed out"},
    };
    // The fault strings go in table order, so the nth serverinfo request meets the nth fault. The
    // 3000 ms delay is longer than the 1000 ms time-out, which yields TimeoutError.
    QStringList faults;
    for (const Case& c : cases) {
        faults << QString::fromLatin1(c.fault);
    }
    // Each fault answers once, in order, so one host serves the whole table.
    auto host = startHost(faults);
    ASSERT_TRUE(host->started());

    for (const Case& c : cases) {
        // Each case gets a fresh client with no certificate, so every request goes out on plain
        // HTTP.
        NvHTTP http(host->address(), 0, QSslCertificate(), true);
        try {
            // A short time-out keeps the slow-host case quick.
            const QString reply =
                http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 1000, NvHTTP::Error);
            // checkXmlStatus runs on the returned text, so a status fault inside an HTTP 200 reply
            // is raised as well. A case that gets through both calls fails.
            NvHTTP::checkXmlStatus(reply);
            ADD_FAILURE() << "no exception for " << c.fault;
        }
        catch (const GfeHttpResponseException& e) {
            EXPECT_TRUE(c.hostAnswer) << c.fault;
            EXPECT_EQ(e.statusCode(), c.code) << c.fault;
            EXPECT_STREQ(e.what(), c.message) << c.fault;
        }
        catch (const QtNetworkReplyException& e) {
            EXPECT_FALSE(c.hostAnswer) << c.fault;
            EXPECT_EQ(e.errorCode(), c.code) << c.fault;
            if (c.message != nullptr) {
                EXPECT_STREQ(e.what(), c.message) << c.fault;
            }
        }
    }

    // The redirect was not followed: once the host has answered every
    // request but the slow one, nothing asked for its target.
    host->requests(QStringLiteral("/serverinfo"), 5);
    // With a count of 0 the log is read at once; after the wait above, an empty /elsewhere list
    // shows the 302 was not followed.
    EXPECT_TRUE(host->requests(QStringLiteral("/elsewhere"), 0).isEmpty());
}

// The fault makes the first HTTPS connection present a certificate other than host->cert(), which
// the client has pinned.
TEST_F(TestHostTest, HostPresentingAnotherCertificateGetsNoRequest)
{
    auto host = startHost({QStringLiteral("{\"kind\":\"wrong_certificate\",\"times\":1}")});
    ASSERT_TRUE(host->started());
    NvHTTP http(host->address(), host->httpsPort(), host->cert(), true);
    try {
        // The host makes its other certificate on this first connection,
        // which can be slow on a busy machine: allow for it.
        http.requestText(http.httpsBaseUrl(), QStringLiteral("applist"), QString(), kTestHostLogWaitMs, NvHTTP::Error);
        ADD_FAILURE() << "the wrong certificate was accepted";
    }
    catch (const QtNetworkReplyException& e) {
        // The mismatch reaches the caller as a handshake failure with its own message, thrown as
        // the PinnedCertificateMismatchException subclass of QtNetworkReplyException.
        EXPECT_EQ(e.errorCode(), QNetworkReply::SslHandshakeFailedError);
        EXPECT_STREQ(e.what(), "Server certificate mismatch");
        // Told apart from other failures: no retry can mend it.
        EXPECT_NE(dynamic_cast<const PinnedCertificateMismatchException*>(&e), nullptr);
    }
    // The next connection gets the right certificate and goes through.
    EXPECT_EQ(http.fetchAppList().size(), 4);
    // Only the second fetch appears in the log, which shows the mismatched connection sent no
    // request.
    EXPECT_EQ(host->requests(QStringLiteral("/applist")).size(), 1);
}

// The pair name holds &, =, # and spaces, which would add fields or cut the query short if they
// were sent raw.
TEST_F(TestHostTest, PairNameCannotInjectQueryParameters)
{
    auto host = startHost();
    ASSERT_TRUE(host->started());
    const QString pairName = QStringLiteral("Living room & co=1#2 uniqueid=0");
    // A name saved for the host uuid becomes the clientname of an NvHTTP built with that uuid. It
    // is cleared again right after the fetch because every test in this process shares one
    // settings folder.
    NvComputer::savePairName(host->uuid(), pairName);

    NvHTTP http(host->address(), host->httpsPort(), host->cert(), true, nullptr, host->uuid());
    http.fetchAppList();
    NvComputer::savePairName(host->uuid(), QString());

    const QList<QJsonObject> requests = host->requests(QStringLiteral("/applist"));
    ASSERT_EQ(requests.size(), 1);
    const QString query = requests[0][QStringLiteral("query")].toString();
    const QUrlQuery parsed(query);
    // FullyDecoded undoes the percent-encoding, so the decoded value can be compared with the raw
    // pair name.
    const auto items = parsed.queryItems(QUrl::FullyDecoded);
    // Exactly three items (uniqueid, uuid, clientname) prove nothing was split off at & or #.
    ASSERT_EQ(items.size(), 3) << query.toStdString();
    EXPECT_EQ(items[0].first, QStringLiteral("uniqueid"));
    EXPECT_EQ(items[0].second, ClientIdentityStore::instance()->uniqueId());
    EXPECT_EQ(items[2].first, QStringLiteral("clientname"));
    EXPECT_EQ(items[2].second, pairName);
    // The expected encoding is a space as %20, & as %26, = as %3D and # as %23.
    EXPECT_TRUE(query.endsWith(QStringLiteral("&clientname=Living%20room%20%26%20co%3D1%232%20uniqueid%3D0")))
        << query.toStdString();
}
