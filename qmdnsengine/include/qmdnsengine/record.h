// One resource record. Equality ignores the TTL and the cache-flush bit, so a
// record announced again with a new TTL equals the one already known.
#pragma once

#include <qmdnsengine/bitmap.h>

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QMetaType>

#include <memory>

namespace QMdnsEngine {

class RecordPrivate;

class Record
{
public:
    Record();
    Record(const Record& other);
    Record& operator=(const Record& other);
    virtual ~Record();

    bool operator==(const Record& other) const;
    bool operator!=(const Record& other) const { return !(*this == other); }

    QByteArray name() const;
    void setName(const QByteArray& name);

    quint16 type() const;
    void setType(quint16 type);

    // The top bit of the record's class: the sender's records of this name
    // and type replace every one known before.
    bool flushCache() const;
    void setFlushCache(bool flushCache);

    // Seconds; 3600 unless set. 0 is a goodbye.
    quint32 ttl() const;
    void setTtl(quint32 ttl);

    // A and AAAA.
    QHostAddress address() const;
    void setAddress(const QHostAddress& address);

    // PTR and SRV.
    QByteArray target() const;
    void setTarget(const QByteArray& target);

    // NSEC.
    QByteArray nextDomainName() const;
    void setNextDomainName(const QByteArray& nextDomainName);

    // SRV.
    quint16 priority() const;
    void setPriority(quint16 priority);
    quint16 weight() const;
    void setWeight(quint16 weight);
    quint16 port() const;
    void setPort(quint16 port);

    // TXT, ordered by key. A null value is a key standing alone; an empty
    // non-null value is a key followed by "=".
    QMap<QByteArray, QByteArray> attributes() const;
    void setAttributes(const QMap<QByteArray, QByteArray>& attributes);
    void addAttribute(const QByteArray& key, const QByteArray& value);

    // NSEC.
    Bitmap bitmap() const;
    void setBitmap(const Bitmap& bitmap);

private:
    std::unique_ptr<RecordPrivate> d;
};

} // namespace QMdnsEngine

Q_DECLARE_METATYPE(QMdnsEngine::Record)
