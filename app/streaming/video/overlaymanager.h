// The two text overlays drawn over the video (performance statistics at the
// top, status notices at the bottom): their state, the small size/bold/italic
// markup, rendering into SDL surfaces with SDL_ttf, and the hand-off of each
// finished surface to the renderer that presents the video.
#pragma once

#include <QByteArray>

#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Overlay {

enum OverlayType : int { OverlayStats = 0, OverlayStatus = 1, OverlayMax = 2 };

enum VerticalAlignment : int {
    AlignTop = 0,
    AlignCenter = 1,
    AlignBaseline = 2  // any other value aligns on the baseline too
};

// What a presenting renderer offers the overlay manager.
class IOverlayRenderer
{
public:
    virtual ~IOverlayRenderer() = default;

    // The overlay's surface changed: take it with takeOverlaySurface(). Runs on
    // whichever thread refreshed the overlay.
    virtual void notifyOverlayUpdated(OverlayType type) = 0;
};

struct TextSegment
{
    std::string text;
    bool bold = false;
    bool italic = false;
    int fontSize = -1;      // -1: the overlay's base size
    bool relative = false;  // fontSize is an offset from the base size
};

// How an overlay's text was last laid out, in pixels of its surface.
struct OverlayLayout
{
    int width = 0;
    int height = 0;
    // The text of each line as drawn, without markup.
    std::vector<std::string> lines;
};

constexpr int kOverlayTextSize = 1024;  // including the terminator
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 128;
constexpr int kOverlayMargin = 4;

class OverlayManager
{
public:
    OverlayManager();
    ~OverlayManager();

    OverlayManager(const OverlayManager&) = delete;
    OverlayManager& operator=(const OverlayManager&) = delete;

    // Returns only after any notification of the previous renderer running on
    // another thread has returned, so the caller may delete that renderer next.
    void setRenderer(IOverlayRenderer* renderer);

    bool isOverlayEnabled(OverlayType type);
    void setOverlayEnabled(OverlayType type, bool enabled);

    // The overlay's 1024-byte text buffer. Producers that may run while another
    // thread refreshes the same overlay use setOverlayText() instead.
    char* overlayText(OverlayType type);

    // Copies `text` into the buffer (bounded, never splitting a UTF-8
    // sequence) under the overlay's lock.
    void setOverlayText(OverlayType type, const char* text);

    // The widest the overlay's surface may be, in pixels: its text wraps
    // between words to stay within it; 0 (the start) leaves it on one line.
    // Takes effect at the next refresh.
    void setWrapWidth(OverlayType type, int pixels);
    int wrapWidth(OverlayType type);

    void refreshOverlay(OverlayType type);

    // The layout of the surface the last refresh made; empty when it made
    // none.
    OverlayLayout layout(OverlayType type);

    // The caller owns the surface it receives; null when nothing new is ready.
    SDL_Surface* takeOverlaySurface(OverlayType type);

    static std::vector<TextSegment> parseMarkup(const char* text);

    // The point size a segment is drawn at (explicit sizes clamped to 8..128),
    // or -1 when it uses the overlay's cached base-size fonts.
    static int segmentPointSize(int baseSize, const TextSegment& segment);

    // The font cache and explicit-size fonts. refreshOverlay() calls these
    // under the overlay's lock; other callers must not race a refresh.
    TTF_Font* getCachedFont(OverlayType type, bool bold, bool italic);
    TTF_Font* openFontAtSize(OverlayType type, bool bold, bool italic, int pointSize);
    static void applyFontStyle(TTF_Font* font, bool bold, bool italic);

    // Test seam: the font data the manager read at construction.
    void replaceFontDataForTest(const QByteArray& data) { m_FontData = data; }

private:
    struct OverlayState
    {
        std::atomic<bool> enabled{false};
        int fontSize = 0;
        SDL_Color color{};
        SDL_Color bgcolor{};
        char text[kOverlayTextSize]{};
        int verticalAlignment = AlignTop;
        std::atomic<int> wrapWidth{0};
        OverlayLayout layout;
        TTF_Font* fonts[4]{};  // regular, bold, italic, bold italic
        std::atomic<SDL_Surface*> surface{nullptr};

        // Serialises refreshes of this overlay from different threads: the
        // text copy, the font cache and the rebuild.
        std::mutex lock;
    };

    struct SegmentFont
    {
        TTF_Font* font = nullptr;
        bool owned = false;  // opened for this segment's size; close after use
    };

    SegmentFont fontForSegment(OverlayType type, const TextSegment& segment);
    TTF_Font* openFont(int pointSize);
    void closeFont(TTF_Font* font);
    void rebuildSurface(OverlayType type, const char* text);
    SDL_Surface* renderRun(OverlayType type, TTF_Font* font, const char* text);

    OverlayState m_Overlays[OverlayMax];

    // Notification runs under the shared side, setRenderer() takes the
    // exclusive side, so a detached renderer is never notified again.
    std::shared_mutex m_RendererLock;
    IOverlayRenderer* m_Renderer = nullptr;

    QByteArray m_FontData;
    bool m_TtfInitialized = false;

    // FreeType's library object is shared by every font; opening and closing
    // faces on two threads at once must not overlap.
    std::mutex m_FontLibraryLock;
};

}  // namespace Overlay
