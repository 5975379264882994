// The stream stand-in's input side: a StreamInputHandler fed with the
// stand-in's SDL events by the session loop's routing table, and the input
// session seam filled in from the stand-in (its SDL window, its overlays).
#pragma once

#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"

#include "streamstandin.h"

#include <functional>
#include <memory>

class StandInInput : public IInputSession
{
public:
    // Builds the handler (as the session does when the stream starts), gives
    // it the stand-in's window and registers the routing and this seam. Lives
    // as long as the stand-in pumps events.
    StandInInput(StreamStandIn& standIn, StreamingPreferences* preferences);
    ~StandInInput() override;

    StandInInput(const StandInInput&) = delete;
    StandInInput& operator=(const StandInInput&) = delete;

    StreamInputHandler& handler() { return *m_Handler; }

    // Drops the handler as the session's clean-up does; the routing then
    // ignores input.
    void destroyHandler() { m_Handler.reset(); }

    bool quitAndExitRequested() const { return m_QuitAndExitRequested; }
    int decodersDestroyed() const { return m_DecodersDestroyed; }
    int gamepadMouseNotices() const { return m_GamepadMouseNotices; }
    int overlayMenuRequests() const { return m_OverlayMenuRequests; }

    // IInputSession
    QWindow* qtWindow() override { return nullptr; }
    SDL_Window* sdlWindow() override { return m_StandIn.window(); }
    Uint32 fullScreenFlag() override { return SDL_WINDOW_FULLSCREEN_DESKTOP; }
    bool isFullScreen() override;
    void destroyDecoderForWindowChange() override { m_DecodersDestroyed++; }
    void requestQuitAndExit() override { m_QuitAndExitRequested = true; }
    Overlay::OverlayManager* overlayManager() override { return m_StandIn.overlayManager(); }
    void updateGamepadMouseNotice(bool active) override { m_GamepadMouseNotices += active ? 1 : -1; }
    void showOverlayMenu() override { m_OverlayMenuRequests++; }

private:
    void route(Uint32 type, std::function<void(const SDL_Event&)> handle);
    bool routeKey(const SDL_Event& event);
    void routeWindowEvent(const SDL_Event& event);
    void routeUserEvent(const SDL_Event& event);

    StreamStandIn& m_StandIn;
    std::unique_ptr<StreamInputHandler> m_Handler;
    bool m_QuitAndExitRequested = false;
    int m_DecodersDestroyed = 0;
    int m_GamepadMouseNotices = 0;
    int m_OverlayMenuRequests = 0;
};
