/*
 * Loads the discord-rpc library from an absolute path beside the program, resolves its five entry
 * points and keeps them in one process-wide Library record. start, runCallbacks and
 * shutdownDiscordPresence all test whether that record exists. start installs the logging
 * handlers, initialises the library and publishes a state line with a start time. runCallbacks
 * pumps the library so those handlers fire, and shutdownDiscordPresence clears the presence, shuts
 * the library down and unloads the file.
 */
#include "streaming/presence/richpresence.h"

#include "streaming/presence/discordrpcapi.h"

#include <QLibrary>

#include <SDL.h>

#include <memory>

namespace {

struct Library
{
    QLibrary file;
    DiscordInitializeFn initialize = nullptr;
    DiscordUpdatePresenceFn updatePresence = nullptr;
    DiscordRunCallbacksFn runCallbacks = nullptr;
    DiscordClearPresenceFn clearPresence = nullptr;
    DiscordShutdownFn shutdown = nullptr;
};

// The library keeps one connection per process, so does this.
std::unique_ptr<Library> s_Library;
// Empty means no id was configured, and start then refuses before touching the library.
QByteArray s_ApplicationId = QByteArrayLiteral(CORVANTIS_DISCORD_APPLICATION_ID);

void onDiscordReady(const DiscordUser* user)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Discord integration ready for user: %s",
                user != nullptr && user->username != nullptr ? user->username : "");
}

void onDiscordDisconnected(int errorCode, const char* message)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Discord integration disconnected: %d %s", errorCode,
                message != nullptr ? message : "");
}

void onDiscordError(int errorCode, const char* message)
{
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Discord integration error: %d %s", errorCode,
                message != nullptr ? message : "");
}

template <typename Function>
bool resolve(QLibrary& file, const char* name, Function& out)
{
    // QLibrary gives a null pointer when the symbol is absent, so the cast result alone tells
    // success.
    out = reinterpret_cast<Function>(file.resolve(name));
    return out != nullptr;
}

std::unique_ptr<Library> load(const QString& programDir)
{
    auto library = std::make_unique<Library>();
    // An absolute file name: the loader searches nowhere else.
    library->file.setFileName(programDir + QLatin1Char('/') + RichPresence::libraryFileName());
    if (!library->file.load()) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Discord integration is off: %s not found beside the program",
                    qPrintable(RichPresence::libraryFileName()));
        return nullptr;
    }
    // All five functions must resolve. At the first missing one the file is unloaded, so no
    // half-usable library stays loaded.
    if (!resolve(library->file, "Discord_Initialize", library->initialize) ||
        !resolve(library->file, "Discord_UpdatePresence", library->updatePresence) ||
        !resolve(library->file, "Discord_RunCallbacks", library->runCallbacks) ||
        !resolve(library->file, "Discord_ClearPresence", library->clearPresence) ||
        !resolve(library->file, "Discord_Shutdown", library->shutdown)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Discord integration is off: %s lacks the expected functions",
                    qPrintable(RichPresence::libraryFileName()));
        library->file.unload();
        return nullptr;
    }
    return library;
}

}  // namespace

QString RichPresence::libraryFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("discord-rpc.dll");
#elif defined(Q_OS_DARWIN)
    return QStringLiteral("libdiscord-rpc.dylib");
#else
    return QStringLiteral("libdiscord-rpc.so");
#endif
}

QByteArray RichPresence::applicationId()
{
    return s_ApplicationId;
}

void RichPresence::setApplicationId(const QByteArray& id)
{
    s_ApplicationId = id;
}

bool RichPresence::start(const QString& programDir, const QString& appName, int64_t startTime)
{
    // When the library is already loaded, the earlier presence stays and this call's appName and
    // startTime are ignored.
    if (s_Library) {
        return true;
    }
    if (s_ApplicationId.isEmpty()) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Discord integration is off: this build has no application id");
        return false;
    }
    s_Library = load(programDir);
    if (!s_Library) {
        return false;
    }

    // The record is zero-initialised, so the join, spectate and join-request handlers stay null.
    DiscordEventHandlers handlers{};
    handlers.ready = &onDiscordReady;
    handlers.disconnected = &onDiscordDisconnected;
    handlers.errored = &onDiscordError;
    s_Library->initialize(s_ApplicationId.constData(), &handlers, 0, nullptr);

    // state must outlive the updatePresence call, since presence holds only a pointer to its
    // bytes.
    const QByteArray state = QByteArrayLiteral("Streaming ") + appName.toUtf8();
    DiscordRichPresence presence{};
    presence.state = state.constData();
    presence.startTimestamp = startTime;
    presence.largeImageKey = "icon";
    s_Library->updatePresence(&presence);
    return true;
}

void RichPresence::runCallbacks()
{
    if (s_Library) {
        s_Library->runCallbacks();
    }
}

void RichPresence::shutdownDiscordPresence(bool& active)
{
    // active is cleared on every path, so the caller's flag is false after this call whatever the
    // library's state.
    if (!active || !s_Library) {
        active = false;
        return;
    }
    active = false;
    s_Library->clearPresence();
    s_Library->shutdown();
    s_Library->file.unload();
    s_Library.reset();
}
