/*
 * Turns the core's controller feedback callbacks into SDL user events, so that the input handler
 * acts on them from the main thread. Each callback packs its small values into the event's data2
 * and puts the controller number in data1. addControllerFeedback installs all five callbacks into
 * a listener table. The adaptive-trigger callback instead allocates a report with SDL_malloc and
 * passes that pointer itself.
 */
#include "standinfeedback.h"

#include "streaming/video/streamsession.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr int kEffectSize = 47;

// Returns false and logs when SDL's queue refuses the event, so a caller that handed over memory
// can take it back.
bool pushFeedback(StreamUserEvent code, uint16_t controllerNumber, void* data2)
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(code);
    event.user.data1 = reinterpret_cast<void*>(static_cast<uintptr_t>(controllerNumber));
    event.user.data2 = data2;
    if (SDL_PushEvent(&event) < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to queue SDL event (type=0x%x): %s", event.type,
                    SDL_GetError());
        return false;
    }
    return true;
}

// Widens through uintptr_t so a 32-bit value fits in a pointer; the receiver undoes this with the
// reverse casts.
void* packed(uint32_t value)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}

void onRumble(uint16_t controller, uint16_t low, uint16_t high)
{
    // The first value goes in the high 16 bits and the second in the low 16 bits: low 0x1234 and
    // high 0xABCD give 0x1234ABCD.
    pushFeedback(StreamUserEvent::ControllerRumble, controller, packed(uint32_t(low) << 16 | high));
}

void onRumbleTriggers(uint16_t controller, uint16_t left, uint16_t right)
{
    pushFeedback(StreamUserEvent::ControllerTriggerRumble, controller, packed(uint32_t(left) << 16 | right));
}

void onMotionEventState(uint16_t controller, uint8_t motionType, uint16_t reportRateHz)
{
    // The motion type lands in bits 16 to 23 and the report rate in the low 16 bits.
    pushFeedback(StreamUserEvent::ControllerMotionRate, controller,
                 packed(((uint32_t(motionType) << 16) & 0xFFFFFF) | reportRateHz));
}

void onControllerLed(uint16_t controller, uint8_t r, uint8_t g, uint8_t b)
{
    // For example, (255, 128, 0) packs to 0x00FF8000.
    pushFeedback(StreamUserEvent::ControllerLed, controller, packed(uint32_t(r) << 16 | uint32_t(g) << 8 | b));
}

// The DualSense output report's trigger section: flags, then the right
// trigger's mode and ten parameters at 10, the left's at 21.
void onAdaptiveTriggers(uint16_t controller, uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight, uint8_t* left,
                        uint8_t* right)
{
    auto* effect = static_cast<uint8_t*>(SDL_malloc(kEffectSize));
    if (effect == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_INPUT, "Unable to allocate DualSense adaptive trigger report");
        return;
    }
    std::memset(effect, 0, kEffectSize);
    effect[0] = eventFlags & 0x0C;
    effect[10] = typeRight;
    std::memcpy(effect + 11, right, 10);
    effect[21] = typeLeft;
    std::memcpy(effect + 22, left, 10);
    // On success the buffer goes with the event to its handler; only a failed push frees it here.
    if (!pushFeedback(StreamUserEvent::ControllerTriggerEffect, controller, effect)) {
        SDL_LogError(SDL_LOG_CATEGORY_INPUT, "Unable to queue DualSense adaptive trigger effect: %s", SDL_GetError());
        SDL_free(effect);
    }
}

} // namespace

void addControllerFeedback(CONNECTION_LISTENER_CALLBACKS& listener)
{
    listener.rumble = onRumble;
    listener.rumbleTriggers = onRumbleTriggers;
    listener.setMotionEventState = onMotionEventState;
    listener.setControllerLed = onControllerLed;
    listener.setAdaptiveTriggers = onAdaptiveTriggers;
}
