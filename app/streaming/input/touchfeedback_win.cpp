#include <windows.h>

#include "streaming/input/touchsupport.h"

#include <SDL_syswm.h>

void* windowsHandleOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_WINDOWS) {
        return nullptr;
    }
    return info.info.win.window;
}

void disableNativeTouchFeedback(SDL_Window* window)
{
    HWND hwnd = static_cast<HWND>(windowsHandleOf(window));
    if (hwnd == nullptr) {
        return;
    }
    // Every feedback kind from contact visualisation to press-and-tap: the
    // host draws its own, a second one on the client only distracts.
    const BOOL off = FALSE;
    for (int type = FEEDBACK_TOUCH_CONTACTVISUALIZATION; type <= FEEDBACK_GESTURE_PRESSANDTAP;
         type++) {
        SetWindowFeedbackSetting(hwnd, static_cast<FEEDBACK_TYPE>(type), 0, sizeof(off), &off);
    }
}
