// Orderly shutdown when the system or the user asks the process to end
// (log-out, a service manager, Ctrl-C in a terminal): the event loop quits and
// the normal shutdown runs, so queued log lines are written. A request that
// arrives before the event loop runs ends the process at once with
// 128 + the signal number, since nothing would read it until start-up is over.
#pragma once

class QCoreApplication;

namespace Platform {

enum class TerminationExit {
    // The window: a termination request quits the event loop with code 0.
    Quit,
    // The command-line actions: termination and interruption requests end
    // the event loop with 128 + the signal number, as shells expect.
    SignalExitCode,
};

// Returns false when the platform has no such request or it cannot be caught.
bool quitOnTerminationRequest(QCoreApplication* application, TerminationExit exit);

// Called right before the event loop runs: from then on a request is
// handled by the loop instead of ending the process at once.
void eventLoopStarting();

// The signal number of the request that ended the event loop, 0 when none did.
int terminationSignal();

}  // namespace Platform
