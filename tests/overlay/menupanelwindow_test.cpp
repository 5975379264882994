// The menu panel over a stream: opened over the stream stand-in's window on
// the test's own X display, faded in with the window's opacity property,
// grabbed at rest on two pages and driven by the pointer through xdotool as
// a person would: hover, clicks, a slider drag that leaves the panel, and
// the auto-hide of a panel the pointer opened.
#include "overlaystream.h"

#include "overlay/overlaymenupanel.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPropertyAnimation>

#include <string>
#include <vector>

namespace {

using OverlayStream::kWaitMs;
using OverlayStream::movePointer;
using OverlayStream::xdotool;
using OverlayStream::xId;
using Panel = OverlayMenuPanel;

const QColor kSurface(0x17, 0x1A, 0x20);
const QColor kSurface2(0x1F, 0x23, 0x2B);
const QColor kAccent(0x39, 0xC5, 0xBB);

// The X server's copy of the window's opacity, 0 to 0xFFFFFFFF; -1 when
// the property is absent.
qint64 xOpacity(const QWindow& window)
{
    const QString output = QString::fromUtf8(
        runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), xId(window), QStringLiteral("_NET_WM_WINDOW_OPACITY")})
            .output);
    const qsizetype equals = output.indexOf('=');
    return equals < 0 ? -1 : output.mid(equals + 1).trimmed().toLongLong();
}

// The auto-hide of an armed panel on the panel's own clock (ms since it
// opened), read from the events themselves so that a slow test loop does
// not stretch what it measures: when the panel heard the pointer leave
// (the Leave event that restarts its timer) and when it began to close.
class AutoHideWatch : public QObject
{
public:
    explicit AutoHideWatch(Panel& panel) : m_Panel(panel)
    {
        panel.installEventFilter(this);
        connect(panel.fadeAnimation, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State state) {
            if (state == QAbstractAnimation::Running && m_Panel.closing && closedAt < 0) {
                closedAt = m_Panel.openedAt.elapsed();
            }
        });
    }
    ~AutoHideWatch() override { m_Panel.removeEventFilter(this); }

    // Before the panel's own handling of the event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_Panel && event->type() == QEvent::Leave && m_Panel.menuVisible) {
            leftAt = m_Panel.openedAt.elapsed();
        }
        return false;
    }

    qint64 leftAt = -1;
    qint64 closedAt = -1;

private:
    Panel& m_Panel;
};

// What a timer may run late on a loaded machine: the auto-hide asks for
// about 300 ms after opening, or one 150 ms poll after the pointer left.
constexpr qint64 kLateMs = 150;

class MenuPanelOverStream : public OverlayStream::Fixture
{
protected:
    void releaseWindows() override { m_Panel.reset(); }

    // The centre of a row of the current page, in global coordinates.
    QPoint rowCentre(int row) const
    {
        return m_Panel->geometry().topLeft() + QPoint(Panel::shadowMargin + Panel::panelWidth / 2,
                                                      Panel::shadowMargin + Panel::headerHeight + Panel::rowInset +
                                                          Panel::rowHeight * row + Panel::rowHeight / 2);
    }

    // A body point in global coordinates.
    QPoint bodyPoint(int x, int y) const
    {
        return m_Panel->geometry().topLeft() + QPoint(Panel::shadowMargin + x, Panel::shadowMargin + y);
    }

    // Opens the panel at the stream's right edge and waits for the end of
    // its fade-in with the window on screen.
    void open(bool armed)
    {
        m_Panel->placement = Panel::PP_RIGHT_EDGE;
        m_Panel->area = windowArea();
        m_Panel->anchored = false;
        m_Panel->autoHideArmed = armed;
        m_Panel->showMenu();
        ASSERT_TRUE(pump(
            [&] { return m_Panel->isExposed() && m_Panel->fadeAnimation->state() == QAbstractAnimation::Stopped; }));
    }

    void waitClosed()
    {
        ASSERT_TRUE(pump([&] { return !m_Panel->menuVisible && !m_Panel->closing; }));
    }

    // The grab of the panel once the pixel at `probe` (window coordinates)
    // shows the expected colour.
    QImage grabWhen(const QString& name, QPoint probe, const QColor& expected)
    {
        QImage shot;
        const bool seen = pump(every([&] {
            shot = grab(xId(*m_Panel), QStringLiteral("menu-grabs/") + name);
            return !shot.isNull() && shot.pixelColor(probe) == expected;
        }));
        EXPECT_TRUE(seen) << name.toStdString() << " never showed the expected pixel";
        return shot;
    }

    std::unique_ptr<Panel> m_Panel;
};

TEST_F(MenuPanelOverStream, OpensPaintsAndAnswersThePointer)
{
    m_Panel = std::make_unique<Panel>();
    Panel& panel = *m_Panel;
    std::vector<std::string> calls;
    panel.onAction = [&](Panel::MenuAction action) {
        calls.push_back("action " + std::to_string(action) + (panel.closing ? " closing" : " open"));
    };
    panel.onClosed = [&] { calls.push_back("closed"); };

    // Opening: a slide from 8 px right of its place and a fade that the X
    // window's opacity property follows.
    std::vector<double> opacities;
    QObject::connect(&panel, &QWindow::opacityChanged, [&](qreal value) { opacities.push_back(value); });
    const QRect area = windowArea();
    panel.placement = Panel::PP_RIGHT_EDGE;
    panel.area = area;
    panel.showMenu();
    const QPoint target = panel.targetPosition;
    EXPECT_EQ(target, QPoint(area.right() + 1 - 320 - 8, area.y() + (area.height() - panel.contentHeight()) / 2 - 8));
    EXPECT_EQ(panel.x(), target.x() + 8);
    EXPECT_TRUE(panel.menuVisible);
    panel.fadeAnimation->pause();
    panel.slideAnimation->pause();
    ASSERT_TRUE(pump([&] { return panel.isExposed() && xOpacity(panel) == 0; })) << xOpacity(panel);
    constexpr int kJumpedMs = 60;
    panel.fadeAnimation->setCurrentTime(kJumpedMs);
    const double halfway = panel.opacity();
    EXPECT_GT(halfway, 0.5) << "eased out";
    EXPECT_LT(halfway, 1.0);
    ASSERT_TRUE(pump([&] { return xOpacity(panel) == qRound64(halfway * 0xFFFFFFFFu); })) << xOpacity(panel);
    // The rest of the fade runs in real time from here: the time it still has
    // after the jump (the paused time before the jump does not count).
    QElapsedTimer fading;
    fading.start();
    panel.fadeAnimation->resume();
    panel.slideAnimation->resume();
    ASSERT_TRUE(pump([&] { return panel.fadeAnimation->state() == QAbstractAnimation::Stopped; }));
    EXPECT_GE(fading.elapsed(), Panel::kAnimationMs - kJumpedMs);
    ASSERT_TRUE(pump([&] { return xOpacity(panel) == 0xFFFFFFFFu && panel.position() == target; }));
    // The first opening creates the platform window already at 0, unannounced.
    ASSERT_GE(opacities.size(), 2u);
    EXPECT_LT(opacities.front(), 1.0);
    EXPECT_DOUBLE_EQ(opacities.back(), 1.0);
    for (size_t i = 1; i < opacities.size(); i++) {
        EXPECT_GE(opacities[i], opacities[i - 1]) << "step " << i;
    }

    // At rest on the main page: body, accent bar, the microphone's switch off.
    const int width = panel.width() - 16;
    const int microphoneTop = 36 + 38 * 5;
    const QPoint switchInside(8 + width - 20, 8 + microphoneTop + 19);
    QImage shot = grabWhen(QStringLiteral("main-page.png"), QPoint(8 + width - 6, 8 + 40), kSurface);
    EXPECT_EQ(shot.size(), panel.size());
    EXPECT_EQ(shot.pixelColor(8 + 2, 8 + 10), kAccent) << "accent bar";
    EXPECT_EQ(shot.pixelColor(switchInside), kSurface2) << "switch off";
    EXPECT_EQ(shot.pixelColor(8 + width - 10, 8 + 36 + 38 * 4 + 18), kSurface) << "nothing selected";

    // The switch on, and the hover moving the selection onto a row.
    panel.setMicrophoneActive(true);
    ASSERT_TRUE(movePointer(rowCentre(4)));
    ASSERT_TRUE(pump([&] { return panel.selection == 4; }));
    shot = grabWhen(QStringLiteral("main-page-hover.png"), switchInside, kAccent);
    EXPECT_EQ(shot.pixelColor(8 + width - 26, 8 + microphoneTop + 19), kSurface) << "knob on the right";
    EXPECT_EQ(shot.pixelColor(8 + width - 10, 8 + 36 + 38 * 4 + 18), kSurface2) << "selected row";
    EXPECT_EQ(shot.pixelColor(8 + 5, 8 + 36 + 38 * 4 + 18), kAccent) << "selected row's bar";
    ASSERT_TRUE(movePointer(rowCentre(0)));
    ASSERT_TRUE(pump([&] { return panel.selection == 0; }));

    // The Bitrate page: the slider filled up to 10 Mbps, the preset marked.
    panel.showPage(Panel::kBitratePage);
    ASSERT_TRUE(pump([&] { return panel.pageSlideAnimation->state() == QAbstractAnimation::Stopped; }));
    const int filled = qRound(148 * 14 / 67.0);
    shot = grabWhen(QStringLiteral("bitrate-page.png"), QPoint(8 + 102 + 2, 8 + 52 + 3), kAccent);
    EXPECT_EQ(shot.pixelColor(8 + 102 + filled + 20, 8 + 52 + 3), kSurface2) << "the track past the value";
    EXPECT_EQ(shot.pixelColor(8 + 2, 8 + 10), kAccent);

    // A drag on the track follows the pointer outside the panel until the
    // release; afterwards the pointer moves nothing.
    const QPoint trackMiddle = bodyPoint(102 + 74, 55);
    ASSERT_TRUE(movePointer(trackMiddle));
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(pump([&] { return panel.sliderDragging; }));
    EXPECT_EQ(panel.bitrateKbps, 40000);
    ASSERT_TRUE(movePointer(QPoint(panel.x() - 200, trackMiddle.y() + 100)));
    ASSERT_TRUE(pump([&] { return panel.bitrateKbps == 500; }));
    ASSERT_TRUE(movePointer(QPoint(panel.geometry().right() + 50, trackMiddle.y())));
    ASSERT_TRUE(pump([&] { return panel.bitrateKbps == 800000; }));
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(pump([&] { return !panel.sliderDragging; }));
    ASSERT_TRUE(movePointer(trackMiddle));
    ASSERT_TRUE(pump([&] { return panel.selection == 0 && panel.hoveredPart == Panel::SP_TRACK; }));
    EXPECT_EQ(panel.bitrateKbps, 800000);
    EXPECT_TRUE(panel.menuVisible);

    // A click on Toggle Fullscreen: the panel is closing when the action
    // arrives, and reports its close once the fade ends.
    panel.showPage(Panel::kMainPage);
    ASSERT_TRUE(movePointer(rowCentre(4)));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(pump([&] { return !calls.empty() && calls.back() == "closed"; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"action 2 closing", "closed"}));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_DOUBLE_EQ(panel.opacity(), 1.0);
    EXPECT_EQ(panel.page, Panel::kMainPage);

    // Armed, left 100 ms after opening: the Leave restarts the timer for
    // the rest of the 300 ms, and the panel closes about 300 ms after
    // opening.
    ASSERT_TRUE(movePointer(rowCentre(2)));
    open(true);
    ASSERT_TRUE(pump([&] { return panel.openedAt.elapsed() >= 100; }));
    {
        AutoHideWatch watch(panel);
        ASSERT_TRUE(movePointer(QPoint(area.x() + 20, area.y() + 20)));
        ASSERT_TRUE(pump([&] { return panel.closing; }));
        EXPECT_GE(watch.closedAt, Panel::kAutoHideMs - 1) << "not before 300 ms";
        EXPECT_LT(watch.closedAt, Panel::kAutoHideMs + kLateMs) << "long after the 300 ms";
        // A Leave heard before the 300 ms were up restarted the timer for
        // the rest of them (on a loaded machine the opening's own timer may
        // have closed the panel first).
        if (watch.leftAt >= 0) {
            EXPECT_GE(watch.leftAt, 100);
            EXPECT_LE(watch.leftAt + panel.autoHideTimer.interval(), Panel::kAutoHideMs)
                << "restarted for " << panel.autoHideTimer.interval() << " ms at " << watch.leftAt;
            EXPECT_GE(watch.leftAt + panel.autoHideTimer.interval(), Panel::kAutoHideMs - kLateMs);
        }
    }
    waitClosed();

    // Armed, left after 500 ms: the timer polled while the pointer was on
    // it; the Leave restarts it for one poll, and the panel closes one poll
    // after the pointer left (or at a poll already due that finds the
    // pointer gone, before the Leave arrives).
    ASSERT_TRUE(movePointer(rowCentre(2)));
    open(true);
    ASSERT_TRUE(pump([&] { return panel.openedAt.elapsed() >= 500; }));
    EXPECT_TRUE(panel.menuVisible) << "the pointer is on it";
    {
        AutoHideWatch watch(panel);
        const qint64 movedAt = panel.openedAt.elapsed();
        ASSERT_TRUE(movePointer(QPoint(area.x() + 20, area.y() + 20)));
        ASSERT_TRUE(pump([&] { return panel.closing; }));
        ASSERT_GE(watch.closedAt, movedAt);
        if (watch.leftAt >= 0 && watch.leftAt <= watch.closedAt) {
            EXPECT_EQ(panel.autoHideTimer.interval(), Panel::kAutoHidePollMs) << "one poll after the Leave";
            EXPECT_GE(watch.closedAt - watch.leftAt, Panel::kAutoHidePollMs - 1);
            EXPECT_LT(watch.closedAt - watch.leftAt, Panel::kAutoHidePollMs + kLateMs);
        }
        else {
            EXPECT_LT(watch.closedAt - movedAt, Panel::kAutoHidePollMs + kLateMs) << "a poll found it gone";
        }
    }
    waitClosed();

    // Armed, but clicked into: the pointer may leave.
    ASSERT_TRUE(movePointer(bodyPoint(100, 16)));
    open(true);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(pump([&] { return !panel.autoHideArmed; }));
    ASSERT_TRUE(movePointer(QPoint(area.x() + 20, area.y() + 20)));
    ASSERT_TRUE(pump([&] { return panel.openedAt.elapsed() >= 1000; }));
    EXPECT_TRUE(panel.menuVisible);

    // A release reported inside keeps it open, outside closes it.
    panel.hideIfOutside(panel.geometry().center());
    EXPECT_TRUE(panel.menuVisible);
    panel.hideIfOutside(QPoint(area.x() + 20, area.y() + 20));
    EXPECT_TRUE(panel.closing);
    waitClosed();
}

} // namespace
