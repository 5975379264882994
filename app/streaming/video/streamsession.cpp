/*
 * Looks up the running session's view and its overlay manager through ActiveSession, and answers
 * three SDL display questions for video code: the refresh rate a window presents at, a hidden
 * probe window, and a display's native desktop mode. The session lookups return null at whichever
 * step finds nothing. The display helpers log SDL's error and fall back instead of failing: to 60
 * Hz, to a window without the Vulkan flag, or to false.
 */
#include "streaming/video/streamsession.h"

#include "streaming/seam/activesession.h"

IStreamSession* IStreamSession::activeSession()
{
    ActiveSession* session = ActiveSession::current();
    return session != nullptr ? session->streamView() : nullptr;
}

Overlay::OverlayManager* IStreamSession::activeOverlayManager()
{
    // Chained through activeSession(), so no session gives null before any overlay manager is
    // asked for.
    IStreamSession* session = activeSession();
    return session != nullptr ? session->overlayManager() : nullptr;
}

namespace SdlDisplayHelpers {

int displayRefreshRate(SDL_Window* window)
{
    int displayIndex = SDL_GetWindowDisplayIndex(window);
    if (displayIndex < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to get current display: %s",
                     SDL_GetError());
        // An unknown display falls back to the first one; only the desktop-mode branch below uses
        // the index.
        displayIndex = 0;
    }

    SDL_DisplayMode mode;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so masking with it and
    // comparing to SDL_WINDOW_FULLSCREEN selects exclusive full screen only, not desktop full
    // screen.
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Exclusive full screen runs at the window's own mode; otherwise the
    // desktop mode of the display applies.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN) {
        if (SDL_GetWindowDisplayMode(window, &mode) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowDisplayMode() failed: %s",
                         SDL_GetError());
            return 60;
        }
    }
    else if (SDL_GetCurrentDisplayMode(displayIndex, &mode) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetCurrentDisplayMode() failed: %s",
                     SDL_GetError());
        return 60;
    }

    // SDL reports 0 when the rate is unknown, which would break the never-0 promise to callers.
    if (mode.refresh_rate == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Refresh rate unknown; assuming 60 Hz");
        return 60;
    }
    return mode.refresh_rate;
}

SDL_Window* createTestWindow()
{
    SDL_StopTextInput();

    Uint32 flags = SDL_WINDOW_HIDDEN;
    // KMSDRM can only show full-screen windows.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && SDL_strcmp(driver, "KMSDRM") == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }

    // The first attempt asks for a Vulkan-capable window; if SDL refuses, the same window is
    // created without SDL_WINDOW_VULKAN, so the result may lack Vulkan support.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, flags | SDL_WINDOW_VULKAN);
    if (window == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Failed to create test window with platform flags: %s", SDL_GetError());
        window = SDL_CreateWindow("", 0, 0, 1280, 720, flags);
    }
    return window;
}

bool nativeDesktopMode(int displayIndex, SDL_DisplayMode& mode, QRect& size)
{
    // Indexes outside SDL's display list are rejected before any mode query, leaving mode and size
    // untouched.
    if (displayIndex < 0 || displayIndex >= SDL_GetNumVideoDisplays()) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && SDL_strcmp(driver, "wayland") == 0) {
        if (SDL_GetDisplayMode(displayIndex, 0, &mode) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDisplayMode() failed: %s",
                         SDL_GetError());
            return false;
        }
    }
    else if (SDL_GetDesktopDisplayMode(displayIndex, &mode) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDesktopDisplayMode() failed: %s",
                     SDL_GetError());
        return false;
    }
    // The rectangle always starts at the origin; only its width and height come from the mode.
    size = QRect(0, 0, mode.w, mode.h);
    return true;
}

}  // namespace SdlDisplayHelpers
