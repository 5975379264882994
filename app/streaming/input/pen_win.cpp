// The Windows side of pen input: the window subclass of the pen step of
// setWindow and the system's pointer queries.
#include "streaming/input/input.h"
#include "streaming/input/penpointer.h"
#include "streaming/input/pensubclass.h"
#include "streaming/input/touchsupport.h"

#include <windows.h>

// These checks tie the header's own message, flag and mask values, which are declared without
// Windows headers, to the SDK's; any mismatch stops the build instead of letting pen messages be
// misread.
static_assert(kWmPointerUpdate == WM_POINTERUPDATE && kWmPointerDown == WM_POINTERDOWN &&
              kWmPointerUp == WM_POINTERUP && kWmPointerEnter == WM_POINTERENTER &&
              kWmPointerLeave == WM_POINTERLEAVE &&
              kWmPointerCaptureChanged == WM_POINTERCAPTURECHANGED);
static_assert(kPointerTypePen == PT_PEN && kPointerFlagInContact == POINTER_FLAG_INCONTACT &&
              kPointerFlagCanceled == POINTER_FLAG_CANCELED);
static_assert(kPenFlagBarrel == PEN_FLAG_BARREL && kPenFlagInverted == PEN_FLAG_INVERTED &&
              kPenFlagEraser == PEN_FLAG_ERASER && kPenMaskPressure == PEN_MASK_PRESSURE &&
              kPenMaskTiltX == PEN_MASK_TILT_X && kPenMaskTiltY == PEN_MASK_TILT_Y);
// Pointer messages carry POINTER_FLAG_NEW in the high word of wParam, so the header's value is the
// SDK flag shifted left by 16.
static_assert(kPointerWParamNew == uintptr_t(POINTER_FLAG_NEW) << 16);

namespace {

// The handler given to attachPenSubclass: owner is the StreamInputHandler passed there as this,
// and the result is whether handlePenPointerMessage consumed the message.
bool forwardPointerMessage(void* owner, unsigned int message, uintptr_t wParam)
{
    return static_cast<StreamInputHandler*>(owner)->handlePenPointerMessage(message, wParam);
}

// Copies into the Windows-free sample only the fields the pen rules of penpointer.cpp read, so
// those rules never see POINTER_PEN_INFO.
PenPointerSample sampleOf(const POINTER_PEN_INFO& info)
{
    PenPointerSample sample;
    sample.pointerFlags = info.pointerInfo.pointerFlags;
    sample.screenX = info.pointerInfo.ptPixelLocation.x;
    sample.screenY = info.pointerInfo.ptPixelLocation.y;
    sample.time = info.pointerInfo.dwTime;
    sample.historyCount = info.pointerInfo.historyCount;
    sample.penFlags = info.penFlags;
    sample.penMask = info.penMask;
    sample.pressure = info.pressure;
    sample.tiltX = info.tiltX;
    sample.tiltY = info.tiltY;
    return sample;
}

bool systemPointerType(uint32_t pointerId, uint32_t* type)
{
    // PT_POINTER is only an initial value; when GetPointerType fails, *type is left as the caller
    // had it.
    POINTER_INPUT_TYPE pointerType = PT_POINTER;
    if (!GetPointerType(pointerId, &pointerType)) {
        return false;
    }
    *type = static_cast<uint32_t>(pointerType);
    return true;
}

bool systemPenInfo(uint32_t pointerId, PenPointerSample* sample)
{
    POINTER_PEN_INFO info = {};
    if (!GetPointerPenInfo(pointerId, &info)) {
        return false;
    }
    *sample = sampleOf(info);
    return true;
}

bool systemPenInfoHistory(uint32_t pointerId, PenPointerSample* entries, uint32_t* count)
{
    // On the stack: nothing is allocated per message.
    POINTER_PEN_INFO history[kPenHistoryCapacity] = {};
    // Caps the caller's room at the stack array's size, so a larger *count cannot overrun it; for
    // example, a room of 200 becomes 128.
    const uint32_t room = *count < kPenHistoryCapacity ? *count : kPenHistoryCapacity;
    UINT32 available = room;
    if (!GetPointerPenInfoHistory(pointerId, &available, history)) {
        return false;
    }
    // Only as many entries are copied as both fit and exist, yet *count returns the system's own
    // figure, so a caller can tell when the history held more than it received.
    const uint32_t filled = available < room ? available : room;
    for (uint32_t i = 0; i < filled; i++) {
        entries[i] = sampleOf(history[i]);
    }
    *count = available;
    return true;
}

bool systemClientSize(void* window, int* width, int* height)
{
    RECT rect;
    // The client rectangle is measured in client coordinates, so its size is right minus left and
    // bottom minus top.
    if (!GetClientRect(static_cast<HWND>(window), &rect)) {
        return false;
    }
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return true;
}

bool systemScreenToClient(void* window, int* x, int* y)
{
    // The conversion happens in place; on failure *x and *y keep their screen values.
    POINT point = {*x, *y};
    if (!ScreenToClient(static_cast<HWND>(window), &point)) {
        return false;
    }
    *x = point.x;
    *y = point.y;
    return true;
}

uint32_t systemTickCount()
{
    // The same millisecond tick count as each sample's time, which is what selectPenHistorySamples
    // compares them against.
    return GetTickCount();
}

}  // namespace

const PenPointerQueries kSystemPenPointerQueries = {
    systemPointerType, systemPenInfo,        systemPenInfoHistory,
    systemClientSize,  systemScreenToClient, systemTickCount,
};

void StreamInputHandler::attachPenInput()
{
    HWND window = static_cast<HWND>(windowsHandleOf(m_Window));
    // Without an HWND there is nothing to subclass, and the pen state is left untouched.
    if (window == nullptr) {
        return;
    }
    // Already subclassed on this same window, and that window has not received its last message:
    // keeping the attachment avoids a second subclass and context.
    if (m_Pen.penSubclassed && m_Pen.penHwnd == window && m_Pen.penSubclassContext != nullptr &&
        !penSubclassWindowGone(m_Pen.penSubclassContext)) {
        return;
    }
    // Reached when there is no live attachment, or it belongs to another window or a destroyed
    // one; detachPenInput runs before a new context is made.
    detachPenInput(true);

    PenSubclassContext* context = nullptr;
    // The context is filled in only on Attached; each failure logs and returns, leaving m_Pen
    // without a subclass.
    switch (attachPenSubclass(window, this, forwardPointerMessage, &context)) {
    case PenSubclassResult::Attached: break;
    case PenSubclassResult::ApisMissing:
        SDL_LogWarn(SDL_LOG_CATEGORY_INPUT,
                    "Windows pen input unavailable: window subclass APIs not found");
        return;
    case PenSubclassResult::NoContext:
        SDL_LogWarn(SDL_LOG_CATEGORY_INPUT,
                    "Windows pen input unavailable: failed to allocate subclass context");
        return;
    case PenSubclassResult::SubclassFailed:
        SDL_LogWarn(SDL_LOG_CATEGORY_INPUT,
                    "Windows pen input unavailable: SetWindowSubclass() failed");
        return;
    }
    // Recorded so a later attachPenInput can recognise the same window and removePenSubclass knows
    // where to remove the subclass.
    m_Pen.penHwnd = window;
    m_Pen.penSubclassContext = context;
    m_Pen.penSubclassed = true;
}

void StreamInputHandler::removePenSubclass()
{
    if (m_Pen.penSubclassContext == nullptr) {
        return;
    }
    // A null window tells detachPenSubclass the subclass was never set; on false the context stays
    // alive and is freed at the window's WM_NCDESTROY.
    if (!detachPenSubclass(m_Pen.penSubclassContext,
                           m_Pen.penSubclassed ? m_Pen.penHwnd : nullptr)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_INPUT, "Windows pen input: failed to remove window subclass");
    }
}
