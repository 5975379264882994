// The connection-address choice of a host, shared by the host and app pages:
// the entries of the address dialog, the label of an address, and pinning.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QString>
#include <QVariantList>

class NvComputer;

// The automatic entry first, then one entry per distinct address of the
// host; an empty list for a null host.
QVariantList connectionAddressList(NvComputer* computer);

// The addresses of a host by origin, copied together.
struct KnownHostAddresses
{
    // Takes the record's read lock.
    static KnownHostAddresses of(const NvComputer& computer);

    // "Local network", "Remote network", "Manual", "IPv6 network" for the
    // first of those addresses that equals address, else "Other network".
    QString typeLabel(const NvEndpoint& address) const;

    NvEndpoint local;
    NvEndpoint remote;
    NvEndpoint manual;
    NvEndpoint ipv6;
    NvEndpoint active;
    NvEndpoint pinned;
};

enum class AddressChoice {
    Pinned,
    InvalidInput,    // empty host text or a port below 1
    UnknownAddress,  // not one of the host's distinct addresses
};

// Pins host:port as the preferred and active address when it is one of the
// host's distinct addresses. Saves nothing and tells no one.
AddressChoice pinConnectionAddress(NvComputer* computer, const QString& host, int port);

// Whether the host has more than one distinct address to choose from.
bool hasMultipleConnectionAddresses(NvComputer* computer);
