// A host cursor report from the fuzzer: width, height, hotspot x and y as
// little-endian 16-bit values (the hotspot signed), then the pixel bytes,
// whose length need not match the size.
#include "streaming/input/input.h"

#include <QByteArray>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) {
        return 0;
    }
    auto u16 = [data](int at) { return qFromLittleEndian<uint16_t>(data + at); };
    const QByteArray image(reinterpret_cast<const char*>(data + 8), qsizetype(size - 8));
    const RemoteCursorMetrics metrics =
        analyzeRemoteCursorImage(u16(0), u16(2), int16_t(u16(4)), int16_t(u16(6)), image);
    const RemoteCursorShape shape = classifyRemoteCursorShape(metrics);
    if (shape < RCS_UNKNOWN || shape > RCS_SIZE_NESW || (shape != RCS_UNKNOWN && !metrics.valid)) {
        __builtin_trap();
    }
    return 0;
}
