// A minimal in-process HTTP(S) host for the client tests: it records every
// request target and answers from a handler. It runs on the test's thread;
// the client's local event loop serves it while a request waits.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

struct FixtureResponse
{
    int status = 200;
    QByteArray body;
    QByteArray extraHeaders;  // complete header lines, each ending in "\r\n"
    bool reply = true;        // false: keep the connection open and never answer
};

struct FixtureRequest
{
    QByteArray target;  // path and query as sent
    QSslCertificate clientCertificate;
};

class FixtureHost
{
public:
    using Handler = std::function<FixtureResponse(const QByteArray& target)>;

    // Plain HTTP when cert is null, else TLS with that certificate and key,
    // asking the client for its certificate.
    explicit FixtureHost(Handler handler, const QSslCertificate& cert = QSslCertificate(),
                         const QSslKey& key = QSslKey())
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
        QObject::connect(m_Server.get(), &QTcpServer::pendingConnectionAvailable,
                         [this] { acceptPending(); });
        m_Server->listen(QHostAddress::LocalHost, 0);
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
                out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
                out += "Connection: close\r\n" + response.extraHeaders + "\r\n";
                out += response.body;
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
