// The host's cursor through the streaming core: the test host reports its
// cursor (visibility alone, or images in chunks) to a client in absolute
// mouse mode with the local cursor on, and the X server's cursor is read
// back with XFixes.
#include "streaming/input/input.h"

#include "cursorwatch.h"
#include "remotecursormailbox.h"
#include "sdlvideoenvironment.h"
#include "streamstandin.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>

namespace {

// Initialised at namespace scope, so the SDL video environment, with the timer subsystem, is set
// up during static initialisation, before any test runs.
const auto* const kSdlVideo = SdlVideoEnvironment::install(SDL_INIT_TIMER);

// Upper bound in milliseconds for each pumpUntil wait; kWidth and kHeight give the bitmap's size,
// which the X server's cursor must also reach.
constexpr int kWaitMs = 20000;
constexpr int kWidth = 12;
constexpr int kHeight = 20;

uint32_t pixelAt(int x, int y)
{
    // Two opaque colours in a diagonal pattern, e.g. (0,0) is 0xFF20C040 and (1,0) is 0xFFE01010,
    // so a shifted or transposed image fails the per-pixel check; with alpha 0xFF,
    // premultiplication leaves the colour bytes as they are.
    return (x + 2 * y) % 5 == 0 ? 0xFF20C040 : 0xFFE01010;
}

// An opaque 12 x 20 bitmap with its hotspot near the top-left corner: no
// shape the client knows, so the bitmap itself becomes the cursor.
std::string cursorImageHex()
{
    QByteArray image;
    for (int y = 0; y < kHeight; y++) {
        for (int x = 0; x < kWidth; x++) {
            const uint32_t pixel = pixelAt(x, y);
            for (int b = 0; b < 4; b++) {
                // Lowest byte first, so each pixel goes out little-endian; 12 x 20 pixels x 4
                // bytes is 960 bytes, or 1920 hex characters.
                image.append(char((pixel >> (8 * b)) & 0xFF));
            }
        }
    }
    return image.toHex().toStdString();
}

bool isBlank(const cursorwatch::XCursorImage& image)
{
    // Any pixel with non-zero alpha means something is drawn.
    for (uint32_t pixel : image.pixels) {
        if ((pixel >> 24) != 0) {
            return false;
        }
    }
    // An image that could not be read has no pixels, so the loop is skipped and valid false makes
    // it count as not blank.
    return image.valid;
}

class CursorE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
        StandInOptions options;
        // The host is told to advertise HOST_FEATURE_CURSOR_SYNC, and cursor updates from the
        // stream are routed into RemoteCursorMailbox, to be picked up on the SDL thread below.
        options.hostOptions = "\"feature_flags\": " + std::to_string(HOST_FEATURE_CURSOR_SYNC);
        options.listener.remoteCursorUpdate = RemoteCursorMailbox::onRemoteCursorUpdate;
        standIn = std::make_unique<StreamStandIn>(options);
        ASSERT_TRUE(standIn->hostStarted());
        ASSERT_EQ(standIn->connect(), 0);

        StreamingPreferences* preferences = StreamingPreferences::get();
        preferences->absoluteMouseMode = true;
        preferences->showLocalCursor = true;
        // The preferences are set before the handler is built because the handler is given them at
        // construction; the later warp to 640, 360 is the centre of the 1280 x 720 given here.
        handler = std::make_unique<StreamInputHandler>(preferences, 1280, 720, false);
        handler->setWindow(standIn->window());
        // RemoteCursorChanged drains the mailbox into the handler and records the tick at which
        // each update was applied, which the tests time delays against; CursorHideTimer is
        // forwarded; returning false leaves other user events to other handlers.
        standIn->addEventHandler(SDL_USEREVENT, [this](const SDL_Event& event) {
            if (event.user.code == static_cast<Sint32>(StreamUserEvent::RemoteCursorChanged)) {
                RemoteCursorUpdate update;
                // An empty mailbox is not an error: the event is still consumed, and nothing is
                // recorded.
                if (RemoteCursorMailbox::take(update)) {
                    handler->applyRemoteCursorUpdate(update);
                    applied.push_back({update, SDL_GetTicks()});
                }
                return true;
            }
            if (event.user.code == static_cast<Sint32>(StreamUserEvent::CursorHideTimer)) {
                handler->onCursorHideTimer();
                return true;
            }
            return false;
        });

        handler->syncLocalCursorMode();
        handler->setCaptureActive(true);
        SDL_WarpMouseInWindow(standIn->window(), 640, 360);
    }

    void TearDown() override
    {
        handler.reset();
        EXPECT_TRUE(cursorwatch::liveCursors().empty()) << cursorwatch::liveCursors().size() << " cursors still live";
        standIn.reset();
    }

    void cue(const std::string& json)
    {
        // Counts the host's cue lines before sending, so the wait below ends on a new
        // acknowledgement rather than an earlier cue's.
        const size_t before = standIn->host().linesWith("\"event\": \"cue\"").size();
        ASSERT_TRUE(standIn->host().send(json));
        ASSERT_TRUE(standIn->pumpUntil([&] { return standIn->host().linesWith("\"event\": \"cue\"").size() > before; },
                                       kWaitMs));
        // Checks only that some status 200 line exists in the host's log, not that it belongs to
        // this cue.
        EXPECT_NE(standIn->host().linesWith("\"status\": 200").size(), 0u);
    }

    void cueVisibility(bool visible)
    {
        // A 0 x 0 cue with an empty image and cursor_id 9, carrying nothing but the visibility
        // flag.
        cue(std::string(R"({"kind": "cursor", "cursor_id": 9, "width": 0, "height": 0, )") +
            R"("hotspot_x": 0, "hotspot_y": 0, "image": "", "visible": )" + (visible ? "true" : "false") + "}");
    }

    struct Applied {
        RemoteCursorUpdate update;
        Uint32 ticks;
    };

    std::unique_ptr<StreamStandIn> standIn;
    std::unique_ptr<StreamInputHandler> handler;
    std::vector<Applied> applied;
};

TEST_F(CursorE2eTest, HostsBitmapBecomesTheXServersCursorAndHidesAreDelayed)
{
    // The client told the host that it draws the cursor itself.
    EXPECT_FALSE(
        standIn->host().waitForLine({"\"event\": \"control_message\"", "\"name\": \"cursor\"", "\"mode\": 1"}).empty());

    // A 12 x 20 bitmap sent with a chunk_size, so the client must put the image back together
    // before the X server's cursor can take its size.
    cue(R"({"kind": "cursor", "cursor_id": 3, "width": 12, "height": 20, "hotspot_x": 2, )"
        R"("hotspot_y": 3, "chunk_size": 300, "image": ")" +
        cursorImageHex() + "\"}");
    cursorwatch::XCursorImage shown;
    ASSERT_TRUE(standIn->pumpUntil(
        [&] {
            shown = cursorwatch::currentXCursor();
            // The size alone ends the wait; hotspot and pixels are then checked once.
            return shown.width == kWidth && shown.height == kHeight;
        },
        kWaitMs))
        << "the X server shows a " << shown.width << "x" << shown.height << " cursor";
    EXPECT_EQ(shown.hotspotX, 2);
    EXPECT_EQ(shown.hotspotY, 3);
    // Pixel i sits at column i % kWidth and row i / kWidth, e.g. i = 13 is (1, 1).
    for (int i = 0; i < kWidth * kHeight; i++) {
        ASSERT_EQ(shown.pixels[i], pixelAt(i % kWidth, i / kWidth)) << "pixel " << i % kWidth << "," << i / kWidth;
    }

    // A hide that a show follows within 150 ms never blanks the cursor.
    cueVisibility(false);
    cueVisibility(true);
    // Waits for the show to be applied, not only sent, so its tick is the start of the watch.
    ASSERT_TRUE(standIn->pumpUntil([&] { return !applied.empty() && applied.back().update.visible; }, kWaitMs));
    const Uint32 shownAgainAt = applied.back().ticks;
    ASSERT_TRUE(standIn->pumpUntil(
        [&] {
            EXPECT_FALSE(isBlank(cursorwatch::currentXCursor()));
            // Every poll for 300 ms after the show, twice the 150 ms hide delay, must still find a
            // drawn cursor.
            return SDL_GetTicks() - shownAgainAt > 300;
        },
        kWaitMs));

    // A hide alone blanks it, 150 ms after it came.
    cueVisibility(false);
    ASSERT_TRUE(standIn->pumpUntil([&] { return !applied.empty() && !applied.back().update.visible; }, kWaitMs));
    const Uint32 hiddenAt = applied.back().ticks;
    ASSERT_TRUE(standIn->pumpUntil([&] { return isBlank(cursorwatch::currentXCursor()); }, kWaitMs));
    // The blank must come no sooner than 150 ms after the hide was applied, and SDL's own cursor
    // must be off as well.
    EXPECT_GE(SDL_GetTicks() - hiddenAt, 150u);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

} // namespace
