// The events other threads post to the session loop: the codes of its
// SDL_USEREVENT events, each with the payload the poster packs into data1 and
// data2, and SDL's renderer reset. Posted by the core's callbacks, the input
// handler's timers, the pacer and the session itself; handled on the main
// thread by the session loop.
#pragma once

#include <SDL.h>

// Pushed by the decode loop and renderers when they cannot go on; the session
// loop rebuilds the decoder for the same window. SDL's own value.
static_assert(SDL_RENDER_DEVICE_RESET == 0x2001, "SDL_RENDER_DEVICE_RESET must be 0x2001");

// Codes of SDL_USEREVENT events handled by the session loop.
enum class StreamUserEvent : Sint32 {
    FrameReady = 0,      // a frame waits to be drawn on the main thread; data1: its Pacer
    FlushBarrier = 100,  // end of a window-event flush
    ControllerRumble = 101,
    ControllerTriggerRumble = 102,
    ControllerMotionRate = 103,
    ControllerLed = 104,
    ControllerTriggerEffect = 105,
    TouchpadFlush = 106,
    RemoteCursorChanged = 107,
    CursorHideTimer = 108,
    OverlayWake = 109,   // only ends the loop's wait
    ResultPosted = 110,  // a worker posted to SessionResultQueue; only ends the wait
};

// Queues an event for the session loop from any thread; false, logged, when
// SDL's queue refused it.
bool pushStreamEvent(SDL_Event& event);
// Queues the user event code with its payload for the session loop.
bool postStreamUserEvent(StreamUserEvent code, void* data1 = nullptr, void* data2 = nullptr);
