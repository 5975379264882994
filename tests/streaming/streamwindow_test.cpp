// The stream window's size and display, the full-screen mode and the mapping
// onto Qt screens: the decisions over SDL mode lists and screen descriptions
// given as data (layouts this machine cannot show), then the same functions
// against SDL and Qt on a private Xvfb display.
#include "scopedenvironment.h"
#include "sdllogcapture.h"
#include "streaming/display/displaybrightness.h"
#include "streaming/display/displaysystem.h"
#include "streaming/session/streamwindow.h"
#include "streaming/video/streamsession.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace StreamWindow;

namespace {

SDL_DisplayMode mode(int width, int height, int refreshRate)
{
    SDL_DisplayMode m{};
    m.format = SDL_PIXELFORMAT_RGB888;
    m.w = width;
    m.h = height;
    m.refresh_rate = refreshRate;
    return m;
}

// Each row gives the stream size, the usable area and the window size the test expects. In the
// first row the height limit 1120 gives a width of 1120 × 3840 / 2160 = 1991.1, and the row
// expects 1992. In the last row the limit 582 gives 1034.7, and the row expects 1035. So the side
// that is not limiting is expected to be rounded upward.
TEST(StreamWindowSize, FitsTheStreamIntoTheUsableArea)
{
    const struct {
        const char* name;
        int streamWidth, streamHeight, usableWidth, usableHeight;
        int width, height;
    } cases[] = {
        // 80 % of the area is 2048 x 1120; the height limits.
        {"4K on 2560x1400", 3840, 2160, 2560, 1400, 1992, 1120},
        {"fits as it is", 1920, 1080, 2560, 1440, 1920, 1080},
        {"exactly the area", 1920, 1080, 1920, 1080, 1920, 1080},
        // 80 % is 1536 x 832; the width limits.
        {"ultra-wide on 1920x1040", 2560, 1080, 1920, 1040, 1536, 648},
        // 80 % is 1092.8 x 582.4: 1092 x 582; the height limits.
        {"odd usable width", 1920, 1080, 1366, 728, 1035, 582},
    };
    // Every case runs even after a failure, and the row name is attached to each failed
    // expectation so it is clear which layout broke.
    for (const auto& c : cases) {
        const WindowSize size = fitStreamToUsableArea(c.streamWidth, c.streamHeight, c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.name;
        EXPECT_EQ(size.height, c.height) << c.name;
    }
}

TEST(StreamWindowSize, FullScreenStartTakesTheInterfaceWindowsClientArea)
{
    // The frame an overlapped window has at 144 DPI.
    const WindowFrameInsets frame{12, 45, 12, 12};
    // First row: x = 100 + 12 = 112 and y = 50 + 45 = 95. The size is 1624 − 24 = 1600 by 957 − 57
    // = 900. Without frame insets or a native rectangle, geometry times 1.5 is used: 70 → 105, 60
    // → 90, 1066 → 1599. If the frame is wider than the outer rectangle (24 > 20), the outer
    // rectangle is ignored and the geometry is used. In the halves row, 5 × 0.5 = 2.5 becomes 3
    // and −3 × 0.5 = −1.5 becomes −2.
    const struct {
        const char* name;
        QRect nativeOuter;
        std::optional<WindowFrameInsets> frame;
        QRect geometry;
        qreal devicePixelRatio;
        QRect expected;
    } cases[] = {
        {"outer rectangle less the frame", QRect(100, 50, 1624, 957), frame, QRect(70, 60, 1066, 600), 1.5,
         QRect(112, 95, 1600, 900)},
        {"no frame from the system: geometry times the ratio", QRect(100, 50, 1624, 957), std::nullopt,
         QRect(70, 60, 1066, 600), 1.5, QRect(105, 90, 1599, 900)},
        {"no native window", QRect(), frame, QRect(70, 60, 1066, 600), 1.5, QRect(105, 90, 1599, 900)},
        {"frame larger than the window", QRect(100, 50, 20, 40), frame, QRect(0, 0, 800, 600), 1.0,
         QRect(0, 0, 800, 600)},
        // 0.5 rounds away from zero; a size never drops below 1.
        {"halves and tiny sizes", QRect(), std::nullopt, QRect(-1, 1, 1, 1), 0.25, QRect(0, 0, 1, 1)},
        {"halves away from zero", QRect(), std::nullopt, QRect(-3, 3, 5, 7), 0.5, QRect(-2, 2, 3, 4)},
        {"nothing to go by", QRect(), std::nullopt, QRect(), 1.0, QRect()},
    };
    // An empty QRect result is compared with an empty expected rectangle, so "nothing to go by"
    // must return an empty QRect and not a 1 × 1 one.
    for (const auto& c : cases) {
        EXPECT_EQ(interfaceClientArea(c.nativeOuter, c.frame, c.geometry, c.devicePixelRatio), c.expected) << c.name;
    }
}

// Modes count as fitting only when their refresh rate is a whole multiple of the frame rate. At 60
// fps, 144 Hz fails (2.4) and 120 Hz is chosen over 60 Hz. Among the remaining modes, aspect ratio
// decides: 1920 × 1080 and 1280 × 720 are both 1.78, against 1.25 for 1280 × 1024. Refresh rate
// outranks an exact video size. Ties go to the later entry in the list.
TEST(StreamWindowDisplayMode, ChoosesByRefreshRateThenAspectRatio)
{
    const SDL_DisplayMode desktop1080 = mode(1920, 1080, 60);
    const struct {
        const char* name;
        SDL_DisplayMode desktop;
        std::vector<SDL_DisplayMode> modes;
        int videoWidth, videoHeight, fps;
        bool matchVideo;
        SDL_DisplayMode expected;
    } cases[] = {
        {"desktop size at the highest multiple of the frame rate",
         desktop1080,
         {mode(1920, 1080, 144), mode(1920, 1080, 120), mode(1920, 1080, 60)},
         1920,
         1080,
         60,
         false,
         mode(1920, 1080, 120)},
        {"video size when asked",
         desktop1080,
         {mode(1920, 1080, 60), mode(1280, 1024, 60), mode(1280, 720, 60)},
         1280,
         720,
         60,
         true,
         mode(1280, 720, 60)},
        {"closest aspect ratio without the video size",
         desktop1080,
         {mode(1920, 1080, 60), mode(1280, 1024, 60)},
         1280,
         720,
         60,
         true,
         mode(1920, 1080, 60)},
        {"refresh rate before aspect ratio",
         desktop1080,
         {mode(1920, 1080, 120), mode(1280, 720, 60)},
         1280,
         720,
         60,
         true,
         mode(1920, 1080, 120)},
        {"equal modes: the later one",
         desktop1080,
         {mode(1920, 1080, 60), mode(3840, 2160, 60)},
         1280,
         720,
         60,
         true,
         mode(3840, 2160, 60)},
        {"no desktop-size mode fits: video-size modes",
         desktop1080,
         {mode(1920, 1080, 50), mode(2560, 1440, 60)},
         1920,
         1080,
         60,
         false,
         mode(2560, 1440, 60)},
        {"modes of unknown rate never fit", desktop1080, {mode(1920, 1080, 0)}, 1920, 1080, 60, false, desktop1080},
    };
    // Only width, height and refresh rate are compared, because the helper fixes the pixel format
    // for every mode.
    for (const auto& c : cases) {
        const SDL_DisplayMode chosen =
            chooseDisplayMode(c.desktop, c.modes, c.videoWidth, c.videoHeight, c.fps, c.matchVideo);
        EXPECT_EQ(chosen.w, c.expected.w) << c.name;
        EXPECT_EQ(chosen.h, c.expected.h) << c.name;
        EXPECT_EQ(chosen.refresh_rate, c.expected.refresh_rate) << c.name;
    }
}

// 50 Hz and 75 Hz are both rejected at 60 fps (ratios 0.83 and 1.25). So the desktop mode is
// returned unchanged, and the log must carry the warning.
TEST(StreamWindowDisplayMode, WithoutAFittingModeTheDesktopModeStaysWithAWarning)
{
    SdlLogCapture log;
    const SDL_DisplayMode desktop = mode(1920, 1080, 60);
    const SDL_DisplayMode chosen =
        chooseDisplayMode(desktop, {mode(1920, 1080, 50), mode(1280, 720, 75)}, 1920, 1080, 60, false);
    EXPECT_EQ(chosen.w, 1920);
    EXPECT_EQ(chosen.h, 1080);
    EXPECT_EQ(chosen.refresh_rate, 60);
    EXPECT_TRUE(log.contains("No matching display mode found; using desktop mode"))
        << log.lines().join('\n').toStdString();
}

// The rows give a precedence. An explicit MATCH_DISPLAY_MODE_TO_VIDEO decides first. Next, a
// numeric GL_IS_SLOW decides: 0 means false and 1 means true. A non-numeric GL_IS_SLOW is ignored.
// Last, the video driver decides: KMSDRM means true and x11 means false.
TEST(StreamWindowDisplayMode, MatchingTheVideoFollowsEnvironmentThenDriver)
{
    const struct {
        const char* name;
        const char* matchVideo; // null: unset
        const char* glIsSlow;
        const char* driver;
        bool expected;
    } cases[] = {
        {"nothing set, X11", nullptr, nullptr, "x11", false},
        {"nothing set, KMSDRM", nullptr, nullptr, "KMSDRM", true},
        {"explicit 1", "1", nullptr, "x11", true},
        {"explicit 0 wins over KMSDRM", "0", nullptr, "KMSDRM", false},
        {"explicit 0 wins over GL_IS_SLOW", "0", "1", "x11", false},
        {"slow GL", nullptr, "1", "x11", true},
        {"GL_IS_SLOW=0 wins over KMSDRM", nullptr, "0", "KMSDRM", false},
        {"GL_IS_SLOW not a number", nullptr, "yes", "KMSDRM", true},
    };
    for (const auto& c : cases) {
        // The optionals live inside the loop, so each case starts with fresh environment holders
        // and ends by destroying them.
        std::optional<ScopedEnvironment> match, slow;
        if (c.matchVideo != nullptr) {
            match.emplace("MATCH_DISPLAY_MODE_TO_VIDEO", c.matchVideo);
        }
        else {
            // The holder is emplaced before unsetting so that it takes charge of the variable for
            // this case. The qunsetenv then makes the variable absent rather than empty. An empty
            // value is not the "unset" these rows describe.
            match.emplace("MATCH_DISPLAY_MODE_TO_VIDEO", QByteArray());
            qunsetenv("MATCH_DISPLAY_MODE_TO_VIDEO");
        }
        if (c.glIsSlow != nullptr) {
            slow.emplace("GL_IS_SLOW", c.glIsSlow);
        }
        else {
            slow.emplace("GL_IS_SLOW", QByteArray());
            qunsetenv("GL_IS_SLOW");
        }
        EXPECT_EQ(matchDisplayModeToVideo(c.driver), c.expected) << c.name;
    }
}

// Two displays side by side: 1920 x 1080 at 100 % and a 3840 x 2160 one at
// 200 % to its right (Qt: 1920 x 1080 logical at x 1920).
const std::vector<std::optional<SDL_Rect>> twoDisplays = {SDL_Rect{0, 0, 1920, 1080}, SDL_Rect{1920, 0, 3840, 2160}};

// With compareSize false only the top-left corner must match. That lets Qt's logical geometry
// (1920 × 1080 at x 1920) find the 4K display at 1920. With compareSize true the size must match
// too, so that same rectangle finds nothing. A display without bounds is skipped but still keeps
// its index, which is why the second row yields 1.
TEST(StreamWindowDisplays, InterfaceWindowsDisplayIsFoundByItsBounds)
{
    const struct {
        const char* name;
        std::vector<std::optional<SDL_Rect>> displays;
        QRect rect;
        bool compareSize;
        int expected;
    } cases[] = {
        {"Qt geometry of the second screen: position only", twoDisplays, QRect(1920, 0, 1920, 1080), false, 1},
        {"monitor rectangle of the second screen", twoDisplays, QRect(1920, 0, 3840, 2160), true, 1},
        {"monitor rectangle of another size", twoDisplays, QRect(1920, 0, 1920, 1080), true, -1},
        {"a display without bounds is skipped",
         {std::nullopt, SDL_Rect{0, 0, 1920, 1080}},
         QRect(0, 0, 1920, 1080),
         true,
         1},
        {"no display there", twoDisplays, QRect(-1280, 0, 1280, 1024), false, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findDisplayByBounds(c.displays, c.rect, c.compareSize), c.expected) << c.name;
    }
}

// The expected order of tests is: name ignoring case; exact geometry; then physical size, meaning
// geometry × ratio, with 1920 × 1080 × 2 = 3840 × 2160 matching only HDMI-1. The twins both reach
// 3840 × 2160. A strict call then gives −1, while a non-strict call takes the cursor's screen.
// With no cursor screen it gives 0, which is both the first twin and the primary.
TEST(StreamWindowDisplays, SdlDisplaysMapOntoQtScreens)
{
    const QList<ScreenDescription> sideBySide = {{"DP-1", QRect(0, 0, 1920, 1080), 1.0},
                                                 {"HDMI-1", QRect(1920, 0, 1920, 1080), 2.0}};
    // Two 4K screens at 200 % whose SDL bounds match neither geometry.
    const QList<ScreenDescription> twins = {{"A", QRect(0, 0, 1920, 1080), 2.0},
                                            {"B", QRect(1920, 0, 1920, 1080), 2.0}};
    const SDL_Rect scaledSecond{3840, 0, 3840, 2160};
    const struct {
        const char* name;
        QString displayName;
        std::optional<SDL_Rect> bounds;
        QList<ScreenDescription> screens;
        int cursorScreen;
        bool strict;
        int expected;
    } cases[] = {
        {"name, ignoring case", "hdmi-1", std::nullopt, sideBySide, 0, true, 1},
        {"exact geometry", "unknown", SDL_Rect{0, 0, 1920, 1080}, sideBySide, 1, true, 0},
        {"one screen of that physical size", "unknown", scaledSecond, sideBySide, 0, true, 1},
        {"two candidates, strict", "", scaledSecond, twins, 1, true, -1},
        {"two candidates, the cursor's", "", scaledSecond, twins, 1, false, 1},
        {"two candidates, cursor elsewhere", "", scaledSecond, twins, -1, false, 0},
        {"nothing matches, strict", "", SDL_Rect{0, 0, 800, 600}, sideBySide, 1, true, -1},
        {"nothing matches, the cursor's", "", SDL_Rect{0, 0, 800, 600}, sideBySide, 1, false, 1},
        {"nothing matches, no cursor: primary", "", std::nullopt, sideBySide, -1, false, 0},
    };
    // The primary screen index is fixed at 0 for every row, so a fallback result of 0 cannot show
    // whether the primary screen or the first screen was taken.
    for (const auto& c : cases) {
        EXPECT_EQ(chooseScreenForDisplay(c.displayName, c.bounds, c.screens, c.cursorScreen,
                                         /*primaryScreen=*/0, c.strict),
                  c.expected)
            << c.name;
    }
}

// The window's offset inside its SDL display is divided by the ratio and added to the Qt screen
// origin. (2920 − 1920) / 2 + 1920 = 2420 and 100 / 2 = 50. The size 1280 × 720 halves to 640 ×
// 360. The monitor-rectangle variant must give the same result.
TEST(StreamWindowArea, WindowRectanglesBecomeLogicalScreenRectangles)
{
    // A window at (2920, 100) 1280 x 720 on the 200 % display right of a
    // 1920-wide one, whose Qt screen starts at x 1920.
    const QRect window(2920, 100, 1280, 720);
    EXPECT_EQ(mapWindowFromDisplay(window, SDL_Rect{1920, 0, 3840, 2160}, QPoint(1920, 0), 2.0),
              QRect(2420, 50, 640, 360));
    EXPECT_EQ(mapWindowFromMonitor(window, QRect(1920, 0, 3840, 2160), QPoint(1920, 0), 2.0),
              QRect(2420, 50, 640, 360));
    // 150 %: 1 / 1.5 of 1001 rounds half away from zero.
    EXPECT_EQ(mapWindowFromDisplay(QRect(3, 3, 1001, 1), SDL_Rect{0, 0, 3000, 2000}, QPoint(0, 0), 1.5),
              QRect(2, 2, 667, 1));
    // Without the display's position the window sits at the screen's corner.
    EXPECT_EQ(mapWindowFromDisplay(window, std::nullopt, QPoint(1920, 0), 2.0), QRect(1920, 0, 640, 360));
}

// A window pixel is scaled by area width / window width (960 / 1920 = 0.5) and offset by the area
// origin. So 960 maps to 2420 + 480 = 2900. The last pixel, 1919, gives 959.5 and lands on 3379,
// the area's right-most column. Coordinates outside the window are clamped to the area's first and
// last column or row.
TEST(StreamWindowArea, PointerPositionsScaleLikeTheArea)
{
    // A 1920 x 1080 window at 200 %: its area is 960 x 540 logical units.
    const QRect area(2420, 50, 960, 540);
    const struct {
        const char* name;
        int x, y;
        QPoint expected;
    } cases[] = {
        {"top-left corner", 0, 0, QPoint(2420, 50)},
        {"centre", 960, 540, QPoint(2900, 320)},
        {"last pixel", 1919, 1079, QPoint(3379, 589)},
        {"outside stays inside", 5000, -10, QPoint(3379, 50)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapWindowPointIntoArea(area, 1920, 1080, c.x, c.y), c.expected) << c.name;
    }
}

// The level divided by 12.5 gives nits: 2500 → 200 and 625 → 50. Results outside 50 to 1000 nits
// come back as 0 with a warning. 500 gives 40, and 12513 gives 1001.04. A fresh capture per row
// keeps each row's warning apart. The last argument turns the warning off, and then nothing is
// logged at all.
TEST(DisplayBrightnessLevels, SdrWhiteLevelsConvertToNitsWithinRange)
{
    const struct {
        unsigned long level;
        float nits;
        bool warned;
    } cases[] = {
        {2500, 200.0f, false}, {1000, 80.0f, false}, {625, 50.0f, false}, {12500, 1000.0f, false},
        {500, 0.0f, true},     {12513, 0.0f, true},  {0, 0.0f, true},
    };
    for (const auto& c : cases) {
        SdlLogCapture log;
        EXPECT_FLOAT_EQ(sdrWhiteNitsFromLevel(c.level, "\\\\.\\DISPLAY1", true), c.nits) << c.level;
        EXPECT_EQ(log.contains("Ignoring out-of-range SDR white level for \\\\.\\DISPLAY1"), c.warned) << c.level;
    }
    SdlLogCapture quiet;
    EXPECT_EQ(sdrWhiteNitsFromLevel(500, "x", false), 0.0f);
    EXPECT_TRUE(quiet.lines().isEmpty());
}

TEST(DisplayBrightnessLevels, OutputChoiceByNameThenHdrThenFirst)
{
    // Only the device name and the HDR flag are set, since those are the two things the choice
    // depends on.
    const auto output = [](const char* name, bool hdr) {
        DisplayOutputDescription description;
        description.deviceName = name;
        description.hdr = hdr;
        return description;
    };
    const std::vector<DisplayOutputDescription> outputs = {
        output("\\\\.\\DISPLAY1", false), output("\\\\.\\DISPLAY2", true), output("\\\\.\\DISPLAY3", true),
        output("\\\\.\\display3", false)};
    // The name is compared ignoring case, and the last match wins, so DISPLAY3 matches entries 2
    // and 3 and yields 3. Without a name match, the first HDR output is taken. Without any HDR
    // output, the first output is taken. An empty list gives −1.
    const struct {
        const char* name;
        std::vector<DisplayOutputDescription> outputs;
        std::string displayName;
        int expected;
    } cases[] = {
        {"name, the later of two", outputs, "\\\\.\\DISPLAY3", 3},
        {"name ignoring case", outputs, "\\\\.\\display1", 0},
        {"unknown name: first HDR", outputs, "\\\\.\\DISPLAY9", 1},
        {"no name: first HDR", outputs, "", 1},
        {"no HDR: first", {output("a", false), output("b", false)}, "c", 0},
        {"no outputs", {}, "a", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseBrightnessOutput(c.outputs, c.displayName), c.expected) << c.name;
    }
}

// The test expects no brightness source here. query must then return four zeros and log that
// nothing is available, and sdrWhiteLevel must return 0 for both an empty name and a named screen.
TEST(DisplayBrightnessLevels, WithoutSystemOutputsNothingIsReported)
{
    SdlLogCapture log;
    const DisplayBrightness::Facts facts = DisplayBrightness::query(QStringLiteral("screen"));
    EXPECT_EQ(facts.max, 0.0f);
    EXPECT_EQ(facts.min, 0.0f);
    EXPECT_EQ(facts.maxFull, 0.0f);
    EXPECT_EQ(facts.sdrWhite, 0.0f);
    EXPECT_TRUE(log.contains("No display brightness information available"));
    EXPECT_EQ(DisplayBrightness::sdrWhiteLevel(QString(), true), 0.0f);
    EXPECT_EQ(DisplayBrightness::sdrWhiteLevel(QStringLiteral("screen"), true), 0.0f);
}

// ---- against SDL and Qt on the test's own X display ------------------------

class StreamWindowOnDisplay : public ::testing::Test
{
protected:
    // Each test gets its own video subsystem. An ASSERT failure here skips the test body, but
    // TearDown still runs.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    // The window must be destroyed before the video subsystem it belongs to is shut down.
    void TearDown() override
    {
        if (m_Window != nullptr) {
            SDL_DestroyWindow(m_Window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The window is created hidden so nothing is mapped on screen. The pointer is kept so that
    // TearDown can release it.
    SDL_Window* createWindow(int x, int y, int width, int height)
    {
        m_Window = SDL_CreateWindow("stream", x, y, width, height, SDL_WINDOW_HIDDEN);
        return m_Window;
    }

    // This stays null when a test creates no window, and TearDown then skips destroying it.
    SDL_Window* m_Window = nullptr;
};

// The Qt window is shown so that it gets a screen. The expected size is computed by
// fitStreamToUsableArea from display 0's usable bounds. So findSdlDisplayForQtWindow must both
// pick display 0 and fit the 4K stream into that display.
TEST_F(StreamWindowOnDisplay, InterfaceWindowsDisplayGetsTheStreamWindow)
{
    QWindow qtWindow;
    qtWindow.setGeometry(100, 100, 640, 480);
    qtWindow.show();
    ASSERT_NE(qtWindow.screen(), nullptr);

    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const WindowSize fitted = fitStreamToUsableArea(3840, 2160, usable.w, usable.h);

    SdlLogCapture log;
    int x = 0, y = 0, width = 0, height = 0;
    // The position and size are returned through the four reference arguments. The first argument
    // is passed as null here.
    findSdlDisplayForQtWindow(nullptr, &qtWindow, 3840, 2160, x, y, width, height);
    EXPECT_TRUE(log.contains("SDL found matching display 0")) << log.lines().join('\n').toStdString();
    EXPECT_EQ(x, int(SDL_WINDOWPOS_CENTERED_DISPLAY(0)));
    EXPECT_EQ(y, int(SDL_WINDOWPOS_CENTERED_DISPLAY(0)));
    EXPECT_EQ(width, fitted.width);
    EXPECT_EQ(height, fitted.height);
    EXPECT_LT(width, 3840);

    // Without any interface window the stream size stays when it fits.
    findSdlDisplayForQtWindow(nullptr, nullptr, 1280, 720, x, y, width, height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
}

// On this single display, the window's display must map to the primary screen. Index −1 in
// non-strict mode must give no screen at all.
TEST_F(StreamWindowOnDisplay, StreamAreaLiesOnTheDisplaysQtScreen)
{
    SDL_Window* window = createWindow(200, 150, 640, 360);
    ASSERT_NE(window, nullptr) << SDL_GetError();

    QScreen* screen = screenForSdlDisplay(SDL_GetWindowDisplayIndex(window), true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen, QGuiApplication::primaryScreen());
    EXPECT_EQ(screenForSdlDisplay(-1, false), nullptr);

    // The area equals the window's own rectangle here, so the ratio here is 1. The centre point
    // (320, 180) maps to (200 + 320, 150 + 180) = (520, 330).
    const QRect area = streamAreaRect(window);
    EXPECT_EQ(area, QRect(200, 150, 640, 360));
    EXPECT_TRUE(screen->geometry().contains(area));
    EXPECT_EQ(mapStreamPointToGlobal(window, 320, 180), QPoint(520, 330));

    // With a null window, the area is empty, and mapStreamPointToGlobal falls back to the current
    // cursor position.
    EXPECT_EQ(streamAreaRect(nullptr), QRect());
    EXPECT_EQ(mapStreamPointToGlobal(nullptr, 320, 180), QCursor::pos());
    EXPECT_FALSE(isStreamWindowMinimized(window));
    EXPECT_FALSE(isStreamWindowMinimized(nullptr));
}

// The ASSERT checks that the display really reports 0 Hz. Without it, the 60 Hz fallback would not
// be what the test exercises.
TEST_F(StreamWindowOnDisplay, UnknownRefreshRateCountsAsSixtyHertz)
{
    SDL_DisplayMode current;
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &current), 0) << SDL_GetError();
    SDL_Window* window = createWindow(0, 0, 320, 240);
    ASSERT_NE(window, nullptr) << SDL_GetError();

    // Xvfb reports no refresh rate for its screen.
    ASSERT_EQ(current.refresh_rate, 0);

    SdlLogCapture log;
    EXPECT_EQ(SdlDisplayHelpers::displayRefreshRate(window), 60);
    EXPECT_TRUE(log.contains("Refresh rate unknown; assuming 60 Hz"));
}

// The returned size is expected to match SDL's desktop mode for display 0. An index equal to the
// display count is just past the last display, and it must fail just as −1 does.
TEST_F(StreamWindowOnDisplay, NativeDesktopModeOfExistingDisplaysOnly)
{
    SDL_DisplayMode mode;
    QRect size;
    ASSERT_TRUE(SdlDisplayHelpers::nativeDesktopMode(0, mode, size));
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(size, QRect(0, 0, desktop.w, desktop.h));
    EXPECT_FALSE(SdlDisplayHelpers::nativeDesktopMode(SDL_GetNumVideoDisplays(), mode, size));
    EXPECT_FALSE(SdlDisplayHelpers::nativeDesktopMode(-1, mode, size));
}

// Setting MATCH_DISPLAY_MODE_TO_VIDEO to 0 keeps the desktop size. When the desktop reports 0 Hz,
// 60 is passed as the frame rate. The window's full-screen mode must then carry the desktop width
// and height.
TEST_F(StreamWindowOnDisplay, FullScreenModeIsSetOnTheWindow)
{
    SDL_Window* window = createWindow(0, 0, 640, 480);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);

    ScopedEnvironment match("MATCH_DISPLAY_MODE_TO_VIDEO", "0");
    chooseFullScreenDisplayMode(window, 640, 480, desktop.refresh_rate > 0 ? desktop.refresh_rate : 60);
    SDL_DisplayMode windowMode;
    ASSERT_EQ(SDL_GetWindowDisplayMode(window, &windowMode), 0) << SDL_GetError();
    EXPECT_EQ(windowMode.w, desktop.w);
    EXPECT_EQ(windowMode.h, desktop.h);
}

} // namespace
