// What this folder's tests share: the session as the gamepad code sees it
// (an overlay manager, the gamepad-mouse notice count and the overlay menu)
// and a clean environment.
#pragma once

#include "streaming/input/inputsession.h"
#include "streaming/seam/activesession.h"

#include <cstdlib>

// The switches the gamepad code reads, back to unset; the controller
// database download stays off.
inline void resetGamepadEnvironment()
{
    setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
    for (const char* name :
         {"NO_GAMEPAD_QUIT", "SENSOR_REPORT_RATE_LIMIT_HZ", "STREAM_GAMECONTROLLER_IGNORE_DEVICES"}) {
        unsetenv(name);
    }
}

class GamepadSession : public ActiveSession, public IInputSession
{
public:
    explicit GamepadSession(Overlay::OverlayManager* overlays, SDL_Window* window = nullptr)
        : m_Overlays(overlays), m_Window(window)
    {}

    IInputSession* inputView() override { return this; }

    QWindow* qtWindow() override { return nullptr; }
    SDL_Window* sdlWindow() override { return m_Window; }
    Uint32 fullScreenFlag() override { return SDL_WINDOW_FULLSCREEN_DESKTOP; }
    bool isFullScreen() override { return false; }
    void destroyDecoderForWindowChange() override {}
    void requestQuitAndExit() override {}
    Overlay::OverlayManager* overlayManager() override { return m_Overlays; }
    void updateGamepadMouseNotice(bool active) override { mouseNotices += active ? 1 : -1; }
    void showOverlayMenu() override { overlayMenus++; }

    int mouseNotices = 0; // pads in mouse emulation, as the session counts them
    int overlayMenus = 0;

private:
    Overlay::OverlayManager* m_Overlays;
    SDL_Window* m_Window;
};
