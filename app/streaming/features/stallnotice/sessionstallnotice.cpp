/*
 * Checks the video byte count at the start of each loop pass. Once video has arrived and the count
 * stays still for kStallMs, it raises the connection toast and repeats it every kRepeatMs while
 * the stall lasts. maxWaitMs wakes the loop when the next check is due.
 */
#include "streaming/features/stallnotice/sessionstallnotice.h"

#include "settings/streamingpreferences.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

SessionStallNotice::SessionStallNotice(Context context) : m_Context(std::move(context)) {}

void SessionStallNotice::reset()
{
    m_LastBytes = 0;
    m_LastChangeMs = 0;
    m_NoticeShownMs = 0;
}

void SessionStallNotice::onPassStart()
{
    const uint64_t now = m_Context.now();
    const uint64_t bytes = m_Context.videoBytesReceived();
    // A zero count also resets here, so no stall is timed before the connection's first datagram.
    if (bytes != m_LastBytes || bytes == 0) {
        if (m_NoticeShownMs != 0 && bytes != 0) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Video from the host again after %llu ms",
                        static_cast<unsigned long long>(now - m_LastChangeMs));
        }
        m_LastBytes = bytes;
        // A connection that has shown no video yet is the core's to judge.
        m_LastChangeMs = bytes == 0 ? 0 : now;
        m_NoticeShownMs = 0;
        return;
    }
    if (m_LastChangeMs == 0 || now - m_LastChangeMs < kStallMs ||
        (m_NoticeShownMs != 0 && now - m_NoticeShownMs < kRepeatMs)) {
        return;
    }
    if (m_NoticeShownMs == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No video from the host for %llu ms",
                    static_cast<unsigned long long>(now - m_LastChangeMs));
    }
    m_NoticeShownMs = now;
    if (m_Context.preferences->connectionWarnings) {
        m_Context.connectionToast(m_Context.noticeText(), kNoticeMs);
    }
}

int SessionStallNotice::maxWaitMs() const
{
    if (m_LastChangeMs == 0) {
        return -1;
    }
    const uint64_t now = m_Context.now();
    const uint64_t due =
        m_NoticeShownMs == 0 ? m_LastChangeMs + kStallMs : m_NoticeShownMs + kRepeatMs;
    // Example: the last change was at 10000 with no notice yet and now is 11200, so due is 13000
    // and the wait is 1800 ms. An overdue check returns 1 rather than 0.
    return due <= now ? 1 : static_cast<int>(std::min<uint64_t>(due - now, INT_MAX));
}
