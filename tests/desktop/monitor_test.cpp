// Monitor helpers on the test display (the xcb platform names its screens),
// where a monitor is an interface screen: the toolkit's screen list against records built by hand.
#include "desktop/nativemonitor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

NativeMonitorInfo record(const QString& name, const QRect& monitor)
{
    // The work area is the monitor rectangle with 40 px taken off the bottom, and the third field
    // is the device name.
    return {monitor, monitor.adjusted(0, 0, 0, -40), name};
}

} // namespace

// Two records count as the same monitor when their rectangles are equal or their names match
// ignoring case; a record with an empty name never matches, and the work area is not compared.
TEST(NativeMonitor, Sameness)
{
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 2560, 1440);
    const struct {
        const char* name;
        NativeMonitorInfo a;
        NativeMonitorInfo b;
        bool same;
    } cases[] = {
        {"cloned display with different names", record("\\\\.\\DISPLAY1", left), record("\\\\.\\DISPLAY2", left), true},
        {"same name, different rectangles", record("\\\\.\\DISPLAY1", left), record("\\\\.\\display1", right), true},
        {"different names and rectangles", record("\\\\.\\DISPLAY1", left), record("\\\\.\\DISPLAY2", right), false},
        {"invalid with itself", NativeMonitorInfo(), NativeMonitorInfo(), false},
        {"empty name is invalid", record(QString(), left), record(QString(), left), false},
        {"work area not compared", {left, QRect(0, 0, 10, 10), "A"}, {left, QRect(0, 0, 20, 20), "B"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSameNativeMonitor(c.a, c.b), c.same) << c.name;
    }
}

TEST(NativeMonitor, LookupsFailWithoutTouchingTheRecord)
{
    const NativeMonitorInfo before = record(QStringLiteral("kept"), QRect(1, 2, 3, 4));
    NativeMonitorInfo info = before;
    // Each failed lookup, whether for a null window, an empty name or an unknown name, returns
    // false and leaves the record as it was.
    EXPECT_FALSE(queryNativeMonitorInfo(nullptr, info));
    EXPECT_FALSE(findNativeMonitorByDeviceName(QString(), info));
    EXPECT_FALSE(findNativeMonitorByDeviceName(QStringLiteral("no such monitor"), info));
    EXPECT_EQ(info.deviceName, before.deviceName);
    EXPECT_EQ(info.monitorRect, before.monitorRect);
    EXPECT_EQ(info.workRect, before.workRect);
}

TEST(NativeMonitor, ScreenOfAMonitorByNameIgnoringCaseOrByRectangle)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    NativeMonitorInfo info;
    // The lookup ignores case, but it returns the screen's own name, not the uppercase one it was
    // given.
    ASSERT_TRUE(findNativeMonitorByDeviceName(primary->name().toUpper(), info));
    EXPECT_EQ(info.deviceName, primary->name());
    EXPECT_EQ(screenByName(primary->name().toUpper()), primary);
    EXPECT_EQ(screenByName(QStringLiteral("no such screen")), nullptr);

    // A record whose name no screen carries still finds the screen that
    // shows the same rectangle.
    NativeMonitorInfo renamed = info;
    renamed.deviceName = QStringLiteral("renamed");
    // No screen carries the name renamed, so the screen is found by its rectangle instead.
    EXPECT_EQ(screenForNativeMonitor(renamed), primary);
    NativeMonitorInfo elsewhere = renamed;
    elsewhere.monitorRect.translate(100000, 0);
    // Shifted 100000 px to the right, the rectangle matches no screen.
    EXPECT_EQ(screenForNativeMonitor(elsewhere), nullptr);
    EXPECT_EQ(screenForNativeMonitor(NativeMonitorInfo()), nullptr);
}

TEST(NativeMonitor, Scale)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QRect logical = primary->geometry();
    NativeMonitorInfo doubled = record(primary->name(), QRect(0, 0, logical.width() * 2, logical.height() * 2));
    // The scale is the record's width over the screen's logical width, here 2.0, whether the
    // screen is found by name or given as a hint.
    EXPECT_DOUBLE_EQ(nativeMonitorScale(doubled, nullptr), 2.0);
    EXPECT_DOUBLE_EQ(nativeMonitorScale(doubled, primary), 2.0);

    NativeMonitorInfo unseen = record(QStringLiteral("unseen"), QRect(100000, 0, 3840, 2160));
    // A record no screen shows falls back to 1.0.
    EXPECT_DOUBLE_EQ(nativeMonitorScale(unseen, nullptr), 1.0);
    // The hint shows another monitor: ignored, and no screen shows this one.
    EXPECT_DOUBLE_EQ(nativeMonitorScale(unseen, primary), 1.0);
    EXPECT_DOUBLE_EQ(nativeMonitorScale(NativeMonitorInfo(), primary), 1.0);
}

TEST(NativeMonitor, NoWindowHasNoOuterRect)
{
    // A null window gives an invalid rectangle.
    EXPECT_FALSE(nativeOuterWindowRect(nullptr).isValid());
}

TEST(NativeMonitor, RectText)
{
    // The arguments are left, top, right and bottom, and are printed as position and size: 110 -
    // 10 = 100 wide, 220 - 20 = 200 high.
    EXPECT_EQ(nativeMonitorRectToString(10, 20, 110, 220), QStringLiteral("[10,20 100x200]"));
}
