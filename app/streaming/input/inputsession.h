// The seam through which the stream input handler reaches the streaming
// session: the session implements IInputSession and offers it from the
// record of the running session (streaming/seam/activesession.h); the test
// stand-in implements it to drive the handler without a session. Every
// caller handles "no active session".
#pragma once

#include <QByteArray>

#include <SDL.h>

#include <cstdint>

class QWindow;

namespace Overlay {
class OverlayManager;
}

// The session's record of one cursor report of the host; the session keeps
// only the latest one until its loop hands it to the input handler.
struct RemoteCursorUpdate
{
    bool hasImage = false;  // without it only the visibility counts
    bool visible = false;
    uint32_t shapeId = 0;  // the host's id of the shape; for the log only
    uint16_t width = 0, height = 0;
    int16_t hotspotX = 0, hotspotY = 0;
    QByteArray image;  // width x height little-endian 0xAARRGGBB pixels, no padding
};

class IInputSession
{
public:
    virtual ~IInputSession() = default;

    // The embedded Qt window the stream shows in, or null when the stream has
    // an SDL window of its own.
    virtual QWindow* qtWindow() = 0;
    // The SDL stream window, or null before it exists.
    virtual SDL_Window* sdlWindow() = 0;
    // The flag the session uses for full screen: SDL_WINDOW_FULLSCREEN or
    // SDL_WINDOW_FULLSCREEN_DESKTOP.
    virtual Uint32 fullScreenFlag() = 0;
    // The Qt window's state, else the SDL window's full-screen flag.
    virtual bool isFullScreen() = 0;

    // Under the session's decoder lock, destroys the video decoder and forgets
    // it; the session builds a new one when the resized window's events come.
    virtual void destroyDecoderForWindowChange() = 0;

    // The user asked to quit the stream and the app on the host: sets
    // quitAppAfter in the session's preferences (not saved) and marks the
    // quit as requested by the user. The caller pushes SDL_QUIT.
    virtual void requestQuitAndExit() = 0;

    // The session's overlay manager; it lives as long as the session.
    virtual Overlay::OverlayManager* overlayManager() = 0;

    // One pad started (true) or stopped (false) emulating the mouse.
    virtual void updateGamepadMouseNotice(bool active) = 0;

    // Opens the in-stream overlay menu at its default place.
    virtual void showOverlayMenu() = 0;

    // The running session's view, or null.
    static IInputSession* activeSession();
};
