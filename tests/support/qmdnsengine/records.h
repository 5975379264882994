// Records as the tests write them.
#pragma once

#include <qmdnsengine/dns.h>
#include <qmdnsengine/record.h>

#include <QHostAddress>

// Sets only name, type, TTL and cache-flush bit; every type-specific field keeps the Record
// default until a caller sets it.
inline QMdnsEngine::Record record(const QByteArray& name, quint16 type, quint32 ttl = 3600, bool flush = false)
{
    QMdnsEngine::Record r;
    r.setName(name);
    r.setType(type);
    r.setTtl(ttl);
    r.setFlushCache(flush);
    return r;
}

// An A or AAAA record, by the address's family.
inline QMdnsEngine::Record aRecord(const QByteArray& name, const char* address, quint32 ttl = 120, bool flush = false)
{
    const QHostAddress host(QString::fromLatin1(address));
    QMdnsEngine::Record r =
        record(name, host.protocol() == QAbstractSocket::IPv4Protocol ? QMdnsEngine::A : QMdnsEngine::AAAA, ttl, flush);
    r.setAddress(host);
    return r;
}

// Unlike the SRV and TXT builders, a PTR record never sets the cache-flush bit here.
inline QMdnsEngine::Record ptrRecord(const QByteArray& name, const QByteArray& target, quint32 ttl = 4500)
{
    QMdnsEngine::Record r = record(name, QMdnsEngine::PTR, ttl);
    r.setTarget(target);
    return r;
}

// SRV and TXT default to the cache-flush bit set, so a test must pass false to describe a shared
// record.
inline QMdnsEngine::Record srvRecord(const QByteArray& name, const QByteArray& target, quint16 port, quint32 ttl = 120,
                                     bool flush = true)
{
    QMdnsEngine::Record r = record(name, QMdnsEngine::SRV, ttl, flush);
    r.setTarget(target);
    r.setPort(port);
    return r;
}

inline QMdnsEngine::Record txtRecord(const QByteArray& name, const QMap<QByteArray, QByteArray>& attributes,
                                     quint32 ttl = 4500, bool flush = true)
{
    QMdnsEngine::Record r = record(name, QMdnsEngine::TXT, ttl, flush);
    r.setAttributes(attributes);
    return r;
}
