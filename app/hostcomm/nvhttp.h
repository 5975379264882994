// Client of one host's HTTP(S) interface: the request machinery with the
// client certificate and the pinned host certificate, and the GameStream XML
// operations. Every operation blocks its thread and throws on failure.
#pragma once

#include "hostcomm/launchdisplayparams.h"
#include "hostcomm/nvaddress.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <exception>
#include <memory>
#include <optional>

#include <zrcore.h>

class NvComputer;
class QEventLoop;
class QNetworkAccessManager;
class QJsonObject;

// Code and UTF-8 message shared by both host request exceptions.
class HostRequestException : public std::exception
{
public:
    HostRequestException(int code, const QString& message)
        : m_Code(code), m_Message(message.toUtf8())
    {
    }
    HostRequestException(const HostRequestException&) = default;
    ~HostRequestException() override = default;

    const char* what() const noexcept override { return m_Message.constData(); }
    // The message followed by " (Error <code>)".
    virtual QString describe() const
    {
        return QString::fromUtf8(m_Message) + QStringLiteral(" (Error %1)").arg(m_Code);
    }

protected:
    int m_Code;
    QByteArray m_Message;
};

// What the host answered: a status in a reply, a malformed reply, a refused redirect.
class GfeHttpResponseException : public HostRequestException
{
public:
    using HostRequestException::HostRequestException;
    int statusCode() const { return m_Code; }
};

// A reply larger than its request's cap; the request is not read further.
class ReplyTooLargeException : public GfeHttpResponseException
{
public:
    ReplyTooLargeException(const QString& request, qint64 maxBytes)
        : GfeHttpResponseException(
              400, QStringLiteral("%1 reply larger than %2 bytes").arg(request).arg(maxBytes))
    {
    }
};

// A resume the host refused while it runs no app at all: it restarted, or
// the app was quit there. Trying again cannot bring the stream back.
class AppNotRunningException : public GfeHttpResponseException
{
public:
    using GfeHttpResponseException::GfeHttpResponseException;
};

// A transport failure; the code is a QNetworkReply::NetworkError value.
class QtNetworkReplyException : public HostRequestException
{
public:
    using HostRequestException::HostRequestException;
    // A reply the host gave with an HTTP error status (400 and up).
    QtNetworkReplyException(int code, const QString& message, int httpStatus)
        : HostRequestException(code, message), m_HttpStatus(httpStatus)
    {
    }
    int errorCode() const { return m_Code; }
    // The host's HTTP status, 0 when the failure came before one.
    int httpStatus() const { return m_HttpStatus; }
    // Names the host's HTTP status where there is one: the error code is
    // Qt's own number, which would read as another status (503 is 403).
    QString describe() const override
    {
        return m_HttpStatus == 0
                   ? HostRequestException::describe()
                   : QString::fromUtf8(m_Message) + QStringLiteral(" (Error %1)").arg(m_HttpStatus);
    }

private:
    int m_HttpStatus = 0;
};

// An HTTPS peer that showed a certificate other than the one pinned at
// pairing: the host was reinstalled, or another machine answers at its
// address. Retrying cannot help; pairing again trusts the new certificate.
class PinnedCertificateMismatchException : public QtNetworkReplyException
{
public:
    PinnedCertificateMismatchException()
        : QtNetworkReplyException(QNetworkReply::SslHandshakeFailedError,
                                  QStringLiteral("Server certificate mismatch"))
    {
    }
};

// A request given up because the application is quitting or its canceller
// was tripped. It reads like a time-out to every caller, but it must never be
// retried: nothing is waiting for the answer any more.
class RequestAbandonedException : public QtNetworkReplyException
{
public:
    RequestAbandonedException()
        : QtNetworkReplyException(QNetworkReply::TimeoutError, QStringLiteral("Request timed out"))
    {
    }
};

// Lets an owner end the requests of the clients it is given to, from any
// thread: a waiting request ends at once and a later one is never sent. Both
// throw RequestAbandonedException. It must outlive those requests.
class NvHttpCanceller
{
public:
    void cancel();
    bool isCancelled() const;

private:
    friend class NvHTTP;
    // Registers the wait of a running request; false when already cancelled.
    bool attach(QEventLoop* loop);
    void detach(QEventLoop* loop);

    mutable QMutex m_Lock;
    bool m_Cancelled = false;
    QList<QEventLoop*> m_Loops;
};

// What a host says about its USB forwarding service. Port and token are set
// only when the service is both enabled and available.
struct UsbCapability
{
    bool available = false;
    QString reason;
    quint16 port = 0;
    QByteArray token;
};

class NvHTTP : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { None = 0, Error = 1, Verbose = 2 };

    NvHTTP(const NvEndpoint& address, quint16 httpsPort, const QSslCertificate& pinnedCert,
           bool sendUniqueId, QNetworkAccessManager* nam = nullptr,
           const QString& hostUuid = QString());
    explicit NvHTTP(NvComputer* computer, QNetworkAccessManager* nam = nullptr);
    ~NvHTTP() override;

    void setAddress(const NvEndpoint& address);
    void setPinnedCertificate(const QSslCertificate& cert) { m_PinnedCert = cert; }
    // The "clientname" sent instead of the saved pair name or the machine
    // name; a pairing attempt sends the name its host offered before saving it.
    void setClientNameOverride(const QString& name) { m_ClientNameOverride = name; }
    // Requests of this client end when the canceller is tripped (nullptr: never).
    void setCanceller(NvHttpCanceller* canceller) { m_Canceller = canceller; }

    NvEndpoint address() const { return m_Address; }
    QUrl httpBaseUrl() const { return m_HttpBaseUrl; }
    QUrl httpsBaseUrl() const { return m_HttpsBaseUrl; }
    QSslCertificate pinnedCertificate() const { return m_PinnedCert; }

    static QList<int> parseVersionQuad(const QString& version);

    // Percent-encodes one query value (everything but unreserved characters).
    // Builders of argument strings encode each value with it exactly once.
    static QString encodeQueryValue(const QString& value);

    // The URL as it may appear in a log or a message: its secrets masked
    // by redactSecrets.
    static QString redactedUrl(const QUrl& url);

    // Caps on what a host may send back: generous for every XML and JSON
    // reply, more for box art; a larger reply ends as ReplyTooLargeException.
    static constexpr qint64 kMaxReplyBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxBoxArtBytes = 32 * 1024 * 1024;

    std::unique_ptr<QNetworkReply> sendRequest(const QUrl& baseUrl, const QString& command,
                                               const QString& arguments, int timeoutMs,
                                               LogLevel logLevel, qint64 maxBytes = kMaxReplyBytes);
    QString requestText(const QUrl& baseUrl, const QString& command, const QString& arguments,
                        int timeoutMs, LogLevel logLevel);

    // GameStream XML operations
    QString fetchServerInfo(LogLevel logLevel, bool fastFail = false);
    QList<NvApp> fetchAppList();
    // verb is "launch" or "resume"; rtspSessionUrl receives the host's session
    // URL (null when the reply has none). A refused resume throws
    // AppNotRunningException when the host's server information shows no
    // running app.
    void launchOrResume(const QString& verb, bool hostRunsVendorSoftware, int appId,
                        const STREAM_CONFIGURATION* config, bool sops, bool localAudioPlayMode,
                        int gamepadMask, bool persistGameControllers, QString& rtspSessionUrl,
                        int customScreenMode, std::optional<bool> useVdd,
                        const QString& displayName, const LaunchDisplayParams& params);
    // The query text of a launch or resume, every value encoded once.
    static QString launchArguments(bool hostRunsVendorSoftware, int appId,
                                   const STREAM_CONFIGURATION* config, bool sops,
                                   bool localAudioPlayMode, int gamepadMask,
                                   bool persistGameControllers, int customScreenMode,
                                   std::optional<bool> useVdd, const QString& displayName,
                                   const LaunchDisplayParams& params);
    void cancelRunningGame();

    // Bounds on what a host may send, checked before anything is read from
    // a reply: element nesting of an XML reply, and the length of a text a
    // host names itself, its GPU or an app with.
    static constexpr int kMaxXmlDepth = 32;
    static constexpr int kMaxHostTextLength = 256;

    // Reads the whole reply, which must be well-formed XML no deeper than
    // kMaxXmlDepth, and throws GfeHttpResponseException unless its first
    // "root" element has status 200.
    static void checkXmlStatus(const QString& xml);
    static QString xmlValue(const QString& xml, const QString& tag);
    // A text the host chose (a name, a model, a version), cut to
    // kMaxHostTextLength characters with a log line when longer.
    static QString hostText(const QString& xml, const QString& tag);
    static QString boundedHostText(const QString& text, const QString& what);
    static QByteArray xmlHexValue(const QString& xml, const QString& tag);
    static int runningGameId(const QString& serverInfo);
    // The apps of an "applist" reply; throws std::runtime_error on an
    // incomplete record and on a reply that is not well-formed XML.
    static QList<NvApp> parseAppList(const QString& xml);

    // Host JSON API (nvhttpjson.cpp)
    std::unique_ptr<QNetworkReply> sendJsonRequest(const QUrl& baseUrl, const QString& path,
                                                   const QJsonObject& body, bool post,
                                                   int timeoutMs);
    QJsonObject requestJson(const QUrl& baseUrl, const QString& path, const QJsonObject& body,
                            bool post, int timeoutMs);
    // Waits up to timeoutMs for the host; empty on any failure.
    QVariantList getDisplays(int timeoutMs = kDisplaysTimeoutMs);
    static constexpr int kDisplaysTimeoutMs = 5000;
    static QVariantList parseDisplays(const QByteArray& json);
    UsbCapability fetchUsbCapability();
    static std::optional<UsbCapability> parseUsbCapability(const QByteArray& body);
    QJsonObject postAbrSettings(bool enabled, int maxBitrate, const QString& mode, int timeoutMs);

private:
    // Whether the host's server information names a running app; true when
    // the host cannot be asked.
    bool hostRunsAnApp();

    // How one request is sent and waited for.
    struct Exchange
    {
        bool post = false;
        QByteArray body;
        QString contentType;
        int timeoutMs = 0;  // 0: no time-out
        qint64 maxBytes = kMaxReplyBytes;
        bool logExecuting = false;
        const char* timeoutWarning = nullptr;  // logged with the URL when it times out
    };
    // Sends with the client identity and the pinned certificate, waits in a
    // local event loop, and checks an HTTPS peer against the pin (throwing on a
    // mismatch). The reply may carry a transport error. A wait ended by the
    // application quitting or leaving its event loops, or by the canceller,
    // throws RequestAbandonedException instead.
    std::unique_ptr<QNetworkReply> runExchange(const QUrl& url, const Exchange& exchange,
                                               bool& tooLarge);
    // Throws the reply's transport error (a cancel is a time-out).
    [[noreturn]] static void throwTransportError(const QNetworkReply& reply);
    // Throws when the reply's status is a redirect.
    static void refuseRedirect(const QNetworkReply& reply);

    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    QString clientName() const;

    QUrl m_HttpBaseUrl;
    QUrl m_HttpsBaseUrl;
    NvEndpoint m_Address;
    QSslCertificate m_PinnedCert;
    bool m_SendUniqueId;
    QString m_HostUuid;
    QString m_ClientNameOverride;
    NvHttpCanceller* m_Canceller = nullptr;
};
