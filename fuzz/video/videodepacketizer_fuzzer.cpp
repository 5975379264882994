// Arbitrary packets straight into the depacketizer, as the RTP video queue
// (or, for PyroWave, the receive thread) hands them over: each packet is
// led by a big-endian length pair and placed in its own packet block, so
// that zero-copy buffers over it are checked by the address sanitizer.
#include "videofuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t headerRoom = VIDEO_RTP_EXTENDED_HEADER_SIZE;
    const size_t payloadLimit = videoShardSize(videofuzz::kPacketSize) - headerRoom;
    uint64_t now = 1000;
    videofuzz::runRecords(data, size, [&](const uint8_t* packet, size_t length) {
        size_t taken = length < payloadLimit ? length : payloadLimit;
        uint8_t* block = static_cast<uint8_t*>(malloc(videoPacketBlockSize(videofuzz::kPacketSize)));
        memset(block, 0, headerRoom);
        block[0] = 0x90;
        memcpy(block + headerRoom, packet, taken);
        PVIDEO_QUEUE_ENTRY entry = videoPacketEntry(block, videofuzz::kPacketSize);
        entry->packet = block;
        entry->length = static_cast<int>(taken + headerRoom);
        PVIDEO_QUEUE_ENTRY reference = entry;
        // Stand-in for the frame losses the queue would report.
        if (taken >= 16 && (packet[8] & 0x80)) {
            notifyFrameLoss(getLe32(packet + 4), (packet[8] & 0x40) != 0);
        }
        processVideoPayload(block + headerRoom, static_cast<int>(taken), now, now, static_cast<uint32_t>(now),
                            &reference);
        if (reference != nullptr)
            free(block);
        now += 16000;
    });
    return 0;
}
