// The system side of the window chrome, one driver per platform
// (windowchromesystem_win.cpp on Windows, windowchromesystem_linux.cpp
// elsewhere). The chrome object keeps the state and the decisions.
#pragma once

#include "desktop/windowchromelogic.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>

class QQuickItem;
class QWindow;

// What the native message filter needs of the chrome object.
struct WindowChromeFilterContext
{
    std::uintptr_t handle = 0;
    QWindow* window = nullptr;
    QQuickItem* titleBar = nullptr;
    std::function<void()> scheduleMaximizedUpdate;
};

struct WindowChromeDriver
{
    // Whether native messages carry the work (then the chrome installs an
    // application-wide native event filter).
    bool usesNativeFilter = false;
    // The window's native handle; creates the native window when needed.
    std::uintptr_t (*takeHandle)(QWindow* window) = nullptr;
    // Standard overlapped styles and a frame refresh; logs its own failures.
    void (*applyFrame)(std::uintptr_t handle) = nullptr;
    bool (*isMaximized)(std::uintptr_t handle, QWindow* window) = nullptr;
    // Posts a system command to the window; 0 on success, else the error number.
    unsigned long (*postCommand)(std::uintptr_t handle, QWindow* window,
                                 unsigned command) = nullptr;
    // The native fields of the diagnostics line.
    void (*fillReport)(std::uintptr_t handle, QWindow* window,
                       WindowChrome::WindowActionReport& report) = nullptr;
    // A native message addressed to the chrome's window (the early checks done).
    bool (*filterMessage)(const WindowChromeFilterContext& context, void* message,
                          qintptr* result) = nullptr;
    // The target window of a native message, 0 when it has none.
    std::uintptr_t (*messageTarget)(void* message) = nullptr;
};

const WindowChromeDriver& systemWindowChromeDriver();
