// The libplacebo loader in a program of its own that, like the client, links
// the loader and not libplacebo. Each case runs in a process of its own, so
// each sees the library unloaded at its start.
#include "placeboloader/placeboloader.h"

#include <libplacebo/colorspace.h>
#include <libplacebo/config.h>
#include <libplacebo/log.h>
#include <libplacebo/renderer.h>

#include <gtest/gtest.h>

#include "loadedlibraries.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::string kLibraryFile = "libplacebo.so." + std::to_string(PL_API_VER);

TEST(PlaceboLoader, TheFirstUseLoadsTheLibraryAndDataIsTheLibrarysOwn)
{
    ASSERT_FALSE(PlaceboLoader::isLoaded());
    ASSERT_FALSE(libraryMapped("libplacebo.so"));

    // A data object is a first use too: a renderer reads its defaults before
    // it calls anything.
    const pl_color_space& srgb = PLACEBO_DATA(pl_color_space_srgb);
    EXPECT_TRUE(PlaceboLoader::isLoaded());
    EXPECT_TRUE(libraryMapped("libplacebo.so"));
    EXPECT_EQ(srgb.primaries, PL_COLOR_PRIM_BT_709);
    EXPECT_EQ(srgb.transfer, PL_COLOR_TRC_SRGB);

    // Not a copy: the object libplacebo itself compares against and points to.
    void* library = dlopen(kLibraryFile.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(&srgb, dlsym(library, "pl_color_space_srgb"));
    EXPECT_EQ(&PLACEBO_DATA(pl_render_fast_params), dlsym(library, "pl_render_fast_params"));
    dlclose(library);

    // Calls pass through, arguments and results intact; the entry named by
    // a macro of libplacebo's (pl_log_create) too.
    pl_color_space hlg = srgb;
    hlg.transfer = PL_COLOR_TRC_HLG;
    EXPECT_TRUE(pl_color_space_equal(&srgb, &srgb));
    EXPECT_FALSE(pl_color_space_equal(&srgb, &hlg));
    EXPECT_FLOAT_EQ(pl_color_transfer_nominal_peak(PL_COLOR_TRC_PQ), 10000.0f / PL_COLOR_SDR_WHITE);
    pl_log_params logParams = PLACEBO_DATA(pl_log_default_params);
    logParams.log_level = PL_LOG_NONE;
    pl_log log = pl_log_create(PL_API_VER, &logParams);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->params.log_level, PL_LOG_NONE);
    pl_log_destroy(&log);
    EXPECT_EQ(log, nullptr);
}

// Death tests' children find a file that is no library under libplacebo's
// name first. The child is a new process (the thread-safe style starts the
// test program again), so the dynamic loader reads this search path.
void breakTheLibraryForChildren()
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = ::testing::TempDir() + "placeboloader-broken";
    std::system(("mkdir -p '" + folder + "'").c_str());
    std::ofstream(folder + "/" + kLibraryFile) << "not a library\n";
    setenv("LD_LIBRARY_PATH", folder.c_str(), 1);
}

TEST(PlaceboLoaderDeathTest, ALibraryThatCannotBeLoadedEndsTheProcessWithCode127)
{
    breakTheLibraryForChildren();
    EXPECT_EXIT((void)PLACEBO_DATA(pl_render_fast_params), ::testing::ExitedWithCode(127),
                "libplacebo could not be loaded: .*libplacebo\\.so\\.[0-9]+");
}

TEST(PlaceboLoaderDeathTest, AskingFirstSaysWhyTheLibraryCannotBeLoadedAndTheProcessGoesOn)
{
    // The renderer asks before its first call, so that it can stand aside
    // for another one; only a call made regardless still ends the process.
    breakTheLibraryForChildren();
    const auto askThenCall = [] {
        std::string failure;
        if (PlaceboLoader::tryLoad(failure) || PlaceboLoader::isLoaded()) {
            std::exit(1);
        }
        std::fprintf(stderr, "asked: %s\n", failure.c_str());
        (void)PLACEBO_DATA(pl_render_fast_params);
        std::exit(2);
    };
    EXPECT_EXIT(askThenCall(), ::testing::ExitedWithCode(127),
                "asked: .*libplacebo\\.so\\.[0-9]+.*\n.*libplacebo could not be loaded");
}

} // namespace
