// One instance of a DNS-SD service as a browser reports it.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QMetaType>

#include <memory>

namespace QMdnsEngine {

class ServicePrivate;

class Service
{
public:
    Service();
    Service(const Service& other);
    Service& operator=(const Service& other);
    virtual ~Service();

    // Every field equal, a key alone told apart from "key=".
    bool operator==(const Service& other) const;
    bool operator!=(const Service& other) const { return !(*this == other); }

    // With its domain and the final ".", e.g. "_nvstream._tcp.local.".
    QByteArray type() const;
    void setType(const QByteArray& type);

    // The instance label alone; null in a default service.
    QByteArray name() const;
    void setName(const QByteArray& name);

    // The SRV target, ending with ".".
    QByteArray hostname() const;
    void setHostname(const QByteArray& hostname);

    quint16 port() const;
    void setPort(quint16 port);

    // The instance's TXT records merged.
    QMap<QByteArray, QByteArray> attributes() const;
    void setAttributes(const QMap<QByteArray, QByteArray>& attributes);

private:
    std::unique_ptr<ServicePrivate> d;
};

} // namespace QMdnsEngine

Q_DECLARE_METATYPE(QMdnsEngine::Service)
