// The pen window subclass on a plain Win32 window: its procedure sees the
// window's messages first and consumes what the owner takes, and its context
// is freed exactly once whichever of the detach and the window's end comes
// first (counted: there is no AddressSanitizer under wine).
#include "streaming/input/pensubclass.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kPlainMessage = WM_USER + 1;

// Messages that reached the window's own procedure.
std::vector<UINT> s_WindowSaw;

LRESULT CALLBACK plainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_POINTERDOWN || message == kPlainMessage) {
        s_WindowSaw.push_back(message);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND makeWindow()
{
    static const bool registered = [] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = plainWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"PenSubclassTest";
        return RegisterClassW(&windowClass) != 0;
    }();
    EXPECT_TRUE(registered);
    s_WindowSaw.clear();
    // Message-only: the wine runner has no display, and nothing here is drawn.
    return CreateWindowExW(0, L"PenSubclassTest", L"pen", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// Takes every pointer-down; records what it was shown.
struct Owner {
    std::vector<UINT> saw;
    std::vector<uintptr_t> wParams;
};

bool takePointerDowns(void* owner, unsigned int message, uintptr_t wParam)
{
    auto* self = static_cast<Owner*>(owner);
    if (message == WM_POINTERDOWN || message == kPlainMessage) {
        self->saw.push_back(message);
        self->wParams.push_back(wParam);
    }
    return message == WM_POINTERDOWN;
}

// A fresh window with the subclass attached for an owner.
struct Attached {
    Attached()
    {
        EXPECT_TRUE(window != nullptr);
        EXPECT_TRUE(attachPenSubclass(window, &owner, takePointerDowns, &context) == PenSubclassResult::Attached);
    }
    HWND window = makeWindow();
    Owner owner;
    PenSubclassContext* context = nullptr;
};

TEST(PenSubclass, ProcedureConsumesWhatTheOwnerTakesAndPassesTheRestOn)
{
    Attached attached;
    auto& [window, owner, context] = attached;

    EXPECT_EQ(SendMessageW(window, WM_POINTERDOWN, 0x10007, 0), 0);
    SendMessageW(window, kPlainMessage, 3, 0);
    EXPECT_TRUE((owner.saw == std::vector<UINT>{WM_POINTERDOWN, kPlainMessage}));
    EXPECT_TRUE((owner.wParams == std::vector<uintptr_t>{0x10007, 3}));
    EXPECT_TRUE((s_WindowSaw == std::vector<UINT>{kPlainMessage}));

    EXPECT_TRUE(detachPenSubclass(context, window));
    DestroyWindow(window);
}

TEST(PenSubclass, DetachWhileTheWindowLivesFreesTheContextAtOnce)
{
    const PenSubclassCounts before = penSubclassCounts();
    Attached attached;
    auto& [window, owner, context] = attached;
    EXPECT_EQ(penSubclassCounts().created, before.created + 1);

    EXPECT_TRUE(detachPenSubclass(context, window));
    EXPECT_EQ(penSubclassCounts().freed, before.freed + 1);
    // The subclass is gone: the window handles its pointer messages itself.
    SendMessageW(window, WM_POINTERDOWN, 1, 0);
    EXPECT_TRUE(owner.saw.empty());
    EXPECT_TRUE((s_WindowSaw == std::vector<UINT>{WM_POINTERDOWN}));

    DestroyWindow(window);
    EXPECT_EQ(penSubclassCounts().freed, before.freed + 1);
}

TEST(PenSubclass, WindowDestroyedFirstRemovesTheSubclassAndTheLaterDetachFreesOnce)
{
    const PenSubclassCounts before = penSubclassCounts();
    Attached attached;
    auto& [window, owner, context] = attached;

    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_TRUE(penSubclassWindowGone(context));
    // The window's end leaves the context to the owner's detach.
    EXPECT_EQ(penSubclassCounts().freed, before.freed);

    EXPECT_TRUE(detachPenSubclass(context, window));
    EXPECT_EQ(penSubclassCounts().created, before.created + 1);
    EXPECT_EQ(penSubclassCounts().freed, before.freed + 1);
}

} // namespace
