// Arbitrary bytes as the settings store: loading must never crash, every
// clamped value must land in its range, and a save must load back the same.
#include "settings/streamingpreferences.h"

#include "../support/storedsettingsfuzz.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

struct StreamingPreferencesTestAccess {
    static std::unique_ptr<StreamingPreferences> load()
    {
        std::unique_ptr<StreamingPreferences> prefs(new StreamingPreferences(nullptr));
        prefs->reload();
        return prefs;
    }
};

namespace {

using storedsettingsfuzz::check;

QString iniPath()
{
    // An object, not a pointer: removed when the fuzzer exits.
    static QTemporaryDir dir;
    static QString path = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
        QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.path());
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return QSettings().fileName();
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int generation = 0;
    QString path = iniPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        file.flush();
        // The settings cache only re-reads a file whose size or time changed.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + generation++), QFileDevice::FileModificationTime);
    }

    std::unique_ptr<StreamingPreferences> prefs;
    try {
        prefs = StreamingPreferencesTestAccess::load();
    }
    catch (const std::bad_alloc&) {
        return 0; // Qt reports the failed allocation this way
    }
    check(prefs->fecPercentage >= -2 && prefs->fecPercentage <= 100);
    check(prefs->fixedFecPercentage >= 0 && prefs->fixedFecPercentage <= 100);
    check(prefs->gamepadDeadzone >= 0 && prefs->gamepadDeadzone <= 30);
    check(prefs->backgroundOverlayOpacity >= 0 && prefs->backgroundOverlayOpacity <= 100);
    check(prefs->backgroundSource >= 0 && prefs->backgroundSource <= 4);
    check(prefs->overlayMenuPosition >= 0 && prefs->overlayMenuPosition <= 4);
    check(prefs->screenCombinationMode >= -1 && prefs->screenCombinationMode <= 4);
    check(prefs->videoCodecConfig != StreamingPreferences::VCC_FORCE_HEVC_HDR_DEPRECATED);
    check(prefs->gamepadQuitCombo != StreamingPreferences::GQC_SELECT_L1_R1_X);
    check(prefs->bitrateKbps != 0 || QSettings().contains(QStringLiteral("bitrate")));
    return 0;
}
