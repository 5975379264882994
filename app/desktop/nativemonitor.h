// The system's view of the displays (monitors in native pixels of the virtual
// desktop, device names) joined to the toolkit's screens (logical units).
// Nothing here keeps state or logs; every failure is false, null, a null
// rectangle or the neutral scale 1.0. GUI thread only (reads the screen list).
#pragma once

#include "desktop/rectmath.h"

#include <QRect>
#include <QString>

class QScreen;
class QWindow;

// A system monitor handle (HMONITOR on Windows, the QScreen elsewhere).
using NativeMonitorHandle = void*;

struct NativeMonitorInfo
{
    QRect monitorRect;  // whole monitor, native pixels
    QRect workRect;     // without task bar and docked bars, native pixels
    QString deviceName;

    // Invalid records count as no monitor at all.
    bool isValid() const
    {
        return monitorRect.isValid() && workRect.isValid() && !deviceName.isEmpty();
    }
};

// The filled record is written only on success, so a caller may try several
// lookups in turn on one record.
bool queryNativeMonitorInfo(NativeMonitorHandle monitor, NativeMonitorInfo& info);
bool findNativeMonitorByDeviceName(const QString& deviceName, NativeMonitorInfo& info);

// Same device name ignoring case, else identical monitor rectangles (a
// cloned display). Work areas are not compared.
bool isSameNativeMonitor(const NativeMonitorInfo& first, const NativeMonitorInfo& second);

QScreen* screenByName(const QString& name);
QScreen* screenForNativeMonitor(const NativeMonitorInfo& monitor);

// Native pixels per logical unit, measured horizontally; 1.0 when unknown.
// The hint screen is used only when it shows the same monitor.
double nativeMonitorScale(const NativeMonitorInfo& monitor, QScreen* hintScreen);

// The native outer rectangle (frame included), or a null rectangle.
QRect nativeOuterWindowRect(QWindow* window);

QString nativeMonitorRectToString(int left, int top, int right, int bottom);

// Bridges between Qt and the plain rectangle arithmetic.
inline PlainRect toPlainRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline QRect toQRect(const PlainRect& rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}
