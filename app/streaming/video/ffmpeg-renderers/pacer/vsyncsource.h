// Sources of the display's vertical blank that the frame pacer releases
// frames on.
#pragma once

#include <memory>

struct SDL_Window;
struct SDL_SysWMinfo;

class IVsyncSource
{
public:
    virtual ~IVsyncSource() = default;

    // False when the source cannot work for this window.
    virtual bool initialize(SDL_Window* window, int displayRefreshRate) = 0;

    // True when the source signals vertical blanks itself instead of being
    // waited on.
    virtual bool isAsync() = 0;

    // Blocks until the next vertical blank; false when none was waited for.
    virtual bool waitForVsync() { return false; }
};

// The Windows kernel display interface's vertical blank; null where the
// platform has none.
std::unique_ptr<IVsyncSource> createDxVsyncSource();

// The window's system information from SDL; false, with the error logged,
// when SDL cannot give it.
bool readWindowSystemInfo(SDL_Window* window, SDL_SysWMinfo* info);
