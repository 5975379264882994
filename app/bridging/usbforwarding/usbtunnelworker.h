// The tunnel's two sockets and the relay between them, on the tunnel thread.
// Private to the tunnel.
#pragma once

#include "bridging/usbforwarding/usbtunnel.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSslError>

// Forward declarations keep the socket and timer headers out of this header.
class QSslSocket;
class QTcpSocket;
class QTimer;

namespace UsbForwarding {

// Owns both sockets as children, so they are deleted with the worker at the latest.
class TunnelWorker : public QObject
{
    Q_OBJECT

public:
    explicit TunnelWorker(const TunnelConfig& config);
    ~TunnelWorker() override;

    void start();
    void closeSockets();

signals:
    void forwarding();
    void finished(const QString& message);

private:
    void onHostConnected();
    void onLocalConnected();
    void onEncrypted();
    void onSslErrors(const QList<QSslError>& errors);
    void onHostReadyRead();
    void relayLocalToHost();
    void onDisconnected();
    void onLocalError();
    void onHostError();
    void onConnectTimeout();
    void fail(const QString& message);
    bool hostWriteBacklogFull() const;
    void beginCleanClose();
    bool bothSocketsClosed() const;
    void finishCleanClose();

    TunnelConfig m_config;
    QTcpSocket* m_localSocket = nullptr;
    QSslSocket* m_hostSocket = nullptr;
    QTimer* m_connectTimer;
    QTimer* m_closeTimer;
    // The host's bytes not yet written to the local side: the growing reply line first, then the
    // USB/IP bytes that followed it.
    QByteArray m_pendingHostBytes;
    // True once the host has accepted the device; both relay directions wait for it.
    bool m_ready = false;
    bool m_requestSent = false;
    // Set by every way of ending; guards keep each handler from acting afterwards.
    bool m_stopping = false;
    // True only between beginCleanClose and finishCleanClose.
    bool m_closingCleanly = false;
};

}  // namespace UsbForwarding
