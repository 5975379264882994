// The floating menu button: a small round window over the stream that opens
// the overlay menu when clicked or tapped and can be dragged anywhere in the
// stream area. Where it was dropped is kept per device, relative to the
// area, so it keeps its place when the area changes size. Input comes both
// from Qt (mouse and touch on its own window) and from the session, which
// forwards the stream window's SDL mouse and finger events to the entry
// points below; both share one tracking state. All points and rectangles are
// global screen coordinates.
#pragma once

#include "overlay/overlaybuttonsubclass.h"
#include "overlay/overlayrasterwindow.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class QSettings;

class OverlayMenuButton : public OverlayRasterWindow
{
    Q_OBJECT

public:
    enum class Tracking { None = 0, Mouse = 1, Touch = 2 };

    static constexpr int kSize = 36;
    static constexpr int kMargin = 10;
    static constexpr double kIdleOpacity = 0.35;
    static constexpr double kHoverOpacity = 0.95;

    explicit OverlayMenuButton(QWindow* parent = nullptr);
    ~OverlayMenuButton() override;

    // Shows the button in the stream area (x, y, width, height); called again
    // whenever the area may have changed.
    void showInRegion(int x, int y, int width, int height);
    void hideButton();

    // The session's wake-up; called at most once per outstanding request.
    void setEventPump(std::function<void()> pump);
    void pumpEvents();
    // The session must process Qt events every 10 ms while this holds.
    bool needsContinuousPumping() const;
    // Called just before the session processes the pending Qt events.
    void clearPumpRequest();

    // The session's SDL pointer events; true when the button consumed one.
    bool mousePressAt(const QPoint& point);
    bool mouseMoveTo(const QPoint& point, bool leftButtonHeld);
    bool mouseReleaseAt(const QPoint& point);
    bool touchDownAt(int64_t fingerId, const QPoint& point);
    bool touchMoveTo(int64_t fingerId, const QPoint& point);
    bool touchUpAt(int64_t fingerId, const QPoint& point);

    static QPoint clampToArea(const QPoint& topLeft, const QRect& area, const QSize& size);
    static QPoint normalizedToPoint(const QPointF& normalized, const QRect& area,
                                    const QSize& size);

    Tracking tracking() const { return trackingMode; }
    bool hasSavedPosition() const { return m_HasSavedPosition; }
    QPointF savedPosition() const { return m_SavedPosition; }

    // A click or tap: where, and whether a mouse made it.
    std::function<void(QPoint point, bool fromMouse)> onClicked;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void paintContent(QPainter& painter) override;

private:
    static void wakeFromSubclass(void* owner);
    void loadPlacement();
    void savePlacement();
    void startTracking(Tracking mode, const QPoint& point);
    void dragTo(const QPoint& point);
    void finishPointer(const QPoint& point);
    void endTracking();
    void setHovered(bool hover);
    void updateSubclass();

    std::function<void()> eventPump;
    std::mutex eventPumpMutex;
    std::atomic<bool> pumpRequested{false};
    bool hovered = false;
    std::atomic<bool> shown{false};
    bool dragging = false;
    Tracking trackingMode = Tracking::None;
    int activeTouchPointId = -1;
    int64_t trackedFingerId = -1;
    QPoint pressPoint;
    QPoint pressWindowPos;
    QRect area;
    std::unique_ptr<QSettings> placement;
    QPointF m_SavedPosition;
    bool m_HasSavedPosition = false;
    std::unique_ptr<OverlayButtonSubclass> nativeSubclass;
};
