/*
 * Hooks the overlay button's native window so that its messages can wake the owner's event pump
 * instead of the owner polling Qt. Install records the handle in the shared OverlayButtonSubclass
 * only after the subclass call succeeds. The window procedure clears that handle when the window
 * is being destroyed. Remove detaches only while a handle is recorded and always leaves it zero.
 */
#include "overlay/overlaybuttonsubclass.h"
#include "platform/windowsubclass.h"

namespace {

constexpr UINT kNcDestroy = 0x0082;

LRESULT CALLBACK buttonSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data)
{
    auto* subclass = reinterpret_cast<OverlayButtonSubclass*>(data);
    if (subclass != nullptr) {
        if (message == kNcDestroy) {
            // The window is going; nothing is to be removed from it later.
            subclass->window = 0;
        }
        else if (subclass->owner != nullptr && subclass->wake != nullptr &&
                 overlayButtonMessageWakes(message)) {
            // overlayButtonMessageWakes decides which messages wake the owner; every message,
            // waking or not, still reaches the default procedure below.
            subclass->wake(subclass->owner);
        }
    }
    return windowSubclassApis().defProc(window, message, wParam, lParam);
}

}  // namespace

bool installOverlayButtonSubclass(OverlayButtonSubclass* subclass, uintptr_t window)
{
    const WindowSubclassApis& apis = windowSubclassApis();
    if (!apis.complete() || window == 0) {
        return false;
    }
    if (!apis.set(reinterpret_cast<HWND>(window), buttonSubclassProc, kOverlayButtonSubclassId,
                  reinterpret_cast<DWORD_PTR>(subclass))) {
        return false;
    }
    subclass->window = window;
    return true;
}

void removeOverlayButtonSubclass(OverlayButtonSubclass* subclass)
{
    const WindowSubclassApis& apis = windowSubclassApis();
    if (subclass->window != 0 && apis.complete()) {
        apis.remove(reinterpret_cast<HWND>(subclass->window), buttonSubclassProc,
                    kOverlayButtonSubclassId);
    }
    subclass->window = 0;
}
