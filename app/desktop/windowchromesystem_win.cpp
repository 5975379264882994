// Win32 side of the window chrome: styles and frame refresh, posted system
// commands, the diagnostics queries and the native messages of the window
// whose toolbar is its title bar.
#include "desktop/nativemonitor.h"
#include "desktop/windowchromesystem.h"

#include <QQuickItem>
#include <QWindow>
#include <QtDebug>

#include <windows.h>

namespace {

HWND toHwnd(std::uintptr_t handle)
{
    return reinterpret_cast<HWND>(handle);
}

// RECT holds edges while PlainRect holds extents: {10, 20, 110, 220} becomes {10, 20, 100, 200}.
PlainRect fromSystemRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

RECT toSystemRect(const PlainRect& rect)
{
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

// cbSize must name the extended struct so GetMonitorInfoW also fills szDevice;
// MONITOR_DEFAULTTONEAREST gives a monitor even to a window off every screen.
bool nearestMonitor(HWND hwnd, MONITORINFOEXW& info)
{
    info = {};
    info.cbSize = sizeof(info);
    return GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info) != 0;
}

std::uintptr_t takeHandle(QWindow* window)
{
    // Asking for the id creates the native window of a still hidden one.
    return static_cast<std::uintptr_t>(window->winId());
}

// Clearing WS_POPUP and adding WS_OVERLAPPEDWINDOW gives the window the system's caption, sizing
// frame and minimise and maximise styles.
void applyFrame(std::uintptr_t handle)
{
    const HWND hwnd = toHwnd(handle);
    LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    style = (style & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_OVERLAPPEDWINDOW;
    // SetWindowLongPtrW returns the previous style, which may be 0, so a failure is told apart
    // only by clearing the last error first and checking it afterwards.
    SetLastError(0);
    if (SetWindowLongPtrW(hwnd, GWL_STYLE, style) == 0 && GetLastError() != 0) {
        qWarning() << "Failed to apply native window styles:" << GetLastError();
    }
    // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again, so the new styles and the
    // filter's client-area rule apply without moving, sizing or activating the window.
    if (!SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED)) {
        qWarning() << "Failed to refresh native window frame:" << GetLastError();
    }
}

bool isMaximized(std::uintptr_t handle, QWindow*)
{
    return IsZoomed(toHwnd(handle)) != 0;
}

// Posting returns before the command runs. A failure with no last error still reports
// ERROR_INVALID_FUNCTION, so the caller never reads 0 for a failure.
unsigned long postCommand(std::uintptr_t handle, QWindow*, unsigned command)
{
    if (PostMessageW(toHwnd(handle), WM_SYSCOMMAND, command, 0)) {
        return 0;
    }
    const DWORD error = GetLastError();
    return error != 0 ? error : ERROR_INVALID_FUNCTION;
}

// Each query stands alone: one that fails leaves its report fields as they were.
void fillReport(std::uintptr_t handle, QWindow*, WindowChrome::WindowActionReport& report)
{
    const HWND hwnd = toHwnd(handle);
    report.nativeMaximized = IsZoomed(hwnd) != 0;
    report.nativeMinimized = IsIconic(hwnd) != 0;
    RECT rect = {};
    if (GetWindowRect(hwnd, &rect)) {
        report.nativeWindow = fromSystemRect(rect);
    }
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (GetWindowPlacement(hwnd, &placement)) {
        report.placementFlags = placement.flags;
        report.showCommand = placement.showCmd;
        report.normalWorkspace = fromSystemRect(placement.rcNormalPosition);
    }
    MONITORINFOEXW monitor;
    if (nearestMonitor(hwnd, monitor)) {
        report.monitorName = QString::fromWCharArray(monitor.szDevice).toStdString();
        report.monitorRect = fromSystemRect(monitor.rcMonitor);
        report.workRect = fromSystemRect(monitor.rcWork);
    }
}

// A maximised window dragged by its caption returns to at most the work area.
void constrainDragRestore(HWND hwnd)
{
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    MONITORINFOEXW monitor;
    // Without the placement or the monitor there is nothing to compare, so the restore size stays
    // as it is.
    if (!GetWindowPlacement(hwnd, &placement) || !nearestMonitor(hwnd, monitor)) {
        return;
    }
    const PlainRect normal = fromSystemRect(placement.rcNormalPosition);
    PlainRect constrained;
    // When this answers false the placement is not rewritten and nothing is logged.
    if (!WindowChrome::constrainDragRestore(normal, fromSystemRect(monitor.rcWork), constrained)) {
        return;
    }
    placement.rcNormalPosition = toSystemRect(constrained);
    if (!SetWindowPlacement(hwnd, &placement)) {
        qWarning() << "Failed to constrain the maximized drag restore size:" << GetLastError();
        return;
    }
    // normal still holds the old rectangle, turned back into edges for the log line.
    const RECT old = toSystemRect(normal);
    qInfo().noquote() << QStringLiteral("Window drag restore constrained normal size from %1 to %2")
                             .arg(nativeMonitorRectToString(old.left, old.top, old.right,
                                                            old.bottom),
                                  nativeMonitorRectToString(placement.rcNormalPosition.left,
                                                            placement.rcNormalPosition.top,
                                                            placement.rcNormalPosition.right,
                                                            placement.rcNormalPosition.bottom));
}

// Returning false hands the message to the system's default hit testing, as happens in full screen
// or with the title bar hidden.
bool hitTest(const WindowChromeFilterContext& context, const MSG& message, qintptr* result)
{
    QWindow* window = context.window;
    QQuickItem* titleBar = context.titleBar;
    WindowChrome::HitTestInput input;
    input.fullScreen = window->visibility() == QWindow::FullScreen;
    input.titleBarVisible = titleBar->isVisible();
    if (input.fullScreen || !input.titleBarVisible) {
        return false;
    }
    const HWND hwnd = message.hwnd;
    input.maximized = IsZoomed(hwnd) != 0;
    input.minimized = IsIconic(hwnd) != 0;
    RECT rect = {};
    input.hasWindowRect = GetWindowRect(hwnd, &rect) != 0;
    input.windowRect = fromSystemRect(rect);
    // The resize band is the padded border plus the frame thickness at the window's own DPI, so it
    // grows on high-DPI monitors.
    const UINT dpi = GetDpiForWindow(hwnd);
    const int padded = GetSystemMetricsForDpi(SM_CXPADDEDBORDER, dpi);
    input.bandX = padded + GetSystemMetricsForDpi(SM_CXFRAME, dpi);
    input.bandY = padded + GetSystemMetricsForDpi(SM_CYFRAME, dpi);
    // The message's lParam carries the cursor's screen position.
    WindowChrome::pointFromMessageParameter(static_cast<std::intptr_t>(message.lParam),
                                            input.screenX, input.screenY);
    POINT client = {input.screenX, input.screenY};
    input.hasClientPoint = ScreenToClient(hwnd, &client) != 0;
    input.clientX = client.x;
    input.clientY = client.y;
    input.devicePixelRatio = window->devicePixelRatio();
    // The title bar is measured in scene units; devicePixelRatio is passed alongside, since the
    // client point is in native pixels.
    const QRectF bar =
        titleBar->mapRectToScene(QRectF(0, 0, titleBar->width(), titleBar->height()));
    input.titleBarInScene = {bar.x(), bar.y(), bar.width(), bar.height()};

    // Every code other than HitNotHandled becomes the message result and ends default processing.
    const WindowChrome::HitCode code = WindowChrome::hitTest(input);
    if (code == WindowChrome::HitNotHandled) {
        return false;
    }
    *result = code;
    return true;
}

bool fillMinMaxInfo(const WindowChromeFilterContext& context, const MSG& message, qintptr* result)
{
    MONITORINFOEXW monitor;
    if (!nearestMonitor(message.hwnd, monitor)) {
        return false;
    }
    auto* info = reinterpret_cast<MINMAXINFO*>(message.lParam);
    // The maximised position is relative to the monitor: a work area starting at (0, 40) on a
    // monitor at (0, 0) gives ptMaxPosition (0, 40), and ptMaxSize is the work area's extent.
    info->ptMaxPosition.x = monitor.rcWork.left - monitor.rcMonitor.left;
    info->ptMaxPosition.y = monitor.rcWork.top - monitor.rcMonitor.top;
    info->ptMaxSize.x = monitor.rcWork.right - monitor.rcWork.left;
    info->ptMaxSize.y = monitor.rcWork.bottom - monitor.rcWork.top;
    const double ratio = context.window->devicePixelRatio();
    const QSize maximum = context.window->maximumSize();
    // The window's logical maximum size is turned into native tracking limits through the pixel
    // ratio.
    info->ptMaxTrackSize.x = WindowChrome::maximumTrackingExtent(maximum.width(), ratio);
    info->ptMaxTrackSize.y = WindowChrome::maximumTrackingExtent(maximum.height(), ratio);
    *result = 0;
    return true;
}

bool filterMessage(const WindowChromeFilterContext& context, void* nativeMessage, qintptr* result)
{
    const MSG& message = *static_cast<const MSG*>(nativeMessage);
    switch (message.message) {
    case WM_NCCALCSIZE: {
        // The whole window is client area; maximised, it covers the work area exactly.
        MONITORINFOEXW monitor;
        if (IsZoomed(message.hwnd) && message.lParam != 0 &&
            nearestMonitor(message.hwnd, monitor)) {
            // Only the first rectangle, the new client area, is replaced, so a maximised window
            // fills the work area instead of its proposed rectangle.
            reinterpret_cast<RECT*>(message.lParam)[0] = monitor.rcWork;
        }
        *result = 0;
        return true;
    }
    case WM_WINDOWPOSCHANGED:
    case WM_SIZE:
    // These only queue a maximised-state check; returning false lets Qt and the system process
    // them as usual.
    case WM_SHOWWINDOW: context.scheduleMaximizedUpdate(); return false;
    case WM_GETMINMAXINFO: return fillMinMaxInfo(context, message, result);
    case WM_NCLBUTTONDOWN:
        // Runs on the caption press before the default drag handling, so a drag that pulls the
        // window off maximised already finds the constrained normal size.
        if (message.wParam == HTCAPTION && IsZoomed(message.hwnd)) {
            constrainDragRestore(message.hwnd);
        }
        return false;
    case WM_NCHITTEST: return hitTest(context, message, result);
    default: return false;
    }
}

// Lets nativeEventFilter compare the message's window with the managed handle before calling
// filterMessage.
std::uintptr_t messageTarget(void* nativeMessage)
{
    return reinterpret_cast<std::uintptr_t>(static_cast<const MSG*>(nativeMessage)->hwnd);
}

}  // namespace

const WindowChromeDriver& systemWindowChromeDriver()
{
    // The true flag makes activate install the native event filter that calls filterMessage.
    static const WindowChromeDriver driver{true,        takeHandle, applyFrame,    isMaximized,
                                           postCommand, fillReport, filterMessage, messageTarget};
    return driver;
}
