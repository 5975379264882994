// Rich presence: the streamed app shown in the user's Discord status while a
// stream runs. The discord-rpc library is loaded at run time, and only from
// the program's own folder: neither the working folder nor a library search
// path can slip another one in. Without the library, or without the
// program's application id, it stays off. Main thread only; the library's
// handlers run inside runCallbacks.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace RichPresence {

// This build carries the integration (whether the library is there is seen
// when a stream starts).
constexpr bool kBuiltIn = true;

// The library's file name on this platform.
QString libraryFileName();

// The id under which the service knows the program: the build's setting
// unless replaced (tests).
QByteArray applicationId();
void setApplicationId(const QByteArray& id);

// Loads the library from programDir, initialises it and publishes
// "Streaming " + appName since startTime (whole Unix seconds). False, after
// one info line, when rich presence is not available.
bool start(const QString& programDir, const QString& appName, int64_t startTime);
// The library's pending work and handlers; nothing when not started.
void runCallbacks();
// When active: clears the presence, shuts the library down and clears active.
void shutdownDiscordPresence(bool& active);

}  // namespace RichPresence
