// The base of the windows drawn over the stream (menu panel, menu button,
// toast): a software-rendered top-level window that redraws all of itself on
// every repaint. Subclasses set their own window flags and geometry.
#pragma once

#include <QRasterWindow>

class QPainter;

class OverlayRasterWindow : public QRasterWindow
{
    Q_OBJECT
    // The fade animations drive QWindow's "opacity" property: the platform's
    // per-window opacity, announced by opacityChanged.

public:
    explicit OverlayRasterWindow(QWindow* parent = nullptr);
    ~OverlayRasterWindow() override;

protected:
    // Every overlay window: a frameless tool window above the stream that
    // never takes the focus. On X11 the window manager is bypassed: it would
    // stack a focused full-screen stream window above every window that
    // asks to stay on top, and the overlays would vanish under the stream
    // once it goes full screen.
    static constexpr Qt::WindowFlags kOverlayWindowFlags =
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
        Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint;

    void paintEvent(QPaintEvent* event) override;
    // Draws the whole window in window-local logical coordinates; the backing
    // store still holds the previous picture, so clear it first.
    virtual void paintContent(QPainter& painter) = 0;
};
