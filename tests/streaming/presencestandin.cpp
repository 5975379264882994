// A stand-in for the discord-rpc library, built from the client's own
// declaration of its interface: each call is appended, with its arguments and
// the calling thread's id, to the file CORVANTIS_PRESENCE_STANDIN_LOG names.
// Loading it writes "loaded". Discord_RunCallbacks calls the ready,
// disconnected and errored handlers on its first three runs.
#include "streaming/presence/discordrpcapi.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <sys/syscall.h>
#include <unistd.h>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// A copy of the caller's handlers taken at initialize. It is all nulls when none were passed, so
// the callbacks below then fire nothing.
DiscordEventHandlers s_Handlers{};
// Counts Discord_RunCallbacks calls; only runs 1 to 3 call a handler, and later runs only log.
int s_Runs = 0;

// Opens and closes the file for each line, so lines from several threads each land whole. With the
// variable unset or the file unopenable, nothing is written.
__attribute__((format(printf, 1, 2))) void record(const char* format, ...)
{
    const char* path = std::getenv("CORVANTIS_PRESENCE_STANDIN_LOG");
    if (path == nullptr) {
        return;
    }
    FILE* file = std::fopen(path, "a");
    if (file == nullptr) {
        return;
    }
    // Every line starts with the kernel thread id, e.g. "4711 clear", so checks can tell which
    // thread made the call.
    std::fprintf(file, "%ld ", static_cast<long>(syscall(SYS_gettid)));
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
    std::fclose(file);
}

const char* text(const char* value)
{
    // Keeps %s from receiving a null pointer.
    return value != nullptr ? value : "(null)";
}

// Runs as the library is loaded, before any exported call.
__attribute__((constructor)) void onLoad()
{
    record("loaded");
}

} // namespace

STANDIN_EXPORT void Discord_Initialize(const char* applicationId, DiscordEventHandlers* handlers, int autoRegister,
                                       const char* optionalSteamId)
{
    s_Handlers = handlers != nullptr ? *handlers : DiscordEventHandlers{};
    // The six digits are 1 or 0 per handler present, ordered ready, disconnected, errored,
    // joinGame, spectateGame, joinRequest; "110000" means only ready and disconnected.
    record("initialize id=%s autoRegister=%d steamId=%s handlers=%d%d%d%d%d%d", text(applicationId), autoRegister,
           text(optionalSteamId), s_Handlers.ready != nullptr, s_Handlers.disconnected != nullptr,
           s_Handlers.errored != nullptr, s_Handlers.joinGame != nullptr, s_Handlers.spectateGame != nullptr,
           s_Handlers.joinRequest != nullptr);
}

STANDIN_EXPORT void Discord_UpdatePresence(const DiscordRichPresence* presence)
{
    record("update state=%s|details=%s|start=%lld|end=%lld|largeImageKey=%s|smallImageKey=%s|instance=%d",
           text(presence->state), text(presence->details), static_cast<long long>(presence->startTimestamp),
           static_cast<long long>(presence->endTimestamp), text(presence->largeImageKey), text(presence->smallImageKey),
           presence->instance);
}

STANDIN_EXPORT void Discord_RunCallbacks()
{
    record("run_callbacks");
    s_Runs++;
    // If the handler for a run is missing, that run only logs; the call is not retried on a later
    // run.
    if (s_Runs == 1 && s_Handlers.ready != nullptr) {
        // The user lives in this frame, so it is valid only during the ready call.
        const DiscordUser user{"42", "tester", "0001", nullptr};
        s_Handlers.ready(&user);
    }
    else if (s_Runs == 2 && s_Handlers.disconnected != nullptr) {
        s_Handlers.disconnected(2, "gone");
    }
    else if (s_Runs == 3 && s_Handlers.errored != nullptr) {
        s_Handlers.errored(3, "oops");
    }
}

STANDIN_EXPORT void Discord_ClearPresence()
{
    record("clear");
}

STANDIN_EXPORT void Discord_Shutdown()
{
    record("shutdown");
}
