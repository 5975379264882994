/*
 * Performs one HTTP/1.1 exchange over its own QSslSocket behind the QNetworkReply interface. The
 * constructor builds the request bytes and connects; sendRequest writes them once the connection,
 * or the TLS handshake, is up. onReadyRead appends socket data to m_Incoming and steps a stage
 * machine through head, fixed-length body or body until close, chunk size, chunk data, chunk end
 * and trailer, with m_Taken marking the bytes consumed. Body bytes collect in m_Content, from
 * which readData serves the caller. fail and succeed both go through closeConnection, which sets
 * Done so later socket signals are ignored, then finish.
 */
#include "hostcomm/hostreply.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QUrl>

#include <cstring>

namespace {

// Used when the URL names no port.
constexpr quint16 kHttpPort = 80;
constexpr quint16 kHttpsPort = 443;
// A chunk-size line is a hexadecimal number and perhaps an extension.
constexpr qsizetype kMaxChunkSizeLine = 1024;

// The error QNetworkAccessManager gives a reply with this HTTP status.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    // Example: 404 gives ContentNotFoundError, 502 falls to UnknownServerError, and 302 gives
    // NoError, so a redirect finishes without an error and carries its target attribute.
    switch (status) {
    case 400: return QNetworkReply::ProtocolInvalidOperationError;
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default:
        if (status >= 500) {
            return QNetworkReply::UnknownServerError;
        }
        return status >= 400 ? QNetworkReply::UnknownContentError : QNetworkReply::NoError;
    }
}

QNetworkReply::NetworkError errorOfSocket(QAbstractSocket::SocketError error)
{
    // A socket error with no direct counterpart becomes UnknownNetworkError.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

}  // namespace

HostReply::HostReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                     const QByteArray& body, QObject* parent)
    : QNetworkReply(parent), m_Socket(new QSslSocket(this))
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    // Unbuffered, so each read reaches readData, which serves m_Content directly.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    const QUrl url = request.url();
    const bool tls = url.scheme() == QLatin1String("https");
    const QString host = url.host();
    const quint16 port = static_cast<quint16>(url.port(tls ? kHttpsPort : kHttpPort));

    QByteArray target =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty()) {
        target = "/";
    }
    // A host containing a colon is an IPv6 literal and is bracketed, so fe80::1 becomes [fe80::1];
    // other names are ACE-encoded.
    const QByteArray hostField =
        host.contains(QLatin1Char(':')) ? "[" + host.toLatin1() + "]" : QUrl::toAce(host);
    const bool post = operation == QNetworkAccessManager::PostOperation;
    // Connection: close lets a body with no length or chunking end when the host closes, which
    // onDisconnected relies on.
    m_RequestBytes = (post ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: " + hostField + ":" +
                     QByteArray::number(port) + "\r\nConnection: close\r\n";
    // Headers a caller set on the request itself (an identifying header of its
    // own), after the fixed ones.
    for (const QByteArray& name : request.rawHeaderList()) {
        m_RequestBytes += name + ": " + request.rawHeader(name) + "\r\n";
    }
    if (post) {
        const QString contentType = request.header(QNetworkRequest::ContentTypeHeader).toString();
        if (!contentType.isEmpty()) {
            m_RequestBytes += "Content-Type: " + contentType.toLatin1() + "\r\n";
        }
        // Sent on every POST, 0 for an empty body.
        m_RequestBytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    m_RequestBytes += "\r\n";
    if (post) {
        m_RequestBytes += body;
    }

    // Host traffic never goes through a system proxy.
    m_Socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_Socket, &QSslSocket::readyRead, this, &HostReply::onReadyRead);
    connect(m_Socket, &QSslSocket::disconnected, this, &HostReply::onDisconnected);
    connect(m_Socket, &QSslSocket::errorOccurred, this, &HostReply::onSocketError);
    if (tls) {
        // The request's SSL configuration is used as given, so its settings decide what the
        // handshake accepts.
        m_Socket->setSslConfiguration(request.sslConfiguration());
        // Offered to the caller, who may ignore them from its handler.
        connect(m_Socket, &QSslSocket::sslErrors, this,
                [this](const QList<QSslError>& errors) { emit sslErrors(errors); });
        connect(m_Socket, &QSslSocket::encrypted, this, [this] {
            emit encrypted();
            // A handler may have refused the peer.
            if (!isFinished()) {
                sendRequest();
            }
        });
        // Nothing is written until encrypted has fired and the handler above has not ended the
        // reply.
        m_Socket->connectToHostEncrypted(host, port);
    }
    else {
        connect(m_Socket, &QSslSocket::connected, this, &HostReply::sendRequest);
        m_Socket->connectToHost(host, port);
    }
}

HostReply::~HostReply()
{
    // Disconnected first, so the abort cannot call back into a reply being destroyed.
    m_Socket->disconnect(this);
    m_Socket->abort();
}

void HostReply::abort()
{
    // Goes through fail, so aborting an ended reply changes nothing.
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 HostReply::bytesAvailable() const
{
    // Unread body bytes count alongside anything the base class holds.
    return QNetworkReply::bytesAvailable() + m_Content.size() - m_ContentRead;
}

qint64 HostReply::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, static_cast<qint64>(m_Content.size() - m_ContentRead));
    if (count <= 0) {
        // -1 tells the reader the body has ended; 0 means more may still arrive.
        return isFinished() ? -1 : 0;
    }
    std::memcpy(data, m_Content.constData() + m_ContentRead, static_cast<size_t>(count));
    m_ContentRead += count;
    // Dropped once read through, not piece by piece: a caller reads a large
    // body in many small pieces.
    if (m_ContentRead == m_Content.size()) {
        m_Content.clear();
        m_ContentRead = 0;
    }
    return count;
}

void HostReply::ignoreSslErrorsImplementation(const QList<QSslError>& errors)
{
    m_Socket->ignoreSslErrors(errors);
}

void HostReply::sslConfigurationImplementation(QSslConfiguration& configuration) const
{
    // After the end the socket has been aborted, so the copy taken in closeConnection is returned.
    configuration = m_Stage == Stage::Done ? m_EndConfiguration : m_Socket->sslConfiguration();
}

void HostReply::sendRequest()
{
    m_Socket->write(m_RequestBytes);
    // Cleared once written, so the request body is not kept for the life of the reply.
    m_RequestBytes.clear();
}

void HostReply::onReadyRead()
{
    m_Incoming += m_Socket->readAll();
    // Stages run until one lacks data or the reply ends; each stage returns whether it consumed
    // anything.
    while (m_Stage != Stage::Done) {
        bool progressed = false;
        QByteArray line;
        switch (m_Stage) {
        case Stage::Head: progressed = takeHead(); break;
        case Stage::Body:
        case Stage::ChunkData: progressed = takeBody(); break;
        case Stage::ChunkSize: progressed = takeChunkSize(); break;
        case Stage::ChunkEnd:
            // A limit of 0 means only an empty line is accepted: the CRLF closing the chunk data.
            progressed = takeLine(line, 0);
            if (progressed) {
                m_Stage = Stage::ChunkSize;
            }
            break;
        case Stage::Trailer:
            // Trailer lines are taken until an empty one, which ends the reply; each counts
            // against kMaxHeaderFields.
            progressed = takeLine(line, kMaxHeaderBytes);
            if (progressed && line.isEmpty()) {
                succeed();
            }
            else if (progressed && ++m_TrailerLines > kMaxHeaderFields) {
                fail(ProtocolFailure, QStringLiteral("Too many trailer fields in the reply"));
            }
            break;
        case Stage::Done: break;
        }
        if (!progressed) {
            break;
        }
    }
    // Dropped once per read, not per piece taken: a reply of many tiny
    // chunks would otherwise move the rest of the buffer for each.
    m_Incoming.remove(0, m_Taken);
    m_Taken = 0;
    announceContent();
}

bool HostReply::takeHead()
{
    // Only the lines are counted and the end is looked for until the whole
    // block is in, so that a flood costs a linear scan of at most the bound.
    if (m_Taken > 0) {
        m_Incoming.remove(0, m_Taken);
        m_Taken = 0;
    }
    qsizetype end = -1;
    for (qsizetype i = m_HeadScanned; i < m_Incoming.size(); i++) {
        if (m_Incoming.at(i) != '\n') {
            continue;
        }
        const qsizetype lineStart = m_HeadLines == 0 ? 0 : m_Incoming.lastIndexOf('\n', i - 1) + 1;
        const qsizetype lineLength =
            i - lineStart - (i > lineStart && m_Incoming.at(i - 1) == '\r');
        if (lineLength == 0 && m_HeadLines > 0) {
            end = i + 1;
            break;
        }
        // The status line plus kMaxHeaderFields fields are allowed.
        if (++m_HeadLines > kMaxHeaderFields + 1) {
            fail(ProtocolFailure,
                 QStringLiteral("Reply has more than %1 header fields").arg(kMaxHeaderFields));
            return false;
        }
    }
    if (end < 0) {
        // The scan resumes here on the next read instead of from the start.
        m_HeadScanned = m_Incoming.size();
        if (m_Incoming.size() > kMaxHeaderBytes) {
            fail(ProtocolFailure,
                 QStringLiteral("Reply header larger than %1 bytes").arg(kMaxHeaderBytes));
        }
        return false;
    }
    if (end > kMaxHeaderBytes) {
        fail(ProtocolFailure,
             QStringLiteral("Reply header larger than %1 bytes").arg(kMaxHeaderBytes));
        return false;
    }

    const QByteArray head = m_Incoming.left(end);
    m_Taken = end;
    m_HeadScanned = 0;
    m_HeadLines = 0;

    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    const QByteArray& statusLine = lines.constFirst();
    bool statusOk = false;
    // Example: HTTP/1.1 200 OK has a space at 8, 200 at 9 to 11 and the reason OK from 13.
    const int status = statusLine.mid(9, 3).toInt(&statusOk);
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine.at(8) != ' ' ||
        !statusOk || status < 100) {
        fail(ProtocolFailure, QStringLiteral("Malformed status line in the reply"));
        return false;
    }

    qint64 contentLength = -1;
    bool chunked = false;
    QByteArray location;
    for (qsizetype i = 1; i < lines.size(); i++) {
        const QByteArray& line = lines.at(i);
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A line starting with a space or tab, or with no name before the colon, is rejected.
        if (colon <= 0 || line.at(0) == ' ' || line.at(0) == '\t') {
            fail(ProtocolFailure, QStringLiteral("Malformed header field in the reply"));
            return false;
        }
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        const QByteArray lowerName = name.toLower();
        if (lowerName == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            // Repeated Content-Length fields must agree: 10 and 12 fail the reply.
            if (!ok || length < 0 || (contentLength >= 0 && length != contentLength)) {
                fail(ProtocolFailure, QStringLiteral("Malformed content length in the reply"));
                return false;
            }
            contentLength = length;
        }
        else if (lowerName == "transfer-encoding") {
            // Chunked when the last coding is chunked, as in gzip, chunked.
            chunked = value.toLower().trimmed().endsWith("chunked");
        }
        else if (lowerName == "location") {
            location = value;
        }
        setRawHeader(name, value);
    }

    // Returning true with the stage still Head makes the loop parse the next head.
    if (status < 200 && status != 101) {
        // An interim answer; the real one follows.
        return true;
    }

    m_Status = status;
    m_Reason = statusLine.mid(13);
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_Reason);
    if (status >= 300 && status < 400 && !location.isEmpty()) {
        setAttribute(QNetworkRequest::RedirectionTargetAttribute,
                     QUrl::fromEncoded(location, QUrl::TolerantMode));
    }
    emit metaDataChanged();
    // A metaDataChanged handler may have aborted the reply.
    if (isFinished()) {
        return false;
    }

    if (status == 204 || status == 304 || status == 101) {
        succeed();
        return false;
    }
    if (chunked) {
        m_Stage = Stage::ChunkSize;
    }
    else if (contentLength == 0) {
        succeed();
        return false;
    }
    else {
        // With neither a length nor chunking this is -1, a body that runs until the host closes.
        m_Remaining = contentLength;
        m_Stage = Stage::Body;
    }
    return true;
}

bool HostReply::takeBody()
{
    const qsizetype available = m_Incoming.size() - m_Taken;
    if (available == 0) {
        return false;
    }
    // Example: a 26-byte chunk with 10 bytes available takes 10 and leaves 16 remaining; the next
    // loop pass finds no data and returns false.
    const qsizetype count = m_Remaining < 0 ? available : qMin<qint64>(m_Remaining, available);
    m_Content.append(m_Incoming.constData() + m_Taken, count);
    m_Taken += count;
    m_ContentAdded = true;
    if (m_Remaining >= 0) {
        m_Remaining -= count;
    }
    if (m_Remaining == 0) {
        if (m_Stage == Stage::ChunkData) {
            m_Stage = Stage::ChunkEnd;
        }
        else {
            succeed();
            return false;
        }
    }
    return true;
}

bool HostReply::takeChunkSize()
{
    QByteArray line;
    if (!takeLine(line, kMaxChunkSizeLine)) {
        return false;
    }
    const qsizetype extension = line.indexOf(';');
    bool ok = false;
    // Example: 1a;name=v gives 26; 0 moves to the trailer.
    const qint64 size =
        line.left(extension < 0 ? line.size() : extension).trimmed().toLongLong(&ok, 16);
    if (!ok || size < 0) {
        fail(ProtocolFailure, QStringLiteral("Malformed chunk size in the reply"));
        return false;
    }
    if (size == 0) {
        m_Stage = Stage::Trailer;
    }
    else {
        m_Remaining = size;
        m_Stage = Stage::ChunkData;
    }
    return true;
}

bool HostReply::takeLine(QByteArray& line, qsizetype maxLength)
{
    const qsizetype newline = m_Incoming.indexOf('\n', m_Taken);
    if (newline < 0) {
        // The extra byte leaves room for a CR, so with a limit of 0 a lone CR can still wait for
        // its newline.
        if (m_Incoming.size() - m_Taken > maxLength + 1) {
            fail(ProtocolFailure, QStringLiteral("Malformed chunked reply"));
        }
        return false;
    }
    line = m_Incoming.mid(m_Taken, newline - m_Taken);
    m_Taken = newline + 1;
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    if (line.size() > maxLength) {
        fail(ProtocolFailure, QStringLiteral("Malformed chunked reply"));
        return false;
    }
    return true;
}

void HostReply::announceContent()
{
    // Once per read, however many pieces it held.
    if (m_ContentAdded) {
        m_ContentAdded = false;
        emit readyRead();
    }
}

void HostReply::onDisconnected()
{
    if (m_Stage == Stage::Done) {
        return;
    }
    // Bytes that arrived with the close are parsed before judging completeness.
    onReadyRead();
    if (m_Stage == Stage::Body && m_Remaining < 0) {
        // The body ran until the host closed the connection.
        succeed();
    }
    else if (m_Stage != Stage::Done) {
        // A head, chunk or counted body cut short ends as RemoteHostClosedError.
        fail(RemoteHostClosedError, QStringLiteral("Connection closed"));
    }
}

void HostReply::onSocketError()
{
    if (m_Stage == Stage::Done) {
        return;
    }
    const QAbstractSocket::SocketError error = m_Socket->error();
    if (error == QAbstractSocket::RemoteHostClosedError) {
        // Disconnected tells whether the reply was whole.
        return;
    }
    fail(errorOfSocket(error), m_Socket->errorString());
}

void HostReply::fail(NetworkError error, const QString& text)
{
    // The first end stands; later errors are ignored.
    if (m_Stage == Stage::Done) {
        return;
    }
    closeConnection();
    setError(error, text);
    emit errorOccurred(error);
    finish();
}

void HostReply::succeed()
{
    closeConnection();
    announceContent();
    // An HTTP error status sets the error, but the body stays readable and readyRead was already
    // sent.
    const NetworkError error = errorOfStatus(m_Status);
    if (error != NoError) {
        setError(error, QStringLiteral("Error transferring %1 - server replied: %2")
                            .arg(url().toString(), QString::fromLatin1(m_Reason)));
        emit errorOccurred(error);
    }
    finish();
}

void HostReply::closeConnection()
{
    // Set before the abort, so any signal the abort raises finds the reply done.
    m_Stage = Stage::Done;
    m_Incoming.clear();
    m_Taken = 0;
    // Taken before the socket forgets its peer: the caller checks the
    // peer's certificate after the end.
    m_EndConfiguration = m_Socket->sslConfiguration();
    m_Socket->abort();
}

void HostReply::finish()
{
    // Marked finished before the signal, so handlers see isFinished() true.
    setFinished(true);
    emit finished();
}
