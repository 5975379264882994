// Arbitrary datagrams through the video receive path: decryption, header
// checks, the RTP video queue with FEC recovery and the depacketizer. The
// first byte picks the connection (videofuzz.h), the second the decoder's
// answers; then datagrams follow, each led by a big-endian length pair.
#include "videofuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const size_t blockSize = videoPacketBlockSize(videofuzz::kPacketSize);
    const size_t readLimit = videoShardSize(videofuzz::kPacketSize) + ENCRYPTED_VIDEO_HEADER_SIZE;
    uint8_t *encrypted = static_cast<uint8_t *>(malloc(readLimit));
    uint8_t *block = nullptr;
    videofuzz::runRecords(data, size, [&](const uint8_t *datagram, size_t length) {
        bool isEncrypted = (streamEncryption & STREAM_ENCRYPTION_VIDEO) != 0;
        // The socket never hands over more than the receive buffer holds.
        size_t limit = isEncrypted ? readLimit : readLimit - ENCRYPTED_VIDEO_HEADER_SIZE;
        size_t taken = length < limit ? length : limit;
        if (block == nullptr) block = static_cast<uint8_t *>(malloc(blockSize));
        uint8_t *target = isEncrypted ? encrypted : block;
        memcpy(target, datagram, taken);
        if (processVideoDatagram(target, static_cast<int>(taken), block)) {
            block = nullptr;
        }
    });
    free(block);
    free(encrypted);
    return 0;
}
