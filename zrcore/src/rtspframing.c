/* Sealing RTSP requests and opening RTSP answers of encrypted sessions. */
#include "rtspframing.h"

#include "byteorder.h"
#include "zrinternal.h"

#include <stdlib.h>
#include <string.h>

/* The 12-byte nonce passed to AES-GCM. */
#define RTSP_FRAME_IV_SIZE 12

/* The sequence number little-endian, six zero bytes, then the direction. */
static void makeIv(uint8_t iv[RTSP_FRAME_IV_SIZE], uint32_t sequence, char tail0, char tail1)
{
    /* For example, sequence 5 gives the bytes 05 00 00 00, then six zero bytes, then the two tail
       characters. Requests use "CR" and answers "HR", so a request and an answer with the same
       sequence never share a nonce under the one key. */
    memset(iv, 0, RTSP_FRAME_IV_SIZE);
    putLe32(iv, sequence);
    iv[10] = (uint8_t)tail0;
    iv[11] = (uint8_t)tail1;
}

char* sealRtspFrame(AES_GCM_CONTEXT* cipher, const uint8_t key[16], uint32_t sequence, const char* plain,
                    int plainLength, int* frameLength)
{
    /* The length must stay below the encrypted bit less the header. This keeps the header word's
       top bit free for the flag and keeps header plus ciphertext within an int. */
    if (plainLength < 0 || (uint32_t)plainLength >= RTSP_FRAME_ENCRYPTED_BIT - RTSP_FRAME_HEADER_SIZE) {
        return NULL;
    }
    uint8_t* frame = malloc((size_t)RTSP_FRAME_HEADER_SIZE + (size_t)plainLength);
    if (frame == NULL) {
        return NULL;
    }
    uint8_t iv[RTSP_FRAME_IV_SIZE];
    makeIv(iv, sequence, 'C', 'R');
    /* The ciphertext goes after the 24-byte header, and the 16-byte tag goes into bytes 8 to 23. */
    if (!aesGcmEncrypt(cipher, key, iv, RTSP_FRAME_IV_SIZE, (const uint8_t*)plain, plainLength,
                       frame + RTSP_FRAME_HEADER_SIZE, frame + 8)) {
        free(frame);
        return NULL;
    }
    putBe32(frame, RTSP_FRAME_ENCRYPTED_BIT | (uint32_t)plainLength);
    putBe32(frame + 4, sequence);
    *frameLength = RTSP_FRAME_HEADER_SIZE + plainLength;
    return (char*)frame;
}

int openRtspFrame(AES_GCM_CONTEXT* cipher, const uint8_t key[16], const char* frame, int frameLength, char** plain,
                  int* plainLength)
{
    const uint8_t* bytes = (const uint8_t*)frame;
    /* A frame must carry at least one ciphertext byte after the header. */
    if (frameLength <= RTSP_FRAME_HEADER_SIZE) {
        Zr_Log("RTSP encrypted header too small\n");
        return -1;
    }
    uint32_t word = getBe32(bytes);
    if (!(word & RTSP_FRAME_ENCRYPTED_BIT)) {
        Zr_Log("Rejecting unencrypted RTSP message\n");
        return -1;
    }
    /* The announced length must equal exactly the bytes after the header, because a TCP answer is
       one whole frame. A shorter or longer frame is refused. */
    uint32_t length = word & ~RTSP_FRAME_ENCRYPTED_BIT;
    uint32_t available = (uint32_t)frameLength - RTSP_FRAME_HEADER_SIZE;
    if (length > available) {
        Zr_Log("Rejecting partial encrypted RTSP message\n");
        return -1;
    }
    if (length < available) {
        Zr_Log("Rejecting encrypted RTSP message with excess data\n");
        return -1;
    }

    uint8_t iv[RTSP_FRAME_IV_SIZE];
    /* The IV is built from the sequence number the host wrote into the frame, with the answer
       tail. */
    makeIv(iv, getBe32(bytes + 4), 'H', 'R');
    /* One extra byte holds the NUL terminator written after decryption. A failed allocation logs
       like a failed decryption, and free(NULL) does nothing. */
    char* out = malloc((size_t)length + 1);
    if (out == NULL || !aesGcmDecrypt(cipher, key, iv, RTSP_FRAME_IV_SIZE, bytes + RTSP_FRAME_HEADER_SIZE, (int)length,
                                      bytes + 8, (uint8_t*)out)) {
        Zr_Log("Failed to decrypt RTSP response\n");
        free(out);
        return -1;
    }
    out[length] = '\0';
    *plain = out;
    *plainLength = (int)length;
    return 0;
}
