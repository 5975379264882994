/*
 * Holds one resource record. It has fields for every supported type, and dns.cpp reads or writes
 * only the fields that match the record's type. Copies are deep, so each Record owns its own
 * RecordPrivate. Equality compares the name, the type and every data field but ignores ttl and
 * flushCache, so the same record heard again with a new TTL compares equal.
 */
#include <qmdnsengine/record.h>

#include "attributes_p.h"

namespace QMdnsEngine {

class RecordPrivate
{
public:
    QByteArray name;
    quint16 type = 0;
    bool flushCache = false;
    // Kept until setTtl is called; parseMessage always sets it from the packet.
    quint32 ttl = 3600;
    QHostAddress address;
    QByteArray target;
    QByteArray nextDomainName;
    quint16 priority = 0;
    quint16 weight = 0;
    quint16 port = 0;
    QMap<QByteArray, QByteArray> attributes;
    Bitmap bitmap;
};

Record::Record() : d(std::make_unique<RecordPrivate>()) {}

Record::Record(const Record& other) : d(std::make_unique<RecordPrivate>(*other.d)) {}

Record& Record::operator=(const Record& other)
{
    *d = *other.d;
    return *this;
}

Record::~Record() = default;

// QMap compares values with ==, for which a null and an empty QByteArray are
// equal; a key alone and "key=" are different attributes, so nullness counts.
bool sameAttributes(const QMap<QByteArray, QByteArray>& a, const QMap<QByteArray, QByteArray>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    // Both maps are sorted by key and have equal sizes, so walking them side by side pairs entries
    // at the same position.
    for (auto i = a.cbegin(), j = b.cbegin(); i != a.cend(); ++i, ++j) {
        // Example: {"k": null} against {"k": ""}. The values compare equal but their nullness
        // differs, so the maps differ.
        if (i.key() != j.key() || i.value() != j.value() || i.value().isNull() != j.value().isNull()) {
            return false;
        }
    }
    return true;
}

bool Record::operator==(const Record& other) const
{
    // ttl and flushCache are left out of the comparison.
    return d->name == other.d->name && d->type == other.d->type && d->address == other.d->address &&
           d->target == other.d->target && d->nextDomainName == other.d->nextDomainName &&
           d->priority == other.d->priority && d->weight == other.d->weight && d->port == other.d->port &&
           sameAttributes(d->attributes, other.d->attributes) && d->bitmap == other.d->bitmap;
}

QByteArray Record::name() const
{
    return d->name;
}

void Record::setName(const QByteArray& name)
{
    d->name = name;
}

quint16 Record::type() const
{
    return d->type;
}

void Record::setType(quint16 type)
{
    d->type = type;
}

bool Record::flushCache() const
{
    return d->flushCache;
}

void Record::setFlushCache(bool flushCache)
{
    d->flushCache = flushCache;
}

quint32 Record::ttl() const
{
    return d->ttl;
}

void Record::setTtl(quint32 ttl)
{
    d->ttl = ttl;
}

QHostAddress Record::address() const
{
    return d->address;
}

void Record::setAddress(const QHostAddress& address)
{
    d->address = address;
}

QByteArray Record::target() const
{
    return d->target;
}

void Record::setTarget(const QByteArray& target)
{
    d->target = target;
}

QByteArray Record::nextDomainName() const
{
    return d->nextDomainName;
}

void Record::setNextDomainName(const QByteArray& nextDomainName)
{
    d->nextDomainName = nextDomainName;
}

quint16 Record::priority() const
{
    return d->priority;
}

void Record::setPriority(quint16 priority)
{
    d->priority = priority;
}

quint16 Record::weight() const
{
    return d->weight;
}

void Record::setWeight(quint16 weight)
{
    d->weight = weight;
}

quint16 Record::port() const
{
    return d->port;
}

void Record::setPort(quint16 port)
{
    d->port = port;
}

QMap<QByteArray, QByteArray> Record::attributes() const
{
    return d->attributes;
}

void Record::setAttributes(const QMap<QByteArray, QByteArray>& attributes)
{
    d->attributes = attributes;
}

void Record::addAttribute(const QByteArray& key, const QByteArray& value)
{
    // Replaces the value of an existing key. A null value is written as the key alone, with no
    // "=".
    d->attributes.insert(key, value);
}

Bitmap Record::bitmap() const
{
    return d->bitmap;
}

void Record::setBitmap(const Bitmap& bitmap)
{
    d->bitmap = bitmap;
}

} // namespace QMdnsEngine
