// How a host is reached: over the local network, over a VPN or tunnel, or
// neither, told from the local interface a connection to it leaves from.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "platform/networkinterfaces.h"

#include <QHostAddress>
#include <QList>

namespace HostPath {

// The path of a connection from local to peer through the interface that
// owns local (steps: find the interface, then its first matching rule).
// Logs the interface it matched, or a warning when none owns local.
NvComputer::Reachability classifyPath(const QList<Platform::NetworkInterfaceInfo>& interfaces,
                                      const QHostAddress& local, const QHostAddress& peer);

// The rules alone, for an interface already matched through entry.
NvComputer::Reachability classifyInterface(const Platform::NetworkInterfaceInfo& iface,
                                           const Platform::NetworkAddressEntry& entry,
                                           const QHostAddress& local, const QHostAddress& peer);

}  // namespace HostPath
