/*
 * Certificate pinning for TLS replies. pinPeerCertificate aborts a reply whose handshake shows
 * another certificate than the pinned one. sslErrorsMatchPinnedCertificate accepts a handshake's
 * errors only when each one names the pinned certificate.
 */
#include "hostcomm/hosttls.h"

#include <QNetworkReply>

namespace HostTls {

void pinPeerCertificate(QNetworkReply* reply, const QSslCertificate& pinnedCert)
{
    QObject::connect(reply, &QNetworkReply::encrypted, reply, [reply, pinnedCert] {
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
        // One error about another certificate, or about none, refuses the whole list.
        if (!certificatesMatch(pinnedCert, error.certificate())) {
            return false;
        }
    }
    return true;
}

}  // namespace HostTls
