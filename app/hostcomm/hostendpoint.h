// What a request to a host needs of its record: where it answers, its HTTPS
// port, the certificate pinned at pairing and its uuid. Every stream feature
// that talks to the host takes one copy at once, under the record's lock, and
// never touches the record again from its worker threads.
#pragma once

#include "hostcomm/nvaddress.h"

#include <QSslCertificate>
#include <QString>

class NvComputer;

struct HostEndpoint
{
    NvEndpoint address;
    quint16 httpsPort = 0;
    QSslCertificate serverCert;
    QString uuid;
    // Whether the host speaks vendor software (its requests differ slightly).
    bool vendorSoftware = false;

    // A copy of the record's current endpoint, taken under its read lock; an
    // empty endpoint for a null record.
    static HostEndpoint of(const NvComputer* computer);
    // Only the record's uuid and its name, each read under the lock; empty
    // for a null record.
    static QString uuidOf(const NvComputer* computer);
    static QString nameOf(const NvComputer* computer);
    // Whether a pinned HTTPS request can be made: an address, a port and a
    // certificate.
    bool isComplete() const;
};
