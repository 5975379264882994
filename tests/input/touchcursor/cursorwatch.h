// Watches the SDL cursors the code under test makes and frees, by standing
// in front of SDL's own cursor functions (the real ones still do the work),
// and reads the X server's current cursor image with XFixes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <set>
#include <vector>

namespace cursorwatch {

// Cursors made and not yet freed, and which of them are system cursors.
const std::set<SDL_Cursor*>& liveCursors();
bool isSystemCursor(SDL_Cursor* cursor);
// The system cursor id a live system cursor was made with.
SDL_SystemCursor systemCursorId(SDL_Cursor* cursor);
int cursorsMade();
// The newest cursor made, while it is live; null otherwise.
SDL_Cursor* lastCursorMade();

struct XCursorImage {
    bool valid = false;
    int width = 0, height = 0;
    int hotspotX = 0, hotspotY = 0;
    std::vector<uint32_t> pixels; // ARGB, alpha premultiplied
};

// The cursor the X server shows now, on the display SDL uses.
XCursorImage currentXCursor();

} // namespace cursorwatch
