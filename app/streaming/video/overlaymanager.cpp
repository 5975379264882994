/*
 * Keeps the state of each overlay type (text, colours, enabled flag, wrap width and cached fonts)
 * and turns its text into one SDL surface that a registered renderer collects. Callers set text
 * and flags, then call refreshOverlay: under the overlay's lock it opens the regular font if
 * needed, drops the old surface and layout, and rebuilds both from a copy of the text when the
 * overlay is enabled. rebuildSurface parses the markup into styled segments, splits them into runs
 * of blanks and of other characters, wraps them greedily into lines, and blits each run onto an
 * ARGB surface. The surface is swapped in atomically and handed out once through
 * takeOverlaySurface. All fonts are opened from one in-memory font file.
 */
#include "streaming/video/overlaymanager.h"

#include "paths/apppaths.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <regex>

namespace Overlay {

namespace {

// Built once at start-up: {N}, {+N}, {-N} size directives; ***bold italic***,
// **bold**, *italic* runs, none of which may contain an asterisk.
const std::regex kMarkupPattern(
    R"(\{([+-]?\d+)\}|(\*\*\*([^\*]+)\*\*\*)|(\*\*([^\*]+)\*\*)|(\*([^\*]+)\*))",
    std::regex::ECMAScript);

// Indexes the four-entry per-overlay font cache, one entry per bold/italic combination.
enum FontSlot { SlotRegular = 0, SlotBold = 1, SlotItalic = 2, SlotBoldItalic = 3 };

int fontSlot(bool bold, bool italic)
{
    if (bold && italic) {
        return SlotBoldItalic;
    }
    if (bold) {
        return SlotBold;
    }
    return italic ? SlotItalic : SlotRegular;
}

// A number of any length: one that does not fit an int saturates, and is then
// clamped with every other out-of-range size.
int parseDirectiveNumber(const std::string& directive)
{
    // The regex guarantees at least one digit, so the first character is always readable. The sign
    // is stripped so that from_chars, which rejects a leading '+', parses only the digits. For
    // example, "-7" gives negative true, magnitude 7 and a result of -7.
    const char* begin = directive.data();
    const char* end = begin + directive.size();
    const bool negative = *begin == '-';
    if (*begin == '+' || *begin == '-') {
        ++begin;
    }
    long long magnitude = 0;
    const auto result = std::from_chars(begin, end, magnitude);
    // "99999999999" fits a long long but exceeds INT_MAX, so it becomes INT_MAX. A string too long
    // even for a long long reports out of range and saturates the same way.
    if (result.ec == std::errc::result_out_of_range || magnitude > INT_MAX) {
        return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// The text renderer draws a missing-glyph box for a control character: each
// one (C0, DEL and C1, the line breaks of logged statistics among them) is
// shown as a blank. The text is UTF-8, so a byte below 0x80 is always a whole
// character and C1 controls are the two bytes 0xC2 0x80..0x9F.
std::string withoutControlCharacters(const char* text)
{
    std::string shown;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        // C0 controls and DEL are single bytes and become one blank each.
        if (byte < 0x20 || byte == 0x7F) {
            shown += ' ';
        }
        else if (byte == 0xC2 && static_cast<unsigned char>(p[1]) >= 0x80 &&
                 static_cast<unsigned char>(p[1]) <= 0x9F) {
            // The two-byte C1 sequence becomes one blank, and ++p skips its second byte. A 0xC2 at
            // the end of the string fails the check on the terminator, so the scan never reads
            // past it.
            shown += ' ';
            ++p;
        }
        else {
            shown += *p;
        }
    }
    return shown;
}

}  // namespace

// The font file is read once and kept for every later font opened from memory. The colours and
// alignment are set before TTF_Init so they hold even when initialisation fails.
OverlayManager::OverlayManager()
    : m_FontData(AppPaths::readDataFile(QStringLiteral("ModeSeven.ttf")))
{
    m_Overlays[OverlayStats].fontSize = 20;
    m_Overlays[OverlayStats].color = {0xBD, 0xF9, 0xE7, 0xFF};
    m_Overlays[OverlayStats].bgcolor = {0x00, 0x00, 0x00, 0x66};
    m_Overlays[OverlayStats].verticalAlignment = AlignBaseline;

    m_Overlays[OverlayStatus].fontSize = 36;
    m_Overlays[OverlayStatus].color = {0xCC, 0x00, 0x00, 0xFF};
    m_Overlays[OverlayStatus].bgcolor = {0x00, 0x00, 0x00, 0x00};
    m_Overlays[OverlayStatus].verticalAlignment = AlignCenter;

    if (TTF_Init() != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "TTF_Init() failed: %s", SDL_GetError());
        // m_TtfInitialized stays false, so the destructor will not call TTF_Quit.
        return;
    }
    m_TtfInitialized = true;

    // No "SDL_RENDER_VSYNC" hint here: SDL_CreateRenderer lets it override the
    // V-sync flag each renderer chooses for itself.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "2");
}

OverlayManager::~OverlayManager()
{
    for (OverlayState& overlay : m_Overlays) {
        // exchange takes the surface out atomically, so a surface already handed out by
        // takeOverlaySurface (leaving null) is never freed twice.
        SDL_FreeSurface(overlay.surface.exchange(nullptr));
        for (TTF_Font*& font : overlay.fonts) {
            if (font != nullptr) {
                TTF_CloseFont(font);
                font = nullptr;
            }
        }
    }
    if (m_TtfInitialized) {
        TTF_Quit();
    }
}

void OverlayManager::setRenderer(IOverlayRenderer* renderer)
{
    // Taken exclusively so that refreshOverlay's shared-lock check and its notify never see a
    // renderer half-replaced.
    std::unique_lock guard(m_RendererLock);
    m_Renderer = renderer;
}

bool OverlayManager::isOverlayEnabled(OverlayType type)
{
    return m_Overlays[type].enabled.load();
}

void OverlayManager::setOverlayEnabled(OverlayType type, bool enabled)
{
    m_Overlays[type].enabled.store(enabled);
}

char* OverlayManager::overlayText(OverlayType type)
{
    // Returns the live buffer of kOverlayTextSize bytes without taking the overlay's lock. Changes
    // show only after the next refreshOverlay.
    return m_Overlays[type].text;
}

void OverlayManager::setOverlayText(OverlayType type, const char* text)
{
    std::lock_guard guard(m_Overlays[type].lock);
    // A null text clears the overlay. SDL_utf8strlcpy truncates to the buffer without splitting a
    // multi-byte character.
    SDL_utf8strlcpy(m_Overlays[type].text, text != nullptr ? text : "", kOverlayTextSize);
}

SDL_Surface* OverlayManager::takeOverlaySurface(OverlayType type)
{
    // Ownership passes to the caller. Until the next rebuild, further calls return null.
    return m_Overlays[type].surface.exchange(nullptr);
}

// Example: "{+4}**12**ms" sets size 4, relative; it then yields bold "12" and plain "ms", both
// carrying size 4 relative.
std::vector<TextSegment> OverlayManager::parseMarkup(const char* text)
{
    std::vector<TextSegment> segments;
    const std::string input = withoutControlCharacters(text != nullptr ? text : "");

    // -1 means the overlay's base font size.
    int currentSize = -1;
    bool currentRelative = false;
    size_t position = 0;

    auto addPlain = [&](std::string piece) {
        if (!piece.empty()) {
            segments.push_back({std::move(piece), false, false, currentSize, currentRelative});
        }
    };

    for (auto it = std::sregex_iterator(input.begin(), input.end(), kMarkupPattern);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        // Plain text lying between the previous match and this one.
        addPlain(input.substr(position, static_cast<size_t>(match.position(0)) - position));

        if (match[1].matched && match.length(1) > 0) {
            // A directive stays in force to the end; -1 doubles as the base-size
            // marker, so {-1} returns to the base size.
            const std::string directive = match.str(1);
            currentSize = parseDirectiveNumber(directive);
            currentRelative = directive[0] == '+' || directive[0] == '-';
        }
        else if (match[3].matched && match.length(3) > 0) {
            segments.push_back({match.str(3), true, true, currentSize, currentRelative});
        }
        else if (match[5].matched && match.length(5) > 0) {
            segments.push_back({match.str(5), true, false, currentSize, currentRelative});
        }
        else if (match[7].matched && match.length(7) > 0) {
            segments.push_back({match.str(7), false, true, currentSize, currentRelative});
        }
        // Skip past the whole match so the markup characters themselves are never shown.
        position = static_cast<size_t>(match.position(0) + match.length(0));
    }
    // Any plain text after the last match.
    addPlain(input.substr(position));

    if (segments.empty()) {
        // Nothing but directives: show the text as written rather than nothing.
        segments.push_back({input, false, false, -1, false});
    }
    return segments;
}

// Every setting is set explicitly, so a font's look does not depend on any earlier use of that
// font.
void OverlayManager::applyFontStyle(TTF_Font* font, bool bold, bool italic)
{
    if (font == nullptr) {
        return;
    }
    int style = TTF_STYLE_NORMAL;
    if (bold) {
        style |= TTF_STYLE_BOLD;
    }
    if (italic) {
        style |= TTF_STYLE_ITALIC;
    }
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    TTF_SetFontOutline(font, 0);
    TTF_SetFontKerning(font, 1);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
}

TTF_Font* OverlayManager::openFont(int pointSize)
{
    // Serialises font-library calls, which may come from several overlays at once.
    std::lock_guard guard(m_FontLibraryLock);
    SDL_RWops* stream =
        SDL_RWFromConstMem(m_FontData.constData(), static_cast<int>(m_FontData.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    // A freesrc of 1 makes the font close the stream. The stream reads m_FontData directly, so
    // that data must outlive every font.
    return TTF_OpenFontRW(stream, 1, pointSize);
}

void OverlayManager::closeFont(TTF_Font* font)
{
    std::lock_guard guard(m_FontLibraryLock);
    TTF_CloseFont(font);
}

// Opens each style lazily at the overlay's base size. Cached fonts belong to the overlay and are
// closed only by the destructor.
TTF_Font* OverlayManager::getCachedFont(OverlayType type, bool bold, bool italic)
{
    OverlayState& overlay = m_Overlays[type];
    TTF_Font*& slot = overlay.fonts[fontSlot(bold, italic)];
    if (slot != nullptr) {
        return slot;
    }
    if (m_FontData.isEmpty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL覆盖层字体数据为空");
        return nullptr;
    }
    TTF_Font* font = openFont(overlay.fontSize);
    if (font == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "TTF_OpenFont() 失败: %s", SDL_GetError());
        return nullptr;
    }
    applyFontStyle(font, bold, italic);
    slot = font;
    return font;
}

TTF_Font* OverlayManager::openFontAtSize(OverlayType type, bool bold, bool italic, int pointSize)
{
    if (pointSize == -1) {
        return getCachedFont(type, bold, italic);
    }
    if (m_FontData.isEmpty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL覆盖层字体数据为空");
        return nullptr;
    }
    TTF_Font* font = openFont(pointSize);
    if (font != nullptr) {
        applyFontStyle(font, bold, italic);
        return font;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "TTF_OpenFont() 失败 (字号: %d): %s", pointSize,
                SDL_GetError());
    // Falling back to the cached base-size font means the caller may receive a font it must not
    // close; fontForSegment checks for that.
    return getCachedFont(type, bold, italic);
}

int OverlayManager::segmentPointSize(int baseSize, const TextSegment& segment)
{
    if (segment.fontSize == -1) {
        return -1;
    }
    // 64-bit sum: a saturated directive plus the base size must not wrap.
    const long long requested =
        segment.relative ? static_cast<long long>(baseSize) + segment.fontSize : segment.fontSize;
    // Example: base 20 with {+4} gives 24. {+2147483647} adds to 2147483667 in 64 bits and is
    // clamped to kMaxFontSize; an absolute {0} is clamped up to kMinFontSize.
    return static_cast<int>(std::clamp<long long>(requested, kMinFontSize, kMaxFontSize));
}

OverlayManager::SegmentFont OverlayManager::fontForSegment(OverlayType type,
                                                           const TextSegment& segment)
{
    const int size = segmentPointSize(m_Overlays[type].fontSize, segment);
    if (size == -1) {
        return {getCachedFont(type, segment.bold, segment.italic), false};
    }
    TTF_Font* font = openFontAtSize(type, segment.bold, segment.italic, size);
    const TTF_Font* const* cache = m_Overlays[type].fonts;
    // A font found in the cache, including the fallback from openFontAtSize, is marked not owned
    // so rebuildSurface never closes it.
    const bool fromCache = std::find(cache, cache + 4, font) != cache + 4;
    return {font, font != nullptr && !fromCache};
}

void OverlayManager::setWrapWidth(OverlayType type, int pixels)
{
    // A negative width is stored as 0, which turns wrapping off.
    m_Overlays[type].wrapWidth.store(std::max(pixels, 0));
}

int OverlayManager::wrapWidth(OverlayType type)
{
    return m_Overlays[type].wrapWidth.load();
}

OverlayLayout OverlayManager::layout(OverlayType type)
{
    std::lock_guard guard(m_Overlays[type].lock);
    // Returns a copy, taken under the lock that rebuildSurface holds while it replaces the layout.
    return m_Overlays[type].layout;
}

void OverlayManager::refreshOverlay(OverlayType type)
{
    {
        std::shared_lock guard(m_RendererLock);
        if (m_Renderer == nullptr) {
            // With no renderer nothing is rebuilt, and the previous surface stays as it was.
            return;
        }
    }

    OverlayState& overlay = m_Overlays[type];
    {
        std::lock_guard guard(overlay.lock);

        // If the regular font cannot be opened, this returns before touching the old surface and
        // without notifying.
        if (overlay.fonts[SlotRegular] == nullptr) {
            if (m_FontData.isEmpty()) {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL overlay font failed to load");
                return;
            }
            TTF_Font* font = openFont(overlay.fontSize);
            if (font == nullptr) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "TTF_OpenFont() failed: %s",
                            SDL_GetError());
                return;
            }
            applyFontStyle(font, false, false);
            overlay.fonts[SlotRegular] = font;
        }

        // The old surface and layout are dropped even when the overlay is disabled or empty, so
        // the renderer then finds no surface.
        SDL_FreeSurface(overlay.surface.exchange(nullptr));
        overlay.layout = {};

        if (overlay.enabled.load() && overlay.text[0] != '\0') {
            char text[kOverlayTextSize];
            // A stack snapshot, since overlayText hands out the buffer without the lock.
            SDL_strlcpy(text, overlay.text, sizeof(text));
            rebuildSurface(type, text);
        }
    }

    // The notification comes after the overlay lock is released. It is sent even when no surface
    // was built, so the renderer can clear it.
    std::shared_lock guard(m_RendererLock);
    if (m_Renderer != nullptr) {
        m_Renderer->notifyOverlayUpdated(type);
    }
}

// Tries each render mode in turn until one yields a surface. A wrap width of 0 breaks only at
// newlines, which the markup parser has already blanked. Shaded draws onto an opaque box of
// bgcolor. The caller frees the result.
SDL_Surface* OverlayManager::renderRun(OverlayType type, TTF_Font* font, const char* text)
{
    const OverlayState& overlay = m_Overlays[type];
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, overlay.color);
    if (surface == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Blended渲染失败，尝试Blended Wrapped渲染");
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text, overlay.color, 0);
    }
    if (surface == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Blended Wrapped渲染失败，尝试Shaded渲染");
        surface = TTF_RenderUTF8_Shaded(font, text, overlay.color, overlay.bgcolor);
    }
    if (surface == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Shaded渲染失败，使用Solid渲染作为后备");
        surface = TTF_RenderUTF8_Solid(font, text, overlay.color);
    }
    if (surface == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "所有文本渲染方法都失败了: %s", SDL_GetError());
    }
    return surface;
}

// Runs with the overlay's lock held by refreshOverlay.
void OverlayManager::rebuildSurface(OverlayType type, const char* text)
{
    OverlayState& overlay = m_Overlays[type];
    overlay.layout = {};
    const std::vector<TextSegment> segments = parseMarkup(text);

    // Each segment's font, opened once for measuring and drawing.
    std::vector<SegmentFont> fonts;
    fonts.reserve(segments.size());
    for (const TextSegment& segment : segments) {
        fonts.push_back(fontForSegment(type, segment));
    }
    auto closeOwnedFonts = [&] {
        for (const SegmentFont& font : fonts) {
            if (font.owned) {
                closeFont(font.font);
            }
        }
    };

    // The text as runs of blanks and of other characters, each within one
    // segment. A line may break only before a run of other characters that
    // follows blanks, so a figure and its unit in another style stay
    // together.
    struct Run
    {
        TTF_Font* font;
        std::string text;
        bool blank;
        bool breakBefore;
        int width = 0;
    };
    std::vector<Run> runs;
    int maxAscent = 0;
    int maxDescent = 0;
    bool afterBlank = false;
    for (size_t i = 0; i < segments.size(); i++) {
        TTF_Font* font = fonts[i].font;
        // A segment whose font failed to open is dropped together with its text.
        if (font == nullptr) {
            continue;
        }
        // The line height uses the tallest font of all segments with a font, including those whose
        // runs all fail to measure.
        maxAscent = std::max(maxAscent, TTF_FontAscent(font));
        maxDescent = std::max(maxDescent, std::abs(TTF_FontDescent(font)));
        const std::string& segmentText = segments[i].text;
        size_t position = 0;
        while (position < segmentText.size()) {
            // Only the space character counts as blank; control characters were already turned
            // into spaces.
            const bool blank = segmentText[position] == ' ';
            size_t next = position;
            while (next < segmentText.size() && (segmentText[next] == ' ') == blank) {
                next++;
            }
            Run run{font, segmentText.substr(position, next - position), blank,
                    !blank && afterBlank && !runs.empty()};
            int height = 0;
            // A run that cannot be measured is dropped and leaves afterBlank unchanged.
            if (TTF_SizeUTF8(font, run.text.c_str(), &run.width, &height) == 0) {
                runs.push_back(std::move(run));
                afterBlank = blank;
            }
            position = next;
        }
    }
    // The surface was already freed by refreshOverlay, so the overlay is left with no surface.
    if (runs.empty() || maxAscent + maxDescent == 0) {
        closeOwnedFonts();
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "格式化文本渲染失败");
        return;
    }

    // Lines filled greedily: a word (the runs up to the next break) goes to
    // the next line when its ink would pass the wrap width. A word wider than
    // the whole width gets a line of its own.
    const int wrapWidth = overlay.wrapWidth.load();
    // The margins are subtracted on both sides. A limit of 0 keeps everything on one line.
    const int textWidthLimit = wrapWidth > 0 ? wrapWidth - 2 * kOverlayMargin : 0;
    std::vector<std::pair<size_t, size_t>> lines;  // [first, end) of runs
    std::vector<int> lineInk;
    size_t lineStart = 0;
    int lineWidth = 0;
    int inkWidth = 0;
    for (size_t i = 0; i < runs.size();) {
        // A word always takes its first run, even when that run is itself a break point.
        size_t wordEnd = i + 1;
        while (wordEnd < runs.size() && !runs[wordEnd].breakBefore) {
            wordEnd++;
        }
        int wordInk = 0;
        int wordWidth = 0;
        for (size_t j = i; j < wordEnd; j++) {
            wordWidth += runs[j].width;
            if (!runs[j].blank) {
                // Ink ends at the last non-blank run, so trailing blanks never push a word onto
                // the next line.
                wordInk = wordWidth;
            }
        }
        // i > lineStart means the first word on a line never moves on. Example: with limit 100,
        // lineWidth 80 (including the trailing blank) and word ink 30, 110 exceeds 100, so the
        // word starts a new line.
        if (textWidthLimit > 0 && i > lineStart && lineWidth + wordInk > textWidthLimit) {
            lines.emplace_back(lineStart, i);
            lineInk.push_back(inkWidth);
            lineStart = i;
            lineWidth = 0;
            inkWidth = 0;
        }
        if (wordInk > 0) {
            inkWidth = lineWidth + wordInk;
        }
        lineWidth += wordWidth;
        i = wordEnd;
    }
    lines.emplace_back(lineStart, runs.size());
    // Without wrapping, the single line keeps its full width, trailing blanks included.
    lineInk.push_back(textWidthLimit > 0 ? inkWidth : lineWidth);

    const int lineHeight = maxAscent + maxDescent;
    // lineInk always has at least one entry, from the push just above.
    const int widest = *std::max_element(lineInk.begin(), lineInk.end());
    // The minimum of 1 avoids a zero-width surface when every run is blank.
    SDL_Surface* result = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(widest, 1) + 2 * kOverlayMargin,
        lineHeight * static_cast<int>(lines.size()) + 2 * kOverlayMargin, 32,
        SDL_PIXELFORMAT_ARGB8888);
    if (result == nullptr) {
        closeOwnedFonts();
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "格式化文本渲染失败");
        return;
    }
    // The fill keeps bgcolor's alpha; the blended blits below draw onto it.
    SDL_FillRect(result, nullptr,
                 SDL_MapRGBA(result->format, overlay.bgcolor.r, overlay.bgcolor.g,
                             overlay.bgcolor.b, overlay.bgcolor.a));

    OverlayLayout layout{result->w, result->h, {}};
    for (size_t line = 0; line < lines.size(); line++) {
        const int top = kOverlayMargin + static_cast<int>(line) * lineHeight;
        int x = kOverlayMargin;
        std::string shown;
        for (size_t i = lines[line].first; i < lines[line].second; i++) {
            const Run& run = runs[i];
            shown += run.text;
            // Blanks only advance x; nothing is drawn for them.
            if (run.blank) {
                x += run.width;
                continue;
            }
            SDL_Surface* drawn = renderRun(type, run.font, run.text.c_str());
            if (drawn == nullptr) {
                // A run that fails to draw still takes its measured width, so later runs keep
                // their place.
                x += run.width;
                continue;
            }
            int y;
            switch (overlay.verticalAlignment) {
            case AlignTop: y = top; break;
            case AlignCenter: y = top + (lineHeight - drawn->h) / 2; break;
            // Baseline alignment: with maxAscent 30 and a font ascent of 20, the run is drawn 10
            // pixels lower, so mixed sizes share one baseline.
            default: y = top + maxAscent - TTF_FontAscent(run.font); break;
            }
            SDL_Rect destination = {x, y, drawn->w, drawn->h};
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(drawn, nullptr, result, &destination);
            x += run.width;
            SDL_FreeSurface(drawn);
        }
        // Each layout line keeps its blanks exactly as they were laid out.
        layout.lines.push_back(std::move(shown));
    }
    closeOwnedFonts();

    overlay.layout = std::move(layout);
    // exchange installs the new surface and frees whatever surface was there before.
    SDL_FreeSurface(overlay.surface.exchange(result));
}

}  // namespace Overlay
