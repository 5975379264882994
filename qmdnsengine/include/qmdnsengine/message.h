// One DNS message: the questions and records of one datagram, with the peer
// it came from or goes to (which travels beside the packet, not in it).
#pragma once

#include <qmdnsengine/query.h>
#include <qmdnsengine/record.h>

#include <QHostAddress>
#include <QList>

#include <memory>

namespace QMdnsEngine {

class MessagePrivate;

class Message
{
public:
    Message();
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    virtual ~Message();

    QHostAddress address() const;
    void setAddress(const QHostAddress& address);

    quint16 port() const;
    void setPort(quint16 port);

    quint16 transactionId() const;
    void setTransactionId(quint16 transactionId);

    bool isResponse() const;
    void setResponse(bool isResponse);

    bool isTruncated() const;
    void setTruncated(bool isTruncated);

    const QList<Query>& queries() const;
    void addQuery(const Query& query);

    const QList<Record>& records() const;
    void addRecord(const Record& record);

private:
    std::unique_ptr<MessagePrivate> d;
};

} // namespace QMdnsEngine
