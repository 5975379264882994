// Arbitrary bytes as the host's side of a session, read message after
// message through a device in memory the way the client reads its socket.
// The first byte sets how the rest is cut into reads. Whatever is read must
// leave the buffer no larger than what came in, and every frame the reader
// writes back must be a masked pong of at most 125 bytes.
#include "bridging/filemapping/websocketframes.h"
#include "memorydevice.h"
#include "websocketframing.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const qsizetype readSize = 1 + data[0] * 4;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < bytes.size(); at += readSize) {
        chunks.append(bytes.mid(at, readSize));
    }
    MemoryDuplexDevice device(chunks);
    QByteArray buffer;
    QJsonObject message;
    FileMapping::Error error;
    // Each message ends one read; a failure ends them all.
    for (int messages = 0; messages <= bytes.size(); messages++) {
        if (!FileMapping::readMessage(&device, &buffer, QDeadlineTimer(60000), &message, &error)) {
            if (error.ok() || error.message.isEmpty()) {
                abort();
            }
            break;
        }
        if (buffer.size() > bytes.size()) {
            abort();
        }
    }
    for (const ClientFrame& frame : clientFrames(device.written())) {
        if (frame.byte0 != 0x8A || (frame.byte1 & 0x80) == 0 || frame.payload.size() > 125) {
            abort();
        }
    }
    return 0;
}
