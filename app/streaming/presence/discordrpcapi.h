// The part of the discord-rpc client library's C interface that the client
// calls, declared here from the library's published interface: the library
// is loaded at run time (richpresence.h) and its own header is not needed to
// build. The record layouts must stay those of the library.
#pragma once

#include <stdint.h>

extern "C" {

struct DiscordUser
{
    const char* userId;
    const char* username;
    const char* discriminator;
    const char* avatar;
};

// Called from Discord_RunCallbacks on the caller's thread.
struct DiscordEventHandlers
{
    void (*ready)(const DiscordUser* user);
    void (*disconnected)(int errorCode, const char* message);
    void (*errored)(int errorCode, const char* message);
    void (*joinGame)(const char* joinSecret);
    void (*spectateGame)(const char* spectateSecret);
    void (*joinRequest)(const DiscordUser* user);
};

struct DiscordRichPresence
{
    const char* state;
    const char* details;
    int64_t startTimestamp;
    int64_t endTimestamp;
    const char* largeImageKey;
    const char* largeImageText;
    const char* smallImageKey;
    const char* smallImageText;
    const char* partyId;
    int partySize;
    int partyMax;
    const char* matchSecret;
    const char* joinSecret;
    const char* spectateSecret;
    int8_t instance;
};

using DiscordInitializeFn = void (*)(const char* applicationId, DiscordEventHandlers* handlers,
                                     int autoRegister, const char* optionalSteamId);
using DiscordUpdatePresenceFn = void (*)(const DiscordRichPresence* presence);
using DiscordRunCallbacksFn = void (*)();
using DiscordClearPresenceFn = void (*)();
using DiscordShutdownFn = void (*)();

}  // extern "C"
