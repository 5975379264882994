// The stream's microphone: a MicStream runs while the microphone is on. The
// preference switches it on at each connection, the overlay menu's
// Microphone row switches it either way; the switch itself is made after the
// loop's next event. A stream started with the preference off has no
// microphone channel to the host: the row says so and a click explains it.
//
// Threads: the main thread, except onConnectionStarted, which runs on the
// connection-start thread and only asks for the switch.
#pragma once

#include "streaming/features/base/sessionfeature.h"

#include <QString>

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
        // Whether the stream was set up with a microphone channel (the
        // preference as it was when the stream started).
        std::function<bool()> streamCarriesMicrophone;
        // After every switch, whether the microphone now runs: the menu's
        // switch follows (a start that failed must not show "on").
        std::function<void(bool running)> switched;
        std::function<void(const QString& text, int durationMs)> toast;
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
    void releaseHeld() override { release(); }

    // The overlay menu's Microphone row. Without a microphone channel it
    // only tells the user why nothing switches.
    void requestToggle();
    bool running() const { return m_Stream != nullptr; }
    // Whether this stream can carry the microphone at all.
    bool available() const;
    // The Microphone row's subtitle: empty, or why the row cannot switch.
    QString unavailableNote() const;
    // The stream went on after a reconnect: the start's request is dropped
    // (a running microphone stays on) and a running capture is handed the
    // core's new microphone stream.
    void onReconnected();
    // Stops the capture. Main thread, never from the clean-up task: the main
    // thread may be blocked in the next session's start by then.
    void release();

private:
    // Who asked for a switch; the log names it.
    enum class Cause { Preference, Menu };

    void switchFor(Cause cause);
    bool start();
    void showToast(const QString& text, int durationMs);

    Context m_Context;
    std::atomic<bool> m_PreferenceStartRequested{false};
    std::atomic<bool> m_ToggleRequested{false};
    std::unique_ptr<MicStream> m_Stream;
};
