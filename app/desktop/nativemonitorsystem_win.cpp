// Win32 side of the monitor helpers and window placement.
#include "desktop/nativemonitorsystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <windows.h>

// Qt's private Windows screen interface gives the monitor handle of a screen.
// Only a Qt built for Windows declares it (the build links Qt6::GuiPrivate
// and defines CORVANTIS_HAVE_QT_WINDOWS_SCREEN there); without it the caller
// finds the monitor by the screen's device name.
#ifdef CORVANTIS_HAVE_QT_WINDOWS_SCREEN
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformscreen_p.h>
#endif

namespace {

QRect fromSystemRect(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

HWND windowHandle(QWindow* window)
{
    // Asking for the id creates the native window of a still hidden one.
    return window != nullptr ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list)
{
    reinterpret_cast<QList<NativeMonitorHandle>*>(list)->append(monitor);
    return TRUE;
}

}  // namespace

namespace NativeMonitorSystem {

bool queryMonitor(NativeMonitorHandle monitor, NativeMonitorInfo& info)
{
    MONITORINFOEXW system = {};
    system.cbSize = sizeof(system);
    if (!GetMonitorInfoW(static_cast<HMONITOR>(monitor), &system)) {
        return false;
    }
    info.monitorRect = fromSystemRect(system.rcMonitor);
    info.workRect = fromSystemRect(system.rcWork);
    info.deviceName = QString::fromWCharArray(system.szDevice);
    return true;
}

QList<NativeMonitorHandle> allMonitors()
{
    QList<NativeMonitorHandle> monitors;
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

NativeMonitorHandle monitorOfScreen(QScreen* screen)
{
#ifdef CORVANTIS_HAVE_QT_WINDOWS_SCREEN
    if (screen != nullptr) {
        if (auto* windowsScreen =
                screen->nativeInterface<QNativeInterface::Private::QWindowsScreen>()) {
            return windowsScreen->handle();
        }
    }
#else
    Q_UNUSED(screen);
#endif
    return nullptr;
}

NativeMonitorHandle monitorNearestWindow(QWindow* window)
{
    HWND hwnd = windowHandle(window);
    return hwnd != nullptr ? MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST) : nullptr;
}

NativeMonitorHandle monitorNearestPoint(const QPoint& nativePoint)
{
    return MonitorFromPoint(POINT{nativePoint.x(), nativePoint.y()}, MONITOR_DEFAULTTONEAREST);
}

bool hasNativeWindow(QWindow* window)
{
    return windowHandle(window) != nullptr;
}

bool outerWindowRect(QWindow* window, QRect& rect)
{
    RECT system = {};
    HWND hwnd = windowHandle(window);
    if (hwnd == nullptr || !GetWindowRect(hwnd, &system)) {
        return false;
    }
    rect = fromSystemRect(system);
    return true;
}

bool isWindowMinimizedOrMaximized(QWindow* window)
{
    HWND hwnd = windowHandle(window);
    return hwnd != nullptr && (IsIconic(hwnd) || IsZoomed(hwnd));
}

unsigned long moveWindow(QWindow* window, const QRect& nativeOuterRect)
{
    HWND hwnd = windowHandle(window);
    SetLastError(ERROR_SUCCESS);
    if (!SetWindowPos(hwnd, nullptr, nativeOuterRect.x(), nativeOuterRect.y(),
                      nativeOuterRect.width(), nativeOuterRect.height(),
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER)) {
        const DWORD error = GetLastError();
        return error != ERROR_SUCCESS ? error : ERROR_INVALID_FUNCTION;
    }
    return 0;
}

}  // namespace NativeMonitorSystem
