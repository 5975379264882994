/* The ciphers of the encrypted streams, the one cipher code of the core.
   AES-128-GCM: the RTSP framing, the control stream, video and the input
   of generation 7 hosts. AES-128-CBC: audio, the microphone and the input
   of older hosts. Each context holds one OpenSSL context for one direction,
   keyed on its first use and only given a new IV for each later message. */
#ifndef ZRCORE_STREAMCIPHER_H
#define ZRCORE_STREAMCIPHER_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define AES_BLOCK_SIZE 16

/* ---- AES-128-GCM: no additional authenticated data, 16-byte tags ---- */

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

/* ---- AES-128-CBC ---- */

typedef struct _AES_CBC_CONTEXT {
    void* context; /* EVP_CIPHER_CTX */
    bool keyed;
} AES_CBC_CONTEXT;

/* How aesCbcEncrypt fills and chains a message. */
typedef enum {
    /* PKCS#7: always 1 to 16 bytes, each holding their count. */
    AES_CBC_PAD_PKCS7 = 0,
    /* Only a partial last block is filled up, each byte holding the count;
       a whole number of blocks goes as it is. */
    AES_CBC_PAD_PARTIAL_BLOCK = 1,
    /* Flag: messages after the first continue the chain from the last
       cipher block instead of starting again from their own IV. */
    AES_CBC_CHAIN = 2,
} AES_CBC_MODE;

/* False when the context cannot be allocated. */
bool createAesCbcContext(AES_CBC_CONTEXT* cbc);
/* Safe on a context that was never created or already destroyed. */
void destroyAesCbcContext(AES_CBC_CONTEXT* cbc);

/* Pads length bytes of plain as mode says and encrypts them into out (room
   for outCapacity bytes); the cipher text's length, or -1 on a cipher
   failure or when it would not fit. */
int aesCbcEncrypt(AES_CBC_CONTEXT* cbc, const uint8_t key[16], const uint8_t iv[AES_BLOCK_SIZE], int mode,
                  const uint8_t* plain, int length, uint8_t* out, int outCapacity);

/* Decrypts length bytes of PKCS#7-padded cipher text into out (room for
   length + AES_BLOCK_SIZE bytes, as OpenSSL asks) and strips the padding;
   the plain length, or -1 when the cipher fails or the padding is wrong.
   Every message starts from its own IV. */
int aesCbcDecrypt(AES_CBC_CONTEXT* cbc, const uint8_t key[16], const uint8_t iv[AES_BLOCK_SIZE],
                  const uint8_t* cipherText, int length, uint8_t* out);

#ifdef __cplusplus
}
#endif

#endif
