// The floating menu button on the test's own X display, driven by the real
// pointer through xdotool, beside the session's forwarded pointer and its
// wake-ups.
#include "overlaystream.h"

#include "overlay/overlaymenubutton.h"

#include "logcapture.h"
#include "scopedenvironment.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

using OverlayStream::kWaitMs;
using OverlayStream::movePointer;
using OverlayStream::xdotool;

struct Click {
    QPoint point;
    bool fromMouse;
};

TEST(MenuButtonOnScreen, ClicksDragsFingersAndWakeUps)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScopedEnvironment folder("CORVANTIS_OVERLAY_BUTTON_PLACEMENT_DIR", dir.path().toUtf8());
    LogCapture log;
    const QRect area(100, 80, 1280, 720);

    auto button = std::make_unique<OverlayMenuButton>();
    std::vector<Click> clicks;
    button->onClicked = [&](QPoint point, bool fromMouse) { clicks.push_back({point, fromMouse}); };
    button->showInRegion(area.x(), area.y(), area.width(), area.height());
    EXPECT_EQ(button->geometry(), QRect(area.right() + 1 - 46, area.y() + 10, 36, 36));
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isExposed(); }, kWaitMs));
    // No window subclass here: Qt's events are processed continuously.
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to monitor native overlay button events")));
    EXPECT_TRUE(button->needsContinuousPumping());

    // A click: onClicked with the release point, from the mouse.
    const QPoint start = button->geometry().topLeft();
    const QPoint centre = button->geometry().center();
    ASSERT_TRUE(movePointer(centre + QPoint(2, 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->opacity() > 0.9; }, kWaitMs)) << "hover";
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clicks.empty(); }, kWaitMs));
    EXPECT_EQ(clicks.front().point, centre + QPoint(2, 1));
    EXPECT_TRUE(clicks.front().fromMouse);

    // A drag: the button follows and its place is saved on the drop.
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->tracking() == OverlayMenuButton::Tracking::Mouse; }, kWaitMs));
    for (int step = 1; step <= 5; step++) {
        ASSERT_TRUE(movePointer(centre + QPoint(2, 1) + QPoint(-100 * step, 60 * step)));
    }
    const QPoint expected = start + QPoint(-500, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->geometry().topLeft() == expected; }, kWaitMs)) << button->x();
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->tracking() == OverlayMenuButton::Tracking::None; }, kWaitMs));
    EXPECT_EQ(clicks.size(), 1u) << "a drop is no click";
    const QPoint placed = button->geometry().topLeft();
    EXPECT_EQ(placed, expected);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("overlay-button-placement.ini"))));
    EXPECT_FALSE(log.contains(QStringLiteral("Failed to save")));

    // Forwarded pointers share the tracking: a finger during a mouse press is
    // refused; another finger than the tracked one moves nothing.
    ASSERT_TRUE(button->mousePressAt(placed + QPoint(5, 5)));
    EXPECT_FALSE(button->touchDownAt(3, placed + QPoint(5, 5)));
    ASSERT_TRUE(button->mouseReleaseAt(placed + QPoint(5, 5)));
    EXPECT_EQ(clicks.size(), 2u);
    ASSERT_TRUE(button->touchDownAt(3, placed + QPoint(5, 5)));
    EXPECT_FALSE(button->touchMoveTo(4, placed + QPoint(300, 100)));
    EXPECT_EQ(button->geometry().topLeft(), placed);
    ASSERT_TRUE(button->touchUpAt(3, placed + QPoint(6, 6)));
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_FALSE(clicks.back().fromMouse) << "a tap";

    // Wake-ups: one per outstanding request until the session clears it.
    int wakes = 0;
    button->setEventPump([&] { wakes++; });
    button->clearPumpRequest();
    button->pumpEvents();
    button->pumpEvents();
    button->pumpEvents();
    EXPECT_EQ(wakes, 1);
    button->clearPumpRequest();
    button->pumpEvents();
    EXPECT_EQ(wakes, 2);
    button->hideButton();
    button->pumpEvents();
    EXPECT_EQ(wakes, 2) << "a hidden button wakes nobody";
    EXPECT_FALSE(button->needsContinuousPumping());

    // The next stream's button starts where this one was dropped.
    button.reset();
    OverlayMenuButton next;
    next.showInRegion(area.x(), area.y(), area.width(), area.height());
    EXPECT_EQ(next.geometry().topLeft(), placed);

    // The platform answers alike every time: the monitoring failure is said
    // once in the process, not at every showing of any stream's button.
    for (int showing = 0; showing < 3; showing++) {
        next.hideButton();
        next.showInRegion(area.x(), area.y(), area.width(), area.height());
        OverlayMenuButton another;
        another.showInRegion(area.x(), area.y(), area.width(), area.height());
    }
    EXPECT_EQ(log.count(QStringLiteral("Failed to monitor native overlay button events")), 1);
}

} // namespace
