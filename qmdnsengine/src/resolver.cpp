#include <qmdnsengine/resolver.h>

#include "resolver_p.h"

#include <qmdnsengine/abstractserver.h>
#include <qmdnsengine/cache.h>
#include <qmdnsengine/dns.h>
#include <qmdnsengine/message.h>
#include <qmdnsengine/query.h>

namespace QMdnsEngine {

ResolverPrivate::ResolverPrivate(Resolver* resolver, AbstractServer* server, const QByteArray& name,
                                 Cache* existingCache)
    : QObject(resolver), server(server), name(name), cache(existingCache ? existingCache : new Cache(this)), q(resolver)
{
    connect(server, &AbstractServer::messageReceived, this, &ResolverPrivate::onMessageReceived);
    connect(&timer, &QTimer::timeout, this, &ResolverPrivate::onTimeout);

    Message query;
    for (const quint16 type : {quint16(A), quint16(AAAA)}) {
        Query question;
        question.setName(name);
        question.setType(type);
        question.setUnicastResponse(false);
        query.addQuery(question);
    }
    const QList<Record> knownAnswers = existingRecords();
    for (const Record& record : knownAnswers) {
        query.addRecord(record);
    }
    server->sendMessageToAllInterfaces(query);

    // What a shared cache already holds is reported from the event loop, not
    // from inside the constructor, where nobody is connected yet.
    timer.setSingleShot(true);
    timer.start(0);
}

QList<Record> ResolverPrivate::existingRecords() const
{
    QList<Record> records;
    cache->lookupRecords(name, A, records);
    cache->lookupRecords(name, AAAA, records);
    return records;
}

void ResolverPrivate::onMessageReceived(const Message& message)
{
    if (!message.isResponse()) {
        return;
    }
    // Only this name's addresses: the cache may be shared, and another
    // name's records in it (a browser's, another resolver's) are not this
    // resolver's to supersede.
    QList<Record> own;
    for (const Record& record : message.records()) {
        if (record.name() == name && (record.type() == A || record.type() == AAAA)) {
            own.append(record);
        }
    }
    for (const Record& record : std::as_const(own)) {
        cache->removeSupersededRecords(record);
    }
    for (const Record& record : std::as_const(own)) {
        cache->addRecord(record);
        if (!addresses.contains(record.address())) {
            addresses.insert(record.address());
            emit q->resolved(record.address());
        }
    }
}

// A response may be served before this first tick; what it reported is not
// reported twice.
void ResolverPrivate::onTimeout()
{
    const QList<Record> records = existingRecords();
    for (const Record& record : records) {
        if (!addresses.contains(record.address())) {
            addresses.insert(record.address());
            emit q->resolved(record.address());
        }
    }
}

Resolver::Resolver(AbstractServer* server, const QByteArray& name, Cache* cache, QObject* parent)
    : QObject(parent), d(new ResolverPrivate(this, server, name, cache))
{}

} // namespace QMdnsEngine
