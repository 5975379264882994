/*
 * Runs one USB forwarding tunnel: a plain TCP connection to a local USB/IP service and a TLS
 * connection to the host, with bytes copied between them. start opens both at once. Once TLS is up
 * and the host's certificate equals the pinned one, the request line goes out, and onHostReadyRead
 * waits for the host's reply before relaying in either direction. Each direction moves chunks of
 * at most 64 KiB and pauses while its destination has 4 MiB queued, then resumes on the
 * destination's bytesWritten signal. fail and closeSockets abort both sockets at once;
 * beginCleanClose first flushes and waits, and m_stopping makes later failures go unreported.
 */
#include "bridging/usbforwarding/usbtunnelworker.h"

#include "bridging/usbforwarding/usbtunnelprotocol.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

#include <array>

namespace UsbForwarding {

namespace {

// The most one read or write moves, so that one pass through a relay loop can check the backlog
// between chunks.
constexpr qint64 kChunkBytes = 65536;
// A direction pauses while its destination has this much waiting to be
// written; each socket's read buffer holds at most as much.
constexpr qint64 kBacklogBytes = 4194304;
// How long a clean close waits for the last bytes to leave.
constexpr int kCleanCloseMs = 1000;

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    // Gives Text::tr with the context UsbForwarding::Tunnel.
    Q_DECLARE_TR_FUNCTIONS(UsbForwarding::Tunnel)
};

// The tests of Tunnel::start, in its order; empty when the tunnel may start.
QString configurationProblem(const TunnelConfig& config)
{
    // An empty result means the tunnel may start; the first problem found is the only one
    // returned.
    if (!config.isValid()) {
        return Text::tr("The USB tunnel configuration is incomplete.");
    }
    if (config.pinnedCertificate.isNull()) {
        return Text::tr("Pair with this host before forwarding USB devices.");
    }
    return QString();
}

}  // namespace

TunnelWorker::TunnelWorker(const TunnelConfig& config)
    : m_config(config), m_connectTimer(new QTimer(this)), m_closeTimer(new QTimer(this))
{
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, &TunnelWorker::onConnectTimeout);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &TunnelWorker::finishCleanClose);
}

TunnelWorker::~TunnelWorker()
{
    closeSockets();
}

void TunnelWorker::start()
{
    QString problem = configurationProblem(m_config);
    // A second start while sockets exist is refused, but only when the configuration itself
    // passes, so a bad configuration is reported first.
    if (problem.isEmpty() && (m_localSocket != nullptr || m_hostSocket != nullptr)) {
        problem = Text::tr("The USB tunnel is already running.");
    }
    if (!problem.isEmpty()) {
        // The failure is reported at once through finished, and no socket or timer has been made.
        emit finished(problem);
        return;
    }

    m_localSocket = new QTcpSocket(this);
    m_hostSocket = new QSslSocket(this);
    // The flags are reset because start may run again after closeSockets has nulled the sockets.
    m_ready = false;
    m_requestSent = false;
    m_stopping = false;
    m_pendingHostBytes.clear();
    // Once a read buffer is full, the socket stops reading from the network, so a paused relay
    // holds back its sender instead of piling up memory.
    m_localSocket->setReadBufferSize(kBacklogBytes);
    m_hostSocket->setReadBufferSize(kBacklogBytes);

    // The TLS stack does not judge the host: the pinned certificate does.
    QSslConfiguration ssl = m_config.clientSsl;
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_hostSocket->setSslConfiguration(ssl);

    connect(m_hostSocket, &QSslSocket::connected, this, &TunnelWorker::onHostConnected);
    connect(m_hostSocket, &QSslSocket::encrypted, this, &TunnelWorker::onEncrypted);
    connect(m_hostSocket, &QSslSocket::readyRead, this, &TunnelWorker::onHostReadyRead);
    connect(m_hostSocket, &QSslSocket::disconnected, this, &TunnelWorker::onDisconnected);
    connect(m_hostSocket, &QSslSocket::errorOccurred, this, &TunnelWorker::onHostError);
    connect(m_hostSocket, &QSslSocket::sslErrors, this, &TunnelWorker::onSslErrors);
    // The host's write queue shrinking is what resumes a paused local-to-host relay.
    connect(m_hostSocket, &QSslSocket::bytesWritten, this, &TunnelWorker::relayLocalToHost);
    // Encrypted bytes wait in the socket beneath the TLS layer: the pause
    // must see them leave too.
    connect(m_hostSocket, &QSslSocket::encryptedBytesWritten, this,
            &TunnelWorker::relayLocalToHost);

    connect(m_localSocket, &QTcpSocket::readyRead, this, &TunnelWorker::relayLocalToHost);
    connect(m_localSocket, &QTcpSocket::connected, this, &TunnelWorker::onLocalConnected);
    connect(m_localSocket, &QTcpSocket::disconnected, this, &TunnelWorker::onDisconnected);
    connect(m_localSocket, &QTcpSocket::errorOccurred, this, &TunnelWorker::onLocalError);
    // The local write queue shrinking resumes a paused host-to-local relay.
    connect(m_localSocket, &QTcpSocket::bytesWritten, this, &TunnelWorker::onHostReadyRead);

    m_localSocket->connectToHost(m_config.localHost, m_config.localPort);
    m_hostSocket->connectToHostEncrypted(m_config.host, m_config.port);
    // Again now that the TLS socket has made the plain socket beneath it,
    // which otherwise reads without a limit while the relay pauses.
    m_hostSocket->setReadBufferSize(kBacklogBytes);
    // One timer covers connecting, the TLS handshake and the host's reply; it is stopped only when
    // the reply says Ready.
    m_connectTimer->start(m_config.connectTimeoutMs);
}

void TunnelWorker::onHostConnected()
{
    m_hostSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void TunnelWorker::onLocalConnected()
{
    m_localSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The host may have replied before the local socket connected, and onHostReadyRead returns
    // early until then, so its bytes are picked up here.
    onHostReadyRead();
}

void TunnelWorker::onEncrypted()
{
    const QSslCertificate peer = m_hostSocket->peerCertificate();
    // Equality with the pinned certificate is the only check on the host, since peer verification
    // was turned off in start.
    if (m_config.pinnedCertificate.isNull() || peer.isNull() ||
        peer != m_config.pinnedCertificate) {
        fail(Text::tr("The host certificate was rejected: unexpected certificate"));
        return;
    }
    // Set before the write so that onHostReadyRead treats any bytes from now on as the reply.
    m_requestSent = true;
    m_hostSocket->write(tunnelRequestLine(m_config.busId, m_config.token));
}

void TunnelWorker::onSslErrors(const QList<QSslError>& errors)
{
    const QSslCertificate peer = m_hostSocket->peerCertificate();
    if (!m_config.pinnedCertificate.isNull() && !peer.isNull() &&
        peer == m_config.pinnedCertificate) {
        // The errors are ignored only for the pinned certificate; any other peer fails.
        m_hostSocket->ignoreSslErrors(errors);
        return;
    }
    QStringList texts;
    for (const QSslError& error : errors) {
        texts << error.errorString();
    }
    // The texts are joined with "; ", so two errors A and B read "The host certificate was
    // rejected: A; B".
    fail(Text::tr("The host certificate was rejected: %1").arg(texts.join(QStringLiteral("; "))));
}

void TunnelWorker::onHostReadyRead()
{
    // Nothing is read until the request is out and the local side is connected, so the bytes stay
    // in the host socket's buffer for a later call.
    if (m_stopping || !m_requestSent || m_hostSocket == nullptr || m_localSocket == nullptr ||
        m_localSocket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    while (!m_ready) {
        // The reply may arrive in pieces, so bytes accumulate here until readTunnelReply finds a
        // whole line.
        m_pendingHostBytes += m_hostSocket->readAll();
        const TunnelReply reply = readTunnelReply(m_pendingHostBytes);
        switch (reply.outcome) {
        case TunnelReply::Incomplete: return;
        case TunnelReply::Invalid:
            fail(Text::tr("The host sent an invalid USB tunnel response."));
            return;
        case TunnelReply::Refused:
            fail(reply.reason.isEmpty()
                     ? Text::tr("The host could not start USB forwarding.")
                     : Text::tr("The host could not start USB forwarding: %1").arg(reply.reason));
            return;
        case TunnelReply::Ready: break;
        }
        // What followed the reply's line feed is the first USB/IP data and goes to the local side
        // before anything read later.
        m_pendingHostBytes = reply.rest;
        m_ready = true;
        m_connectTimer->stop();
        emit forwarding();
        // A receiver of forwarding may have stopped the tunnel, which nulls both sockets.
        if (m_stopping) {
            return;
        }
    }

    while (!m_stopping && m_hostSocket != nullptr && m_localSocket != nullptr) {
        // The relay pauses with bytes left unread; the local socket's bytesWritten brings it back
        // here.
        if (m_localSocket->bytesToWrite() >= kBacklogBytes) {
            break;
        }
        QByteArray chunk;
        // Leftover bytes go first to keep the order: with 100000 pending, chunks of 65536 and then
        // 34464 leave before the socket is read again.
        if (!m_pendingHostBytes.isEmpty()) {
            chunk = m_pendingHostBytes.left(kChunkBytes);
            m_pendingHostBytes.remove(0, chunk.size());
        }
        else if (m_hostSocket->bytesAvailable() > 0) {
            chunk = m_hostSocket->read(kChunkBytes);
        }
        if (chunk.isEmpty()) {
            break;
        }
        m_localSocket->write(chunk);
    }

    // relayLocalToHost does nothing before the reply, so local bytes that arrived earlier still
    // wait unread, and no new readyRead comes for them.
    if (!m_stopping && m_localSocket != nullptr && m_pendingHostBytes.isEmpty() &&
        m_localSocket->bytesToWrite() < kBacklogBytes) {
        // What the local service wrote before the host was ready.
        relayLocalToHost();
    }
}

bool TunnelWorker::hostWriteBacklogFull() const
{
    // Both queues count: bytes waiting for encryption and encrypted bytes waiting on the plain
    // socket.
    return m_hostSocket->bytesToWrite() + m_hostSocket->encryptedBytesToWrite() >= kBacklogBytes;
}

void TunnelWorker::relayLocalToHost()
{
    if (m_hostSocket == nullptr || m_localSocket == nullptr || !m_ready || m_stopping) {
        return;
    }
    // fail, run from inside write, can null both sockets, so they are tested on each pass.
    while (m_hostSocket != nullptr && m_localSocket != nullptr) {
        if (m_localSocket->bytesAvailable() <= 0 || hostWriteBacklogFull()) {
            break;
        }
        const QByteArray chunk = m_localSocket->read(kChunkBytes);
        if (chunk.isEmpty()) {
            break;
        }
        m_hostSocket->write(chunk);
        if (m_stopping) {
            break;
        }
    }
}

void TunnelWorker::onDisconnected()
{
    if (m_stopping) {
        return;
    }
    // A close before the reply means the tunnel never worked, so it is a failure rather than a
    // clean end.
    if (!m_ready) {
        fail(Text::tr("The USB tunnel closed before the connection was ready."));
        return;
    }
    beginCleanClose();
}

void TunnelWorker::beginCleanClose()
{
    // One side ended the conversation. What was read from either side but
    // not yet forwarded is its last bytes: hand them over and let them leave
    // before the sockets close. Failures from here on are not reported.
    m_stopping = true;
    m_closingCleanly = true;
    m_connectTimer->stop();
    const std::array<QAbstractSocket*, 2> sockets{m_localSocket, m_hostSocket};
    for (QAbstractSocket* socket : sockets) {
        // The relay slots are cut off so that nothing reads from the sockets while their last
        // bytes are handed over below.
        disconnect(socket, nullptr, this, nullptr);
    }
    if (m_localSocket->state() == QAbstractSocket::ConnectedState) {
        // Pending bytes go before anything still unread to keep the order.
        m_localSocket->write(m_pendingHostBytes);
        m_localSocket->write(m_hostSocket->readAll());
    }
    m_pendingHostBytes.clear();
    if (m_hostSocket->state() == QAbstractSocket::ConnectedState) {
        m_hostSocket->write(m_localSocket->readAll());
    }
    for (QAbstractSocket* socket : sockets) {
        if (socket->state() != QAbstractSocket::UnconnectedState) {
            // Each socket's own disconnected signal finishes the close once both are down.
            connect(socket, &QAbstractSocket::disconnected, this, [this] {
                if (bothSocketsClosed()) {
                    finishCleanClose();
                }
            });
            // Closes once everything written has left; may finish the close
            // at once.
            socket->disconnectFromHost();
            // disconnectFromHost can emit disconnected at once, finish the close and null both
            // sockets, so the loop must not touch them again.
            if (!m_closingCleanly) {
                return;
            }
        }
    }
    if (bothSocketsClosed()) {
        finishCleanClose();
        return;
    }
    // If the last bytes don't leave within a second, finishCleanClose aborts both sockets through
    // closeSockets.
    m_closeTimer->start(kCleanCloseMs);
}

bool TunnelWorker::bothSocketsClosed() const
{
    return m_localSocket->state() == QAbstractSocket::UnconnectedState &&
           m_hostSocket->state() == QAbstractSocket::UnconnectedState;
}

void TunnelWorker::finishCleanClose()
{
    // The timer and the disconnected handlers can both get here; only the first call closes and
    // reports.
    if (!m_closingCleanly) {
        return;
    }
    m_closingCleanly = false;
    closeSockets();
    // An empty message means the tunnel ended without failing.
    emit finished(QString());
}

void TunnelWorker::onLocalError()
{
    // A close by the other end is a close, not a failure; the socket may
    // not report disconnected on its own.
    if (m_localSocket->error() == QAbstractSocket::RemoteHostClosedError) {
        // Before the reply this still fails; after it the close is clean.
        onDisconnected();
        return;
    }
    fail(Text::tr("The local USB service connection failed: %1").arg(m_localSocket->errorString()));
}

void TunnelWorker::onHostError()
{
    if (m_hostSocket->error() == QAbstractSocket::RemoteHostClosedError) {
        onDisconnected();
        return;
    }
    fail(Text::tr("The connection to the host was lost: %1").arg(m_hostSocket->errorString()));
}

void TunnelWorker::onConnectTimeout()
{
    fail(Text::tr("The USB tunnel connection timed out."));
}

void TunnelWorker::fail(const QString& message)
{
    // Only the first failure is reported, and none once a clean close has begun.
    if (m_stopping) {
        return;
    }
    closeSockets();
    emit finished(message);
}

void TunnelWorker::closeSockets()
{
    m_stopping = true;
    m_closingCleanly = false;
    m_connectTimer->stop();
    m_closeTimer->stop();
    // Signals are cut before abort so that the socket's disconnected and error signals don't run
    // the handlers again, and deleteLater lets the socket outlive a call made from within one of
    // its own signals.
    const auto closeSocket = [this](auto*& socket) {
        if (socket == nullptr) {
            return;
        }
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
        // The relay loops and guards test for null to see that the tunnel has stopped.
        socket = nullptr;
    };
    closeSocket(m_localSocket);
    closeSocket(m_hostSocket);
}

}  // namespace UsbForwarding
