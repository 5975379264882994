/*
 * Keeps a service's type, name, hostname, port and attribute map in a private object owned through
 * a unique pointer. Copy construction builds a separate private object and assignment overwrites
 * the existing one, so copies never share data. The getters and setters read and write that object
 * one field at a time.
 */
#include <qmdnsengine/service.h>

#include "attributes_p.h"

namespace QMdnsEngine {

class ServicePrivate
{
public:
    QByteArray type;
    QByteArray name;
    QByteArray hostname;
    quint16 port = 0;
    QMap<QByteArray, QByteArray> attributes;
};

Service::Service() : d(std::make_unique<ServicePrivate>()) {}

Service::Service(const Service& other) : d(std::make_unique<ServicePrivate>(*other.d)) {}

Service& Service::operator=(const Service& other)
{
    *d = *other.d;
    return *this;
}

Service::~Service() = default;

bool Service::operator==(const Service& other) const
{
    // Qt counts a null and an empty byte array as equal, so the extra nullness test keeps an unset
    // name apart from an empty one.
    return d->type == other.d->type && d->name == other.d->name && d->name.isNull() == other.d->name.isNull() &&
           d->hostname == other.d->hostname && d->port == other.d->port &&
           sameAttributes(d->attributes, other.d->attributes);
}

QByteArray Service::type() const
{
    return d->type;
}

void Service::setType(const QByteArray& type)
{
    d->type = type;
}

QByteArray Service::name() const
{
    return d->name;
}

void Service::setName(const QByteArray& name)
{
    d->name = name;
}

QByteArray Service::hostname() const
{
    return d->hostname;
}

void Service::setHostname(const QByteArray& hostname)
{
    d->hostname = hostname;
}

quint16 Service::port() const
{
    return d->port;
}

void Service::setPort(quint16 port)
{
    d->port = port;
}

QMap<QByteArray, QByteArray> Service::attributes() const
{
    return d->attributes;
}

void Service::setAttributes(const QMap<QByteArray, QByteArray>& attributes)
{
    d->attributes = attributes;
}

} // namespace QMdnsEngine
