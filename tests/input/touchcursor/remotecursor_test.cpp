// The host's cursor drawn locally, against SDL and the X server of a display
// of the test's own, without a host: cursors made from the host's updates,
// what the X server then shows, and that every cursor made is freed.
#include "streaming/input/input.h"
#include "streaming/input/inputsession.h"

#include "cursorwatch.h"
#include "sdllogcapture.h"
#include "sdlvideoenvironment.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Initialised at namespace scope, so the environment is installed before the first test runs; the
// timer subsystem is requested alongside video.
const auto* const kSdlVideo = SdlVideoEnvironment::install(SDL_INIT_TIMER);

using cursorwatch::liveCursors;

// bitmapUpdate stores each value least significant byte first, so 0xFFFF0000 becomes the bytes
// 0x00, 0x00, 0xFF, 0xFF, and the last byte of both colours is 0xFF.
constexpr uint32_t kOpaqueRed = 0xFFFF0000;
constexpr uint32_t kOpaqueBlue = 0xFF0000FF;

// Builds a visible update that carries an image of width x height pixels, 4 bytes each, written
// row by row; the pixel function is called once per position.
RemoteCursorUpdate bitmapUpdate(uint32_t shapeId, int width, int height, int hotspotX, int hotspotY,
                                const std::function<uint32_t(int, int)>& pixel)
{
    RemoteCursorUpdate update;
    update.hasImage = true;
    update.visible = true;
    update.shapeId = shapeId;
    update.width = uint16_t(width);
    update.height = uint16_t(height);
    update.hotspotX = int16_t(hotspotX);
    update.hotspotY = int16_t(hotspotY);
    update.image.resize(width * height * 4);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const uint32_t value = pixel(x, y);
            for (int b = 0; b < 4; b++) {
                update.image[(y * width + x) * 4 + b] = char((value >> (8 * b)) & 0xFF);
            }
        }
    }
    return update;
}

// An opaque 12 x 20 block with its hotspot near a corner: no known shape.
RemoteCursorUpdate unclassified(uint32_t shapeId, uint32_t colour = kOpaqueRed)
{
    // Every pixel is opaque, and it is blue wherever x + y is a multiple of 3, so a wrong byte
    // order or a shifted row shows up in the pixel check of the first test.
    return bitmapUpdate(shapeId, 12, 20, 2, 3,
                        [colour](int x, int y) { return (x + y) % 3 == 0 ? kOpaqueBlue : colour; });
}

RemoteCursorUpdate ibeam(uint32_t shapeId)
{
    // The top row, the bottom row and column 3 are opaque black and the rest is fully transparent;
    // the hotspot is on the centre column, halfway down.
    return bitmapUpdate(shapeId, 7, 16, 3, 8,
                        [](int x, int y) { return (y == 0 || y == 15 || x == 3) ? 0xFF000000 : 0; });
}

RemoteCursorUpdate visibility(bool visible)
{
    // hasImage and the shape fields keep their defaults, so the update sends only the visible
    // flag.
    RemoteCursorUpdate update;
    update.visible = visible;
    return update;
}

class RemoteCursorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
        // Verbose priority lets SdlLogCapture see the handler's log lines that the tests check.
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
        m_Window = SDL_CreateWindow("remote cursor", 0, 0, 640, 360, SDL_WINDOW_SHOWN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();

        StreamingPreferences* preferences = StreamingPreferences::get();
        // These are set before the handler is built from the preferences; showLocalCursor being
        // true is the starting point that WithoutCursorSync expects from shouldShowLocalCursor.
        preferences->absoluteMouseMode = true;
        preferences->showLocalCursor = true;
        handler = std::make_unique<StreamInputHandler>(preferences, 1280, 720, false);
        handler->setWindow(m_Window);
        handler->syncLocalCursorMode();
        // Kept so that TearDown can check SDL is back on this cursor once the handler is gone.
        m_DefaultCursor = SDL_GetDefaultCursor();
    }

    void TearDown() override
    {
        // Destroying the handler is what frees its cursors, so the live-cursor check must come
        // after it.
        handler.reset();
        // Everything the handler made is freed, and SDL is back on its own cursor.
        EXPECT_TRUE(liveCursors().empty()) << liveCursors().size() << " cursors still live";
        EXPECT_EQ(SDL_GetCursor(), m_DefaultCursor);
        SDL_DestroyWindow(m_Window);
    }

    // Pumps SDL events (the hide timer's among them) until done or 5 s.
    bool pumpUntil(const std::function<bool()>& done)
    {
        const Uint32 start = SDL_GetTicks();
        while (!done()) {
            // Unsigned subtraction of SDL ticks stays correct even when the counter wraps.
            if (SDL_GetTicks() - start > 5000) {
                return false;
            }
            SDL_Event event;
            // Each wait lasts at most 10 ms, so done() is checked again often; only user events
            // with code 108 are passed to onCursorHideTimer and counted, and every other event is
            // dropped.
            if (SDL_WaitEventTimeout(&event, 10) && event.type == SDL_USEREVENT && event.user.code == 108) {
                handler->onCursorHideTimer();
                hideEvents++;
            }
        }
        return true;
    }

    // The handler's cursor: the newest one made, as it frees the one before.
    SDL_Cursor* remoteCursor() { return cursorwatch::lastCursorMade(); }

    std::unique_ptr<StreamInputHandler> handler;
    int hideEvents = 0;
    SDL_Window* m_Window = nullptr;
    SDL_Cursor* m_DefaultCursor = nullptr;
};

TEST_F(RemoteCursorTest, UnclassifiedBitmapIsWhatTheXServerShows)
{
    // With capture active, an applied cursor is set on SDL at once; BitmapOutsideCapture covers
    // the other case.
    handler->setCaptureActive(true);
    SDL_WarpMouseInWindow(m_Window, 320, 180);
    const RemoteCursorUpdate update = unclassified(1);
    handler->applyRemoteCursorUpdate(update);
    ASSERT_NE(remoteCursor(), nullptr);
    EXPECT_FALSE(cursorwatch::isSystemCursor(remoteCursor()));
    EXPECT_EQ(SDL_GetCursor(), remoteCursor());

    cursorwatch::XCursorImage shown;
    // The X server takes up the new cursor asynchronously, so the test pumps events until the
    // server reports the 12 x 20 image.
    ASSERT_TRUE(pumpUntil([&] {
        shown = cursorwatch::currentXCursor();
        return shown.valid && shown.width == 12 && shown.height == 20;
    })) << "the X server shows a "
        << shown.width << "x" << shown.height << " cursor";
    EXPECT_EQ(shown.hotspotX, 2);
    EXPECT_EQ(shown.hotspotY, 3);
    for (int i = 0; i < 12 * 20; i++) {
        // Index i is pixel (i % 12, i / 12), checked against the same rule as unclassified: i = 14
        // is pixel (2, 1), whose sum 3 makes it blue.
        const uint32_t expected = (i % 12 + i / 12) % 3 == 0 ? kOpaqueBlue : kOpaqueRed;
        ASSERT_EQ(shown.pixels[i], expected) << "pixel " << i % 12 << "," << i / 12;
    }
}

TEST_F(RemoteCursorTest, RecognisedShapesBecomeSystemCursorsMadeOncePerClass)
{
    handler->setCaptureActive(true);
    handler->applyRemoteCursorUpdate(ibeam(1));
    SDL_Cursor* first = remoteCursor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cursorwatch::systemCursorId(first), SDL_SYSTEM_CURSOR_IBEAM);
    EXPECT_EQ(SDL_GetCursor(), first);

    const int made = cursorwatch::cursorsMade();
    // A different shape id in the same class reuses the system cursor, so no cursor is made and
    // the pointer stays the same.
    handler->applyRemoteCursorUpdate(ibeam(2));
    EXPECT_EQ(remoteCursor(), first);
    EXPECT_EQ(cursorwatch::cursorsMade(), made);

    // Unclassified bitmaps each make a new colour cursor; the one before is freed.
    handler->applyRemoteCursorUpdate(unclassified(3));
    SDL_Cursor* colour = remoteCursor();
    EXPECT_FALSE(cursorwatch::isSystemCursor(colour));
    // Replacing the system cursor with a colour cursor frees the system cursor as well.
    EXPECT_EQ(liveCursors().count(first), 0u);
    handler->applyRemoteCursorUpdate(unclassified(4, kOpaqueBlue));
    EXPECT_NE(remoteCursor(), colour);
    EXPECT_EQ(liveCursors().count(colour), 0u);
    // After two replacements, only the newest cursor is still live.
    EXPECT_EQ(liveCursors().size(), 1u);
    EXPECT_EQ(SDL_GetCursor(), remoteCursor());
}

TEST_F(RemoteCursorTest, UnclassifiedLineOnlyWhenAnUnclassifiedShapeFollowsARecognisedOne)
{
    SdlLogCapture log;
    handler->applyRemoteCursorUpdate(unclassified(1));
    handler->applyRemoteCursorUpdate(unclassified(2));
    // Two unclassified shapes in a row, with nothing recognised before them, log nothing.
    EXPECT_EQ(log.count("Unclassified remote cursor"), 0);

    handler->applyRemoteCursorUpdate(ibeam(3));
    handler->applyRemoteCursorUpdate(unclassified(4));
    ASSERT_EQ(log.count("Unclassified remote cursor"), 1) << log.lines().join('\n').toStdString();
    // Worked numbers: all 240 pixels are opaque, so the box is the full 12 x 20 and fill is 1.000;
    // dividing the hotspot (2, 3) by the box's last index gives 2 / 11 = 0.18 and 3 / 19 = 0.16.
    EXPECT_TRUE(log.contains("Unclassified remote cursor 12x20: box=12x20 fill=1.000 "
                             "hotspot=(0.18,0.16) symV="));
    EXPECT_TRUE(log.contains(" violations=0"));
}

TEST_F(RemoteCursorTest, InconsistentBitmapIsRefusedAndTheCursorStays)
{
    handler->setCaptureActive(true);
    handler->applyRemoteCursorUpdate(unclassified(1));
    SDL_Cursor* before = remoteCursor();
    const int made = cursorwatch::cursorsMade();

    struct Case {
        const char* name;
        RemoteCursorUpdate update;
    };
    // Each case breaks one consistency rule: a hotspot x equal to the width of 12, a hotspot y of
    // -1, an image 4 bytes (one pixel) short, or a height of 0.
    RemoteCursorUpdate hotspotAtWidth = unclassified(7);
    hotspotAtWidth.hotspotX = 12;
    RemoteCursorUpdate negativeHotspot = unclassified(8);
    negativeHotspot.hotspotY = -1;
    RemoteCursorUpdate shortImage = unclassified(9);
    shortImage.image.chop(4);
    RemoteCursorUpdate zeroHeight = unclassified(10);
    zeroHeight.height = 0;
    const Case cases[] = {{"hotspot x at the width", hotspotAtWidth},
                          {"negative hotspot y", negativeHotspot},
                          {"image one pixel short", shortImage},
                          {"zero height", zeroHeight}};
    for (const Case& c : cases) {
        // A new capture for each case, so each case's log line is checked on its own.
        SdlLogCapture log;
        handler->applyRemoteCursorUpdate(c.update);
        EXPECT_TRUE(log.contains(QStringLiteral("Ignoring invalid remote cursor shape %1").arg(c.update.shapeId)))
            << c.name;
        // No cursor is made and SDL keeps the previous one, so a refused update changes nothing.
        EXPECT_EQ(cursorwatch::cursorsMade(), made) << c.name;
        EXPECT_EQ(SDL_GetCursor(), before) << c.name;
    }
}

TEST_F(RemoteCursorTest, BitmapOutsideCaptureWaitsForTheNextCapture)
{
    // Outside capture the cursor is made and kept, but SDL's current cursor is left alone until
    // capture starts.
    handler->applyRemoteCursorUpdate(unclassified(1));
    SDL_Cursor* kept = remoteCursor();
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(SDL_GetCursor(), kept);

    handler->setCaptureActive(true);
    EXPECT_EQ(SDL_GetCursor(), kept);
}

TEST_F(RemoteCursorTest, WithoutCursorSyncTheLocalCursorFollowsThePreferenceAndItsCombo)
{
    // No host announced cursor synchronisation: a hide from it changes nothing.
    handler->applyRemoteCursorUpdate(visibility(false));
    // The hide update still starts the hide timer; the test waits for the timer to fire once
    // before it checks that the local cursor is still shown.
    ASSERT_TRUE(pumpUntil([&] { return hideEvents == 1; }));
    EXPECT_TRUE(handler->shouldShowLocalCursor());

    // Each time the toggle combo is performed, it flips the local cursor.
    handler->performSpecialKeyCombo(KC_TOGGLE_CURSOR);
    EXPECT_FALSE(handler->shouldShowLocalCursor());
    handler->performSpecialKeyCombo(KC_TOGGLE_CURSOR);
    EXPECT_TRUE(handler->shouldShowLocalCursor());
}

// Recognition switched off: read once, at the first bitmap, so this case
// sets the switch before any bitmap of its process.
TEST_F(RemoteCursorTest, NativeCursorSwitchOffMakesEveryBitmapAColourCursor)
{
    setenv("CORVANTIS_NATIVE_CURSOR", "0", 1);
    SdlLogCapture log;
    handler->applyRemoteCursorUpdate(ibeam(1));
    EXPECT_FALSE(cursorwatch::isSystemCursor(remoteCursor()));
    handler->applyRemoteCursorUpdate(unclassified(2));
    EXPECT_FALSE(cursorwatch::isSystemCursor(remoteCursor()));
    // With recognition off nothing is classified, so no unclassified shape ever follows a
    // recognised one and the line is never logged.
    EXPECT_EQ(log.count("Unclassified remote cursor"), 0);
    // Removing the variable does not turn recognition back on for this process, because the value
    // was read at the first bitmap.
    unsetenv("CORVANTIS_NATIVE_CURSOR");
}

} // namespace
