// Pen input from the stream window's pointer messages. The messages only
// exist on Windows, where the window subclass (pen_win.cpp) hands them over;
// what is sent for them is decided here, over the pointer queries.
#include "streaming/input/input.h"
#include "streaming/input/penpointer.h"

#include <zrcore.h>

#include <algorithm>

namespace {

// Minimum gap, in milliseconds, between two pen-history statistics log lines.
constexpr Uint32 kPenStatsLogIntervalMs = 5000;

// Only these messages go through the pen path; any other message is returned to the caller
// unhandled.
bool isPointerMessage(unsigned int message)
{
    switch (message) {
    case kWmPointerUpdate:
    case kWmPointerDown:
    case kWmPointerUp:
    case kWmPointerEnter:
    case kWmPointerLeave:
    case kWmPointerCaptureChanged: return true;
    default: return false;
    }
}

// These messages end the pointer's contact or its tracking. Such a message is still treated as the
// active pen's even when its type or info can no longer be queried.
bool endsPointer(unsigned int message)
{
    return message == kWmPointerUp || message == kWmPointerLeave ||
           message == kWmPointerCaptureChanged;
}

bool hostTakesPen()
{
    return (ZrGetHostFeatureFlags() & HOST_FEATURE_PEN_TOUCH) != 0;
}

}  // namespace

// With no host pen support there is nothing to cancel, so the call counts as a success. A failed
// send leaves penCancelPending set, and handlePenPointerMessage retries it before sending anything
// else.
bool StreamInputHandler::cancelPenInput()
{
    if (!hostTakesPen()) {
        m_Pen.penCancelPending = false;
        return true;
    }
    if (penEventSender()(TOUCH_EVENT_CANCEL_ALL, PEN_TOOL_NONE, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                         PEN_ROTATION_UNKNOWN, PEN_TILT_UNKNOWN) != 0) {
        m_Pen.penCancelPending = true;
        return false;
    }
    m_Pen.penCancelPending = false;
    m_Pen.hasLastPenState = false;
    return true;
}

void StreamInputHandler::resetPenState(bool keepSuppressed)
{
    // The id is taken before the fields are cleared: the active pen's id, otherwise the
    // pass-through id (-1 when there is none). With keepSuppressed, later messages for that
    // pointer are dropped until a new contact starts.
    const int32_t id = m_Pen.penActive ? static_cast<int32_t>(m_Pen.activePenPointerId)
                                       : m_Pen.passThroughPointerId;
    if (m_Pen.penActive || m_Pen.passThroughPointerId != -1 || m_Pen.penCancelPending) {
        cancelPenInput();
    }
    m_Pen.activePenPointerId = 0;
    m_Pen.passThroughPointerId = -1;
    m_Pen.penActive = false;
    m_Pen.hasLastPenState = false;
    m_Pen.suppressedPointerId = keepSuppressed && id != -1 ? id : -1;
}

void StreamInputHandler::detachPenInput(bool keepSuppressed)
{
    resetPenState(keepSuppressed);
    removePenSubclass();
    m_Pen.penHwnd = nullptr;
    m_Pen.penSubclassContext = nullptr;
    m_Pen.penSubclassed = false;
}

void StreamInputHandler::setPenWindow(void* nativeWindow)
{
    m_Pen.penHwnd = nativeWindow;
}

// Returns true when the message is consumed here and false when SDL should see it.
bool StreamInputHandler::handlePenPointerMessage(unsigned int message, uintptr_t wParam)
{
    if (m_Window == nullptr || m_Pen.penHwnd == nullptr || !hostTakesPen() ||
        !isPointerMessage(message)) {
        return false;
    }
    // The pointer id is the low 16 bits of wParam.
    const uint32_t id = static_cast<uint32_t>(wParam & 0xFFFF);
    const auto signedId = static_cast<int32_t>(id);
    const bool ending = endsPointer(message);
    // SDL gets the pointer's messages until it leaves.
    auto passThrough = [&] {
        m_Pen.penActive = false;
        m_Pen.activePenPointerId = 0;
        m_Pen.passThroughPointerId = signedId;
        m_Pen.hasLastPenState = false;
        return false;
    };
    const bool isActivePen = m_Pen.penActive && id == m_Pen.activePenPointerId;
    const PenPointerQueries& queries = penPointerQueries();

    const bool focused = (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_INPUT_FOCUS) != 0;

    // Nothing of a pen may reach the host before the host let go of the
    // last stroke.
    if (m_Pen.penCancelPending && !cancelPenInput()) {
        return true;
    }

    if (signedId == m_Pen.suppressedPointerId) {
        // A new contact (a down, or the new-pointer bit) lifts the suppression and is processed
        // normally. Any other message for the suppressed pointer is swallowed, and an ending
        // message also clears the suppression.
        if (message == kWmPointerDown || (wParam & kPointerWParamNew)) {
            m_Pen.suppressedPointerId = -1;
        }
        else {
            if (ending) {
                m_Pen.suppressedPointerId = -1;
            }
            return true;
        }
    }

    if (signedId == m_Pen.passThroughPointerId) {
        if (message == kWmPointerLeave || message == kWmPointerCaptureChanged) {
            m_Pen.passThroughPointerId = -1;
        }
        // While the window is unfocused, a pass-through pointer's messages are swallowed; while
        // focused, they go to SDL.
        return !focused;
    }

    uint32_t type = 0;
    // An ending message for the active pen counts as pen input even if the type query fails.
    const bool isPen =
        (queries.pointerType(id, &type) && type == kPointerTypePen) || (ending && isActivePen);
    if (!isPen) {
        // A non-pen pointer reusing the active pen's id is handed to SDL, which also ends pen
        // tracking here.
        return isActivePen ? passThrough() : false;
    }

    if (!focused) {
        // Without focus, a down is handed to SDL and every other pen message is dropped.
        return message == kWmPointerDown ? passThrough() : true;
    }

    // A different pen arriving cancels the one the host has in progress.
    if (m_Pen.penActive && id != m_Pen.activePenPointerId) {
        resetPenState(false);
    }

    PenPointerSample sample;
    if (!queries.penInfo(id, &sample)) {
        // Without a sample, a pointer that is still live goes to SDL. An ending message for the
        // active pen cancels it on the host and is consumed.
        if (!ending) {
            return passThrough();
        }
        if (m_Pen.penActive && id == m_Pen.activePenPointerId) {
            resetPenState(false);
            return true;
        }
        return false;
    }
    const bool cancelled = (sample.pointerFlags & kPointerFlagCanceled) != 0;

    // Ends the pen on the host after a failure that leaves no usable sample.
    auto cancelActivePen = [&] {
        cancelPenInput();
        m_Pen.activePenPointerId = 0;
        m_Pen.penActive = false;
        m_Pen.passThroughPointerId = -1;
        m_Pen.suppressedPointerId = -1;
        m_Pen.hasLastPenState = false;
        return true;
    };

    PenSampleContext context;
    int clientWidth = 0;
    int clientHeight = 0;
    if (queries.clientSize(m_Pen.penHwnd, &clientWidth, &clientHeight)) {
        context.rect = videoRectangle(clientWidth, clientHeight, m_StreamWidth, m_StreamHeight);
    }
    // With no client size, or an empty video area, positions cannot be mapped. Live pointers then
    // go to SDL; ending or cancelled ones close out the active pen.
    if (context.rect.w <= 0 || context.rect.h <= 0) {
        if (!ending && !cancelled) {
            return passThrough();
        }
        return m_Pen.penActive && id == m_Pen.activePenPointerId ? cancelActivePen() : false;
    }
    context.message = message;

    m_Pen.activePenPointerId = id;
    m_Pen.penActive = true;

    bool sent = true;
    // Coalesced history is replayed up to kPenHistoryCapacity entries. selectPenHistorySamples
    // picks which entries to send from their times, their state bits, the current tick and the
    // last state sent. Replay stops at the first failed send, and replayed counts only the samples
    // that were sent.
    if (message == kWmPointerUpdate && sample.historyCount > 1) {
        const uint32_t room = std::min(sample.historyCount, kPenHistoryCapacity);
        PenPointerSample history[kPenHistoryCapacity];
        uint32_t returned = room;
        const uint32_t entries =
            queries.penInfoHistory(id, history, &returned) ? std::min(returned, room) : 0;
        if (entries > 0) {
            uint32_t times[kPenHistoryCapacity];
            uint32_t states[kPenHistoryCapacity];
            for (uint32_t i = 0; i < entries; i++) {
                times[i] = history[i].time;
                states[i] = penStateBits(history[i]);
            }
            const PenHistorySelection selection =
                selectPenHistorySamples(times, states, entries, queries.tickCount(),
                                        m_Pen.hasLastPenState, m_Pen.lastPenState);
            uint32_t replayed = 0;
            for (uint32_t i = 0; i < selection.count && sent; i++) {
                sent = sendPenSample(context, history[selection.indices[i]]);
                replayed += sent ? 1 : 0;
            }
            logPenHistoryStats(sample.historyCount, replayed);
        }
        else {
            sent = sendPenSample(context, sample);
            logPenHistoryStats(sample.historyCount, sent ? 1 : 0);
        }
    }
    else {
        sent = sendPenSample(context, sample);
    }

    if (!sent) {
        // When the sender rejects an event, the pointer's remaining messages are suppressed. If
        // this message already ends the pointer, there is nothing left to suppress, so the
        // suppression is lifted.
        if (context.queueRejected) {
            SDL_LogWarn(SDL_LOG_CATEGORY_INPUT,
                        "Windows pen input queue rejected an event; cancelling pointer %u", id);
            resetPenState(true);
            if (ending || cancelled) {
                m_Pen.suppressedPointerId = -1;
            }
            return true;
        }
        // A failed screen-to-client conversion hands a live pointer to SDL and cancels one that is
        // ending.
        if (!ending && !cancelled) {
            return passThrough();
        }
        return cancelActivePen();
    }

    // Touch feedback visuals are turned off once, on the first pen event the host accepts.
    if (!m_Touch.touchFeedbackDisabled) {
        disableTouchFeedbackVisuals();
        m_Touch.touchFeedbackDisabled = true;
    }

    if (cancelled && !ending) {
        // A contact cancelled mid-stroke has its remaining messages dropped until a new down.
        m_Pen.suppressedPointerId = signedId;
        m_Pen.penActive = false;
        m_Pen.activePenPointerId = 0;
        return true;
    }
    // After an up the pen stays active: it hovers until it leaves.
    if (message == kWmPointerLeave || message == kWmPointerCaptureChanged || cancelled) {
        m_Pen.penActive = false;
        m_Pen.activePenPointerId = 0;
    }
    return true;
}

// Converts the screen position to client coordinates, clamps it to the video rectangle and
// normalises it to the 0 to 1 range. Example: with rect {0, 60, 1920, 1080}, client point (960,
// 600) gives x = 0.5 and y = 0.5. A failed conversion is flagged in context and nothing is sent.
bool StreamInputHandler::sendPenSample(PenSampleContext& context, const PenPointerSample& sample)
{
    int px = sample.screenX;
    int py = sample.screenY;
    if (!penPointerQueries().screenToClient(m_Pen.penHwnd, &px, &py)) {
        context.positionUnavailable = true;
        return false;
    }
    const SDL_Rect& rect = context.rect;
    px = std::clamp(px, rect.x, rect.x + rect.w);
    py = std::clamp(py, rect.y, rect.y + rect.h);
    const float x = static_cast<float>(px - rect.x) / static_cast<float>(rect.w);
    const float y = static_cast<float>(py - rect.y) / static_cast<float>(rect.h);

    const bool inContact = (sample.pointerFlags & kPointerFlagInContact) != 0;
    const uint8_t barrel = (sample.penFlags & kPenFlagBarrel) ? 1 : 0;
    uint8_t eventType;
    uint8_t buttons = 0;
    // The canceled flag overrides the message type. The barrel button is reported only with down,
    // up, move and hover events.
    if (sample.pointerFlags & kPointerFlagCanceled) {
        eventType = TOUCH_EVENT_CANCEL;
    }
    else {
        switch (context.message) {
        case kWmPointerDown:
            eventType = TOUCH_EVENT_DOWN;
            buttons = barrel;
            break;
        case kWmPointerUp:
            eventType = TOUCH_EVENT_UP;
            buttons = barrel;
            break;
        case kWmPointerLeave: eventType = TOUCH_EVENT_HOVER_LEAVE; break;
        case kWmPointerCaptureChanged: eventType = TOUCH_EVENT_CANCEL; break;
        default:
            eventType = inContact ? TOUCH_EVENT_MOVE : TOUCH_EVENT_HOVER;
            buttons = barrel;
            break;
        }
    }
    // Either the inverted or the eraser flag selects the eraser tool.
    const uint8_t tool =
        (sample.penFlags & (kPenFlagInverted | kPenFlagEraser)) ? PEN_TOOL_ERASER : PEN_TOOL_PEN;
    const PenTilt tilt = penTiltOf(sample);

    // A nonzero result means the event was rejected. lastPenState is updated only after a
    // successful send, so history selection compares against what the host actually received.
    if (penEventSender()(eventType, tool, buttons, x, y, penPressureOf(sample), 0.0f, 0.0f,
                         tilt.rotation, tilt.tilt) != 0) {
        context.queueRejected = true;
        return false;
    }
    m_Pen.lastPenState = penStateBits(sample);
    m_Pen.hasLastPenState = true;
    return true;
}

void StreamInputHandler::logPenHistoryStats(uint32_t available, uint32_t replayed)
{
    // Only updates that dropped samples are counted. For example, 6 available and 4 replayed adds
    // 2 to dropped.
    if (replayed >= available) {
        return;
    }
    m_Pen.penStatsUpdates++;
    m_Pen.penStatsAvailable += available;
    m_Pen.penStatsReplayed += replayed;
    m_Pen.penStatsDropped += available - replayed;
    m_Pen.penStatsMaxDepth = std::max(m_Pen.penStatsMaxDepth, available);
    const Uint32 now = SDL_GetTicks();
    // The first time, while penStatsLastLogTicks is 0, the line is logged at once; after that at
    // most once per interval. The counters restart after each log line.
    if (m_Pen.penStatsLastLogTicks != 0 &&
        now - m_Pen.penStatsLastLogTicks < kPenStatsLogIntervalMs) {
        return;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_INPUT,
                "Windows pen history: updates=%u available=%u replayed=%u dropped=%u maxDepth=%u",
                m_Pen.penStatsUpdates, m_Pen.penStatsAvailable, m_Pen.penStatsReplayed,
                m_Pen.penStatsDropped, m_Pen.penStatsMaxDepth);
    m_Pen.penStatsUpdates = 0;
    m_Pen.penStatsAvailable = 0;
    m_Pen.penStatsReplayed = 0;
    m_Pen.penStatsDropped = 0;
    m_Pen.penStatsMaxDepth = 0;
    m_Pen.penStatsLastLogTicks = now;
}
