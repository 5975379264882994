// Windows side: DXGI's switch for virtualised vertical blanks exists only on
// newer systems, so it is looked up at run time in the system's DXGI.
#include "platform/displaysync.h"

#include <windows.h>

namespace Platform {

bool disableVBlankVirtualization()
{
    HMODULE dxgi = LoadLibraryExW(L"dxgi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (dxgi == nullptr) {
        return false;
    }
    using DisableFunction = HRESULT(WINAPI*)();
    auto disable = reinterpret_cast<DisableFunction>(
        reinterpret_cast<void*>(GetProcAddress(dxgi, "DXGIDisableVBlankVirtualization")));
    if (disable == nullptr) {
        FreeLibrary(dxgi);
        return false;
    }
    // DXGI stays loaded: the graphics stack uses it for the whole run.
    disable();
    return true;
}

}  // namespace Platform
