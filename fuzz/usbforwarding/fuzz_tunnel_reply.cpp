// Arbitrary bytes as what the host sends on a USB forwarding tunnel before
// the relay starts. The reader never takes a line longer than the limit,
// keeps exactly the bytes after the first line feed, and answers the same
// when the bytes arrive in two parts.
#include "bridging/usbforwarding/usbtunnelprotocol.h"

#include <cstdint>
#include <cstdlib>

using UsbForwarding::TunnelReply;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray received(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TunnelReply reply = UsbForwarding::readTunnelReply(received);
    const qsizetype lineEnd = received.indexOf('\n');
    switch (reply.outcome) {
    case TunnelReply::Incomplete:
        if (lineEnd >= 0 || received.size() > UsbForwarding::kMaxTunnelReplyLine) {
            abort();
        }
        return 0;
    case TunnelReply::Invalid:
        if (lineEnd >= 0 ? lineEnd <= UsbForwarding::kMaxTunnelReplyLine
                         : received.size() <= UsbForwarding::kMaxTunnelReplyLine) {
            abort();
        }
        return 0;
    case TunnelReply::Ready:
        if (!reply.reason.isEmpty()) {
            abort();
        }
        break;
    case TunnelReply::Refused: break;
    }
    if (lineEnd < 0 || lineEnd > UsbForwarding::kMaxTunnelReplyLine || reply.rest != received.mid(lineEnd + 1)) {
        abort();
    }
    // The same bytes in two parts: incomplete first unless the line ended,
    // the same answer once all are there.
    const QByteArray first = received.left(lineEnd);
    if (UsbForwarding::readTunnelReply(first).outcome != TunnelReply::Incomplete) {
        abort();
    }
    const TunnelReply whole = UsbForwarding::readTunnelReply(first + received.mid(lineEnd));
    if (whole.outcome != reply.outcome || whole.reason != reply.reason || whole.rest != reply.rest) {
        abort();
    }
    return 0;
}
