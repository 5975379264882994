#pragma once

#include <QList>
#include <QRect>
#include <SDL.h>

// The per-display facts the settings pages build their resolution and frame
// rate lists from.
struct DisplayFacts
{
    QList<QRect> nativeResolutions;
    QList<QRect> safeAreaResolutions;
    QList<int> refreshRates;  // may be longer than the resolution lists
};

// One display as SDL describes it; readable false when its desktop mode
// could not be read. Modes that could not be read are left out of `modes`.
struct DisplayModes
{
    bool readable = true;
    SDL_DisplayMode desktop{};
    QList<SDL_DisplayMode> modes;
};

namespace DisplayFactRules {

// 58..62 Hz count as 60 and 28..32 Hz as 30: panels report odd rates near
// the common ones, and the interface offers the common ones.
int snapRefreshRate(int hz);

// The highest refresh rate among the modes at the desktop size, snapped.
int bestRefreshRate(const DisplayModes& display);

// Applies the rules to every display, in order.
DisplayFacts buildDisplayFacts(const QList<DisplayModes>& displays);

// Reads the displays from SDL; the video subsystem must be initialised.
QList<DisplayModes> readSdlDisplays();

}  // namespace DisplayFactRules
