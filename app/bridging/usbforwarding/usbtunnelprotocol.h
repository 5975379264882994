// The two lines that open a USB forwarding tunnel on its TLS connection: the
// client's request and the host's reply. Everything after the reply's line
// feed belongs to the USB/IP conversation and is relayed unread.
#pragma once

#include <QByteArray>
#include <QString>

namespace UsbForwarding {

// The longest reply line, line feed not counted.
constexpr int kMaxTunnelReplyLine = 4096;

// {"busid":...,"op":"forward","token":...} and a line feed.
QByteArray tunnelRequestLine(const QByteArray& busId, const QByteArray& token);

struct TunnelReply
{
    enum Outcome {
        Incomplete,  // no line feed yet, and the line may still end in time
        Invalid,     // the line is too long
        Ready,       // the host accepts the device
        Refused,     // any other answer; `reason` may explain it
    };
    Outcome outcome = Incomplete;
    QString reason;
    // The bytes after the line feed: the first of the USB/IP conversation.
    QByteArray rest;
};

// Reads the reply from the bytes received so far.
TunnelReply readTunnelReply(const QByteArray& received);

}  // namespace UsbForwarding
