/*
 * Holds one message: the peer address and port, the id and flags, and the queries and records, all
 * kept in a MessagePrivate owned through a unique_ptr. Setters overwrite a value, while addQuery
 * and addRecord append, so a message is built up from an empty one.
 */
#include <qmdnsengine/message.h>

namespace QMdnsEngine {

class MessagePrivate
{
public:
    // The sender of a received message, or the destination used by Server::sendMessage.
    QHostAddress address;
    quint16 port = 0;
    quint16 transactionId = 0;
    bool isResponse = false;
    bool isTruncated = false;
    QList<Query> queries;
    QList<Record> records;
};

Message::Message() : d(std::make_unique<MessagePrivate>()) {}

Message::~Message() = default;

QHostAddress Message::address() const
{
    return d->address;
}

void Message::setAddress(const QHostAddress& address)
{
    d->address = address;
}

quint16 Message::port() const
{
    return d->port;
}

void Message::setPort(quint16 port)
{
    d->port = port;
}

quint16 Message::transactionId() const
{
    return d->transactionId;
}

void Message::setTransactionId(quint16 transactionId)
{
    d->transactionId = transactionId;
}

bool Message::isResponse() const
{
    return d->isResponse;
}

void Message::setResponse(bool isResponse)
{
    d->isResponse = isResponse;
}

bool Message::isTruncated() const
{
    return d->isTruncated;
}

void Message::setTruncated(bool isTruncated)
{
    d->isTruncated = isTruncated;
}

// The reference points at the message's own list, so it lives as long as the message does.
const QList<Query>& Message::queries() const
{
    return d->queries;
}

void Message::addQuery(const Query& query)
{
    d->queries.append(query);
}

const QList<Record>& Message::records() const
{
    return d->records;
}

void Message::addRecord(const Record& record)
{
    d->records.append(record);
}

} // namespace QMdnsEngine
