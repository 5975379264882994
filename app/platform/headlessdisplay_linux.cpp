/*
 * Decides at start-up whether Qt should run offscreen and, if so, sets the environment for Qt and
 * SDL. selectOffscreenWithoutDisplay gathers the arguments and three variables and passes them to
 * wantsOffscreenPlatform, which holds the whole decision. The variables only matter if written
 * before Qt and SDL read them.
 */
#include "platform/headlessdisplay.h"

#include <QByteArray>

namespace Platform {

bool wantsOffscreenPlatform(const QStringList& arguments, const QByteArray& display,
                            const QByteArray& waylandDisplay, const QByteArray& requestedPlatform)
{
    // Only isEmpty is tested, so a variable that is set but empty counts as absent.
    if (!display.isEmpty() || !waylandDisplay.isEmpty() || !requestedPlatform.isEmpty()) {
        return false;
    }
    for (const QString& argument : arguments) {
        // Both the spaced form ("-platform xcb") and the joined form ("--platform=xcb") leave the
        // choice to Qt.
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform="))) {
            return false;
        }
    }
    return true;
}

bool selectOffscreenWithoutDisplay(int argc, char** argv)
{
    QStringList arguments;
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < argc; i++) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (!wantsOffscreenPlatform(arguments, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                qgetenv("QT_QPA_PLATFORM"))) {
        return false;
    }
    // Set without a check: this point is reached only when QT_QPA_PLATFORM was empty.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // SDL's video subsystem starts before Qt and would find no device either.
    if (qEnvironmentVariableIsEmpty("SDL_VIDEODRIVER")) {
        qputenv("SDL_VIDEODRIVER", "offscreen");
    }
    return true;
}

}  // namespace Platform
