// The stream ciphers' AES-CBC against OpenSSL's one-shot AES-CBC over the
// padded plain text: the three ways the streams pad and chain, and the
// refusals (bad padding, no room).
#include "streamcipher.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <vector>

namespace {

// Fixed AES-128 key used both by the stream calls and by referenceCbc, so only the IVs and the
// padding differ between the two sides.
const uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Deterministic filler where byte i is seed + 7*i modulo 256; seed 3 gives 3, 10, 17, and so on,
// so messages built from different seeds differ.
std::vector<uint8_t> bytes(int length, uint8_t seed)
{
    std::vector<uint8_t> out(length);
    for (int i = 0; i < length; i++) {
        out[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return out;
}

// OpenSSL's AES-128-CBC of already padded text, no padding of its own.
std::vector<uint8_t> referenceCbc(const std::vector<uint8_t>& padded, const uint8_t iv[16])
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // One block of spare room, as EVP_EncryptUpdate may write more than its input; with padding
    // off and whole blocks, length comes out equal to padded.size().
    std::vector<uint8_t> out(padded.size() + 16);
    int length = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, kKey, iv), 1);
    // padded() has already added what the stream adds, so OpenSSL's own padding would append a
    // second, unwanted block.
    EXPECT_EQ(EVP_CIPHER_CTX_set_padding(ctx, 0), 1);
    EXPECT_EQ(EVP_EncryptUpdate(ctx, out.data(), &length, padded.data(), static_cast<int>(padded.size())), 1);
    // No EVP_EncryptFinal_ex call is made: with padding off and whole-block input, Update has
    // already written every block.
    EVP_CIPHER_CTX_free(ctx);
    out.resize(length);
    return out;
}

// Bytes each equal to the pad count, as the stream adds them: with always, 13 bytes gain five more
// bytes to fill the block...
std::vector<uint8_t> padded(std::vector<uint8_t> plain, bool always)
{
    size_t pad = 16 - plain.size() % 16;
    if (pad == 16 && !always) {
        return plain;
    }
    plain.insert(plain.end(), pad, static_cast<uint8_t>(pad));
    return plain;
}

struct CbcCase {
    // Bit mask of AES_CBC_* flags, passed unchanged to aesCbcEncrypt.
    int mode;
    int length;
};

class StreamCipherCbc : public ::testing::TestWithParam<CbcCase>
{
};

// Two messages through one context: the second starts from its own IV, or
// continues the chain of the first with AES_CBC_CHAIN.
TEST_P(StreamCipherCbc, MatchesOpenSslOverTwoMessages)
{
    const CbcCase c = GetParam();
    const bool chain = (c.mode & AES_CBC_CHAIN) != 0;
    // Without AES_CBC_PAD_PARTIAL_BLOCK every message is padded, even one already a multiple of
    // 16.
    const bool always = (c.mode & AES_CBC_PAD_PARTIAL_BLOCK) == 0;
    // The IVs differ, so a second message that wrongly reused the first IV, or wrongly ignored the
    // chain, would not match.
    uint8_t iv1[16] = {0, 0, 0, 9};
    uint8_t iv2[16] = {0, 0, 0, 10};

    AES_CBC_CONTEXT cbc;
    ASSERT_TRUE(createAesCbcContext(&cbc));
    std::vector<uint8_t> plain1 = bytes(c.length, 3);
    std::vector<uint8_t> plain2 = bytes(c.length + 5, 40);
    std::vector<uint8_t> out1(c.length + 16);
    std::vector<uint8_t> out2(c.length + 5 + 16);
    // Both messages go through the same context before it is destroyed, so any chain state left by
    // the first call applies to the second.
    int length1 =
        aesCbcEncrypt(&cbc, kKey, iv1, c.mode, plain1.data(), c.length, out1.data(), static_cast<int>(out1.size()));
    int length2 =
        aesCbcEncrypt(&cbc, kKey, iv2, c.mode, plain2.data(), c.length + 5, out2.data(), static_cast<int>(out2.size()));
    destroyAesCbcContext(&cbc);
    ASSERT_GE(length1, 0);
    ASSERT_GE(length2, 0);
    out1.resize(length1);
    out2.resize(length2);

    std::vector<uint8_t> expected1 = referenceCbc(padded(plain1, always), iv1);
    EXPECT_EQ(out1, expected1);
    uint8_t chainedIv[16];
    // A chained second message starts from the last cipher block of the first; for length 27 that
    // is bytes 16 to 31 of the 32-byte output, and with no output the chain is expected to
    // continue from iv1.
    if (chain && !expected1.empty()) {
        memcpy(chainedIv, expected1.data() + expected1.size() - 16, 16);
    }
    else if (chain) {
        memcpy(chainedIv, iv1, 16);
    }
    EXPECT_EQ(out2, referenceCbc(padded(plain2, always), chain ? chainedIv : iv2));
}

// The PKCS7 cases cover empty, partial and whole-block text; the chained cases cover one, a
// partial and three blocks.
INSTANTIATE_TEST_SUITE_P(Modes, StreamCipherCbc,
                         ::testing::Values(CbcCase{AES_CBC_PAD_PKCS7, 0}, CbcCase{AES_CBC_PAD_PKCS7, 13},
                                           CbcCase{AES_CBC_PAD_PKCS7, 32},
                                           CbcCase{AES_CBC_PAD_PARTIAL_BLOCK | AES_CBC_CHAIN, 16},
                                           CbcCase{AES_CBC_PAD_PARTIAL_BLOCK | AES_CBC_CHAIN, 27},
                                           CbcCase{AES_CBC_PAD_PARTIAL_BLOCK | AES_CBC_CHAIN, 48}));

TEST(StreamCipherCbc, DecryptUndoesPkcs7AndRefusesBadPadding)
{
    AES_CBC_CONTEXT encrypt;
    AES_CBC_CONTEXT decrypt;
    ASSERT_TRUE(createAesCbcContext(&encrypt));
    ASSERT_TRUE(createAesCbcContext(&decrypt));
    for (int length : {0, 1, 15, 16, 100}) {
        uint8_t iv[16] = {static_cast<uint8_t>(length)};
        std::vector<uint8_t> plain = bytes(length, 11);
        std::vector<uint8_t> sealed(length + 16);
        int sealedLength = aesCbcEncrypt(&encrypt, kKey, iv, AES_CBC_PAD_PKCS7, plain.data(), length, sealed.data(),
                                         static_cast<int>(sealed.size()));
        // PKCS7 adds 1 to 16 bytes: lengths 0 and 15 seal to 16 bytes, 16 seals to 32, and 100
        // seals to 112.
        ASSERT_EQ(sealedLength, (length / 16 + 1) * 16);
        // aesCbcDecrypt takes no output size, so the buffer is larger than any result.
        std::vector<uint8_t> opened(sealedLength + 16);
        int openedLength = aesCbcDecrypt(&decrypt, kKey, iv, sealed.data(), sealedLength, opened.data());
        ASSERT_EQ(openedLength, length);
        opened.resize(openedLength);
        EXPECT_EQ(opened, plain);
    }

    // Text padded with a count that is not its own: the last byte 0x05 over
    // bytes that are not all 0x05.
    uint8_t iv[16] = {};
    std::vector<uint8_t> bad = bytes(15, 1);
    // The block is exactly 16 bytes, so referenceCbc encrypts it unpadded and the decrypt finds a
    // final 0x05 over bytes 1, 8, 15 and so on.
    bad.push_back(5);
    std::vector<uint8_t> sealed = referenceCbc(bad, iv);
    uint8_t opened[48];
    EXPECT_EQ(aesCbcDecrypt(&decrypt, kKey, iv, sealed.data(), static_cast<int>(sealed.size()), opened), -1);
    destroyAesCbcContext(&encrypt);
    destroyAesCbcContext(&decrypt);
}

TEST(StreamCipherCbc, RefusesWhatDoesNotFitAndUncreatedContexts)
{
    AES_CBC_CONTEXT cbc;
    ASSERT_TRUE(createAesCbcContext(&cbc));
    uint8_t iv[16] = {};
    std::vector<uint8_t> plain = bytes(20, 0);
    uint8_t out[64];
    // 20 bytes under PKCS7 need 32 bytes of output: 31 is refused with -1, and exactly 32 is
    // accepted.
    EXPECT_EQ(aesCbcEncrypt(&cbc, kKey, iv, AES_CBC_PAD_PKCS7, plain.data(), 20, out, 31), -1);
    EXPECT_EQ(aesCbcEncrypt(&cbc, kKey, iv, AES_CBC_PAD_PKCS7, plain.data(), 20, out, 32), 32);
    destroyAesCbcContext(&cbc);
    destroyAesCbcContext(&cbc); // twice is safe
    // Once destroyed, the context is refused by both encrypt and decrypt.
    EXPECT_EQ(aesCbcEncrypt(&cbc, kKey, iv, AES_CBC_PAD_PKCS7, plain.data(), 20, out, 64), -1);
    EXPECT_EQ(aesCbcDecrypt(&cbc, kKey, iv, out, 32, out), -1);
}

} // namespace
