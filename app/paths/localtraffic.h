// The run-wide switch that keeps the client's own traffic on this machine.
#pragma once

class QUrl;

// True when CORVANTIS_LOCAL_ONLY is set to a non-zero number: no outside
// service is asked (picture service, controller database, discovery and the
// host manager's outside checks); addresses on this machine still are.
bool localTrafficOnly();

// Whether the address names this machine (a loopback address or
// "localhost"): with the switch above set, nothing else is asked.
bool isAddressOnThisMachine(const QUrl& url);
