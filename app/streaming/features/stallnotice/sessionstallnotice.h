// The notice over a picture that stopped. The streaming core declares the
// connection lost only when its control stream has gone unanswered for ten
// seconds, and a reconnect says so only then; the video datagrams tell
// sooner. Once video has come on the current connection and none has come
// for kStallMs, the connection notice shows, and stays while none comes;
// a reconnect's own notices take over from it. Off when the user turned
// connection warnings off. Main thread only.
#pragma once

#include "streaming/features/base/sessionfeature.h"

#include <QString>

#include <cstdint>
#include <functional>

class StreamingPreferences;

class SessionStallNotice : public SessionFeature
{
public:
    // One interval of the core's connection-quality report: a picture that
    // stood still that long has lost every frame of an interval.
    static constexpr uint64_t kStallMs = 3000;
    // While the stall lasts the notice is shown again this often, for a
    // little longer, so that it stays up and leaves soon after video is back.
    static constexpr uint64_t kRepeatMs = 1000;
    static constexpr int kNoticeMs = 1500;

    struct Context
    {
        StreamingPreferences* preferences = nullptr;
        // Bytes of video received on the current connection (0 before its first datagram).
        std::function<uint64_t()> videoBytesReceived;
        // The text, and a toast that a less urgent one does not replace.
        std::function<QString()> noticeText;
        std::function<void(const QString& text, int durationMs)> connectionToast;
        // Milliseconds of a steady clock.
        std::function<uint64_t()> now;
    };

    explicit SessionStallNotice(Context context);

    const char* featureName() const override { return "stall notice"; }
    void onLoopStarting() override { reset(); }
    void onPassStart() override;
    void onConnectionInterrupted() override { reset(); }
    void onLoopEnded() override { reset(); }
    int maxWaitMs() const override;

private:
    void reset();

    Context m_Context;
    uint64_t m_LastBytes = 0;
    // When the byte count last changed; 0 while nothing is watched.
    uint64_t m_LastChangeMs = 0;
    // When the notice was last shown; 0 while it is not up.
    uint64_t m_NoticeShownMs = 0;
};
