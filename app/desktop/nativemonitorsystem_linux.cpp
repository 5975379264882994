// Without a system monitor interface a monitor is an interface screen: its
// name is the device name, its geometry and available geometry in device
// pixels are the monitor and work rectangles, and a window's frame geometry
// in device pixels is its native outer rectangle.
#include "desktop/nativemonitorsystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <QDebug>
#include <QEvent>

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

// Until the window manager has framed a shown window its frame margins are
// zero, or negative while the toolkit still measures an unmapped parent.
bool hasFrame(QWindow* window)
{
    const QMargins frame = window->frameMargins();
    return window->isVisible() && !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 &&
           frame.right() >= 0 && frame.bottom() >= 0;
}

// Sets a window's outer rectangle (frame included) in logical units.
void applyOuterRect(QWindow* window, const QRect& outer)
{
    if (!hasFrame(window)) {
        window->setFramePosition(outer.topLeft());
        window->resize(std::max(1, outer.width()), std::max(1, outer.height()));
        return;
    }
    // Placed by its client area with the known frame: window managers differ
    // in how they honour a frame-inclusive position of a mapped window.
    const QMargins frame = window->frameMargins();
    window->setPosition(outer.topLeft() + QPoint(frame.left(), frame.top()));
    window->resize(std::max(1, outer.width() - frame.left() - frame.right()),
                   std::max(1, outer.height() - frame.top() - frame.bottom()));
}

// Applies the outer rectangle again whenever the framed window stands
// elsewhere before its first exposure (the window manager may still place
// it after the frame first shows), and a last time at that exposure; later
// moves are the user's.
class FramedPlacement : public QObject
{
public:
    FramedPlacement(QWindow* window, const QRect& outer) : QObject(window), m_Outer(outer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize) {
            return false;
        }
        // A window shown maximised (or full screen) keeps the rectangle as
        // the one it returns to; setting it on the framed window would take
        // the window manager's maximised state away.
        if (window->windowStates() &
            (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
            finish(window);
            return false;
        }
        if (!hasFrame(window)) {
            return false;
        }
        const bool exposed = type == QEvent::Expose && window->isExposed();
        if (window->frameGeometry() != m_Outer && (exposed || m_Tries < kMaxTries)) {
            m_Tries++;
            applyOuterRect(window, m_Outer);
        }
        if (exposed) {
            finish(window);
        }
        return false;
    }

private:
    void finish(QWindow* window)
    {
        qInfo().noquote() << QStringLiteral("Window placement framed: %1 %2x%3")
                                 .arg(window->windowStates() & Qt::WindowMaximized
                                          ? QStringLiteral("maximised")
                                          : QStringLiteral("windowed"))
                                 .arg(window->width())
                                 .arg(window->height());
        window->removeEventFilter(this);
        deleteLater();
    }

    static constexpr int kMaxTries = 3;

    QRect m_Outer;
    int m_Tries = 0;
};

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
    const QRect outer(qRound(nativeOuterRect.x() / ratio), qRound(nativeOuterRect.y() / ratio),
                      qRound(nativeOuterRect.width() / ratio),
                      qRound(nativeOuterRect.height() / ratio));
    applyOuterRect(window, outer);
    if (!hasFrame(window)) {
        // The window manager frames a window only when it is shown, and
        // places a window positioned before that by its client area: once
        // the shown window has its frame the outer rectangle is applied
        // again (once, so later moves stay the user's).
        window->installEventFilter(new FramedPlacement(window, outer));
    }
    return 0;
}

}  // namespace NativeMonitorSystem
