/*
 * Turns pen samples into the values of pen events (state bits, tilt with its direction, pressure)
 * and picks which entries of a pointer history to replay. The query table and the event sender
 * live in atomics that start at the system's table and the core's ZrSendPenEvent; tests swap them,
 * and storing null restores the default. Release stores paired with acquire loads mean a reader
 * that sees a newly installed table also sees its contents. selectPenHistorySamples takes times
 * and state bits the caller has drawn from the samples, so it needs nothing of Windows.
 */
#include "streaming/input/penpointer.h"

#include <zrcore.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace {

std::atomic<const PenPointerQueries*> s_PenQueries{&kSystemPenPointerQueries};
std::atomic<PenEventSender> s_PenSender{ZrSendPenEvent};

// Rounds halves away from zero, as std::round does.
int roundedDegrees(double radians)
{
    // Converts radians to whole degrees; for example, 0.5236 rad gives 30.
    return static_cast<int>(std::round(radians * 180.0 / std::numbers::pi));
}

}  // namespace

const PenPointerQueries& penPointerQueries()
{
    return *s_PenQueries.load(std::memory_order_acquire);
}

void setPenPointerQueries(const PenPointerQueries* queries)
{
    s_PenQueries.store(queries != nullptr ? queries : &kSystemPenPointerQueries,
                       std::memory_order_release);
}

PenEventSender penEventSender()
{
    return s_PenSender.load(std::memory_order_acquire);
}

void setPenEventSender(PenEventSender sender)
{
    s_PenSender.store(sender != nullptr ? sender : ZrSendPenEvent, std::memory_order_release);
}

uint32_t penStateBits(const PenPointerSample& sample)
{
    // Inverted and eraser both map to the single eraser bit, so flipping the pen and pressing an
    // eraser button read as the same state.
    uint32_t state = 0;
    if (sample.pointerFlags & kPointerFlagInContact) {
        state |= kPenStateInContact;
    }
    if (sample.pointerFlags & kPointerFlagCanceled) {
        state |= kPenStateCancelled;
    }
    if (sample.penFlags & kPenFlagBarrel) {
        state |= kPenStateBarrel;
    }
    if (sample.penFlags & (kPenFlagInverted | kPenFlagEraser)) {
        state |= kPenStateEraser;
    }
    return state;
}

PenTilt penTiltOf(const PenPointerSample& sample)
{
    // Neither tilt axis is reported: both tilt and rotation are unknown rather than zero.
    if ((sample.penMask & (kPenMaskTiltX | kPenMaskTiltY)) == 0) {
        return {PEN_TILT_UNKNOWN, PEN_ROTATION_UNKNOWN};
    }
    // A missing axis counts as zero tilt on that axis, so one reported axis still yields a tilt.
    const int tx = (sample.penMask & kPenMaskTiltX) ? sample.tiltX : 0;
    const int ty = (sample.penMask & kPenMaskTiltY) ? sample.tiltY : 0;
    const double a = std::tan(tx * std::numbers::pi / 180.0);
    const double b = std::tan(ty * std::numbers::pi / 180.0);
    PenTilt result;
    // The lean from vertical is atan of the hypotenuse of the two tangents; for example, tiltX 45
    // and tiltY 45 give atan(1.414), 54.7, which rounds to 55, and tiltX 30 alone gives 30; the
    // clamp keeps the result within 0..90.
    result.tilt =
        static_cast<uint8_t>(std::clamp(roundedDegrees(std::atan(std::hypot(a, b))), 0, 90));
    result.rotation = PEN_ROTATION_UNKNOWN;
    // Straight up has no direction; lying flat on an axis makes the
    // tangent meaningless.
    if ((tx != 0 || ty != 0) && std::abs(tx) != 90 && std::abs(ty) != 90) {
        // The direction of the lean. For example, tiltX 30 with tiltY 0 gives atan2(-0.577, 0),
        // which is -90 degrees, becoming 270; tiltX -30 gives 90; tiltY 30 alone gives 0.
        double angle = std::atan2(-a, b);
        if (angle < 0) {
            angle += 2 * std::numbers::pi;
        }
        // An angle just under 360 can round up to 360, so the modulo folds it to 0.
        result.rotation = static_cast<uint16_t>(roundedDegrees(angle) % 360);
    }
    return result;
}

float penPressureOf(const PenPointerSample& sample)
{
    // A hovering pen, or one with no pressure reading, reports 0 instead of a stale value.
    if (!(sample.pointerFlags & kPointerFlagInContact) || !(sample.penMask & kPenMaskPressure)) {
        return 0.0f;
    }
    // Scales the 0..1024 reading to 0..1; for example, 512 gives 0.5, and readings above 1024
    // clamp to 1.
    return std::clamp(static_cast<float>(sample.pressure) / 1024.0f, 0.0f, 1.0f);
}

PenHistorySelection selectPenHistorySamples(const uint32_t* times, const uint32_t* states,
                                            size_t count, uint32_t nowTicks, bool hasLast,
                                            uint32_t lastState)
{
    PenHistorySelection selection;
    if (times == nullptr || states == nullptr || count == 0) {
        return selection;
    }
    // At most 128 entries are looked at, and at most 16 of them are taken as recent.
    const uint32_t n = static_cast<uint32_t>(std::min<size_t>(count, kPenHistoryCapacity));
    const uint32_t recentLimit = std::min(n, kPenRecentHistoryLimit);
    bool selected[kPenHistoryCapacity] = {};

    // A zero time on the newest entry, or a zero tick count, gives no clock to compare against.
    if (times[0] == 0 || nowTicks == 0) {
        // Without usable times the newest entries are the recent ones.
        for (uint32_t i = 0; i < recentLimit; i++) {
            selected[i] = true;
        }
    }
    else {
        // The newest entry is always taken. Older ones follow in order while each lies within 16
        // ms of both the newest entry and now; the first older entry fails the test ends the run.
        // For example, with times[0] 1000 and now 1005, an entry at 990 is taken and one at 983
        // stops the run.
        selected[0] = true;
        uint32_t taken = 1;
        for (uint32_t i = 1; i < n && taken < recentLimit; i++) {
            const uint32_t time = times[i];
            // The unsigned subtraction keeps the gap right across a wrap of the tick count, and an
            // entry stamped later than entry 0 gives a huge gap that ends the run.
            if (time == 0 || times[0] - time > kPenRecentHistoryMs ||
                nowTicks - time > kPenRecentHistoryMs) {
                break;
            }
            selected[i] = true;
            taken++;
        }
    }

    // Every change of contact, barrel, eraser or cancel goes out, however
    // old: the host must see each transition.
    bool havePrev = hasLast;
    uint32_t prev = lastState;
    // Walks from oldest to newest. Without a last state, the oldest entry only sets the baseline
    // and is not picked for its state. For example, with a last state of in contact and states
    // from oldest to newest of contact, none, none, only the first none is picked.
    for (uint32_t i = n; i-- > 0;) {
        if (!havePrev) {
            prev = states[i];
            havePrev = true;
            continue;
        }
        if (states[i] != prev) {
            selected[i] = true;
            prev = states[i];
        }
    }

    // Walking from high index to low emits the indices oldest first, and count never exceeds n.
    for (uint32_t i = n; i-- > 0;) {
        if (selected[i]) {
            selection.indices[selection.count++] = i;
        }
    }
    return selection;
}
