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
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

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
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + subjectAltNames,
             QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath});
    return {QSslCertificate(readFile(certPath), QSsl::Pem), QSslKey(readFile(keyPath), QSsl::Rsa, QSsl::Pem)};
}

// Makes every TLS connection of this process trust the certificate.
inline void trustInThisProcess(const QSslCertificate& cert)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(cert);
    QSslConfiguration::setDefaultConfiguration(config);
}

struct FixtureResponse {
    int status = 200;
    QByteArray body;
    QByteArray extraHeaders; // complete header lines, each ending in "\r\n"
    bool reply = true;       // false: keep the connection open and never answer
    int bodyBytesSent = -1;  // >= 0: close the connection after that much of the body
    bool sendLength = true;  // false: no Content-Length; the body ends with the connection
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
                    return;
                }
                QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Fixture\r\n";
                out += "Content-Type: application/xml\r\n";
                if (response.sendLength) {
                    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
                }
                out += "Connection: close\r\n" + response.extraHeaders + "\r\n";
                out += response.bodyBytesSent >= 0 ? response.body.left(response.bodyBytesSent) : response.body;
                socket->write(out);
                socket->disconnectFromHost();
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, serve);
            // A TLS server may have buffered the request before handing the socket out.
            if (socket->bytesAvailable() > 0) {
                serve();
            }
        }
    }

    Handler m_Handler;
    std::unique_ptr<QTcpServer> m_Server;
    QList<FixtureRequest> m_Requests;
    int m_Handshakes = 0;
};
