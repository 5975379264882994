/*
 * Copies fields out of an NvComputer record under its read lock, so callers get values taken from
 * one state of the record; a null record yields empty values.
 */
#include "hostcomm/hostendpoint.h"

#include "hostcomm/nvcomputer.h"

#include <QReadLocker>

HostEndpoint HostEndpoint::of(const NvComputer* computer)
{
    HostEndpoint endpoint;
    if (computer == nullptr) {
        return endpoint;
    }
    // One lock over every field, so the address, port and certificate always belong together.
    QReadLocker locker(&computer->lock);
    endpoint.address = computer->activeAddress;
    endpoint.httpsPort = computer->activeHttpsPort;
    endpoint.serverCert = computer->serverCert;
    endpoint.uuid = computer->uuid;
    endpoint.vendorSoftware = computer->nvidiaSoftware;
    return endpoint;
}

QString HostEndpoint::uuidOf(const NvComputer* computer)
{
    if (computer == nullptr) {
        return QString();
    }
    QReadLocker locker(&computer->lock);
    return computer->uuid;
}

QString HostEndpoint::nameOf(const NvComputer* computer)
{
    if (computer == nullptr) {
        return QString();
    }
    QReadLocker locker(&computer->lock);
    return computer->name;
}

bool HostEndpoint::isComplete() const
{
    // All three are needed; the uuid and vendor flag are not checked.
    return !address.isNull() && httpsPort != 0 && !serverCert.isNull();
}
