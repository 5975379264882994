// One question of a DNS message.
#pragma once

#include <QByteArray>
#include <QMetaType>

#include <memory>

namespace QMdnsEngine {

class QueryPrivate;

class Query
{
public:
    Query();
    Query(const Query& other);
    Query& operator=(const Query& other);
    virtual ~Query();

    QByteArray name() const;
    void setName(const QByteArray& name);

    quint16 type() const;
    void setType(quint16 type);

    // The top bit of the question's class: answer by unicast.
    bool unicastResponse() const;
    void setUnicastResponse(bool unicastResponse);

private:
    std::unique_ptr<QueryPrivate> d;
};

} // namespace QMdnsEngine

Q_DECLARE_METATYPE(QMdnsEngine::Query)
