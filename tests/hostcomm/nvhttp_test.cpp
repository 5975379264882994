// The host HTTP client against an in-process fixture host and the openssl
// tool's TLS server: query shape, pinning, time-outs, size cap, redirects and
// the GameStream XML operations with their failure texts.
#include "fixturehost.h"
#include "hostcomm/hostreply.h"
#include "hostcomm/hosttls.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostrecords.h"
#include "logcapture.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <thread>

namespace {

struct HostCredentials {
    QSslCertificate cert;
    QSslKey key;
    QString certPath;
    QString keyPath;
};

// Self-signed host certificates made by the openssl tool, once per process.
const HostCredentials& hostCredentials(int which)
{
    static QTemporaryDir dir;
    static HostCredentials credentials[2];
    HostCredentials& c = credentials[which];
    if (c.cert.isNull()) {
        c.certPath = dir.filePath(QStringLiteral("host%1.pem").arg(which));
        c.keyPath = dir.filePath(QStringLiteral("host%1.key").arg(which));
        const ToolResult gen =
            runTool(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), c.keyPath,
                     QStringLiteral("-out"), c.certPath, QStringLiteral("-subj"),
                     QStringLiteral("/CN=Fixture Host %1").arg(which), QStringLiteral("-days"), QStringLiteral("2")});
        EXPECT_EQ(gen.exitCode, 0) << gen.output.constData();
        c.cert = QSslCertificate(readFile(c.certPath), QSsl::Pem);
        c.key = QSslKey(readFile(c.keyPath), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    }
    return c;
}

QByteArray xmlReply(const QByteArray& payload, int status = 200)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><root status_code=\"" + QByteArray::number(status) + "\">" +
           payload + "</root>";
}

QUrlQuery queryOf(const QByteArray& target)
{
    return QUrlQuery(QUrl::fromEncoded(target).query(QUrl::FullyEncoded));
}

QByteArray pathOf(const QByteArray& target)
{
    return target.left(target.indexOf('?'));
}

template <typename Exception, typename Fn>
Exception expectThrows(Fn&& fn)
{
    try {
        fn();
    }
    catch (const Exception& e) {
        return e;
    }
    catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
        return Exception(0, QString());
    }
    ADD_FAILURE() << "no exception";
    return Exception(0, QString());
}

} // namespace

TEST(NvHttpRequestTest, QueryCarriesIdentityFreshUuidAndArguments)
{
    FixtureHost host([](const QByteArray&) { return FixtureResponse{200, "ok"}; });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);

    EXPECT_EQ(http.requestText(http.httpBaseUrl(), QStringLiteral("first"), QString(), 5000, NvHTTP::None),
              QStringLiteral("ok"));
    http.requestText(http.httpBaseUrl(), QStringLiteral("second"), QStringLiteral(""), 5000, NvHTTP::Verbose);
    http.requestText(http.httpBaseUrl(), QStringLiteral("third"), QStringLiteral("a=1&b=%26"), 5000, NvHTTP::Error);
    ASSERT_EQ(host.requests().size(), 3);

    const QRegularExpression exactlyThree(
        QStringLiteral("^/first\\?uniqueid=([0-9a-f]+)&uuid=([0-9a-f]{32})&clientname=([^&]*)$"));
    const QRegularExpressionMatch first = exactlyThree.match(QString::fromLatin1(host.requests()[0].target));
    ASSERT_TRUE(first.hasMatch()) << host.requests()[0].target.constData();
    EXPECT_EQ(first.captured(1), ClientIdentityStore::instance()->uniqueId());
    EXPECT_EQ(QUrl::fromPercentEncoding(first.captured(3).toLatin1()), QHostInfo::localHostName());

    EXPECT_TRUE(host.requests()[1].target.endsWith('&')) << host.requests()[1].target.constData();
    EXPECT_TRUE(host.requests()[2].target.endsWith("&a=1&b=%26"));

    const QSet<QString> uuids = {queryOf(host.requests()[0].target).queryItemValue("uuid"),
                                 queryOf(host.requests()[1].target).queryItemValue("uuid"),
                                 queryOf(host.requests()[2].target).queryItemValue("uuid")};
    EXPECT_EQ(uuids.size(), 3);
}

TEST(NvHttpRequestTest, ClientNameIsLoggedOnceUntilItChanges)
{
    FixtureHost host([](const QByteArray&) { return FixtureResponse{200, "ok"}; });
    const QString polled = QStringLiteral("poller-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString renamed = polled + QStringLiteral("-renamed");
    LogCapture log;
    // Two clients as the host poller makes them, several requests each.
    for (int round = 0; round < 2; ++round) {
        NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
        http.setClientNameOverride(polled);
        for (int request = 0; request < 3; ++request) {
            http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::None);
        }
    }
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    http.setClientNameOverride(renamed);
    http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::None);
    http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::None);

    ASSERT_EQ(host.requests().size(), 8);
    const QStringList infos = log.messages(QtInfoMsg);
    EXPECT_EQ(infos.filter(QStringLiteral("clientname: \"%1\"").arg(polled)).size(), 1)
        << infos.join('\n').toStdString();
    EXPECT_EQ(infos.filter(QStringLiteral("clientname: \"%1\"").arg(renamed)).size(), 1)
        << infos.join('\n').toStdString();
}

TEST(NvHttpRequestTest, VendorHostGetsTheFixedUniqueId)
{
    FixtureHost host([](const QByteArray&) { return FixtureResponse{200, "ok"}; });
    NvComputer vendor;
    vendor.activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), host.port());
    vendor.nvidiaSoftware = true;
    NvComputer other = vendor;
    other.nvidiaSoftware = false;

    NvHTTP(&vendor).requestText(NvHTTP(&vendor).httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000,
                                NvHTTP::None);
    NvHTTP(&other).requestText(NvHTTP(&other).httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000,
                               NvHTTP::None);
    ASSERT_EQ(host.requests().size(), 2);
    EXPECT_EQ(queryOf(host.requests()[0].target).queryItemValue("uniqueid"), QStringLiteral("4991361848BDBAAE"));
    EXPECT_EQ(queryOf(host.requests()[1].target).queryItemValue("uniqueid"),
              ClientIdentityStore::instance()->uniqueId());
}

TEST(NvHttpRequestTest, LoggedUrlsNeverCarryTheLaunchKeyOrPairingSecrets)
{
    FixtureHost host([](const QByteArray& target) {
        // The launch is slow so that its URL is also logged as timed out.
        return FixtureResponse{200, "ok", {}, pathOf(target) != "/launch"};
    });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    const STREAM_CONFIGURATION config = makeStreamConfig(0x302CA, VIDEO_FORMAT_H264, 0x10, 0x20);
    const QString launch = NvHTTP::launchArguments(false, 1, &config, false, false, 0, false, -1, std::nullopt,
                                                   QString(), LaunchDisplayParams());

    LogCapture log;
    EXPECT_THROW(http.requestText(http.httpBaseUrl(), QStringLiteral("launch"), launch, 300, NvHTTP::Verbose),
                 QtNetworkReplyException);
    http.requestText(http.httpBaseUrl(), QStringLiteral("pair"),
                     QStringLiteral("devicename=dira&updateState=1&phrase=getservercert"
                                    "&salt=5a5a5a5a&clientcert=3031"),
                     5000, NvHTTP::Verbose);
    http.requestText(http.httpBaseUrl(), QStringLiteral("pair"),
                     QStringLiteral("devicename=dira&updateState=1&clientpairingsecret=7b7b7b7b"), 5000,
                     NvHTTP::Verbose);

    const QString text = log.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Executing request:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Aborting timed out request for")));
    EXPECT_TRUE(text.contains(QStringLiteral("&rikey=REDACTED&rikeyid=REDACTED")));
    EXPECT_FALSE(text.contains(QStringLiteral("102132435465768798a9bacbdcedfe0f")));
    EXPECT_FALSE(text.contains(QStringLiteral("5a5a5a5a")));
    EXPECT_FALSE(text.contains(QStringLiteral("7b7b7b7b")));
    EXPECT_TRUE(text.contains(QStringLiteral("clientcert=3031")));
    // The host itself received the real values.
    EXPECT_TRUE(host.requests()[0].target.contains("&rikey=102132435465768798a9bacbdcedfe0f&"));
}

// Every kind of request the client makes, answered with an HTTP error: the
// error text, which reaches dialogs and standard error, names the request
// with each secret masked, and the log holds none of them either.
TEST(NvHttpRequestTest, ErrorTextOfEveryRequestKindCarriesNoSecret)
{
    FixtureHost host([](const QByteArray&) { return FixtureResponse{404, "gone"}; });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    const STREAM_CONFIGURATION config = makeStreamConfig(0x302CA, VIDEO_FORMAT_H264, 0x10, 0x20);
    const QString launch = NvHTTP::launchArguments(false, 1, &config, false, false, 0, false, -1, std::nullopt,
                                                   QString(), LaunchDisplayParams());
    const QString pairStage = QStringLiteral("devicename=roth&updateState=1&");
    const struct {
        const char* command;
        QString arguments;
        QStringList secretKeys;
    } kinds[] = {
        {"serverinfo", QString(), {}},
        {"applist", QString(), {}},
        {"appasset", QStringLiteral("appid=1&AssetType=2&AssetIdx=0"), {}},
        {"launch", launch, {QStringLiteral("rikey"), QStringLiteral("rikeyid")}},
        {"resume", launch, {QStringLiteral("rikey"), QStringLiteral("rikeyid")}},
        {"cancel", QString(), {}},
        {"pair",
         pairStage + QStringLiteral("phrase=getservercert&salt=5a5a5a5a5a5a5a5a&clientcert=3031"),
         {QStringLiteral("salt")}},
        {"pair", pairStage + QStringLiteral("clientchallenge=6b6b6b6b6b6b6b6b"), {QStringLiteral("clientchallenge")}},
        {"pair",
         pairStage + QStringLiteral("serverchallengeresp=7c7c7c7c7c7c7c7c"),
         {QStringLiteral("serverchallengeresp")}},
        {"pair",
         pairStage + QStringLiteral("clientpairingsecret=8d8d8d8d8d8d8d8d"),
         {QStringLiteral("clientpairingsecret")}},
        {"pair", pairStage + QStringLiteral("phrase=pairchallenge"), {}},
        {"unpair", QString(), {}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.command);
        LogCapture log;
        const auto e = expectThrows<QtNetworkReplyException>([&] {
            http.requestText(http.httpBaseUrl(), QString::fromLatin1(kind.command), kind.arguments, 5000,
                             NvHTTP::Verbose);
        });
        EXPECT_EQ(e.errorCode(), QNetworkReply::ContentNotFoundError);
        const QString shown = e.describe();
        EXPECT_TRUE(shown.contains(QStringLiteral("/%1?uniqueid=").arg(QLatin1String(kind.command))))
            << shown.toStdString();
        const QUrlQuery sent = queryOf(host.requests().constLast().target);
        for (const QString& key : kind.secretKeys) {
            const QString value = sent.queryItemValue(key);
            ASSERT_FALSE(value.isEmpty()) << key.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("&%1=REDACTED").arg(key))) << shown.toStdString();
            EXPECT_FALSE(shown.contains(value)) << shown.toStdString();
            EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(value))
                << log.lines().join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The host's header block is taken under bounds before it is parsed: more
// fields or bytes than the bounds make a bad reply, however many follow.
TEST(NvHttpRequestTest, HeaderBlockOverTheBoundsIsABadReply)
{
    // The fixture sends three fields of its own.
    constexpr int kOwnFields = 3;
    const struct {
        const char* what;
        int extraFields;
        int fieldBytes;
        const char* problem; // null: accepted
    } cases[] = {
        {"as many fields as allowed", HostReply::kMaxHeaderFields - kOwnFields, 16, nullptr},
        {"one field too many", HostReply::kMaxHeaderFields - kOwnFields + 1, 16, "more than 100 header fields"},
        {"a flood of fields", 20000, 16, "more than 100 header fields"},
        {"a field larger than the block may be", 1, static_cast<int>(HostReply::kMaxHeaderBytes),
         "header larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray extra;
        for (int i = 0; i < c.extraFields; i++) {
            extra += "X-Extra-" + QByteArray::number(i) + ": " + QByteArray(c.fieldBytes, 'v') + "\r\n";
        }
        FixtureHost host([&](const QByteArray&) { return FixtureResponse{200, xmlReply("<ok/>"), extra}; });
        NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
        const auto fetch = [&] {
            return http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 20000, NvHTTP::Error);
        };
        if (c.problem == nullptr) {
            EXPECT_EQ(fetch(), QString::fromUtf8(xmlReply("<ok/>")));
            continue;
        }
        const auto e = expectThrows<QtNetworkReplyException>(fetch);
        EXPECT_EQ(e.errorCode(), QNetworkReply::ProtocolFailure);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.problem))) << e.what();
    }
}

// Replies framed by chunks read as the whole body; a chunk the host never
// finishes is a failed request, not a short reply.
TEST(NvHttpRequestTest, ChunkedRepliesAreJoinedAndCutOnesRefused)
{
    const QByteArray whole = xmlReply("<hostname>Den</hostname>");
    QByteArray chunked;
    for (qsizetype at = 0; at < whole.size(); at += 7) {
        const QByteArray piece = whole.mid(at, 7);
        chunked += QByteArray::number(piece.size(), 16) + ";ext=1\r\n" + piece + "\r\n";
    }
    // A long reply in one-byte chunks, all arriving at once.
    const QByteArray longReply = xmlReply("<hostname>" + QByteArray(50000, 'x') + "</hostname>");
    QByteArray tiny;
    for (const char c : longReply) {
        tiny += "1\r\n" + QByteArray(1, c) + "\r\n";
    }
    const struct {
        const char* what;
        QByteArray body;
        bool accepted;
        QByteArray expected;
    } cases[] = {
        {"whole", chunked + "0\r\nX-Trailer: 1\r\n\r\n", true, whole},
        {"in one-byte chunks", tiny + "0\r\n\r\n", true, longReply},
        {"without its last chunk", chunked, false, {}},
        {"with a size that is not a number", "zz\r\n" + whole + "\r\n0\r\n\r\n", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureHost host([&](const QByteArray&) {
            return FixtureResponse{200, c.body, "Transfer-Encoding: chunked\r\n"};
        });
        NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
        const auto fetch = [&] {
            return http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::Error);
        };
        if (c.accepted) {
            EXPECT_EQ(fetch(), QString::fromUtf8(c.expected));
        }
        else {
            EXPECT_THROW(fetch(), QtNetworkReplyException);
        }
    }
}

TEST(NvHttpRequestTest, PairNameCannotInjectParameters)
{
    const char* names[] = {"evil&uniqueid=0", "a=b", "name#fragment", "two words", "%26already", "ünï & ©"};
    for (const char* raw : names) {
        const QString hostUuid = QStringLiteral("host-%1").arg(qHash(QString::fromUtf8(raw)));
        NvComputer::savePairName(hostUuid, QString::fromUtf8(raw));

        FixtureHost host([](const QByteArray&) { return FixtureResponse{200, "ok"}; });
        NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true, nullptr,
                    hostUuid);
        http.requestText(http.httpBaseUrl(), QStringLiteral("applist"), QStringLiteral("x=1"), 5000, NvHTTP::None);
        ASSERT_EQ(host.requests().size(), 1);
        const QByteArray target = host.requests()[0].target;
        const QUrlQuery query = queryOf(target);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        ASSERT_EQ(items.size(), 4) << raw << " -> " << target.constData();
        EXPECT_EQ(items[0].first, QStringLiteral("uniqueid"));
        EXPECT_EQ(items[1].first, QStringLiteral("uuid"));
        EXPECT_EQ(items[2].first, QStringLiteral("clientname"));
        EXPECT_EQ(items[3], qMakePair(QStringLiteral("x"), QStringLiteral("1")));
        EXPECT_EQ(items[2].second, QString::fromUtf8(raw)) << target.constData();
        EXPECT_FALSE(target.contains('#'));
        EXPECT_FALSE(target.contains(' '));
    }
}

TEST(NvHttpRequestTest, RedirectIsNeverFollowed)
{
    FixtureHost host([](const QByteArray& target) {
        if (pathOf(target) == "/elsewhere") {
            return FixtureResponse{200, xmlReply("")};
        }
        return FixtureResponse{302, QByteArray(), "Location: /elsewhere\r\n"};
    });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    const auto e = expectThrows<GfeHttpResponseException>(
        [&] { http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::Error); });
    EXPECT_EQ(e.statusCode(), 302);
    EXPECT_STREQ(e.what(), "Host API redirects are not allowed");
    EXPECT_EQ(host.requests().size(), 1);
}

TEST(NvHttpRequestTest, SlowHostTimesOut)
{
    FixtureHost host([](const QByteArray&) { return FixtureResponse{200, {}, {}, false}; });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    QElapsedTimer elapsed;
    elapsed.start();
    const auto e = expectThrows<QtNetworkReplyException>(
        [&] { http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 200, NvHTTP::Error); });
    EXPECT_EQ(e.errorCode(), QNetworkReply::TimeoutError);
    EXPECT_STREQ(e.what(), "Request timed out");
    EXPECT_GE(elapsed.elapsed(), 150);
}

TEST(NvHttpRequestTest, QuittingApplicationEndsAnUnboundedWait)
{
    FixtureHost host([](const QByteArray&) {
        // The host holds the request; the application quits meanwhile.
        QTimer::singleShot(0, [] { emit QCoreApplication::instance()->aboutToQuit({}); });
        return FixtureResponse{200, {}, {}, false};
    });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    const auto e = expectThrows<QtNetworkReplyException>(
        [&] { http.requestText(http.httpBaseUrl(), QStringLiteral("pair"), QString(), 0, NvHTTP::Error); });
    EXPECT_EQ(e.errorCode(), QNetworkReply::TimeoutError);
    EXPECT_STREQ(e.what(), "Request timed out");
}

// How a wait on a host that never answers ends: a time-out may be tried
// again; a request given up because the application quits or its canceller
// was tripped (from another thread, as an owner going away does) must not
// be. All of them read as the same time-out to a caller that does not ask.
TEST(NvHttpRequestTest, OnlyARealTimeOutIsNotAbandoned)
{
    enum class Ending { TimeOut, ApplicationQuits, CancelledFromAnotherThread };
    struct Case {
        Ending ending;
        bool abandoned;
    };
    for (const Case& c : {Case{Ending::TimeOut, false}, Case{Ending::ApplicationQuits, true},
                          Case{Ending::CancelledFromAnotherThread, true}}) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        NvHttpCanceller canceller;
        std::thread cancellerThread;
        FixtureHost host([&](const QByteArray&) {
            if (c.ending == Ending::ApplicationQuits) {
                QTimer::singleShot(0, [] { emit QCoreApplication::instance()->aboutToQuit({}); });
            }
            else if (c.ending == Ending::CancelledFromAnotherThread) {
                cancellerThread = std::thread([&canceller] { canceller.cancel(); });
            }
            return FixtureResponse{200, {}, {}, false};
        });
        NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
        http.setCanceller(&canceller);
        // Only the time-out case has a timer; the others would wait for ever.
        const int timeoutMs = c.ending == Ending::TimeOut ? 100 : 0;
        bool abandoned = false;
        try {
            http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), timeoutMs, NvHTTP::Error);
            ADD_FAILURE() << "no exception";
        }
        catch (const QtNetworkReplyException& e) {
            abandoned = dynamic_cast<const RequestAbandonedException*>(&e) != nullptr;
            EXPECT_EQ(e.errorCode(), QNetworkReply::TimeoutError);
            EXPECT_STREQ(e.what(), "Request timed out");
        }
        if (cancellerThread.joinable()) {
            cancellerThread.join();
        }
        EXPECT_EQ(abandoned, c.abandoned);
        EXPECT_EQ(host.requests().size(), 1);
    }
}

// A request the program gives up because it is quitting says nothing: the
// line would reach the user after the program's own output.
TEST(NvHttpRequestTest, RequestAbandonedAtQuitIsNotReported)
{
    FixtureHost host([](const QByteArray&) {
        QTimer::singleShot(0, [] { emit QCoreApplication::instance()->aboutToQuit({}); });
        return FixtureResponse{200, {}, {}, false};
    });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    LogCapture capture;
    EXPECT_THROW(http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 0, NvHTTP::Error),
                 RequestAbandonedException);
    EXPECT_FALSE(capture.lines().join(QLatin1Char('\n')).contains(QStringLiteral("Abandoning")))
        << capture.lines().join(QLatin1Char('\n')).toStdString();
}

TEST(NvHttpRequestTest, CancelledClientSendsNothingMore)
{
    FixtureHost host([](const QByteArray&) { return FixtureResponse{200, xmlReply("")}; });
    NvHttpCanceller canceller;
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    http.setCanceller(&canceller);
    http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::Error);
    canceller.cancel();
    EXPECT_THROW(http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::Error),
                 RequestAbandonedException);
    EXPECT_EQ(host.requests().size(), 1);
}

TEST(NvHttpRequestTest, SizeCapAcceptsTheCapAndRefusesOneMore)
{
    FixtureHost host([](const QByteArray& target) {
        const int size = queryOf(target).queryItemValue("size").toInt();
        return FixtureResponse{200, QByteArray(size, 'x')};
    });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);

    const std::unique_ptr<QNetworkReply> reply = http.sendRequest(
        http.httpBaseUrl(), QStringLiteral("usb"), QStringLiteral("size=4096"), 5000, NvHTTP::Error, 4096);
    EXPECT_EQ(reply->readAll().size(), 4096);

    const auto e = expectThrows<GfeHttpResponseException>([&] {
        http.sendRequest(http.httpBaseUrl(), QStringLiteral("usb"), QStringLiteral("size=4097"), 5000, NvHTTP::Error,
                         4096);
    });
    EXPECT_EQ(e.statusCode(), 400);
    EXPECT_STREQ(e.what(), "usb reply larger than 4096 bytes");
}

// Every request has a cap by default, and its error names the request.
TEST(NvHttpRequestTest, EveryReplyIsCappedAndTheErrorNamesTheRequest)
{
    FixtureHost host([](const QByteArray& target) {
        const qint64 size = queryOf(target).queryItemValue("size").toLongLong();
        return FixtureResponse{200, QByteArray(size, 'x')};
    });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    EXPECT_EQ(http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"),
                               QStringLiteral("size=%1").arg(NvHTTP::kMaxReplyBytes), 20000, NvHTTP::Error)
                  .size(),
              NvHTTP::kMaxReplyBytes);
    const auto e = expectThrows<GfeHttpResponseException>([&] {
        http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"),
                         QStringLiteral("size=%1").arg(NvHTTP::kMaxReplyBytes + 1), 20000, NvHTTP::Error);
    });
    EXPECT_EQ(e.what(), QStringLiteral("serverinfo reply larger than %1 bytes").arg(NvHTTP::kMaxReplyBytes));
}

TEST(NvHttpRequestTest, HttpErrorStatusIsATransportError)
{
    FixtureHost host([](const QByteArray&) { return FixtureResponse{404, "gone"}; });
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), host.port()), 0, QSslCertificate(), true);
    const auto e = expectThrows<QtNetworkReplyException>(
        [&] { http.requestText(http.httpBaseUrl(), QStringLiteral("serverinfo"), QString(), 5000, NvHTTP::Error); });
    EXPECT_EQ(e.errorCode(), QNetworkReply::ContentNotFoundError);
}

TEST(NvHttpRequestTest, RefusedConnectionIsATransportError)
{
    quint16 closedPort;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), closedPort), 0, QSslCertificate(), true);
    const auto e = expectThrows<QtNetworkReplyException>([&] { http.fetchServerInfo(NvHTTP::Error); });
    EXPECT_EQ(e.errorCode(), QNetworkReply::ConnectionRefusedError);
}

class PinnedHostTest : public ::testing::Test
{
protected:
    // An HTTPS fixture host with certificate 0 and an HTTP one advertising it.
    void SetUp() override
    {
        const HostCredentials& c = hostCredentials(0);
        m_Https = std::make_unique<FixtureHost>([this](const QByteArray& target) { return answer(target, true); },
                                                c.cert, c.key);
        m_Http = std::make_unique<FixtureHost>([this](const QByteArray& target) { return answer(target, false); });
    }

    FixtureResponse answer(const QByteArray& target, bool secure)
    {
        const QByteArray path = pathOf(target);
        if (path == "/serverinfo") {
            if (secure && m_HttpsStatus != 200) {
                return {200, xmlReply("", m_HttpsStatus)};
            }
            return {200, xmlReply("<hostname>fixture</hostname><HttpsPort>" + QByteArray::number(m_Https->port()) +
                                  "</HttpsPort><state>" + m_State + "</state><currentgame>3</currentgame><secure>" +
                                  QByteArray(secure ? "1" : "0") + "</secure>")};
        }
        if (path == "/applist") {
            return {200, xmlReply("<App><AppTitle>Desktop</AppTitle><ID>1</ID></App>"
                                  "<App><AppTitle>Game</AppTitle><ID>3</ID>"
                                  "<IsHdrSupported>1</IsHdrSupported></App>")};
        }
        if (path == "/launch" || path == "/resume") {
            return {200, xmlReply("<gamesession>1</gamesession><sessionUrl0>rtsp://127.0.0.1:48010"
                                  "</sessionUrl0>")};
        }
        if (path == "/cancel") {
            return {200, xmlReply("<cancel>1</cancel>")};
        }
        return {404, "no such command"};
    }

    NvHTTP pinnedClient(quint16 httpsPort, int which = 0)
    {
        return NvHTTP(NvEndpoint(QStringLiteral("127.0.0.1"), m_Http->port()), httpsPort, hostCredentials(which).cert,
                      true);
    }

    std::unique_ptr<FixtureHost> m_Https;
    std::unique_ptr<FixtureHost> m_Http;
    int m_HttpsStatus = 200;
    QByteArray m_State = "DUDUVERI_SERVER_FREE";
};

TEST_F(PinnedHostTest, UnpairedServerInfoUsesHttpOnly)
{
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), m_Http->port()), 0, QSslCertificate(), true);
    const QString info = http.fetchServerInfo(NvHTTP::Error);
    EXPECT_EQ(NvHTTP::xmlValue(info, QStringLiteral("secure")), QStringLiteral("0"));
    EXPECT_EQ(http.httpsBaseUrl().port(), m_Https->port());
    EXPECT_EQ(m_Https->requests().size(), 0);
}

TEST_F(PinnedHostTest, PairedHostWithUnknownPortIsAskedOverHttpThenHttps)
{
    NvHTTP http = pinnedClient(0);
    const QString info = http.fetchServerInfo(NvHTTP::Error);
    EXPECT_EQ(NvHTTP::xmlValue(info, QStringLiteral("secure")), QStringLiteral("1"));
    EXPECT_EQ(m_Http->requests().size(), 1);
    ASSERT_EQ(m_Https->requests().size(), 1);
    // The host saw the client's own certificate.
    EXPECT_EQ(m_Https->requests()[0].clientCertificate, ClientIdentityStore::instance()->sslCertificate());
}

TEST_F(PinnedHostTest, UnauthorizedOverHttpsFallsBackToHttp)
{
    m_HttpsStatus = 401;
    NvHTTP http = pinnedClient(m_Https->port());
    const QString info = http.fetchServerInfo(NvHTTP::Error);
    EXPECT_EQ(NvHTTP::xmlValue(info, QStringLiteral("secure")), QStringLiteral("0"));
    EXPECT_EQ(http.httpsBaseUrl().port(), m_Https->port());

    m_HttpsStatus = 503;
    const auto e = expectThrows<GfeHttpResponseException>([&] { http.fetchServerInfo(NvHTTP::Error); });
    EXPECT_EQ(e.statusCode(), 503);
}

TEST_F(PinnedHostTest, AppListLaunchResumeAndQuit)
{
    NvHTTP http = pinnedClient(m_Https->port());
    const QList<NvApp> apps = http.fetchAppList();
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[1], makeApp(3, QStringLiteral("Game"), true, false, false, false));

    const STREAM_CONFIGURATION config = makeStreamConfig(0x302CA, VIDEO_FORMAT_H264, 0, 0);
    QString sessionUrl;
    http.launchOrResume(QStringLiteral("launch"), false, 3, &config, true, false, 1, true, sessionUrl, -1, std::nullopt,
                        QString(), LaunchDisplayParams());
    EXPECT_EQ(sessionUrl, QStringLiteral("rtsp://127.0.0.1:48010"));
    http.launchOrResume(QStringLiteral("resume"), false, 3, &config, true, false, 1, true, sessionUrl, -1, std::nullopt,
                        QString(), LaunchDisplayParams());

    ASSERT_EQ(m_Https->requests().size(), 3);
    const QString expectedArgs = NvHTTP::launchArguments(false, 3, &config, true, false, 1, true, -1, std::nullopt,
                                                         QString(), LaunchDisplayParams());
    for (int i : {1, 2}) {
        const QByteArray target = m_Https->requests()[i].target;
        EXPECT_EQ(pathOf(target), i == 1 ? QByteArray("/launch") : QByteArray("/resume"));
        EXPECT_TRUE(target.endsWith("&" + expectedArgs.toLatin1())) << target.constData();
    }

    http.cancelRunningGame();
    m_State = "DUDUVERI_SERVER_BUSY";
    const auto e = expectThrows<GfeHttpResponseException>([&] { http.cancelRunningGame(); });
    EXPECT_EQ(e.statusCode(), 599);
    EXPECT_STREQ(e.what(), "");
}

TEST_F(PinnedHostTest, ReplyErrorsReachTheCaller)
{
    FixtureHost broken(
        [](const QByteArray& target) {
            if (pathOf(target) == "/applist") {
                return FixtureResponse{200, "<html>not xml at all"};
            }
            return FixtureResponse{200, xmlReply("", -1)};
        },
        hostCredentials(0).cert, hostCredentials(0).key);
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), 1), broken.port(), hostCredentials(0).cert, true);

    const auto malformed = expectThrows<GfeHttpResponseException>([&] { http.fetchAppList(); });
    EXPECT_EQ(malformed.statusCode(), -1);
    EXPECT_STREQ(malformed.what(), "Malformed XML (missing root element)");

    const auto status = expectThrows<GfeHttpResponseException>([&] { http.fetchServerInfo(NvHTTP::Error); });
    EXPECT_EQ(status.statusCode(), 0);
}

TEST_F(PinnedHostTest, HttpsNeedsThePinnedCertificate)
{
    NvHTTP unpinned(NvEndpoint(QStringLiteral("127.0.0.1"), m_Http->port()), m_Https->port(), QSslCertificate(), true);
    const auto noPin = expectThrows<QtNetworkReplyException>([&] { unpinned.fetchAppList(); });
    EXPECT_EQ(noPin.errorCode(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_STREQ(noPin.what(), "Server certificate mismatch");

    NvHTTP wrongPin = pinnedClient(m_Https->port(), 1);
    const auto mismatch = expectThrows<QtNetworkReplyException>([&] { wrongPin.fetchAppList(); });
    EXPECT_EQ(mismatch.errorCode(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_STREQ(mismatch.what(), "Server certificate mismatch");
    EXPECT_EQ(m_Https->requests().size(), 0);
}

TEST_F(PinnedHostTest, SharedManagerMovesBetweenPins)
{
    QNetworkAccessManager nam;
    NvHTTP good(NvEndpoint(QStringLiteral("127.0.0.1"), m_Http->port()), m_Https->port(), hostCredentials(0).cert, true,
                &nam);
    NvHTTP bad(NvEndpoint(QStringLiteral("127.0.0.1"), m_Http->port()), m_Https->port(), hostCredentials(1).cert, true,
               &nam);
    EXPECT_EQ(good.fetchAppList().size(), 2);
    EXPECT_THROW(bad.fetchAppList(), QtNetworkReplyException);
    EXPECT_EQ(good.fetchAppList().size(), 2);
    EXPECT_EQ(m_Https->requests().size(), 2);
}

TEST(PinningFunctionsTest, ErrorListMustConcernOnlyThePinnedCertificate)
{
    const QSslCertificate pinned = hostCredentials(0).cert;
    const QSslCertificate other = hostCredentials(1).cert;
    const QSslError selfSigned(QSslError::SelfSignedCertificate, pinned);
    const QSslError hostName(QSslError::HostNameMismatch, pinned);
    EXPECT_TRUE(HostTls::sslErrorsMatchPinnedCertificate(pinned, {selfSigned, hostName}));
    EXPECT_FALSE(HostTls::sslErrorsMatchPinnedCertificate(pinned, {}));
    EXPECT_FALSE(HostTls::sslErrorsMatchPinnedCertificate(QSslCertificate(), {selfSigned}));
    EXPECT_FALSE(HostTls::sslErrorsMatchPinnedCertificate(
        pinned, {selfSigned, QSslError(QSslError::SelfSignedCertificate, other)}));
    EXPECT_FALSE(HostTls::sslErrorsMatchPinnedCertificate(pinned, {QSslError(QSslError::UnspecifiedError)}));
    EXPECT_TRUE(HostTls::certificatesMatch(pinned, pinned));
    EXPECT_FALSE(HostTls::certificatesMatch(pinned, other));
    EXPECT_FALSE(HostTls::certificatesMatch(QSslCertificate(), QSslCertificate()));
}

// The openssl tool's TLS server as an outside peer that demands a client certificate.
class OpensslServer
{
public:
    // The server prints what the client sends and never answers.
    explicit OpensslServer(const HostCredentials& credentials)
    {
        QStringList args = {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:0"),
                            QStringLiteral("-cert"),    credentials.certPath,      QStringLiteral("-key"),
                            credentials.keyPath,        QStringLiteral("-Verify"), QStringLiteral("1"),
                            QStringLiteral("-naccept"), QStringLiteral("1")};
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        m_Process.start(QStringLiteral("openssl"), args);
        const QRegularExpression accept(QStringLiteral("ACCEPT 127\\.0\\.0\\.1:(\\d+)"));
        while (m_Port == 0 && m_Process.waitForReadyRead(10000)) {
            m_Output += m_Process.readAll();
            const QRegularExpressionMatch match = accept.match(QString::fromLatin1(m_Output));
            if (match.hasMatch()) {
                m_Port = static_cast<quint16>(match.captured(1).toUInt());
            }
        }
    }
    ~OpensslServer()
    {
        m_Process.kill();
        m_Process.waitForFinished(5000);
    }

    quint16 port() const { return m_Port; }
    // What the server printed, once it contains marker (or after 10 s).
    QByteArray outputWith(const QByteArray& marker)
    {
        m_Output += m_Process.readAll();
        while (!m_Output.contains(marker) && m_Process.waitForReadyRead(10000)) {
            m_Output += m_Process.readAll();
        }
        return m_Output;
    }

    // What the server printed up to now.
    QByteArray outputSoFar()
    {
        m_Process.waitForReadyRead(100);
        m_Output += m_Process.readAll();
        return m_Output;
    }

private:
    QProcess m_Process;
    QByteArray m_Output;
    quint16 m_Port = 0;
};

TEST(OpensslPeerTest, PinnedServerGetsTheRequestAndTheClientCertificate)
{
    // The server prints what it receives and never answers, so the request
    // ends in a time-out after the data went out.
    OpensslServer server(hostCredentials(0));
    ASSERT_NE(server.port(), 0);
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), 1), server.port(), hostCredentials(0).cert, true);
    const auto e = expectThrows<QtNetworkReplyException>(
        [&] { http.requestText(http.httpsBaseUrl(), QStringLiteral("serverinfo"), QString(), 1500, NvHTTP::Verbose); });
    EXPECT_EQ(e.errorCode(), QNetworkReply::TimeoutError);
    const QByteArray seen = server.outputWith("GET /serverinfo?uniqueid=");
    EXPECT_TRUE(seen.contains("depth=0 CN = NVIDIA GameStream Client")) << seen.constData();
    EXPECT_TRUE(seen.contains("GET /serverinfo?uniqueid=")) << seen.constData();
}

TEST(OpensslPeerTest, ServerWithAnotherCertificateGetsNoRequest)
{
    OpensslServer server(hostCredentials(1));
    ASSERT_NE(server.port(), 0);
    NvHTTP http(NvEndpoint(QStringLiteral("127.0.0.1"), 1), server.port(), hostCredentials(0).cert, true);
    const auto e = expectThrows<QtNetworkReplyException>([&] {
        http.requestText(http.httpsBaseUrl(), QStringLiteral("serverinfo"), QString(), 10000, NvHTTP::Verbose);
    });
    EXPECT_EQ(e.errorCode(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_STREQ(e.what(), "Server certificate mismatch");
    EXPECT_FALSE(server.outputSoFar().contains("GET"));
}
