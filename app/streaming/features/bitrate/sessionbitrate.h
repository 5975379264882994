// The bitrate of a stream as the host sees it: the host's adaptive bitrate
// (switched on with each connection, fed a sample of the stream's health
// every few seconds, switched off when the connection is interrupted and
// when the loop ends) and the bitrate the
// overlay menu chooses during the stream. The rules live in
// bitratecontroller.h; this object talks to the host.
//
// Threads: onConnectionStarted runs on the connection-start thread while the
// loop is not running; everything else on the main thread. Feedback requests
// run on the global thread pool and runtime changes on a thread of their
// own; both post their outcome to the session's result queue. A generation
// counter, moved on by every switch on or off, drops feedback answers of an
// earlier connection.
#pragma once

#include "streaming/bitrate/bitratecontroller.h"
#include "streaming/features/base/sessionfeature.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class NvComputer;
class SessionResultQueue;
class StreamingPreferences;

class SessionBitrate : public SessionFeature
{
public:
    // What the stream lends the feature; it writes only the preferences'
    // bitrate when the menu chooses one.
    struct Context
    {
        StreamingPreferences* preferences = nullptr;
        NvComputer* computer = nullptr;  // the host record; null: none
        std::shared_ptr<SessionResultQueue> results;
        // The stream's configured bitrate and the active video frame rate.
        std::function<int()> streamBitrateKbps;
        std::function<int()> videoFrameRate;
        std::function<void(const QString& text, int durationMs)> toast;
        // The host moved the stream to another bitrate (its adaptive
        // bitrate, or a change the menu asked for). Main thread.
        std::function<void(int kbps)> bitrateChanged;
    };

    explicit SessionBitrate(Context context);

    const char* featureName() const override { return "bitrate"; }
    // Asks the host whether it adapts the bitrate and switches it on.
    void onConnectionStarted() override { enableAdaptiveBitrate(); }
    void onPassStart() override { tickFeedback(); }
    void onIdle() override { tickFeedback(); }
    void onConnectionInterrupted() override { disableAdaptiveBitrate(); }
    void onLoopEnded() override { disableAdaptiveBitrate(); }

    // The overlay menu's bitrate choice: saved as the fixed bitrate of later
    // streams and sent to the host; the host's answer shows as a toast.
    void onRuntimeBitrateRequested(int kbps);
    // The bitrate the host streams at now: the last one it reported or
    // took, else the one the stream started with.
    int currentBitrateKbps() const;
    // How long a runtime change waits for the host's answer; for tests whose
    // host holds the answer on purpose.
    void setRuntimeBitrateTimeoutMs(int timeoutMs) { m_RuntimeBitrateTimeoutMs = timeoutMs; }

private:
    void enableAdaptiveBitrate();
    void tickFeedback();
    void onFeedbackAnswer(uint64_t generation, int newBitrateKbps);
    void disableAdaptiveBitrate();
    void startRuntimeBitrateWorker();
    void onRuntimeBitrateResult(int appliedKbps);
    void reportBitrate(int kbps);

    Context m_Context;
    AbrFeedbackState m_Abr;
    std::atomic<uint64_t> m_AbrGeneration{0};
    RuntimeBitrateQueue m_RuntimeBitrate;
    int m_RuntimeBitrateTimeoutMs = 5000;  // a host that answers later has failed the change
};
