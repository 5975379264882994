// The session's toast at the foot of the stream window, watched on the
// screen from a thread of its own while it lives: every few milliseconds it
// reads the band of the screen where the toast stands (one X request on a
// connection of its own, far quicker than a grab by a program) and notes
// whether the toast showed, its left edge (which tells its width: it is
// centred) and a fingerprint of its pixels (which tells a change of its
// text). What a toast shows for a moment or changes about every second is
// seen this way on a loaded machine too.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

class ToastWatch
{
public:
    using Clock = std::chrono::steady_clock;

    struct Look {
        Clock::time_point at;
        // The toast's left edge in the stream's coordinates; -1: no toast.
        int left = -1;
        // Of the toast's panel (0 without a toast): equal pictures, equal prints.
        size_t print = 0;
        // The panel, kept when its print differs from the look before.
        QImage panel;
    };

    // area: the stream window's client area on the screen.
    explicit ToastWatch(const QRect& area);
    ~ToastWatch();

    bool watching() const { return m_Watching; }
    std::vector<Look> looks() const;

private:
    void run();

    QRect m_Area;
    std::atomic<bool> m_Watching{false};
    std::atomic<bool> m_Stop{false};
    mutable std::mutex m_Lock;
    std::vector<Look> m_Looks;
    std::thread m_Thread;
};
