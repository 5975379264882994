/*
 * Matches Qt screens with the native monitors that NativeMonitorSystem reports. A screen's monitor
 * is found through the toolkit's handle first and through the screen name, used as a device name,
 * second. Two monitors count as the same when their device names match ignoring case or, failing
 * that, their monitor rectangles are equal. From such a match nativeMonitorScale derives the ratio
 * of native to Qt width; the remaining helpers give a window's native outer rectangle and the text
 * form of a system rectangle.
 */
#include "desktop/nativemonitor.h"

#include "desktop/nativemonitorsystem.h"

#include <QGuiApplication>
#include <QScreen>

bool queryNativeMonitorInfo(NativeMonitorHandle monitor, NativeMonitorInfo& info)
{
    if (monitor == nullptr) {
        return false;
    }
    // Filled in a local so that `info` keeps its old value on any failure.
    NativeMonitorInfo found;
    if (!NativeMonitorSystem::queryMonitor(monitor, found) || !found.isValid()) {
        return false;
    }
    info = found;
    return true;
}

bool findNativeMonitorByDeviceName(const QString& deviceName, NativeMonitorInfo& info)
{
    if (deviceName.isEmpty()) {
        return false;
    }
    // The first monitor whose device name matches wins.
    for (NativeMonitorHandle monitor : NativeMonitorSystem::allMonitors()) {
        NativeMonitorInfo candidate;
        if (queryNativeMonitorInfo(monitor, candidate) &&
            candidate.deviceName.compare(deviceName, Qt::CaseInsensitive) == 0) {
            info = candidate;
            return true;
        }
    }
    return false;
}

bool isSameNativeMonitor(const NativeMonitorInfo& first, const NativeMonitorInfo& second)
{
    if (!first.isValid() || !second.isValid()) {
        return false;
    }
    if (first.deviceName.compare(second.deviceName, Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Names that differ still match when the rectangles are equal.
    return first.monitorRect == second.monitorRect;
}

QScreen* screenByName(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != nullptr && screen->name().compare(name, Qt::CaseInsensitive) == 0) {
            return screen;
        }
    }
    return nullptr;
}

namespace {

enum class ScreenMonitorSource { ToolkitHandle, DeviceName, None };

// The monitor of a screen: the toolkit's own handle first, the screen's name
// as device name when the toolkit gives none.
ScreenMonitorSource nativeMonitorOfScreen(QScreen* screen, NativeMonitorInfo& info)
{
    if (queryNativeMonitorInfo(NativeMonitorSystem::monitorOfScreen(screen), info)) {
        return ScreenMonitorSource::ToolkitHandle;
    }
    if (findNativeMonitorByDeviceName(screen->name(), info)) {
        return ScreenMonitorSource::DeviceName;
    }
    return ScreenMonitorSource::None;
}

}  // namespace

QScreen* screenForNativeMonitor(const NativeMonitorInfo& monitor)
{
    if (!monitor.isValid()) {
        return nullptr;
    }
    // A screen named after the monitor's device name is returned before any per-screen lookup.
    if (QScreen* named = screenByName(monitor.deviceName)) {
        return named;
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == nullptr) {
            continue;
        }
        NativeMonitorInfo shown;
        // A toolkit handle that names another monitor is final for that
        // screen: its name is not tried as well.
        if (nativeMonitorOfScreen(screen, shown) != ScreenMonitorSource::None &&
            isSameNativeMonitor(shown, monitor)) {
            return screen;
        }
    }
    return nullptr;
}

double nativeMonitorScale(const NativeMonitorInfo& monitor, QScreen* hintScreen)
{
    if (!monitor.isValid()) {
        return 1.0;
    }
    QScreen* screen = nullptr;
    NativeMonitorInfo hinted;
    // The hint is used only when it resolves to the same monitor; otherwise the screens are
    // searched through screenForNativeMonitor.
    if (hintScreen != nullptr &&
        nativeMonitorOfScreen(hintScreen, hinted) != ScreenMonitorSource::None &&
        isSameNativeMonitor(hinted, monitor)) {
        screen = hintScreen;
    }
    else {
        screen = screenForNativeMonitor(monitor);
    }
    // No matching screen, or a zero width, gives the neutral scale 1.0 instead of a division by
    // zero.
    if (screen == nullptr || screen->geometry().width() <= 0) {
        return 1.0;
    }
    // Example: a monitor 3840 pixels wide shown as a Qt screen 1920 wide gives 2.0.
    return double(monitor.monitorRect.width()) / double(screen->geometry().width());
}

QRect nativeOuterWindowRect(QWindow* window)
{
    QRect rect;
    if (window == nullptr || !NativeMonitorSystem::hasNativeWindow(window) ||
        !NativeMonitorSystem::outerWindowRect(window, rect)) {
        // Any failure returns a null QRect, which callers can test with isNull().
        return QRect();
    }
    return rect;
}

QString nativeMonitorRectToString(int left, int top, int right, int bottom)
{
    return QString::fromStdString(systemRectToString(left, top, right, bottom));
}
