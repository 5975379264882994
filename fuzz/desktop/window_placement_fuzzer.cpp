// Arbitrary bytes as the stored window placement and as the main settings
// store it migrates from (the two texts separated by the first NUL byte):
// reading, migrating and restoring must never crash, a restored window keeps
// a usable size, and a finished migration leaves nothing behind in the main
// store.
#include "desktop/windowplacement.h"

#include "../support/storedsettingsfuzz.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

using storedsettingsfuzz::check;
using storedsettingsfuzz::writeStoredFile;

struct Folders {
    QTemporaryDir main;
    QTemporaryDir placement;
};
Folders* g_Folders = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    g_Folders = new Folders;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, g_Folders->main.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, g_Folders->main.path());
    qputenv("CORVANTIS_WINDOW_PLACEMENT_DIR", g_Folders->placement.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
    QDir().mkpath(QFileInfo(QSettings().fileName()).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QByteArray placementText = split < 0 ? input : input.left(split);
    const QByteArray mainText = split < 0 ? QByteArray() : input.mid(split + 1);
    const QString placementPath = g_Folders->placement.filePath(QStringLiteral("window-placement.ini"));
    writeStoredFile(placementPath, placementText);
    writeStoredFile(QSettings().fileName(), mainText);

    try {
        const auto version = [&placementPath] {
            return QSettings(placementPath, QSettings::IniFormat).value(QStringLiteral("meta/version")).toInt();
        };
        const bool migrates = version() < 1;
        WindowPlacement placement;
        // A migration that finished left none of the moved keys in the main
        // store (an unfinished one is tried again at the next start).
        if (migrates && version() >= 1) {
            const QSettings main;
            for (const char* key : {"mainwindow/geometry", "mainwindow/windowsOuterGeometry",
                                    "mainwindow/windowsScreen", "mainwindow/screen", "mainwindow/maximized"}) {
                check(!main.contains(QLatin1String(key)));
            }
        }
        QWindow window;
        window.resize(800, 600);
        placement.setWindow(&window);
        placement.setEnabled(true);
        placement.restore(false);
        check(window.width() >= 1 && window.height() >= 1);
        placement.flush();
        placement.setWindow(nullptr);
    }
    catch (const std::bad_alloc&) {
        return 0; // Qt reports a refused allocation this way
    }
    return 0;
}
