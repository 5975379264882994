// Client side of the host's file-mapping service: one HTTPS request asks
// whether the host shares files with this client and where its session
// endpoint is; a session is a TLS connection upgraded to a WebSocket by
// hand, greeted, and then carries one numbered JSON request and reply at a
// time. Both channels present the client certificate and accept the host
// only by the certificate pinned at pairing.
//
// Synchronous: every operation blocks its thread until it has a result or
// its time-out has run out, so it is used from background tasks only, one
// thread at a time. Nothing is thrown: a failure is a text for people and,
// beside it, its kind, set where the failure happens. A refusal in the
// host's own words (its error reply, the capability's "error") keeps the
// kind None: only those words tell what it is.
#pragma once

#include "bridging/filemapping/filemappingtypes.h"
#include "hostcomm/hostendpoint.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>

class QIODevice;
class QNetworkReply;
class QSslSocket;

class FileMappingClient : public QObject
{
    Q_OBJECT

public:
    struct Capability
    {
        bool ok = false;
        bool enabled = false;
        bool listening = false;
        quint16 port = 0;  // 0 when the host gave none, or none in 1..65535
        QString sessionEndpoint;
        QString sessionUrl;
        QString sessionToken;
        QString clientUuid;
        QJsonArray features;
        // Why the request failed, or the host's own "error" member.
        QString error;
        FileMapping::ErrorCode errorKind = FileMapping::None;
    };

    struct RpcResult
    {
        bool ok = false;
        // Why the call failed, or the host's error reply.
        QString error;
        FileMapping::ErrorCode errorKind = FileMapping::None;
        QJsonObject reply;  // the host's reply whenever one arrived
    };

    // Where the host answers and the certificate it is pinned to.
    explicit FileMappingClient(HostEndpoint host);
    ~FileMappingClient() override;

    // On any failure ok is false and error holds the reason.
    Capability fetchCapability(int timeoutMs);
    // Opens and greets a session; an open one is closed first unless the
    // capability or its URL is refused. A capability refused for a reason
    // keeps that reason's kind.
    bool openSession(const Capability& capability, int timeoutMs, QString* error,
                     FileMapping::ErrorCode* errorKind = nullptr);
    // Safe at any time, also without a session.
    void close();
    bool isConnected() const { return m_Connected; }
    QJsonObject helloReply() const { return m_HelloReply; }

    // One numbered request and its reply, refused when longer than
    // maxReplyBytes. A transport or protocol failure closes the session; an
    // error reply leaves it open.
    RpcResult call(QJsonObject request, int timeoutMs, qint64 maxReplyBytes = kMaxReplyBytes);
    RpcResult listDirectory(const QString& mappingId, const QString& path, int timeoutMs);
    RpcResult stat(const QString& mappingId, const QString& path, int timeoutMs);
    RpcResult read(const QString& mappingId, const QString& path, quint64 offset, quint32 length,
                   int timeoutMs);

    // Empty unless the reply's "type" is "error": then its message (or a
    // fallback) followed by " (<code>)" when it carries a string code.
    static QString rpcErrorText(const QJsonObject& reply);
    static QString compactJson(const QJsonObject& object);

    // Bounds on what a host may send before the session runs.
    static constexpr qint64 kMaxCapabilityBytes = 1024 * 1024;
    static constexpr qsizetype kMaxUpgradeHeadBytes = 65536;
    static constexpr qint64 kSocketReadBufferBytes = 16 * 1024 * 1024 + 14;
    static constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
    // The longest reply a read of length bytes can take: the bytes in
    // base64, twice over for a host that escapes every '/', and room for
    // the other members. A longer reply is refused unread rather than parsed
    // and cut.
    static qint64 maxReadReplyBytes(quint32 length);

    // The pieces of the exchanges, pure so that they can be checked alone.
    // A capability body: a JSON object whose members default by type; false
    // with the parser's text in error otherwise.
    static bool parseCapabilityBody(const QByteArray& body, Capability* capability, QString* error);
    // The session URL the capability names (with its token), or an invalid URL.
    static QUrl sessionUrl(const Capability& capability, const QString& hostAddress);
    // The upgrade request's bytes for url and key.
    static QByteArray upgradeRequest(const QUrl& url, const QByteArray& key);
    // The Sec-WebSocket-Accept value the host must answer key with.
    static QByteArray expectedAcceptKey(const QByteArray& key);
    // Checks the head of the upgrade reply (without its CR LF CR LF); None
    // when the upgrade is accepted, Forbidden when the host refused this
    // client (status 401 or 403), ConnectionFailed for any other refusal.
    static FileMapping::Error checkUpgradeReply(const QByteArray& head, const QByteArray& key);

private:
    bool exchange(const QJsonObject& request, QJsonObject* reply, const QDeadlineTimer& deadline,
                  FileMapping::Error* error, qint64 maxReplyBytes = kMaxReplyBytes);
    bool readUpgradeHead(const QDeadlineTimer& deadline, QByteArray* head,
                         FileMapping::Error* error);
    void onNetworkSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void onSocketSslErrors(const QList<QSslError>& errors);

    const HostEndpoint m_Host;
    // The host's certificate as the running request or session took it.
    QSslCertificate m_PinnedCertificate;
    QSslSocket* m_Socket = nullptr;  // child of this client while a session is open
    QByteArray m_ReceiveBuffer;
    QJsonObject m_HelloReply;
    quint64 m_NextRpcId = 1;
    bool m_Connected = false;
    bool m_RpcInFlight = false;
};
