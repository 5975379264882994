// Window subclassing from comctl32 (Windows only): the three functions,
// looked up once per process on first use. comctl32 is loaded from the
// system folder alone, so that no copy beside the program or in the
// working folder is ever taken.
#pragma once

#include <windows.h>

#include <commctrl.h>

struct WindowSubclassApis
{
    using SetFn = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
    using RemoveFn = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR);
    using DefProcFn = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);

    SetFn set = nullptr;
    RemoveFn remove = nullptr;
    DefProcFn defProc = nullptr;

    bool complete() const { return set != nullptr && remove != nullptr && defProc != nullptr; }
};

// Thread-safe; the same answer for the life of the process. Incomplete when
// comctl32 or one of the functions is missing.
const WindowSubclassApis& windowSubclassApis();
