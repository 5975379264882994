/*
 * Interposes on SDL's cursor creation and freeing so tests can see which cursors exist: each
 * wrapper looks up SDL's definition once, calls it, and records the outcome in file-scope state
 * that the cursorwatch accessors read. Successful creations add to the live set, raise the count
 * and become the newest cursor; system cursors also keep their id, and a free removes both entries
 * before the real free runs. currentXCursor is separate: it opens its own X connection and copies
 * the server's current cursor image through XFixes.
 */
#include "cursorwatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <dlfcn.h>

#include <map>

namespace {

// s_Made counts every successful creation, including cursors since freed; s_Last is the newest and
// may already be freed, which lastCursorMade checks.
std::set<SDL_Cursor*> s_Live;
std::map<SDL_Cursor*, SDL_SystemCursor> s_System;
int s_Made = 0;
SDL_Cursor* s_Last = nullptr;

template <typename Function>
Function realFunction(const char* name)
{
    // RTLD_NEXT finds the next definition after this object in lookup order, SDL's own, so the
    // wrappers do not call themselves.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

SDL_Cursor* SDL_CreateColorCursor(SDL_Surface* surface, int hotX, int hotY)
{
    // Static local: the lookup happens once, on the first call.
    static auto real = realFunction<SDL_Cursor* (*)(SDL_Surface*, int, int)>("SDL_CreateColorCursor");
    SDL_Cursor* cursor = real(surface, hotX, hotY);
    // A failed creation returns null and is not recorded.
    if (cursor != nullptr) {
        s_Live.insert(cursor);
        s_Last = cursor;
        s_Made++;
    }
    return cursor;
}

SDL_Cursor* SDL_CreateSystemCursor(SDL_SystemCursor id)
{
    static auto real = realFunction<SDL_Cursor* (*)(SDL_SystemCursor)>("SDL_CreateSystemCursor");
    SDL_Cursor* cursor = real(id);
    if (cursor != nullptr) {
        s_Live.insert(cursor);
        s_System[cursor] = id;
        s_Last = cursor;
        s_Made++;
    }
    return cursor;
}

void SDL_FreeCursor(SDL_Cursor* cursor)
{
    static auto real = realFunction<void (*)(SDL_Cursor*)>("SDL_FreeCursor");
    // Erasing a pointer that was never recorded, or null, does nothing.
    s_Live.erase(cursor);
    s_System.erase(cursor);
    real(cursor);
}

} // extern "C"

namespace cursorwatch {

const std::set<SDL_Cursor*>& liveCursors()
{
    return s_Live;
}

bool isSystemCursor(SDL_Cursor* cursor)
{
    return s_System.count(cursor) != 0;
}

SDL_SystemCursor systemCursorId(SDL_Cursor* cursor)
{
    auto it = s_System.find(cursor);
    // SDL_NUM_SYSTEM_CURSORS is returned as the not-found marker for cursors that are not live
    // system cursors.
    return it != s_System.end() ? it->second : SDL_NUM_SYSTEM_CURSORS;
}

int cursorsMade()
{
    return s_Made;
}

SDL_Cursor* lastCursorMade()
{
    // Null once the newest cursor has been freed, even while older cursors are still live.
    return s_Live.count(s_Last) != 0 ? s_Last : nullptr;
}

XCursorImage currentXCursor()
{
    XCursorImage image;
    // A null name means the display named by the DISPLAY environment variable; on failure the
    // image keeps valid false.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return image;
    }
    if (XFixesCursorImage* cursor = XFixesGetCursorImage(display)) {
        image.valid = true;
        image.width = cursor->width;
        image.height = cursor->height;
        image.hotspotX = cursor->xhot;
        image.hotspotY = cursor->yhot;
        // XFixes hands 32-bit pixels in longs.
        for (int i = 0; i < cursor->width * cursor->height; i++) {
            // Each long is narrowed to its low 32 bits, where XFixes puts the pixel.
            image.pixels.push_back(static_cast<uint32_t>(cursor->pixels[i]));
        }
        XFree(cursor);
    }
    XCloseDisplay(display);
    return image;
}

} // namespace cursorwatch
