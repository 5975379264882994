// Certificate pinning for every TLS client that talks to a host: a host is
// trusted only when it shows the certificate pinned at pairing, whatever the
// system's trust store says about it.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QSslCertificate>
#include <QSslError>

class QNetworkAccessManager;
class QObject;

namespace HostTls {

// Aborts every reply of nam whose peer is not pinnedCert, for as long as the
// returned connection (owned by context) lasts. A manager that moves to
// another pin first drops its cached connections, which were made under the
// old one.
QMetaObject::Connection pinPeerCertificate(QNetworkAccessManager* nam, QObject* context,
                                           const QSslCertificate& pinnedCert);

// Both certificates present and equal.
bool certificatesMatch(const QSslCertificate& a, const QSslCertificate& b);

// Whether a handshake's errors may be ignored: there are some, and every one
// concerns the pinned certificate itself (self-signed, wrong host name...).
bool sslErrorsMatchPinnedCertificate(const QSslCertificate& pinnedCert,
                                     const QList<QSslError>& errors);

}  // namespace HostTls
