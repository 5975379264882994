// The GameStream XML operations of NvHTTP and the readers of their replies.
#include "hostcomm/nvhttp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QXmlStreamReader>

#include <QtEndian>

#include <cmath>
#include <stdexcept>

namespace {

// Used when serverinfo gives no HttpsPort, or one that is 0 or not a valid 16-bit number.
constexpr quint16 kDefaultHttpsPort = 47984;

// The next token; true when it starts an element. An element deeper than
// the bound ends the read with an error, before the reader has to keep the
// whole nesting.
bool readNextWithinDepth(QXmlStreamReader& reader, int& depth)
{
    // depth counts open elements: each StartElement adds one and each EndElement takes one away,
    // and callers start it at 0. After raiseError, atEnd is true, so the callers' loops stop and
    // report the error.
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::EndElement) {
        depth--;
        return false;
    }
    if (token != QXmlStreamReader::StartElement) {
        return false;
    }
    if (++depth > NvHTTP::kMaxXmlDepth) {
        reader.raiseError(
            QStringLiteral("elements nested deeper than %1").arg(NvHTTP::kMaxXmlDepth));
        return false;
    }
    return true;
}

// The text of the element just started, which readElementText ends.
QString readElementTextWithinDepth(QXmlStreamReader& reader, int& depth)
{
    // readElementText consumes the end element itself, so readNextWithinDepth never sees it and
    // the depth is lowered here; after a read error the reader is not at an end element and depth
    // stays as it was.
    QString text = reader.readElementText();
    if (reader.isEndElement()) {
        depth--;
    }
    return text;
}

// The reader's error with where it stopped.
QString xmlProblem(const QXmlStreamReader& reader)
{
    return QStringLiteral("%1 at line %2, column %3")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

quint16 advertisedHttpsPort(const QString& serverInfo)
{
    bool ok = false;
    const quint16 port = NvHTTP::xmlValue(serverInfo, QStringLiteral("HttpsPort")).toUShort(&ok);
    // For example a missing tag, "0", "abc" or "70000" all give 47984.
    return (ok && port != 0) ? port : kDefaultHttpsPort;
}

}  // namespace

QString NvHTTP::fetchServerInfo(LogLevel logLevel, bool fastFail)
{
    // fastFail shortens each request from 5 s to 2 s; the retries below can make one call take two
    // timeouts.
    const int timeoutMs = fastFail ? 2000 : 5000;

    for (;;) {
        // The loop runs at most twice: the HTTP pass always sets a nonzero HTTPS port, so a paired
        // host goes to the HTTPS branch on the next pass, and an unpaired one returns here.
        if (m_PinnedCert.isNull() || m_HttpsBaseUrl.port(0) == 0) {
            const QString serverInfo = requestText(m_HttpBaseUrl, QStringLiteral("serverinfo"),
                                                   QString(), timeoutMs, logLevel);
            checkXmlStatus(serverInfo);
            m_HttpsBaseUrl.setPort(advertisedHttpsPort(serverInfo));
            if (m_PinnedCert.isNull()) {
                return serverInfo;
            }
            // The HTTPS port is known now: ask again over HTTPS.
            continue;
        }

        try {
            const QString serverInfo = requestText(m_HttpsBaseUrl, QStringLiteral("serverinfo"),
                                                   QString(), timeoutMs, logLevel);
            checkXmlStatus(serverInfo);
            return serverInfo;
        }
        catch (const GfeHttpResponseException& e) {
            // Only a 401 falls back to HTTP; other HTTP and transport errors reach the caller.
            if (e.statusCode() != 401) {
                throw;
            }
            // The host no longer takes us as paired: its HTTP answer still
            // tells the caller so.
            const QString serverInfo = requestText(m_HttpBaseUrl, QStringLiteral("serverinfo"),
                                                   QString(), timeoutMs, logLevel);
            checkXmlStatus(serverInfo);
            return serverInfo;
        }
    }
}

QList<NvApp> NvHTTP::fetchAppList()
{
    const QString appList =
        requestText(m_HttpsBaseUrl, QStringLiteral("applist"), QString(), 5000, Error);
    // The status is checked before parsing, so a host error surfaces as GfeHttpResponseException
    // instead of an empty list.
    checkXmlStatus(appList);
    return parseAppList(appList);
}

QList<NvApp> NvHTTP::parseAppList(const QString& xml)
{
    // Reads elements at any depth: each App starts a new entry and the fields seen after it fill
    // the latest entry; elements before the first App are skipped.
    QList<NvApp> apps;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        if (!readNextWithinDepth(reader, depth)) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == QLatin1String("App")) {
            // Before a new App starts, the previous entry must have a nonzero ID and a non-null
            // title, or the whole list is refused.
            if (!apps.isEmpty() && (apps.last().id == 0 || apps.last().name.isNull())) {
                qWarning() << "Invalid applist XML";
                throw std::runtime_error("Invalid applist XML");
            }
            apps.append(NvApp());
        }
        else if (apps.isEmpty()) {
            continue;
        }
        else if (name == QLatin1String("AppTitle")) {
            // An empty title is kept as empty, not null: only a missing one is invalid.
            QString title = boundedHostText(readElementTextWithinDepth(reader, depth),
                                            QStringLiteral("AppTitle"));
            apps.last().name = title.isNull() ? QStringLiteral("") : title;
        }
        else if (name == QLatin1String("ID")) {
            // A non-numeric ID reads as 0, which makes the entry invalid once the next App starts.
            apps.last().id = readElementTextWithinDepth(reader, depth).toInt();
        }
        else if (name == QLatin1String("IsHdrSupported")) {
            // Only the exact text 1 counts as true; "true" or "01" read as false.
            apps.last().hdrSupported =
                readElementTextWithinDepth(reader, depth) == QLatin1String("1");
        }
        else if (name == QLatin1String("IsAppCollectorGame")) {
            apps.last().appCollectorGame =
                readElementTextWithinDepth(reader, depth) == QLatin1String("1");
        }
    }
    // A list cut short by a fault in the reply would replace the whole
    // stored list with its first part.
    if (reader.hasError()) {
        const QString problem = xmlProblem(reader);
        qWarning().noquote() << "Invalid applist XML:" << problem;
        throw std::runtime_error(
            QStringLiteral("Invalid applist XML (%1)").arg(problem).toUtf8().toStdString());
    }
    return apps;
}

// Builds the query string for a launch or resume. Resolution comes from the stream config, then
// from params.width and height when both are positive, then from each positive remote resolution
// axis; for example config 1920x1080 with only remoteResolutionHeight 720 gives 1920x720.
QString NvHTTP::launchArguments(bool hostRunsVendorSoftware, int appId,
                                const STREAM_CONFIGURATION* config, bool sops,
                                bool localAudioPlayMode, int gamepadMask,
                                bool persistGameControllers, int customScreenMode,
                                std::optional<bool> useVdd, const QString& displayName,
                                const LaunchDisplayParams& params)
{
    int width = config->width;
    int height = config->height;
    if (params.width > 0 && params.height > 0) {
        width = params.width;
        height = params.height;
    }
    if (params.remoteResolution) {
        if (params.remoteResolutionWidth > 0) {
            width = params.remoteResolutionWidth;
        }
        if (params.remoteResolutionHeight > 0) {
            height = params.remoteResolutionHeight;
        }
    }

    // The vendor's server rejects rates above 60; 0 lets it pick.
    int fps = (hostRunsVendorSoftware && config->fps > 60) ? 0 : config->fps;
    // A positive remote rate overrides the config rate, even above 60 on vendor hosts.
    if (params.remoteFps && params.remoteFpsRate > 0) {
        fps = params.remoteFpsRate;
    }

    const QByteArray aesKey(reinterpret_cast<const char*>(config->remoteInputAesKey),
                            sizeof(config->remoteInputAesKey));
    // The key id is the first four bytes of the IV read as a big-endian signed integer.
    const qint32 keyId = qFromBigEndian<qint32>(config->remoteInputAesIv);
    // Channel mask in the upper half, channel count in the lower half.
    const int surroundAudioInfo =
        (config->audioConfiguration & ~0xFFFF) | ((config->audioConfiguration >> 8) & 0xFF);

    QString args = QStringLiteral("appid=%1").arg(appId);
    args += QStringLiteral("&mode=%1x%2x%3").arg(width).arg(height).arg(fps);
    args += QStringLiteral("&additionalStates=1&sops=%1").arg(sops ? 1 : 0);
    args += QStringLiteral("&rikey=") + QString::fromLatin1(aesKey.toHex());
    args += QStringLiteral("&rikeyid=%1").arg(keyId);
    // The HDR fields are sent only when the config allows a 10-bit format, with hdrMode from the
    // config and the client's HDR capability fields left at zero.
    if (config->supportedVideoFormats & VIDEO_FORMAT_MASK_10BIT) {
        args += QStringLiteral("&hdrMode=%1").arg(config->hdrMode);
        args += QStringLiteral("&clientHdrCapVersion=0&clientHdrCapSupportedFlagsInUint32=0"
                               "&clientHdrCapMetaDataId=NV_STATIC_METADATA_TYPE_1"
                               "&clientHdrCapDisplayData=0x0x0x0x0x0x0x0x0x0x0");
    }
    args += QStringLiteral("&localAudioPlayMode=%1").arg(localAudioPlayMode ? 1 : 0);
    // Example: audioConfiguration 0x003F0602 keeps 0x003F0000 and adds (0x0602 >> 8) & 0xFF = 6,
    // giving 0x003F0006.
    args += QStringLiteral("&surroundAudioInfo=%1").arg(surroundAudioInfo);
    // The same gamepad mask fills both parameters.
    args += QStringLiteral("&remoteControllersBitmap=%1&gcmap=%1").arg(gamepadMask);
    args += QStringLiteral("&gcpersist=%1").arg(persistGameControllers ? 1 : 0);
    // A customScreenMode of -1 or an empty useVdd leaves that parameter out of the query.
    if (customScreenMode != -1) {
        args += QStringLiteral("&customScreenMode=%1").arg(customScreenMode);
    }
    if (useVdd.has_value()) {
        args += QStringLiteral("&useVdd=%1").arg(*useVdd ? 1 : 0);
    }
    if (!displayName.isEmpty()) {
        // The display name is the only free text escaped here; the other values are numbers, hex
        // or fixed text.
        args += QStringLiteral("&display_name=") + encodeQueryValue(displayName);
    }
    // All three brightness values are sent only when maxBrightness is positive; minBrightness
    // keeps six decimals, the others three.
    if (params.maxBrightness > 0) {
        args += QStringLiteral("&maxBrightness=") + QString::number(params.maxBrightness, 'f', 3);
        args += QStringLiteral("&minBrightness=") + QString::number(params.minBrightness, 'f', 6);
        args += QStringLiteral("&maxAverageBrightness=") +
                QString::number(params.maxAverageBrightness, 'f', 3);
    }
    // An SDR brightness outside 50 to 1000, including 0, is left out; inside that range it is
    // rounded to the nearest integer, so 200.6 becomes 201.
    if (params.sdrBrightness >= 50.0f && params.sdrBrightness <= 1000.0f) {
        args += QStringLiteral("&sdrBrightness=%1").arg(std::lround(params.sdrBrightness));
    }
    args += QStringLiteral("&corever=1");
    return args;
}

void NvHTTP::launchOrResume(const QString& verb, bool hostRunsVendorSoftware, int appId,
                            const STREAM_CONFIGURATION* config, bool sops, bool localAudioPlayMode,
                            int gamepadMask, bool persistGameControllers, QString& rtspSessionUrl,
                            int customScreenMode, std::optional<bool> useVdd,
                            const QString& displayName, const LaunchDisplayParams& params)
{
    const QString args = launchArguments(hostRunsVendorSoftware, appId, config, sops,
                                         localAudioPlayMode, gamepadMask, persistGameControllers,
                                         customScreenMode, useVdd, displayName, params);
    const QString reply = requestText(m_HttpsBaseUrl, verb, args, 120000, Verbose);
    qInfo() << "Launch response:" << reply;
    try {
        checkXmlStatus(reply);
    }
    catch (const GfeHttpResponseException& e) {
        // A failed resume becomes AppNotRunningException only when the host confirms that no app
        // runs, which costs one more serverinfo request.
        if (verb == QLatin1String("resume") && !hostRunsAnApp()) {
            throw AppNotRunningException(e.statusCode(), QString::fromUtf8(e.what()));
        }
        throw;
    }
    // Empty when the reply has no sessionUrl0 element.
    rtspSessionUrl = xmlValue(reply, QStringLiteral("sessionUrl0"));
}

// Decides whether a failed resume means the app is gone; a running game id of 0 means no app runs.
bool NvHTTP::hostRunsAnApp()
{
    try {
        return runningGameId(fetchServerInfo(Error)) != 0;
    }
    catch (const HostRequestException& e) {
        // Not knowing is no proof that the app is gone.
        qWarning() << "Could not ask the host whether it runs an app:" << e.what();
        return true;
    }
}

void NvHTTP::cancelRunningGame()
{
    const QString reply =
        requestText(m_HttpsBaseUrl, QStringLiteral("cancel"), QString(), 30000, Verbose);
    qInfo() << "Quit response:" << reply;
    checkXmlStatus(reply);

    // The host accepts a cancel even when it cannot end the game (one this
    // client did not start): check that nothing runs any more.
    if (runningGameId(fetchServerInfo(Error)) != 0) {
        // Status 599 with an empty message marks a cancel that the host accepted but that left a
        // game running.
        throw GfeHttpResponseException(599, QString());
    }
}

// Throws unless the first root element carries status_code 200. The missing-root check comes
// before the error check, so a reply that fails before any root reads as a missing root.
void NvHTTP::checkXmlStatus(const QString& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    bool rootSeen = false;
    QString statusText;
    QString message;
    // The whole reply is read: its readers take it as well-formed and shallow.
    while (!reader.atEnd()) {
        if (!readNextWithinDepth(reader, depth) || rootSeen ||
            reader.name() != QLatin1String("root")) {
            continue;
        }
        rootSeen = true;
        statusText = reader.attributes().value(QLatin1String("status_code")).toString();
        message = reader.attributes().value(QLatin1String("status_message")).toString();
    }
    if (!rootSeen) {
        throw GfeHttpResponseException(-1, QStringLiteral("Malformed XML (missing root element)"));
    }
    if (reader.hasError()) {
        const QString problem = xmlProblem(reader);
        qWarning().noquote() << "Malformed XML reply:" << problem;
        throw GfeHttpResponseException(-1, QStringLiteral("Malformed XML (%1)").arg(problem));
    }

    bool ok = false;
    const uint rawStatus = statusText.toUInt(&ok);
    // A missing or non-numeric status_code becomes 0 and is thrown like any other status that is
    // not 200.
    int status = ok ? static_cast<int>(rawStatus) : 0;
    if (status == 200) {
        return;
    }
    // 401 is thrown without a warning; fetchServerInfo catches it to fall back to HTTP.
    if (status != 401) {
        qWarning() << "Request failed:" << status << message;
        // A status that reads as -1 with the message Invalid is reported as 418 with a translated
        // message about the audio capture device.
        if (status == -1 && message == QLatin1String("Invalid")) {
            status = 418;
            message = QCoreApplication::translate(
                "NvHTTP", "Missing audio capture device. Reinstalling GeForce Experience should "
                          "resolve this error.");
        }
    }
    throw GfeHttpResponseException(status, message);
}

QString NvHTTP::hostText(const QString& xml, const QString& tag)
{
    return boundedHostText(xmlValue(xml, tag), tag);
}

// Caps host text at kMaxHostTextLength UTF-16 units; shorter text, including a null string, comes
// back unchanged.
QString NvHTTP::boundedHostText(const QString& text, const QString& what)
{
    if (text.size() <= kMaxHostTextLength) {
        return text;
    }
    qsizetype keep = kMaxHostTextLength;
    // Never half of a surrogate pair.
    if (text.at(keep - 1).isHighSurrogate()) {
        // When the last kept unit starts a surrogate pair, the kept text is one unit shorter than
        // the limit.
        keep--;
    }
    qWarning().noquote() << QStringLiteral("Host sent %1 characters for %2; kept the first %3")
                                .arg(text.size())
                                .arg(what)
                                .arg(keep);
    return text.left(keep);
}

// Returns the text of the first element with that name anywhere in the document, at any depth, or
// a null string when it is absent, the input is empty or the reader fails first.
QString NvHTTP::xmlValue(const QString& xml, const QString& tag)
{
    if (xml.isEmpty()) {
        return QString();
    }
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == tag) {
            return reader.readElementText();
        }
    }
    return QString();
}

QByteArray NvHTTP::xmlHexValue(const QString& xml, const QString& tag)
{
    // The hex text is decoded to raw bytes; a missing tag gives an empty array, which pairing
    // treats as a failure.
    return QByteArray::fromHex(xmlValue(xml, tag).toUtf8());
}

int NvHTTP::runningGameId(const QString& serverInfo)
{
    // Only a state ending in _SERVER_BUSY counts as running; otherwise, or with a non-numeric
    // currentgame, the id is 0.
    if (xmlValue(serverInfo, QStringLiteral("state")).endsWith(QLatin1String("_SERVER_BUSY"))) {
        return xmlValue(serverInfo, QStringLiteral("currentgame")).toInt();
    }
    return 0;
}
