/* AES-128-GCM over one OpenSSL context per direction, the one GCM code of
   the core: the RTSP framing, the control stream, video and the input of
   generation 7 hosts all use it (audio, the microphone and older input
   use AES-CBC). The context is keyed on its first use and only given a new
   IV for each later message. No additional authenticated data; 16-byte
   tags. */
#ifndef ZRCORE_AESGCM_H
#define ZRCORE_AESGCM_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define AES_GCM_TAG_SIZE 16

typedef struct _AES_GCM_CONTEXT {
    void* context; /* EVP_CIPHER_CTX */
    bool keyed;
} AES_GCM_CONTEXT;

/* False when the context cannot be allocated. */
bool createAesGcmContext(AES_GCM_CONTEXT* gcm);
/* Safe on a context that was never created or already destroyed. */
void destroyAesGcmContext(AES_GCM_CONTEXT* gcm);

/* length bytes of plain into out (same length) and the tag; false on a
   cipher failure. A context is used for one direction only. */
bool aesGcmEncrypt(AES_GCM_CONTEXT* gcm, const uint8_t key[16], const uint8_t* iv, int ivLength, const uint8_t* plain,
                   int length, uint8_t* out, uint8_t tag[AES_GCM_TAG_SIZE]);

/* length bytes of cipher text into out; false when the tag does not match
   or the cipher fails. */
bool aesGcmDecrypt(AES_GCM_CONTEXT* gcm, const uint8_t key[16], const uint8_t* iv, int ivLength,
                   const uint8_t* cipherText, int length, const uint8_t tag[AES_GCM_TAG_SIZE], uint8_t* out);

#ifdef __cplusplus
}
#endif

#endif
