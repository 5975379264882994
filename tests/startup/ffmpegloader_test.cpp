// The FFmpeg loader in a program of its own that, like the client, links the
// loader's entries instead of FFmpeg. Each case runs in a process of its own,
// so each sees the libraries unloaded at its start.
#include "ffmpegloader/ffmpegloader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

#include <gtest/gtest.h>

#include "loadedlibraries.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kLibraries[] = {"libavutil.so", "libswscale.so", "libavcodec.so"};

std::atomic<int> s_LoadedHookRuns{0};

void quietFfmpeg()
{
    s_LoadedHookRuns++;
    // FFmpeg's own default is AV_LOG_INFO: a call that returns QUIET came
    // after this hook.
    av_log_set_level(AV_LOG_QUIET);
}

TEST(FfmpegLoader, TheFirstCallLoadsTheLibrariesAfterTheLoadedHook)
{
    FfmpegLoader::setHooks({quietFfmpeg, nullptr});
    ASSERT_FALSE(FfmpegLoader::isLoaded());
    for (const char* library : kLibraries) {
        EXPECT_FALSE(libraryMapped(library)) << library;
    }

    const AVCodec* h264 = avcodec_find_decoder_by_name("h264");
    ASSERT_NE(h264, nullptr);
    EXPECT_TRUE(av_codec_is_decoder(h264));
    EXPECT_TRUE(FfmpegLoader::isLoaded());
    EXPECT_EQ(s_LoadedHookRuns, 1);
    EXPECT_EQ(av_log_get_level(), AV_LOG_QUIET);
    for (const char* library : kLibraries) {
        EXPECT_TRUE(libraryMapped(library)) << library;
    }

    // Later calls go straight through; the hook does not run again.
    AVCodecContext* context = avcodec_alloc_context3(h264);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(avcodec_open2(context, h264, nullptr), 0);
    AVFrame* frame = av_frame_alloc();
    EXPECT_EQ(avcodec_receive_frame(context, frame), AVERROR(EAGAIN));
    av_frame_free(&frame);
    avcodec_free_context(&context);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(context, nullptr);
    EXPECT_EQ(s_LoadedHookRuns, 1);
}

TEST(FfmpegLoader, ConcurrentFirstCallsAllWaitForTheLoadedHook)
{
    FfmpegLoader::setHooks({quietFfmpeg, nullptr});
    constexpr int kThreads = 16;
    std::atomic<int> ready{0};
    std::vector<int> levels(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; i++) {
        threads.emplace_back([&, i] {
            ready++;
            while (ready < kThreads) {
                std::this_thread::yield();
            }
            levels[i] = av_log_get_level();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(s_LoadedHookRuns, 1);
    for (int i = 0; i < kThreads; i++) {
        EXPECT_EQ(levels[i], AV_LOG_QUIET) << "thread " << i;
    }
}

TEST(FfmpegLoaderDeathTest, ALibraryThatCannotBeLoadedEndsTheProcessWithCode127)
{
    // The child is a new process (the thread-safe style starts the test
    // program again), so the dynamic loader reads this search path.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = ::testing::TempDir() + "ffmpegloader-broken";
    std::system(("mkdir -p '" + folder + "'").c_str());
    std::ofstream(folder + "/libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR)) << "not a library\n";
    setenv("LD_LIBRARY_PATH", folder.c_str(), 1);
    EXPECT_EXIT(av_frame_alloc(), ::testing::ExitedWithCode(127),
                "FFmpeg could not be loaded: .*libavutil\\.so\\.[0-9]+");
}

} // namespace
