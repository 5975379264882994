/*
 * A question made of a name, a type and whether a unicast reply is wanted. Copying duplicates the
 * private data, so each Query owns a separate QueryPrivate.
 */
#include <qmdnsengine/query.h>

namespace QMdnsEngine {

class QueryPrivate
{
public:
    QByteArray name;
    quint16 type = 0;
    bool unicastResponse = false;
};

Query::Query() : d(std::make_unique<QueryPrivate>()) {}

Query::Query(const Query& other) : d(std::make_unique<QueryPrivate>(*other.d)) {}

// Copies the fields into this object's existing private instance.
Query& Query::operator=(const Query& other)
{
    *d = *other.d;
    return *this;
}

Query::~Query() = default;

QByteArray Query::name() const
{
    return d->name;
}

void Query::setName(const QByteArray& name)
{
    d->name = name;
}

quint16 Query::type() const
{
    return d->type;
}

void Query::setType(quint16 type)
{
    d->type = type;
}

bool Query::unicastResponse() const
{
    return d->unicastResponse;
}

void Query::setUnicastResponse(bool unicastResponse)
{
    d->unicastResponse = unicastResponse;
}

} // namespace QMdnsEngine
