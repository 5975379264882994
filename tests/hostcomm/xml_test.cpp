// Readers of GameStream XML replies and the launch query builder.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"

#include <QString>

#include "hostrecords.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records what checkXmlStatus did. When it returned normally, thrown stays false, status stays 0
// and message stays empty.
struct StatusOutcome {
    bool thrown = false;
    int status = 0;
    QString message;
};

// Only GfeHttpResponseException is caught; any other exception leaves the test as an error.
StatusOutcome checkStatus(const QString& xml)
{
    try {
        NvHTTP::checkXmlStatus(xml);
        return {};
    }
    catch (const GfeHttpResponseException& e) {
        return {true, e.statusCode(), QString::fromUtf8(e.what())};
    }
}

// The key id bytes fc fd fe ff give rikeyid 0xFCFDFEFF read as a signed int, which is -50462977.
STREAM_CONFIGURATION baseConfig()
{
    // Stereo H.264; key a0b1c2..., key id bytes fc fd fe ff.
    return makeStreamConfig(0x302CA, VIDEO_FORMAT_H264, 0xA0, 0xFC);
}

} // namespace

// Status 200 passes, even when root sits inside another element. 4294967295 with the text Invalid
// maps to 418 and a fixed message, and with other text to -1. A code of -1, a code of 4294967296
// or a missing code gives 0. Empty, non-root or broken XML gives -1 and the missing-root message.
TEST(XmlStatusTest, StatusTable)
{
    struct Case {
        const char* xml;
        bool thrown;
        int status;
        const char* message;
    } cases[] = {
        {"<root status_code=\"200\"><a/></root>", false, 0, ""},
        {"<?xml version=\"1.0\"?><outer><root status_code=\"200\"/></outer>", false, 0, ""},
        {"<root status_code=\"401\" status_message=\"The client is not authorized\"/>", true, 401,
         "The client is not authorized"},
        {"<root status_code=\"503\" status_message=\"Busy\"/>", true, 503, "Busy"},
        {"<root status_code=\"4294967295\" status_message=\"Invalid\"/>", true, 418,
         "Missing audio capture device. Reinstalling GeForce Experience should resolve this error."},
        {"<root status_code=\"4294967295\" status_message=\"Other\"/>", true, -1, "Other"},
        {"<root status_code=\"-1\" status_message=\"Invalid\"/>", true, 0, "Invalid"},
        {"<root status_code=\"4294967296\"/>", true, 0, ""},
        {"<root/>", true, 0, ""},
        {"", true, -1, "Malformed XML (missing root element)"},
        {"<html><body>not a host</body></html>", true, -1, "Malformed XML (missing root element)"},
        {"<a><b></a>", true, -1, "Malformed XML (missing root element)"},
    };
    for (const Case& c : cases) {
        const StatusOutcome outcome = checkStatus(QString::fromUtf8(c.xml));
        EXPECT_EQ(outcome.thrown, c.thrown) << c.xml;
        EXPECT_EQ(outcome.status, c.status) << c.xml;
        EXPECT_EQ(outcome.message.toStdString(), c.message) << c.xml;
    }
}

// xmlValue returns the text of the first element whose name matches case-sensitively. A missing
// element or null input gives a null QString, not merely an empty one. Mixed content yields the
// text before the first child. xmlHexValue skips non-hex characters, so "0aff zz10" gives the
// bytes 0a ff 10.
TEST(XmlValueTest, FirstMatchingElementCaseSensitive)
{
    const QString xml = QStringLiteral("<root><a>one</a><A>upper</A><a>two</a><hex>0aff zz10</hex>"
                                       "<nested>text<child/>more</nested></root>");
    EXPECT_EQ(NvHTTP::xmlValue(xml, QStringLiteral("a")), QStringLiteral("one"));
    EXPECT_EQ(NvHTTP::xmlValue(xml, QStringLiteral("A")), QStringLiteral("upper"));
    EXPECT_TRUE(NvHTTP::xmlValue(xml, QStringLiteral("missing")).isNull());
    EXPECT_TRUE(NvHTTP::xmlValue(QString(), QStringLiteral("a")).isNull());
    EXPECT_EQ(NvHTTP::xmlValue(xml, QStringLiteral("nested")), QStringLiteral("text"));
    EXPECT_EQ(NvHTTP::xmlHexValue(xml, QStringLiteral("hex")), QByteArray::fromHex("0aff10"));
    EXPECT_TRUE(NvHTTP::xmlHexValue(xml, QStringLiteral("missing")).isEmpty());
}

// A game id counts only with the busy state in upper case, as sent, and a numeric currentgame. A
// free state, non-numeric text or a lower-case state gives 0.
TEST(XmlValueTest, RunningGameId)
{
    EXPECT_EQ(NvHTTP::runningGameId(QStringLiteral(
                  "<root><state>DUDUVERI_SERVER_BUSY</state><currentgame>881448767</currentgame></root>")),
              881448767);
    EXPECT_EQ(NvHTTP::runningGameId(
                  QStringLiteral("<root><state>DUDUVERI_SERVER_FREE</state><currentgame>5</currentgame></root>")),
              0);
    EXPECT_EQ(NvHTTP::runningGameId(
                  QStringLiteral("<root><state>X_SERVER_BUSY</state><currentgame>abc</currentgame></root>")),
              0);
    EXPECT_EQ(NvHTTP::runningGameId(QStringLiteral("<root><state>x_server_busy</state>"
                                                   "<currentgame>5</currentgame></root>")),
              0);
}

// Only App elements make records. The top-level ID 99 is ignored, fields may come in any order,
// unknown ones such as Other are skipped and &amp; is decoded. IsHdrSupported counts only as 1, so
// the text true leaves HDR false. An empty AppTitle gives an empty but non-null name.
TEST(AppListTest, ParsesRecordsInOrder)
{
    const QList<NvApp> apps = NvHTTP::parseAppList(
        QStringLiteral("<root status_code=\"200\"><ID>99</ID>"
                       "<App><AppTitle>Desktop</AppTitle><ID>1</ID><IsHdrSupported>1</IsHdrSupported></App>"
                       "<App><IsAppCollectorGame>1</IsAppCollectorGame><AppTitle>Steam &amp; Co</AppTitle>"
                       "<ID>2</ID><IsHdrSupported>true</IsHdrSupported><Other>x</Other></App>"
                       "<App><AppTitle></AppTitle><ID>3</ID></App>"
                       "</root>"));
    ASSERT_EQ(apps.size(), 3);
    EXPECT_EQ(apps[0], makeApp(1, QStringLiteral("Desktop"), true, false, false, false));
    EXPECT_EQ(apps[1], makeApp(2, QStringLiteral("Steam & Co"), false, true, false, false));
    EXPECT_EQ(apps[2].id, 3);
    EXPECT_TRUE(apps[2].name.isEmpty());
    EXPECT_FALSE(apps[2].name.isNull());
}

// An App that lacks ID or AppTitle is refused once another App follows it, and the message is the
// bare "Invalid applist XML".
TEST(AppListTest, IncompleteRecordBeforeAnotherAppFails)
{
    const char* invalid[] = {
        "<root><App><AppTitle>No id</AppTitle></App><App><AppTitle>B</AppTitle><ID>2</ID></App></root>",
        "<root><App><ID>1</ID></App><App><AppTitle>B</AppTitle><ID>2</ID></App></root>",
    };
    for (const char* xml : invalid) {
        try {
            NvHTTP::parseAppList(QString::fromUtf8(xml));
            ADD_FAILURE() << xml;
        }
        catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid applist XML");
        }
    }

    // The last record is not checked: an only App without ID comes back with id 0.
    const QList<NvApp> apps = NvHTTP::parseAppList(QStringLiteral("<root><App><AppTitle>A</AppTitle></App></root>"));
    ASSERT_EQ(apps.size(), 1);
    EXPECT_EQ(apps[0].id, 0);
}

// A list the reader cannot finish is refused whole: its first part would
// replace the stored list, with a half-read app of id 0 at its end.
TEST(AppListTest, MalformedListFailsWhole)
{
    // Each reason is the XML reader's own message. The thrown text starts with "Invalid applist
    // XML (", which tells it apart from the bare incomplete-record message. For depth, root counts
    // as level 1, so kMaxXmlDepth x elements inside it go one level past the bound.
    const struct {
        const char* what;
        QString xml;
        const char* reason;
    } cases[] = {
        {"cut short", QStringLiteral("<root><App><AppTitle>A</AppTitle><ID>1</ID></App><App><AppTi"),
         "Premature end of document"},
        {"control character in a name",
         QStringLiteral("<root><App><AppTitle>A</AppTitle><ID>1</ID></App><App><AppTitle>B\u0001C</AppTitle>"
                        "<ID>2</ID></App><App><AppTitle>D</AppTitle><ID>3</ID></App></root>"),
         "Unexpected ''. at line 1"},
        {"element inside a title", QStringLiteral("<root><App><AppTitle>A<b/></AppTitle><ID>1</ID></App></root>"),
         "Expected character data"},
        {"nested too deeply",
         QStringLiteral("<root><App><AppTitle>A</AppTitle><ID>1</ID></App>") +
             QStringLiteral("<x>").repeated(NvHTTP::kMaxXmlDepth) +
             QStringLiteral("</x>").repeated(NvHTTP::kMaxXmlDepth) + QStringLiteral("</root>"),
         "elements nested deeper than 32"},
    };
    for (const auto& c : cases) {
        try {
            NvHTTP::parseAppList(c.xml);
            ADD_FAILURE() << c.what;
        }
        catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind with position 0 searches only at the start, so this is a starts-with test.
            EXPECT_EQ(message.rfind("Invalid applist XML (", 0), 0u) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }

    // The deepest nesting allowed still reads.
    const QString deepest = QStringLiteral("<root><App><AppTitle>A</AppTitle><ID>1</ID></App>") +
                            QStringLiteral("<x>").repeated(NvHTTP::kMaxXmlDepth - 1) +
                            QStringLiteral("</x>").repeated(NvHTTP::kMaxXmlDepth - 1) + QStringLiteral("</root>");
    // Root plus kMaxXmlDepth - 1 levels sits exactly at the bound, so the list still reads and
    // yields its one App.
    EXPECT_EQ(NvHTTP::parseAppList(deepest).size(), 1);
}

// A reply is read whole before its status counts: a fault anywhere in it,
// or nesting past the bound, makes it a malformed reply.
TEST(XmlStatusTest, MalformedOrTooDeepReplyIsRefused)
{
    // nestedReply(d) puts d levels of a inside root, for a total depth of d + 1.
    const auto nestedReply = [](int depth) {
        return QStringLiteral("<root status_code=\"200\">") + QStringLiteral("<a>").repeated(depth) +
               QStringLiteral("</a>").repeated(depth) + QStringLiteral("</root>");
    };
    // A null reason means the reply is accepted. A million levels (seven million characters of
    // tags) gets the same bound message as one level too many.
    const struct {
        QString xml;
        const char* reason; // null: accepted
    } cases[] = {
        {nestedReply(NvHTTP::kMaxXmlDepth - 1), nullptr},
        {nestedReply(NvHTTP::kMaxXmlDepth), "elements nested deeper than 32"},
        {nestedReply(1000000), "elements nested deeper than 32"},
        {QStringLiteral("<root status_code=\"200\"><hostname>A\u0001</hostname></root>"), "Unexpected ''. at line 1"},
        {QStringLiteral("<root status_code=\"200\"><a></root>"), "Opening and ending tag mismatch"},
        {QStringLiteral("<root status_code=\"200\"/><second/>"), "Extra content at end of document"},
    };
    for (const auto& c : cases) {
        const StatusOutcome outcome = checkStatus(c.xml);
        const std::string start = c.xml.left(60).toStdString();
        if (c.reason == nullptr) {
            EXPECT_FALSE(outcome.thrown) << start << ": " << outcome.message.toStdString();
            continue;
        }
        EXPECT_TRUE(outcome.thrown) << start;
        // Every refusal has status -1 and a "Malformed XML (" message with the reader's reason,
        // even though root says 200.
        EXPECT_EQ(outcome.status, -1) << start;
        EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("Malformed XML ("))) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QLatin1String(c.reason))) << outcome.message.toStdString();
    }
}

// Texts a host names things with are cut at the bound where they are read,
// never inside a surrogate pair, and the cut is logged.
TEST(HostTextTest, LongTextsAreCutAtTheBound)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x8E\xAE"); // one character, two UTF-16 units
    // The last case has kMaxHostTextLength + 1 UTF-16 units. Cutting at the bound would split the
    // pair, so only the kMaxHostTextLength - 1 n's are kept.
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {QString(), QString()},
        {QString(NvHTTP::kMaxHostTextLength, QLatin1Char('n')), QString(NvHTTP::kMaxHostTextLength, QLatin1Char('n'))},
        {QString(NvHTTP::kMaxHostTextLength + 1, QLatin1Char('n')),
         QString(NvHTTP::kMaxHostTextLength, QLatin1Char('n'))},
        {QString(70000, QLatin1Char('n')), QString(NvHTTP::kMaxHostTextLength, QLatin1Char('n'))},
        {QString(NvHTTP::kMaxHostTextLength - 1, QLatin1Char('n')) + pair,
         QString(NvHTTP::kMaxHostTextLength - 1, QLatin1Char('n'))},
    };
    for (const auto& c : cases) {
        // A fresh LogCapture for each case means each check sees only that call's output.
        LogCapture log;
        EXPECT_EQ(NvHTTP::boundedHostText(c.text, QStringLiteral("hostname")), c.kept) << c.text.size();
        const QString line = QStringLiteral("Host sent %1 characters for hostname; kept the first %2")
                                 .arg(c.text.size())
                                 .arg(c.kept.size());
        // The line is logged only when something was cut. For the pair case it reports
        // kMaxHostTextLength + 1 characters and that the first kMaxHostTextLength - 1 were kept.
        EXPECT_EQ(log.contains(line), c.text.size() > NvHTTP::kMaxHostTextLength) << c.text.size();
    }

    // Where the record reads them: name, GPU and versions of a server-information reply.
    const QString huge(70000, QLatin1Char('x'));
    NvHTTP http(NvEndpoint(QStringLiteral("192.0.2.1"), 47989), 0, QSslCertificate(), true);
    const NvComputer record(http, QStringLiteral("<root status_code=\"200\"><hostname>%1</hostname>"
                                                 "<gputype>%1</gputype><appversion>%1</appversion>"
                                                 "<GfeVersion>%1</GfeVersion><uniqueid>%1</uniqueid></root>")
                                      .arg(huge));
    // hostname, gputype, appversion, GfeVersion and uniqueid each come back cut to the bound when
    // the record is built from the reply text.
    for (const QString& text : {record.name, record.gpuType, record.appVersion, record.gfeVersion, record.uuid}) {
        EXPECT_EQ(text, huge.left(NvHTTP::kMaxHostTextLength));
    }
}

// A null string gives an empty list. Each dot-separated part is read as an int, with an empty or
// non-numeric part read as 0 and negatives kept.
TEST(VersionQuadTest, Parsing)
{
    EXPECT_TRUE(NvHTTP::parseVersionQuad(QString()).isEmpty());
    EXPECT_EQ(NvHTTP::parseVersionQuad(QStringLiteral("7.1.431.-1")), (QList<int>{7, 1, 431, -1}));
    EXPECT_EQ(NvHTTP::parseVersionQuad(QStringLiteral("7..x.2")), (QList<int>{7, 0, 0, 2}));
}

// describe() appends " (Error N)" to the message, so an empty message leaves only that part; a
// copy keeps both the code and what().
TEST(ExceptionTest, DescribeAndCopy)
{
    const GfeHttpResponseException quit(599, QString());
    EXPECT_EQ(quit.describe(), QStringLiteral(" (Error 599)"));
    const QtNetworkReplyException timeout(4, QStringLiteral("Request timed out"));
    const QtNetworkReplyException copy(timeout);
    EXPECT_EQ(copy.errorCode(), 4);
    EXPECT_STREQ(copy.what(), "Request timed out");
    EXPECT_EQ(copy.describe(), QStringLiteral("Request timed out (Error 4)"));
}

// Defaults: sops on, local audio off, the mask 0x3 in both remoteControllersBitmap and gcmap, and
// persistence on. The values -1 and nullopt leave out customScreenMode and useVdd; the empty
// display name, default params and baseConfig without HDR add nothing.
TEST(LaunchQueryTest, DefaultLaunch)
{
    const STREAM_CONFIGURATION config = baseConfig();
    EXPECT_EQ(NvHTTP::launchArguments(false, 12, &config, true, false, 0x3, true, -1, std::nullopt, QString(),
                                      LaunchDisplayParams())
                  .toStdString(),
              "appid=12&mode=1920x1080x60&additionalStates=1&sops=1"
              "&rikey=a0b1c2d3e4f5061728394a5b6c7d8e9f&rikeyid=-50462977"
              "&localAudioPlayMode=0&surroundAudioInfo=196610"
              "&remoteControllersBitmap=3&gcmap=3&gcpersist=1&corever=1");
}

// With the first argument true and remoteResolution set, mode takes width 2560 and
// remoteResolutionHeight 1600 in place of 1440. Frame rate is 0 because remoteFps is off, even
// though config.fps is 120.
TEST(LaunchQueryTest, OptionalParts)
{
    STREAM_CONFIGURATION config = baseConfig();
    config.supportedVideoFormats = VIDEO_FORMAT_H264 | VIDEO_FORMAT_H265_MAIN10;
    config.hdrMode = 1;
    config.audioConfiguration = static_cast<int>(0xF63F0CCAu); // 7.1.4
    config.fps = 120;
    // The IV's first four bytes 00 00 01 00 become rikeyid=256 (0x00000100), so rikeyid is read
    // from remoteInputAesIv.
    config.remoteInputAesIv[0] = 0x00;
    config.remoteInputAesIv[1] = 0x00;
    config.remoteInputAesIv[2] = 0x01;
    config.remoteInputAesIv[3] = 0x00;

    LaunchDisplayParams params;
    params.width = 2560;
    params.height = 1440;
    params.remoteResolution = true;
    params.remoteResolutionHeight = 1600;
    params.maxBrightness = 1000.0f;
    params.minBrightness = 0.005f;
    params.maxAverageBrightness = 400.5f;
    // sdrBrightness 200.5 is sent rounded as 201, while 400.5 is sent with three decimals as
    // 400.500.
    params.sdrBrightness = 200.5f;

    const QString args = NvHTTP::launchArguments(true, 7, &config, false, true, 1, false, 0, true,
                                                 QStringLiteral("\\\\.\\DISPLAY1 & co=x#y"), params);
    EXPECT_EQ(args.toStdString(), "appid=7&mode=2560x1600x0&additionalStates=1&sops=0"
                                  "&rikey=a0b1c2d3e4f5061728394a5b6c7d8e9f&rikeyid=256"
                                  "&hdrMode=1&clientHdrCapVersion=0&clientHdrCapSupportedFlagsInUint32=0"
                                  "&clientHdrCapMetaDataId=NV_STATIC_METADATA_TYPE_1"
                                  "&clientHdrCapDisplayData=0x0x0x0x0x0x0x0x0x0x0"
                                  "&localAudioPlayMode=1&surroundAudioInfo=-163643380"
                                  "&remoteControllersBitmap=1&gcmap=1&gcpersist=0&customScreenMode=0&useVdd=1"
                                  "&display_name=%5C%5C.%5CDISPLAY1%20%26%20co%3Dx%23y"
                                  "&maxBrightness=1000.000&minBrightness=0.005000&maxAverageBrightness=400.500"
                                  "&sdrBrightness=201&corever=1");
}

TEST(LaunchQueryTest, FrameRateAndBrightnessEdges)
{
    STREAM_CONFIGURATION config = baseConfig();
    config.fps = 120;
    LaunchDisplayParams params;
    params.remoteFps = true;
    params.remoteFpsRate = 90;
    // The first argument picks where the frame rate comes from. True uses remoteFpsRate when
    // remoteFps is set and 0 otherwise; false uses config.fps.
    auto args = [&](bool vendor) {
        return NvHTTP::launchArguments(vendor, 1, &config, false, false, 0, false, -1, false, QString(), params);
    };
    EXPECT_TRUE(args(true).contains(QStringLiteral("&mode=1920x1080x90&")));
    params.remoteFps = false;
    EXPECT_TRUE(args(true).contains(QStringLiteral("&mode=1920x1080x0&")));
    EXPECT_TRUE(args(false).contains(QStringLiteral("&mode=1920x1080x120&")));
    // Passing false for useVdd still sends useVdd=0, unlike nullopt, which sends nothing.
    EXPECT_TRUE(args(false).contains(QStringLiteral("&useVdd=0&")));
    EXPECT_FALSE(args(false).contains(QStringLiteral("hdrMode")));
    EXPECT_FALSE(args(false).contains(QStringLiteral("customScreenMode")));
    EXPECT_FALSE(args(false).contains(QStringLiteral("Brightness")));

    struct Sdr {
        float value;
        const char* sent;
    } sdr[] = {{49.9f, nullptr}, {50.0f, "50"}, {1000.0f, "1000"}, {1000.5f, nullptr}, {80.5f, "81"}};
    for (const Sdr& s : sdr) {
        params.sdrBrightness = s.value;
        const QString text = args(false);
        if (s.sent == nullptr) {
            EXPECT_FALSE(text.contains(QStringLiteral("sdrBrightness"))) << s.value;
        }
        else {
            EXPECT_TRUE(text.contains(QStringLiteral("&sdrBrightness=%1&").arg(QString::fromLatin1(s.sent))))
                << s.value;
        }
    }
}

// The values of rikey, rikeyid, salt, clientchallenge, serverchallengeresp and clientpairingsecret
// become REDACTED. Field names, their order and other values such as uniqueid, appid and
// clientcert are kept.
TEST(RedactionTest, SecretsAreMaskedInLoggedUrls)
{
    const QUrl url(QStringLiteral("https://host:47984/launch?uniqueid=1&appid=3&rikey=00112233&rikeyid=-5&corever=1"));
    EXPECT_EQ(NvHTTP::redactedUrl(url).toStdString(),
              "https://host:47984/launch?uniqueid=1&appid=3&rikey=REDACTED&rikeyid=REDACTED&corever=1");
    const QUrl pair(
        QStringLiteral("http://host:47989/pair?devicename=dira&phrase=getservercert&salt=aabb&clientcert=3031"
                       "&clientchallenge=01&serverchallengeresp=02&clientpairingsecret=03"));
    const QString redacted = NvHTTP::redactedUrl(pair);
    EXPECT_TRUE(redacted.contains(QStringLiteral("&salt=REDACTED&clientcert=3031")));
    EXPECT_TRUE(redacted.contains(QStringLiteral("&clientchallenge=REDACTED")));
    EXPECT_TRUE(redacted.contains(QStringLiteral("&serverchallengeresp=REDACTED")));
    EXPECT_TRUE(redacted.contains(QStringLiteral("&clientpairingsecret=REDACTED")));
}
