// The stream sends keys, not composed text: the input method editor must not
// swallow them.
#include "streaming/input/input.h"
#include "streaming/input/touchsupport.h"

#include <windows.h>

#include <imm.h>

void StreamInputHandler::disableIme()
{
    HWND window = static_cast<HWND>(windowsHandleOf(m_Window));
    if (window != nullptr) {
        ImmAssociateContext(window, nullptr);
    }
}
