/*
 * Gives QML tests screenshot file paths, font family names read by running fc-query, and SDL
 * virtual game controllers. The index of each controller it attaches is recorded, so they can all
 * be detached again; the destructor does this before quitting the subsystem the constructor
 * opened.
 */
#include "qmltestsupport.h"

#include <QDir>
#include <QProcess>

#include <SDL.h>

QmlTestSupport::QmlTestSupport()
{
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

QmlTestSupport::~QmlTestSupport()
{
    detachVirtualGamepads();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

QString QmlTestSupport::screenshotPath(const QString& area, const QString& name) const
{
    // The screenshot root is a build-time string literal; mkpath creates missing parents and
    // succeeds when the folder exists.
    const QString folder = QStringLiteral(CORVANTIS_SCREENSHOT_DIR "/") + area;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString QmlTestSupport::fontconfigFamily(const QString& fontFile) const
{
    QProcess query;
    query.start(QStringLiteral("fc-query"), {QStringLiteral("--format=%{family}"),
                                             QStringLiteral(CORVANTIS_SOURCE_DIR "/app/res/fonts/") + fontFile});
    // An empty string comes back on a failed start, a ten-second timeout or a nonzero exit, just
    // as for a font with no family.
    if (!query.waitForFinished(10000) || query.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

bool QmlTestSupport::attachVirtualGamepad()
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Corvantis test pad";
    // A negative index means SDL refused; only accepted indices are recorded.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        return false;
    }
    m_attachedIndices.append(index);
    return true;
}

void QmlTestSupport::detachVirtualGamepads()
{
    // Detach from the highest index: indices of later devices shift down.
    while (!m_attachedIndices.isEmpty()) {
        SDL_JoystickDetachVirtual(m_attachedIndices.takeLast());
    }
}
