/*
 * A small round overlay window that the user clicks, or drags within a stream area, and whose
 * dropped place is saved as a position normalised to that area. Pointer input arrives both through
 * Qt's event handlers and through the session's public entry points. Both paths go through
 * startTracking, dragTo and finishPointer and share one tracking state, so one gesture is tracked
 * at a time. While shown, the button asks the session to process Qt events through a pump
 * callback: woken by the native subclass, or continuously when no subclass is installed. Drags
 * clamp and save against the area last given to showInRegion.
 */
#include "overlay/overlaymenubutton.h"

#include "paths/apppaths.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointingDevice>
#include <QSettings>
#include <QStyleHints>
#include <QSurfaceFormat>
#include <QTouchEvent>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

const char kPlacementFile[] = "overlay-button-placement.ini";
const char kPlacementDirVariable[] = "CORVANTIS_OVERLAY_BUTTON_PLACEMENT_DIR";
const char kVersionKey[] = "meta/version";
const char kXKey[] = "position/normalizedX";
const char kYKey[] = "position/normalizedY";
constexpr int kPlacementVersion = 1;
const char kSaveFailed[] = "Failed to save the device-local overlay button position";

// The room an axis leaves around the button, and the margin kept to the
// area's edges within it.
struct Axis
{
    int freeSpace;
    int margin;
};

// Example: area 200 wide and button 36 gives freeSpace 164 and margin min(10, 82) = 10. An area 30
// wide gives freeSpace 0 and margin 0, so the button pins to the area's start.
Axis axis(int areaExtent, int buttonExtent)
{
    const int freeSpace = std::max(0, areaExtent - buttonExtent);
    return {freeSpace, std::min(OverlayMenuButton::kMargin, freeSpace / 2)};
}

double clampUnit(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

QPoint roundedGlobal(const QPointF& point)
{
    return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

const QSize kButtonSize(OverlayMenuButton::kSize, OverlayMenuButton::kSize);

}  // namespace

OverlayMenuButton::OverlayMenuButton(QWindow* parent) : OverlayRasterWindow(parent)
{
    // The placement is read once here; later saves write through the same QSettings object.
    placement = std::make_unique<QSettings>(
        deviceLocalSettingsFilePath(QString::fromLatin1(kPlacementFile), kPlacementDirVariable),
        QSettings::IniFormat);
    loadPlacement();
    setFlags(kOverlayWindowFlags);
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setOpacity(kIdleOpacity);
}

OverlayMenuButton::~OverlayMenuButton()
{
    // The subclass is detached before the window goes. The pump is cleared under the lock so a
    // pumpEvents already holding it finishes first, and later ones find no callback.
    if (nativeSubclass) {
        removeOverlayButtonSubclass(nativeSubclass.get());
    }
    {
        std::lock_guard<std::mutex> lock(eventPumpMutex);
        eventPump = nullptr;
    }
}

void OverlayMenuButton::loadPlacement()
{
    m_HasSavedPosition = false;
    // A missing or different version means the file is ignored and showInRegion falls back to the
    // default corner.
    if (placement->value(QString::fromLatin1(kVersionKey)).toInt() != kPlacementVersion) {
        return;
    }
    bool xRead = false;
    bool yRead = false;
    const double x = placement->value(QString::fromLatin1(kXKey)).toDouble(&xRead);
    const double y = placement->value(QString::fromLatin1(kYKey)).toDouble(&yRead);
    // Both coordinates must parse and be finite; they are clamped to 0..1 so out-of-range stored
    // values still map inside the area.
    if (xRead && yRead && std::isfinite(x) && std::isfinite(y)) {
        m_SavedPosition = QPointF(clampUnit(x), clampUnit(y));
        m_HasSavedPosition = true;
    }
}

void OverlayMenuButton::savePlacement()
{
    // Saves relative to the span between the margins. Example: area x 100, width 200, button at x
    // 150 gives offset 50 and span 164 - 20 = 144, so the saved x is (50 - 10) / 144 ≈ 0.278. A
    // zero span saves 0.5.
    const QPoint at = clampToArea(position(), area, kButtonSize);
    const auto normalise = [](int offset, const Axis& room) {
        const int span = room.freeSpace - 2 * room.margin;
        return span > 0 ? clampUnit(double(offset - room.margin) / span) : 0.5;
    };
    m_SavedPosition = QPointF(normalise(at.x() - area.x(), axis(area.width(), kSize)),
                              normalise(at.y() - area.y(), axis(area.height(), kSize)));
    m_HasSavedPosition = true;
    if (!std::isfinite(m_SavedPosition.x()) || !std::isfinite(m_SavedPosition.y())) {
        qWarning() << kSaveFailed;
        return;
    }
    placement->setValue(QString::fromLatin1(kVersionKey), kPlacementVersion);
    placement->setValue(QString::fromLatin1(kXKey), clampUnit(m_SavedPosition.x()));
    placement->setValue(QString::fromLatin1(kYKey), clampUnit(m_SavedPosition.y()));
    // sync writes the file now; a failure is only logged, and the in-memory position above is kept
    // either way.
    placement->sync();
    if (placement->status() != QSettings::NoError) {
        qWarning() << kSaveFailed;
    }
}

// Keeps the top-left inside the margins on each axis; an invalid area or size returns the point
// unchanged. Example: area x 100, width 200, size 36 allows x from 110 to 254, so 300 becomes 254.
QPoint OverlayMenuButton::clampToArea(const QPoint& topLeft, const QRect& area, const QSize& size)
{
    if (!area.isValid() || !size.isValid()) {
        return topLeft;
    }
    const Axis horizontal = axis(area.width(), size.width());
    const Axis vertical = axis(area.height(), size.height());
    return QPoint(
        std::max(area.x() + horizontal.margin,
                 std::min(area.x() + horizontal.freeSpace - horizontal.margin, topLeft.x())),
        std::max(area.y() + vertical.margin,
                 std::min(area.y() + vertical.freeSpace - vertical.margin, topLeft.y())));
}

// Inverse of savePlacement's normalisation: 0 maps to the start margin and 1 to the far margin.
// With area x 100, width 200 and size 36, n 1.0 gives lround(144 + 100 + 10) = 254. A non-finite
// value falls back to the centre, and an invalid area or size returns the area's top-left.
QPoint OverlayMenuButton::normalizedToPoint(const QPointF& normalized, const QRect& area,
                                            const QSize& size)
{
    if (!area.isValid() || !size.isValid()) {
        return area.topLeft();
    }
    const auto place = [](double n, int start, const Axis& room) {
        n = std::isfinite(n) ? clampUnit(n) : 0.5;
        return int(std::lround((room.freeSpace - 2 * room.margin) * n + start + room.margin));
    };
    return QPoint(place(normalized.x(), area.x(), axis(area.width(), size.width())),
                  place(normalized.y(), area.y(), axis(area.height(), size.height())));
}

void OverlayMenuButton::showInRegion(int x, int y, int width, int height)
{
    // The old area and current position are taken before area is replaced, so a press in progress
    // can move by the area's shift.
    const QRect oldArea = area;
    const QPoint current = position();
    area = QRect(x, y, width, height);

    QPoint target;
    if (trackingMode != Tracking::None) {
        // A press in progress: the button follows the area and the drag
        // continues from its new place.
        const QPoint offset = oldArea.isValid() ? area.topLeft() - oldArea.topLeft() : QPoint();
        // Example: the area moves by (+50, 0) mid-drag, so the button moves with it and
        // pressWindowPos shifts by the same amount. dragTo's pressWindowPos + moved then stays in
        // step with the new area.
        target = clampToArea(current + offset, area, kButtonSize);
        pressWindowPos += target - current;
    }
    else {
        // Without a saved position, (1, 0) places the button at the area's top-right corner,
        // inside the margins.
        target = normalizedToPoint(m_HasSavedPosition ? m_SavedPosition : QPointF(1.0, 0.0), area,
                                   kButtonSize);
    }
    // The final clamp keeps the geometry inside the margins whichever branch chose the target.
    setGeometry(QRect(clampToArea(target, area, kButtonSize), kButtonSize));

    // An already shown button pumps before the new showing. shown is set before the second
    // pumpEvents, which does nothing while it is false.
    if (shown) {
        pumpEvents();
    }
    shown = true;
    show();
    // The subclass is checked after show() because the native handle may only exist, or may have
    // changed, once the window is shown.
    updateSubclass();
    raise();
    pumpEvents();
    requestUpdate();
}

void OverlayMenuButton::updateSubclass()
{
    // The subclass record is created lazily, and its owner and wake callback are set once; only
    // its window handle changes later.
    if (!nativeSubclass) {
        nativeSubclass = std::make_unique<OverlayButtonSubclass>();
        nativeSubclass->owner = this;
        nativeSubclass->wake = &OverlayMenuButton::wakeFromSubclass;
    }
    const auto handle = uintptr_t(winId());
    // Reinstalls when nothing is installed or the native handle changed; the old hook is removed
    // first so a stale handle is not left subclassed.
    if (nativeSubclass->window == 0 || nativeSubclass->window != handle) {
        removeOverlayButtonSubclass(nativeSubclass.get());
        installOverlayButtonSubclass(nativeSubclass.get(), handle);
    }
    // The platform answers alike at every showing: once per process says it.
    static std::atomic<bool> s_MonitorFailureLogged{false};
    // exchange returns the previous flag, so only the first failure in the process logs; later
    // ones still fall back to continuous processing.
    if (nativeSubclass->window == 0 && !s_MonitorFailureLogged.exchange(true)) {
        qWarning() << "Failed to monitor native overlay button events; using continuous Qt event "
                      "processing";
    }
}

// Called from the native window procedure with the owner pointer stored in updateSubclass.
void OverlayMenuButton::wakeFromSubclass(void* owner)
{
    static_cast<OverlayMenuButton*>(owner)->pumpEvents();
}

void OverlayMenuButton::hideButton()
{
    // Ends any gesture so the cursor and hover state are reset. The subclass is then removed and
    // any outstanding wake-up dropped, so a hidden button asks for no more processing.
    endTracking();
    shown = false;
    if (nativeSubclass) {
        removeOverlayButtonSubclass(nativeSubclass.get());
    }
    pumpRequested = false;
    unsetCursor();
    hide();
}

void OverlayMenuButton::setEventPump(std::function<void()> pump)
{
    // The old callback is swapped out under the lock but destroyed when this method returns, after
    // the lock is released, so its destructor runs without the mutex held.
    std::function<void()> previous;
    {
        std::lock_guard<std::mutex> lock(eventPumpMutex);
        previous.swap(eventPump);
        eventPump = std::move(pump);
    }
}

void OverlayMenuButton::pumpEvents()
{
    if (!shown) {
        return;
    }
    bool idle = false;
    // Only the call that flips pumpRequested from false to true invokes the pump. Later calls
    // return until clearPumpRequest resets it, so at most one request is outstanding.
    if (!pumpRequested.compare_exchange_strong(idle, true)) {
        return;  // a wake-up is outstanding
    }
    std::lock_guard<std::mutex> lock(eventPumpMutex);
    // shown is checked again after taking the lock. The lock keeps setEventPump and the destructor
    // from replacing the callback while it runs.
    if (shown && eventPump) {
        eventPump();
    }
}

bool OverlayMenuButton::needsContinuousPumping() const
{
    // Continuous processing is needed during a gesture, when no native subclass watches the
    // window, or while a wake-up is outstanding; a hidden button never needs it.
    const bool subclassed = nativeSubclass && nativeSubclass->window != 0;
    return shown && (trackingMode != Tracking::None || !subclassed || pumpRequested);
}

void OverlayMenuButton::clearPumpRequest()
{
    pumpRequested = false;
}

void OverlayMenuButton::startTracking(Tracking mode, const QPoint& point)
{
    trackingMode = mode;
    // A press starts as not dragging, so it only turns into a drag once dragTo sees enough
    // movement.
    dragging = false;
    pressPoint = point;
    pressWindowPos = position();
}

void OverlayMenuButton::dragTo(const QPoint& point)
{
    if (trackingMode == Tracking::None) {
        return;
    }
    const QPoint moved = point - pressPoint;
    // Dragging starts once the pointer has moved the platform's drag distance in Manhattan length
    // from the press; for example (3, 4) counts as 7. Below that, a release is a click.
    if (!dragging &&
        moved.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
        dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (dragging) {
        // The window follows the pointer's offset from the press, clamped to the area; setPosition
        // is skipped when the clamped target is unchanged.
        const QPoint target = clampToArea(pressWindowPos + moved, area, kButtonSize);
        if (target != position()) {
            setPosition(target);
        }
    }
}

void OverlayMenuButton::finishPointer(const QPoint& point)
{
    if (trackingMode == Tracking::None) {
        return;
    }
    // The mode is kept because endTracking resets trackingMode before onClicked needs to know
    // whether a mouse made the click.
    const Tracking mode = trackingMode;
    // A release without a drag clicks only inside the button; one outside ends tracking with no
    // click and nothing saved.
    if (!dragging && geometry().contains(point)) {
        endTracking();
        if (onClicked) {
            onClicked(point, mode == Tracking::Mouse);
        }
        return;
    }
    // Only a real drag within a valid area saves a new placement.
    if (dragging && area.isValid()) {
        savePlacement();
    }
    endTracking();
}

void OverlayMenuButton::endTracking()
{
    const Tracking mode = trackingMode;
    dragging = false;
    trackingMode = Tracking::None;
    activeTouchPointId = -1;
    trackedFingerId = -1;
    // A touch gesture drops the hover highlight. A mouse gesture keeps it, and the cursor then
    // shows an open hand while hovered.
    if (mode == Tracking::Touch) {
        setHovered(false);
    }
    if (hovered) {
        setCursor(Qt::OpenHandCursor);
    }
    else {
        unsetCursor();
    }
}

void OverlayMenuButton::setHovered(bool hover)
{
    hovered = hover;
    // Pumps so the opacity change is processed promptly, then schedules a repaint for the outline
    // and colours that depend on hovered.
    setOpacity(hover ? kHoverOpacity : kIdleOpacity);
    pumpEvents();
    requestUpdate();
}

bool OverlayMenuButton::mousePressAt(const QPoint& point)
{
    // Consumes a press only inside the shown button. While a touch gesture is tracked, the press
    // is not consumed and the touch continues.
    if (!shown || !geometry().contains(point)) {
        return false;
    }
    if (trackingMode == Tracking::None) {
        startTracking(Tracking::Mouse, point);
    }
    return trackingMode == Tracking::Mouse;
}

bool OverlayMenuButton::mouseMoveTo(const QPoint& point, bool leftButtonHeld)
{
    // Moves belong to the button only while it tracks a mouse press. A move without the left
    // button held ends tracking with no click.
    if (trackingMode != Tracking::Mouse) {
        return false;
    }
    if (leftButtonHeld) {
        dragTo(point);
    }
    else {
        endTracking();
    }
    return true;
}

bool OverlayMenuButton::mouseReleaseAt(const QPoint& point)
{
    if (trackingMode != Tracking::Mouse) {
        return false;
    }
    finishPointer(point);
    return true;
}

bool OverlayMenuButton::touchDownAt(int64_t fingerId, const QPoint& point)
{
    // One touch is tracked at a time: a second finger, or any touch during a mouse press, is not
    // consumed.
    if (!shown || !geometry().contains(point) || trackingMode != Tracking::None) {
        return false;
    }
    trackedFingerId = fingerId;
    startTracking(Tracking::Touch, point);
    return true;
}

bool OverlayMenuButton::touchMoveTo(int64_t fingerId, const QPoint& point)
{
    // Only the finger recorded by touchDownAt moves or finishes the gesture; other fingers pass
    // through.
    if (trackingMode != Tracking::Touch || trackedFingerId != fingerId) {
        return false;
    }
    dragTo(point);
    return true;
}

bool OverlayMenuButton::touchUpAt(int64_t fingerId, const QPoint& point)
{
    if (trackingMode != Tracking::Touch || trackedFingerId != fingerId) {
        return false;
    }
    finishPointer(point);
    return true;
}

void OverlayMenuButton::mousePressEvent(QMouseEvent* event)
{
    // A mouse event from a touchscreen device starts Touch tracking, so finishPointer reports its
    // click as not from a mouse.
    if (event->button() == Qt::LeftButton && trackingMode == Tracking::None) {
        const bool touch = event->pointingDevice() != nullptr &&
                           event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        startTracking(touch ? Tracking::Touch : Tracking::Mouse,
                      roundedGlobal(event->globalPosition()));
    }
    event->accept();
}

void OverlayMenuButton::mouseMoveEvent(QMouseEvent* event)
{
    // The first move over the window turns the hover highlight on; Leave in event() turns it off.
    if (!hovered) {
        setHovered(true);
    }
    // With no press, the cursor shows an open hand. During a press, a move without the left button
    // means the release was missed, so tracking ends.
    if (trackingMode == Tracking::None) {
        setCursor(Qt::OpenHandCursor);
    }
    else if (event->buttons() & Qt::LeftButton) {
        dragTo(roundedGlobal(event->globalPosition()));
    }
    else {
        endTracking();
    }
    event->accept();
}

void OverlayMenuButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && trackingMode != Tracking::None) {
        finishPointer(roundedGlobal(event->globalPosition()));
    }
    event->accept();
}

void OverlayMenuButton::touchEvent(QTouchEvent* event)
{
    // Accepted up front so every return path below leaves the event accepted.
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        endTracking();
        return;
    }
    const QList<QEventPoint>& points = event->points();
    // Only the first point of a TouchBegin is followed, by its Qt point id; the other points in
    // the sequence are ignored.
    if (event->type() == QEvent::TouchBegin && !points.isEmpty() &&
        trackingMode == Tracking::None) {
        activeTouchPointId = points.first().id();
        startTracking(Tracking::Touch, roundedGlobal(points.first().globalPosition()));
    }
    for (const QEventPoint& point : points) {
        if (point.id() != activeTouchPointId) {
            continue;
        }
        const QPoint at = roundedGlobal(point.globalPosition());
        // A release of the followed point, or the sequence's end, finishes the gesture. A
        // TouchBegin's own point matches neither branch and just returns.
        if (point.state() == QEventPoint::Released || event->type() == QEvent::TouchEnd) {
            finishPointer(at);
        }
        else if (event->type() == QEvent::TouchUpdate) {
            dragTo(at);
        }
        return;
    }
    // A TouchEnd that no longer lists the followed point still ends touch tracking, so the gesture
    // does not stay open.
    if (event->type() == QEvent::TouchEnd && trackingMode == Tracking::Touch) {
        endTracking();
    }
}

bool OverlayMenuButton::event(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        setHovered(false);
    }
    else if (event->type() == QEvent::UngrabMouse && trackingMode == Tracking::Mouse) {
        endTracking();
    }
    return OverlayRasterWindow::event(event);
}

void OverlayMenuButton::paintContent(QPainter& painter)
{
    const int w = width();
    const int h = height();
    // Source mode clears the whole buffer to transparent, so the last frame's pixels outside the
    // circle do not remain; drawing then returns to normal blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, w, h), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QPointF centre(w / 2.0, h / 2.0);
    // The radius is one pixel less than half the window so the one-pixel outline stays inside it;
    // at kSize 36 it is 17.
    const double radius = std::min(w, h) / 2.0 - 1;
    QPen outline(hovered ? QColor(120, 150, 230, 150) : QColor(70, 85, 150, 80));
    outline.setWidth(1);
    outline.setStyle(Qt::SolidLine);
    outline.setCapStyle(Qt::SquareCap);
    outline.setJoinStyle(Qt::BevelJoin);
    painter.setPen(outline);
    painter.setBrush(hovered ? QColor(35, 40, 75, 230) : QColor(20, 24, 50, 200));
    painter.drawEllipse(centre, radius, radius);

    // A crescent: a disc with an offset ellipse cut out of it.
    const double disc = 0.55 * radius;
    QPainterPath moon;
    moon.addEllipse(centre, disc, disc);
    QPainterPath bite;
    // With radius 17 the disc is 9.35. The bite is centred half a disc to the right and a quarter
    // disc up, so the part of the disc left and below it remains.
    bite.addEllipse(QPointF(centre.x() + 0.5 * disc, centre.y() - 0.25 * disc), 0.78 * disc,
                    0.82 * disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hovered ? QColor(255, 235, 140, 255) : QColor(230, 215, 150, 255));
    painter.drawPath(moon.subtracted(bite));
}
