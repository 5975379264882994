// The menu panel's input: hit tests, the bitrate slider's parts, the pointer
// and wheel handlers of its window, and the navigation that keys and gamepad
// buttons drive through the session.
#include "overlay/overlaymenupanel.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Pointer positions in whole pixels, halves rounded away from zero.
QPoint roundedPoint(const QPointF& point)
{
    return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

int rowTop(int row)
{
    return OverlayMenuPanel::headerHeight + OverlayMenuPanel::rowInset +
           OverlayMenuPanel::rowHeight * row;
}

QPoint toBody(const QPoint& windowPoint)
{
    return windowPoint - QPoint(OverlayMenuPanel::shadowMargin, OverlayMenuPanel::shadowMargin);
}

}  // namespace

OverlayMenuPanel::SliderLayout OverlayMenuPanel::sliderLayout(int bodyWidth, int top)
{
    SliderLayout layout;
    layout.value = QRect(16, top, 78, rowHeight);
    layout.plus = QRect(bodyWidth - 38, top + 8, 22, 22);
    layout.minus = QRect(layout.plus.x() - 26, top + 8, 22, 22);
    // 9 px right of the value text, 15 px left of the minus button.
    const int valueEnd = layout.value.right();
    layout.track = QRect(valueEnd + 9, top + 16, std::max(layout.minus.x() - valueEnd - 15, 0), 6);
    return layout;
}

const OverlayMenuPanel::MenuItem* OverlayMenuPanel::rowOfCurrentPage(int row) const
{
    if (page < 0 || page >= pages.size() || row < 0 || row >= pages[page].items.size()) {
        return nullptr;
    }
    return &pages[page].items[row];
}

int OverlayMenuPanel::rowAt(const QPoint& windowPoint) const
{
    const QPoint body = toBody(windowPoint);
    if (body.x() < 0 || body.x() >= panelWidth || body.y() < 0) {
        return kNoSelection;
    }
    if (body.y() < headerHeight) {
        if (body.x() >= panelWidth - headerHeight) {
            return kCloseSelection;
        }
        return page != kMainPage ? kBackSelection : kNoSelection;
    }
    const int y = body.y() - headerHeight - rowInset;
    if (y < 0) {
        return kNoSelection;
    }
    const int row = y / rowHeight;
    return rowOfCurrentPage(row) != nullptr ? row : kNoSelection;
}

OverlayMenuPanel::SliderPart OverlayMenuPanel::sliderPartAt(const QPoint& windowPoint,
                                                            int row) const
{
    const MenuItem* item = rowOfCurrentPage(row);
    if (item == nullptr || item->kind != MIK_HEADER) {
        return SP_NONE;
    }
    const QPoint body = toBody(windowPoint);
    const SliderLayout layout = sliderLayout(panelWidth, rowTop(row));
    if (layout.minus.adjusted(-2, -2, 2, 2).contains(body)) {
        return SP_MINUS;
    }
    if (layout.plus.adjusted(-2, -2, 2, 2).contains(body)) {
        return SP_PLUS;
    }
    const QRect trackArea(layout.track.x() - 4, rowTop(row), layout.track.width() + 8, rowHeight);
    return trackArea.contains(body) ? SP_TRACK : SP_NONE;
}

void OverlayMenuPanel::activateRow(int row)
{
    const MenuItem* item = rowOfCurrentPage(row);
    if (item == nullptr || !item->enabled) {
        return;
    }
    switch (item->kind) {
    case MIK_ACTION: {
        // A copy: the callbacks may rebuild the pages under it.
        const MenuItem chosen = *item;
        if (chosen.action == MA_SET_BITRATE) {
            selectBitratePreset(chosen);
        }
        else {
            activateItem(chosen);
        }
        break;
    }
    case MIK_SUBMENU: showPage(item->value); break;
    case MIK_TOGGLE: {
        MenuItem& toggle = pages[page].items[row];
        toggle.active = !toggle.active;
        const MenuAction action = toggle.action;
        repaintNow();
        if (onAction) {
            onAction(action);
        }
        break;
    }
    case MIK_HEADER: commitBitrate(); break;
    }
}

void OverlayMenuPanel::dragSliderTo(const QPoint& windowPoint)
{
    const QList<MenuItem>& items = pages[page].items;
    const auto slider = std::find_if(items.begin(), items.end(),
                                     [](const MenuItem& item) { return item.kind == MIK_HEADER; });
    if (slider == items.end()) {
        return;
    }
    const QRect track = sliderLayout(panelWidth, rowTop(int(slider - items.begin()))).track;
    if (track.width() > 0) {
        setSliderFraction(double(toBody(windowPoint).x() - track.x()) / track.width());
    }
}

void OverlayMenuPanel::endSliderDrag()
{
    if (sliderDragging) {
        sliderDragging = false;
        setMouseGrabEnabled(false);
    }
}

void OverlayMenuPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    disarmAutoHide();
    const QPoint point = roundedPoint(event->position());
    const int row = rowAt(point);
    if (row == kCloseSelection) {
        hideMenu();
        return;
    }
    if (row == kBackSelection) {
        showPage(kMainPage);
        return;
    }
    const MenuItem* item = rowOfCurrentPage(row);
    if (item == nullptr || !item->enabled) {
        return;
    }
    if (item->kind != MIK_HEADER) {
        activateRow(row);
        return;
    }

    const SliderPart part = sliderPartAt(point, row);
    pressedPart = hoveredPart = part;
    const double position = BitrateScale::positionOf(bitrateKbps);
    switch (part) {
    case SP_MINUS: setBitrate(BitrateScale::bitrateAt(std::ceil(position) - 1)); break;
    case SP_PLUS: setBitrate(BitrateScale::bitrateAt(std::floor(position) + 1)); break;
    case SP_TRACK:
        sliderDragging = true;
        setMouseGrabEnabled(true);
        dragSliderTo(point);
        break;
    case SP_NONE: break;
    }
    repaintNow();
}

void OverlayMenuPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = roundedPoint(event->position());
    if (sliderDragging) {
        // The grab keeps the moves coming while the pointer is outside.
        dragSliderTo(point);
        return;
    }
    const int row = rowAt(point);
    const SliderPart part = sliderPartAt(point, row);
    if (row == selection && part == hoveredPart) {
        return;
    }
    hoveredPart = part;
    selection = row;
    setCursor(row == kNoSelection ? Qt::ArrowCursor : Qt::PointingHandCursor);
    repaintNow();
}

void OverlayMenuPanel::mouseReleaseEvent(QMouseEvent*)
{
    if (sliderDragging) {
        endSliderDrag();
    }
    else if (pressedPart == SP_NONE) {
        return;
    }
    pressedPart = hoveredPart = SP_NONE;
    repaintNow();
}

void OverlayMenuPanel::wheelEvent(QWheelEvent* event)
{
    if (!menuVisible) {
        event->ignore();
        return;
    }
    const MenuItem* item = rowOfCurrentPage(rowAt(roundedPoint(event->position())));
    if (item == nullptr || item->kind != MIK_HEADER) {
        wheelRemainder = 0;
        event->ignore();
        return;
    }
    disarmAutoHide();
    wheelRemainder += event->angleDelta().y() / 120.0;
    const int notches = int(std::trunc(wheelRemainder));
    wheelRemainder -= notches;
    if (notches != 0) {
        stepSlider(notches > 0 ? 1 : -1, std::abs(notches));
    }
    event->accept();
}

namespace {

// One step up: row 0 of a sub page goes to its back arrow; nothing, the
// back arrow, the close box and row 0 of the main page go to the last row.
int previousSelection(int selection, int rows, bool subPage)
{
    if (selection >= rows) {
        // A rebuild shortened the page under the selection: its end is the
        // nearest row.
        return rows - 1;
    }
    if (selection > 0) {
        return selection - 1;
    }
    if (selection == 0 && subPage) {
        return OverlayMenuPanel::kBackSelection;
    }
    return rows - 1;
}

// One step down: the end of the list (also a selection a rebuild left past
// it), nothing and the close box go to the back arrow on a sub page and to
// row 0 on the main page.
int nextSelection(int selection, int rows, bool subPage)
{
    if (selection == OverlayMenuPanel::kBackSelection) {
        return 0;
    }
    if (selection >= rows - 1 || selection == OverlayMenuPanel::kNoSelection ||
        selection == OverlayMenuPanel::kCloseSelection) {
        return subPage ? OverlayMenuPanel::kBackSelection : 0;
    }
    return selection + 1;
}

}  // namespace

void OverlayMenuPanel::moveSelection(int (*step)(int selection, int rows, bool subPage))
{
    if (!menuVisible) {
        return;
    }
    // Bounded: each page has an enabled row or the back arrow.
    for (int tries = 0; tries <= pages[page].items.size() + 1; tries++) {
        disarmAutoHide();
        const int rows = int(pages[page].items.size());
        if (rows == 0) {
            return;
        }
        selection = step(selection, rows, page != kMainPage);
        if (selection < 0 || pages[page].items[selection].enabled) {
            break;
        }
    }
    repaintNow();
}

void OverlayMenuPanel::selectPrevious()
{
    moveSelection(&previousSelection);
}

void OverlayMenuPanel::selectNext()
{
    moveSelection(&nextSelection);
}

void OverlayMenuPanel::activateSelected()
{
    if (!menuVisible) {
        return;
    }
    if (selection == kBackSelection) {
        showPage(kMainPage);
        return;
    }
    activateRow(selection);
}

void OverlayMenuPanel::goBack()
{
    if (!menuVisible) {
        return;
    }
    if (page == kMainPage) {
        hideMenu();
    }
    else {
        showPage(kMainPage);
    }
}
