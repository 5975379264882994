// Away from Windows the window manager keeps its own frame: no styles, no
// native filter. The caption commands act on the QWindow, posted like the
// system's commands so that their effect arrives after the click.
#include "desktop/nativemonitor.h"
#include "desktop/nativemonitorsystem.h"
#include "desktop/windowchromesystem.h"

#include <QMetaObject>
#include <QWindow>

namespace {

// Asking for the id forces creation of the platform window, so a handle exists before the window
// is shown.
std::uintptr_t takeHandle(QWindow* window)
{
    return static_cast<std::uintptr_t>(window->winId());
}

// Does nothing, so activate leaves the frame to the window manager.
void applyFrame(std::uintptr_t) {}

bool isMaximized(std::uintptr_t, QWindow* window)
{
    return window != nullptr && window->visibility() == QWindow::Maximized;
}

// Only the four caption commands map to QWindow slots; any other command returns 1. A successful
// queued invoke returns 0, which the caller takes as success before starting its follow-up timer.
unsigned long postCommand(std::uintptr_t, QWindow* window, unsigned command)
{
    const char* slot = nullptr;
    switch (command) {
    case WindowChrome::SystemCommandMinimize: slot = "showMinimized"; break;
    case WindowChrome::SystemCommandMaximize: slot = "showMaximized"; break;
    case WindowChrome::SystemCommandRestore: slot = "showNormal"; break;
    case WindowChrome::SystemCommandClose: slot = "close"; break;
    default: return 1;
    }
    return QMetaObject::invokeMethod(window, slot, Qt::QueuedConnection) ? 0 : 1;
}

// Leaves the placement flags, show command and normal rectangle unset; the window rectangle comes
// from nativeOuterWindowRect.
void fillReport(std::uintptr_t, QWindow* window, WindowChrome::WindowActionReport& report)
{
    const QWindow::Visibility visibility = window->visibility();
    report.nativeMaximized = visibility == QWindow::Maximized;
    report.nativeMinimized = visibility == QWindow::Minimized;
    report.nativeWindow = toPlainRect(nativeOuterWindowRect(window));
    NativeMonitorInfo monitor;
    if (queryNativeMonitorInfo(NativeMonitorSystem::monitorNearestWindow(window), monitor)) {
        report.monitorName = monitor.deviceName.toStdString();
        report.monitorRect = toPlainRect(monitor.monitorRect);
        report.workRect = toPlainRect(monitor.workRect);
    }
}

}  // namespace

const WindowChromeDriver& systemWindowChromeDriver()
{
    // The false flag keeps the native filter from being installed, and the two null hooks are
    // never called.
    static const WindowChromeDriver driver{false,       takeHandle, applyFrame, isMaximized,
                                           postCommand, fillReport, nullptr,    nullptr};
    return driver;
}
