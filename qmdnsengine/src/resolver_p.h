/*
 * Private state for resolving one name's A and AAAA records. It queries once, stores matching
 * responses in its own or a shared cache, and records every address it has reported so that none
 * is emitted twice.
 */
#pragma once

#include <qmdnsengine/record.h>

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

namespace QMdnsEngine {

class AbstractServer;
class Cache;
class Message;
class Resolver;

class ResolverPrivate : public QObject
{
    Q_OBJECT

public:
    ResolverPrivate(Resolver* resolver, AbstractServer* server, const QByteArray& name, Cache* existingCache);

    QList<Record> existingRecords() const;

    AbstractServer* const server;
    const QByteArray name;
    Cache* const cache;
    QSet<QHostAddress> addresses;
    // Single-shot, zero-delay timer that reports what the cache already held.
    QTimer timer;

public slots:
    void onMessageReceived(const QMdnsEngine::Message& message);
    void onTimeout();

private:
    Resolver* const q;
};

} // namespace QMdnsEngine
