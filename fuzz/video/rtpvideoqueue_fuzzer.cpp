// Arbitrary datagrams through the video receive path: decryption, header
// checks, the RTP video queue with FEC recovery and the depacketizer. The
// first byte picks the connection (videofuzz.h), the second the decoder's
// answers; then datagrams follow, each led by a big-endian length pair.
#include "videofuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    videofuzz::configure(data[0]);
    uint8_t statusBits = data[1];
    data += 2;
    size -= 2;
    videoStreamInit();

    const size_t blockSize = videoPacketBlockSize(videofuzz::kPacketSize);
    const size_t datagramLimit = videoShardSize(videofuzz::kPacketSize) + ENCRYPTED_VIDEO_HEADER_SIZE;
    uint8_t *encrypted = static_cast<uint8_t *>(malloc(datagramLimit));
    uint8_t *block = nullptr;
    bool isEncrypted = (streamEncryption & STREAM_ENCRYPTION_VIDEO) != 0;
    while (size >= 2) {
        size_t length = (static_cast<size_t>(data[0]) << 8) | data[1];
        data += 2;
        size -= 2;
        if (length > size) length = size;
        // The socket never hands over more than the receive buffer holds.
        size_t taken = length < datagramLimit - (isEncrypted ? 0 : ENCRYPTED_VIDEO_HEADER_SIZE)
                           ? length
                           : datagramLimit - (isEncrypted ? 0 : ENCRYPTED_VIDEO_HEADER_SIZE);
        if (block == nullptr) block = static_cast<uint8_t *>(malloc(blockSize));
        uint8_t *target = isEncrypted ? encrypted : block;
        memcpy(target, data, taken);
        if (processVideoDatagram(target, static_cast<int>(taken), block)) {
            block = nullptr;
        }
        videofuzz::drainUnits(statusBits);
        data += length;
        size -= length;
    }
    free(block);
    free(encrypted);
    videoStreamCleanup();
    return 0;
}
