// Overlays refreshed from several threads at once, built under
// ThreadSanitizer and AddressSanitizer: concurrent refreshes of one overlay,
// surfaces taken while they are rebuilt, and renderers detached and deleted
// while another thread notifies them.
#include "streaming/video/overlaymanager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace Overlay;

namespace {

class CountingRenderer : public IOverlayRenderer
{
public:
    void notifyOverlayUpdated(OverlayType) override { notifications.fetch_add(1); }
    std::atomic<int> notifications{0};
};

// Keeps plain state so that a notification reaching a deleted renderer is a
// use after free (AddressSanitizer) or an unordered access (ThreadSanitizer).
class FragileRenderer : public IOverlayRenderer
{
public:
    void notifyOverlayUpdated(OverlayType type) override { lastType = type, notifications++; }
    int lastType = -1;
    int notifications = 0;
};

constexpr int kRounds = 150;

} // namespace

TEST(OverlayRace, TwoRefreshersAndATaker)
{
    OverlayManager manager;
    CountingRenderer renderer;
    manager.setRenderer(&renderer);
    manager.setOverlayEnabled(OverlayStats, true);

    std::atomic<bool> done{false};
    auto refresher = [&](const char* prefix) {
        for (int i = 0; i < kRounds; i++) {
            const std::string text =
                std::string(prefix) + "{+" + std::to_string(i % 12) + "}" + std::to_string(i) + " **fps** *ms*";
            manager.setOverlayText(OverlayStats, text.c_str());
            manager.refreshOverlay(OverlayStats);
        }
    };
    int taken = 0;
    std::thread taker([&] {
        while (!done.load()) {
            if (SDL_Surface* surface = manager.takeOverlaySurface(OverlayStats)) {
                // Touch the pixels: the surface must be wholly ours.
                SDL_FillRect(surface, nullptr, 0);
                SDL_FreeSurface(surface);
                taken++;
            }
        }
    });
    std::thread first(refresher, "decoder ");
    std::thread second(refresher, "toggle ");
    first.join();
    second.join();
    done = true;
    taker.join();

    EXPECT_EQ(renderer.notifications.load(), 2 * kRounds);
    EXPECT_GT(taken, 0);
    SDL_FreeSurface(manager.takeOverlaySurface(OverlayStats));
}

TEST(OverlayRace, RenderersDeletedRightAfterDetach)
{
    OverlayManager manager;
    manager.setOverlayEnabled(OverlayStatus, true);
    manager.setOverlayText(OverlayStatus, "Poor connection to PC");

    std::atomic<bool> done{false};
    std::thread status([&] {
        while (!done.load()) {
            manager.refreshOverlay(OverlayStatus);
        }
    });
    for (int i = 0; i < kRounds; i++) {
        auto* renderer = new FragileRenderer;
        manager.setRenderer(renderer);
        std::this_thread::yield();
        manager.setRenderer(nullptr);
        delete renderer; // what the decoder does right after detaching it
    }
    done = true;
    status.join();
    SDL_FreeSurface(manager.takeOverlaySurface(OverlayStatus));
}
