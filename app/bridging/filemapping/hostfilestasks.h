// The two answers the session's Host Files feature needs from the host, each
// computed by a task on the global thread pool so that the stream's loop
// never waits: whether the host shares files with this client (the probe)
// and a mounted local snapshot of them (the mount). A task writes each step
// into the diagnostics log and hands its outcome, worded for the user, to its
// done function, once, at its very end, on the pool thread.
#pragma once

#include "hostcomm/hostendpoint.h"

#include <QString>

#include <functional>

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

struct ProbeOutcome
{
    bool ready = false;
    bool retryable = false;  // answered but not ready, or the check failed
    QString title;           // the menu row's word
    QString message;         // the toast's sentence
    QString diagnosticsPath;
};

struct MountOutcome
{
    bool succeeded = false;
    QString title;
    QString message;
    QString displayPath;  // the folder to show; empty on failure
    QString diagnosticsPath;
};

using ProbeDone = std::function<void(const ProbeOutcome&)>;
using MountDone = std::function<void(const MountOutcome&)>;

// Start the task on the global thread pool; nobody waits for it. done runs
// on the pool thread. The mount names the snapshot folder after hostName.
void startCapabilityTask(const HostEndpoint& host, int timeoutMs, ProbeDone done);
void startMountTask(const HostEndpoint& host, const QString& hostName, const QString& sessionId,
                    int timeoutMs, MountDone done);

}  // namespace FileMappingUx
