/*
 * Talks to the host's file mapping service in three steps that must run in order: fetchCapability
 * makes a pinned HTTPS GET for the capability JSON, openSession turns it into a wss URL and opens
 * its own pinned TLS socket, performs the WebSocket upgrade by hand and exchanges a hello, and
 * call then sends one JSON RPC at a time. The socket, the receive buffer, m_Connected and the RPC
 * id counter are shared by these steps. close resets all of them, and any transport failure or
 * mismatched reply in call closes the session, so openSession must run again before the next RPC.
 */
#include "bridging/filemapping/filemappingclient.h"

#include "bridging/filemapping/websocketframes.h"
#include "hostcomm/hostendpoint.h"
#include "hostcomm/hostreply.h"
#include "hostcomm/hosttls.h"
#include "hostcomm/identity.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>

#include <cmath>
#include <memory>

using namespace FileMapping;

namespace {

// At most this many bytes of an error reply's body are added to the error text.
constexpr qsizetype kErrorBodyBytes = 512;
// Used when the URL has no port; the Host header leaves the port out when it equals this.
constexpr quint16 kDefaultWssPort = 443;
// The fixed GUID the WebSocket standard appends to the client key before hashing it into the
// accept key.
const char kWebSocketGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

QDeadlineTimer deadlineIn(int timeoutMs)
{
    // Below 1 ms the deadline has passed already: the first wait fails.
    return QDeadlineTimer(qMax(0, timeoutMs));
}

// An expired deadline gives a negative remaining time, which is clamped to 0.
int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
}

// A member of another JSON type than the table's reads as its default.
QString stringMember(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Only a port the session could use: a port of 70000 would otherwise wrap
// to 4464, another service on the host.
quint16 portMember(const QJsonObject& object)
{
    // JSON numbers are doubles, so a string such as "8443" is not accepted and gives 0.
    const QJsonValue value = object.value(QLatin1String("port"));
    if (!value.isDouble()) {
        return 0;
    }
    const double port = value.toDouble();
    // Rejects fractions such as 8443.5 and anything outside 1..65535. A result of 0 means no port,
    // which sessionUrl treats as unusable.
    if (std::floor(port) != port || port < 1 || port > 65535) {
        return 0;
    }
    return static_cast<quint16>(port);
}

// The kind of failure a capability request that ended in error stands for.
ErrorCode kindOfReplyError(QNetworkReply::NetworkError error)
{
    // Any code not listed here maps to Failed.
    switch (error) {
    case QNetworkReply::TimeoutError: return TimedOut;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: return ConnectionFailed;
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied: return Forbidden;
    case QNetworkReply::ContentNotFoundError: return NotFound;
    default: return Failed;
    }
}

// Returns false so callers can write return fail(...). The error pointer may be null.
bool fail(Error* error, const Error& failure)
{
    if (error != nullptr) {
        *error = failure;
    }
    return false;
}

}  // namespace

FileMappingClient::FileMappingClient(HostEndpoint host) : m_Host(std::move(host)) {}

FileMappingClient::~FileMappingClient()
{
    // Closes any open session so the socket is aborted and deleted with the client.
    close();
}

// capability must not be null, while error may be. Only a JSON object is accepted; a missing or
// wrongly typed flag reads false, and errorKind is not touched here.
bool FileMappingClient::parseCapabilityBody(const QByteArray& body, Capability* capability,
                                            QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error != nullptr) {
            *error = tr("Capability response was not valid JSON: %1").arg(parseError.errorString());
        }
        return false;
    }
    const QJsonObject object = document.object();
    capability->ok = object.value(QLatin1String("ok")).toBool(false);
    capability->enabled = object.value(QLatin1String("enabled")).toBool(false);
    capability->listening = object.value(QLatin1String("listening")).toBool(false);
    capability->port = portMember(object);
    capability->sessionEndpoint = stringMember(object, "session_endpoint");
    capability->sessionUrl = stringMember(object, "session_url");
    capability->sessionToken = stringMember(object, "session_token");
    capability->clientUuid = stringMember(object, "client_uuid");
    capability->features = object.value(QLatin1String("features")).toArray();
    capability->error = stringMember(object, "error");
    return true;
}

// Every failure returns the capability with error and errorKind set. The timeout bounds the whole
// request, from connect to the last body byte.
FileMappingClient::Capability FileMappingClient::fetchCapability(int timeoutMs)
{
    Capability capability;
    const auto failed = [&capability](ErrorCode kind, const QString& text) {
        capability.error = text;
        capability.errorKind = kind;
        return capability;
    };
    const HostEndpoint& host = m_Host;
    // The pin is set before any request so that onNetworkSslErrors compares against this host's
    // certificate.
    m_PinnedCertificate = host.serverCert;
    const QString uniqueId = ClientIdentityStore::instance()->uniqueId();
    const QString missing = tr("Missing host address, HTTPS port, certificate, or UUID");
    // An incomplete endpoint or a missing local UUID ends here without any network traffic.
    if (!host.isComplete() || uniqueId.isEmpty()) {
        return failed(Failed, missing);
    }
    const QSslCertificate& pinned = host.serverCert;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host.address.host);
    url.setPort(host.httpsPort);
    url.setPath(QStringLiteral("/api/v1/file-mapping/capability"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_uuid"), uniqueId);
    url.setQuery(query);
    // A URL that does not build, for example from a bad host string, reports the same missing-data
    // message.
    if (!url.isValid()) {
        return failed(Failed, missing);
    }

    QNetworkRequest request(url);
    // Redirects are not followed; a 3xx status is turned into an error further down.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // The UUID goes both in the query and in this header.
    request.setRawHeader("X-File-Mapping-Client-UUID", uniqueId.toUtf8());
    request.setSslConfiguration(ClientIdentityStore::instance()->sslConfiguration());
    // A connection of its own that reads the host's header block under
    // bounds and follows no redirect.
    const auto reply =
        std::make_unique<HostReply>(QNetworkAccessManager::GetOperation, request, QByteArray());
    QNetworkReply* pending = reply.get();
    // TLS errors are ignored only when they match the pinned certificate.
    connect(
        pending, &QNetworkReply::sslErrors, this,
        [this, pending](const QList<QSslError>& errors) { onNetworkSslErrors(pending, errors); });
    HostTls::pinPeerCertificate(pending, pinned);

    QEventLoop loop;
    bool tooLarge = false;
    // The buffer is one byte larger than the limit, so an oversized body can show up: with a limit
    // of N, bytesAvailable reaches N+1 and the reply is aborted.
    pending->setReadBufferSize(kMaxCapabilityBytes + 1);
    connect(pending, &QNetworkReply::readyRead, &loop, [pending, &tooLarge] {
        if (pending->bytesAvailable() > kMaxCapabilityBytes) {
            tooLarge = true;
            pending->abort();
        }
    });
    connect(pending, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A negative timeout becomes 0, so the timer fires at once.
    timer.start(qMax(0, timeoutMs));
    // A reply that finished already would never signal the loop, which would then wait for the
    // full timeout.
    if (!pending->isFinished()) {
        // User input is held back during the wait; network and timer events still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    // Still unfinished means the timer ended the loop.
    if (!pending->isFinished()) {
        pending->abort();
        return failed(TimedOut, tr("Timed out while fetching file mapping capability"));
    }
    // Checked before the error code, since the abort leaves a cancel error that would hide the
    // cause.
    if (tooLarge) {
        return failed(Failed, tr("File mapping capability response is too large"));
    }
    // A peer the pin refused ends as a cancelled reply; name the cause.
    const QSslCertificate peer = pending->sslConfiguration().peerCertificate();
    // A null peer means no handshake took place; that case falls to the error branch below.
    if (!peer.isNull() && !HostTls::certificatesMatch(pinned, peer)) {
        return failed(Failed, tr("File mapping host certificate mismatch"));
    }
    const int status = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Checked before the error branch so a redirect is named as such.
    if (status >= 300 && status <= 399) {
        return failed(Failed, tr("File mapping capability redirects are not allowed"));
    }
    const QByteArray body = pending->readAll();
    if (pending->error() != QNetworkReply::NoError) {
        // A status below 1 means no HTTP reply came, so only the network error string is given.
        QString text = status < 1 ? pending->errorString()
                                  : tr("Capability request failed with HTTP %1: %2")
                                        .arg(status)
                                        .arg(pending->errorString());
        if (!body.isEmpty()) {
            // The body is cut to kErrorBodyBytes before it joins the message.
            text += QStringLiteral(" body=%1").arg(QString::fromUtf8(body.left(kErrorBodyBytes)));
        }
        return failed(kindOfReplyError(pending->error()), text);
    }
    // Also catches a reply that succeeded with no peer certificate, which the earlier check let
    // through.
    if (!HostTls::certificatesMatch(pinned, peer)) {
        return failed(Failed, tr("File mapping host certificate mismatch"));
    }
    QString parseError;
    // The capability is reset so fields parsed before the failure are not returned; only the error
    // fields are set.
    if (!parseCapabilityBody(body, &capability, &parseError)) {
        capability = Capability();
        return failed(Failed, parseError);
    }
    return capability;
}

QUrl FileMappingClient::sessionUrl(const Capability& capability, const QString& hostAddress)
{
    QUrl url;
    if (!capability.sessionUrl.isEmpty()) {
        // The host chooses where the session connects; the pinned
        // certificate keeps that to the paired host.
        url = QUrl(capability.sessionUrl, QUrl::TolerantMode);
    }
    else {
        // Without a host address or a usable port, no URL can be built.
        if (hostAddress.isEmpty() || capability.port == 0) {
            return QUrl();
        }
        QString path = capability.sessionEndpoint.isEmpty()
                           ? QStringLiteral("/api/v1/file-mapping/session")
                           : capability.sessionEndpoint;
        if (!path.startsWith(QLatin1Char('/'))) {
            path.prepend(QLatin1Char('/'));
        }
        url.setScheme(QStringLiteral("wss"));
        url.setHost(hostAddress);
        url.setPort(capability.port);
        url.setPath(path);
    }
    // Only wss is accepted, so a ws or https session_url from the host gives an empty URL.
    if (!url.isValid() || url.scheme() != QLatin1String("wss") || url.host().isEmpty()) {
        return QUrl();
    }
    // The token is added to the query unless the URL already carries one.
    if (!capability.sessionToken.isEmpty()) {
        QUrlQuery query(url);
        if (!query.hasQueryItem(QStringLiteral("token"))) {
            query.addQueryItem(QStringLiteral("token"), capability.sessionToken);
            url.setQuery(query);
        }
    }
    return url;
}

// The request target is the encoded path (or "/") plus the query. An IPv6 host is bracketed, and a
// non-default port is appended, for example [fe80::1]:9443.
QByteArray FileMappingClient::upgradeRequest(const QUrl& url, const QByteArray& key)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) {
        target = "/";
    }
    if (url.hasQuery()) {
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    }
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':') && !host.startsWith('[')) {
        host = '[' + host + ']';
    }
    // A URL without a port reads as 443, which is then left out of the Host header.
    const int port = url.port(kDefaultWssPort);
    if (port != kDefaultWssPort) {
        host += ':' + QByteArray::number(port);
    }
    return "GET " + target + " HTTP/1.1\r\n" + "Host: " + host + "\r\n" + "Upgrade: websocket\r\n" +
           "Connection: Upgrade\r\n" + "Sec-WebSocket-Key: " + key + "\r\n" +
           "Sec-WebSocket-Version: 13\r\n" + "\r\n";
}

QByteArray FileMappingClient::expectedAcceptKey(const QByteArray& key)
{
    // The accept key is base64(SHA-1(key + GUID)), the value the host must echo back.
    return QCryptographicHash::hash(key + kWebSocketGuid, QCryptographicHash::Sha1).toBase64();
}

// The status line must read exactly HTTP/1.1 101. A 401 or 403 maps to Forbidden and anything else
// to ConnectionFailed. split always gives at least one element, so first() has a line even for an
// empty head.
Error FileMappingClient::checkUpgradeReply(const QByteArray& head, const QByteArray& key)
{
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray statusLine = lines.first().trimmed();
    const QList<QByteArray> words = statusLine.simplified().split(' ');
    if (words.size() < 2 || words[0] != "HTTP/1.1" || words[1] != "101") {
        const bool refusedClient = words.size() >= 2 && (words[1] == "401" || words[1] == "403");
        return Error(refusedClient ? Forbidden : ConnectionFailed,
                     tr("File mapping WebSocket upgrade was rejected: %1")
                         .arg(QString::fromLatin1(statusLine)));
    }
    QByteArray acceptKey;
    bool upgrade = false;
    bool connection = false;
    // Starts at 1 to skip the status line. Trimming drops the '\r' left by splitting on '\n'.
    for (qsizetype i = 1; i < lines.size(); i++) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Skips lines without a colon and lines that begin with one.
        if (colon < 1) {
            continue;
        }
        // Header names compare without case; Connection may list several tokens, and any one of
        // them equal to "upgrade" is enough.
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "sec-websocket-accept") {
            acceptKey = value;
        }
        else if (name == "upgrade") {
            upgrade = value.toLower() == "websocket";
        }
        else if (name == "connection") {
            for (const QByteArray& token : value.toLower().split(',')) {
                connection = connection || token.trimmed() == "upgrade";
            }
        }
    }
    // The accept key must match exactly, since base64 is case-sensitive.
    if (!upgrade || !connection || acceptKey != expectedAcceptKey(key)) {
        return Error(ConnectionFailed, tr("File mapping WebSocket accept header is invalid"));
    }
    return Error();
}

// Reads up to the blank line that ends the HTTP head, within the size limit and the deadline.
// Bytes past the head stay in m_ReceiveBuffer for readMessage.
bool FileMappingClient::readUpgradeHead(const QDeadlineTimer& deadline, QByteArray* head,
                                        Error* error)
{
    m_ReceiveBuffer.clear();
    qsizetype end = -1;
    qsizetype scanned = 0;
    for (;;) {
        // Each search starts where the last one could not have found the end.
        end = m_ReceiveBuffer.indexOf("\r\n\r\n", qMax<qsizetype>(0, scanned - 3));
        if (end >= 0) {
            break;
        }
        scanned = m_ReceiveBuffer.size();
        // Checked only after the search fails, so a complete head is never refused here.
        if (m_ReceiveBuffer.size() > kMaxUpgradeHeadBytes) {
            return fail(error, Error(ConnectionFailed,
                                     tr("File mapping WebSocket upgrade response is too large")));
        }
        // The socket is waited on only when nothing is buffered already.
        if (deadline.hasExpired() || (m_Socket->bytesAvailable() <= 0 &&
                                      !m_Socket->waitForReadyRead(remainingMs(deadline)))) {
            const QString timedOut = tr("Timed out waiting for file mapping WebSocket upgrade");
            return fail(error, socketErrorOr(m_Socket, Error(TimedOut, timedOut)));
        }
        m_ReceiveBuffer.append(m_Socket->readAll());
    }
    // A single large read can hold the terminator beyond the limit; that head is refused too.
    if (end > kMaxUpgradeHeadBytes) {
        return fail(error, Error(ConnectionFailed,
                                 tr("File mapping WebSocket upgrade response is too large")));
    }
    *head = m_ReceiveBuffer.left(end);
    // What follows the head is the start of the host's first frame.
    m_ReceiveBuffer.remove(0, end + 4);
    return true;
}

// error and errorKind are optional out-params. One deadline covers TLS, the upgrade and the hello
// together.
bool FileMappingClient::openSession(const Capability& capability, int timeoutMs, QString* error,
                                    ErrorCode* errorKind)
{
    const auto failWith = [error, errorKind](ErrorCode kind, const QString& text) {
        if (error != nullptr) {
            *error = text;
        }
        if (errorKind != nullptr) {
            *errorKind = kind;
        }
        return false;
    };
    const QDeadlineTimer deadline = deadlineIn(timeoutMs);
    // An unusable capability keeps its own error kind when it has one.
    if (!capability.ok || !capability.enabled || !capability.listening) {
        return failWith(capability.errorKind != None ? capability.errorKind : Failed,
                        tr("File mapping capability is unavailable: ok=%1 enabled=%2 "
                           "listening=%3 port=%4 error=%5")
                            .arg(capability.ok ? 1 : 0)
                            .arg(capability.enabled ? 1 : 0)
                            .arg(capability.listening ? 1 : 0)
                            .arg(capability.port)
                            .arg(capability.error));
    }
    const HostEndpoint& host = m_Host;
    const QUrl url = sessionUrl(capability, host.address.host);
    if (!url.isValid()) {
        return failWith(Failed, tr("File mapping session URL is invalid"));
    }

    // Any earlier session is torn down first, which also resets the receive buffer and the RPC id
    // counter.
    close();
    // Refreshed so onSocketSslErrors checks against this host's certificate.
    m_PinnedCertificate = host.serverCert;
    // Owned by this object and deleted by close.
    m_Socket = new QSslSocket(this);
    m_Socket->setSslConfiguration(ClientIdentityStore::instance()->sslConfiguration());
    m_Socket->setReadBufferSize(kSocketReadBufferBytes);
    // Host traffic never goes through a system proxy.
    m_Socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_Socket, &QSslSocket::sslErrors, this, &FileMappingClient::onSocketSslErrors);
    m_Socket->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(kDefaultWssPort)));

    // Closes the session before reporting, so no failed openSession leaves a socket behind.
    const auto closeAndFail = [this, &failWith](const Error& failure) {
        close();
        return failWith(static_cast<ErrorCode>(failure.code), failure.message);
    };
    if (deadline.hasExpired() || !m_Socket->waitForEncrypted(remainingMs(deadline))) {
        const QString timedOut = tr("Timed out while opening file mapping TLS connection");
        return closeAndFail(socketErrorOr(m_Socket, Error(TimedOut, timedOut)));
    }
    // Checked after the handshake whether or not TLS errors were ignored on the way.
    if (!HostTls::certificatesMatch(m_PinnedCertificate, m_Socket->peerCertificate())) {
        return closeAndFail(Error(Failed, tr("File mapping host certificate mismatch")));
    }

    // 16 random bytes, each the top 8 bits of a 32-bit value. Their base64 form is the
    // 24-character key the upgrade sends.
    QByteArray keyBytes(16, '\0');
    for (char& byte : keyBytes) {
        byte = static_cast<char>(QRandomGenerator::global()->generate() >> 24);
    }
    const QByteArray key = keyBytes.toBase64();
    const QByteArray request = upgradeRequest(url, key);
    const Error writeFailed(ConnectionFailed,
                            tr("Failed to write file mapping WebSocket upgrade request"));
    // A partial write counts as failure.
    if (deadline.hasExpired() || m_Socket->write(request) != request.size()) {
        return closeAndFail(socketErrorOr(m_Socket, writeFailed));
    }
    // Waits until the request has left the socket, within the same deadline.
    while (m_Socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_Socket->waitForBytesWritten(remainingMs(deadline))) {
            return closeAndFail(socketErrorOr(m_Socket, writeFailed));
        }
    }

    QByteArray head;
    Error headError;
    if (!readUpgradeHead(deadline, &head, &headError)) {
        return closeAndFail(headError);
    }
    const Error refused = checkUpgradeReply(head, key);
    if (!refused.ok()) {
        return closeAndFail(refused);
    }

    // Falls back to the local UUID when the host named none.
    QString clientUuid = capability.clientUuid;
    if (clientUuid.isEmpty()) {
        clientUuid = ClientIdentityStore::instance()->uniqueId();
    }
    // Version 1 hello from the client with an empty mappings list. It carries no id, so it is sent
    // by exchange rather than call.
    const QJsonObject hello{
        {QStringLiteral("type"), QStringLiteral("hello")},
        {QStringLiteral("version"), 1},
        {QStringLiteral("endpoint"), QStringLiteral("client")},
        {QStringLiteral("client_uuid"), clientUuid},
        {QStringLiteral("mappings"), QJsonArray()},
    };
    QJsonObject reply;
    Error helloError;
    if (!exchange(hello, &reply, deadline, &helloError)) {
        return closeAndFail(helloError);
    }
    const QString replyError = rpcErrorText(reply);
    // An error reply from the host ends the session with kind None.
    if (!replyError.isEmpty()) {
        // The host's own words: their kind is read from them.
        close();
        return failWith(None, replyError);
    }
    m_HelloReply = reply;
    // RPC ids start at 1 once the session is open.
    m_NextRpcId = 1;
    m_Connected = true;
    return true;
}

// Can run with no socket open. It disconnects this object's slots before aborting, so teardown
// signals do not reach the handlers.
void FileMappingClient::close()
{
    m_Connected = false;
    m_ReceiveBuffer.clear();
    m_HelloReply = QJsonObject();
    m_NextRpcId = 1;
    if (m_Socket != nullptr) {
        m_Socket->disconnect(this);
        m_Socket->abort();
        delete m_Socket;
        m_Socket = nullptr;
    }
}

// Sends one text frame and reads one message, bounded by maxReplyBytes. It needs only a socket,
// not m_Connected, so it also serves the hello.
bool FileMappingClient::exchange(const QJsonObject& request, QJsonObject* reply,
                                 const QDeadlineTimer& deadline, Error* error, qint64 maxReplyBytes)
{
    if (m_Socket == nullptr) {
        return fail(error,
                    Error(ConnectionFailed, tr("File mapping WebSocket session is not connected")));
    }
    if (!FileMapping::writeFrame(m_Socket, FileMapping::TextFrame, compactJson(request).toUtf8(),
                                 deadline)) {
        const QString writeFailed = tr("Failed to write file mapping WebSocket message");
        return fail(error, socketErrorOr(m_Socket, Error(ConnectionFailed, writeFailed)));
    }
    return FileMapping::readMessage(m_Socket, &m_ReceiveBuffer, deadline, reply, error,
                                    maxReplyBytes);
}

// Only one RPC may run at a time. A transport failure or an id mismatch closes the session, and
// every return clears m_RpcInFlight.
FileMappingClient::RpcResult FileMappingClient::call(QJsonObject request, int timeoutMs,
                                                     qint64 maxReplyBytes)
{
    RpcResult result;
    const auto failed = [&result](ErrorCode kind, const QString& text) {
        result.error = text;
        result.errorKind = kind;
        return result;
    };
    if (m_RpcInFlight) {
        return failed(Failed, tr("A file mapping RPC is already in progress"));
    }
    if (!m_Connected) {
        return failed(ConnectionFailed, tr("File mapping WebSocket session is not connected"));
    }
    m_RpcInFlight = true;
    const quint64 id = m_NextRpcId++;
    // Stored as a double because JSON numbers are doubles, and compared the same way below.
    request.insert(QStringLiteral("id"), static_cast<double>(id));
    const QDeadlineTimer deadline = deadlineIn(timeoutMs);

    QJsonObject reply;
    Error error;
    if (!exchange(request, &reply, deadline, &error, maxReplyBytes)) {
        close();
        m_RpcInFlight = false;
        return failed(static_cast<ErrorCode>(error.code), error.message);
    }
    result.reply = reply;
    const QJsonValue replyId = reply.value(QStringLiteral("id"));
    if (!replyId.isDouble() || replyId.toDouble() != static_cast<double>(id)) {
        close();
        m_RpcInFlight = false;
        return failed(Failed, tr("File mapping RPC response ID does not match the request"));
    }
    // An error reply is the host's own words: their kind is read from them.
    result.error = rpcErrorText(reply);
    if (result.error.isEmpty()) {
        // The reply must have type "result" and must not set ok to false; a missing ok counts as
        // true.
        result.ok = reply.value(QStringLiteral("type")).toString() == QLatin1String("result") &&
                    reply.value(QStringLiteral("ok")).toBool(true);
        if (!result.ok) {
            result.error = tr("Unexpected file mapping RPC response: %1").arg(compactJson(reply));
            result.errorKind = Failed;
        }
    }
    m_RpcInFlight = false;
    return result;
}

FileMappingClient::RpcResult FileMappingClient::listDirectory(const QString& mappingId,
                                                              const QString& path, int timeoutMs)
{
    // Uses the default reply bound.
    return call(QJsonObject{{QStringLiteral("type"), QStringLiteral("list")},
                            {QStringLiteral("mapping"), mappingId},
                            {QStringLiteral("path"), path}},
                timeoutMs);
}

FileMappingClient::RpcResult FileMappingClient::stat(const QString& mappingId, const QString& path,
                                                     int timeoutMs)
{
    // Uses the default reply bound.
    return call(QJsonObject{{QStringLiteral("type"), QStringLiteral("stat")},
                            {QStringLiteral("mapping"), mappingId},
                            {QStringLiteral("path"), path}},
                timeoutMs);
}

FileMappingClient::RpcResult FileMappingClient::read(const QString& mappingId, const QString& path,
                                                     quint64 offset, quint32 length, int timeoutMs)
{
    // The offset goes out as a double, so it is exact only up to 2^53.
    return call(QJsonObject{{QStringLiteral("type"), QStringLiteral("read")},
                            {QStringLiteral("mapping"), mappingId},
                            {QStringLiteral("path"), path},
                            {QStringLiteral("offset"), static_cast<double>(offset)},
                            {QStringLiteral("length"), static_cast<qint64>(length)}},
                timeoutMs, maxReadReplyBytes(length));
}

// For a length of 3000: base64 is 3002 / 3 * 4 = 4000, and the bound is 2 * 4000 + 65536 = 73536,
// capped at kMaxReplyBytes.
qint64 FileMappingClient::maxReadReplyBytes(quint32 length)
{
    const qint64 base64 = (qint64(length) + 2) / 3 * 4;
    return qMin<qint64>(2 * base64 + 65536, kMaxReplyBytes);
}

QString FileMappingClient::rpcErrorText(const QJsonObject& reply)
{
    // Empty unless the reply's type is "error".
    if (reply.value(QStringLiteral("type")).toString() != QLatin1String("error")) {
        return QString();
    }
    QString text = stringMember(reply, "message");
    if (text.isEmpty()) {
        text = tr("File mapping RPC returned an error");
    }
    const QString code = stringMember(reply, "code");
    if (!code.isEmpty()) {
        // A host code is appended, giving text such as "message (code)".
        text += QStringLiteral(" (%1)").arg(code);
    }
    return text;
}

QString FileMappingClient::compactJson(const QJsonObject& object)
{
    // One line with no spacing, the form sent in frames and quoted in errors.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void FileMappingClient::onNetworkSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // Errors are ignored only when they match the pin; anything else lets the reply fail.
    if (HostTls::sslErrorsMatchPinnedCertificate(m_PinnedCertificate, errors)) {
        reply->ignoreSslErrors(errors);
    }
}

void FileMappingClient::onSocketSslErrors(const QList<QSslError>& errors)
{
    if (m_Socket != nullptr &&
        HostTls::sslErrorsMatchPinnedCertificate(m_PinnedCertificate, errors)) {
        m_Socket->ignoreSslErrors(errors);
    }
}
