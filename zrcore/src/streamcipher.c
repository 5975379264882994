/* AES-128-GCM and AES-128-CBC contexts of the encrypted streams. */
#include "streamcipher.h"

#include <openssl/evp.h>
#include <string.h>

/* The context starts unkeyed, so the first startMessage call sets the cipher, the IV length and
   the key; every later message on this context keeps that key. */
bool createAesGcmContext(AES_GCM_CONTEXT* gcm)
{
    gcm->context = EVP_CIPHER_CTX_new();
    gcm->keyed = false;
    return gcm->context != NULL;
}

/* Clearing both fields leaves the struct as a failed create leaves it, so a second destroy only
   frees a null context, and any later message fails in startMessage until the context is created
   again. */
void destroyAesGcmContext(AES_GCM_CONTEXT* gcm)
{
    EVP_CIPHER_CTX_free(gcm->context);
    gcm->context = NULL;
    gcm->keyed = false;
}

/* Keys the context on its first use (cipher, IV length and key); later
   messages only set their IV. */
static bool startMessage(AES_GCM_CONTEXT* gcm, bool encrypt, const uint8_t key[16], const uint8_t* iv, int ivLength)
{
    EVP_CIPHER_CTX* ctx = gcm->context;
    if (ctx == NULL) {
        return false;
    }
    /* One code path serves both directions. With a null cipher and a null key, the init call keeps
       the cipher and key already set and only takes the new IV. */
    int (*init)(EVP_CIPHER_CTX*, const EVP_CIPHER*, ENGINE*, const unsigned char*, const unsigned char*) =
        encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    if (!gcm->keyed) {
        /* GCM needs its IV length set after the cipher is chosen and before the IV is given, hence
           three calls in this order. On a failure keyed stays false, so the next message tries the
           whole setup again. */
        if (init(ctx, EVP_aes_128_gcm(), NULL, NULL, NULL) != 1 ||
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, ivLength, NULL) != 1 ||
            init(ctx, NULL, NULL, key, iv) != 1) {
            return false;
        }
        gcm->keyed = true;
        return true;
    }
    /* Only the IV is replaced here. The ivLength of later calls is not applied, so every message
       on one context must use the IV length of its first message. */
    return init(ctx, NULL, NULL, NULL, iv) == 1;
}

bool aesGcmEncrypt(AES_GCM_CONTEXT* gcm, const uint8_t key[16], const uint8_t* iv, int ivLength, const uint8_t* plain,
                   int length, uint8_t* out, uint8_t tag[AES_GCM_TAG_SIZE])
{
    int written = 0;
    int finalWritten = 0;
    /* GCM adds no padding, so the output length must equal length (Update plus Final). The tag can
       only be read after Final. */
    return length >= 0 && startMessage(gcm, true, key, iv, ivLength) &&
           EVP_EncryptUpdate(gcm->context, out, &written, plain, length) == 1 &&
           EVP_EncryptFinal_ex(gcm->context, out + written, &finalWritten) == 1 && written + finalWritten == length &&
           EVP_CIPHER_CTX_ctrl(gcm->context, EVP_CTRL_GCM_GET_TAG, AES_GCM_TAG_SIZE, tag) == 1;
}

bool aesGcmDecrypt(AES_GCM_CONTEXT* gcm, const uint8_t key[16], const uint8_t* iv, int ivLength,
                   const uint8_t* cipherText, int length, const uint8_t tag[AES_GCM_TAG_SIZE], uint8_t* out)
{
    int written = 0;
    int finalWritten = 0;
    /* OpenSSL takes the expected tag through a non-const pointer. */
    uint8_t expected[AES_GCM_TAG_SIZE];
    memcpy(expected, tag, sizeof(expected));
    /* The expected tag must be set before EVP_DecryptFinal_ex, which is where the comparison
       happens. On a mismatch the result is false, yet out already holds the bytes written by
       Update, so callers must ignore out whenever the result is false. */
    return length >= 0 && startMessage(gcm, false, key, iv, ivLength) &&
           EVP_DecryptUpdate(gcm->context, out, &written, cipherText, length) == 1 &&
           EVP_CIPHER_CTX_ctrl(gcm->context, EVP_CTRL_GCM_SET_TAG, AES_GCM_TAG_SIZE, expected) == 1 &&
           EVP_DecryptFinal_ex(gcm->context, out + written, &finalWritten) == 1;
}

bool createAesCbcContext(AES_CBC_CONTEXT* cbc)
{
    cbc->context = EVP_CIPHER_CTX_new();
    cbc->keyed = false;
    return cbc->context != NULL;
}

void destroyAesCbcContext(AES_CBC_CONTEXT* cbc)
{
    EVP_CIPHER_CTX_free(cbc->context);
    cbc->context = NULL;
    cbc->keyed = false;
}

int aesCbcEncrypt(AES_CBC_CONTEXT* cbc, const uint8_t key[16], const uint8_t iv[AES_BLOCK_SIZE], int mode,
                  const uint8_t* plain, int length, uint8_t* out, int outCapacity)
{
    EVP_CIPHER_CTX* ctx = cbc->context;
    if (ctx == NULL || length < 0) {
        return -1;
    }
    /* Example: a length of 20 leaves 4 bytes in the last block, so pad is 12 and paddedLength is
       32. A length of 32 gives pad 16 (48 bytes) under PKCS#7, but 0 (32 bytes) under
       AES_CBC_PAD_PARTIAL_BLOCK. A length of 0 gives 16 bytes or 0 bytes. */
    int pad = AES_BLOCK_SIZE - length % AES_BLOCK_SIZE;
    if ((mode & AES_CBC_PAD_PARTIAL_BLOCK) && pad == AES_BLOCK_SIZE) {
        pad = 0;
    }
    int paddedLength = length + pad;
    /* The capacity is checked before any cipher call, so out is never written past outCapacity. */
    if (paddedLength > outCapacity) {
        return -1;
    }
    /* The padding is added here, so OpenSSL's own is off. */
    if (!cbc->keyed) {
        /* Padding can only be switched off once the cipher is set, so it follows the first init.
           The first message always starts from the iv given, even with AES_CBC_CHAIN. */
        if (EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), NULL, key, iv) != 1 || EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
            return -1;
        }
        cbc->keyed = true;
    }
    else if (!(mode & AES_CBC_CHAIN) && EVP_EncryptInit_ex(ctx, NULL, NULL, NULL, iv) != 1) {
        return -1;
    }

    /* The whole blocks straight from plain, the padded tail from a block
       of its own. */
    int whole = length - length % AES_BLOCK_SIZE;
    uint8_t tail[AES_BLOCK_SIZE];
    int tailLength = paddedLength - whole;
    if (length > whole) {
        memcpy(tail, plain + whole, (size_t)(length - whole));
    }
    /* tail holds at most 15 plain bytes plus the padding, never more than one block. With pad 0
       this writes nothing, and tailLength is then 0. */
    memset(tail + (length - whole), pad, (size_t)pad);

    int written = 0;
    int tailWritten = 0;
    /* With padding off, Update emits exactly the whole blocks given. No Final call is needed, and
       the length check confirms that every block came out. */
    if ((whole > 0 && EVP_EncryptUpdate(ctx, out, &written, plain, whole) != 1) ||
        (tailLength > 0 && EVP_EncryptUpdate(ctx, out + written, &tailWritten, tail, tailLength) != 1) ||
        written + tailWritten != paddedLength) {
        return -1;
    }
    return paddedLength;
}

/* OpenSSL's own padding stays on here, so Final checks and strips the PKCS#7 bytes. A wrong pad,
   or a length that is not a multiple of 16, gives -1. */
int aesCbcDecrypt(AES_CBC_CONTEXT* cbc, const uint8_t key[16], const uint8_t iv[AES_BLOCK_SIZE],
                  const uint8_t* cipherText, int length, uint8_t* out)
{
    EVP_CIPHER_CTX* ctx = cbc->context;
    if (ctx == NULL || length < 0) {
        return -1;
    }
    if (!cbc->keyed) {
        if (EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), NULL, key, iv) != 1) {
            return -1;
        }
        cbc->keyed = true;
    }
    else if (EVP_DecryptInit_ex(ctx, NULL, NULL, NULL, iv) != 1) {
        return -1;
    }
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptUpdate(ctx, out, &written, cipherText, length) != 1 ||
        EVP_DecryptFinal_ex(ctx, out + written, &finalWritten) != 1) {
        return -1;
    }
    return written + finalWritten;
}
