// A minimal in-process HTTP(S) host for the client tests: it records every
// request target and answers from a handler. It runs on the test's thread;
// the client's local event loop serves it while a request waits.
#pragma once

#include "testfiles.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

// A server certificate and key for a TLS fixture.
struct ServerIdentity {
    QSslCertificate cert;
    QSslKey key;
};

// A fresh self-signed server certificate for 127.0.0.1, or for the names
// given in OpenSSL's subjectAltName form ("IP:127.0.0.1,DNS:localhost").
inline ServerIdentity makeServerIdentity(const QString& subjectAltNames = QStringLiteral("IP:127.0.0.1"))
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    runTool(QStringLiteral("/usr/bin/openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=") + subjectAltNames, QStringLiteral("-keyout"), keyPath,
             QStringLiteral("-out"), certPath});
    return {QSslCertificate(readFile(certPath), QSsl::Pem), QSslKey(readFile(keyPath), QSsl::Rsa, QSsl::Pem)};
}

// Makes every TLS connection of this process trust the certificate.
inline void trustInThisProcess(const QSslCertificate& cert)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(cert);
    QSslConfiguration::setDefaultConfiguration(config);
}

// A server identity and the client's certificate as PEM files, for a peer
// process (tests/support/python) that presents the one and requires the other.
class PeerIdentityFiles
{
public:
    PeerIdentityFiles(const ServerIdentity& server, const QByteArray& clientCertificatePem)
    {
        writeFile(m_Dir.filePath(QStringLiteral("cert.pem")), server.cert.toPem());
        writeFile(m_Dir.filePath(QStringLiteral("key.pem")), server.key.toPem());
        writeFile(m_Dir.filePath(QStringLiteral("client-cert.pem")), clientCertificatePem);
    }

    // --cert, --key and --client-cert with their files.
    QStringList arguments() const
    {
        return {QStringLiteral("--cert"),        m_Dir.filePath(QStringLiteral("cert.pem")),
                QStringLiteral("--key"),         m_Dir.filePath(QStringLiteral("key.pem")),
                QStringLiteral("--client-cert"), m_Dir.filePath(QStringLiteral("client-cert.pem"))};
    }

private:
    QTemporaryDir m_Dir;
};

struct FixtureResponse {
    int status = 200;
    QByteArray body;
    QByteArray extraHeaders; // complete header lines, each ending in "\r\n"
    bool reply = true;       // false: keep the connection open and never answer
    int bodyBytesSent = -1;  // >= 0: send only that much of the body, then close (or hold)
    bool sendLength = true;  // false: no Content-Length; the body ends with the connection
    QByteArray contentType = "application/xml";
    qint64 declaredLength = -1; // >= 0: the Content-Length sent, whatever the body's size
    bool chunked = false;       // chunked transfer coding, no Content-Length
    bool holdOpen = false;      // after the (partial) body, keep the connection open, silent
    int pieceBytes = 0;         // > 0: the body goes out in pieces of this size ...
    int pieceIntervalMs = 0;    // ... one every this many milliseconds once the last has been sent
};

struct FixtureRequest {
    QByteArray target;  // path and query as sent
    QByteArray headers; // the header lines as sent, each ending in "\r\n"
    QSslCertificate clientCertificate;
};

class FixtureHost
{
public:
    using Handler = std::function<FixtureResponse(const QByteArray& target)>;

    // Plain HTTP when cert is null, else TLS with that certificate and key,
    // asking the client for its certificate. Listens on 127.0.0.1 at the
    // given port, or at a free one.
    explicit FixtureHost(Handler handler, const QSslCertificate& cert = QSslCertificate(),
                         const QSslKey& key = QSslKey(), quint16 port = 0)
        : m_Handler(std::move(handler))
    {
        if (cert.isNull()) {
            m_Server = std::make_unique<QTcpServer>();
        }
        else {
            auto server = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(cert);
            config.setPrivateKey(key);
            config.setPeerVerifyMode(QSslSocket::QueryPeer);
            server->setSslConfiguration(config);
            m_Server = std::move(server);
        }
        QObject::connect(m_Server.get(), &QTcpServer::pendingConnectionAvailable, [this] { acceptPending(); });
        m_Server->listen(QHostAddress::LocalHost, port);
    }

    quint16 port() const { return m_Server->serverPort(); }
    const QList<FixtureRequest>& requests() const { return m_Requests; }
    int handshakes() const { return m_Handshakes; }
    // Requests left unanswered (`reply` false) whose connection the client
    // has closed since: a fetch the client gave up.
    int abandoned() const { return *m_Abandoned; }

private:
    void acceptPending()
    {
        while (m_Server->hasPendingConnections()) {
            QTcpSocket* socket = m_Server->nextPendingConnection();
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            // A TLS server hands out a connection only once its handshake is done.
            if (qobject_cast<QSslSocket*>(socket) != nullptr) {
                m_Handshakes++;
            }
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            auto serve = [this, socket, buffer] {
                buffer->append(socket->readAll());
                if (!buffer->contains("\r\n\r\n")) {
                    return;
                }
                const QByteArray requestLine = buffer->left(buffer->indexOf("\r\n"));
                const QList<QByteArray> parts = requestLine.split(' ');
                FixtureRequest request;
                request.target = parts.size() > 1 ? parts[1] : QByteArray();
                const int headersStart = requestLine.size() + 2;
                request.headers = buffer->mid(headersStart, buffer->indexOf("\r\n\r\n") + 2 - headersStart);
                if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
                    request.clientCertificate = ssl->peerCertificate();
                }
                m_Requests.append(request);
                buffer->clear();

                const FixtureResponse response = m_Handler(request.target);
                if (!response.reply) {
                    // The counter outlives this host: a socket may close after it.
                    QObject::connect(socket, &QTcpSocket::disconnected, [abandoned = m_Abandoned] { ++*abandoned; });
                    return;
                }
                QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Fixture\r\n";
                out += "Content-Type: " + response.contentType + "\r\n";
                if (response.chunked) {
                    out += "Transfer-Encoding: chunked\r\n";
                }
                else if (response.declaredLength >= 0) {
                    out += "Content-Length: " + QByteArray::number(response.declaredLength) + "\r\n";
                }
                else if (response.sendLength) {
                    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
                }
                out += "Connection: close\r\n" + response.extraHeaders + "\r\n";
                socket->write(out);
                const QByteArray body =
                    response.bodyBytesSent >= 0 ? response.body.left(response.bodyBytesSent) : response.body;
                sendBody(socket, response, body);
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, serve);
            // A TLS server may have buffered the request before handing the socket out.
            if (socket->bytesAvailable() > 0) {
                serve();
            }
        }
    }

    // Chunk framing when asked for; the last chunk only for a whole body.
    static QByteArray frame(const FixtureResponse& response, const QByteArray& piece, bool last)
    {
        if (!response.chunked) {
            return piece;
        }
        QByteArray out;
        if (!piece.isEmpty()) {
            out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        if (last && response.bodyBytesSent < 0) {
            out += "0\r\n\r\n";
        }
        return out;
    }

    static void finish(QTcpSocket* socket, const FixtureResponse& response)
    {
        if (!response.holdOpen) {
            socket->disconnectFromHost();
        }
    }

    static void sendBody(QTcpSocket* socket, const FixtureResponse& response, const QByteArray& body)
    {
        if (response.pieceBytes <= 0) {
            socket->write(frame(response, body, true));
            finish(socket, response);
            return;
        }
        // Throttled: one piece per tick of a timer that dies with the socket.
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, response, body, sent] {
            // The next piece waits until the last one has left this side.
            auto* ssl = qobject_cast<QSslSocket*>(socket);
            if (socket->bytesToWrite() > 0 || (ssl != nullptr && ssl->encryptedBytesToWrite() > 0)) {
                return;
            }
            const QByteArray piece = body.mid(*sent, response.pieceBytes);
            *sent += piece.size();
            const bool last = *sent >= body.size();
            socket->write(frame(response, piece, last));
            if (last) {
                timer->stop();
                finish(socket, response);
            }
        });
        timer->start(response.pieceIntervalMs);
    }

    Handler m_Handler;
    std::unique_ptr<QTcpServer> m_Server;
    QList<FixtureRequest> m_Requests;
    int m_Handshakes = 0;
    std::shared_ptr<int> m_Abandoned = std::make_shared<int>(0);
};

// A fixture host on a thread of its own, so that it goes on sending while
// the test's main thread is busy (as a client's interface thread may be).
class ThreadedFixtureHost
{
public:
    explicit ThreadedFixtureHost(FixtureHost::Handler handler, const QSslCertificate& cert = QSslCertificate(),
                                 const QSslKey& key = QSslKey())
    {
        m_Thread.start();
        m_Context.moveToThread(&m_Thread);
        QMetaObject::invokeMethod(
            &m_Context, [&] { m_Host = std::make_unique<FixtureHost>(std::move(handler), cert, key); },
            Qt::BlockingQueuedConnection);
        m_Port = m_Host->port();
    }

    ~ThreadedFixtureHost()
    {
        QMetaObject::invokeMethod(
            &m_Context, [this] { m_Host.reset(); }, Qt::BlockingQueuedConnection);
        m_Thread.quit();
        m_Thread.wait();
    }

    quint16 port() const { return m_Port; }

private:
    QThread m_Thread;
    QObject m_Context;
    std::unique_ptr<FixtureHost> m_Host;
    quint16 m_Port = 0;
};
