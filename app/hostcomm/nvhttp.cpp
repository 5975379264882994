#include "hostcomm/nvhttp.h"

#include "hostcomm/hostreply.h"
#include "hostcomm/hosttls.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "logging/redaction.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHostInfo>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUuid>

#include <utility>

namespace {

// The unique id that hosts running the vendor's own software expect.
const char kVendorHostUniqueId[] = "4991361848BDBAAE";

}  // namespace

NvHTTP::NvHTTP(const NvEndpoint& address, quint16 httpsPort, const QSslCertificate& pinnedCert,
               bool sendUniqueId, QNetworkAccessManager* nam, const QString& hostUuid)
    : m_PinnedCert(pinnedCert), m_SendUniqueId(sendUniqueId), m_HostUuid(hostUuid)
{
    m_HttpBaseUrl.setScheme(QStringLiteral("http"));
    m_HttpsBaseUrl.setScheme(QStringLiteral("https"));
    setAddress(address);
    m_HttpsBaseUrl.setPort(httpsPort);

    // Requests run on connections of their own (HostReply); a manager
    // given is not used for them.
    (void)nam;
}

NvHTTP::NvHTTP(NvComputer* computer, QNetworkAccessManager* nam)
    : NvHTTP(computer->activeAddress, computer->activeHttpsPort, computer->serverCert,
             !computer->nvidiaSoftware, nam, computer->uuid)
{
}

NvHTTP::~NvHTTP() = default;

void NvHTTP::setAddress(const NvEndpoint& address)
{
    m_Address = address;
    m_HttpBaseUrl.setHost(address.host, QUrl::DecodedMode);
    m_HttpBaseUrl.setPort(address.port);
    m_HttpsBaseUrl.setHost(address.host, QUrl::DecodedMode);
}

QList<int> NvHTTP::parseVersionQuad(const QString& version)
{
    QList<int> quad;
    if (version.isEmpty()) {
        return quad;
    }
    const QStringList parts = version.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        quad.append(part.toInt());
    }
    return quad;
}

QString NvHTTP::encodeQueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString NvHTTP::redactedUrl(const QUrl& url)
{
    return redactSecrets(url.toString());
}

namespace {

// Hosts are polled every few seconds; the name only tells something new
// when it changes (a pair name saved, another host's pair name).
void logClientNameOnce(const QString& name)
{
    static QMutex lock;
    static QString lastLogged;
    static bool anyLogged = false;
    {
        QMutexLocker locker(&lock);
        if (anyLogged && lastLogged == name) {
            return;
        }
        anyLogged = true;
        lastLogged = name;
    }
    qInfo() << "clientname:" << name;
}

}  // namespace

QString NvHTTP::clientName() const
{
    if (!m_ClientNameOverride.isEmpty()) {
        return m_ClientNameOverride;
    }
    if (!m_HostUuid.isEmpty()) {
        const QString pairName = NvComputer::loadPairName(m_HostUuid);
        if (!pairName.isEmpty()) {
            return pairName;
        }
    }
    return QHostInfo::localHostName();
}

std::unique_ptr<QNetworkReply> NvHTTP::sendRequest(const QUrl& baseUrl, const QString& command,
                                                   const QString& arguments, int timeoutMs,
                                                   LogLevel logLevel, qint64 maxBytes)
{
    QUrl url(baseUrl);
    url.setPath(QStringLiteral("/") + command, QUrl::DecodedMode);

    const QString name = clientName();
    logClientNameOnce(name);

    const QString uniqueId = m_SendUniqueId ? ClientIdentityStore::instance()->uniqueId()
                                            : QString::fromLatin1(kVendorHostUniqueId);
    const QString requestUuid = QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex());

    // Each value is encoded once here; the client name may be a pair name
    // that a host chose, so it must not be able to add or change parameters.
    // The arguments come encoded by their builder and are taken as they are.
    QString query = QStringLiteral("uniqueid=") + encodeQueryValue(uniqueId) +
                    QStringLiteral("&uuid=") + requestUuid + QStringLiteral("&clientname=") +
                    encodeQueryValue(name);
    if (!arguments.isNull()) {
        query += QLatin1Char('&') + arguments;
    }
    url.setQuery(query, QUrl::TolerantMode);

    Exchange exchange;
    exchange.timeoutMs = timeoutMs;
    exchange.maxBytes = maxBytes;
    exchange.logExecuting = logLevel >= Verbose;
    exchange.timeoutWarning = logLevel >= Error ? "Aborting timed out request for" : nullptr;
    bool tooLarge = false;
    std::unique_ptr<QNetworkReply> reply = runExchange(url, exchange, tooLarge);

    if (tooLarge) {
        throw ReplyTooLargeException(command, maxBytes);
    }

    if (reply->error() != QNetworkReply::NoError) {
        if (logLevel >= Error) {
            qWarning().noquote() << command << "request failed with error:"
                                 << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(
                                        reply->error());
        }
        throwTransportError(*reply);
    }
    refuseRedirect(*reply);
    return reply;
}

void NvHttpCanceller::cancel()
{
    QMutexLocker locker(&m_Lock);
    m_Cancelled = true;
    // Each wait ends on its own thread; a loop detaches under this lock
    // before it is destroyed, and a pending quit dies with its loop.
    for (QEventLoop* loop : std::as_const(m_Loops)) {
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
    }
}

bool NvHttpCanceller::isCancelled() const
{
    QMutexLocker locker(&m_Lock);
    return m_Cancelled;
}

bool NvHttpCanceller::attach(QEventLoop* loop)
{
    QMutexLocker locker(&m_Lock);
    if (m_Cancelled) {
        return false;
    }
    m_Loops.append(loop);
    return true;
}

void NvHttpCanceller::detach(QEventLoop* loop)
{
    QMutexLocker locker(&m_Lock);
    m_Loops.removeOne(loop);
}

std::unique_ptr<QNetworkReply> NvHTTP::runExchange(const QUrl& url, const Exchange& exchange,
                                                   bool& tooLarge)
{
    QEventLoop loop;
    // Attached before anything is sent: a cancel from then on quits this loop.
    struct CancellerAttachment
    {
        NvHttpCanceller* canceller;
        QEventLoop* loop;
        bool attached;
        ~CancellerAttachment()
        {
            if (attached) {
                canceller->detach(loop);
            }
        }
    } attachment{m_Canceller, &loop, m_Canceller != nullptr && m_Canceller->attach(&loop)};
    if (m_Canceller != nullptr && !attachment.attached) {
        throw RequestAbandonedException();
    }

    QNetworkRequest request(url);
    request.setSslConfiguration(ClientIdentityStore::instance()->sslConfiguration());
    if (!exchange.contentType.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, exchange.contentType);
    }

    // A connection of its own, which reads the host's header block under
    // bounds before parsing it; nothing of an earlier pin is reused.
    std::unique_ptr<QNetworkReply> reply = std::make_unique<HostReply>(
        exchange.post ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation,
        request, exchange.body);
    QNetworkReply* pending = reply.get();
    connect(pending, &QNetworkReply::sslErrors, this,
            [this, pending](const QList<QSslError>& errors) { handleSslErrors(pending, errors); });
    HostTls::pinPeerCertificate(pending, m_PinnedCert);

    tooLarge = false;
    const qint64 maxBytes = exchange.maxBytes;
    if (maxBytes > 0) {
        reply->setReadBufferSize(maxBytes + 1);
        QNetworkReply* capped = reply.get();
        connect(capped, &QNetworkReply::readyRead, &loop, [capped, maxBytes, &tooLarge] {
            if (capped->bytesAvailable() > maxBytes) {
                tooLarge = true;
                capped->abort();
            }
        });
    }
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Set on this thread, by the loop's own handler.
    bool applicationQuitting = false;
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                [&loop, &applicationQuitting] {
                    applicationQuitting = true;
                    loop.quit();
                });
    }
    QTimer timer;
    bool timedOut = false;
    if (exchange.timeoutMs != 0) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, [&loop, &timedOut] {
            timedOut = true;
            loop.quit();
        });
        timer.start(exchange.timeoutMs);
    }

    if (exchange.logExecuting) {
        qInfo() << "Executing request:" << redactedUrl(url);
    }

    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    bool abandoned = false;
    if (!reply->isFinished()) {
        // Neither the answer nor the time-out ended the wait: the application
        // left its event loops (a termination request) or was cancelled.
        abandoned = applicationQuitting || !timedOut ||
                    (m_Canceller != nullptr && m_Canceller->isCancelled());
        if (abandoned) {
            // Given up because the program is ending: nobody waits for the
            // answer, and the line would reach the user after the program's
            // own output (the log sinks are gone by then).
            const bool quitting = applicationQuitting || QCoreApplication::closingDown();
            if (exchange.timeoutWarning != nullptr && !quitting) {
                qInfo() << "Abandoning request for" << redactedUrl(url);
            }
        }
        else if (exchange.timeoutWarning != nullptr) {
            qWarning() << exchange.timeoutWarning << redactedUrl(url);
        }
        reply->abort();
    }

    if (abandoned) {
        throw RequestAbandonedException();
    }

    if (url.scheme() == QLatin1String("https")) {
        const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
        const bool failedWithoutPeer = reply->error() != QNetworkReply::NoError && peer.isNull();
        if (!failedWithoutPeer && !HostTls::certificatesMatch(m_PinnedCert, peer)) {
            if (!m_PinnedCert.isNull() && !peer.isNull()) {
                throw PinnedCertificateMismatchException();
            }
            throw QtNetworkReplyException(QNetworkReply::SslHandshakeFailedError,
                                          QStringLiteral("Server certificate mismatch"));
        }
    }
    return reply;
}

void NvHTTP::throwTransportError(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::OperationCanceledError) {
        throw QtNetworkReplyException(QNetworkReply::TimeoutError,
                                      QStringLiteral("Request timed out"));
    }
    // Qt's text of an HTTP error names the whole URL, launch keys and
    // pairing secrets included, and it reaches dialogs and standard error.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    throw QtNetworkReplyException(error, redactSecrets(reply.errorString()),
                                  status >= 400 ? status : 0);
}

void NvHTTP::refuseRedirect(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status <= 399) {
        throw GfeHttpResponseException(status,
                                       QStringLiteral("Host API redirects are not allowed"));
    }
}

QString NvHTTP::requestText(const QUrl& baseUrl, const QString& command, const QString& arguments,
                            int timeoutMs, LogLevel logLevel)
{
    const std::unique_ptr<QNetworkReply> reply =
        sendRequest(baseUrl, command, arguments, timeoutMs, logLevel);
    return QString::fromUtf8(reply->readAll());
}

void NvHTTP::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (HostTls::sslErrorsMatchPinnedCertificate(m_PinnedCert, errors)) {
        reply->ignoreSslErrors(errors);
    }
}
