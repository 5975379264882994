// Finds the addresses of one host name by a single mDNS query and reports
// each address it learns once. It neither retries nor gives up: the owner
// decides how long to wait and whether to ask again with a new resolver.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

namespace QMdnsEngine {

class AbstractServer;
class Cache;
class ResolverPrivate;

class Resolver : public QObject
{
    Q_OBJECT

public:
    // The server must outlive the resolver. Without a cache the resolver
    // keeps one of its own; a given cache is used, not owned, and its records
    // of the name are reported once the event loop runs.
    Resolver(AbstractServer* server, const QByteArray& name, Cache* cache = nullptr, QObject* parent = nullptr);

signals:
    void resolved(const QHostAddress& address);

private:
    ResolverPrivate* const d;
};

} // namespace QMdnsEngine
