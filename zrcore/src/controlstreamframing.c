/* AES-128-GCM wrapper of encrypted control messages. */
#include "controlstreamframing.h"

#include "controlstreamtables.h"

#include "zrinternal.h"

#include <openssl/evp.h>
#include <string.h>

#define GCM_TAG_SIZE 16

static void writeLe16(uint8_t* p, uint16_t value)
{
    p[0] = (uint8_t)value;
    p[1] = (uint8_t)(value >> 8);
}

static void writeLe32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; i++) {
        p[i] = (uint8_t)(value >> (8 * i));
    }
}

static uint16_t readLe16(const uint8_t* p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

static uint32_t readLe32(const uint8_t* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

bool createControlCipher(CONTROL_CIPHER* cipher)
{
    cipher->context = EVP_CIPHER_CTX_new();
    cipher->initialized = false;
    return cipher->context != NULL;
}

void destroyControlCipher(CONTROL_CIPHER* cipher)
{
    if (cipher->context != NULL) {
        EVP_CIPHER_CTX_free(cipher->context);
    }
    cipher->context = NULL;
    cipher->initialized = false;
}

int formControlIv(uint8_t iv[16], uint32_t sequence, bool fromHost, bool controlEncryptionNegotiated)
{
    memset(iv, 0, 16);
    if (controlEncryptionNegotiated) {
        writeLe32(iv, sequence);
        iv[10] = fromHost ? 'H' : 'C';
        iv[11] = 'C';
        return 12;
    }
    iv[0] = (uint8_t)sequence;
    return 16;
}

/* Keys the context on its first use (choosing the cipher and the IV
   length), and only sets the IV afterwards. */
static bool prepareCipher(CONTROL_CIPHER* cipher, const uint8_t key[16], const uint8_t* iv, int ivLength,
                          bool encrypt)
{
    EVP_CIPHER_CTX* context = cipher->context;
    if (context == NULL) {
        return false;
    }
    int (*init)(EVP_CIPHER_CTX*, const EVP_CIPHER*, ENGINE*, const unsigned char*, const unsigned char*) =
        encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    if (!cipher->initialized) {
        if (init(context, EVP_aes_128_gcm(), NULL, NULL, NULL) != 1 ||
            EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, ivLength, NULL) != 1 ||
            init(context, NULL, NULL, key, iv) != 1) {
            return false;
        }
        cipher->initialized = true;
        return true;
    }
    return init(context, NULL, NULL, NULL, iv) == 1;
}

bool sealControlMessage(CONTROL_CIPHER* cipher, const uint8_t key[16], bool controlEncryptionNegotiated,
                        uint32_t sequence, uint16_t type, const void* payload, int payloadLength,
                        uint8_t* packet)
{
    if (payloadLength < 0 || payloadLength > CONTROL_MAX_ENCRYPTED_PAYLOAD) {
        return false;
    }
    writeLe16(packet, CONTROL_TYPE_ENCRYPTED);
    writeLe16(packet + 2, (uint16_t)(payloadLength + CONTROL_ENCRYPTED_HEADER_SIZE));
    writeLe32(packet + 4, sequence);
    uint8_t* plain = packet + CONTROL_ENCRYPTED_HEADER_SIZE;
    writeLe16(plain, type);
    writeLe16(plain + 2, (uint16_t)payloadLength);
    if (payloadLength > 0) {
        memcpy(plain + 4, payload, (size_t)payloadLength);
    }

    uint8_t iv[16];
    int ivLength = formControlIv(iv, sequence, false, controlEncryptionNegotiated);
    int outLength = 0;
    int finalLength = 0;
    if (!prepareCipher(cipher, key, iv, ivLength, true) ||
        EVP_EncryptUpdate(cipher->context, plain, &outLength, plain, payloadLength + 4) != 1 ||
        EVP_EncryptFinal_ex(cipher->context, plain + outLength, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher->context, EVP_CTRL_GCM_GET_TAG, GCM_TAG_SIZE, packet + 8) != 1) {
        return false;
    }
    return true;
}

bool openControlPacket(CONTROL_CIPHER* cipher, const uint8_t key[16], bool controlEncryptionNegotiated,
                       const uint8_t* packet, int packetLength, uint8_t* work, const uint8_t** message,
                       int* messageLength)
{
    uint16_t outerType = readLe16(packet);
    if (outerType != CONTROL_TYPE_ENCRYPTED) {
        Zr_Log("Discarding unencrypted packet on encrypted control stream: %04x\n", outerType);
        return false;
    }
    if (packetLength < 8) {
        Zr_Log("Discarding runt encrypted control packet: %d < %d\n", packetLength, 8);
        return false;
    }

    int length = readLe16(packet + 2);
    bool decrypted = false;
    if (length + 4 > packetLength) {
        Zr_Log("Length exceeds packet boundary (needed %d, got %d)\n", length + 4, packetLength);
    }
    else if (length < CONTROL_ENCRYPTED_HEADER_SIZE) {
        Zr_Log("Received runt packet (%d). Unable to decrypt.\n", length);
    }
    else {
        int cipherLength = length - 20;
        uint8_t iv[16];
        int ivLength = formControlIv(iv, readLe32(packet + 4), true, controlEncryptionNegotiated);
        int outLength = 0;
        int finalLength = 0;
        /* The tag is handed over from a copy: OpenSSL wants it writable. */
        uint8_t tag[GCM_TAG_SIZE];
        memcpy(tag, packet + 8, GCM_TAG_SIZE);
        decrypted = prepareCipher(cipher, key, iv, ivLength, false) &&
                    EVP_DecryptUpdate(cipher->context, work, &outLength, packet + CONTROL_ENCRYPTED_HEADER_SIZE,
                                      cipherLength) == 1 &&
                    EVP_CIPHER_CTX_ctrl(cipher->context, EVP_CTRL_GCM_SET_TAG, GCM_TAG_SIZE, tag) == 1 &&
                    EVP_DecryptFinal_ex(cipher->context, work + outLength, &finalLength) == 1;
        if (decrypted) {
            /* {type, inner length, payload}: the inner length is not
               trusted; the type moves next to the payload. */
            work[2] = work[0];
            work[3] = work[1];
            *message = work + 2;
            *messageLength = length - 22;
        }
    }
    if (!decrypted) {
        Zr_Log("Failed to decrypt control packet of size %d\n", packetLength);
    }
    return decrypted;
}
