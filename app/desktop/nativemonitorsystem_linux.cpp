// Without a system monitor interface a monitor is an interface screen: its
// name is the device name, its geometry and available geometry in device
// pixels are the monitor and work rectangles, and a window's frame geometry
// in device pixels is its native outer rectangle.
#include "desktop/nativemonitorsystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <QPointer>

#include <cmath>
#include <memory>

namespace {

QRect toDevicePixels(const QRect& logical, qreal ratio)
{
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                 qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

QScreen* liveScreen(NativeMonitorHandle monitor)
{
    QScreen* wanted = static_cast<QScreen*>(monitor);
    return QGuiApplication::screens().contains(wanted) ? wanted : nullptr;
}

qreal windowRatio(QWindow* window)
{
    return window->screen() != nullptr ? window->screen()->devicePixelRatio() : 1.0;
}

}  // namespace

namespace NativeMonitorSystem {

bool queryMonitor(NativeMonitorHandle monitor, NativeMonitorInfo& info)
{
    QScreen* screen = liveScreen(monitor);
    if (screen == nullptr) {
        return false;
    }
    const qreal ratio = screen->devicePixelRatio();
    info.monitorRect = toDevicePixels(screen->geometry(), ratio);
    info.workRect = toDevicePixels(screen->availableGeometry(), ratio);
    info.deviceName = screen->name();
    return true;
}

QList<NativeMonitorHandle> allMonitors()
{
    QList<NativeMonitorHandle> monitors;
    for (QScreen* screen : QGuiApplication::screens()) {
        monitors << static_cast<NativeMonitorHandle>(screen);
    }
    return monitors;
}

NativeMonitorHandle monitorOfScreen(QScreen* screen)
{
    return liveScreen(screen);
}

NativeMonitorHandle monitorNearestPoint(const QPoint& nativePoint)
{
    QScreen* nearest = nullptr;
    qint64 nearestDistance = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = toDevicePixels(screen->geometry(), screen->devicePixelRatio());
        const qint64 dx = std::max({qint64(area.left()) - nativePoint.x(), qint64(0),
                                    qint64(nativePoint.x()) - area.right()});
        const qint64 dy = std::max({qint64(area.top()) - nativePoint.y(), qint64(0),
                                    qint64(nativePoint.y()) - area.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    return nearest;
}

NativeMonitorHandle monitorNearestWindow(QWindow* window)
{
    if (window == nullptr) {
        return nullptr;
    }
    QRect outer;
    if (outerWindowRect(window, outer)) {
        return monitorNearestPoint(outer.center());
    }
    return liveScreen(window->screen());
}

bool hasNativeWindow(QWindow* window)
{
    // Asking for the id creates the platform window, as a hidden window that
    // is about to be placed needs.
    return window != nullptr && window->winId() != 0;
}

bool outerWindowRect(QWindow* window, QRect& rect)
{
    if (!hasNativeWindow(window)) {
        return false;
    }
    const QRect frame = window->frameGeometry();
    if (!frame.isValid()) {
        return false;
    }
    rect = toDevicePixels(frame, windowRatio(window));
    return true;
}

bool isWindowMinimizedOrMaximized(QWindow* window)
{
    const QWindow::Visibility visibility = window->visibility();
    return visibility == QWindow::Minimized || visibility == QWindow::Maximized;
}

unsigned long moveWindow(QWindow* window, const QRect& nativeOuterRect)
{
    const qreal ratio = windowRatio(window);
    const QMargins frame = window->frameMargins();
    const QRect logical(qRound(nativeOuterRect.x() / ratio), qRound(nativeOuterRect.y() / ratio),
                        qRound(nativeOuterRect.width() / ratio),
                        qRound(nativeOuterRect.height() / ratio));
    window->setFramePosition(logical.topLeft());
    if (!window->isVisible()) {
        // The window manager frames a hidden window only when it is shown
        // and may then place it by its client area: once the frame exists
        // the frame position is applied again.
        QPointer<QWindow> guarded(window);
        const QPoint framePosition = logical.topLeft();
        auto connections = std::make_shared<QList<QMetaObject::Connection>>();
        const auto reapply = [guarded, framePosition, connections] {
            if (guarded == nullptr || !guarded->isVisible() || guarded->frameMargins().isNull()) {
                return;
            }
            for (const QMetaObject::Connection& connection : *connections) {
                QObject::disconnect(connection);
            }
            if (guarded->framePosition() != framePosition) {
                guarded->setFramePosition(framePosition);
            }
        };
        *connections << QObject::connect(window, &QWindow::xChanged, window, reapply)
                     << QObject::connect(window, &QWindow::yChanged, window, reapply)
                     << QObject::connect(window, &QWindow::widthChanged, window, reapply)
                     << QObject::connect(window, &QWindow::heightChanged, window, reapply);
    }
    window->resize(std::max(1, logical.width() - frame.left() - frame.right()),
                   std::max(1, logical.height() - frame.top() - frame.bottom()));
    return 0;
}

}  // namespace NativeMonitorSystem
