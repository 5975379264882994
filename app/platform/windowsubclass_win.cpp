/*
 * Looks up the three subclassing functions in comctl32 once, in a function-local static whose
 * initialiser runs on the first call only, so every caller shares one result.
 */
#include "platform/windowsubclass.h"

const WindowSubclassApis& windowSubclassApis()
{
    static const WindowSubclassApis apis = [] {
        WindowSubclassApis found;
        // A missing library leaves all three pointers null, so complete() reports false; nothing
        // here frees the library, so the looked-up pointers stay valid.
        HMODULE comctl = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (comctl != nullptr) {
            found.set = reinterpret_cast<WindowSubclassApis::SetFn>(
                reinterpret_cast<void*>(GetProcAddress(comctl, "SetWindowSubclass")));
            found.remove = reinterpret_cast<WindowSubclassApis::RemoveFn>(
                reinterpret_cast<void*>(GetProcAddress(comctl, "RemoveWindowSubclass")));
            found.defProc = reinterpret_cast<WindowSubclassApis::DefProcFn>(
                reinterpret_cast<void*>(GetProcAddress(comctl, "DefSubclassProc")));
        }
        return found;
    }();
    return apis;
}
