// The tunnel that hands one shared USB device to the streaming host: a TLS
// connection to the host's forwarding port, authenticated by the certificates
// of pairing, and a plain connection to the local usbipd-win endpoint. After
// a one-line request and a one-line reply the bytes of both are copied
// across unread. The sockets live on a thread of the tunnel's own.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

#include <memory>

namespace UsbForwarding {

struct TunnelConfig
{
    QString host;                       // the address the session streams from
    quint16 port = 0;                   // the host's forwarding port, from its capability reply
    QByteArray token;                   // from the capability reply, sent back in the request
    QSslConfiguration clientSsl;        // the client's certificate and key
    QSslCertificate pinnedCertificate;  // the only host certificate accepted
    QByteArray busId;                   // usbipd-win bus id in UTF-8, such as 3-1
    QString localHost = QStringLiteral("127.0.0.1");
    quint16 localPort = 3240;
    // From the start of the connections to the host's reply.
    int connectTimeoutMs = 15000;

    // Everything the request needs is there, and the bus id is short and
    // made of ASCII letters, digits, '-' and '.' only.
    bool isValid() const;
};

class TunnelPrivate;

class Tunnel : public QObject
{
    Q_OBJECT

public:
    Tunnel(const TunnelConfig& config, QObject* parent);
    ~Tunnel() override;

    // Starts the worker; false with the reason in errorOut when the
    // configuration is incomplete, a worker runs already or no host
    // certificate is pinned. The outcome then arrives through the signals.
    bool start(QString* errorOut);
    // Closes both connections and waits for the tunnel thread to end. Emits
    // nothing; safe to repeat. Never call it on the tunnel thread.
    void stop();

signals:
    void forwarding();
    // The tunnel has ended and is stopped. Empty after a clean close of an
    // established tunnel, the failure text otherwise.
    void finished(const QString& message);

private:
    std::unique_ptr<TunnelPrivate> d;
};

}  // namespace UsbForwarding
