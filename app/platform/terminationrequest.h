// Orderly shutdown when the system or the user asks the process to end
// (log-out, a service manager, Ctrl-C in a terminal): the event loop quits and
// the normal shutdown runs, so queued log lines are written. A request that
// arrives before the event loop runs ends the process at once with
// 128 + the signal number, since nothing would read it until start-up is over.
// A request also ends a running stream (see setStreamEndListener).
#pragma once

#include <functional>

class QCoreApplication;

namespace Platform {

enum class TerminationExit {
    // The window: a termination request quits the event loop with code 0; an
    // interruption (Ctrl-C) only ends a running stream.
    Quit,
    // The command-line actions: termination and interruption requests end
    // the event loop with 128 + the signal number, as shells expect.
    SignalExitCode,
};

// Catches termination and interruption requests from here on; until the
// event loop runs, one ends the process at once. Called first thing in main,
// before any library can take the requests for itself or anything can block.
// Returns false when the platform has no such request or it cannot be caught.
bool catchTerminationRequests();

// How a request is answered once the event loop runs.
bool quitOnTerminationRequest(QCoreApplication* application, TerminationExit exit);

// Called right before the event loop runs: from then on a request is
// handled by the loop instead of ending the process at once.
void eventLoopStarting();

// The signal number of the last request since the event loop started, 0
// when none came.
int terminationSignal();

struct StreamEndRequest
{
    int signalNumber = 0;  // 0: none came
    // False for an interruption of the window (Ctrl-C), which ends only the stream.
    bool endsApplication = false;
};

// From its start until its clean-up begins, a stream answers the requests:
// a request the event loop reads goes to the listener (main thread) instead
// of quitting the application, and the stream ends at once, quitting the
// application itself where the request asks for that. An empty listener
// hands the requests back to the application. Main thread.
void setStreamEndListener(std::function<void(StreamEndRequest)> listener);

// While the stream loop holds the main thread the event loop reads nothing:
// the stream takes the request that came since the last call, if any.
StreamEndRequest takeStreamEndRequest();

}  // namespace Platform
