// Starting without any display (a server, a container, an SSH session):
// the command-line actions that show no window must still run, and the window
// must refuse with one clear line instead of Qt aborting with a crash dump.
#pragma once

#include <QStringList>

namespace Platform {

// Whether Qt's platform should be the offscreen one: no display is named
// (DISPLAY and WAYLAND_DISPLAY empty) and no platform was asked for
// (QT_QPA_PLATFORM or a "-platform" argument). Decided from the values given,
// so it can be checked without touching the process environment.
bool wantsOffscreenPlatform(const QStringList& arguments, const QByteArray& display,
                            const QByteArray& waylandDisplay, const QByteArray& requestedPlatform);

// Checks the process's own environment and arguments and, when no display is
// reachable, selects the offscreen platform for Qt and SDL. Returns true when
// it did; the caller must then refuse to open the window. Always false where
// the platform has no notion of a display server.
bool selectOffscreenWithoutDisplay(int argc, char** argv);

}  // namespace Platform
