// Program folders in portable and installed mode, the data-file search, the
// executable folder and device-local settings files.
#include "paths/apppaths.h"
#include "paths/executablelookup.h"

#include "logcapture.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The folder this program was built in.
QString testBinaryDir()
{
    // Resolves TEST_BINARY_FOLDER through corvantisTestBuildPath; this is the folder that
    // executableDirectory and portable mode without a folder are both expected to report.
    return QString::fromStdString(corvantisTestBuildPath(TEST_BINARY_FOLDER));
}
} // namespace

namespace {

// kProbe is expected to exist among the program's resources with exactly kResourceContent, so
// tests fall back to it once every disk copy is gone.
const QString kProbe = QStringLiteral("corvantis-paths-probe.txt");
const QByteArray kResourceContent = "probe from the program resources\n";

// Parent folders are made first so callers can write into paths that do not exist yet; a failed
// open fails the test, and the fatal assertion only leaves this helper.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

// Per-user folders of the platform point into a private folder, so that the
// installed mode can be checked without touching the real home.
class AppcorePaths : public ::testing::Test
{
protected:
    // The organization and application names are set before any path is computed, because the
    // per-user folders end in those two names. Each variable touched below is recorded first,
    // including whether it was set at all, so TearDown can restore or unset it exactly.
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
        QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DATA_DIRS", "TMPDIR",
                                 "CORVANTIS_DEVICE_LOCAL_SETTINGS_DIR", "CORVANTIS_WINDOW_PLACEMENT_DIR"}) {
            m_SavedEnvironment.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
        // The XDG variables point Qt's standard locations into the private folder; TMPDIR is
        // created because the fallback test expects temporary storage there.
        qputenv("XDG_DATA_HOME", home("data").toUtf8());
        qputenv("XDG_CACHE_HOME", home("cache").toUtf8());
        qputenv("XDG_DATA_DIRS", home("shared").toUtf8());
        qputenv("TMPDIR", home("tmp").toUtf8());
        QDir().mkpath(home("tmp"));
        // Both overrides are unset so that every test starts from the per-user default.
        qunsetenv("CORVANTIS_DEVICE_LOCAL_SETTINGS_DIR");
        qunsetenv("CORVANTIS_WINDOW_PLACEMENT_DIR");
        m_SavedWorkingDirectory = QDir::currentPath();
    }

    // The working folder is restored before the environment, undoing tests that change into
    // planted folders; a variable that was unset before is unset again rather than set to empty,
    // since the override checks treat empty and unset alike only through this distinction.
    void TearDown() override
    {
        QDir::setCurrent(m_SavedWorkingDirectory);
        for (const auto& saved : m_SavedEnvironment) {
            if (saved.wasSet) {
                qputenv(saved.name, saved.value);
            }
            else {
                qunsetenv(saved.name);
            }
        }
    }

    QString home(const char* part) const { return m_Dir.filePath(QLatin1String(part)); }

    // Where the platform keeps this application's own data and cache.
    QString appLocalData() const
    {
        // The application data location under XDG_DATA_HOME: organization name, then application
        // name.
        return home("data") + QStringLiteral("/Corvantis Game Streaming Project/Corvantis");
    }
    QString appCache() const { return home("cache") + QStringLiteral("/Corvantis Game Streaming Project/Corvantis"); }

    QTemporaryDir m_Dir;
    // wasSet tells an unset variable from one set to an empty value, which the saved QByteArray
    // alone cannot.
    struct SavedVariable {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<SavedVariable> m_SavedEnvironment;
    QString m_SavedWorkingDirectory;
};

TEST_F(AppcorePaths, PortableModeKeepsEveryFolderBesideTheProgram)
{
    QString base = home("portable");
    // The trailing /./ checks that the given folder is cleaned before use; base itself is never
    // created, as checked below.
    AppPaths::initialize(true, base + QStringLiteral("/./"));
    EXPECT_EQ(AppPaths::baseDirectory(), base);
    EXPECT_EQ(AppPaths::logDirectory(), base + QStringLiteral("/logs"));
    EXPECT_EQ(AppPaths::crashDumpDirectory(), base + QStringLiteral("/dumps"));
    EXPECT_EQ(AppPaths::cacheDirectory(), base + QStringLiteral("/cache"));
    EXPECT_EQ(AppPaths::boxArtCacheDirectory(), base + QStringLiteral("/boxart"));
    EXPECT_EQ(AppPaths::qmlCacheDirectory(), base + QStringLiteral("/qmlcache"));
    EXPECT_FALSE(QFileInfo::exists(base)) << "nothing is created up front";

    // Device-local files stay in the per-user folder even in portable mode.
    EXPECT_EQ(deviceLocalSettingsFilePath(QStringLiteral("window-placement.ini"), "CORVANTIS_WINDOW_PLACEMENT_DIR"),
              appLocalData() + QStringLiteral("/window-placement.ini"));

    // No folder given: the program's own folder.
    AppPaths::initialize(true, QString());
    EXPECT_EQ(AppPaths::baseDirectory(), testBinaryDir());
    EXPECT_EQ(AppPaths::logDirectory(), testBinaryDir() + QStringLiteral("/logs"));
}

TEST_F(AppcorePaths, InstalledModeUsesThePerUserFolders)
{
    // In installed mode the folder argument is ignored: the base stays the program's folder, logs
    // and dumps go under the application data location, and caches go under the cache location.
    AppPaths::initialize(false, QStringLiteral("/ignored"));
    EXPECT_EQ(AppPaths::baseDirectory(), testBinaryDir());
    EXPECT_EQ(AppPaths::logDirectory(), appLocalData() + QStringLiteral("/logs"));
    EXPECT_EQ(AppPaths::crashDumpDirectory(), appLocalData() + QStringLiteral("/dumps"));
    EXPECT_EQ(AppPaths::cacheDirectory(), appCache());
    EXPECT_EQ(AppPaths::boxArtCacheDirectory(), appCache() + QStringLiteral("/boxart"));
    EXPECT_EQ(AppPaths::qmlCacheDirectory(), appCache() + QStringLiteral("/qmlcache"));
}

// One copy is planted in each searched place and the copies are deleted from the top down; each
// read must return the highest copy that remains, ending with an empty result when none is left.
TEST_F(AppcorePaths, DataFileSearchOrder)
{
    // A name of its own: the copy beside the program must not be seen by
    // tests running at the same time, and it has no resource copy.
    const QString name = QStringLiteral("corvantis-search-order.txt");
    QString base = home("portable");
    AppPaths::initialize(true, base);
    QString nextToProgram = testBinaryDir() + QLatin1Char('/') + name;
    // This copy sits under XDG_DATA_DIRS, the shared data location, and not under the per-user
    // data folder.
    QString appData = home("shared") + QStringLiteral("/Corvantis Game Streaming Project/Corvantis/") + name;

    writeFile(AppPaths::cacheDirectory() + QLatin1Char('/') + name, "cache");
    writeFile(base + QLatin1Char('/') + name, "base");
    writeFile(appData, "application data");
    writeFile(nextToProgram, "next to the program");

    // Collects the info lines that readDataFile writes about where it found each file.
    LogCapture found;
    EXPECT_EQ(AppPaths::readDataFile(name), QByteArray("cache"));
    QFile::remove(AppPaths::cacheDirectory() + QLatin1Char('/') + name);
    EXPECT_EQ(AppPaths::readDataFile(name), QByteArray("base"));
    QFile::remove(base + QLatin1Char('/') + name);
    EXPECT_EQ(AppPaths::readDataFile(name), QByteArray("application data"));
    QFile::remove(appData);
    EXPECT_EQ(AppPaths::readDataFile(name), QByteArray("next to the program"));
    QFile::remove(nextToProgram);
    EXPECT_EQ(AppPaths::readDataFile(name), QByteArray());

    // The first info line names the cache copy, showing that in portable mode the cache folder is
    // base/cache.
    EXPECT_EQ(found.messages(QtInfoMsg).first(), QStringLiteral("Found \"%1\" at \"%2/cache/%1\"").arg(name, base));
    EXPECT_EQ(found.messages(QtInfoMsg).last(), QStringLiteral("Found \"%1\" at \":/data/%1\"").arg(name));
}

// A file in the cache folder shadows the bundled resource of the same name; deleteCacheFile
// removes only the disk copy, after which the resource text is read again.
TEST_F(AppcorePaths, DownloadedCopyOverridesTheResourceUntilDeleted)
{
    AppPaths::initialize(true, home("portable"));
    writeFile(AppPaths::cacheDirectory() + QLatin1Char('/') + kProbe, "downloaded");
    EXPECT_EQ(AppPaths::readDataFile(kProbe), QByteArray("downloaded"));
    AppPaths::deleteCacheFile(kProbe);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::cacheDirectory() + QLatin1Char('/') + kProbe));
    EXPECT_EQ(AppPaths::readDataFile(kProbe), kResourceContent);
    AppPaths::deleteCacheFile(kProbe); // nothing left to delete: no harm
}

// Files planted in the current folder must never be picked up: kProbe still comes from the
// resources even with a planted copy in the working folder.
TEST_F(AppcorePaths, WorkingFolderIsNeverSearched)
{
    AppPaths::initialize(true, home("portable"));
    QString planted = home("working");
    writeFile(planted + QLatin1Char('/') + kProbe, "planted");
    writeFile(planted + QStringLiteral("/gamecontrollerdb.txt"), "planted");
    ASSERT_TRUE(QDir::setCurrent(planted));

    EXPECT_EQ(AppPaths::readDataFile(kProbe), kResourceContent);
    // A name found nowhere else: the missing resource gives nothing.
    EXPECT_EQ(AppPaths::readDataFile(QStringLiteral("gamecontrollerdb.txt")), QByteArray());
}

TEST_F(AppcorePaths, ExecutableDirectory)
{
    // Both a null and a wrong argv[0] still give the build folder, because the system-reported
    // program path takes precedence over the command line.
    EXPECT_EQ(executableDirectory(nullptr), testBinaryDir());
    EXPECT_EQ(executableDirectory("/nowhere/else"), testBinaryDir());
}

// executableDirectoryFrom receives the system path directly so each command-line fallback can be
// reached; PATH holds only the private bin folder, and relative argv[0] values resolve against the
// working folder set here.
TEST_F(AppcorePaths, ExecutableDirectoryFallsBackToTheCommandLine)
{
    QString bin = home("bin");
    writeFile(bin + QStringLiteral("/corvantis-probe"), "#!/bin/sh\n");
    // Owner execute permission is what lets the probe be found as a program on PATH.
    QFile::setPermissions(bin + QStringLiteral("/corvantis-probe"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString working = home("working");
    QDir().mkpath(working + QStringLiteral("/sub"));
    ASSERT_TRUE(QDir::setCurrent(working));
    QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());

    // Rows: a system path wins over argv[0]; a null or empty argv[0] gives the working folder; an
    // absolute path gives its own folder; a path containing a slash resolves against the working
    // folder and is cleaned, so ./sub/../corvantis gives the working folder; a bare name is looked
    // up on PATH, and one not found there falls back to the working folder.
    const struct {
        QString systemPath;
        const char* argv0;
        QString expected;
    } cases[] = {
        {QStringLiteral("/opt/corvantis/bin/corvantis"), "ignored", QStringLiteral("/opt/corvantis/bin")},
        {QString(), nullptr, working},
        {QString(), "", working},
        {QString(), "/usr/local/games/corvantis", QStringLiteral("/usr/local/games")},
        {QString(), "sub/corvantis", working + QStringLiteral("/sub")},
        {QString(), "./sub/../corvantis", working},
        {QString(), "corvantis-probe", bin},
        {QString(), "not-on-the-path", working},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(executableDirectoryFrom(c.systemPath, c.argv0), c.expected)
            << (c.argv0 != nullptr ? c.argv0 : "(null)");
    }
    // PATH is restored here by hand because SetUp does not record it.
    qputenv("PATH", savedPath);
}

// Precedence: the caller's own variable when it is set and non-empty, then
// CORVANTIS_DEVICE_LOCAL_SETTINGS_DIR, then the per-user application data folder.
TEST_F(AppcorePaths, DeviceLocalSettingsFolderPrecedence)
{
    const QString file = QStringLiteral("overlay-button-placement.ini");

    // Nothing set: the per-user folder, created on demand.
    EXPECT_EQ(deviceLocalSettingsFilePath(file, "CORVANTIS_WINDOW_PLACEMENT_DIR"),
              appLocalData() + QLatin1Char('/') + file);
    // Computing the path creates the folder as a side effect.
    EXPECT_TRUE(QDir(appLocalData()).exists());

    // The shared override, cleaned and created.
    qputenv("CORVANTIS_DEVICE_LOCAL_SETTINGS_DIR", (home("shared-override") + "/./a//b/../c").toUtf8());
    // The override value /./a//b/../c is cleaned to /a/c before the file name is appended.
    EXPECT_EQ(deviceLocalSettingsFilePath(file), home("shared-override") + QStringLiteral("/a/c/") + file);
    EXPECT_TRUE(QDir(home("shared-override") + QStringLiteral("/a/c")).exists());

    // The caller's own variable wins; empty counts as unset.
    qputenv("CORVANTIS_WINDOW_PLACEMENT_DIR", home("own").toUtf8());
    EXPECT_EQ(deviceLocalSettingsFilePath(file, "CORVANTIS_WINDOW_PLACEMENT_DIR"),
              home("own") + QLatin1Char('/') + file);
    qputenv("CORVANTIS_WINDOW_PLACEMENT_DIR", "");
    EXPECT_EQ(deviceLocalSettingsFilePath(file, "CORVANTIS_WINDOW_PLACEMENT_DIR"),
              home("shared-override") + QStringLiteral("/a/c/") + file);
}

// A regular file in the middle of the path makes the folder impossible to create, so the call
// falls back to a folder named after the application under TMPDIR.
TEST_F(AppcorePaths, UncreatableDeviceLocalFolderFallsBackToTemporaryStorage)
{
    QString blocker = home("blocker");
    writeFile(blocker, "a file, not a folder");
    qputenv("CORVANTIS_DEVICE_LOCAL_SETTINGS_DIR", (blocker + QStringLiteral("/settings")).toUtf8());

    LogCapture warnings;
    QString expected = home("tmp") + QStringLiteral("/Corvantis/window-placement.ini");
    EXPECT_EQ(deviceLocalSettingsFilePath(QStringLiteral("window-placement.ini")), expected);
    // Each failing call warns again and returns the same fallback path, so exactly two identical
    // warnings are expected.
    EXPECT_EQ(deviceLocalSettingsFilePath(QStringLiteral("window-placement.ini")), expected);
    EXPECT_TRUE(QDir(home("tmp") + QStringLiteral("/Corvantis")).exists());
    EXPECT_EQ(warnings.messages(QtWarningMsg),
              QStringList(
                  2, QStringLiteral("Failed to create the device-local settings directory; using temporary storage")));
}

} // namespace
