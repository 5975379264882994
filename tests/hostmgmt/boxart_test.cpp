// The box-art cache against a local test host: what is downloaded, how it
// is stored (always PNG), when the placeholder stands in, and that nothing
// is written when the host is not the pinned one.
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostmgmt/boxartmanager.h"
#include "hostmgmttest.h"
#include "paths/apppaths.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

NvApp appOf(int id, bool collector = false)
{
    NvApp app;
    app.id = id;
    app.name = QStringLiteral("App %1").arg(id);
    app.appCollectorGame = collector;
    return app;
}

bool isPngFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

class BoxArtCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
        // A JPEG cover, and covers of the placeholder sizes and next to them.
        QImage jpeg(320, 480, QImage::Format_RGB32);
        jpeg.fill(QColor(200, 60, 30));
        const QString jpegPath = m_Files.filePath(QStringLiteral("cover.jpg"));
        ASSERT_TRUE(jpeg.save(jpegPath, "JPG"));
        auto sized = [](int id, int width, int height, bool collector = false) {
            return QJsonObject{{QStringLiteral("id"), id},
                               {QStringLiteral("title"), QStringLiteral("App %1").arg(id)},
                               {QStringLiteral("app_collector"), collector},
                               {QStringLiteral("boxart_width"), width},
                               {QStringLiteral("boxart_height"), height}};
        };
        const QJsonArray apps{sized(1, 300, 400),
                              QJsonObject{{QStringLiteral("id"), 2},
                                          {QStringLiteral("title"), QStringLiteral("Jpeg")},
                                          {QStringLiteral("boxart"), jpegPath}},
                              sized(3, 628, 888),
                              sized(4, 628, 888, true),
                              sized(5, 629, 888),
                              sized(6, 130, 181),
                              sized(7, 200, 266),
                              QJsonObject{{QStringLiteral("id"), 8},
                                          {QStringLiteral("title"), QStringLiteral("Bitmap")},
                                          {QStringLiteral("boxart"), m_Files.filePath(QStringLiteral("cover.bmp"))}},
                              QJsonObject{{QStringLiteral("id"), 9},
                                          {QStringLiteral("title"), QStringLiteral("Portable pixmap")},
                                          {QStringLiteral("boxart"), m_Files.filePath(QStringLiteral("cover.ppm"))}},
                              QJsonObject{{QStringLiteral("id"), 10},
                                          {QStringLiteral("title"), QStringLiteral("Huge")},
                                          {QStringLiteral("boxart"), m_Files.filePath(QStringLiteral("huge.png"))}}};
        // Pictures Qt reads that no host sends, and a PNG wider than any
        // cover (one bit per pixel, so that the file itself stays small).
        ASSERT_TRUE(jpeg.save(m_Files.filePath(QStringLiteral("cover.bmp")), "BMP"));
        ASSERT_TRUE(jpeg.save(m_Files.filePath(QStringLiteral("cover.ppm")), "PPM"));
        QImage huge(5000, 64, QImage::Format_Mono);
        huge.fill(1);
        ASSERT_TRUE(huge.save(m_Files.filePath(QStringLiteral("huge.png")), "PNG"));
        const QString scenario = m_Files.filePath(QStringLiteral("scenario.json"));
        writeFile(scenario, QJsonDocument(QJsonObject{{QStringLiteral("apps"), apps}}).toJson());

        // A host of its own, so that tests of one process never share a folder.
        m_Options.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_Options.stateDir = m_State.path();
        m_Options.pairedWithUs = true;
        m_Options.scenarioFile = scenario;
    }

    void startHost()
    {
        m_Host = std::make_unique<TestHostProcess>(m_Options);
        ASSERT_TRUE(m_Host->started());
        m_Record.uuid = m_Host->uuid();
        m_Record.name = QStringLiteral("Den");
        m_Record.activeAddress = m_Host->address();
        m_Record.activeHttpsPort = m_Host->httpsPort();
        m_Record.serverCert = m_Host->cert();
    }

    // Where the cache keeps the cover of appOf(appId).
    QString cachePath(int appId)
    {
        BoxArtManager paths;
        return paths.filePathForBoxArt(&m_Record, appOf(appId));
    }

    // A scenario of one app with a cover of one colour.
    QString coverScenario(const QString& name, int appId, const QString& title, const QColor& colour)
    {
        QImage cover(300, 400, QImage::Format_RGB32);
        cover.fill(colour);
        const QString coverPath = m_Files.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(cover.save(coverPath, "PNG"));
        const QJsonArray apps{QJsonObject{
            {QStringLiteral("id"), appId}, {QStringLiteral("title"), title}, {QStringLiteral("boxart"), coverPath}}};
        const QString scenario = m_Files.filePath(name + QStringLiteral(".json"));
        writeFile(scenario, QJsonDocument(QJsonObject{{QStringLiteral("apps"), apps}}).toJson());
        return scenario;
    }

    // Looks the app up and waits for the download's signal.
    QUrl fetch(BoxArtManager& boxArt, const NvApp& app)
    {
        QSignalSpy loaded(&boxArt, &BoxArtManager::boxArtLoadComplete);
        EXPECT_EQ(boxArt.lookupBoxArt(&m_Record, app), BoxArtManager::placeholderUrl());
        if (!waitFor([&] { return loaded.size() == 1; })) {
            return QUrl();
        }
        return loaded[0][2].toUrl();
    }

    QTemporaryDir m_Files;
    QTemporaryDir m_State;
    TestHostOptions m_Options;
    std::unique_ptr<TestHostProcess> m_Host;
    NvComputer m_Record;
};

TEST_F(BoxArtCacheTest, FirstVisitDownloadsOnceAndLaterLookupsHitTheCache)
{
    startHost();
    BoxArtManager boxArt;
    const QUrl url = fetch(boxArt, appOf(1));
    EXPECT_EQ(url, QUrl::fromLocalFile(cachePath(1)));
    EXPECT_TRUE(isPngFile(cachePath(1)));
    EXPECT_EQ(QImageReader(cachePath(1)).size(), QSize(300, 400));

    EXPECT_EQ(boxArt.lookupBoxArt(&m_Record, appOf(1)), url);
    EXPECT_TRUE(m_Host->waitForResponses(QStringLiteral("/appasset"), 1));
    EXPECT_EQ(m_Host->answered(QStringLiteral("/appasset")), 1);
}

TEST_F(BoxArtCacheTest, JpegFromTheHostIsCachedAsPng)
{
    startHost();
    BoxArtManager boxArt;
    EXPECT_EQ(fetch(boxArt, appOf(2)), QUrl::fromLocalFile(cachePath(2)));
    EXPECT_TRUE(isPngFile(cachePath(2)));
    EXPECT_EQ(QImageReader(cachePath(2)).size(), QSize(320, 480));
}

TEST_F(BoxArtCacheTest, PlaceholderSizedArtGivesTheProgramsPlaceholder)
{
    startHost();
    BoxArtManager boxArt;
    struct Case {
        int appId;
        bool collector;
        bool placeholder;
    };
    for (const Case& c : {Case{3, false, true}, Case{4, true, false}, Case{5, false, false}, Case{6, false, false},
                          Case{7, false, true}}) {
        SCOPED_TRACE(c.appId);
        const NvApp app = appOf(c.appId, c.collector);
        const QUrl expected = c.placeholder ? BoxArtManager::placeholderUrl() : QUrl::fromLocalFile(cachePath(c.appId));
        EXPECT_EQ(fetch(boxArt, app), expected);
        // The file stays on disk either way, and lookups agree with the download.
        EXPECT_TRUE(isPngFile(cachePath(c.appId)));
        EXPECT_EQ(boxArt.lookupBoxArt(&m_Record, app), expected);
    }
    // A new manager reads the sizes from the files.
    BoxArtManager fresh;
    EXPECT_EQ(fresh.lookupBoxArt(&m_Record, appOf(3)), BoxArtManager::placeholderUrl());
    EXPECT_EQ(fresh.lookupBoxArt(&m_Record, appOf(5)), QUrl::fromLocalFile(cachePath(5)));
    EXPECT_TRUE(m_Host->waitForResponses(QStringLiteral("/appasset"), 5));
    EXPECT_EQ(m_Host->answered(QStringLiteral("/appasset")), 5);
}

TEST_F(BoxArtCacheTest, EmptyCacheFileIsAMissAndIsReplaced)
{
    startHost();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cachePath(1)).path()));
    writeFile(cachePath(1), QByteArray());
    BoxArtManager boxArt;
    EXPECT_EQ(fetch(boxArt, appOf(1)), QUrl::fromLocalFile(cachePath(1)));
    EXPECT_TRUE(isPngFile(cachePath(1)));
}

TEST_F(BoxArtCacheTest, ArtOtherThanPngOrJpegOrLargerThanACoverIsNotCached)
{
    startHost();
    BoxArtManager boxArt;
    for (int appId : {8, 9, 10}) {
        SCOPED_TRACE(appId);
        EXPECT_EQ(boxArt.lookupBoxArt(&m_Record, appOf(appId)), BoxArtManager::placeholderUrl());
        boxArt.waitForDownloads();
        EXPECT_FALSE(QFileInfo::exists(cachePath(appId)));
    }
    // Each was asked for twice: the download and its one retry.
    EXPECT_TRUE(m_Host->waitForResponses(QStringLiteral("/appasset"), 6));
    EXPECT_EQ(m_Host->answered(QStringLiteral("/appasset")), 6);
}

TEST_F(BoxArtCacheTest, CacheFileThatIsNotACoverIsAMissAndIsReplaced)
{
    startHost();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cachePath(1)).path()));
    ASSERT_TRUE(QFile::copy(m_Files.filePath(QStringLiteral("cover.bmp")), cachePath(1)));
    ASSERT_TRUE(QFile::copy(m_Files.filePath(QStringLiteral("huge.png")), cachePath(4)));
    BoxArtManager boxArt;
    EXPECT_EQ(fetch(boxArt, appOf(1)), QUrl::fromLocalFile(cachePath(1)));
    EXPECT_EQ(fetch(boxArt, appOf(4, true)), QUrl::fromLocalFile(cachePath(4)));
    EXPECT_TRUE(isPngFile(cachePath(1)));
    EXPECT_EQ(QImageReader(cachePath(1)).size(), QSize(300, 400));
    EXPECT_EQ(QImageReader(cachePath(4)).size(), QSize(628, 888));
}

TEST_F(BoxArtCacheTest, OverlappingDownloadsOfOneAppLeaveAWholePicture)
{
    startHost();
    {
        BoxArtManager boxArt;
        for (int i = 0; i < 6; i++) {
            boxArt.lookupBoxArt(&m_Record, appOf(2));
        }
        boxArt.waitForDownloads();
    }
    EXPECT_EQ(QImageReader(cachePath(2)).size(), QSize(320, 480));
    EXPECT_TRUE(QDir(QFileInfo(cachePath(2)).path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot) ==
                QStringList{QFileInfo(cachePath(2)).fileName()});
}

// A host that reuses an app id for another app: the cover of the app that
// had the id before is never shown for the new one, and a cover cached under
// the id alone (which app it showed is unknown) is dropped, not shown.
TEST_F(BoxArtCacheTest, IdReusedForAnotherAppNeverShowsTheOldCover)
{
    auto colourOf = [](const QUrl& url) { return QImage(url.toLocalFile()).pixelColor(150, 200); };
    NvApp racer;
    racer.id = 9;
    racer.name = QStringLiteral("Racer");
    NvApp painter = racer;
    painter.name = QStringLiteral("Painter");

    m_Options.scenarioFile = coverScenario(QStringLiteral("racer"), 9, racer.name, Qt::red);
    startHost();
    // What an earlier version left: the id alone names the file.
    const QString legacy = QFileInfo(cachePath(9)).dir().filePath(QStringLiteral("9.png"));
    QImage stale(300, 400, QImage::Format_RGB32);
    stale.fill(Qt::green);
    ASSERT_TRUE(stale.save(legacy, "PNG"));

    QUrl racerCover;
    {
        BoxArtManager boxArt;
        racerCover = fetch(boxArt, racer);
        ASSERT_TRUE(racerCover.isLocalFile()) << racerCover.toString().toStdString();
        EXPECT_EQ(colourOf(racerCover), QColor(Qt::red));
        EXPECT_FALSE(QFileInfo::exists(legacy));
    }

    // The host now lists another app under the same id.
    m_Host.reset();
    m_Options.scenarioFile = coverScenario(QStringLiteral("painter"), 9, painter.name, Qt::blue);
    startHost();
    BoxArtManager boxArt;
    const QUrl painterCover = fetch(boxArt, painter);
    ASSERT_TRUE(painterCover.isLocalFile()) << painterCover.toString().toStdString();
    EXPECT_NE(painterCover, racerCover);
    EXPECT_EQ(colourOf(painterCover), QColor(Qt::blue));
    EXPECT_EQ(boxArt.lookupBoxArt(&m_Record, painter), painterCover);
    EXPECT_TRUE(m_Host->waitForResponses(QStringLiteral("/appasset"), 1));
    EXPECT_EQ(m_Host->answered(QStringLiteral("/appasset")), 1);
}

// A host that holds every cover request far longer than the 5 s download
// time-out. The application quitting ends the downloads in flight and they
// are not tried again; the manager going away also ends them, and drops the
// ones still waiting for a pool thread.
TEST_F(BoxArtCacheTest, ShutdownEndsDownloadsInFlightWithoutRetrying)
{
    for (bool applicationQuits : {true, false}) {
        SCOPED_TRACE(applicationQuits);
        m_Options.faults = {QStringLiteral(R"({"kind":"delay","command":"appasset","delay_ms":60000})")};
        startHost();
        auto heldRequests = [this] {
            int count = 0;
            for (const QJsonObject& e : m_Host->events()) {
                count += e[QStringLiteral("event")] == QLatin1String("fault") &&
                         e[QStringLiteral("path")] == QLatin1String("/appasset");
            }
            return count;
        };
        auto boxArt = std::make_unique<BoxArtManager>();
        // The pool runs four at a time: when the manager goes away, two wait.
        const int covers = applicationQuits ? 4 : 6;
        for (int appId = 1; appId <= covers; appId++) {
            boxArt->lookupBoxArt(&m_Record, appOf(appId));
        }
        ASSERT_TRUE(waitFor([&] { return heldRequests() == 4; }));

        QElapsedTimer elapsed;
        elapsed.start();
        if (applicationQuits) {
            emit QCoreApplication::instance()->aboutToQuit({});
            // Every task ends by itself, with no second attempt.
            boxArt->waitForDownloads();
        }
        boxArt.reset();
        // Well inside the download time-out: nothing waited for one.
        EXPECT_LT(elapsed.elapsed(), 2500);

        // Once the host has written its whole log, it shows no other request.
        m_Host->stop();
        EXPECT_EQ(heldRequests(), 4);
        for (int appId = 1; appId <= covers; appId++) {
            EXPECT_FALSE(QFileInfo::exists(cachePath(appId))) << appId;
        }
        m_Host.reset();
    }
}

TEST_F(BoxArtCacheTest, HostOtherThanThePinnedOneGetsNothingWritten)
{
    // Once a host presenting another certificate, once a record pinning another.
    for (bool wrongHostCertificate : {true, false}) {
        SCOPED_TRACE(wrongHostCertificate);
        m_Options.faults.clear();
        if (wrongHostCertificate) {
            m_Options.faults << QStringLiteral(R"({"kind":"wrong_certificate"})");
        }
        startHost();
        if (!wrongHostCertificate) {
            m_Record.serverCert = ClientIdentityStore::instance()->sslCertificate();
        }
        QDir(QFileInfo(cachePath(1)).path()).removeRecursively();
        {
            BoxArtManager boxArt;
            QSignalSpy loaded(&boxArt, &BoxArtManager::boxArtLoadComplete);
            EXPECT_EQ(boxArt.lookupBoxArt(&m_Record, appOf(1)), BoxArtManager::placeholderUrl());
            // Both attempts fail; nothing is signalled.
            EXPECT_TRUE(boxArt.fetchBoxArtFromNetwork(&m_Record, appOf(1)).isEmpty());
            QCoreApplication::processEvents();
            EXPECT_EQ(loaded.size(), 0);
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(QFileInfo::exists(cachePath(1)));
        EXPECT_EQ(m_Host->answered(QStringLiteral("/appasset")), 0);
        m_Host.reset();
    }
}

} // namespace

namespace {

TEST(BoxArtCacheInput, MissingHostGetsThePlaceholderAndNoFolder)
{
    BoxArtManager boxArt;
    const QStringList before = QDir(AppPaths::boxArtCacheDirectory()).entryList(QDir::AllEntries);
    EXPECT_EQ(boxArt.lookupBoxArt(nullptr, appOf(1)), BoxArtManager::placeholderUrl());
    EXPECT_TRUE(boxArt.fetchBoxArtFromNetwork(nullptr, appOf(1)).isEmpty());
    EXPECT_EQ(QDir(AppPaths::boxArtCacheDirectory()).entryList(QDir::AllEntries), before);
}

} // namespace
