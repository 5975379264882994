// The stream window's subclass for pen input (Windows only): the window's
// messages go to the owner first, and the owner consumes the pen's. The
// subclassing functions come from comctl32, loaded once at run time.
//
// The context outlives whichever of the two ends comes first: a detach while
// the window lives removes the subclass and frees the context; a window
// destroyed first removes the subclass itself, and the later detach frees
// the context; a detach whose removal fails leaves the freeing to the
// window's end. Exactly one of them frees it.
#pragma once

#include <cstdint>

struct PenSubclassContext;

// True when the message was consumed.
using PenMessageHandler = bool (*)(void* owner, unsigned int message, uintptr_t wParam);

enum class PenSubclassResult {
    Attached,
    ApisMissing,  // comctl32 or one of its subclass functions is missing
    NoContext,    // the context could not be allocated
    SubclassFailed,
};

// window is the HWND; *context is set only when attached.
PenSubclassResult attachPenSubclass(void* window, void* owner, PenMessageHandler handler,
                                    PenSubclassContext** context);
// The window received its last message and the subclass removed itself.
bool penSubclassWindowGone(const PenSubclassContext* context);
// Detaches the owner and removes the subclass from window (null: it was
// never attached there). False when the removal failed: the context is then
// freed when the window ends.
bool detachPenSubclass(PenSubclassContext* context, void* window);

// Contexts made and freed since the start, for tests (wine has no
// AddressSanitizer to catch a double free).
struct PenSubclassCounts
{
    long created;
    long freed;
};
PenSubclassCounts penSubclassCounts();
