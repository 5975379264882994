// The update checker against release documents served by a local HTTPS
// fixture host: version rules, the package choice, the request it sends, and
// how a check ends when the server misbehaves.
#include "updates/autoupdatechecker.h"
#include "updates/releasedocument.h"

#include "logcapture.h"
#include "paths/apppaths.h"
#include "scopedenvironment.h"
#include "testfiles.h"
#include "trustedfixturetest.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kDigest = QStringLiteral("sha256:") + QString(64, QLatin1Char('a'));

QByteArray release(const QString& tag, const QString& extraMembers = QString())
{
    return QStringLiteral(R"({"tag_name": "%1", "html_url": "https://example.org/releases/tag/%1"%2})")
        .arg(tag, extraMembers)
        .toUtf8();
}

QJsonObject releaseObject(const QString& members)
{
    return QJsonDocument::fromJson(QStringLiteral("{%1}").arg(members).toUtf8()).object();
}

QString asset(const QString& name, const QString& url, const QString& digest = QString())
{
    QString text = QStringLiteral(R"({"name": "%1", "browser_download_url": "%2")").arg(name, url);
    if (!digest.isEmpty()) {
        text += QStringLiteral(R"(, "digest": "%1")").arg(digest);
    }
    return text + QLatin1Char('}');
}

// What one check reported.
struct CheckRecord {
    int started = 0;
    QList<bool> finished;
    int failed = 0;
    QList<QStringList> available;
};

class CheckerTest : public TrustedFixtureTest
{
protected:
    void SetUp() override { AppPaths::initialize(true, m_Install.path()); }
    void TearDown() override { AppPaths::initialize(true, m_PreviousBase); }

    // A server answering every request with the current m_Response.
    void startServer()
    {
        m_Host = std::make_unique<FixtureHost>([this](const QByteArray&) { return m_Response; }, s_Trusted->cert,
                                               s_Trusted->key);
    }

    AutoUpdateChecker::Options options(const QString& buildVersion = QStringLiteral("1.4.2")) const
    {
        AutoUpdateChecker::Options options;
        options.location = {QStringLiteral("https://127.0.0.1:%1").arg(m_Host->port()), QStringLiteral("owner"),
                            QStringLiteral("repo")};
        options.buildVersion = buildVersion;
        return options;
    }

    static void watch(AutoUpdateChecker& checker, CheckRecord& record)
    {
        QObject::connect(&checker, &AutoUpdateChecker::onUpdateCheckStarted, [&record] { record.started++; });
        QObject::connect(&checker, &AutoUpdateChecker::onUpdateCheckFinished,
                         [&record](bool available) { record.finished << available; });
        QObject::connect(&checker, &AutoUpdateChecker::onUpdateCheckFailed, [&record] { record.failed++; });
        QObject::connect(&checker, &AutoUpdateChecker::onUpdateAvailable,
                         [&record](const QString& version, const QString& url) {
                             record.available << QStringList{version, url};
                         });
    }

    // One whole check; false when it did not start or did not end in time.
    static bool runCheck(AutoUpdateChecker& checker, CheckRecord& record, int timeoutMs = 20000)
    {
        const qsizetype endedBefore = record.finished.size() + record.failed;
        return checker.checkForUpdates() &&
               QTest::qWaitFor([&] { return record.finished.size() + record.failed > endedBefore; }, timeoutMs);
    }

    QString m_PreviousBase = AppPaths::baseDirectory();
    QTemporaryDir m_Install;
    FixtureResponse m_Response;
    std::unique_ptr<FixtureHost> m_Host;
};

} // namespace

TEST(UpdateVersions, NormalisingTable)
{
    const struct {
        const char* text;
        QVersionNumber version;
    } cases[] = {
        {"v6.6.0", QVersionNumber(6, 6, 0)},
        {" 6.6.1-rc.2+build7 ", QVersionNumber(6, 6, 1)},
        {"V7.0+meta", QVersionNumber(7, 0)},
        {"1.4.2-3.g5e1f9a07", QVersionNumber(1, 4, 2)},
        {"release-6.6", QVersionNumber()},
        {"vv6.6", QVersionNumber()},
        {"", QVersionNumber()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normaliseVersionText(QString::fromLatin1(c.text)), c.version) << c.text;
    }
}

TEST(UpdateAssets, ChoiceTable)
{
    const QString portableX64 = asset(QStringLiteral("Corvantis-Rquin-Portable-x64-6.6.0.zip"),
                                      QStringLiteral("https://dl.example.org/p.zip"), kDigest);
    const QString setup = asset(QStringLiteral("Corvantis-Rquin-Setup-6.6.0.exe"),
                                QStringLiteral("https://dl.example.org/s.exe"), kDigest);
    const QString page = QStringLiteral(R"("html_url": "https://example.org/releases/tag/v6.6.0")");
    const struct {
        const char* what;
        QString members;
        InstallationKind kind;
        QString url;
        QString digest;
    } cases[] = {
        {"portable picks the first fitting asset",
         QStringLiteral(R"("assets": [%1, %2, {"name": "Corvantis-Rquin-Portable-x64-7.zip", )"
                        R"("browser_download_url": "https://dl.example.org/later.zip"}], %3)")
             .arg(setup, portableX64, page),
         InstallationKind::Portable, QStringLiteral("https://dl.example.org/p.zip"), kDigest},
        {"older name, any case",
         QStringLiteral(R"("assets": [%1], %2)")
             .arg(asset(QStringLiteral("corvantisportable-X64-6.6.0.ZIP"),
                        QStringLiteral("https://dl.example.org/o.zip")),
                  page),
         InstallationKind::Portable, QStringLiteral("https://dl.example.org/o.zip"), QString()},
        {"other architecture",
         QStringLiteral(R"("assets": [%1], %2)")
             .arg(asset(QStringLiteral("Corvantis-Rquin-Portable-arm64-6.6.0.zip"),
                        QStringLiteral("https://dl.example.org/a.zip"), kDigest),
                  page),
         InstallationKind::Portable, QStringLiteral("https://example.org/releases/tag/v6.6.0"), QString()},
        {"installed build without a setup asset",
         QStringLiteral(R"("assets": [%1, 7, "x"], %2)").arg(portableX64, page), InstallationKind::Installed,
         QStringLiteral("https://example.org/releases/tag/v6.6.0"), QString()},
        {"installed build with a setup asset",
         QStringLiteral(R"("assets": [%1, %2], %3)").arg(portableX64, setup, page), InstallationKind::Installed,
         QStringLiteral("https://dl.example.org/s.exe"), kDigest},
        {"http download address does not fit",
         QStringLiteral(R"("assets": [%1], %2)")
             .arg(asset(QStringLiteral("Corvantis-Rquin-Portable-x64-6.6.0.zip"),
                        QStringLiteral("http://dl.example.org/p.zip"), kDigest),
                  page),
         InstallationKind::Portable, QStringLiteral("https://example.org/releases/tag/v6.6.0"), QString()},
        {"http release page counts as missing",
         QStringLiteral(R"("assets": "none", "html_url": "http://example.org/releases/tag/v6.6.0")"),
         InstallationKind::Portable, QString(), QString()},
        {"no assets and no page", QString(), InstallationKind::Installed, QString(), QString()},
    };
    for (const auto& c : cases) {
        const PackageChoice choice = choosePackage(releaseObject(c.members), c.kind, QStringLiteral("x64"));
        EXPECT_EQ(choice.url, c.url) << c.what;
        EXPECT_EQ(choice.digest, c.digest) << c.what;
    }
}

TEST_F(CheckerTest, OutcomeTable)
{
    startServer();
    const struct {
        const char* what;
        QByteArray body;
        bool failed;
        bool announced;
        const char* log;
    } cases[] = {
        {"same version", release(QStringLiteral("v1.4.2")), false, false, "Current version matches latest release"},
        {"trailing zero", release(QStringLiteral("1.4.2.0")), false, false, "Current version matches latest release"},
        {"older release", release(QStringLiteral("v1.4.1")), false, false,
         "Current version is newer than latest release"},
        {"numeric segments", release(QStringLiteral("v1.4.10")), false, true, "Update available: v1.4.10"},
        {"suffix cut", release(QStringLiteral("v1.5.0-beta")), false, true, "Update available: v1.5.0-beta"},
        {"prerelease", release(QStringLiteral("v1.5.0-beta"), QStringLiteral(R"(, "prerelease": true)")), false, false,
         "pre-release or draft, skipping"},
        {"draft", release(QStringLiteral("v2.0.0"), QStringLiteral(R"(, "draft": true)")), false, false,
         "pre-release or draft, skipping"},
        {"one segment", release(QStringLiteral("6")), true, false, "Invalid release version: 1.4.2 6"},
        {"missing tag", QByteArray(R"({"html_url": "https://example.org/"})"), true, false,
         "GitHub release missing tag_name"},
        {"malformed JSON", QByteArray(R"({"tag_name": )"), true, false, "GitHub release response malformed:"},
        {"JSON array", QByteArray(R"([{"tag_name": "v9.0"}])"), true, false,
         "GitHub release response is not a JSON object"},
    };
    for (const auto& c : cases) {
        m_Response.body = c.body;
        m_Response.contentType = "application/json";
        AutoUpdateChecker checker(options());
        CheckRecord record;
        watch(checker, record);
        LogCapture log;
        ASSERT_TRUE(runCheck(checker, record)) << c.what;
        EXPECT_EQ(record.started, 1) << c.what;
        EXPECT_EQ(record.failed, c.failed ? 1 : 0) << c.what;
        EXPECT_EQ(record.finished, c.failed ? QList<bool>() : QList<bool>{c.announced}) << c.what;
        EXPECT_EQ(record.available.size(), c.announced ? 1 : 0) << c.what;
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.log))) << c.what << "\n"
                                                            << log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(CheckerTest, RequestShapeAndTheInProgressGuard)
{
    m_Response.body = release(QStringLiteral("v1.4.10"));
    m_Response.pieceBytes = 16;
    m_Response.pieceIntervalMs = 20;
    startServer();
    AutoUpdateChecker checker(options(QStringLiteral("1.4.2-3.gabc")));
    CheckRecord record;
    watch(checker, record);
    ASSERT_TRUE(checker.checkForUpdates());
    // A second check while one runs changes nothing.
    EXPECT_FALSE(checker.checkForUpdates());
    EXPECT_EQ(record.started, 1);
    QSignalSpy finished(&checker, &AutoUpdateChecker::onUpdateCheckFinished);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(record.finished, QList<bool>{true});
    ASSERT_EQ(record.available.size(), 1);
    EXPECT_EQ(record.available[0],
              (QStringList{QStringLiteral("v1.4.10"), QStringLiteral("https://example.org/releases/tag/v1.4.10")}));

    ASSERT_EQ(m_Host->requests().size(), 1);
    const FixtureRequest& request = m_Host->requests()[0];
    EXPECT_EQ(request.target, QByteArray("/repos/owner/repo/releases/latest"));
    EXPECT_TRUE(request.headers.contains("User-Agent: Corvantis/1.4.2-3.gabc\r\n")) << request.headers.toStdString();
    EXPECT_TRUE(request.headers.contains("Accept: application/vnd.github+json\r\n")) << request.headers.toStdString();
}

TEST_F(CheckerTest, SilentServerEndsOnceAndANewCheckIsAccepted)
{
    m_Response.reply = false;
    startServer();
    AutoUpdateChecker::Options silent = options();
    silent.timeoutMs = 1000;
    AutoUpdateChecker checker(silent);
    CheckRecord record;
    watch(checker, record);
    LogCapture log;
    ASSERT_TRUE(checker.checkForUpdates());
    QSignalSpy failed(&checker, &AutoUpdateChecker::onUpdateCheckFailed);
    ASSERT_TRUE(failed.wait(20000));
    // No second report comes from whichever of the two time-outs fired later.
    QSignalSpy again(&checker, &AutoUpdateChecker::onUpdateCheckFailed);
    QSignalSpy startedAgain(&checker, &AutoUpdateChecker::onUpdateCheckStarted);
    m_Response = FixtureResponse();
    m_Response.body = release(QStringLiteral("v1.4.2"));
    ASSERT_TRUE(checker.checkForUpdates());
    QSignalSpy finished(&checker, &AutoUpdateChecker::onUpdateCheckFinished);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(again.count(), 0);
    EXPECT_EQ(record.failed, 1);
    EXPECT_EQ(record.finished, QList<bool>{false});
    EXPECT_EQ(startedAgain.count(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Update check")));
}

TEST_F(CheckerTest, RedirectToHttpFails)
{
    m_Response.status = 302;
    m_Response.extraHeaders = "Location: http://127.0.0.1:9/repos/owner/repo/releases/latest\r\n";
    startServer();
    AutoUpdateChecker checker(options());
    CheckRecord record;
    watch(checker, record);
    ASSERT_TRUE(runCheck(checker, record));
    EXPECT_EQ(record.failed, 1);
    EXPECT_TRUE(record.finished.isEmpty());
}

TEST_F(CheckerTest, LocalOnlyNeverAsksTheProductLocation)
{
    ScopedEnvironment localOnly("CORVANTIS_LOCAL_ONLY", "1");
    AutoUpdateChecker::Options product;
    product.location = ReleaseLocation::product();
    AutoUpdateChecker checker(product);
    CheckRecord record;
    watch(checker, record);
    LogCapture log;
    EXPECT_TRUE(checker.checkForUpdates());
    EXPECT_EQ(record.started, 1);
    EXPECT_EQ(record.failed, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("CORVANTIS_LOCAL_ONLY")));
    // And the next check is accepted.
    EXPECT_TRUE(checker.checkForUpdates());
    EXPECT_EQ(record.failed, 2);
}

TEST_F(CheckerTest, OnlyTheAnnouncedAddressCarriesItsDigest)
{
    writeFile(QDir(m_Install.path()).filePath(QStringLiteral("portable.dat")), QByteArray());
    const QString arch = packageArchitecture();
    // A fitting portable asset without a digest is still announced.
    m_Response.body =
        release(QStringLiteral("v2.0"), QStringLiteral(R"(, "assets": [%1])")
                                            .arg(asset(QStringLiteral("Corvantis-Rquin-Portable-%1-2.0.zip").arg(arch),
                                                       QStringLiteral("https://127.0.0.1:1/p.zip"))));
    startServer();
    AutoUpdateChecker checker(options());
    CheckRecord record;
    watch(checker, record);
    ASSERT_TRUE(runCheck(checker, record));
    ASSERT_EQ(record.available.size(), 1);
    EXPECT_EQ(record.available[0][1], QStringLiteral("https://127.0.0.1:1/p.zip"));
    EXPECT_TRUE(checker.supportsInAppUpdate());

    // ... but the installer refuses it, as it refuses any other address.
    QSignalSpy failures(&checker, &AutoUpdateChecker::onPortableUpdateFailed);
    checker.installUpdate(QStringLiteral("https://127.0.0.1:1/p.zip"));
    checker.installUpdate(QStringLiteral("https://127.0.0.1:1/other.zip"));
    ASSERT_EQ(failures.count(), 2);
    for (const QList<QVariant>& failure : failures) {
        EXPECT_EQ(failure[0].toString(), QStringLiteral("The update package has invalid integrity information."));
    }
    EXPECT_EQ(QDir(m_Install.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("portable.dat")});
}

TEST_F(CheckerTest, TheAnnouncedDigestReachesTheInstaller)
{
    writeFile(QDir(m_Install.path()).filePath(QStringLiteral("portable.dat")), QByteArray());
    FixtureResponse package;
    package.body = "not the package the digest names";
    FixtureHost packageHost([package](const QByteArray&) { return package; }, s_Trusted->cert, s_Trusted->key);
    const QString url = QStringLiteral("https://127.0.0.1:%1/p.zip").arg(packageHost.port());
    m_Response.body =
        release(QStringLiteral("v2.0"),
                QStringLiteral(R"(, "assets": [%1])")
                    .arg(asset(QStringLiteral("Corvantis-Rquin-Portable-%1-2.0.zip").arg(packageArchitecture()), url,
                               kDigest)));
    startServer();
    AutoUpdateChecker checker(options());
    CheckRecord record;
    watch(checker, record);
    ASSERT_TRUE(runCheck(checker, record));
    QSignalSpy failures(&checker, &AutoUpdateChecker::onPortableUpdateFailed);
    QSignalSpy statuses(&checker, &AutoUpdateChecker::onPortableUpdateStatusChanged);
    checker.installUpdate(url);
    ASSERT_TRUE(failures.wait(20000));
    // Downloaded and compared with the announced digest.
    EXPECT_EQ(failures[0][0].toString(), QStringLiteral("The downloaded update package failed its integrity check."));
    EXPECT_EQ(statuses[0][0].toString(), QStringLiteral("Downloading update..."));
    EXPECT_EQ(packageHost.requests().size(), 1);
}
