// Arbitrary datagrams through the video receive path (sealed with the
// stream key when the connection encrypts video): decryption, header
// checks, the RTP video queue with FEC recovery and the depacketizer. The
// first byte picks the connection (videofuzz.h), the second the decoder's
// answers; then datagrams follow, each led by a big-endian length pair.
#include "videofuzz.h"

#include <openssl/evp.h>

#include <cstdlib>

namespace {

// Seals a datagram's bytes as the host does for encrypted video: a 32-byte
// header with the 12-byte IV first and the tag at 16, then the ciphertext
// under the stream key (so the fuzzed bytes reach the queue, not just the
// decryption check). Returns the sealed length.
size_t sealVideoDatagram(const uint8_t* plain, size_t length, uint32_t counter, uint8_t* out)
{
    memset(out, 0, ENCRYPTED_VIDEO_HEADER_SIZE);
    memcpy(out, &counter, sizeof(counter));
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    int finalLength = 0;
    bool sealed =
        ctx != nullptr && EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, videofuzz::videoConnection.streamConfig.remoteInputAesKey, out) ==
            1 &&
        EVP_EncryptUpdate(ctx, out + ENCRYPTED_VIDEO_HEADER_SIZE, &written, plain, static_cast<int>(length)) == 1 &&
        EVP_EncryptFinal_ex(ctx, out + ENCRYPTED_VIDEO_HEADER_SIZE + written, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, out + 16) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!sealed)
        abort();
    return ENCRYPTED_VIDEO_HEADER_SIZE + length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t blockSize = videoPacketBlockSize(videofuzz::kPacketSize);
    const size_t readLimit = videoShardSize(videofuzz::kPacketSize) + ENCRYPTED_VIDEO_HEADER_SIZE;
    uint8_t* encrypted = static_cast<uint8_t*>(malloc(readLimit));
    uint8_t* block = nullptr;
    uint32_t counter = 0;
    videofuzz::runRecords(data, size, [&](const uint8_t* datagram, size_t length) {
        bool isEncrypted = (videofuzz::videoConnection.streamEncryption & STREAM_ENCRYPTION_VIDEO) != 0;
        // The socket never hands over more than the receive buffer holds;
        // the sealed datagram keeps within it too.
        size_t limit = readLimit - ENCRYPTED_VIDEO_HEADER_SIZE;
        size_t taken = length < limit ? length : limit;
        if (block == nullptr)
            block = static_cast<uint8_t*>(malloc(blockSize));
        uint8_t* target = isEncrypted ? encrypted : block;
        if (isEncrypted) {
            taken = sealVideoDatagram(datagram, taken, counter++, encrypted);
        }
        else {
            memcpy(target, datagram, taken);
        }
        if (processVideoDatagram(target, static_cast<int>(taken), block)) {
            block = nullptr;
        }
    });
    free(block);
    free(encrypted);
    return 0;
}
