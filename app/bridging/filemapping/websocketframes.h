// The WebSocket frames of a file-mapping session, written by hand: the
// client writes masked single-frame messages and is strict about the host's
// frames. Both sides work on any QIODevice (the session's TLS socket, or a
// device in memory) with blocking waits bounded by one deadline.
#pragma once

#include "bridging/filemapping/filemappingtypes.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QString>

class QIODevice;

namespace FileMapping {

// Bound on a frame's payload, a reassembled message and a written payload.
constexpr qint64 kMaxWebSocketPayload = 16 * 1024 * 1024;

enum WebSocketOpcode : quint8 {
    ContinuationFrame = 0,
    TextFrame = 1,
    BinaryFrame = 2,
    CloseFrame = 8,
    PingFrame = 9,
    PongFrame = 10,
};

// Writes one masked frame with FIN set and waits until it has left the
// device; false when the deadline passes first, the payload is over the
// bound, or the device takes fewer bytes.
bool writeFrame(QIODevice* socket, quint8 opcode, const QByteArray& payload,
                const QDeadlineTimer& deadline);

// Reads the host's frames from the front of buffer, refilled from socket,
// until one whole text message has arrived, and returns it as a JSON object.
// Pings are answered with pongs whenever parsing stops; frames after the
// message stay in buffer for the next read, and so do the bytes of a frame
// that broke a rule. A frame or message over maxMessageBytes is refused as
// soon as its header says so, before its payload is read. False on any
// failure, with its kind and text in error: TimedOut when the deadline
// passed, ConnectionFailed for a frame or message that broke a rule.
bool readMessage(QIODevice* socket, QByteArray* buffer, const QDeadlineTimer& deadline,
                 QJsonObject* message, Error* error, qint64 maxMessageBytes = kMaxWebSocketPayload);

// The device's own failure when it is a socket that reports one (its text,
// and its kind read from the socket's error code), otherwise the given one.
Error socketErrorOr(const QIODevice* socket, const Error& otherwise);

}  // namespace FileMapping
