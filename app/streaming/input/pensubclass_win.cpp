/*
 * Subclasses a window through comctl32 so that each message is offered to an owner's handler
 * before the default processing, and decides which side frees the shared context.
 * attachPenSubclass allocates the context and installs it as the subclass data. detachPenSubclass
 * clears the owner under the context's mutex, so no handler call can start after it returns, then
 * removes the subclass and frees the context. If removal fails, it marks the context for the
 * window procedure to free at WM_NCDESTROY. The windowGone flag, set at WM_NCDESTROY, lets a later
 * detach skip the removal and just free the context.
 */
#include "platform/windowsubclass.h"
#include "streaming/input/pensubclass.h"

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <mutex>
#include <new>

// Shared between the window's message procedure and whoever detaches; it is reached only through
// the subclass data and the pointer attachPenSubclass hands out.
struct PenSubclassContext
{
    std::mutex lock;  // guards owner against a detach
    void* owner = nullptr;
    PenMessageHandler handler = nullptr;
    // Set only by a detach whose removal failed; it hands the freeing to WM_NCDESTROY.
    std::atomic<bool> freeOnDestroy{false};
    // Set at WM_NCDESTROY, once the subclass has removed itself from the window.
    std::atomic<bool> windowGone{false};
};

namespace {

// "CVPN", most significant byte first.
constexpr UINT_PTR kSubclassId =
    (UINT_PTR('C') << 24) | (UINT_PTR('V') << 16) | (UINT_PTR('P') << 8) | UINT_PTR('N');

// Incremented once per allocation and once per free; after every context has ended the two counts
// match.
std::atomic<long> s_Created{0};
std::atomic<long> s_Freed{0};

PenSubclassContext* newContext(void* owner, PenMessageHandler handler)
{
    // With nothrow, a failed allocation becomes NoContext instead of an exception.
    auto* context = new (std::nothrow) PenSubclassContext;
    if (context != nullptr) {
        context->owner = owner;
        context->handler = handler;
        s_Created++;
    }
    return context;
}

void freeContext(PenSubclassContext* context)
{
    delete context;
    s_Freed++;
}

LRESULT CALLBACK penWindowSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data)
{
    auto* context = reinterpret_cast<PenSubclassContext*>(data);
    const WindowSubclassApis& apis = windowSubclassApis();
    if (context == nullptr) {
        return apis.defProc(window, message, wParam, lParam);
    }

    bool consumed = false;
    {
        // The lock is held through the handler call, so a detach clearing owner waits for a call
        // in progress, and owner is never used after the detach has cleared it.
        std::lock_guard<std::mutex> guard(context->lock);
        if (context->owner != nullptr) {
            consumed = context->handler(context->owner, message, wParam);
        }
    }
    // A consumed message returns 0 and never reaches the default procedure.
    if (consumed) {
        return 0;
    }

    if (message != WM_NCDESTROY) {
        return apis.defProc(window, message, wParam, lParam);
    }
    // The window's last message: the subclass goes with it, and a context
    // whose owner could not remove it is freed here.
    context->windowGone.store(true, std::memory_order_release);
    if (apis.remove != nullptr) {
        apis.remove(window, penWindowSubclassProc, id);
    }
    // The context is used no further after this call, so freeing it afterwards is the last touch.
    const LRESULT result = apis.defProc(window, message, wParam, lParam);
    // Set only when a detach already ran and failed to remove the subclass. Otherwise the owner's
    // later detach sees windowGone and frees the context itself.
    if (context->freeOnDestroy.load(std::memory_order_acquire)) {
        freeContext(context);
    }
    return result;
}

}  // namespace

PenSubclassResult attachPenSubclass(void* window, void* owner, PenMessageHandler handler,
                                    PenSubclassContext** context)
{
    const WindowSubclassApis& apis = windowSubclassApis();
    // Nothing is allocated when windowSubclassApis reports its functions incomplete.
    if (!apis.complete()) {
        return PenSubclassResult::ApisMissing;
    }
    PenSubclassContext* created = newContext(owner, handler);
    if (created == nullptr) {
        return PenSubclassResult::NoContext;
    }
    if (!apis.set(static_cast<HWND>(window), penWindowSubclassProc, kSubclassId,
                  reinterpret_cast<DWORD_PTR>(created))) {
        // On a failed SetWindowSubclass the context is freed at once and *context is left unset.
        freeContext(created);
        return PenSubclassResult::SubclassFailed;
    }
    *context = created;
    return PenSubclassResult::Attached;
}

bool penSubclassWindowGone(const PenSubclassContext* context)
{
    return context->windowGone.load(std::memory_order_acquire);
}

bool detachPenSubclass(PenSubclassContext* context, void* window)
{
    {
        std::lock_guard<std::mutex> guard(context->lock);
        // Cleared first, under the lock, so the window procedure stops calling the handler before
        // the subclass is removed.
        context->owner = nullptr;
    }
    const auto hwnd = static_cast<HWND>(window);
    // Removal is skipped when the window has ended, when the subclass was never set there (null),
    // or when the handle no longer names a window; in each of these cases freeing at once is
    // enough.
    const bool needsRemoval =
        !context->windowGone.load(std::memory_order_acquire) && hwnd != nullptr && IsWindow(hwnd);
    const WindowSubclassApis::RemoveFn remove = windowSubclassApis().remove;
    // Needing removal but having no remove function, or a failed removal, falls through to freeing
    // at the window's end.
    if (!needsRemoval || (remove != nullptr && remove(hwnd, penWindowSubclassProc, kSubclassId))) {
        freeContext(context);
        return true;
    }
    context->freeOnDestroy.store(true, std::memory_order_release);
    return false;
}

PenSubclassCounts penSubclassCounts()
{
    return {s_Created.load(), s_Freed.load()};
}
