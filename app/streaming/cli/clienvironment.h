// What the command-line modes take from the process environment. The knobs
// exist so that the client can be run and tested on a machine with no real
// host and no way out: nothing here changes what a user gets by default.
#pragma once

#include "hostmgmt/hostenvironment.h"

namespace CliEnvironment {

// CORVANTIS_CLI_SEEK_TIMEOUT_MS, when it holds a positive number of
// milliseconds, replaces the launcher's own time-out for finding its host.
int seekTimeoutMs(int launcherDefaultMs);

// CORVANTIS_CLI_APP_SEARCH_TIMEOUT_MS the same for the stream action's wait
// for the app in the host's list.
int appSearchTimeoutMs(int launcherDefaultMs);

// CORVANTIS_RECONNECT_CLOCK_RATE, a whole number from 1 to 1000: the stream's
// reconnect (its window and back-off) runs on a clock that many times faster
// than real time. 1 (real time) when unset or out of range.
int reconnectClockRate();

// The host manager's services. With CORVANTIS_LOCAL_ONLY set to a non-zero
// number, everything that would reach beyond the hosts named on the command
// line is switched off: the compatibility download, the outside port tests,
// the STUN query, Wake-on-LAN and local-network discovery.
HostManagerEnvironment hostManagerEnvironment();

// The same switch-off applied to any environment (used by project tools).
void keepTrafficLocal(HostManagerEnvironment& environment);

}  // namespace CliEnvironment
