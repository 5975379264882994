/*
 * Seals a plain text into a frame as the host seals an answer, under the fixed test key, so the
 * frame opens again with that key.
 */
#include "sealedanswer.h"

#include <stdlib.h>
#include <string.h>

const uint8_t sealedAnswerTestKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

uint8_t* sealHostAnswer(AES_GCM_CONTEXT* cipher, const uint8_t* plain, size_t length)
{
    /* Lengths of 0x10000 and up are refused, so the length fits the header word's low 16 bits
       beside the encrypted bit. */
    if (length == 0 || length >= 0x10000) {
        return NULL;
    }
    uint8_t* frame = malloc(RTSP_FRAME_HEADER_SIZE + length);
    if (frame == NULL) {
        return NULL;
    }
    const uint32_t sequence = 7;
    uint8_t iv[12] = {0};
    iv[0] = (uint8_t)sequence;
    iv[10] = 'H';
    iv[11] = 'R';
    if (!aesGcmEncrypt(cipher, sealedAnswerTestKey, iv, sizeof(iv), plain, (int)length, frame + RTSP_FRAME_HEADER_SIZE,
                       frame + 8)) {
        free(frame);
        return NULL;
    }
    const uint32_t word = RTSP_FRAME_ENCRYPTED_BIT | (uint32_t)length;
    /* The word goes first, big-endian, and the sequence number sits in the last byte, matching
       iv[0]. */
    const uint8_t header[8] = {
        (uint8_t)(word >> 24), (uint8_t)(word >> 16), (uint8_t)(word >> 8), (uint8_t)word, 0, 0, 0, (uint8_t)sequence};
    memcpy(frame, header, sizeof(header));
    return frame;
}
