// The seam between the host manager and a local-network discovery engine.
// The manager owns one discovery while polling runs (when the user allows
// it); the engine reports every host it resolved through
// ComputerManager::handleDiscoveredHost on the main thread.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QHostAddress>
#include <QList>
#include <QStringList>

class HostDiscovery
{
public:
    virtual ~HostDiscovery() = default;
};

// The two addresses a discovered host is added with.
struct DiscoveredHostAddresses
{
    QHostAddress local;        // first IPv4, else the first link-local, site-local or ULA IPv6
    QHostAddress globalIpv6;   // first IPv6 outside the local, 6to4 and Teredo ranges
    QStringList ignoredLines;  // the log lines for the skipped ranges, in order
};

DiscoveredHostAddresses chooseDiscoveredHostAddresses(const QList<QHostAddress>& addresses);

// False for loopback, unspecified, multicast and broadcast addresses (also
// IPv4-mapped): an announcement from any machine on the local network must
// not point the client at its own services, or at no machine at all.
bool namesAnotherMachine(const QHostAddress& address);
