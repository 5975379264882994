#include "overlay/overlayrasterwindow.h"

#include <QPainter>

OverlayRasterWindow::OverlayRasterWindow(QWindow* parent) : QRasterWindow(parent) {}

OverlayRasterWindow::~OverlayRasterWindow() = default;

void OverlayRasterWindow::paintEvent(QPaintEvent*)
{
    // The windows are small: drawing everything is simpler than tracking
    // which part of the picture a change touched.
    QPainter painter(this);
    paintContent(painter);
}
