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
    void paintEvent(QPaintEvent* event) override;
    // Draws the whole window in window-local logical coordinates; the backing
    // store still holds the previous picture, so clear it first.
    virtual void paintContent(QPainter& painter) = 0;
};
