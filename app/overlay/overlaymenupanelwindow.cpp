// The menu panel as a window: construction, where it opens, the slide and
// fade of opening and closing, the slide of a sub page, the auto-hide of a
// panel the pointer opened, and the painting of the current page.
#include "overlay/overlaymenupanel.h"
#include "overlay/overlaytheme.h"
#include "style/interfacestyle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSurfaceFormat>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// Every icon is loaded once into m_Icons by the constructor; paintIcon draws nothing for a name
// missing here, and each name iconOfRow or the painting code asks for is in this list.
const char* const kIconNames[] = {
    "tb-settings",     "menu-position", "menu-bitrate",    "menu-files",
    "cat-peripherals", "cat-display",   "menu-microphone", "cat-gamepad",
    "menu-close",      "menu-next",     "tb-back",
};

// The first row's centre lies on the anchor of an edge placement.
constexpr int kAnchorToBody =
    OverlayMenuPanel::rowHeight / 2 + OverlayMenuPanel::headerHeight + OverlayMenuPanel::rowInset;

// One axis of the placement clamp: the body stays in the area, and an area
// too small for it puts it at the area's start.
int clampAxis(int position, int areaStart, int areaExtent, int bodyExtent)
{
    // The body's far end is first pulled back inside the area; then the start wins if that went
    // past it or the area is smaller than the body. With an area from 100, 500 wide and a 320 px
    // body: 400 becomes min(400, 280) = 280; 50 becomes 100; in an area 200 wide, 400 gives -20
    // and falls back to 100.
    const int limited = std::min(position, areaStart + areaExtent - bodyExtent);
    return limited > areaStart && areaExtent >= bodyExtent ? limited : areaStart;
}

// Builds the panel's fonts; the family list comes from Style::uiFontFamilies for the given family.
QFont overlayFont(const QString& family, int pointSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(Style::uiFontFamilies(family));
    font.setPointSize(pointSize);
    font.setWeight(weight);
    return font;
}

// The icon of a main-page row; empty for rows without one.
QString iconOfRow(const OverlayMenuPanel::MenuItem& item)
{
    // Submenu rows are matched by their target page, every other row by its action, so a toggle
    // row such as the microphone's gets an icon too. Disconnect and quit share one icon. An empty
    // result finds no entry in m_Icons, so no icon is drawn.
    if (item.kind == OverlayMenuPanel::MIK_SUBMENU) {
        switch (item.value) {
        case OverlayMenuPanel::kQuickActionsPage: return QStringLiteral("tb-settings");
        case OverlayMenuPanel::kBitratePage: return QStringLiteral("menu-bitrate");
        case OverlayMenuPanel::kPositionPage: return QStringLiteral("menu-position");
        case OverlayMenuPanel::kUsbPage: return QStringLiteral("cat-peripherals");
        default: return {};
        }
    }
    switch (item.action) {
    case OverlayMenuPanel::MA_DISCONNECT:
    case OverlayMenuPanel::MA_QUIT_AND_EXIT: return QStringLiteral("menu-close");
    case OverlayMenuPanel::MA_TOGGLE_FULLSCREEN: return QStringLiteral("cat-display");
    case OverlayMenuPanel::MA_HOST_FILES: return QStringLiteral("menu-files");
    case OverlayMenuPanel::MA_TOGGLE_MICROPHONE: return QStringLiteral("menu-microphone");
    case OverlayMenuPanel::MA_TOGGLE_GAMEPAD_MOUSE: return QStringLiteral("cat-gamepad");
    default: return {};
    }
}

}  // namespace

OverlayMenuPanel::OverlayMenuPanel(QWindow* parent) : OverlayRasterWindow(parent)
{
    // Placeholder texts until the session writes the real host-files and USB state before a
    // rebuild.
    hostFilesStatus = tr("Checking");
    usbStatusText = tr("Unavailable");

    setFlags(kOverlayWindowFlags);
    QSurfaceFormat surface = format();
    // The shadow margin is cleared to transparent in paintContent, which needs an alpha channel in
    // the window surface.
    surface.setAlphaBufferSize(8);
    setFormat(surface);

    textFont = overlayFont(QStringLiteral("Manrope"), 10, QFont::DemiBold);
    smallFont = overlayFont(QStringLiteral("DM Mono"), 8, QFont::Normal);
    // The header font starts from the small font's families, then takes 9 pt, DemiBold and 1.5 px
    // letter spacing.
    headerFont = smallFont;
    headerFont.setPointSize(9);
    headerFont.setWeight(QFont::DemiBold);
    headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    for (const char* name : kIconNames) {
        const QString key = QString::fromLatin1(name);
        m_Icons.insert(key, QIcon(QStringLiteral(":/res/fluent/%1.svg").arg(key)));
    }

    // The animations have this window as parent and are deleted with it. The slide animation's
    // property is switched between "x" and "y" by showMenu and hideMenu for each placement.
    fadeAnimation = new QPropertyAnimation(this, "opacity", this);
    slideAnimation = new QPropertyAnimation(this, "x", this);
    pageSlideAnimation = new QVariantAnimation(this);
    pageSlideAnimation->setDuration(kPageSlideMs);
    pageSlideAnimation->setEasingCurve(QEasingCurve::OutQuad);
    // Every frame of a page slide stores the offset and repaints at once; the end resets the
    // offset to 0 so the rows come to rest exactly in place.
    connect(pageSlideAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) {
                pageSlideOffset = value.toDouble();
                repaintNow();
            });
    connect(pageSlideAnimation, &QVariantAnimation::finished, this, [this] {
        pageSlideOffset = 0;
        repaintNow();
    });

    autoHideTimer.setSingleShot(true);
    // A coarse timer may fire up to 5% early: the menu would close before
    // its minimum time on screen.
    autoHideTimer.setTimerType(Qt::PreciseTimer);
    connect(&autoHideTimer, &QTimer::timeout, this, &OverlayMenuPanel::onAutoHideTimeout);
    commitTimer.setSingleShot(true);
    // The commit follows the last change by the full delay, never earlier.
    commitTimer.setTimerType(Qt::PreciseTimer);
    connect(&commitTimer, &QTimer::timeout, this, &OverlayMenuPanel::commitBitrate);
    // The default step clock reads this timer, which runs from construction on; the acceleration
    // only needs differences between readings.
    m_OwnClock.start();
    stepClock = [this] { return m_OwnClock.elapsed(); };

    // Builds the pages from the default state so hit tests, contentHeight and painting have pages
    // before the session's first rebuild.
    rebuildPages();
}

OverlayMenuPanel::~OverlayMenuPanel()
{
    // Drops a pending fade-out connection and gives back a mouse grab a slider drag still holds.
    disconnect(m_FadeOutDone);
    if (sliderDragging) {
        setMouseGrabEnabled(false);
    }
}

int OverlayMenuPanel::contentHeight() const
{
    // An index outside the pages counts as zero rows. Example: six rows without a gamepad give
    // 6*38 + 8 + 32 = 268 px; a connected gamepad adds the 30 px footer, 298.
    const int rows = page >= 0 && page < pages.size() ? int(pages[page].items.size()) : 0;
    return rows * rowHeight + 2 * rowInset + headerHeight + (gamepadConnected ? footerHeight : 0);
}

void OverlayMenuPanel::updatePlacement()
{
    const int width = panelWidth;
    const int height = contentHeight();
    // Without an anchor only the at-button case reads this point; (0, 0) then goes through
    // clampAxis like any other position.
    const QPoint at = anchored ? anchor : QPoint(0, 0);
    int x = area.x();
    int y = area.y();
    switch (placement) {
    case PP_LEFT_EDGE:
    case PP_RIGHT_EDGE:
        x = placement == PP_RIGHT_EDGE ? area.x() + area.width() - width : area.x();
        // An anchored edge panel puts the centre of its first row on the anchor: an anchor at y
        // 500 gives a body top of 500 - (19 + 32 + 4) = 445. Without an anchor the body is centred
        // on the area.
        y = anchored ? at.y() - kAnchorToBody : area.y() + (area.height() - height) / 2;
        break;
    case PP_TOP_EDGE:
        y = area.y();
        x = anchored ? at.x() - width / 2 : area.x() + (area.width() - width) / 2;
        break;
    case PP_AT_BUTTON:
        x = at.x();
        y = at.y();
        break;
    }
    // Only the body is clamped into the area; the shadow margin around it may reach past the
    // area's edges.
    x = clampAxis(x, area.x(), area.width(), width);
    y = clampAxis(y, area.y(), area.height(), height);
    // The window is the body grown by the margin: a body at (1600, 300) gives a window at (1592,
    // 292), 336 px wide.
    setGeometry(x - shadowMargin, y - shadowMargin, width + 2 * shadowMargin,
                height + 2 * shadowMargin);
}

// Puts the panel back to the main page with no selection, hover, press, wheel remainder or drag,
// whatever the last session left.
void OverlayMenuPanel::showMenu()
{
    autoHideTimer.stop();
    pageSlideAnimation->stop();
    pageSlideOffset = 0;
    page = kMainPage;
    selection = kNoSelection;
    pressedPart = hoveredPart = SP_NONE;
    wheelRemainder = 0;
    endSliderDrag();
    // A fade-out still running is cut off together with its connection, so finishFadeOut cannot
    // hide the panel that is opening again.
    if (closing) {
        disconnect(m_FadeOutDone);
        slideAnimation->stop();
        fadeAnimation->stop();
        closing = false;
    }

    menuVisible = true;
    // Starts the minimum time on screen that scheduleAutoHide measures.
    openedAt.start();
    updatePlacement();
    // updatePlacement has just moved the window to its final position; the slide starts
    // kSlideDistance from it. Left and top placements come from before (left or above), right and
    // at-button placements from the right: a right-edge target x of 1600 starts at 1608.
    targetPosition = position();

    const bool vertical = placement == PP_TOP_EDGE;
    const bool fromBefore = placement == PP_LEFT_EDGE || placement == PP_TOP_EDGE;
    const int target = vertical ? targetPosition.y() : targetPosition.x();
    const int start = target + (fromBefore ? -kSlideDistance : kSlideDistance);
    slideAnimation->setPropertyName(vertical ? "y" : "x");
    if (vertical) {
        setY(start);
    }
    else {
        setX(start);
    }

    // Opacity is zero before show so the first frame does not flash the panel fully opaque at its
    // start position.
    setOpacity(0.0);
    show();
    raise();

    slideAnimation->setDuration(kAnimationMs);
    slideAnimation->setStartValue(start);
    slideAnimation->setEndValue(target);
    slideAnimation->setEasingCurve(QEasingCurve::OutQuad);
    fadeAnimation->setDuration(kAnimationMs);
    fadeAnimation->setStartValue(0.0);
    fadeAnimation->setEndValue(1.0);
    fadeAnimation->setEasingCurve(QEasingCurve::OutQuad);
    slideAnimation->start();
    fadeAnimation->start();

    // The session arms auto-hide for a panel the pointer opened; the timer then waits out the rest
    // of kAutoHideMs.
    if (autoHideArmed) {
        scheduleAutoHide();
    }
    repaintNow();
}

void OverlayMenuPanel::hideMenu()
{
    // The timer stops even on the early return, so no auto-hide check outlives a close request.
    autoHideTimer.stop();
    // A second call while closing keeps the running fade-out instead of restarting it.
    if (!menuVisible || closing) {
        return;
    }
    menuVisible = false;
    selection = kNoSelection;
    closing = true;
    wheelRemainder = 0;
    endSliderDrag();
    pressedPart = hoveredPart = SP_NONE;

    slideAnimation->stop();
    fadeAnimation->stop();
    pageSlideAnimation->stop();
    pageSlideOffset = 0;

    // The panel leaves the way it came, 8 px toward the side it slid in from, starting from
    // wherever an unfinished opening slide left it.
    const bool vertical = placement == PP_TOP_EDGE;
    const bool toBefore = placement == PP_LEFT_EDGE || placement == PP_TOP_EDGE;
    const int current = vertical ? y() : x();
    slideAnimation->setPropertyName(vertical ? "y" : "x");
    slideAnimation->setDuration(kAnimationMs);
    slideAnimation->setStartValue(current);
    slideAnimation->setEndValue(current + (toBefore ? -kSlideDistance : kSlideDistance));
    slideAnimation->setEasingCurve(QEasingCurve::OutQuad);
    fadeAnimation->setDuration(kAnimationMs);
    // Fading from the current opacity lets a close during the fade-in continue without a jump to
    // full opacity.
    fadeAnimation->setStartValue(opacity());
    fadeAnimation->setEndValue(0.0);
    fadeAnimation->setEasingCurve(QEasingCurve::OutQuad);
    // Kept so finishFadeOut, showMenu and the destructor can cut this link; only the finished fade
    // hides the window.
    m_FadeOutDone = connect(fadeAnimation, &QPropertyAnimation::finished, this,
                            &OverlayMenuPanel::finishFadeOut);
    slideAnimation->start();
    fadeAnimation->start();
}

void OverlayMenuPanel::finishFadeOut()
{
    disconnect(m_FadeOutDone);
    closing = false;
    page = kMainPage;
    hide();
    // The window is already hidden; opacity goes back to 1 so the fade state does not carry into
    // other uses of the window. onClosed comes last, after closing and page are reset.
    setOpacity(1.0);
    if (onClosed) {
        onClosed();
    }
}

void OverlayMenuPanel::showPage(int index)
{
    // Submenu targets outside the built pages are ignored.
    if (index < 0 || index >= pages.size()) {
        return;
    }
    // Changing pages counts as interaction and ends auto-hide. The selection starts empty on the
    // new page.
    disarmAutoHide();
    pageSlideAnimation->stop();
    pageSlideOffset = 0;
    const int previous = page;
    page = index;
    selection = kNoSelection;
    // Resizes the window to the new page's row count.
    updatePlacement();
    // Only a move to a higher index slides, rows coming in from 8 px to the right: main to Bitrate
    // (0 to 2) slides, Bitrate back to main (2 to 0) or the same page again just repaints.
    if (previous < index) {
        pageSlideAnimation->setStartValue(double(kSlideDistance));
        pageSlideAnimation->setEndValue(0.0);
        pageSlideAnimation->start();
    }
    else {
        repaintNow();
    }
}

void OverlayMenuPanel::scheduleAutoHide()
{
    if (!menuVisible || !autoHideArmed) {
        return;
    }
    // The menu stays at least kAutoHideMs on screen: opened 100 ms ago the timer runs 200 ms; once
    // the time is past, the check repeats every kAutoHidePollMs.
    const qint64 remaining = kAutoHideMs - openedAt.elapsed();
    autoHideTimer.start(remaining > 0 ? int(remaining) : kAutoHidePollMs);
}

void OverlayMenuPanel::onAutoHideTimeout()
{
    if (!menuVisible || !autoHideArmed) {
        return;
    }
    // Only the body counts, so a pointer resting on the shadow margin is outside; a pointer inside
    // postpones the close to the next check.
    const QRect body =
        geometry().adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    if (body.contains(QCursor::pos())) {
        scheduleAutoHide();
        return;
    }
    hideMenu();
}

void OverlayMenuPanel::hideIfOutside(const QPoint& globalPoint)
{
    // Unlike the auto-hide check, this test uses the whole window, shadow margin included.
    if (menuVisible && !geometry().contains(globalPoint)) {
        hideMenu();
    }
}

bool OverlayMenuPanel::event(QEvent* event)
{
    // A pointer leaving an armed panel starts the timed check; the event is consumed here and the
    // base class does not see it.
    if (event->type() == QEvent::Leave && menuVisible && autoHideArmed) {
        scheduleAutoHide();
        return true;
    }
    // The event still goes on to the base class after the rebuild.
    if (event->type() == QEvent::LanguageChange) {
        // The rows hold texts translated when they were built.
        rebuildPages();
        repaintNow();
    }
    return OverlayRasterWindow::event(event);
}

void OverlayMenuPanel::repaintNow()
{
    // A window that is not exposed gets no paint and no queued update.
    if (!isExposed()) {
        return;
    }
    // Marks the whole window dirty so the update request sent next repaints all of it within this
    // call.
    update(QRect(0, 0, width(), height()));
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

void OverlayMenuPanel::paintIcon(QPainter& painter, const QString& name, const QRect& rect,
                                 double iconOpacity)
{
    // Unknown and empty names draw nothing; save and restore keep the icon's opacity from reaching
    // later drawing.
    const auto found = m_Icons.constFind(name);
    if (found == m_Icons.constEnd()) {
        return;
    }
    painter.save();
    painter.setOpacity(iconOpacity);
    found->paint(&painter, rect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter.restore();
}

void OverlayMenuPanel::paintContent(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Source mode writes transparent over every pixel, the shadow margin included; SourceOver then
    // blends the rest.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, width(), height()), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const int bodyWidth = width() - 2 * shadowMargin;
    const int bodyHeight = height() - 2 * shadowMargin;
    // Without a valid page or with a zero-size window only the transparent clear remains.
    if (page < 0 || page >= pages.size() || bodyWidth <= 0 || bodyHeight <= 0) {
        return;
    }
    const MenuPage& current = pages[page];
    const bool subPage = page != kMainPage;

    // Drawn before the translation: 14 is the 8 px margin plus 6, so the shadow shows 6 px right
    // of and below the body.
    painter.fillRect(QRect(14, 14, bodyWidth, bodyHeight), OverlayTheme::shadow);
    painter.translate(shadowMargin, shadowMargin);

    painter.fillRect(QRect(0, 0, bodyWidth, bodyHeight), OverlayTheme::surface);
    painter.setPen(OverlayTheme::lineStrong);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, bodyWidth - 1, bodyHeight - 1);
    // The clip keeps row and header fills one pixel inside the border just drawn.
    painter.setClipRect(1, 1, bodyWidth - 2, bodyHeight - 2);

    // An accent strip at the header's left and a line at y 31, the last pixel of the 32 px header.
    painter.fillRect(QRect(1, 1, 4, 31), OverlayTheme::accent);
    painter.fillRect(QRect(1, 31, bodyWidth - 2, 1), OverlayTheme::lineStrong);
    const QRect closeBox(bodyWidth - headerHeight, 0, headerHeight, headerHeight);
    QColor titleColor = OverlayTheme::textDim;
    // The back highlight exists only on sub pages; the close box lights up on any page when it is
    // the selection.
    if (subPage && selection == kBackSelection) {
        painter.fillRect(QRect(6, 1, bodyWidth - 38, 30), OverlayTheme::surface2);
        titleColor = OverlayTheme::accent;
    }
    else if (selection == kCloseSelection) {
        painter.fillRect(closeBox, OverlayTheme::danger);
    }
    if (subPage) {
        paintIcon(painter, QStringLiteral("tb-back"), QRect(16, 6, 20, 20), 1.0);
    }
    painter.setFont(headerFont);
    painter.setPen(titleColor);
    // On sub pages the title moves right of the back arrow; both widths leave room for the close
    // box.
    const QRect titleRect = subPage ? QRect(44, 0, bodyWidth - 76, headerHeight)
                                    : QRect(16, 0, bodyWidth - 48, headerHeight);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, current.title.toUpper());
    paintIcon(painter, QStringLiteral("menu-close"),
              QRect(closeBox.x() + (headerHeight - 18) / 2, (headerHeight - 18) / 2, 18, 18), 1.0);

    // A stale offset is never applied once the slide is not running.
    if (pageSlideAnimation->state() != QAbstractAnimation::Running) {
        pageSlideOffset = 0;
    }
    // The shift covers the rows and the footer; the header painted above stays put.
    painter.translate(pageSlideOffset, 0);
    for (int row = 0; row < current.items.size(); row++) {
        paintRow(painter, current.items[row], row, bodyWidth);
    }
    if (gamepadConnected) {
        paintFooter(painter, bodyWidth, bodyHeight);
    }
}

void OverlayMenuPanel::paintRow(QPainter& painter, const MenuItem& item, int row, int bodyWidth)
{
    const bool mainPage = page == kMainPage;
    // Main-page text is indented by iconIndent to leave an icon column.
    const int x = 16 + (mainPage ? iconIndent : 0);
    // The same top as the hit tests use, so what is drawn here is what rowAt and sliderPartAt
    // find.
    const int top = headerHeight + rowInset + rowHeight * row;
    // A disabled row is never highlighted, even when it holds the selection.
    const bool selected = row == selection && item.enabled;

    if (selected) {
        const QRect highlight(4, top + 1, bodyWidth - 8, 36);
        painter.fillRect(highlight, OverlayTheme::surface2);
        painter.setPen(OverlayTheme::accent);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(highlight.adjusted(0, 0, -1, -1));
        painter.fillRect(QRect(4, top + 1, 4, 36), OverlayTheme::accent);
    }
    // While USB is ready to activate, the main page's USB row and each enabled activate row on the
    // USB page get an accent bar and accent text.
    const bool marked = usbReadyToActivate &&
                        ((mainPage && item.kind == MIK_SUBMENU && item.value == kUsbPage) ||
                         (page == kUsbPage && item.enabled && item.action == MA_USB_ACTIVATE));
    if (marked) {
        painter.fillRect(QRect(4, top + 4, 4, 30), OverlayTheme::accent);
    }
    if (mainPage) {
        const double iconOpacity = !item.enabled ? 0.4 : selected ? 1.0 : 0.85;
        paintIcon(painter, iconOfRow(item), QRect(16, top + 9, 20, 20), iconOpacity);
    }

    const QColor pen = item.enabled ? OverlayTheme::text : OverlayTheme::textFaint;
    const int centred = Qt::AlignLeft | Qt::AlignVCenter;
    switch (item.kind) {
    case MIK_ACTION:
        painter.setFont(textFont);
        painter.setPen(pen);
        // A subtitle longer than three characters goes on a second line: the title takes the top
        // lround(38 * 0.58) = 22 px, the subtitle the remaining 16. One to three characters draw
        // as a badge instead.
        if (item.subtitle.size() > 3) {
            const int titleHeight = int(std::lround(rowHeight * 0.58));
            painter.drawText(QRect(x, top, bodyWidth - x - 16, titleHeight),
                             Qt::AlignLeft | Qt::AlignBottom, item.title);
            painter.setFont(smallFont);
            painter.setPen(marked ? OverlayTheme::accent : OverlayTheme::textDim);
            painter.drawText(
                QRect(x, top + titleHeight, bodyWidth - x - 16, rowHeight - titleHeight),
                Qt::AlignLeft | Qt::AlignTop, item.subtitle);
        }
        else if (!item.subtitle.isEmpty()) {
            // The badge is the text's advance plus 8, at least 20: an advance of 14 gives 22 px,
            // and the title's rect loses that plus 24.
            const int badge =
                std::max(QFontMetrics(smallFont).horizontalAdvance(item.subtitle) + 8, 20);
            painter.drawText(QRect(x, top, bodyWidth - x - 24 - badge, rowHeight), centred,
                             item.title);
            painter.setFont(smallFont);
            painter.setPen(OverlayTheme::accent);
            painter.drawText(QRect(bodyWidth - badge - 16, top, badge, rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, item.subtitle);
        }
        else {
            painter.drawText(QRect(x, top, bodyWidth - x - 16, rowHeight), centred, item.title);
        }
        break;
    case MIK_SUBMENU:
        painter.setFont(textFont);
        painter.setPen(marked ? OverlayTheme::accent : pen);
        painter.drawText(QRect(x, top, bodyWidth - x - 36, rowHeight), centred, item.title);
        if (!item.subtitle.isEmpty()) {
            painter.setFont(smallFont);
            painter.setPen(marked ? OverlayTheme::accent : OverlayTheme::textDim);
            // The subtitle is right-aligned in the right half, ending 36 px from the edge, left of
            // the chevron.
            painter.drawText(QRect(bodyWidth / 2, top, bodyWidth / 2 - 36, rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, item.subtitle);
        }
        paintIcon(painter, QStringLiteral("menu-next"), QRect(bodyWidth - 32, top + 11, 16, 16),
                  0.85);
        break;
    case MIK_TOGGLE: {
        painter.setFont(textFont);
        painter.setPen(pen);
        if (item.subtitle.isEmpty()) {
            painter.drawText(QRect(x, top, bodyWidth - x - 52, rowHeight), centred, item.title);
        }
        else {
            // Why the switch cannot move, under its title.
            const int titleHeight = int(std::lround(rowHeight * 0.58));
            painter.drawText(QRect(x, top, bodyWidth - x - 64, titleHeight),
                             Qt::AlignLeft | Qt::AlignBottom, item.title);
            painter.setFont(smallFont);
            painter.setPen(OverlayTheme::textDim);
            painter.drawText(
                QRect(x, top + titleHeight, bodyWidth - x - 64, rowHeight - titleHeight),
                Qt::AlignLeft | Qt::AlignTop, item.subtitle);
        }
        // A 40 by 20 switch at the right; its 12 px knob sits at the right end when active, at the
        // left when off.
        const QRect track(bodyWidth - 56, top + 9, 40, 20);
        painter.fillRect(track, item.active ? OverlayTheme::accent : OverlayTheme::surface2);
        painter.setPen(item.active ? OverlayTheme::accent : OverlayTheme::lineStrong);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(track.adjusted(0, 0, -1, -1));
        if (item.active) {
            painter.fillRect(QRect(bodyWidth - 32, top + 13, 12, 12), OverlayTheme::surface);
        }
        else {
            painter.fillRect(QRect(bodyWidth - 52, top + 13, 12, 12), OverlayTheme::textDim);
        }
        break;
    }
    case MIK_HEADER: paintSlider(painter, row, bodyWidth); break;
    }

    // The last row never draws its separator, which would sit against the footer or the body's
    // edge.
    const bool lastRow = row == pages[page].items.size() - 1;
    if (item.separatorAfter && !lastRow) {
        painter.setPen(OverlayTheme::lineStrong);
        painter.drawLine(x, top + 37, bodyWidth - 16, top + 37);
    }
}

void OverlayMenuPanel::paintSlider(QPainter& painter, int row, int bodyWidth)
{
    const int top = headerHeight + rowInset + rowHeight * row;
    const SliderLayout layout = sliderLayout(bodyWidth, top);
    const bool focused = row == selection && pages[page].items[row].enabled;

    painter.setFont(textFont);
    painter.setPen(focused ? OverlayTheme::accent : OverlayTheme::text);
    painter.drawText(layout.value, Qt::AlignLeft | Qt::AlignVCenter, formatBitrate(bitrateKbps));

    const QRect& track = layout.track;
    painter.fillRect(track, OverlayTheme::surface2);
    painter.setPen(OverlayTheme::lineStrong);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(track.adjusted(0, 0, -1, -1));
    // For a 320 px body the track starts at x 102 and is 148 px wide; a position halfway along the
    // scale fills lround(148 * 0.5) = 74 px.
    const double fraction =
        std::clamp(BitrateScale::positionOf(bitrateKbps) / BitrateScale::kLastPosition, 0.0, 1.0);
    const int filled = int(std::lround(track.width() * fraction));
    painter.fillRect(QRect(track.x(), track.y(), filled, track.height()), OverlayTheme::accent);
    // The 10 px handle is centred on the end of the fill: with 74 px filled it starts at 102 + 74
    // - 5 = 171.
    const int handleX = std::min(track.x() + filled - 5, track.x() + track.width() - 5);
    const QRect handle(handleX, top + 11, 10, 16);
    painter.fillRect(handle, sliderDragging ? OverlayTheme::accent : OverlayTheme::text);
    painter.setPen(OverlayTheme::lineStrong);
    painter.drawRect(handle.adjusted(0, 0, -1, -1));

    const struct
    {
        SliderPart part;
        QRect rect;
        const char* label;
    } buttons[] = {{SP_MINUS, layout.minus, "-"}, {SP_PLUS, layout.plus, "+"}};
    for (const auto& button : buttons) {
        const bool pressed = pressedPart == button.part;
        // A pressed button shows on any row state; hover shows only while the slider row is the
        // selection, as pointer moves set it.
        const bool hovered = focused && hoveredPart == button.part;
        if (pressed) {
            painter.fillRect(button.rect, OverlayTheme::accent);
        }
        else if (hovered) {
            painter.fillRect(button.rect, OverlayTheme::surface2);
        }
        painter.setPen(pressed ? OverlayTheme::accent : OverlayTheme::lineStrong);
        painter.drawRect(button.rect.adjusted(0, 0, -1, -1));
        painter.setPen(pressed || hovered ? OverlayTheme::text : OverlayTheme::textDim);
        painter.drawText(button.rect, Qt::AlignCenter, QString::fromLatin1(button.label));
    }
}

void OverlayMenuPanel::paintFooter(QPainter& painter, int bodyWidth, int bodyHeight)
{
    painter.setPen(OverlayTheme::lineStrong);
    // bodyHeight - 34 is where the last row ends: header, inset and rows, above the 30 px footer
    // and the bottom inset.
    painter.drawLine(16, bodyHeight - 34, bodyWidth - 16, bodyHeight - 34);
    // The select glyph uses face button 0 and back uses 1; swapFaceButtons exchanges them.
    const QString select = gamepadFaceButtonGlyph(gamepadUiStyle, swapFaceButtons ? 1 : 0);
    const QString back = gamepadFaceButtonGlyph(gamepadUiStyle, swapFaceButtons ? 0 : 1);
    const QString gap(6, ' ');
    const QString text = QStringLiteral("↑↓ ") + tr("Move") + gap + select + ' ' + tr("Select") +
                         gap + back + ' ' + tr("Back");
    painter.setFont(smallFont);
    painter.setPen(OverlayTheme::textDim);
    painter.drawText(QRect(16, bodyHeight - 33, bodyWidth - 32, 29),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}
