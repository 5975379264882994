/* The AES-128-GCM framing of "rtspenc://" sessions: one frame per message,
   a 24-byte header (0x80000000 | length, sequence number, tag; big-endian)
   and the ciphertext. Requests are sealed with the "CR" IV tail, answers
   opened with the "HR" tail. */
#ifndef ZRCORE_RTSPFRAMING_H
#define ZRCORE_RTSPFRAMING_H

#include "streamcipher.h"

#ifdef __cplusplus
extern "C" {
#endif

#define RTSP_FRAME_HEADER_SIZE 24
#define RTSP_FRAME_ENCRYPTED_BIT 0x80000000u

/* A new frame (free() it) of *frameLength bytes, or null on a cipher or
   allocation failure. */
char* sealRtspFrame(AES_GCM_CONTEXT* cipher, const uint8_t key[16], uint32_t sequence, const char* plain,
                    int plainLength, int* frameLength);

/* 0 with a new NUL-terminated plaintext (free() it) in *plain, or -1 after
   logging why the frame was rejected. */
int openRtspFrame(AES_GCM_CONTEXT* cipher, const uint8_t key[16], const char* frame, int frameLength, char** plain,
                  int* plainLength);

#ifdef __cplusplus
}
#endif

#endif
