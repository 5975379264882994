/*
 * Drives a browser by sending the browse PTR query with cached PTR answers as known answers, at
 * construction and again each time the query timer runs out. Each response first lets goodbyes and
 * cache-flush records remove what they replace. Then the PTR, SRV and TXT records that concern the
 * browsed type are cached, and each named instance is rebuilt from the cache, which emits added or
 * updated. Address records are kept only for host names of stored services. The cache's refresh
 * points come back as queries, and its expiries as updates or removals.
 */
#include <qmdnsengine/browser.h>

#include "browser_p.h"

#include <qmdnsengine/abstractserver.h>
#include <qmdnsengine/cache.h>
#include <qmdnsengine/dns.h>
#include <qmdnsengine/mdns.h>
#include <qmdnsengine/message.h>
#include <qmdnsengine/query.h>
#include <qmdnsengine/record.h>

#include <QDebug>

namespace QMdnsEngine {

using namespace std::chrono_literals;

namespace {

Query question(const QByteArray& name, quint16 type)
{
    Query query;
    query.setName(name);
    query.setType(type);
    query.setUnicastResponse(false);
    return query;
}

} // namespace

BrowserPrivate::BrowserPrivate(Browser* browser, AbstractServer* server, const QByteArray& type, Cache* existingCache,
                               std::chrono::milliseconds browseInterval)
    : QObject(browser), server(server), type(type), cache(existingCache ? existingCache : new Cache(this)), q(browser)
{
    connect(server, &AbstractServer::messageReceived, this, &BrowserPrivate::onMessageReceived);
    connect(cache, &Cache::shouldQuery, this, &BrowserPrivate::onShouldQuery);
    connect(cache, &Cache::recordExpired, this, &BrowserPrivate::onRecordExpired);
    connect(&queryTimer, &QTimer::timeout, this, &BrowserPrivate::onQueryTimeout);
    connect(&serviceTimer, &QTimer::timeout, this, &BrowserPrivate::onServiceTimeout);
    queryTimer.setInterval(browseInterval);
    queryTimer.setSingleShot(true);
    serviceTimer.setInterval(100ms);
    serviceTimer.setSingleShot(true);
    onQueryTimeout();
}

bool BrowserPrivate::enumerating() const
{
    return type == serviceEnumerationType;
}

void BrowserPrivate::logCapOnce()
{
    if (!capLogged) {
        capLogged = true;
        qWarning() << "mDNS browser for" << type << "keeps at most" << Browser::MaxServices << "services and"
                   << Browser::MaxPendingTypes << "pending service types; further announcements are ignored";
    }
}

// An instance label may itself hold "_", so the type starts at the first "."
// that is directly followed by "_".
bool BrowserPrivate::updateService(const QByteArray& fqName)
{
    // Example: "My_Host._nvstream._tcp.local." splits into the instance "My_Host" and the type
    // "_nvstream._tcp.local.".
    const qsizetype split = fqName.indexOf("._");
    if (split < 0) {
        return false;
    }
    const QByteArray serviceName = fqName.left(split);
    const QByteArray serviceType = fqName.mid(split + 1);

    // An instance is only reported while a PTR record for its type is cached, so SRV or TXT
    // records alone never create a service.
    if (!cache->hasRecords(serviceType, PTR)) {
        return false;
    }
    // Services already stored are still updated once the cap is reached; only new names are
    // refused.
    if (!services.contains(fqName) && services.size() >= Browser::MaxServices) {
        logCapOnce();
        return false;
    }
    QList<Record> srvRecords;
    if (!cache->lookupRecords(fqName, SRV, srvRecords)) {
        // True asks the caller to query SRV and TXT, because the type's PTR is known but the
        // instance's SRV has not arrived.
        return true;
    }

    // The root name as the target says the service is not offered there:
    // there is no host to resolve, and an empty name must never be looked up.
    if (srvRecords.first().target().isEmpty()) {
        removeService(fqName);
        return false;
    }

    Service service;
    service.setType(serviceType);
    service.setName(serviceName);
    service.setHostname(srvRecords.first().target());
    service.setPort(srvRecords.first().port());
    QList<Record> txtRecords;
    if (cache->lookupRecords(fqName, TXT, txtRecords)) {
        // The cache's TXT records are merged in order, so a key in a later record overwrites the
        // same key from an earlier one.
        QMap<QByteArray, QByteArray> attributes;
        for (const Record& record : std::as_const(txtRecords)) {
            const QMap<QByteArray, QByteArray> recordAttributes = record.attributes();
            for (auto i = recordAttributes.cbegin(); i != recordAttributes.cend(); ++i) {
                attributes.insert(i.key(), i.value());
            }
        }
        service.setAttributes(attributes);
    }

    const auto stored = services.constFind(fqName);
    if (stored == services.cend()) {
        emit q->serviceAdded(service);
    }
    else {
        // The host name alone moving is not a change a user of the service sees.
        Service comparable = service;
        comparable.setHostname(stored->hostname());
        if (comparable != *stored) {
            emit q->serviceUpdated(service);
        }
    }
    // Stored even when nothing visible changed, so the stored host name follows the latest SRV
    // target.
    services.insert(fqName, service);
    // Host names are only added here; a name no longer used stays until some service is removed.
    hostnames.insert(service.hostname());
    return false;
}

void BrowserPrivate::onMessageReceived(const Message& message)
{
    if (!message.isResponse()) {
        return;
    }
    const QList<Record>& records = message.records();
    // Goodbyes and cache-flush records act before anything new is added.
    for (const Record& record : records) {
        cache->removeSupersededRecords(record);
    }

    QSet<QByteArray> names;
    for (const Record& record : records) {
        switch (record.type()) {
        case PTR:
            // While enumerating, PTRs of the enumeration name give service types; these are
            // gathered and queried together when the 100 ms service timer runs out, and each new
            // type restarts that timer.
            if (enumerating() && record.name() == serviceEnumerationType) {
                // A type that is already pending passes even at the cap, since inserting it again
                // adds nothing.
                if (ptrTargets.size() < Browser::MaxPendingTypes || ptrTargets.contains(record.target())) {
                    ptrTargets.insert(record.target());
                    serviceTimer.start();
                }
                else {
                    logCapOnce();
                }
            }
            else if (enumerating() || record.name() == type) {
                names.insert(record.target());
            }
            else {
                // continue skips addRecord, so records unrelated to this browse never reach the
                // cache.
                continue;
            }
            break;
        case SRV:
        case TXT:
            // Matched as a suffix after a ".", e.g. "X._nvstream._tcp.local." for the type
            // "_nvstream._tcp.local.".
            if (enumerating() || record.name().endsWith("." + type)) {
                names.insert(record.name());
            }
            else {
                continue;
            }
            break;
        // A, AAAA and all other types are not cached here; addresses are handled after the
        // services.
        default: continue;
        }
        cache->addRecord(record);
    }

    QList<QByteArray> toQuery;
    for (const QByteArray& name : std::as_const(names)) {
        if (updateService(name)) {
            toQuery.append(name);
        }
    }

    // After the services above, so that a host stored by this very response
    // keeps the addresses the response carried.
    for (const Record& record : records) {
        if ((record.type() == A || record.type() == AAAA) && hostnames.contains(record.name())) {
            cache->addRecord(record);
        }
    }

    if (!toQuery.isEmpty()) {
        Message query;
        for (const QByteArray& name : std::as_const(toQuery)) {
            query.addQuery(question(name, SRV));
            query.addQuery(question(name, TXT));
        }
        server->sendMessageToAllInterfaces(query);
    }
}

void BrowserPrivate::onShouldQuery(const Record& record)
{
    Message query;
    query.addQuery(question(record.name(), record.type()));
    server->sendMessageToAllInterfaces(query);
}

void BrowserPrivate::removeService(const QByteArray& fqName)
{
    const auto stored = services.constFind(fqName);
    if (stored == services.cend() || stored->name().isNull()) {
        return;
    }
    const Service service = *stored;
    services.erase(stored);
    // Host names are rebuilt from the remaining services, since two services may share one host.
    hostnames.clear();
    for (const Service& remaining : std::as_const(services)) {
        hostnames.insert(remaining.hostname());
    }
    emit q->serviceRemoved(service);
}

void BrowserPrivate::onRecordExpired(const Record& record)
{
    // An expired SRV removes the service; an expired TXT makes updateService rebuild the service
    // from the cache.
    if (record.type() == SRV) {
        removeService(record.name());
    }
    else if (record.type() == TXT) {
        updateService(record.name());
    }
}

void BrowserPrivate::onQueryTimeout()
{
    Message query;
    query.addQuery(question(type, PTR));
    QList<Record> knownAnswers;
    // Cached PTR answers go along as known answers, so responders can leave out what the browser
    // already has.
    cache->lookupRecords(type, PTR, knownAnswers);
    for (const Record& record : std::as_const(knownAnswers)) {
        query.addRecord(record);
    }
    server->sendMessageToAllInterfaces(query);
    // Restarting the single-shot timer here makes each browse query schedule the next, the
    // constructor's call included.
    queryTimer.start();
}

void BrowserPrivate::onServiceTimeout()
{
    if (ptrTargets.isEmpty()) {
        return;
    }
    Message query;
    QList<Record> knownAnswers;
    for (const QByteArray& target : std::as_const(ptrTargets)) {
        query.addQuery(question(target, PTR));
        cache->lookupRecords(target, PTR, knownAnswers);
    }
    for (const Record& record : std::as_const(knownAnswers)) {
        query.addRecord(record);
    }
    // Cleared before sending, so types learned later start a new batch.
    ptrTargets.clear();
    server->sendMessageToAllInterfaces(query);
}

Browser::Browser(AbstractServer* server, const QByteArray& type, Cache* cache, QObject* parent)
    : Browser(server, type, cache, 60s, parent)
{}

Browser::Browser(AbstractServer* server, const QByteArray& type, Cache* cache, std::chrono::milliseconds browseInterval,
                 QObject* parent)
    : QObject(parent), d(new BrowserPrivate(this, server, type, cache, browseInterval))
{}

} // namespace QMdnsEngine
