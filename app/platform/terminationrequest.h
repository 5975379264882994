// Orderly shutdown when the system asks the process to end (log-out,
// shutdown, a service manager stopping it): the event loop quits and the
// normal shutdown runs, so queued log lines are written.
#pragma once

class QCoreApplication;

namespace Platform {

// Makes a termination request quit `application`'s event loop with code 0.
// Returns false when the platform has no such request or it cannot be caught.
bool quitOnTerminationRequest(QCoreApplication* application);

} // namespace Platform
