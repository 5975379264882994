// WebSocket frames as a host writes them (unmasked, any flags, any length
// form, so that broken ones can be made too), and the reading of what a
// client wrote (masked frames), for the tests of the file-mapping session.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

struct HostFrameOptions {
    bool fin = true;
    quint8 reserved = 0; // the three reserved bits, 0 to 7
    bool masked = false;
    int lengthForm = 0;        // 0: the shortest; else 7, 16 or 64 bits
    qint64 claimedLength = -1; // >= 0: written as the length instead of the payload's
};

inline QByteArray hostFrame(quint8 opcode, const QByteArray& payload, const HostFrameOptions& options = {})
{
    QByteArray frame;
    frame.append(static_cast<char>((options.fin ? 0x80 : 0) | ((options.reserved & 7) << 4) | (opcode & 0x0F)));
    const quint64 length = options.claimedLength >= 0 ? quint64(options.claimedLength) : quint64(payload.size());
    const int form = options.lengthForm != 0 ? options.lengthForm : (length <= 125 ? 7 : length <= 65535 ? 16 : 64);
    const char maskBit = options.masked ? char(0x80) : char(0);
    uchar extended[8];
    if (form == 7) {
        frame.append(static_cast<char>(maskBit | char(length)));
    }
    else if (form == 16) {
        frame.append(static_cast<char>(maskBit | 126));
        qToBigEndian<quint16>(quint16(length), extended);
        frame.append(reinterpret_cast<const char*>(extended), 2);
    }
    else {
        frame.append(static_cast<char>(maskBit | 127));
        qToBigEndian<quint64>(length, extended);
        frame.append(reinterpret_cast<const char*>(extended), 8);
    }
    if (options.masked) {
        frame.append(QByteArray(4, '\0')); // a zero key leaves the payload as it is
    }
    return frame + payload;
}

inline QByteArray hostTextFrame(const QByteArray& text, const HostFrameOptions& options = {})
{
    return hostFrame(1, text, options);
}

// One frame a client wrote: its first two bytes, length form and unmasked payload.
struct ClientFrame {
    quint8 byte0 = 0;
    quint8 byte1 = 0;
    int lengthForm = 0;
    QByteArray payload;
    quint8 opcode() const { return byte0 & 0x0F; }
};

// The client's frames in bytes, in order; the last is left out when incomplete.
inline QList<ClientFrame> clientFrames(const QByteArray& bytes)
{
    QList<ClientFrame> frames;
    qsizetype at = 0;
    while (bytes.size() - at >= 2) {
        ClientFrame frame;
        frame.byte0 = quint8(bytes[at]);
        frame.byte1 = quint8(bytes[at + 1]);
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + at;
        quint64 length = frame.byte1 & 0x7F;
        qsizetype header = 2;
        frame.lengthForm = 7;
        if (length == 126) {
            if (bytes.size() - at < 4) {
                break;
            }
            length = qFromBigEndian<quint16>(data + 2);
            header = 4;
            frame.lengthForm = 16;
        }
        else if (length == 127) {
            if (bytes.size() - at < 10) {
                break;
            }
            length = qFromBigEndian<quint64>(data + 2);
            header = 10;
            frame.lengthForm = 64;
        }
        const bool masked = (frame.byte1 & 0x80) != 0;
        const qsizetype keyAt = at + header;
        header += masked ? 4 : 0;
        if (quint64(bytes.size() - at - header) < length) {
            break;
        }
        frame.payload = bytes.mid(at + header, qsizetype(length));
        if (masked) {
            for (qsizetype i = 0; i < frame.payload.size(); i++) {
                frame.payload[i] = char(frame.payload[i] ^ bytes[keyAt + i % 4]);
            }
        }
        frames.append(frame);
        at += header + qsizetype(length);
    }
    return frames;
}
