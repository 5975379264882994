// Which toast shows when a new one is asked for while another shows. A toast
// keeps its place for its time against a less urgent one, which waits and
// shows once that time is over (only the newest waiting toast is kept); an
// equally or more urgent one takes the place at once. Pure bookkeeping: the
// caller gives the time and shows what it is told to.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

enum class ToastUrgency {
    // Answers to what the user did and feature states (bitrate, host files, USB).
    Notice = 0,
    // The state of the connection itself: a stalled picture, a reconnect.
    Connection = 1,
};

struct ToastRequest
{
    QString text;
    int durationMs = 0;
    ToastUrgency urgency = ToastUrgency::Notice;
};

class ToastOrder
{
public:
    // A toast asked for at nowMs: itself when it shows now, nothing when it
    // waits for the one that shows.
    std::optional<ToastRequest> offer(const ToastRequest& request, qint64 nowMs);
    // At nowMs: the waiting toast once the shown one's time is over, which
    // from then on counts as shown; otherwise nothing.
    std::optional<ToastRequest> takeDue(qint64 nowMs);
    // Milliseconds until a waiting toast is due; -1 when none waits.
    qint64 msUntilDue(qint64 nowMs) const;
    // The toast's window went away: nothing shows and nothing waits.
    void clear();

private:
    void markShown(const ToastRequest& request, qint64 nowMs);

    bool m_Shown = false;
    ToastUrgency m_ShownUrgency = ToastUrgency::Notice;
    qint64 m_ShownUntil = 0;
    std::optional<ToastRequest> m_Waiting;
};
