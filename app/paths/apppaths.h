// Where the program keeps its files, in installed and in portable mode.
#pragma once

#include <QByteArray>
#include <QString>

// The running program's absolute folder. argv0 (may be null) is used only
// when the system cannot say where the executable lives.
QString executableDirectory(const char* argv0);

// Place of a small per-device settings file (window or overlay-button
// placement). These files stay on the device even in portable mode.
// overrideEnvironmentVariable (may be null) names the caller's own override
// folder variable, which wins over CORVANTIS_DEVICE_LOCAL_SETTINGS_DIR.
QString deviceLocalSettingsFilePath(const QString& fileName,
                                    const char* overrideEnvironmentVariable = nullptr);

// Folders of the program, fixed once at start-up by initialize() and read
// from any thread afterwards. Nothing here creates folders: whoever writes
// into one creates it.
class AppPaths
{
public:
    AppPaths() = delete;

    // Portable: every folder lies under `folder` (the application folder when
    // empty). Installed: the per-user data and cache locations of the platform.
    static void initialize(bool portable, const QString& folder);

    static QString baseDirectory();
    static QString logDirectory();
    static QString crashDumpDirectory();
    static QString cacheDirectory();
    static QString boxArtCacheDirectory();
    static QString qmlCacheDirectory();

    // The first copy of a data file found in: the cache folder, the base
    // folder, the application data locations, the application folder, and
    // last the program's resources under ":/data/". Empty when unreadable.
    static QByteArray readDataFile(const QString& fileName);

    // Drops a downloaded copy from the cache folder, so the next read falls
    // back to the copies beside the program or among its resources.
    static void deleteCacheFile(const QString& fileName);
};
