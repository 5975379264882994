// The background utilities without the picture service: validation, cache
// tests, format sniffing, safe copies, the plain fetch from a local server,
// the review of cached service pictures and the export.

#include "backgrounds/backgroundimage.h"
#include "backgrounds/imageutils.h"
#include "backgrounds/pipwreviewindex.h"
#include "backgrounds/platformimagedecoder.h"
#include "backgrounds/safefiles.h"
#include "logging/outsidetext.h"

#include "backgroundfixtures.h"
#include "fixturehost.h"
#include "logcapture.h"
#include "peakmemory.h"
#include "selfinnamespace.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <unistd.h>

namespace {

using namespace backgroundfixtures;

// The message an export gets when a service picture's source no longer passes review.
const QString kNoLongerAvailable =
    QStringLiteral("The background image is no longer available. Please refresh it and try again.");

// The index is held by pointer, so it must outlive every ImageUtils made with this deployment.
PipwDeployment loopbackDeployment(const PipwReviewIndex* index)
{
    return {QStringLiteral("127.0.0.1"), {QStringLiteral("localhost")}, index};
}

// Each case pairs an argument with the message validateLocalBackgroundImage should return; an
// empty message means the file is accepted.
TEST(ImageUtilsTest, LocalPictureValidation)
{
    QTemporaryDir dir;
    // A real GIF is refused as unsupported, so being decodable is not enough for a format to be
    // accepted.
    writeFile(dir.filePath(QStringLiteral("moving.gif")), pillowPicture(QStringLiteral("GIF"), 8, 8));
    // Text under a .png name fails decoding, so the suffix alone does not make a file pass.
    writeFile(dir.filePath(QStringLiteral("notes.png")), QByteArray("just some text, not a picture\n"));
    writeFile(dir.filePath(QStringLiteral("photo.JPG")), pillowPicture(QStringLiteral("JPEG"), 8, 8));
    struct Case {
        QString argument;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("https://example.com/photo.jpg"),
         QStringLiteral("Only local image files can be used as backgrounds")},
        {QStringLiteral("relative/photo.jpg"), QStringLiteral("Only local image files can be used as backgrounds")},
        {dir.filePath(QStringLiteral("missing.jpg")), QStringLiteral("The selected image file is unavailable")},
        {dir.path(), QStringLiteral("The selected image file is unavailable")},
        {dir.filePath(QStringLiteral("moving.gif")), QStringLiteral("Unsupported image format")},
        {dir.filePath(QStringLiteral("notes.png")), QStringLiteral("Unable to decode the selected image")},
        {dir.filePath(QStringLiteral("photo.JPG")), QString()},
        {QUrl::fromLocalFile(dir.filePath(QStringLiteral("photo.JPG"))).toString(), QString()},
    };
    ImageUtils utils;
    for (const Case& c : cases) {
        EXPECT_EQ(utils.validateLocalBackgroundImage(c.argument), c.message) << c.argument.toStdString();
    }
}

// Expected rule: a valid cache file is over 1024 bytes, less than 86400 s old and has a jpg suffix
// in any letter case. For example, 1025 bytes at 86399 s passes, while 1024 bytes or 86400 s
// fails.
TEST(ImageUtilsTest, CacheTestByAgeSizeAndSuffix)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int bytes;
        int ageSeconds;
        bool valid;
    };
    const Case cases[] = {
        {"fresh.jpg", 1025, 0, true},  {"day-old.jpg", 1025, 86400, false}, {"almost.jpg", 1025, 86399, true},
        {"small.jpg", 1024, 0, false}, {"picture.png", 1025, 0, false},     {"UPPER.JPG", 1025, 0, true},
    };
    ImageUtils utils;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // The bytes are not a JPEG, so isValidCache is expected to judge by name, size and time
        // only.
        writeFile(path, QByteArray(c.bytes, 'j'));
        // To the millisecond, so the age is the case's own when it is judged.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Moves the modification time back by the case's age.
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
        file.close();
        EXPECT_EQ(utils.isValidCache(path), c.valid) << c.name;
    }
    // A missing file is never a valid cache.
    EXPECT_FALSE(utils.isValidCache(dir.filePath(QStringLiteral("absent.jpg"))));
}

TEST(ImageUtilsTest, FormatsAreKnownBySignature)
{
    struct Case {
        QByteArray bytes;
        QString format;
    };
    // Known signatures map to a suffix; an ftyp box with another brand, a RIFF file of another
    // kind and empty input all give an empty string.
    const Case cases[] = {
        {QByteArray("\xFF\xD8\xFF\xE0rest"), QStringLiteral("jpg")},
        {QByteArray("\x89PNG\r\n\x1A\n....", 12), QStringLiteral("png")},
        {QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16), QStringLiteral("webp")},
        {QByteArray("GIF89a...."), QStringLiteral("gif")},
        {QByteArray("GIF87a...."), QStringLiteral("gif")},
        {QByteArray("BM........"), QStringLiteral("bmp")},
        {QByteArray("\x00\x00\x00\x1C"
                    "ftypmif1miafavif",
                    20),
         QStringLiteral("avif")},
        {QByteArray("\x00\x00\x00\x1C"
                    "ftypmp42isom",
                    16),
         QString()},
        {QByteArray("RIFF\x10\x00\x00\x00WAVE", 12), QString()},
        {QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sniffImageFormat(c.bytes), c.format) << c.bytes.toHex().toStdString();
    }
    // A real Pillow WebP also has to be recognised, not only the hand-made header.
    EXPECT_EQ(sniffImageFormat(pillowPicture(QStringLiteral("WEBP"), 4, 4)), QStringLiteral("webp"));
}

TEST(ImageUtilsTest, PlatformDecoderSizeLimits)
{
    struct Case {
        quint64 width;
        quint64 height;
        bool fits;
    };
    // Zero sides never fit. The other cases agree with a pixel-count bound of 134217728 = 16384 ×
    // 8192 whatever the shape: 134217728×1 fits, while 134217729×1 and 16384×8193 do not.
    const Case cases[] = {
        {1, 1, true},
        {0, 1, false},
        {1, 0, false},
        {16384, 8192, true},
        {16384, 8193, false},
        {2147483647ull, 1, false},
        {134217728ull, 1, true},
        {134217729ull, 1, false},
        {1, 2147483647ull, false},
        {2147483648ull, 1, false},
        {1073741823ull, 1, false},
    };
    for (const Case& c : cases) {
        // quint64 sides let the huge cases reach platformFrameFits without overflowing in the
        // test.
        EXPECT_EQ(platformFrameFits(c.width, c.height), c.fits) << c.width << "x" << c.height;
    }
}

TEST(ImageUtilsTest, SafeCopiesReplaceWholeOrNothing)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(empty, QByteArray());
    writeFile(target, QByteArray("old contents"));
    // An empty source still replaces the target, which is left as an empty file rather than
    // removed.
    EXPECT_TRUE(copyFileSafely(empty, target));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(readFile(target), QByteArray());

    const QString big = dir.filePath(QStringLiteral("big"));
    // A source of 200 KiB plus 7 bytes, to check that a copy larger than a few small reads arrives
    // whole.
    writeFile(big, QByteArray(200 * 1024 + 7, 'b'));
    EXPECT_TRUE(copyFileSafely(big, target));
    EXPECT_EQ(readFile(target), readFile(big));

    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(big, link));
    // Copying onto a symbolic link is refused. The link stays a link, and the file it points to
    // keeps its 200 KiB of 'b'.
    EXPECT_FALSE(copyFileSafely(empty, link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(big), QByteArray(200 * 1024 + 7, 'b'));
    // A missing source fails, and the target keeps what the last good copy wrote.
    EXPECT_FALSE(copyFileSafely(dir.filePath(QStringLiteral("absent")), target));
    EXPECT_EQ(readFile(target), readFile(big));
}

// The plain fetch against a local server on a free port.
class PlainFetchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each request records its time since SetUp and is answered by m_Answer, which each test
        // sets before it fetches.
        m_Host = std::make_unique<FixtureHost>([this](const QByteArray& target) {
            m_RequestTimes.append(m_Clock.elapsed());
            return m_Answer(target);
        });
        m_Clock.start();
    }

    // Loopback address on the host's port; the path defaults to /random.
    QString address(const char* path = "/random") const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_Host->port()).arg(QString::fromLatin1(path));
    }

    // A response with only its body set; status and the other fields keep their defaults.
    static FixtureResponse answer(const QByteArray& body)
    {
        FixtureResponse response;
        response.body = body;
        return response;
    }

    // Constructed first and destroyed last, so XDG_CACHE_HOME points at the private folder for the
    // host's and every fetch's lifetime.
    PrivateCache m_Cache;
    // Left empty by tests that expect no request to reach the host.
    std::function<FixtureResponse(const QByteArray&)> m_Answer;
    std::unique_ptr<FixtureHost> m_Host;
    QElapsedTimer m_Clock;
    // Milliseconds from SetUp to each request, used to measure the pauses between retries.
    QList<qint64> m_RequestTimes;
};

TEST_F(PlainFetchTest, ASuccessKeepsOnlyTheNewPictureAndNoServicePictureGoes)
{
    // Noise, so the file is well above the 1 KiB a picture must have.
    const QByteArray png = pillowPicture(QStringLiteral("PNG"), 320, 200, true);
    m_Answer = [png](const QByteArray&) { return answer(png); };
    QDir().mkpath(m_Cache.folder());
    const QString older = m_Cache.folder() + QStringLiteral("/background_older.jpg");
    // Service previews have their own name pattern; a plain fetch must leave such files alone.
    const QString service = m_Cache.folder() + QStringLiteral("/pipw-preview-pc-0123456789abcdef0123456789abcdef.jpg");
    writeFile(older, QByteArray(2048, 'o'));
    writeFile(service, QByteArray(2048, 'p'));

    ImageUtils utils;
    QSignalSpy ready(&utils, &ImageUtils::backgroundReady);
    QSignalSpy busy(&utils, &ImageUtils::backgroundBusy);
    QSignalSpy error(&utils, &ImageUtils::backgroundError);
    // The first request starts; the second, made while it runs, must be refused.
    ASSERT_TRUE(utils.fetchAndSaveRandomBackground(address()));
    // A second request while the first runs is refused, and said so before returning.
    EXPECT_FALSE(utils.fetchAndSaveRandomBackground(address()));
    // Checked with no event loop in between, so backgroundBusy is emitted synchronously inside the
    // refused call.
    EXPECT_EQ(busy.count(), 1);
    ASSERT_TRUE(ready.wait(20000)) << (error.isEmpty() ? "" : error.at(0).at(0).toString().toStdString());
    const QString shown = ready.at(0).at(0).toString();
    EXPECT_TRUE(QFileInfo(shown).isAbsolute());
    // The PNG arrives as a JPEG of the same 320×200 size, so the fetched picture is re-encoded.
    EXPECT_EQ(identify(shown), QStringLiteral("JPEG 320 200"));
    const QStringList plain = QDir(m_Cache.folder()).entryList({QStringLiteral("background_*")}, QDir::Files);
    // Only one background_* file remains, the shown one: background_older.jpg was removed.
    EXPECT_EQ(plain, QStringList{QFileInfo(shown).fileName()});
    EXPECT_TRUE(QFileInfo::exists(service));
    EXPECT_EQ(m_Host->requests().size(), 1);
    const QByteArray headers = m_Host->requests().at(0).headers;
    // The fetch sends the fetched address as Referer and a fixed Accept-Language.
    EXPECT_TRUE(headers.contains("Referer: " + address().toLatin1() + "\r\n")) << headers.toStdString();
    EXPECT_TRUE(headers.contains("Accept-Language: zh-CN,zh;q=0.9,en;q=0.8\r\n")) << headers.toStdString();
}

TEST_F(PlainFetchTest, ShortAnswersAreRetriedTwiceWithGrowingPauses)
{
    // 800 bytes is under the 1 KiB minimum, so each answer counts as empty.
    m_Answer = [](const QByteArray&) { return answer(QByteArray(800, 's')); };
    LogCapture log;
    ImageUtils utils;
    QSignalSpy error(&utils, &ImageUtils::backgroundError);
    ASSERT_TRUE(utils.fetchAndSaveRandomBackground(address()));
    ASSERT_TRUE(error.wait(20000));
    EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Background server returned an empty response"));
    // Only one error is emitted, after the last attempt.
    EXPECT_FALSE(error.wait(300));
    // Three requests: the first and two retries, with pauses of at least 500 ms and then 1000 ms.
    ASSERT_EQ(m_RequestTimes.size(), 3);
    EXPECT_GE(m_RequestTimes[1] - m_RequestTimes[0], 500);
    EXPECT_GE(m_RequestTimes[2] - m_RequestTimes[1], 1000);
    // Each attempt logs its own failure exactly once.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_EQ(log.count(QStringLiteral("fetchAndSaveRandomBackground: attempt %1 failed: "
                                           "\"Background server returned an empty response\"")
                                .arg(attempt)),
                  1)
            << attempt << "\n"
            << log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

// A refused picture address of two million characters, as a pasted one
// can be: every failed attempt is logged and shown with the address cut,
// and the reply's text cannot add lines to the log.
TEST_F(PlainFetchTest, AHugeAddressIsCutInTheLogAndTheMessage)
{
    // Every request is answered 404, so all three attempts fail.
    m_Answer = [](const QByteArray&) {
        FixtureResponse missing;
        missing.status = 404;
        return missing;
    };
    // Pads the address with 'a' until it is exactly 2000034 characters long.
    const QString huge = address("/?") + QString(2000034 - address("/?").size(), QLatin1Char('a'));
    ASSERT_EQ(huge.size(), 2000034);
    LogCapture log;
    ImageUtils utils;
    QSignalSpy error(&utils, &ImageUtils::backgroundError);
    ASSERT_TRUE(utils.fetchAndSaveRandomBackground(huge));
    ASSERT_TRUE(error.wait(60000));
    const QString shown = error.at(0).at(0).toString();
    // The shown message stays under twice kLogValueLength, so it carries only a cut of the
    // address.
    EXPECT_LT(shown.size(), 2 * kLogValueLength) << shown.left(200).toStdString();
    qsizetype logged = 0;
    for (const QString& line : log.lines()) {
        logged += line.size();
    }
    EXPECT_EQ(log.count(QStringLiteral("fetchAndSaveRandomBackground: attempt")), 3);
    // All three attempt lines together stay under three times twice kLogValueLength.
    EXPECT_LT(logged, 3 * 2 * kLogValueLength);
}

TEST_F(PlainFetchTest, BodiesOverTheLimitAndUndecodableBodiesFail)
{
    struct Case {
        const char* name;
        FixtureResponse response;
        QString message;
    };
    // 30 MiB is over the 20 MiB limit. The copy without a length shows that the limit is also kept
    // on the bytes received, not only on the advertised size.
    FixtureResponse huge = answer(QByteArray(30 * 1024 * 1024, 'h'));
    FixtureResponse hugeWithoutLength = huge;
    hugeWithoutLength.sendLength = false;
    const Case cases[] = {
        {"30 MiB", huge, QStringLiteral("The background image is larger than 20 MiB")},
        {"30 MiB without a length", hugeWithoutLength, QStringLiteral("The background image is larger than 20 MiB")},
        {"not a picture", answer(QByteArray(4096, 'x')), QStringLiteral("Unable to decode background image")},
    };
    for (const Case& c : cases) {
        // Captures the case by reference; cases outlives every fetch. Each case gets a fresh
        // ImageUtils and its own spy.
        m_Answer = [&c](const QByteArray&) { return c.response; };
        ImageUtils utils;
        QSignalSpy error(&utils, &ImageUtils::backgroundError);
        ASSERT_TRUE(utils.fetchAndSaveRandomBackground(address())) << c.name;
        ASSERT_TRUE(error.wait(30000)) << c.name;
        EXPECT_EQ(error.at(0).at(0).toString(), c.message) << c.name;
        // A failed fetch leaves nothing in the cache.
        EXPECT_TRUE(m_Cache.files().isEmpty()) << c.name << ": " << m_Cache.files().join(' ').toStdString();
    }
}

// An endless body, sent fast by a server on its own thread while the
// interface thread is busy half the time: what the network reads ahead
// stays in memory until the fetch takes it, so the read-ahead must be
// bounded, not only the body counted. The peak is read over the first
// attempt, which ends at the limit.
TEST(PlainFetchMemoryTest, AnEndlessBodyIsHeldToTheLimitWhileTheInterfaceIsBusy)
{
    // Allowed peak growth. The 128 MiB body without a length, sent in 1 MiB pieces, would exceed
    // it if reading were unbounded.
    constexpr qint64 kGrowthLimit = 48 * 1024 * 1024;
    PrivateCache cache;
    FixtureResponse endless;
    endless.body = QByteArray(128 * 1024 * 1024, 'e');
    endless.sendLength = false;
    endless.pieceBytes = 1024 * 1024;
    // Serves from its own thread, so the body keeps flowing while BusyEventLoop keeps the main
    // thread busy.
    ThreadedFixtureHost host([endless](const QByteArray&) { return endless; });
    LogCapture log;
    const QString firstFailure = QStringLiteral(
        "fetchAndSaveRandomBackground: attempt 1 failed: \"The background image is larger than 20 MiB\"");

    // Measurement starts here, before the fetch and the busy loop.
    const PeakGrowth peak;
    auto busy = std::make_unique<BusyEventLoop>();
    ImageUtils utils;
    ASSERT_TRUE(utils.fetchAndSaveRandomBackground(QStringLiteral("http://127.0.0.1:%1/random").arg(host.port())));
    // The first attempt has ended at the 20 MiB limit once its failure is logged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(firstFailure) == 1; }, 60000))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    // Reads the peak before the busy loop stops and the fetch is cancelled, so later attempts are
    // not counted.
    const qint64 growth = peak.bytes();
    busy.reset();
    utils.cancelBackgroundFetch();
    EXPECT_LT(growth, kGrowthLimit) << "peak grew by " << growth / 1048576 << " MiB";
}

// A body that comes one byte at a time never trips the transfer time-out,
// which every byte restarts: the whole attempt has a deadline.
TEST_F(PlainFetchTest, ATricklingBodyEndsAtTheDeadline)
{
    // 4096 bytes at one byte every 100 ms would take about 410 s, far beyond the 1000 ms deadline
    // set below.
    FixtureResponse trickle = answer(QByteArray(4096, 't'));
    trickle.pieceBytes = 1;
    trickle.pieceIntervalMs = 100;
    m_Answer = [trickle](const QByteArray&) { return trickle; };
    LogCapture log;
    ImageUtils utils;
    utils.setPlainFetchDeadline(1000);
    QSignalSpy error(&utils, &ImageUtils::backgroundError);
    ASSERT_TRUE(utils.fetchAndSaveRandomBackground(address()));
    // Three attempts of a second each and the pauses between them.
    ASSERT_TRUE(error.wait(30000));
    EXPECT_EQ(m_RequestTimes.size(), 3);
    // Each of the three attempts ends at the deadline and logs it once; nothing is cached.
    EXPECT_EQ(log.count(QStringLiteral("fetchAndSaveRandomBackground: the picture took too long")), 3)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_Cache.files().isEmpty()) << m_Cache.files().join(' ').toStdString();
}

TEST_F(PlainFetchTest, RefusedAddressesFailOnTheNextTurnUnlessCancelled)
{
    ImageUtils utils;
    QSignalSpy error(&utils, &ImageUtils::backgroundError);
    QSignalSpy busy(&utils, &ImageUtils::backgroundBusy);
    // An ftp address is refused at once, but its error arrives only on a later turn of the event
    // loop.
    EXPECT_FALSE(utils.fetchAndSaveRandomBackground(QStringLiteral("ftp://127.0.0.1/picture.jpg")));
    EXPECT_EQ(error.count(), 0);
    ASSERT_TRUE(error.wait(5000));
    EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Invalid background image URL"));

    // A refused call followed by a cancel emits no error, and refused calls never emit
    // backgroundBusy.
    EXPECT_FALSE(utils.fetchAndSaveRandomBackground(QStringLiteral("not an address")));
    utils.cancelBackgroundFetch();
    EXPECT_FALSE(error.wait(300));
    EXPECT_EQ(busy.count(), 0);

    // Local-only runs never ask a plain address elsewhere.
    ScopedEnvironment localOnly("CORVANTIS_LOCAL_ONLY", "1");
    // With the local-only variable set, even an https address is refused. Its error is the second
    // one, and the host sees no request.
    EXPECT_FALSE(utils.fetchAndSaveRandomBackground(QStringLiteral("https://pictures.test.invalid/random")));
    ASSERT_TRUE(error.wait(5000));
    EXPECT_EQ(error.at(1).at(0).toString(), QStringLiteral("Invalid background image URL"));
    EXPECT_TRUE(m_Host->requests().isEmpty());
}

// Cancels the fetch at the moment the finished decode's completion is about
// to reach the object: the worker has written its file, and the completion
// arrives after the cancel, however the machine schedules the two threads.
class CancelBeforeDecodeCompletion : public QObject
{
public:
    CancelBeforeDecodeCompletion(ImageUtils& utils, const PrivateCache& cache) : m_Utils(utils), m_Cache(cache) {}

    // Set on the first cancel, so the filter acts only once.
    bool cancelled = false;
    // Cache files present at the moment of the cancel, proving the worker had already written its
    // file.
    QStringList filesAtCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The completion is the only call queued to the object once the
        // worker's file exists.
        if (!cancelled && watched == &m_Utils && event->type() == QEvent::MetaCall && !m_Cache.files().isEmpty()) {
            filesAtCancel = m_Cache.files();
            cancelled = true;
            m_Utils.cancelBackgroundFetch();
        }
        // Returning false lets the completion through, so it is still delivered, now after the
        // cancel.
        return false;
    }

private:
    // Both are references: the ImageUtils and the cache must outlive the filter.
    ImageUtils& m_Utils;
    const PrivateCache& m_Cache;
};

TEST_F(PlainFetchTest, ADecodeFinishingAfterACancelSaysNothingAndLeavesNoFile)
{
    // Noisy 400×400 PNG, so the decode takes long enough for the event loop to turn while it runs.
    const QByteArray png = pillowPicture(QStringLiteral("PNG"), 400, 400, true);
    ASSERT_FALSE(png.isEmpty());
    m_Answer = [png](const QByteArray&) { return answer(png); };
    ImageUtils utils;
    CancelBeforeDecodeCompletion canceller(utils, m_Cache);
    utils.installEventFilter(&canceller);
    QSignalSpy ready(&utils, &ImageUtils::backgroundReady);
    QSignalSpy error(&utils, &ImageUtils::backgroundError);
    ASSERT_TRUE(utils.fetchAndSaveRandomBackground(address()));
    QElapsedTimer clock;
    clock.start();
    // Pumps events until the filter fires, a result arrives, or 30 s pass.
    while (!canceller.cancelled && ready.isEmpty() && error.isEmpty() && clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(canceller.cancelled) << "the decode's completion was never seen";
    EXPECT_FALSE(canceller.filesAtCancel.isEmpty());
    clock.restart();
    // The file the worker wrote must be removed after the cancel.
    while (!m_Cache.files().isEmpty() && clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(m_Cache.files().isEmpty()) << m_Cache.files().join(' ').toStdString();
    // The cancelled fetch never reports success or failure.
    EXPECT_FALSE(ready.wait(300));
    EXPECT_TRUE(ready.isEmpty());
    EXPECT_TRUE(error.isEmpty());
}

// Cached service pictures made by hand: a WebP source listed in the index,
// and its preview name.
class ReviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The source is a real WebP. The pc entry lists its md5; the phone entry lists another.
        m_Webp = pillowPicture(QStringLiteral("WEBP"), 64, 48);
        ASSERT_FALSE(m_Webp.isEmpty());
        m_Hex = QString::fromLatin1(md5(m_Webp).toHex());
        m_Index.parse("{\"pc\": [{\"id\": \"image-pc-001.webp\", \"md5\": \"" + m_Hex.toLatin1() +
                      "\"}], \"phone\": [{\"id\": \"image-phone-001.webp\", \"md5\": "
                      "\"0123456789abcdef0123456789abcdef\"}]}");
        ASSERT_TRUE(m_Index.loaded());
        QDir().mkpath(m_Cache.folder());
        m_Source = m_Cache.folder() + QStringLiteral("/pipw-original-pc-") + m_Hex + QStringLiteral(".webp");
        m_Preview = m_Cache.folder() + QStringLiteral("/pipw-preview-pc-") + m_Hex + QStringLiteral(".jpg");
        writeFile(m_Source, m_Webp);
        // The preview starts as text, not a picture, so passing review requires rebuilding it from
        // the source.
        writeFile(m_Preview, QByteArray("stale preview"));
    }

    // A new ImageUtils on each call, with nothing remembered from earlier reviews; m_Index
    // outlives it.
    std::unique_ptr<ImageUtils> makeUtils() const
    {
        return std::make_unique<ImageUtils>(loopbackDeployment(&m_Index), PipwBudgets());
    }

    PrivateCache m_Cache;
    PipwReviewIndex m_Index;
    QByteArray m_Webp;
    QString m_Hex;
    QString m_Source;
    QString m_Preview;
};

TEST_F(ReviewTest, APreviewIsRebuiltFromItsIntactSourceOnly)
{
    const QString api = QStringLiteral("https://127.0.0.1/api?type=pc");
    auto utils = makeUtils();
    // The phone query refuses this pc preview, while the pc query accepts it and rewrites it as a
    // 64×48 JPEG.
    EXPECT_FALSE(utils->isReviewedBackground(m_Preview, api + QStringLiteral("&phone=true")));
    EXPECT_TRUE(utils->isReviewedBackground(m_Preview, api));
    EXPECT_EQ(identify(m_Preview), QStringLiteral("JPEG 64 48"));
    // Known now: the preview as written is accepted as it is.
    EXPECT_TRUE(utils->isReviewedBackground(m_Preview, api));

    QByteArray changed = m_Webp;
    // Flips the lowest bit of the last byte, so the source's md5 no longer matches the index.
    changed[changed.size() - 1] = char(changed.at(changed.size() - 1) ^ 0x01);
    writeFile(m_Source, changed);
    EXPECT_FALSE(utils->isReviewedBackground(m_Preview, api));
    // Refused by the same object that accepted it before and by a new one, so an earlier
    // acceptance does not outlast a changed source.
    EXPECT_FALSE(makeUtils()->isReviewedBackground(m_Preview, api));
}

TEST_F(ReviewTest, PreviewsOutsideTheCacheOrThroughLinksAreNeverReviewed)
{
    const QString api = QStringLiteral("https://127.0.0.1/api");
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QFileInfo(m_Preview).fileName());
    writeFile(outside, QByteArray("preview"));
    writeFile(elsewhere.filePath(QFileInfo(m_Source).fileName()), m_Webp);
    // Copies of the preview and source outside the cache folder are refused even with matching
    // bytes.
    EXPECT_FALSE(makeUtils()->isReviewedBackground(outside, api));

    const QString linkedFolder = elsewhere.filePath(QStringLiteral("cache-link"));
    ASSERT_TRUE(QFile::link(m_Cache.folder(), linkedFolder));
    // A path reaching the cache through a linked folder is refused.
    EXPECT_FALSE(
        makeUtils()->isReviewedBackground(linkedFolder + QLatin1Char('/') + QFileInfo(m_Preview).fileName(), api));

    QFile::remove(m_Preview);
    ASSERT_TRUE(QFile::link(outside, m_Preview));
    // A preview replaced by a link to an outside file is refused, and the link is left in place.
    EXPECT_FALSE(makeUtils()->isReviewedBackground(m_Preview, api));
    EXPECT_TRUE(QFileInfo(m_Preview).isSymLink());
}

TEST_F(ReviewTest, AServicePictureIsExportedAsItsReviewedSource)
{
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("x.jpg"));
    auto utils = makeUtils();
    QSignalSpy saved(utils.get(), &ImageUtils::saveCompleted);
    const QString previewUrl = QUrl::fromLocalFile(m_Preview).toString();
    // Preparing a reviewed export succeeds without emitting anything.
    ASSERT_TRUE(utils->prepareBackgroundExport(previewUrl));
    EXPECT_TRUE(saved.isEmpty());
    // The export URL of the preview is its source's URL.
    EXPECT_EQ(utils->backgroundExportUrl(previewUrl), QUrl::fromLocalFile(m_Source).toString());
    utils->saveImageToFile(previewUrl, QUrl::fromLocalFile(chosen));
    // Checked without waiting: this save reports synchronously.
    ASSERT_EQ(saved.count(), 1);
    const QString written = target.filePath(QStringLiteral("x.webp"));
    EXPECT_EQ(saved.at(0).at(0).toBool(), true);
    EXPECT_EQ(saved.at(0).at(1).toString(), written);
    EXPECT_EQ(readFile(written), m_Webp);
    // The chosen x.jpg becomes x.webp, the source's own suffix, with the source's exact bytes; the
    // chosen name is never created.
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

TEST_F(ReviewTest, ExportRefusesChangedSourcesAndFilesTheUserNeverChose)
{
    auto utils = makeUtils();
    QSignalSpy saved(utils.get(), &ImageUtils::saveCompleted);
    const QString previewUrl = QUrl::fromLocalFile(m_Preview).toString();

    // No URL: nothing to say.
    EXPECT_FALSE(utils->prepareBackgroundExport(QString()));
    EXPECT_TRUE(saved.isEmpty());

    // The name the picture would take exists already and was never chosen.
    QTemporaryDir target;
    const QString existing = target.filePath(QStringLiteral("x.webp"));
    writeFile(existing, QByteArray("keep me"));
    ASSERT_TRUE(utils->prepareBackgroundExport(previewUrl));
    utils->saveImageToFile(previewUrl, QUrl::fromLocalFile(target.filePath(QStringLiteral("x.jpg"))));
    ASSERT_EQ(saved.count(), 1);
    // x.webp exists and was never chosen, so the save fails and keeps that file's contents.
    EXPECT_EQ(saved.at(0).at(0).toBool(), false);
    EXPECT_EQ(saved.at(0).at(1).toString(), QStringLiteral("Unable to write file"));
    EXPECT_EQ(readFile(existing), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("x.jpg"))));

    // A source changed on disk: refused, and said so before the answer.
    QByteArray changed = m_Webp;
    // Flips one bit of byte 20, so the source's md5 no longer matches.
    changed[20] = char(changed.at(20) ^ 0x01);
    writeFile(m_Source, changed);
    bool reportedFirst = false;
    // Set when saveCompleted fires; checked right after prepare returns, it shows the refusal was
    // reported during the call.
    QObject::connect(utils.get(), &ImageUtils::saveCompleted, [&reportedFirst] { reportedFirst = true; });
    EXPECT_FALSE(utils->prepareBackgroundExport(previewUrl));
    EXPECT_TRUE(reportedFirst);
    ASSERT_EQ(saved.count(), 2);
    // Second report overall; the first came from the failed save above.
    EXPECT_EQ(saved.at(1).at(1).toString(), kNoLongerAvailable);
}

// The suffix a saved file's first bytes call for.
QString suffixOfMagic(const QByteArray& bytes)
{
    // PNG and JPEG signatures only; any other start gives an empty string.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return QStringLiteral("png");
    }
    if (bytes.startsWith("\xff\xd8\xff")) {
        return QStringLiteral("jpg");
    }
    return QString();
}

TEST(ImageUtilsExportTest, OtherPicturesAreCopiedByteForByteUnderTheirOwnFormatsSuffix)
{
    struct Case {
        const char* format;
        const char* chosenName;
        const char* savedName;
    } cases[] = {
        {"PNG", "saved-bg.jpg", "saved-bg.png"}, {"PNG", "copy.jpeg", "copy.png"}, {"PNG", "copy.png", "copy.png"},
        {"JPEG", "copy.jpeg", "copy.jpeg"},      {"JPEG", "copy.JPG", "copy.JPG"}, {"JPEG", "copy.png", "copy.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " chosen as " + c.chosenName);
        QTemporaryDir dir;
        const QByteArray picture = pillowPicture(QString::fromLatin1(c.format), 16, 16);
        const QString local = dir.filePath(QStringLiteral("wallpaper.") + QString::fromLatin1(c.format).toLower());
        writeFile(local, picture);
        const QString localUrl = QUrl::fromLocalFile(local).toString();
        const QString chosen = dir.filePath(QString::fromLatin1(c.chosenName));
        const QString expected = dir.filePath(QString::fromLatin1(c.savedName));

        ImageUtils utils;
        QSignalSpy saved(&utils, &ImageUtils::saveCompleted);
        ASSERT_TRUE(utils.prepareBackgroundExport(localUrl));
        EXPECT_EQ(utils.backgroundExportUrl(localUrl), localUrl);
        utils.saveImageToFile(localUrl, QUrl::fromLocalFile(chosen));
        ASSERT_TRUE(saved.wait(10000));
        EXPECT_EQ(saved.at(0).at(0).toBool(), true);
        EXPECT_EQ(saved.at(0).at(1).toString(), expected);
        EXPECT_EQ(readFile(expected), picture);
        const QString suffix = QFileInfo(expected).suffix().toLower();
        // A jpeg suffix is compared as jpg.
        EXPECT_EQ(suffixOfMagic(readFile(expected)), suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix);
        // The chosen file exists only when it is the saved one.
        EXPECT_EQ(QFileInfo::exists(chosen), chosen == expected) << "nothing written under the mismatching name";
    }
}

// A name the user did not choose is never replaced: the mismatching save fails.
TEST(ImageUtilsExportTest, AnotherFileUnderTheOwnSuffixIsKept)
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("wallpaper.png"));
    writeFile(local, pillowPicture(QStringLiteral("PNG"), 16, 16));
    const QString other = dir.filePath(QStringLiteral("copy.png"));
    writeFile(other, QByteArray("the user's other file"));
    const QString localUrl = QUrl::fromLocalFile(local).toString();

    ImageUtils utils;
    QSignalSpy saved(&utils, &ImageUtils::saveCompleted);
    ASSERT_TRUE(utils.prepareBackgroundExport(localUrl));
    // A PNG saved as copy.jpg would go to copy.png, which exists and was not chosen, so the save
    // fails.
    utils.saveImageToFile(localUrl, QUrl::fromLocalFile(dir.filePath(QStringLiteral("copy.jpg"))));
    ASSERT_TRUE(saved.wait(10000));
    EXPECT_EQ(saved.at(0).at(0).toBool(), false);
    EXPECT_EQ(readFile(other), QByteArray("the user's other file"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("copy.jpg"))));
}

// A read-only target folder: a read-only bind mount in a mount namespace of
// the test's own (root writes through permission bits).
const char kInMountNamespace[] = "CORVANTIS_BACKGROUND_EXPORT_IN_MOUNTNS";

TEST(ImageUtilsExportTest, AReadOnlyFolderKeepsItsFile)
{
    // The outer test reruns this binary in its own mount namespace with the variable set, running
    // only ImageUtilsInMountNamespace.*.
    if (qEnvironmentVariableIsSet(kInMountNamespace)) {
        GTEST_SKIP() << "runs only outside the namespace";
    }
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a mount namespace";
    }
    const NamespaceRun child =
        runSelfInMountNamespace(kInMountNamespace, QStringLiteral("ImageUtilsInMountNamespace.*"), 120000);
    if (!child.available) {
        GTEST_SKIP() << "mount namespaces are not available here";
    }
    ASSERT_TRUE(child.finished) << child.output.toStdString();
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    // Output must show no skip, so an inner test that skipped cannot pass unnoticed.
    EXPECT_FALSE(child.output.contains("[  SKIPPED ]")) << child.output.toStdString();
}

TEST(ImageUtilsInMountNamespace, ReadOnlyTarget)
{
    // Runs only in the child made by AReadOnlyFolderKeepsItsFile.
    if (!qEnvironmentVariableIsSet(kInMountNamespace)) {
        GTEST_SKIP() << "runs only inside the namespace made by ImageUtilsExportTest";
    }
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    const QString existing = folder + QStringLiteral("/wallpaper.png");
    writeFile(existing, QByteArray("the file the user replaces"));
    const QString local = dir.filePath(QStringLiteral("source.png"));
    writeFile(local, pillowPicture(QStringLiteral("PNG"), 16, 16));
    // Binds the folder onto itself and remounts it read-only, which blocks writes even for root.
    const ToolResult bound = runTool(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder});
    ASSERT_EQ(bound.exitCode, 0) << bound.output.toStdString();
    const ToolResult readOnly =
        runTool(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder});
    ASSERT_EQ(readOnly.exitCode, 0) << readOnly.output.toStdString();

    ImageUtils utils;
    QSignalSpy saved(&utils, &ImageUtils::saveCompleted);
    const QString localUrl = QUrl::fromLocalFile(local).toString();
    ASSERT_TRUE(utils.prepareBackgroundExport(localUrl));
    // Saving over an existing file in the read-only folder fails, and the file keeps its contents.
    utils.saveImageToFile(localUrl, QUrl::fromLocalFile(existing));
    ASSERT_TRUE(saved.wait(10000));
    EXPECT_EQ(saved.at(0).at(0).toBool(), false);
    EXPECT_EQ(saved.at(0).at(1).toString(), QStringLiteral("Unable to write file"));
    EXPECT_EQ(readFile(existing), QByteArray("the file the user replaces"));
    // Removes the mount before the temporary folder is deleted.
    runTool(QStringLiteral("umount"), {folder});
}

TEST(ImageUtilsExportTest, AnExportFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("blocker")), QByteArray("a file, not a folder"));
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString userDirs = config + QStringLiteral("/user-dirs.dirs");
    // The pictures folder named in user-dirs.dirs lies beneath a regular file, so it cannot be
    // created.
    writeFile(userDirs, "XDG_PICTURES_DIR=\"" + home.filePath(QStringLiteral("blocker/pictures")).toUtf8() + "\"\n");
    ImageUtils utils;
    QSignalSpy saved(&utils, &ImageUtils::saveCompleted);
    // The failure gives an empty directory and one saveCompleted carrying the message.
    EXPECT_TRUE(utils.backgroundExportDirectory().isEmpty());
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(1).toString(), QStringLiteral("Unable to create the background export directory"));
    // Removes the file so later tests see the default pictures folder.
    QFile::remove(userDirs);
}

} // namespace
