/*
 * Works out where the program reads and writes its files. initialize fills the module's directory
 * strings once: either all under one portable folder, or under the system's per-user data and
 * cache locations. The accessors then return those strings as stored, so they are empty before
 * initialize runs. The executable's folder comes from /proc/self/exe, then argv0, then a PATH
 * search, then the working folder. readDataFile searches several folders before the bundled
 * resources, and deviceLocalSettingsFilePath picks its folder from environment variables.
 */
#include "paths/apppaths.h"

#include "paths/executablelookup.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <unistd.h>

namespace {

// Set once by AppPaths::initialize on the main thread, read-only afterwards.
QString s_BaseDirectory;
QString s_LogDirectory;
QString s_CrashDumpDirectory;
QString s_CacheDirectory;
QString s_BoxArtCacheDirectory;
QString s_QmlCacheDirectory;

// The application folder as the base of a portable install, or as the place
// an installed program keeps its data files.
// initialize() runs before the application object exists, so ask the system
// rather than QCoreApplication.
QString applicationFolder()
{
    // With no argv0, a failed /proc lookup gives the current working folder.
    return executableDirectory(nullptr);
}

}  // namespace

QString runningExecutablePath()
{
    // The kernel's own record of the running image; immune to how we were
    // started. A truncated result counts as a failure.
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
    // readlink writes no terminating null, and a result that fills the whole buffer may have been
    // cut short, so both that and an error are rejected.
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof(buffer))) {
        return QString();
    }
    return QString::fromLocal8Bit(buffer, static_cast<int>(length));
}

QString executableDirectoryFrom(const QString& systemPath, const char* argv0)
{
    if (!systemPath.isEmpty()) {
        return QFileInfo(systemPath).absolutePath();
    }

    QString argument = argv0 != nullptr ? QString::fromLocal8Bit(argv0) : QString();
    if (argument.isEmpty()) {
        return QDir::currentPath();
    }
    if (QDir::isAbsolutePath(argument)) {
        return QFileInfo(argument).absolutePath();
    }
    // A relative path with a separator resolves against the working folder; "bin/app" run from
    // /work gives /work/bin.
    if (argument.contains(QLatin1Char('/')) || argument.contains(QLatin1Char('\\'))) {
        return QFileInfo(QDir::current(), argument).absolutePath();
    }

    // A bare name must have been found through PATH; when that search fails, the working folder is
    // the last guess.
    QString match = QStandardPaths::findExecutable(argument);
    if (!match.isEmpty()) {
        return QFileInfo(match).absolutePath();
    }
    return QDir::currentPath();
}

QString executableDirectory(const char* argv0)
{
    return executableDirectoryFrom(runningExecutablePath(), argv0);
}

void AppPaths::initialize(bool portable, const QString& folder)
{
    if (portable) {
        // An empty folder makes the executable's own folder the portable base.
        QString base = folder.isEmpty() ? applicationFolder() : folder;
        s_BaseDirectory = QDir(base).absolutePath();
        s_LogDirectory = QDir(s_BaseDirectory).filePath(QStringLiteral("logs"));
        s_CrashDumpDirectory = QDir(s_BaseDirectory).filePath(QStringLiteral("dumps"));
        s_BoxArtCacheDirectory = s_BaseDirectory + QStringLiteral("/boxart");
        s_QmlCacheDirectory = s_BaseDirectory + QStringLiteral("/qmlcache");
        s_CacheDirectory = s_BaseDirectory + QStringLiteral("/cache");
        return;
    }

    // With the base cleared, baseDirectory answers with the executable's folder.
    s_BaseDirectory.clear();
    QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dataRoot.isEmpty()) {
        // Without a writable data location, logs and dumps go under a temporary folder named after
        // the application.
        dataRoot = QDir(QDir::tempPath()).filePath(QCoreApplication::applicationName());
    }
    s_LogDirectory = QDir(dataRoot).filePath(QStringLiteral("logs"));
    s_CrashDumpDirectory = QDir(dataRoot).filePath(QStringLiteral("dumps"));
    s_CacheDirectory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    s_BoxArtCacheDirectory = s_CacheDirectory + QStringLiteral("/boxart");
    s_QmlCacheDirectory = s_CacheDirectory + QStringLiteral("/qmlcache");
}

QString AppPaths::baseDirectory()
{
    return s_BaseDirectory.isEmpty() ? applicationFolder() : s_BaseDirectory;
}

QString AppPaths::logDirectory()
{
    return s_LogDirectory;
}
QString AppPaths::crashDumpDirectory()
{
    return s_CrashDumpDirectory;
}
QString AppPaths::cacheDirectory()
{
    return s_CacheDirectory;
}
QString AppPaths::boxArtCacheDirectory()
{
    return s_BoxArtCacheDirectory;
}
QString AppPaths::qmlCacheDirectory()
{
    return s_QmlCacheDirectory;
}

QByteArray AppPaths::readDataFile(const QString& fileName)
{
    // The current working folder is deliberately not searched: a file planted
    // there must not replace shaders, fonts or the controller database.
    QString path;
    // The order sets precedence: a copy in the cache folder overrides the installed one. locate
    // returns an empty string when nothing matches, and the loop skips it.
    const QString candidates[] = {
        QDir(s_CacheDirectory).filePath(fileName),
        QDir(baseDirectory()).filePath(fileName),
        QStandardPaths::locate(QStandardPaths::AppDataLocation, fileName),
        QDir(applicationFolder()).filePath(fileName),
    };
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        // Nothing was found on disk, so the copy compiled into the resources is read. If that
        // cannot be opened, an empty array comes back, the same as for an empty file.
        path = QStringLiteral(":/data/") + fileName;
    }

    qInfo() << "Found" << fileName << "at" << path;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

void AppPaths::deleteCacheFile(const QString& fileName)
{
    // Removes only from the cache folder; a missing file or a failed removal is ignored.
    QFile::remove(QDir(s_CacheDirectory).filePath(fileName));
}

QString deviceLocalSettingsFilePath(const QString& fileName,
                                    const char* overrideEnvironmentVariable)
{
    QString folder;
    // The caller's variable wins, then the shared one, then the per-user data location; only paths
    // taken from the environment are normalised.
    if (overrideEnvironmentVariable != nullptr) {
        folder = qEnvironmentVariable(overrideEnvironmentVariable);
    }
    if (folder.isEmpty()) {
        folder = qEnvironmentVariable("CORVANTIS_DEVICE_LOCAL_SETTINGS_DIR");
    }
    if (!folder.isEmpty()) {
        folder = QDir::cleanPath(folder);
    }
    else {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    }

    // A folder that exists or can be created is used; otherwise the settings go under a fixed
    // folder in the temporary directory.
    bool usable = !folder.isEmpty() && (QDir(folder).exists() || QDir().mkpath(folder));
    if (!usable) {
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("Corvantis"));
        QDir().mkpath(folder);
        qWarning()
            << "Failed to create the device-local settings directory; using temporary storage";
    }
    return QDir(folder).filePath(fileName);
}
