// The seam through which video code reaches the streaming session: the
// session implements IStreamSession and offers it from the record of the
// running session (streaming/seam/activesession.h); tests implement it to drive
// the video code without a session. Every caller handles "no active session".
#pragma once

#include <QRect>

#include <SDL.h>

namespace Overlay {
class OverlayManager;
}

class IStreamSession
{
public:
    virtual ~IStreamSession() = default;

    // The session's overlay manager; it lives as long as the session.
    virtual Overlay::OverlayManager* overlayManager() = 0;

    // Pumps SDL events and drops the window events queued so far, so that
    // events caused by building a renderer do not make the session rebuild it.
    virtual void flushWindowEvents() = 0;

    // The running session's view, or null. The session enters before it
    // builds any decoder and leaves after the last one is gone; read from any
    // video thread.
    static IStreamSession* activeSession();

    // The active session's overlay manager, or null without a session.
    static Overlay::OverlayManager* activeOverlayManager();
};

namespace SdlDisplayHelpers {

// Refresh rate in Hz of the display the window is on; 60 when it cannot be
// known. Never 0.
int displayRefreshRate(SDL_Window* window);

// A hidden 1280 x 720 window for decoder probes, or null; the caller
// destroys it.
SDL_Window* createTestWindow();

// The display's own desktop mode (under Wayland the desktop mode is the
// scaled one, the first listed mode the native one); size is (0, 0, width,
// height) of it. False when the display or its mode cannot be read.
bool nativeDesktopMode(int displayIndex, SDL_DisplayMode& mode, QRect& size);

}  // namespace SdlDisplayHelpers
