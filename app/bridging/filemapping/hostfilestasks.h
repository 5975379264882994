// The two answers the session's Host Files feature needs from the host, each
// computed by a task on the global thread pool so that the stream's loop
// never waits: whether the host shares files with this client (the probe)
// and a mounted local snapshot of them (the mount). A task writes each step
// into the diagnostics log and stores its outcome, worded for the user, in a
// record shared with the session, once, at its very end.
#pragma once

#include <QMutex>
#include <QString>

#include <memory>

class NvComputer;

namespace FileMappingUx {

// The session's host-files state; the numbers are fixed (log lines and the
// overlay menu carry them).
enum State {
    Unknown = 0,
    Checking = 1,
    Unavailable = 2,
    Available = 3,
    Mounting = 4,
    Open = 5,
    Error = 6,
};

// "unknown", "checking", ...; "unknown" for any other value.
QString stateName(int state);

struct ProbeState
{
    QMutex mutex;  // guards everything below
    bool done = false;
    bool ready = false;
    bool retryable = false;  // answered but not ready, or the check failed
    QString title;           // the menu row's word
    QString message;         // the toast's sentence
    QString diagnosticsPath;
};

struct MountState
{
    QMutex mutex;  // guards everything below
    bool done = false;
    bool succeeded = false;
    QString title;
    QString message;
    QString displayPath;  // the folder to show; empty on failure
    QString diagnosticsPath;
};

// Copy the host record under its read lock and start the task on the global
// thread pool; nobody waits for it.
void startCapabilityTask(const NvComputer& host, std::shared_ptr<ProbeState> state, int timeoutMs);
void startMountTask(const NvComputer& host, const QString& sessionId,
                    std::shared_ptr<MountState> state, int timeoutMs);

}  // namespace FileMappingUx
