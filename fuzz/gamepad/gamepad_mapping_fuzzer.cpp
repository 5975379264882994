// The controller mappings' outside input from the fuzzer, as two texts
// separated by a NUL byte: the database file found in the cache folder and
// the SDL_GAMECONTROLLERCONFIG text. Both are merged, saved and handed to
// SDL's game-controller subsystem.
#include "gamepad/gamepadmapping.h"
#include "paths/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Environment {
    Environment()
    {
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Fuzz"));
        AppPaths::initialize(true, folder.path());
        QDir().mkpath(AppPaths::cacheDirectory());
        SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_CRITICAL);
        // Only the mappings are under test: SDL's session-bus and display
        // connections (and the allocations they keep for the process) stay out.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("DISPLAY");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            __builtin_trap();
        }
    }

    QTemporaryDir folder;
    int argc = 1;
    char name[8] = "fuzzer";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Environment* environment = new Environment();
    (void)environment;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int separator = input.indexOf('\0');
    const QByteArray database = separator < 0 ? input : input.left(separator);
    const QByteArray config = separator < 0 ? QByteArray() : input.mid(separator + 1);

    QFile file(QDir(AppPaths::cacheDirectory()).filePath(QStringLiteral("gamecontrollerdb.txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(database);
        file.close();
    }
    QSettings().remove(QStringLiteral("gcmapping"));
    SDL_SetHint(SDL_HINT_GAMECONTROLLERCONFIG, config.constData());

    GamepadMappingManager manager;
    manager.applyMappings();

    // Every line of the text became at most one saved mapping.
    QSettings settings;
    const int saved = settings.beginReadArray(QStringLiteral("gcmapping"));
    settings.endArray();
    if (saved > config.count('\n') + 1) {
        __builtin_trap();
    }
    return 0;
}
