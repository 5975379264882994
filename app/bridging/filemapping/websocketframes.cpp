/*
 * Builds and parses the WebSocket frames of a file-mapping session over any QIODevice. writeFrame
 * masks one whole message into a single frame and waits for the device to send it. readMessage
 * drives parseFrames: it refills the caller's buffer from the device, answers the pings that
 * parseFrames collects, and turns the finished text message into a JSON object. Every failure goes
 * through fail, which fills the caller's Error (if one was passed) with a kind from
 * filemappingtypes and a translated text.
 */
#include "bridging/filemapping/websocketframes.h"

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

namespace FileMapping {

namespace {

// The largest payload a control frame (close, ping, pong) may carry; it also caps a pong's echoed
// payload.
constexpr int kMaxControlPayload = 125;

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileMappingClient)
};

// Every frame that breaks a rule leaves the session unusable.
bool fail(Error* error, const QString& text, int kind = ConnectionFailed)
{
    // error may be null, so a caller that only needs the verdict can pass nothing; the false
    // return lets callers write return fail(...).
    if (error != nullptr) {
        *error = Error(kind, text);
    }
    return false;
}

// The kind of failure a socket's error stands for.
int kindOfSocketError(QAbstractSocket::SocketError error)
{
    // Only timeouts and connection-level losses get their own kinds; any other socket error, such
    // as a TLS failure, counts as Failed.
    switch (error) {
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::ProxyConnectionTimeoutError: return TimedOut;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyNotFoundError: return ConnectionFailed;
    default: return Failed;
    }
}

// Time left before the deadline, for one wait; 0 once it has passed.
int remainingMs(const QDeadlineTimer& deadline)
{
    // Clamps any negative value to 0, so the waits never get a negative timeout.
    return static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
}

bool knownOpcode(quint8 opcode)
{
    // The six opcodes of the base protocol; the reserved values 3 to 7 and 11 to 15 are refused.
    switch (opcode) {
    case ContinuationFrame:
    case TextFrame:
    case BinaryFrame:
    case CloseFrame:
    case PingFrame:
    case PongFrame: return true;
    default: return false;
    }
}

// One message under assembly; it carries over from one read to the next.
struct Assembly
{
    // The payloads of the frames received so far for the current text message, joined in order.
    QByteArray message;
    // True from a text frame without FIN until the continuation frame that carries FIN.
    bool underWay = false;
};

enum class Parse { NeedMore, Failed, Complete };

// Takes frames off the front of buffer in the order of the checks below.
Parse parseFrames(QByteArray& buffer, Assembly& assembly, QList<QByteArray>& pings,
                  QByteArray* complete, Error* error, qint64 maxMessageBytes)
{
    // Each pass either consumes one whole frame from the front of buffer or returns; NeedMore
    // leaves the partial frame untouched for the next refill.
    for (;;) {
        if (buffer.size() < 2) {
            return Parse::NeedMore;
        }
        const auto* bytes = reinterpret_cast<const uchar*>(buffer.constData());
        const bool fin = (bytes[0] & 0x80) != 0;
        // The three RSV bits; no extension is negotiated, so any set bit is refused.
        if ((bytes[0] & 0x70) != 0) {
            fail(error, Text::tr("Unsupported WebSocket frame flags"));
            return Parse::Failed;
        }
        // A host's frames must not be masked; only the client masks.
        if ((bytes[1] & 0x80) != 0) {
            fail(error, Text::tr("Masked WebSocket frame received from host"));
            return Parse::Failed;
        }
        const quint8 opcode = bytes[0] & 0x0F;
        if (!knownOpcode(opcode)) {
            fail(error, Text::tr("Unexpected WebSocket opcode %1").arg(opcode));
            return Parse::Failed;
        }
        // 0 to 125 is the length itself, 126 means a 16-bit length follows, and 127 means a 64-bit
        // one. For example, bytes 0x81 0x7E 0x01 0x2C give a final text frame of 300 bytes after a
        // 4-byte header.
        const quint8 lengthCode = bytes[1] & 0x7F;
        quint64 length = lengthCode;
        qsizetype headerSize = 2;
        if (lengthCode == 126) {
            if (buffer.size() < 4) {
                return Parse::NeedMore;
            }
            length = qFromBigEndian<quint16>(bytes + 2);
            headerSize = 4;
        }
        else if (lengthCode == 127) {
            if (buffer.size() < 10) {
                return Parse::NeedMore;
            }
            length = qFromBigEndian<quint64>(bytes + 2);
            headerSize = 10;
        }
        // Each length in its shortest form only.
        if ((lengthCode == 126 && length < 126) ||
            (lengthCode == 127 && (length < 65536 || (length >> 63) != 0))) {
            fail(error, Text::tr("Invalid WebSocket frame length"));
            return Parse::Failed;
        }
        // Checked on the header alone, so an oversized frame is refused before its payload has to
        // arrive.
        if (length > static_cast<quint64>(maxMessageBytes)) {
            fail(error, Text::tr("WebSocket frame is too large"));
            return Parse::Failed;
        }
        // Opcodes 8, 9 and 10 are the only known ones from 8 up.
        const bool control = opcode >= CloseFrame;
        if (control &&
            (!fin || length > kMaxControlPayload || (opcode == CloseFrame && length == 1))) {
            fail(error, Text::tr("Invalid WebSocket control frame"));
            return Parse::Failed;
        }
        // length is at most maxMessageBytes, which readMessage bounds to 16 MiB, so the cast
        // cannot overflow.
        const qsizetype frameSize = headerSize + static_cast<qsizetype>(length);
        if (buffer.size() < frameSize) {
            return Parse::NeedMore;
        }
        const QByteArray payload = buffer.mid(headerSize, static_cast<qsizetype>(length));
        buffer.remove(0, frameSize);

        // Any close from the host ends the read as a failure; no close frame is sent back.
        if (opcode == CloseFrame) {
            fail(error, Text::tr("WebSocket closed by host"));
            return Parse::Failed;
        }
        // Pings are only collected here and answered by readMessage, which holds the socket; pongs
        // are ignored.
        if (opcode == PingFrame) {
            pings.append(payload);
            continue;
        }
        if (opcode == PongFrame) {
            continue;
        }
        // The limit applies to the whole reassembled message, not just to this frame.
        if (assembly.message.size() + payload.size() > maxMessageBytes) {
            fail(error, Text::tr("WebSocket message is too large"));
            return Parse::Failed;
        }
        // Only text messages are accepted. A text frame starts one, a binary frame is refused, and
        // a continuation needs one under way.
        if (opcode == TextFrame) {
            if (assembly.underWay) {
                fail(error, Text::tr("Unexpected WebSocket text frame"));
                return Parse::Failed;
            }
            assembly.underWay = true;
        }
        else if (opcode == BinaryFrame) {
            fail(error, Text::tr("Unexpected WebSocket opcode %1").arg(opcode));
            return Parse::Failed;
        }
        else if (!assembly.underWay) {
            fail(error, Text::tr("Unexpected WebSocket continuation frame"));
            return Parse::Failed;
        }
        assembly.message.append(payload);
        if (fin) {
            // Decoding turns invalid sequences into replacement characters, so the text is valid
            // UTF-8 exactly when re-encoding gives back the same bytes.
            if (QString::fromUtf8(assembly.message).toUtf8() != assembly.message) {
                fail(error, Text::tr("WebSocket text was not valid UTF-8"));
                return Parse::Failed;
            }
            *complete = assembly.message;
            assembly.message.clear();
            assembly.underWay = false;
            return Parse::Complete;
        }
    }
}

}  // namespace

Error socketErrorOr(const QIODevice* socket, const Error& otherwise)
{
    // qobject_cast gives null for a device that is not a socket, such as one in memory, and then
    // otherwise is returned.
    const auto* network = qobject_cast<const QAbstractSocket*>(socket);
    if (network != nullptr && network->error() != QAbstractSocket::UnknownSocketError) {
        return Error(kindOfSocketError(network->error()), network->errorString());
    }
    return otherwise;
}

bool writeFrame(QIODevice* socket, quint8 opcode, const QByteArray& payload,
                const QDeadlineTimer& deadline)
{
    // The deadline is checked first, so an expired deadline writes nothing at all.
    if (deadline.hasExpired() || payload.size() > kMaxWebSocketPayload) {
        return false;
    }
    QByteArray frame;
    // 14 is the largest header: 2 fixed bytes, an 8-byte length and a 4-byte mask.
    frame.reserve(payload.size() + 14);
    // FIN is always set: every message goes out as one frame.
    frame.append(static_cast<char>(0x80 | (opcode & 0x0F)));
    const quint64 length = static_cast<quint64>(payload.size());
    uchar extended[8];
    if (length <= 125) {
        // 0x80 is the mask bit, which a client must set on every frame.
        frame.append(static_cast<char>(0x80 | length));
    }
    else if (length <= 65535) {
        frame.append(static_cast<char>(0x80 | 126));
        qToBigEndian<quint16>(static_cast<quint16>(length), extended);
        frame.append(reinterpret_cast<const char*>(extended), 2);
    }
    else {
        frame.append(static_cast<char>(0x80 | 127));
        qToBigEndian<quint64>(length, extended);
        frame.append(reinterpret_cast<const char*>(extended), 8);
    }
    uchar mask[4];
    // A fresh random 32-bit masking key for each frame, written in big-endian order.
    qToBigEndian<quint32>(QRandomGenerator::global()->generate(), mask);
    frame.append(reinterpret_cast<const char*>(mask), 4);
    const qsizetype payloadStart = frame.size();
    frame.append(payload);
    char* masked = frame.data() + payloadStart;
    // Byte i of the payload is XORed with byte i % 4 of the key.
    for (qsizetype i = 0; i < payload.size(); i++) {
        masked[i] = static_cast<char>(masked[i] ^ static_cast<char>(mask[i % 4]));
    }

    // A device that takes fewer bytes than the frame has would leave a broken frame behind, so
    // that counts as a failure.
    if (socket->write(frame) != frame.size()) {
        return false;
    }
    // Blocks until everything buffered, including earlier writes, has been sent or the deadline
    // passes.
    while (socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket->waitForBytesWritten(remainingMs(deadline))) {
            return false;
        }
    }
    return true;
}

bool readMessage(QIODevice* socket, QByteArray* buffer, const QDeadlineTimer& deadline,
                 QJsonObject* message, Error* error, qint64 maxMessageBytes)
{
    // A limit above kMaxWebSocketPayload, or a negative one, is pulled back into range.
    maxMessageBytes = qBound<qint64>(0, maxMessageBytes, kMaxWebSocketPayload);
    const QString timedOut = Text::tr("Timed out waiting for WebSocket frame");
    if (deadline.hasExpired()) {
        return fail(error, timedOut, TimedOut);
    }
    // A new assembly per call: a message starts and ends within one readMessage.
    Assembly assembly;
    QByteArray complete;
    for (;;) {
        QList<QByteArray> pings;
        const Parse parse =
            parseFrames(*buffer, assembly, pings, &complete, error, maxMessageBytes);
        if (parse == Parse::Failed) {
            return false;
        }
        // Each ping is answered with a pong that echoes its payload, before any wait or return,
        // even when this pass also completed the message.
        for (const QByteArray& ping : std::as_const(pings)) {
            if (ping.size() > kMaxControlPayload ||
                !writeFrame(socket, PongFrame, ping, deadline)) {
                const Error failure = socketErrorOr(
                    socket, Error(ConnectionFailed, Text::tr("Failed to write WebSocket pong")));
                return fail(error, failure.message, failure.code);
            }
        }
        // Leaves the loop only after the pongs are sent; frames after the message stay in buffer.
        if (parse == Parse::Complete) {
            break;
        }
        // Waits only when the device has nothing unread; bytes already available are taken at
        // once.
        if (deadline.hasExpired() ||
            (socket->bytesAvailable() <= 0 && !socket->waitForReadyRead(remainingMs(deadline)))) {
            return fail(error, timedOut, TimedOut);
        }
        buffer->append(socket->readAll());
        if (deadline.hasExpired()) {
            return fail(error, timedOut, TimedOut);
        }
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(complete, &parseError);
    // A valid JSON document that is not an object is refused as well.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return fail(
            error,
            Text::tr("WebSocket reply was not valid JSON: %1").arg(parseError.errorString()));
    }
    // message may be null when the caller only needs the next message consumed.
    if (message != nullptr) {
        *message = document.object();
    }
    return true;
}

}  // namespace FileMapping
