// The portable update installer against a real installation folder in a
// temporary directory and a local HTTPS fixture host: every refusal leaves
// the folder as it was, a good package is handed to the real update script,
// which replaces the installation and starts the new program.
#include "updates/portableupdateinstaller.h"

#include "paths/apppaths.h"
#include "peakmemory.h"
#include "pythonzip.h"
#include "selfinnamespace.h"
#include "testfiles.h"
#include "trustedfixturetest.h"
#include "version/corvantisversion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kNotSupported = QStringLiteral("In-app update is not supported for this installation.");
const QString kInvalidUrl = QStringLiteral("The update URL is invalid.");
const QString kNotFound = QStringLiteral("The update package was not found for this release.");
const QString kBadDigest = QStringLiteral("The update package has invalid integrity information.");
const QString kIntegrity = QStringLiteral("The downloaded update package failed its integrity check.");
const QString kInProgress = QStringLiteral("An update is already in progress.");
const QString kNotWritable =
    QStringLiteral("The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with "
                   "sufficient permissions, or download and install the update manually.");

QString sha256Of(const QByteArray& bytes)
{
    return QStringLiteral("sha256:") +
           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The bytes of a zip archive written by Python's zipfile.
QByteArray zipArchive(const QString& statements)
{
    QTemporaryDir dir;
    return readFile(writeZipArchive(dir, statements));
}

// The entries of a folder, sorted.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class PortableInstallerTest : public TrustedFixtureTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Install.isValid());
        AppPaths::initialize(true, m_Install.path());
        writeFile(installPath(QStringLiteral("portable.dat")), QByteArray());
    }

    void TearDown() override { AppPaths::initialize(true, m_PreviousBase); }

    QString installPath(const QString& name) const { return QDir(m_Install.path()).filePath(name); }

    QString urlOf(const FixtureHost& host, const char* path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(host.port()).arg(QLatin1String(path));
    }

    std::unique_ptr<FixtureHost> serve(const FixtureResponse& response)
    {
        return std::make_unique<FixtureHost>([response](const QByteArray&) { return response; }, s_Trusted->cert,
                                             s_Trusted->key);
    }

    QString m_PreviousBase = AppPaths::baseDirectory();
    QTemporaryDir m_Install;
};

struct Outcome {
    QStringList statuses;
    QStringList failures;
};

// Keeps what the installer reports, for as long as the installer lives.
void record(PortableUpdateInstaller& installer, Outcome& outcome)
{
    QObject::connect(&installer, &PortableUpdateInstaller::onPortableUpdateStatusChanged, &installer,
                     [&outcome](const QString& message) { outcome.statuses << message; });
    QObject::connect(&installer, &PortableUpdateInstaller::onPortableUpdateFailed, &installer,
                     [&outcome](const QString& message) { outcome.failures << message; });
}

// The first `sentBytes` of a body of `size` bytes, in pieces; then the
// connection stays open and silent.
FixtureResponse heldPartWay(int size, int sentBytes, int pieceBytes, int pieceIntervalMs)
{
    FixtureResponse response;
    response.body = QByteArray(size, 'z');
    response.bodyBytesSent = sentBytes;
    response.pieceBytes = pieceBytes;
    response.pieceIntervalMs = pieceIntervalMs;
    response.holdOpen = true;
    return response;
}

// Runs one attempt until it fails or hands over to the script (or until the
// time runs out).
Outcome attempt(PortableUpdateInstaller& installer, const QString& url, const QString& digest, int timeoutMs = 20000)
{
    Outcome outcome;
    record(installer, outcome);
    installer.installUpdate(url, digest);
    // The caller judges what arrived in time.
    (void)QTest::qWaitFor(
        [&outcome] {
            return !outcome.failures.isEmpty() ||
                   outcome.statuses.contains(QStringLiteral("Installing update and restarting Corvantis..."));
        },
        timeoutMs);
    QObject::disconnect(&installer, nullptr, &installer, nullptr);
    return outcome;
}

} // namespace

TEST_F(PortableInstallerTest, DigestsAreCheckedBeforeAnythingIsWritten)
{
    FixtureResponse missing;
    missing.status = 404;
    auto host = serve(missing);
    const QString url = urlOf(*host, "/Corvantis-Rquin-Portable-x64-6.6.0.zip");
    const QString hex64 = QString(64, QLatin1Char('A'));
    struct Case {
        QString digest;
        bool accepted;
    };
    const Case cases[] = {
        {QStringLiteral("SHA256:") + hex64, true},
        {QStringLiteral("sha256:") + hex64.left(63), false},
        {QStringLiteral("sha256:") + hex64 + QLatin1Char('A'), false},
        {QStringLiteral("sha256:") + hex64.left(63) + QLatin1Char('g'), false},
        {QString(), false},
        {QStringLiteral("sha256:"), false},
    };
    for (const Case& c : cases) {
        PortableUpdateInstaller installer;
        const Outcome outcome = attempt(installer, url, c.digest);
        ASSERT_EQ(outcome.failures.size(), 1) << c.digest.toStdString();
        if (c.accepted) {
            EXPECT_EQ(outcome.statuses.value(0), QStringLiteral("Downloading update..."));
            EXPECT_TRUE(outcome.failures[0].startsWith(QStringLiteral("Failed to download the update: ")))
                << outcome.failures[0].toStdString();
        }
        else {
            EXPECT_EQ(outcome.failures[0], kBadDigest) << c.digest.toStdString();
            EXPECT_TRUE(outcome.statuses.isEmpty());
        }
        // No probe and no workspace left, whatever the outcome.
        EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")}) << c.digest.toStdString();
    }
    EXPECT_EQ(host->requests().size(), 1);
}

TEST_F(PortableInstallerTest, OnlyHttpsPackageAddressesAreFetched)
{
    FixtureResponse redirect;
    redirect.status = 302;
    redirect.extraHeaders = "Location: http://127.0.0.1:9/p.zip\r\n";
    auto host = serve(redirect);
    const QString digest = QStringLiteral("sha256:") + QString(64, QLatin1Char('0'));
    struct Case {
        QString url;
        QString failure; // a prefix for the download failure
    };
    const Case cases[] = {
        {urlOf(*host, "/releases/tag/v6.6.0"), kNotFound},
        {QStringLiteral("http://127.0.0.1:%1/p.zip").arg(host->port()), kInvalidUrl},
        {QStringLiteral("ftp://127.0.0.1/p.zip"), kInvalidUrl},
        {QStringLiteral("file:///tmp/p.zip"), kInvalidUrl},
        {QStringLiteral("example.zip"), kInvalidUrl},
        {QStringLiteral("https://user:secret@127.0.0.1:%1/p.zip").arg(host->port()), kInvalidUrl},
        {urlOf(*host, "/Package.ZIP"), QStringLiteral("Failed to download the update: ")},
    };
    for (const Case& c : cases) {
        PortableUpdateInstaller installer;
        const Outcome outcome = attempt(installer, c.url, digest);
        ASSERT_EQ(outcome.failures.size(), 1) << c.url.toStdString();
        EXPECT_TRUE(outcome.failures[0].startsWith(c.failure))
            << c.url.toStdString() << ": " << outcome.failures[0].toStdString();
        EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")});
    }
    // Only the https package address reached the server, and its redirect to
    // http was not followed.
    ASSERT_EQ(host->requests().size(), 1);
    EXPECT_EQ(host->requests()[0].target, QByteArray("/Package.ZIP"));
    EXPECT_TRUE(
        host->requests()[0].headers.contains(QByteArray("User-Agent: Corvantis/") + corvantisVersionString() + "\r\n"));
}

TEST_F(PortableInstallerTest, WithoutPortableMarkerNothingHappens)
{
    QFile::remove(installPath(QStringLiteral("portable.dat")));
    EXPECT_FALSE(PortableUpdateInstaller::isSupported());
    PortableUpdateInstaller installer;
    const Outcome outcome = attempt(installer, QStringLiteral("https://127.0.0.1:1/p.zip"),
                                    QStringLiteral("sha256:") + QString(64, QLatin1Char('0')));
    EXPECT_EQ(outcome.failures, QStringList{kNotSupported});
    EXPECT_TRUE(entriesOf(m_Install.path()).isEmpty());
}

TEST_F(PortableInstallerTest, RefusedPackagesLeaveNoWorkspace)
{
    const QByteArray escaping = zipArchive(QStringLiteral("    z.writestr('../evil', b'x')\n"));
    const QByteArray settings =
        zipArchive(QStringLiteral("    z.writestr('Corvantis Game Streaming Project/x.ini', b'x')\n"));
    struct Case {
        const char* what;
        QByteArray body;
        QString digest;
    };
    const Case cases[] = {
        {"digest mismatch", escaping, sha256Of(QByteArray("other bytes"))},
        {"entry outside the folder", escaping, sha256Of(escaping)},
        {"entry over the kept settings", settings, sha256Of(settings)},
    };
    for (const Case& c : cases) {
        FixtureResponse response;
        response.body = c.body;
        response.contentType = "application/zip";
        auto host = serve(response);
        PortableUpdateInstaller installer;
        const Outcome outcome = attempt(installer, urlOf(*host, "/p.zip"), c.digest);
        EXPECT_EQ(outcome.failures, QStringList{kIntegrity}) << c.what;
        EXPECT_TRUE(outcome.statuses.contains(QStringLiteral("Verifying update..."))) << c.what;
        EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")}) << c.what;
    }
}

TEST_F(PortableInstallerTest, ChunkedDownloadReportsMegabytes)
{
    FixtureResponse response;
    response.body = QByteArray(13107200, 'z');
    response.chunked = true;
    // All but the last byte, then that byte alone a second later: the size
    // stays unknown for a second, while the megabytes are reported. Which
    // amounts are reported depends on Qt's 100 ms spacing of progress
    // reports, so the test reads their form and order, not their values.
    response.pieceBytes = 13107200 - 1;
    response.pieceIntervalMs = 1000;
    auto host = serve(response);
    PortableUpdateInstaller installer;
    const Outcome outcome = attempt(installer, urlOf(*host, "/p.zip"), sha256Of(response.body), 60000);
    // Whole and matching, but not an archive.
    EXPECT_EQ(outcome.failures, QStringList{kIntegrity});
    const QRegularExpression megabytes(QStringLiteral("^Downloading update\\.\\.\\. (\\d+\\.\\d) MB$"));
    double previous = -1;
    int reports = 0;
    for (const QString& status : outcome.statuses) {
        const QRegularExpressionMatch match = megabytes.match(status);
        if (match.hasMatch()) {
            const double amount = match.captured(1).toDouble();
            EXPECT_GE(amount, previous) << status.toStdString();
            EXPECT_LE(amount, 12.5) << status.toStdString();
            previous = amount;
            ++reports;
        }
    }
    EXPECT_GT(reports, 0) << outcome.statuses.join(QLatin1Char('|')).toStdString();
    // Percentages only once the end tells the size.
    EXPECT_EQ(outcome.statuses.filter(QStringLiteral("%")), QStringList{QStringLiteral("Downloading update... 100%")});
    EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")});
}

// Downloads that stop part-way: the box shows what has arrived, a second
// request only waits, and the stall ends the attempt. Qt drops progress
// reports that come within 100 ms of the previous one, so a fast burst
// before the pause must still show its amount.
TEST_F(PortableInstallerTest, StalledDownloadEndsAndASecondRequestWaits)
{
    struct Case {
        const char* what;
        FixtureResponse response;
        QString shown;
    };
    const Case cases[] = {
        {"paced pieces", heldPartWay(4096, 1000, 500, 300), QStringLiteral("Downloading update... 24%")},
        {"a fast burst", heldPartWay(1 << 20, (1 << 20) * 42 / 100 + 1, 16384, 1),
         QStringLiteral("Downloading update... 42%")},
    };
    for (const Case& c : cases) {
        auto host = serve(c.response);
        PortableUpdateInstaller::Options options;
        options.inactivityTimeoutMs = 1500;
        PortableUpdateInstaller installer(options);
        Outcome outcome;
        record(installer, outcome);
        const QString url = urlOf(*host, "/p.zip");
        installer.installUpdate(url, sha256Of(c.response.body));
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.statuses.contains(c.shown); }, 20000))
            << c.what << ": " << outcome.statuses.join(QLatin1Char('|')).toStdString();
        installer.installUpdate(url, sha256Of(c.response.body));
        EXPECT_EQ(outcome.statuses.last(), kInProgress) << c.what;
        EXPECT_TRUE(outcome.failures.isEmpty()) << c.what;

        ASSERT_TRUE(QTest::qWaitFor([&outcome] { return !outcome.failures.isEmpty(); }, 20000)) << c.what;
        ASSERT_EQ(outcome.failures.size(), 1) << c.what;
        EXPECT_TRUE(outcome.failures[0].startsWith(QStringLiteral("Failed to download the update: ")))
            << outcome.failures[0].toStdString();
        EXPECT_EQ(host->requests().size(), 1) << c.what;
        EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")}) << c.what;
        // No text twice in a row: the box changes only when the amount does
        // (after the waiting notice it returns to the amount).
        for (qsizetype i = 1; i < outcome.statuses.size(); ++i) {
            EXPECT_NE(outcome.statuses[i], outcome.statuses[i - 1])
                << c.what << ": " << outcome.statuses.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(PortableInstallerTest, GoodPackageReplacesTheInstallationAndStartsTheNewProgram)
{
    // The old installation: a program, a library folder, the kept entries.
    writeFile(installPath(QStringLiteral("corvantis")), "#!/bin/sh\nexit 0\n");
    QDir(m_Install.path()).mkpath(QStringLiteral("lib"));
    writeFile(installPath(QStringLiteral("lib/old.so")), "old");
    QDir(m_Install.path()).mkpath(QStringLiteral("Corvantis Game Streaming Project"));
    writeFile(installPath(QStringLiteral("Corvantis Game Streaming Project/Corvantis.ini")), "[kept]\n");
    writeFile(installPath(QStringLiteral("Corvantis-1.log")), "kept log\n");

    const QByteArray package =
        zipArchive(QStringLiteral("    i = zipfile.ZipInfo('corvantis')\n"
                                  "    i.external_attr = 0o100755 << 16\n"
                                  "    z.writestr(i, '#!/bin/sh\\necho started > \"$PWD/started.txt\"\\n')\n"
                                  "    z.writestr('lib/new.so', b'new')\n"
                                  "    z.writestr('portable.dat', b'')\n"));
    FixtureResponse response;
    response.body = package;
    response.contentType = "application/zip";
    response.pieceBytes = 64;
    response.pieceIntervalMs = 5;
    auto host = serve(response);
    PortableUpdateInstaller::Options options;
    options.executablePath = installPath(QStringLiteral("corvantis"));
    PortableUpdateInstaller installer(options);
    const Outcome outcome = attempt(installer, urlOf(*host, "/p.zip"), sha256Of(package), 20000);
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(outcome.statuses.last(), QStringLiteral("Installing update and restarting Corvantis..."));
    EXPECT_TRUE(outcome.statuses.contains(QStringLiteral("Verifying update...")));
    EXPECT_TRUE(std::any_of(outcome.statuses.begin(), outcome.statuses.end(), [](const QString& status) {
        return status.startsWith(QStringLiteral("Downloading update... ")) && status.endsWith(QLatin1Char('%'));
    }));

    // The script runs detached: wait for the new program's mark.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QFileInfo::exists(installPath(QStringLiteral("started.txt"))); }, 60000))
        << entriesOf(m_Install.path()).join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return !entriesOf(m_Install.path())
                        .join(QLatin1Char('|'))
                        .contains(QStringLiteral("CorvantisPortableUpdate-"));
        },
        30000));
    EXPECT_EQ(entriesOf(m_Install.path()),
              (QStringList{QStringLiteral("Corvantis Game Streaming Project"), QStringLiteral("Corvantis-1.log"),
                           QStringLiteral("corvantis"), QStringLiteral("lib"), QStringLiteral("portable.dat"),
                           QStringLiteral("started.txt")}));
    EXPECT_EQ(entriesOf(installPath(QStringLiteral("lib"))), QStringList{QStringLiteral("new.so")});
    EXPECT_EQ(readFile(installPath(QStringLiteral("Corvantis Game Streaming Project/Corvantis.ini"))),
              QByteArray("[kept]\n"));
}

// A download without a length, sent fast by a host on its own thread while
// the program's thread is busy half the time (drawing, say):
// what the network reads ahead of the program stays in memory until the
// program takes it, so the read-ahead must be bounded.
TEST_F(PortableInstallerTest, ADownloadIsHeldToASmallBufferWhileTheProgramIsBusy)
{
    constexpr int kBodyBytes = 64 * 1024 * 1024;
    constexpr qint64 kGrowthLimit = 32 * 1024 * 1024;
    FixtureResponse response;
    response.body = QByteArray(kBodyBytes, 'z');
    response.chunked = true;
    response.pieceBytes = 1024 * 1024;
    ThreadedFixtureHost host([response](const QByteArray&) { return response; }, s_Trusted->cert, s_Trusted->key);
    const QString digest = sha256Of(response.body);

    const PeakGrowth peak;
    auto busy = std::make_unique<BusyEventLoop>();
    PortableUpdateInstaller installer;
    const Outcome outcome =
        attempt(installer, QStringLiteral("https://127.0.0.1:%1/p.zip").arg(host.port()), digest, 120000);
    busy.reset();
    const qint64 growth = peak.bytes();
    // Whole and matching, but not an archive.
    EXPECT_EQ(outcome.failures, QStringList{kIntegrity});
    EXPECT_LT(growth, kGrowthLimit) << "peak grew by " << growth / 1048576 << " MiB";
    EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")});
}

// Folders that refuse: a read-only bind mount and a small tmpfs, each in a
// mount namespace of the test's own.
const char kInMountNamespace[] = "CORVANTIS_UPDATE_INSTALLER_IN_MOUNTNS";

TEST(PortableInstallerVolumes, RunInAMountNamespace)
{
    if (qEnvironmentVariableIsSet(kInMountNamespace)) {
        GTEST_SKIP() << "runs only outside the namespace";
    }
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a mount namespace";
    }
    const NamespaceRun child =
        runSelfInMountNamespace(kInMountNamespace, QStringLiteral("PortableInstallerInMountNamespace.*"), 120000);
    if (!child.available) {
        GTEST_SKIP() << "mount namespaces are not available here";
    }
    ASSERT_TRUE(child.finished) << child.output.toStdString();
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    EXPECT_FALSE(child.output.contains("[  SKIPPED ]")) << child.output.toStdString();
}

class PortableInstallerInMountNamespace : public PortableInstallerTest
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kInMountNamespace)) {
            GTEST_SKIP() << "runs only inside the namespace made by PortableInstallerVolumes";
        }
        PortableInstallerTest::SetUp();
    }

    void mount(const QStringList& arguments)
    {
        const ToolResult result = runTool(QStringLiteral("mount"), arguments);
        ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    }

    // The installation folder on a tmpfs of that size, "portable.dat" in it.
    void mountSmallVolume(const QString& size)
    {
        mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=") + size,
               QStringLiteral("tmpfs"), m_Install.path()});
        writeFile(installPath(QStringLiteral("portable.dat")), QByteArray());
    }
};

TEST_F(PortableInstallerInMountNamespace, ReadOnlyFolderFailsBeforeAnyDownload)
{
    mount({QStringLiteral("--bind"), m_Install.path(), m_Install.path()});
    mount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), m_Install.path()});
    auto host = serve(FixtureResponse());
    PortableUpdateInstaller installer;
    const Outcome outcome = attempt(installer, urlOf(*host, "/p.zip"), sha256Of(QByteArray("x")));
    EXPECT_EQ(outcome.failures, QStringList{kNotWritable});
    EXPECT_TRUE(host->requests().isEmpty());
    EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")});
    runTool(QStringLiteral("umount"), {m_Install.path()});
}

TEST_F(PortableInstallerInMountNamespace, TooLittleSpaceEndsTheDownload)
{
    mountSmallVolume(QStringLiteral("360m"));
    FixtureResponse response;
    response.body = QByteArray(1000, 'z');
    response.declaredLength = 100 * 1024 * 1024;
    response.holdOpen = true;
    auto host = serve(response);
    PortableUpdateInstaller installer;
    const Outcome outcome = attempt(installer, urlOf(*host, "/p.zip"), sha256Of(response.body));
    EXPECT_EQ(outcome.failures,
              QStringList{QStringLiteral("Not enough free disk space for the update. Need about 364 MB free.")});
    EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")});
    runTool(QStringLiteral("umount"), {m_Install.path()});
}

// An honest archive whose entries unpack to more than the volume has free:
// refused before the program would hand it to the script and quit (the
// script would refuse it after the program had gone, and nothing would
// start the program again).
TEST_F(PortableInstallerInMountNamespace, AnArchiveTooBigToUnpackIsRefusedBeforeQuitting)
{
    mountSmallVolume(QStringLiteral("80m"));
    // 100 MiB of zeros packs to about 100 KiB: the download itself fits.
    const QByteArray package =
        zipArchive(QStringLiteral("    z.writestr(zipfile.ZipInfo('data/zeros.bin'), bytes(100 << 20), "
                                  "compress_type=zipfile.ZIP_DEFLATED)\n"));
    ASSERT_LT(package.size(), 1024 * 1024);
    FixtureResponse response;
    response.body = package;
    response.contentType = "application/zip";
    auto host = serve(response);
    PortableUpdateInstaller installer;
    const Outcome outcome = attempt(installer, urlOf(*host, "/p.zip"), sha256Of(package));
    EXPECT_EQ(outcome.failures,
              QStringList{QStringLiteral("Not enough free disk space for the update. Need about 164 MB free.")});
    EXPECT_FALSE(outcome.statuses.contains(QStringLiteral("Installing update and restarting Corvantis...")));
    EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")});
    runTool(QStringLiteral("umount"), {m_Install.path()});
}

// A download of unknown length ends once the volume could no longer hold
// it, its unpacked copy and the margin, rather than filling it.
TEST_F(PortableInstallerInMountNamespace, ADownloadOfUnknownLengthStopsBeforeFillingTheVolume)
{
    mountSmallVolume(QStringLiteral("80m"));
    FixtureResponse response;
    response.body = QByteArray(12 * 1024 * 1024, 'z');
    response.chunked = true;
    response.pieceBytes = 256 * 1024;
    auto host = serve(response);
    PortableUpdateInstaller installer;
    const Outcome outcome = attempt(installer, urlOf(*host, "/p.zip"), sha256Of(response.body), 60000);
    ASSERT_EQ(outcome.failures.size(), 1) << outcome.statuses.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(outcome.failures[0].startsWith(QStringLiteral("Not enough free disk space for the update.")))
        << outcome.failures[0].toStdString();
    EXPECT_EQ(entriesOf(m_Install.path()), QStringList{QStringLiteral("portable.dat")});
    runTool(QStringLiteral("umount"), {m_Install.path()});
}
