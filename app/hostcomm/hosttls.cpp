#include "hostcomm/hosttls.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVariant>

namespace {

const char kPinnedCertificateProperty[] = "_corvantisPairedCertificate";

}  // namespace

namespace HostTls {

QMetaObject::Connection pinPeerCertificate(QNetworkAccessManager* nam, QObject* context,
                                           const QSslCertificate& pinnedCert)
{
    const QByteArray der = pinnedCert.isNull() ? QByteArray() : pinnedCert.toDer();
    const QVariant current = nam->property(kPinnedCertificateProperty);
    if (!current.isValid() || current.toByteArray() != der) {
        // A connection made under another pin must not be reused.
        nam->clearConnectionCache();
        nam->setProperty(kPinnedCertificateProperty, der);
    }

    return QObject::connect(
        nam, &QNetworkAccessManager::encrypted, context, [pinnedCert](QNetworkReply* reply) {
            if (!certificatesMatch(pinnedCert, reply->sslConfiguration().peerCertificate())) {
                reply->abort();
            }
        });
}

bool certificatesMatch(const QSslCertificate& a, const QSslCertificate& b)
{
    return !a.isNull() && !b.isNull() && a == b;
}

bool sslErrorsMatchPinnedCertificate(const QSslCertificate& pinnedCert,
                                     const QList<QSslError>& errors)
{
    if (pinnedCert.isNull() || errors.isEmpty()) {
        return false;
    }
    for (const QSslError& error : errors) {
        if (!certificatesMatch(pinnedCert, error.certificate())) {
            return false;
        }
    }
    return true;
}

}  // namespace HostTls
