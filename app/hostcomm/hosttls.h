// Certificate pinning for every TLS client that talks to a host: a host is
// trusted only when it shows the certificate pinned at pairing, whatever the
// system's trust store says about it.
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslError>

class QNetworkReply;

namespace HostTls {

// Aborts reply as soon as its TLS peer shows another certificate than
// pinnedCert, before anything is sent.
void pinPeerCertificate(QNetworkReply* reply, const QSslCertificate& pinnedCert);

// Both certificates present and equal.
bool certificatesMatch(const QSslCertificate& a, const QSslCertificate& b);

// Whether a handshake's errors may be ignored: there are some, and every one
// concerns the pinned certificate itself (self-signed, wrong host name...).
bool sslErrorsMatchPinnedCertificate(const QSslCertificate& pinnedCert,
                                     const QList<QSslError>& errors);

}  // namespace HostTls
