// The rules behind the system properties, without monitors or real
// decoders: display modes as lists and decoders as fakes.
#include "fakedecoder.h"

#include "settings/streamingpreferences.h"
#include "sysprops/decoderprobe.h"
#include "sysprops/displayfacts.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

// Only the size and refresh rate are set; every other field stays zeroed by the
// value-initialisation.
SDL_DisplayMode mode(int w, int h, int hz)
{
    SDL_DisplayMode m{};
    m.w = w;
    m.h = h;
    m.refresh_rate = hz;
    return m;
}

// With no modes listed, the display is described by its desktop mode alone, as in the snapping
// cases.
DisplayModes display(SDL_DisplayMode desktop, QList<SDL_DisplayMode> modes = {})
{
    DisplayModes d;
    d.desktop = desktop;
    d.modes = modes;
    return d;
}

} // namespace

// Rates within 2 Hz of 60 or 30 snap to it: 58, 59 and 62 give 60, and 28, 29 and 32 give 30.
// Rates 3 Hz off, such as 57, 63, 27 or 33, are kept, as are 144 and 0.
TEST(DisplayRules, RefreshRatesNearTheCommonOnesSnap)
{
    const struct {
        int reported;
        int expected;
    } cases[] = {{59, 60}, {58, 60}, {62, 60}, {29, 30}, {28, 30},   {32, 30},
                 {57, 57}, {63, 63}, {27, 27}, {33, 33}, {144, 144}, {0, 0}};
    for (const auto& c : cases) {
        const DisplayFacts facts = DisplayFactRules::buildDisplayFacts({display(mode(1920, 1080, c.reported))});
        ASSERT_EQ(facts.refreshRates.size(), 1) << c.reported << " Hz";
        EXPECT_EQ(facts.refreshRates[0], c.expected) << c.reported << " Hz";
    }
}

// Only modes of the desktop's size compete, so the 240 Hz mode at 1920 x 1080 loses to 165 Hz at
// 2560 x 1440.
TEST(DisplayRules, HighestRateAtTheDesktopSizeWins)
{
    const DisplayModes d = display(mode(2560, 1440, 60), {mode(2560, 1440, 60), mode(2560, 1440, 165),
                                                          mode(1920, 1080, 240), mode(2560, 1440, 120)});
    EXPECT_EQ(DisplayFactRules::bestRefreshRate(d), 165);
    // A desktop rate above every listed mode is kept.
    EXPECT_EQ(DisplayFactRules::bestRefreshRate(display(mode(1920, 1080, 75), {mode(1920, 1080, 60)})), 75);
}

// 8192 is allowed on either axis, while 8193 in width or height drops the rectangle. Every display
// still adds a rate, and the 59 Hz one is snapped to 60.
TEST(DisplayRules, DesktopsOver8KHaveARefreshRateButNoRectangle)
{
    const DisplayFacts facts = DisplayFactRules::buildDisplayFacts({
        display(mode(7680, 4320, 60)),
        display(mode(8193, 4320, 59)),
        display(mode(8192, 8193, 30)),
        display(mode(8192, 8192, 120)),
    });
    const QList<QRect> expected{QRect(0, 0, 7680, 4320), QRect(0, 0, 8192, 8192)};
    EXPECT_EQ(facts.nativeResolutions, expected);
    EXPECT_EQ(facts.safeAreaResolutions, expected);
    EXPECT_EQ(facts.refreshRates, (QList<int>{60, 60, 30, 120}));
}

TEST(DisplayRules, UnreadableDisplayIsLeftOutOfEveryList)
{
    DisplayModes unreadable = display(mode(1280, 720, 60));
    // A display marked unreadable adds neither a rectangle nor a rate, so each list keeps only the
    // 1920 x 1200 display.
    unreadable.readable = false;
    const DisplayFacts facts = DisplayFactRules::buildDisplayFacts({unreadable, display(mode(1920, 1200, 144))});
    EXPECT_EQ(facts.nativeResolutions, QList<QRect>{QRect(0, 0, 1920, 1200)});
    EXPECT_EQ(facts.refreshRates, QList<int>{144});
}

namespace {

using Probe = std::pair<int, int>; // decoder selection, video format

constexpr int kHw = StreamingPreferences::VDS_FORCE_HARDWARE;
constexpr int kSw = StreamingPreferences::VDS_FORCE_SOFTWARE;
constexpr int kAuto = StreamingPreferences::VDS_AUTO;
// The six probes in the order the rules try them: HEVC and AV1 Main10 on hardware, then the same
// two on software, then plain HEVC on hardware, and last H.264 on automatic selection.
const Probe kHwHevc10{kHw, VIDEO_FORMAT_H265_MAIN10};
const Probe kHwAv110{kHw, VIDEO_FORMAT_AV1_MAIN10};
const Probe kSwHevc10{kSw, VIDEO_FORMAT_H265_MAIN10};
const Probe kSwAv110{kSw, VIDEO_FORMAT_AV1_MAIN10};
const Probe kHwHevc{kHw, VIDEO_FORMAT_H265};
const Probe kAutoH264{kAuto, VIDEO_FORMAT_H264};

} // namespace

// Each case maps the probes that succeed to their answers. Hardware HEVC Main10 with full answers
// settles every fact, so it is the only probe in the first case. Hardware AV1 Main10 settles only
// HDR in the third case, where the other facts come from automatic H.264. Once HDR is known, the
// remaining Main10 probes are skipped, which is why software AV1 Main10 is never tried in the
// second case.
TEST(DecoderProbeOrder, ProbesAndFactsForWhatWorks)
{
    // The fields follow the order of DecoderFacts, as the first case shows: hardware acceleration,
    // always full screen, maximum resolution, HDR.
    const FakeAnswers hwFull{true, true, QSize(4096, 2304), true};
    const FakeAnswers hwNoHdr{true, false, QSize(3840, 2160), false};
    const FakeAnswers swHdr{false, false, QSize(0, 0), true};
    const FakeAnswers swPlain{false, false, QSize(0, 0), false};

    const struct {
        const char* name;
        std::map<Probe, FakeAnswers> working;
        std::vector<Probe> expectedProbes;
        DecoderFacts expected;
    } cases[] = {
        {"hardware HEVC Main10 answers everything",
         {{kHwHevc10, hwFull}, {kHwHevc, hwNoHdr}},
         {kHwHevc10},
         {true, true, QSize(4096, 2304), true}},
        {"HDR from software HEVC Main10, the rest from hardware HEVC",
         {{kSwHevc10, swHdr}, {kHwHevc, hwNoHdr}, {kSwAv110, swPlain}},
         {kHwHevc10, kHwAv110, kSwHevc10, kHwHevc},
         {true, false, QSize(3840, 2160), true}},
        {"HDR from hardware AV1 Main10, the rest from automatic H.264",
         {{kHwAv110, hwFull}, {kAutoH264, swPlain}},
         {kHwHevc10, kHwAv110, kHwHevc, kAutoH264},
         {false, false, QSize(0, 0), true}},
        {"software only, no Main10 decoder",
         {{kAutoH264, swPlain}},
         {kHwHevc10, kHwAv110, kSwHevc10, kSwAv110, kHwHevc, kAutoH264},
         {false, false, QSize(0, 0), false}},
        {"nothing decodes",
         {},
         {kHwHevc10, kHwAv110, kSwHevc10, kSwAv110, kHwHevc, kAutoH264},
         {false, false, QSize(-1, -1), false}},
    };

    for (const auto& c : cases) {
        std::vector<Probe> probes;
        bool overlapped = false;
        // run hands each probe a selection, a format and an empty decoder slot to fill. Returning
        // false means the probe failed.
        const DecoderFacts facts =
            DecoderProbe::run([&](int selection, int format, std::unique_ptr<IVideoDecoder>& decoder) {
                // The previous decoder must be gone before the next is made.
                overlapped |= FakeDecoder::alive() != 0;
                probes.emplace_back(selection, format);
                const auto it = c.working.find({selection, format});
                if (it == c.working.end()) {
                    return false;
                }
                // The fake's answers are the facts run reads. The overlap check proves run
                // destroys this decoder before the next probe starts.
                decoder = std::make_unique<FakeDecoder>(it->second);
                return true;
            });
        EXPECT_EQ(probes, c.expectedProbes) << c.name;
        EXPECT_EQ(facts.hasHardwareAcceleration, c.expected.hasHardwareAcceleration) << c.name;
        EXPECT_EQ(facts.rendererAlwaysFullScreen, c.expected.rendererAlwaysFullScreen) << c.name;
        // A size of -1 x -1 marks that no probe produced a decoder, unlike the 0 x 0 of a working
        // software decoder.
        EXPECT_EQ(facts.maximumResolution, c.expected.maximumResolution) << c.name;
        EXPECT_EQ(facts.supportsHdr, c.expected.supportsHdr) << c.name;
        EXPECT_FALSE(overlapped) << c.name;
        // Once run returns, every fake decoder has been destroyed, the last one included.
        EXPECT_EQ(FakeDecoder::alive(), 0) << c.name;
    }
}

// A probe that returns true but leaves the slot empty counts as failed. All six probes are tried,
// and the resolution stays -1 x -1 as if nothing decodes.
TEST(DecoderProbeOrder, ReportedSuccessWithoutADecoderIsAFailedProbe)
{
    std::vector<Probe> probes;
    const DecoderFacts facts = DecoderProbe::run([&](int selection, int format, std::unique_ptr<IVideoDecoder>&) {
        probes.emplace_back(selection, format);
        return true;
    });
    EXPECT_EQ(probes.size(), 6u);
    EXPECT_EQ(facts.maximumResolution, QSize(-1, -1));
}
