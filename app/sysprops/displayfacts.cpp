/*
 * Turns SDL's display modes into the resolution and refresh-rate lists the settings pages read.
 * readSdlDisplays only gathers raw modes. buildDisplayFacts applies the size limit and the refresh
 * rules and calls SDL only to log, so it can be fed made-up displays.
 */
#include "sysprops/displayfacts.h"

#include <SDL.h>

namespace DisplayFactRules {

namespace {
// Larger desktops are beyond what a stream can be asked for.
constexpr int kMaxDimension = 8192;
}  // namespace

// Example: 59 gives 60, 31 gives 30, and 144 and 27 pass through unchanged.
int snapRefreshRate(int hz)
{
    if (hz >= 58 && hz <= 62) {
        return 60;
    }
    if (hz >= 28 && hz <= 32) {
        return 30;
    }
    return hz;
}

// Starting from the desktop rate means a display with no listed modes still reports that rate.
// Only modes at the desktop size compete: for a 2560x1440 desktop at 59 Hz with same-size modes at
// 59 and 144 Hz, the result is 144, and a 1920x1080 mode at 240 Hz is ignored.
int bestRefreshRate(const DisplayModes& display)
{
    int best = display.desktop.refresh_rate;
    for (const SDL_DisplayMode& mode : display.modes) {
        if (mode.w == display.desktop.w && mode.h == display.desktop.h &&
            mode.refresh_rate > best) {
            best = mode.refresh_rate;
        }
    }
    return snapRefreshRate(best);
}

DisplayFacts buildDisplayFacts(const QList<DisplayModes>& displays)
{
    DisplayFacts facts;
    for (const DisplayModes& display : displays) {
        // Unreadable displays add nothing, so list positions count only the readable displays.
        if (!display.readable) {
            continue;
        }
        const int width = display.desktop.w;
        const int height = display.desktop.h;
        // An oversized display still adds its refresh rate, which is how refreshRates can outgrow
        // the resolution lists.
        if (width > kMaxDimension || height > kMaxDimension) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Skipping resolution over 8K: %dx%d", width,
                        height);
        }
        else {
            facts.nativeResolutions.append(QRect(0, 0, width, height));
            facts.safeAreaResolutions.append(QRect(0, 0, width, height));
        }
        facts.refreshRates.append(bestRefreshRate(display));
    }
    return facts;
}

// Unreadable displays are still appended, flagged, so that buildDisplayFacts can skip them;
// individual modes that fail to read are simply dropped.
QList<DisplayModes> readSdlDisplays()
{
    QList<DisplayModes> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int index = 0; index < count; index++) {
        DisplayModes display;
        if (SDL_GetDesktopDisplayMode(index, &display.desktop) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDesktopDisplayMode() failed: %s",
                         SDL_GetError());
            display.readable = false;
            displays.append(display);
            continue;
        }
        const int modeCount = SDL_GetNumDisplayModes(index);
        for (int modeIndex = 0; modeIndex < modeCount; modeIndex++) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(index, modeIndex, &mode) == 0) {
                display.modes.append(mode);
            }
        }
        displays.append(display);
    }
    return displays;
}

}  // namespace DisplayFactRules
