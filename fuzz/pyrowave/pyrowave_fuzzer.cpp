// Drives the PyroWave reassembler with arbitrary RTP payloads: the input is
// cut into payloads by a leading length byte pair each, and every frame that
// completes is assembled and its metadata checked under varying HDR rules.
#include "pyrowave.h"
#include "pyrowaveframe.h"
#include "pyrowavegenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // First byte: the negotiated HDR state and the feed's clock use.
    uint8_t control = data[0];
    PYROWAVE_HDR_RULES rules = {(control & 7) % 6, ((control >> 3) & 3) % 3, (control & 0x80) == 0};
    bool withTimes = (control & 0x40) != 0;
    data++;
    size--;

    PYROWAVE_REASSEMBLY reassembly;
    pyroWaveInit(&reassembly);
    if ((control & 0x20) != 0) {
        reassembly.capacity = 1u << 17; // a small connection limit
    }
    uint64_t nowUs = 1000;
    while (size >= 2) {
        size_t length = (static_cast<size_t>(data[0]) << 8) | data[1];
        data += 2;
        size -= 2;
        if (length > size) {
            length = size;
        }
        int result = pyroWaveFeed(&reassembly, data, length, withTimes ? nowUs : 0, withTimes ? 50000 : 0);
        data += length;
        size -= length;
        nowUs += 1000;
        if (result >= 0 && pyroWaveFrameReady(&reassembly)) {
            PYROWAVE_FRAME_BUFFER* frame = nullptr;
            uint16_t latency = 0;
            if (pyroWaveAssembleFrame(&reassembly, &rules, &frame, &latency) == 0) {
                free(frame->buffer.allocation);
            }
            else {
                pyroWaveReset(&reassembly);
            }
        }
    }
    pyroWaveReset(&reassembly);
    return 0;
}
