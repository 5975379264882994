// Two test-only decoders built at once on two threads, as the interface's
// system-properties probe does; run under ThreadSanitizer.

#include "sdlvideoenvironment.h"
#include "settings/streamingpreferences.h"
#include "streaming/video/ffmpegvideodecoder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <thread>

namespace {

// Builds two test-only decoders at the same time, one H.264 and one HEVC, each on its own thread
// with its own hidden window, and checks that both come up as software decoders with the expected
// capabilities. Each thread writes only its own slot of the result arrays. Both joins finish
// before any slot is read, so the reads see every write the threads made.
const auto* const kSdlVideo = SdlVideoEnvironment::install();

TEST(DecoderRace, TwoTestOnlyDecodersAtOnce)
{
    SDL_Window* windows[2] = {
        SDL_CreateWindow("probe", 0, 0, 64, 36, SDL_WINDOW_HIDDEN),
        SDL_CreateWindow("probe", 0, 0, 64, 36, SDL_WINDOW_HIDDEN),
    };
    ASSERT_NE(windows[0], nullptr);
    ASSERT_NE(windows[1], nullptr);

    const int formats[2] = {VIDEO_FORMAT_H264, VIDEO_FORMAT_H265};
    bool initialized[2] = {false, false};
    int capabilities[2] = {0, 0};
    // Starts true so that a probe that never reaches isHardwareAccelerated fails the check below
    // instead of passing by default; capabilities start at 0 for the same reason.
    bool hardware[2] = {true, true};
    auto probe = [&](int index) {
        DECODER_PARAMETERS params{};
        params.window = windows[index];
        params.videoDecoderSelection = StreamingPreferences::VDS_AUTO;
        params.rendererSelection = -1;
        params.videoFormat = formats[index];
        params.width = 1920;
        params.height = 1080;
        params.frameRate = 60;
        params.testOnly = true;
        FFmpegVideoDecoder decoder(true);
        initialized[index] = decoder.initialize(&params);
        if (initialized[index]) {
            capabilities[index] = decoder.getDecoderCapabilities();
            hardware[index] = decoder.isHardwareAccelerated();
        }
    };
    std::thread first(probe, 0);
    std::thread second(probe, 1);
    first.join();
    second.join();

    // The expected value puts the thread count of one at bit 24 and up and adds the fixed low bits
    // 0xE4, giving 0x10000E4.
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(initialized[i]);
        EXPECT_FALSE(hardware[i]);
        // One slice per decoder thread: one at 1080p.
        EXPECT_EQ(capabilities[i], (1 << 24) | 0xE4);
    }
    SDL_DestroyWindow(windows[0]);
    SDL_DestroyWindow(windows[1]);
}

} // namespace
