// The host's JSON API: the generic JSON request, the display list, the USB
// forwarding capability and the adaptive-bitrate settings.
#include "hostcomm/nvhttp.h"

#include "hostcomm/hosttls.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <cmath>

namespace {

// Upper bound on the USB capability reply, in bytes. fetchUsbCapability passes it to sendRequest
// as the reply limit, and parseUsbCapability also refuses any longer body, so a body given
// straight to the parser is held to the same size.
constexpr qint64 kUsbCapabilityMaxBytes = 4096;

}  // namespace

// Returns the reply only when its status is below 400. Transport failures, an oversize reply and
// HTTP errors each become a different exception, checked in that order.
std::unique_ptr<QNetworkReply> NvHTTP::sendJsonRequest(const QUrl& baseUrl, const QString& path,
                                                       const QJsonObject& body, bool post,
                                                       int timeoutMs)
{
    QUrl url(baseUrl);
    url.setPath(QStringLiteral("/") + path, QUrl::DecodedMode);
    url.setQuery(QString());

    Exchange exchange;
    exchange.post = post;
    if (post) {
        // A GET carries no body, even when body is not empty.
        exchange.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
    exchange.contentType = QStringLiteral("application/json");
    exchange.timeoutMs = timeoutMs;
    exchange.timeoutWarning = "Aborting timed out JSON request for";
    bool tooLarge = false;
    // runExchange reports an oversize reply through tooLarge; the exception then names the path
    // and exchange.maxBytes.
    std::unique_ptr<QNetworkReply> reply = runExchange(url, exchange, tooLarge);
    if (tooLarge) {
        throw ReplyTooLargeException(path, exchange.maxBytes);
    }

    // A reply with no HTTP status, such as a failed connection, reads as 0 here, so it takes the
    // transport-error branch below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An HTTP error status with a body is the host's answer, not a transport failure.
    if (reply->error() != QNetworkReply::NoError && status < 400) {
        qWarning().noquote() << path << "JSON request failed with error:"
                             << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(
                                    reply->error());
        throwTransportError(*reply);
    }
    refuseRedirect(*reply);
    // The error body is read as UTF-8 and passed on unparsed as the exception message.
    if (status >= 400) {
        const QString text = QString::fromUtf8(reply->readAll());
        qWarning().noquote() << path << "JSON request failed with HTTP status" << status << text;
        throw GfeHttpResponseException(status, text);
    }
    // The caller owns the reply; nothing has been read from it on success.
    return reply;
}

QJsonObject NvHTTP::requestJson(const QUrl& baseUrl, const QString& path, const QJsonObject& body,
                                bool post, int timeoutMs)
{
    // The reply object is destroyed at the end of this statement; only its body is kept.
    const QByteArray data = sendJsonRequest(baseUrl, path, body, post, timeoutMs)->readAll();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // An empty body, invalid JSON or a top-level array all end in the same exception with status
    // -1, which sets it apart from any HTTP status.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning().noquote() << path << "JSON response parse failed:"
                             << (error.error != QJsonParseError::NoError
                                     ? error.errorString()
                                     : QStringLiteral("not an object"));
        throw GfeHttpResponseException(-1, QStringLiteral("Malformed JSON response"));
    }
    return document.object();
}

// Turns the host's display list into maps with name, id, target and index. A parse failure or a
// status_code other than 200, including a missing one, yields an empty list rather than an
// exception.
QVariantList NvHTTP::parseDisplays(const QByteArray& json)
{
    QVariantList displays;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "Failed to parse displays JSON:"
                   << (error.error != QJsonParseError::NoError ? error.errorString()
                                                               : QStringLiteral("not an object"));
        return displays;
    }
    const QJsonObject root = document.object();
    const int statusCode = root.value(QStringLiteral("status_code")).toInt(0);
    if (statusCode != 200) {
        qWarning() << "getDisplays failed:"
                   << root.value(QStringLiteral("status_message")).toString();
        return displays;
    }

    const QJsonArray list = root.value(QStringLiteral("displays")).toArray();
    for (qsizetype i = 0; i < list.size(); i++) {
        // A member of another type than expected reads as empty.
        const QJsonObject entry = list[i].toObject();
        const QString displayName = entry.value(QStringLiteral("display_name")).toString();
        // The name falls back from friendly_name to display_name to a 1-based label; for example
        // the third entry with none of these fields is named Display 3.
        QString name = entry.value(QStringLiteral("friendly_name")).toString();
        if (name.isEmpty()) {
            name = displayName;
        }
        if (name.isEmpty()) {
            name = QStringLiteral("Display %1").arg(i + 1);
        }
        // The target falls back from device_id to display_name to the chosen name, so it is never
        // empty; the third entry above gets target Display 3 and id physical:2:Display 3.
        QString target = entry.value(QStringLiteral("device_id")).toString();
        if (target.isEmpty()) {
            target = displayName;
        }
        if (target.isEmpty()) {
            target = name;
        }
        displays.append(QVariantMap{
            {QStringLiteral("name"), name},
            {QStringLiteral("id"), QStringLiteral("physical:%1:%2").arg(i).arg(target)},
            {QStringLiteral("target"), target},
            {QStringLiteral("index"), static_cast<int>(i)},
        });
    }
    return displays;
}

// Every std::exception, from the request or elsewhere, ends as an empty list, so callers cannot
// tell a failed request from a host with no displays.
QVariantList NvHTTP::getDisplays(int timeoutMs)
{
    try {
        const QString text =
            requestText(m_HttpsBaseUrl, QStringLiteral("displays"), QString(), timeoutMs, Verbose);
        return parseDisplays(text.toUtf8());
    }
    catch (const std::exception&) {
        qWarning() << "Exception in getDisplays()";
        return {};
    }
}

// Returns nullopt for any body that breaks the expected shape, so fetchUsbCapability treats all of
// them alike.
std::optional<UsbCapability> NvHTTP::parseUsbCapability(const QByteArray& body)
{
    if (body.size() > kUsbCapabilityMaxBytes) {
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    // The version must be the JSON number 1; a string "1" or a missing key reads as -1 and is
    // refused.
    if (root.value(QStringLiteral("version")).toDouble(-1) != 1) {
        return std::nullopt;
    }
    const QJsonValue enabled = root.value(QStringLiteral("enabled"));
    const QJsonValue available = root.value(QStringLiteral("available"));
    if (!enabled.isBool() || !available.isBool()) {
        return std::nullopt;
    }

    UsbCapability capability;
    // Available needs both flags true. The reason is kept in either case, and port and token are
    // checked only for an available capability.
    capability.available = enabled.toBool() && available.toBool();
    capability.reason = root.value(QStringLiteral("reason")).toString();
    if (!capability.available) {
        return capability;
    }

    const QJsonValue port = root.value(QStringLiteral("port"));
    const double portNumber = port.toDouble(0);
    // The port must be a whole JSON number from 1 to 65535: 8080 passes, while 8080.5, 0, 70000 or
    // the string "8080" are refused.
    if (!port.isDouble() || std::floor(portNumber) != portNumber || portNumber < 1 ||
        portNumber > 65535) {
        return std::nullopt;
    }
    // Exactly 64 hex digits; \A and \z anchor the whole string, so text with a trailing newline
    // does not match.
    static const QRegularExpression tokenPattern(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    const QJsonValue token = root.value(QStringLiteral("token"));
    if (!token.isString() || !tokenPattern.match(token.toString()).hasMatch()) {
        return std::nullopt;
    }
    capability.port = static_cast<quint16>(portNumber);
    // The token is kept as the Latin-1 bytes of its hex text, not as decoded bytes.
    capability.token = token.toString().toLatin1();
    return capability;
}

UsbCapability NvHTTP::fetchUsbCapability()
{
    // Without a pinned certificate and a known HTTPS port the token could not be tied to the
    // paired host, so no request is sent.
    if (m_PinnedCert.isNull() || m_HttpsBaseUrl.port(0) == 0) {
        throw GfeHttpResponseException(401,
                                       QStringLiteral("USB forwarding requires a paired host"));
    }
    std::unique_ptr<QNetworkReply> reply;
    try {
        reply = sendRequest(m_HttpsBaseUrl, QStringLiteral("api/v1/usb-forwarding"), QString(),
                            5000, None, kUsbCapabilityMaxBytes);
    }
    catch (const ReplyTooLargeException&) {
        throw GfeHttpResponseException(400, QStringLiteral("USB capability response too large"));
    }
    // The token is a credential: take it only from the host we paired with.
    if (!HostTls::certificatesMatch(m_PinnedCert, reply->sslConfiguration().peerCertificate())) {
        throw QtNetworkReplyException(QNetworkReply::SslHandshakeFailedError,
                                      QStringLiteral("USB forwarding host certificate mismatch"));
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    // Every failure after the certificate check is reported as status 400, whatever status the
    // host itself sent.
    if (status != 200) {
        throw GfeHttpResponseException(400, QStringLiteral("USB capability request failed"));
    }
    std::optional<UsbCapability> capability = parseUsbCapability(body);
    if (!capability) {
        throw GfeHttpResponseException(400, QStringLiteral("Invalid USB capability response"));
    }
    return *capability;
}

QJsonObject NvHTTP::postAbrSettings(bool enabled, int maxBitrate, const QString& mode,
                                    int timeoutMs)
{
    // When disabled only enabled:false is sent and maxBitrate and mode are dropped; when enabled,
    // minBitrate is always 0.
    QJsonObject body{{QStringLiteral("enabled"), enabled}};
    if (enabled) {
        body.insert(QStringLiteral("minBitrate"), 0);
        body.insert(QStringLiteral("maxBitrate"), maxBitrate);
        body.insert(QStringLiteral("mode"), mode);
    }
    // Sent as a POST; the host's reply object is returned as parsed by requestJson.
    return requestJson(m_HttpsBaseUrl, QStringLiteral("api/abr"), body, true, timeoutMs);
}
