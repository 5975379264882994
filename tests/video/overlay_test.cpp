// The overlay text renderer with the real font: markup, surface geometry,
// vertical alignment, and when the renderer is (not) notified.
#include "videotestsupport.h"

#include "paths/apppaths.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace Overlay;

namespace {

// Counts notifications separately for each overlay type, indexed by the OverlayType passed in. The
// empty braces zero every counter, so a type that was never notified reads 0.
class CountingRenderer : public IOverlayRenderer
{
public:
    void notifyOverlayUpdated(OverlayType type) override { notifications[type]++; }
    std::atomic<int> notifications[OverlayMax]{};
};

// The manager and renderer are fixture members, so each test starts with a fresh manager that has
// no renderer, no text and no surface. SDL is initialised with no subsystems and shut down around
// every test.
class OverlayTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(0), 0); }
    void TearDown() override { SDL_Quit(); }

    // Shows `text` on the overlay and takes the surface that results.
    SDL_Surface* render(OverlayType type, const char* text)
    {
        // The order matters. The renderer is attached before the refresh because a refresh without
        // a renderer leaves the old surface in place (see WithoutRendererNothingIsRebuilt). The
        // caller owns the returned surface and must free it with SDL_FreeSurface.
        manager.setRenderer(&renderer);
        manager.setOverlayEnabled(type, true);
        manager.setOverlayText(type, text);
        manager.refreshOverlay(type);
        return manager.takeOverlaySurface(type);
    }

    OverlayManager manager;
    CountingRenderer renderer;
};

// expected is compared with the parser's output field by field, and pointSizes runs parallel to
// it, one entry per expected segment.
struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextSegment> expected;
    std::vector<int> pointSizes; // per segment, base size 20; -1: cached base-size font
};

// Where the lowest row holding ink lies within columns [left, right).
int lowestInkRow(SDL_Surface* surface, int left, int right, bool (*isInk)(Uint32))
{
    // Rows are scanned from the bottom up, so the first row holding ink is the lowest one. Each
    // row is found through pitch in bytes because pitch may exceed w * 4. The pixels are read as
    // 32-bit values, so the surface must be ARGB8888.
    for (int y = surface->h - 1; y >= 0; y--) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = left; x < right; x++) {
            if (isInk(row[x])) {
                return y;
            }
        }
    }
    // -1 means no pixel in the given columns passed isInk.
    return -1;
}

bool greenInk(Uint32 argb)
{
    // In ARGB8888 the green channel is bits 8 to 15. The text's green of 249 counts as ink, while
    // the statistics background (0, 0, 0, 102) has green 0 and does not.
    return ((argb >> 8) & 0xFF) > 128; // the statistics text colour is (189, 249, 231)
}

bool opaqueInk(Uint32 argb)
{
    // Alpha is the top byte. The statistics background's alpha of 102 would not pass this test
    // either, which is why the statistics tests use greenInk.
    return (argb >> 24) > 128; // the status background is fully transparent
}

void savePicture(SDL_Surface* surface, const char* name)
{
    // The QImage reads the surface's pixels in place, so it is saved while the surface is still
    // alive. The file goes to the working directory under `name`, and a later save with the same
    // name overwrites it.
    QImage image(static_cast<const uchar*>(surface->pixels), surface->w, surface->h, surface->pitch,
                 QImage::Format_ARGB32);
    image.save(QString::fromUtf8(name));
}

// Width of `text` and ascent/descent of the real font at `size`, measured by SDL_ttf directly.
struct Metrics {
    int width;
    int ascent;
    int descent;
};

// The font is opened from memory with freesrc set to 1, so closing the font also closes the RWops.
// EXPECT_NE does not stop the test, so a null font would reach the calls below.
Metrics measure(const QByteArray& font, int size, const char* text)
{
    TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(font.constData(), font.size()), 1, size);
    EXPECT_NE(f, nullptr);
    Metrics m{};
    // Kerning is turned on so the widths match what the overlay draws; a mismatch would shift the
    // column ranges the tests inspect.
    TTF_SetFontKerning(f, 1);
    TTF_SizeUTF8(f, text, &m.width, nullptr);
    m.ascent = TTF_FontAscent(f);
    // TTF_FontDescent is negative, so it is negated to get a positive count of rows below the
    // baseline. Ascent plus descent is then the line height the tests expect.
    m.descent = -TTF_FontDescent(f);
    TTF_CloseFont(f);
    return m;
}

} // namespace

TEST_F(OverlayTest, MarkupTable)
{
    // Worked sizes at base 20: "{+4}" gives 24, "{200}" and "{+200}" are held to 128, "{3}" and
    // "{0}" are raised to 8, and a 30-digit number saturates to INT_MAX or INT_MIN before being
    // held to 128 or 8. Text with directives but no run stays literal.
    const std::vector<MarkupCase> cases = {
        {"plain then bold",
         "fps **60**",
         {{"fps ", false, false, -1, false}, {"60", true, false, -1, false}},
         {-1, -1}},
        // -1 is also the base-size marker, so {-1} returns to the base size.
        {"+4 then -1", "{+4}big{-1}base", {{"big", false, false, 4, true}, {"base", false, false, -1, true}}, {24, -1}},
        {"absolute 200", "{200}x", {{"x", false, false, 200, false}}, {128}},
        {"absolute 3", "{3}x", {{"x", false, false, 3, false}}, {8}},
        {"relative +200", "{+200}x", {{"x", false, false, 200, true}}, {128}},
        {"absolute 0", "{0}x", {{"x", false, false, 0, false}}, {8}},
        {"directives only", "{+4}{12}", {{"{+4}{12}", false, false, -1, false}}, {-1}},
        {"bold italic", "***x***", {{"x", true, true, -1, false}}, {-1}},
        {"italic",
         "a *b* c",
         {{"a ", false, false, -1, false}, {"b", false, true, -1, false}, {" c", false, false, -1, false}},
         {-1, -1, -1}},
        {"two pairs, nothing between", "****", {{"****", false, false, -1, false}}, {-1}},
        {"three pairs, nothing between", "******", {{"******", false, false, -1, false}}, {-1}},
        // A blank between the pairs is a run like any other.
        {"two pairs around a blank", "** **", {{" ", true, false, -1, false}}, {-1}},
        {"three pairs around a blank", "*** ***", {{" ", true, true, -1, false}}, {-1}},
        {"30-digit size", "{123456789012345678901234567890}x", {{"x", false, false, INT_MAX, false}}, {128}},
        {"30-digit negative offset", "{-123456789012345678901234567890}x", {{"x", false, false, INT_MIN, true}}, {8}},
        // Control characters reach the font as blanks, inside runs too;
        // other multi-byte characters stay whole.
        {"line break ending a piece",
         "Rd{18} \nNet",
         {{"Rd", false, false, -1, false}, {"  Net", false, false, 18, false}},
         {-1, 18}},
        {"tab, escape, DEL and a C1 control",
         "a\tb\x1b**c\x7f**\xc2\x85\xc2\xb7",
         {{"a b ", false, false, -1, false}, {"c ", true, false, -1, false}, {" \xc2\xb7", false, false, -1, false}},
         {-1, -1, -1}},
    };

    for (const MarkupCase& c : cases) {
        // Labels any failure inside the loop with the case's name.
        SCOPED_TRACE(c.name);
        std::vector<TextSegment> segments;
        // The parser must not throw, even on a size too large for an int.
        ASSERT_NO_THROW(segments = OverlayManager::parseMarkup(c.text));
        ASSERT_EQ(segments.size(), c.expected.size());
        for (size_t i = 0; i < segments.size(); i++) {
            EXPECT_EQ(segments[i].text, c.expected[i].text) << "segment " << i;
            EXPECT_EQ(segments[i].bold, c.expected[i].bold) << "segment " << i;
            EXPECT_EQ(segments[i].italic, c.expected[i].italic) << "segment " << i;
            EXPECT_EQ(segments[i].fontSize, c.expected[i].fontSize) << "segment " << i;
            EXPECT_EQ(segments[i].relative, c.expected[i].relative) << "segment " << i;
            // Base 20 stands in for the statistics overlay's base size. A result of -1 means the
            // segment draws with the cached base-size font rather than a freshly opened one.
            EXPECT_EQ(OverlayManager::segmentPointSize(20, segments[i]), c.pointSizes[i]) << "segment " << i;
        }
    }
}

TEST_F(OverlayTest, BaseSizeSegmentsUseTheCachedFont)
{
    // A base-size request must return the very pointer from the cache, and asking the cache again
    // must not reopen the font.
    TTF_Font* cached = manager.getCachedFont(OverlayStats, false, false);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(manager.openFontAtSize(OverlayStats, false, false, -1), cached);
    EXPECT_EQ(manager.getCachedFont(OverlayStats, false, false), cached);

    // Bold and bold-italic are separate cache entries, and each carries its style flags on the
    // TTF_Font.
    TTF_Font* bold = manager.getCachedFont(OverlayStats, true, false);
    EXPECT_NE(bold, cached);
    EXPECT_EQ(TTF_GetFontStyle(bold), TTF_STYLE_BOLD);
    EXPECT_EQ(TTF_GetFontStyle(manager.getCachedFont(OverlayStats, true, true)), TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
}

TEST_F(OverlayTest, SurfaceIsMeasuredWidthPlusMarginsAndFontHeight)
{
    // At a base of 20, "{+20}" draws the first "Xx" at 40 points and "{-1}" returns to 20. That is
    // why the fonts are measured at 40 and 20 below.
    SDL_Surface* surface = render(OverlayStats, "{+20}Xx{-1}Xx");
    ASSERT_NE(surface, nullptr);
    // A take hands the surface over once; the manager keeps no pointer to it afterwards.
    EXPECT_EQ(manager.takeOverlaySurface(OverlayStats), nullptr) << "the hand-off gives the surface once";
    savePicture(surface, "overlay_stats_two_sizes.png");

    const QByteArray font = AppPaths::readDataFile(QStringLiteral("ModeSeven.ttf"));
    const Metrics big = measure(font, 40, "Xx");
    const Metrics base = measure(font, 20, "Xx");
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    // The pieces sit side by side, so the width is the sum of their measured widths plus a margin
    // of 4 on each side.
    EXPECT_EQ(surface->w, big.width + base.width + 8);
    // The pieces share a baseline, so the height is the larger ascent plus the larger descent plus
    // 4 rows of margin above and below.
    EXPECT_EQ(surface->h, std::max(big.ascent, base.ascent) + std::max(big.descent, base.descent) + 8);
    EXPECT_EQ(renderer.notifications[OverlayStats], 1);

    // Background (0, 0, 0, 102) fills the margin.
    const Uint32 corner = *static_cast<const Uint32*>(surface->pixels);
    // 0x66000000 is alpha 0x66 (102) with red, green and blue at 0, in ARGB8888 order.
    EXPECT_EQ(corner, 0x66000000u);

    // Baseline alignment: both sizes' "x" end on the same row.
    const int bigInk = lowestInkRow(surface, 4, 4 + big.width, greenInk);
    const int smallInk = lowestInkRow(surface, 4 + big.width, 4 + big.width + base.width, greenInk);
    EXPECT_NEAR(bigInk, smallInk, 1);
    // With a shared baseline, the big piece's baseline is at 4 + big.ascent, so its lowest ink row
    // is one above that, within 1 row for rounding.
    EXPECT_NEAR(bigInk, 4 + big.ascent - 1, 1);
    SDL_FreeSurface(surface);
}

// The statistics text ends its first line with a line break for the log; on
// screen it must look exactly as if a blank stood there, not a missing glyph.
TEST_F(OverlayTest, ControlCharactersDrawAsBlanks)
{
    // Each case pairs text containing control characters with the same text written with blanks in
    // their place; the two must render to identical pixels.
    const struct {
        const char* name;
        const char* text;
        const char* blank;
    } cases[] = {
        {"line break", "{18}Rd{18} \n Network", "{18}Rd{18}   Network"},
        {"tab and carriage return", "a\tb\rc", "a b c"},
    };
    for (const auto& c : cases) {
        // Both renders use the same manager. Each take hands over its own surface, so both stay
        // valid until they are freed below.
        SDL_Surface* withControl = render(OverlayStats, c.text);
        SDL_Surface* withBlank = render(OverlayStats, c.blank);
        ASSERT_NE(withControl, nullptr) << c.name;
        ASSERT_NE(withBlank, nullptr) << c.name;
        savePicture(withControl, "overlay_stats_control_characters.png");
        ASSERT_EQ(withControl->w, withBlank->w) << c.name;
        ASSERT_EQ(withControl->h, withBlank->h) << c.name;
        int differing = 0;
        for (int y = 0; y < withControl->h; y++) {
            // Only w * 4 bytes of each row are compared, so any padding between w * 4 and pitch
            // cannot cause a false difference.
            differing += std::memcmp(static_cast<const uint8_t*>(withControl->pixels) + y * withControl->pitch,
                                     static_cast<const uint8_t*>(withBlank->pixels) + y * withBlank->pitch,
                                     size_t(withControl->w) * 4) != 0;
        }
        EXPECT_EQ(differing, 0) << c.name << ": rows that differ from the text with blanks";
        SDL_FreeSurface(withControl);
        SDL_FreeSurface(withBlank);
    }
}

// A wrap width breaks the text between words into lines that each fit it;
// a figure and its unit in another style stay on one line; every character
// is drawn on some line.
TEST_F(OverlayTest, WrapWidthBreaksBetweenWords)
{
    const QByteArray font = AppPaths::readDataFile(QStringLiteral("ModeSeven.ttf"));
    const auto width = [&](const char* text) { return measure(font, 20, text).width; };
    // The wrap width includes the margins, so each case adds them to the measured text width.
    const int margins = 2 * kOverlayMargin;
    const struct {
        const char* name;
        const char* text;
        int wrapWidth;
        std::vector<std::string> lines;
        bool fitsWrapWidth;
    } cases[] = {
        {"no wrap width: one line", "Network 12ms  Loss 0.00%", 0, {"Network 12ms  Loss 0.00%"}, false},
        {"the width of the whole text: one line",
         "Network 12ms  Loss 0.00%",
         width("Network 12ms  Loss 0.00%") + margins,
         {"Network 12ms  Loss 0.00%"},
         true},
        {"one pixel less: the last word goes down",
         "Network 12ms  Loss 0.00%",
         width("Network 12ms  Loss 0.00%") + margins - 1,
         {"Network 12ms  Loss ", "0.00%"},
         true},
        {"a figure in bold keeps its unit",
         "Render **2.50**ms Decode **1.25**ms",
         width("Render 2.50ms Decode 1.2") + margins,
         {"Render 2.50ms Decode ", "1.25ms"},
         true},
        {"a word wider than the width has a line of its own",
         "a bandwidth b",
         width("bandw") + margins,
         {"a ", "bandwidth ", "b"},
         false},
    };
    // A wrap width of 0 means no wrapping, as in the first case. The blanks that end a line stay
    // on it: for example, "Network 12ms  Loss " keeps its two blanks.
    for (const auto& c : cases) {
        // Each case sets its own wrap width, so a value from an earlier case cannot leak into it.
        manager.setWrapWidth(OverlayStats, c.wrapWidth);
        SDL_Surface* surface = render(OverlayStats, c.text);
        ASSERT_NE(surface, nullptr) << c.name;
        const OverlayLayout layout = manager.layout(OverlayStats);
        EXPECT_EQ(layout.lines, c.lines) << c.name;
        EXPECT_EQ(layout.width, surface->w) << c.name;
        EXPECT_EQ(layout.height, surface->h) << c.name;
        const Metrics line = measure(font, 20, c.text);
        // Every line is one font height tall. For example, the three lines of "a bandwidth b" give
        // 3 * (ascent + descent) + 8.
        EXPECT_EQ(surface->h, int(c.lines.size()) * (line.ascent + line.descent) + margins) << c.name;
        // The cases with no wrap width, or with a word wider than the width, may come out wider
        // than wrapWidth, so the check is skipped for them.
        if (c.fitsWrapWidth) {
            EXPECT_LE(surface->w, c.wrapWidth) << c.name;
        }
        // Ink on the last line: it was drawn, not only counted.
        const int lastLineBottom = surface->h - kOverlayMargin;
        // The lowest ink must fall within the last line's band, which proves the last line was
        // drawn and not only measured.
        EXPECT_GE(lowestInkRow(surface, 0, surface->w, greenInk), lastLineBottom - (line.ascent + line.descent))
            << c.name;
        savePicture(surface, "overlay_stats_wrapped.png");
        SDL_FreeSurface(surface);
    }
}

TEST_F(OverlayTest, StatusOverlayCentresPiecesVertically)
{
    // The status overlay's base size is 36, so "{+36}" draws at 72 and "{-1}" returns to 36.
    SDL_Surface* surface = render(OverlayStatus, "{+36}Xx{-1}Xx");
    ASSERT_NE(surface, nullptr);
    savePicture(surface, "overlay_status_two_sizes.png");

    const QByteArray font = AppPaths::readDataFile(QStringLiteral("ModeSeven.ttf"));
    const Metrics big = measure(font, 72, "Xx");
    const Metrics base = measure(font, 36, "Xx");
    TTF_Font* f72 = TTF_OpenFontRW(SDL_RWFromConstMem(font.constData(), font.size()), 1, 72);
    TTF_Font* f36 = TTF_OpenFontRW(SDL_RWFromConstMem(font.constData(), font.size()), 1, 36);
    // The content is as tall as the tallest piece. Each piece is centred in that height using its
    // font's TTF_FontHeight, then shifted down by the top margin of 4.
    const int contentHeight = big.ascent + big.descent;
    const int smallTop = (contentHeight - TTF_FontHeight(f36)) / 2 + 4;
    const int bigTop = (contentHeight - TTF_FontHeight(f72)) / 2 + 4;
    TTF_CloseFont(f72);
    TTF_CloseFont(f36);

    const int bigInk = lowestInkRow(surface, 4, 4 + big.width, opaqueInk);
    const int smallInk = lowestInkRow(surface, 4 + big.width, 4 + big.width + base.width, opaqueInk);
    EXPECT_NEAR(bigInk, bigTop + big.ascent - 1, 1);
    EXPECT_NEAR(smallInk, smallTop + base.ascent - 1, 1);
    // With vertical centring, the 72-point piece's baseline ends several rows below the 36-point
    // piece's, unlike the statistics overlay, where the two baselines meet.
    EXPECT_GT(bigInk - smallInk, 3) << "centred pieces do not share a baseline";
    SDL_FreeSurface(surface);
}

TEST_F(OverlayTest, DisabledOrEmptyOverlayEndsWithoutSurfaceAndNotifies)
{
    manager.setRenderer(&renderer);
    manager.setOverlayEnabled(OverlayStats, true);
    manager.setOverlayText(OverlayStats, "text");
    manager.refreshOverlay(OverlayStats);
    ASSERT_EQ(renderer.notifications[OverlayStats], 1);

    // Disabling and then refreshing drops the surface but still notifies, so the renderer can
    // clear what it last showed.
    manager.setOverlayEnabled(OverlayStats, false);
    manager.refreshOverlay(OverlayStats);
    EXPECT_EQ(manager.takeOverlaySurface(OverlayStats), nullptr);
    EXPECT_FALSE(manager.isOverlayEnabled(OverlayStats));
    EXPECT_EQ(renderer.notifications[OverlayStats], 2);

    manager.setOverlayEnabled(OverlayStats, true);
    // Empty text behaves like a disabled overlay: no surface, one more notification, and the other
    // overlay type is not notified.
    manager.setOverlayText(OverlayStats, "");
    manager.refreshOverlay(OverlayStats);
    EXPECT_EQ(manager.takeOverlaySurface(OverlayStats), nullptr);
    EXPECT_EQ(renderer.notifications[OverlayStats], 3);
    EXPECT_EQ(renderer.notifications[OverlayStatus], 0);
}

TEST_F(OverlayTest, WithoutRendererNothingIsRebuilt)
{
    manager.setRenderer(&renderer);
    manager.setOverlayEnabled(OverlayStatus, true);
    // The text buffer is written in place, capped at kOverlayTextSize bytes. SDL_utf8strlcpy never
    // cuts a multi-byte character.
    SDL_utf8strlcpy(manager.overlayText(OverlayStatus), "Poor connection to PC", kOverlayTextSize);
    manager.refreshOverlay(OverlayStatus);

    // After detaching, the refresh neither rebuilds nor notifies. The surface from the first text
    // stays, which the width check confirms with the shorter notice at 36 points plus 8.
    manager.setRenderer(nullptr);
    SDL_utf8strlcpy(manager.overlayText(OverlayStatus), "A much longer notice than the first one", kOverlayTextSize);
    manager.refreshOverlay(OverlayStatus);

    SDL_Surface* surface = manager.takeOverlaySurface(OverlayStatus);
    ASSERT_NE(surface, nullptr) << "the previous surface stays in place";
    const QByteArray font = AppPaths::readDataFile(QStringLiteral("ModeSeven.ttf"));
    EXPECT_EQ(surface->w, measure(font, 36, "Poor connection to PC").width + 8);
    EXPECT_EQ(renderer.notifications[OverlayStatus], 1);
    SDL_FreeSurface(surface);
}

TEST_F(OverlayTest, MissingFontDataAbandonsTheRefresh)
{
    SdlLogCapture log;
    // Empty font data makes every font open fail. The refresh is then abandoned before any surface
    // is made or any renderer notified.
    manager.replaceFontDataForTest(QByteArray());
    manager.setRenderer(&renderer);
    manager.setOverlayEnabled(OverlayStats, true);
    manager.setOverlayText(OverlayStats, "fps 60");
    manager.refreshOverlay(OverlayStats);

    EXPECT_EQ(log.count("SDL overlay font failed to load"), 1);
    EXPECT_EQ(renderer.notifications[OverlayStats], 0);
    EXPECT_EQ(manager.takeOverlaySurface(OverlayStats), nullptr);
    // A failed open leaves nothing in the cache, so the lookup returns null instead of a stale
    // font.
    EXPECT_EQ(manager.getCachedFont(OverlayStats, true, false), nullptr);
    // The empty-data case also logs a second, separate message, exactly once.
    EXPECT_EQ(log.count("SDL覆盖层字体数据为空"), 1);
}

TEST_F(OverlayTest, UnreadableFontIsReportedPerPath)
{
    SdlLogCapture log;
    // Data that is not a font passes the empty check but fails inside SDL_ttf, so the failure is
    // logged under the TTF_OpenFont prefixes.
    manager.replaceFontDataForTest(QByteArray("not a font at all"));
    manager.setRenderer(&renderer);
    manager.setOverlayEnabled(OverlayStats, true);
    manager.setOverlayText(OverlayStats, "fps 60");
    manager.refreshOverlay(OverlayStats);
    EXPECT_TRUE(log.containsPrefix("TTF_OpenFont() failed: "));
    EXPECT_EQ(renderer.notifications[OverlayStats], 0);

    // A direct open at an explicit size logs a message naming the size, as well as the general
    // failure message.
    EXPECT_EQ(manager.openFontAtSize(OverlayStats, false, true, 30), nullptr);
    EXPECT_TRUE(log.containsPrefix("TTF_OpenFont() 失败 (字号: 30): "));
    EXPECT_TRUE(log.containsPrefix("TTF_OpenFont() 失败: "));
}

TEST_F(OverlayTest, InitialValues)
{
    // Every overlay type starts disabled, with empty text and no surface.
    for (OverlayType type : {OverlayStats, OverlayStatus}) {
        EXPECT_FALSE(manager.isOverlayEnabled(type));
        EXPECT_STREQ(manager.overlayText(type), "");
        EXPECT_EQ(manager.takeOverlaySurface(type), nullptr);
    }
    // A freshly constructed manager is expected to leave the render scale quality hint at "2" and
    // the V-sync hint unset.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), "2");
    EXPECT_EQ(SDL_GetHint(SDL_HINT_RENDER_VSYNC), nullptr) << "the V-sync choice is each renderer's own";
}
