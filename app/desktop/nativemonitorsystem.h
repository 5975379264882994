// The system calls behind the monitor helpers and window placement, one
// implementation per platform (nativemonitorsystem_win.cpp on Windows,
// nativemonitorsystem_linux.cpp elsewhere, where a monitor is a QScreen).
// Raw answers only: the decisions stay in the portable callers.
#pragma once

#include "desktop/nativemonitor.h"

#include <QList>
#include <QPoint>

namespace NativeMonitorSystem {

// Fills the record without judging it; false when the system has no answer.
bool queryMonitor(NativeMonitorHandle monitor, NativeMonitorInfo& info);
QList<NativeMonitorHandle> allMonitors();
// The monitor of an interface screen as the toolkit reports it; null when
// the toolkit cannot say (the caller then searches by device name).
NativeMonitorHandle monitorOfScreen(QScreen* screen);
NativeMonitorHandle monitorNearestWindow(QWindow* window);
NativeMonitorHandle monitorNearestPoint(const QPoint& nativePoint);

bool hasNativeWindow(QWindow* window);
bool outerWindowRect(QWindow* window, QRect& rect);
bool isWindowMinimizedOrMaximized(QWindow* window);
// 0 on success, else the system's error number.
unsigned long moveWindow(QWindow* window, const QRect& nativeOuterRect);

}  // namespace NativeMonitorSystem
