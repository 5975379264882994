/* AES-128-GCM contexts of the encrypted streams. */
#include "aesgcm.h"

#include <openssl/evp.h>
#include <string.h>

bool createAesGcmContext(AES_GCM_CONTEXT* gcm)
{
    /* Only the OpenSSL context is allocated here. Because keyed starts false, the first
       startMessage call sets the cipher, the IV length and the key. */
    gcm->context = EVP_CIPHER_CTX_new();
    gcm->keyed = false;
    return gcm->context != NULL;
}

void destroyAesGcmContext(AES_GCM_CONTEXT* gcm)
{
    /* OpenSSL's free accepts a null context, so destroying twice, or destroying after a failed
       create, does nothing harmful. Clearing keyed makes a context created again later get keyed
       again. */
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
    /* The encrypt and decrypt init functions share this signature, so one pointer serves the
       direction chosen by the call. */
    int (*init)(EVP_CIPHER_CTX*, const EVP_CIPHER*, ENGINE*, const unsigned char*, const unsigned char*) =
        encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    if (!gcm->keyed) {
        /* The order matters: the cipher is chosen without key or IV, the IV length is set before
           any IV is given, and only then are the key and IV loaded. */
        if (init(ctx, EVP_aes_128_gcm(), NULL, NULL, NULL) != 1 ||
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, ivLength, NULL) != 1 ||
            init(ctx, NULL, NULL, key, iv) != 1) {
            return false;
        }
        gcm->keyed = true;
        return true;
    }
    /* Null cipher and key keep what the first message set, so the key argument of later calls is
       not read. Passing the new IV restarts GCM for this message. */
    return init(ctx, NULL, NULL, NULL, iv) == 1;
}

bool aesGcmEncrypt(AES_GCM_CONTEXT* gcm, const uint8_t key[16], const uint8_t* iv, int ivLength, const uint8_t* plain,
                   int length, uint8_t* out, uint8_t tag[AES_GCM_TAG_SIZE])
{
    int written = 0;
    int finalWritten = 0;
    /* GCM produces exactly as many bytes as it consumes, so any other total counts as failure. The
       tag can be read only after the final step. */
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
    /* The expected tag must be set before DecryptFinal_ex, which compares it. On a mismatch out
       already holds the bytes written by Update, so a false result means they must be ignored. */
    return length >= 0 && startMessage(gcm, false, key, iv, ivLength) &&
           EVP_DecryptUpdate(gcm->context, out, &written, cipherText, length) == 1 &&
           EVP_CIPHER_CTX_ctrl(gcm->context, EVP_CTRL_GCM_SET_TAG, AES_GCM_TAG_SIZE, expected) == 1 &&
           EVP_DecryptFinal_ex(gcm->context, out + written, &finalWritten) == 1;
}
