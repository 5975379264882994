// Display-driver switches made once at start-up.
#pragma once

namespace Platform {

// Turns off the display driver's virtualised vertical blank where the platform
// has one, so frame pacing sees the real display timing. Returns true when the
// call was made.
bool disableVBlankVirtualization();

}  // namespace Platform
