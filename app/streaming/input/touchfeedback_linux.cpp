#include "streaming/input/touchsupport.h"

// SDL windows here are X11 or Wayland windows.
void* windowsHandleOf(SDL_Window*)
{
    return nullptr;
}

// X11 and Wayland windows draw no touch feedback of their own.
void disableNativeTouchFeedback(SDL_Window*) {}
