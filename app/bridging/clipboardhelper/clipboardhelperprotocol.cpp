/*
 * Encodes and decodes the helper line protocol. kWireNames maps each MessageType to its wire name
 * in both directions. createMessage and serializeMessage build a compact JSON object carrying
 * type, sequence and version 1. parseMessageLine checks the size, the JSON, the version, the
 * sequence and the type, in that order, before reading the members of that type. takeLine cuts a
 * byte buffer into lines, with an optional length cap. Both the client and the helper call
 * parseMessageLine for each line they receive.
 */
#include "bridging/clipboardhelper/clipboardhelperprotocol.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace {

using MessageType = ClipboardHelperProtocol::MessageType;

struct WireName
{
    MessageType type;
    const char* name;
};

// Unknown has no entry, so messageTypeFromName returns it only when no name matches, and
// createMessage falls back to "unknown" for it.
const WireName kWireNames[] = {
    {MessageType::Configure, "configure"},
    {MessageType::HostFrame, "hostFrame"},
    {MessageType::LocalFrame, "localFrame"},
    {MessageType::Ready, "ready"},
    {MessageType::Error, "error"},
    {MessageType::Stop, "stop"},
    {MessageType::Ping, "ping"},
    {MessageType::Pong, "pong"},
};

// The value when it is a JSON number holding a whole number, else nothing.
bool integralNumber(const QJsonValue& value, double& out)
{
    // JSON numbers arrive as doubles: 1 and 1.0 pass, while 1.5, strings, booleans and non-finite
    // values do not.
    if (!value.isDouble()) {
        return false;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number) {
        return false;
    }
    out = number;
    return true;
}

}  // namespace

ClipboardHelperProtocol::MessageType ClipboardHelperProtocol::messageTypeFromName(
    const QString& name)
{
    for (const WireName& entry : kWireNames) {
        // The match is case-sensitive, so "Ready" gives Unknown.
        if (name == QLatin1String(entry.name)) {
            return entry.type;
        }
    }
    return MessageType::Unknown;
}

QJsonObject ClipboardHelperProtocol::createMessage(MessageType type, uint32_t sequence)
{
    QString name = QStringLiteral("unknown");
    // There is no break, but each type appears once, so at most one entry matches.
    for (const WireName& entry : kWireNames) {
        if (entry.type == type) {
            name = QLatin1String(entry.name);
        }
    }
    QJsonObject message;
    message.insert(QStringLiteral("type"), name);
    // A qint64 holds every uint32_t value, such as 4294967295, without a sign flip.
    message.insert(QStringLiteral("sequence"), static_cast<qint64>(sequence));
    return message;
}

QByteArray ClipboardHelperProtocol::serializeMessage(QJsonObject message)
{
    // Inserted last, so any version member already present is overwritten with 1.
    message.insert(QStringLiteral("version"), 1);
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

bool ClipboardHelperProtocol::readBase64Field(const QJsonObject& object, const QString& key,
                                              QByteArray& out)
{
    out.clear();
    const QString text = object.value(key).toString();
    // A missing member or a non-string gives an empty text through toString and fails here.
    if (text.isEmpty()) {
        return false;
    }
    // The default decoding skips what is not in the alphabet.
    out = QByteArray::fromBase64(text.toUtf8());
    // Text made only of characters outside the alphabet decodes to nothing and fails.
    return !out.isEmpty();
}

bool ClipboardHelperProtocol::parseMessageLine(const QByteArray& line, Message& out, QString& error)
{
    out = Message();
    error.clear();
    // The size cap is checked before parsing, so an oversized line never reaches the JSON parser.
    if (line.size() > kMaxLineBytes) {
        error = QStringLiteral("message line too large");
        return false;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    // Valid JSON that is an array or a scalar is refused too.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("invalid JSON message: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject object = document.object();

    double version = 0;
    // The version must be the number 1 exactly; "1" as a string, or 1.5, fails.
    if (!integralNumber(object.value(QStringLiteral("version")), version) || version != 1) {
        error = QStringLiteral("unsupported protocol version");
        return false;
    }

    const MessageType type = messageTypeFromName(object.value(QStringLiteral("type")).toString());

    // Checked before the type, so an unknown type with a bad number reports the number.
    double sequence = 0;
    // The sequence must fit uint32_t, 0 to 4294967295, so the cast below is exact.
    if (!integralNumber(object.value(QStringLiteral("sequence")), sequence) || sequence < 0 ||
        sequence > 4294967295.0) {
        error = QStringLiteral("invalid sequence number");
        return false;
    }
    // Type and sequence are set before the unknown-type failure, so the caller sees both alongside
    // the error.
    out.type = type;
    out.sequence = static_cast<uint32_t>(sequence);
    if (type == MessageType::Unknown) {
        error = QStringLiteral("unknown message type");
        return false;
    }

    switch (type) {
    case MessageType::Configure: {
        const QJsonObject host = object.value(QStringLiteral("host")).toObject();
        out.hostAddress = host.value(QStringLiteral("address")).toString();
        double port = 0;
        // A port that is not a whole number in 0..65535 leaves httpsPort 0 without failing the
        // message; the configure members are optional at this level.
        if (integralNumber(host.value(QStringLiteral("httpsPort")), port) && port >= 0 &&
            port <= 65535) {
            out.httpsPort = static_cast<uint16_t>(port);
        }
        readBase64Field(host, QStringLiteral("serverCertPem"), out.serverCertPem);
        readBase64Field(host, QStringLiteral("clientCertPem"), out.clientCertPem);
        readBase64Field(host, QStringLiteral("clientKeyPem"), out.clientKeyPem);
        break;
    }
    case MessageType::HostFrame:
    case MessageType::LocalFrame:
        // Frames need a non-empty decoded payload, so an empty frame is a protocol error.
        if (!readBase64Field(object, QStringLiteral("payload"), out.payload)) {
            error = QStringLiteral("missing or invalid frame payload");
            return false;
        }
        break;
    case MessageType::Error:
        out.errorCode = object.value(QStringLiteral("code")).toString();
        out.errorText = object.value(QStringLiteral("text")).toString();
        break;
    default: break;
    }
    return true;
}

ClipboardHelperProtocol::LineResult ClipboardHelperProtocol::takeLine(QByteArray& buffer,
                                                                      QByteArray& line,
                                                                      qsizetype limit)
{
    const qsizetype feed = buffer.indexOf('\n');
    // TooLong when no feed is found and the buffer already holds more than limit bytes, or when
    // the feed lies past limit. With limit 4, "abcde\n" is refused while "abcd\n" gives "abcd".
    if (limit >= 0 && ((feed < 0 && buffer.size() > limit) || feed > limit)) {
        return LineResult::TooLong;
    }
    if (feed < 0) {
        return LineResult::None;
    }
    line = buffer.left(feed);
    // The line feed is removed along with the line; only the bytes after it stay buffered.
    buffer.remove(0, feed + 1);
    // Every trailing carriage return goes, so "ok\r\r\n" gives "ok".
    while (line.endsWith('\r')) {
        line.chop(1);
    }
    return LineResult::Line;
}
