// The stream sends keys, not composed text: the input method editor must not
// swallow them.
#include "streaming/input/input.h"

#include <windows.h>

#include <imm.h>

#include <SDL_syswm.h>

void StreamInputHandler::disableIme()
{
    if (m_Window == nullptr) {
        return;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(m_Window, &info) && info.subsystem == SDL_SYSWM_WINDOWS) {
        ImmAssociateContext(info.info.win.window, nullptr);
    }
}
