// The stream's microphone: a MicStream runs while the microphone is on. The
// preference switches it on at each connection, the overlay menu's
// Microphone row switches it either way; the switch itself is made after the
// loop's next event.
//
// Threads: the main thread, except onConnectionStarted, which runs on the
// connection-start thread and only asks for the switch.
#pragma once

#include "streaming/features/base/sessionfeature.h"

#include <atomic>
#include <functional>
#include <memory>

class MicStream;
class StreamingPreferences;

class SessionMicrophone : public SessionFeature
{
public:
    // What the stream lends the feature.
    struct Context
    {
        StreamingPreferences* preferences = nullptr;
        // After every switch, whether the microphone now runs: the menu's
        // switch follows (a start that failed must not show "on").
        std::function<void(bool running)> switched;
    };

    explicit SessionMicrophone(Context context);
    ~SessionMicrophone() override;

    const char* featureName() const override { return "microphone"; }
    // The preference asks for the microphone at each connection.
    void onConnectionStarted() override;
    // Makes the switch that was asked for.
    void afterEvent() override;
    void onLoopEnded() override { release(); }
    void onStreamAborted() override { release(); }

    // The overlay menu's Microphone row.
    void requestToggle() { m_ToggleRequested = true; }
    bool running() const { return m_Stream != nullptr; }
    // The stream went on after a reconnect: the start's request is dropped
    // (a running microphone stays on) and a running capture is handed the
    // core's new microphone stream.
    void onReconnected();
    // Stops the capture. Main thread, never from the clean-up task: the main
    // thread may be blocked in the next session's start by then.
    void release();

private:
    void toggle();
    bool start();

    Context m_Context;
    std::atomic<bool> m_ToggleRequested{false};
    std::unique_ptr<MicStream> m_Stream;
};
