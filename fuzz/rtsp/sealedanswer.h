/* Answer frames sealed as the host seals them, with a fixed test key, so
   that fuzz targets reach what is read after the frame opens. */
#ifndef FUZZ_RTSP_SEALEDANSWER_H
#define FUZZ_RTSP_SEALEDANSWER_H

#include "rtspframing.h"

#include <stddef.h>
#include <stdint.h>

extern const uint8_t sealedAnswerTestKey[16];

/* A new frame (free() it) of RTSP_FRAME_HEADER_SIZE + length bytes: the
   header (encrypted bit and length, sequence number, tag) and the text
   sealed under the "HR" IV tail; null for an empty or too long text. */
uint8_t* sealHostAnswer(AES_GCM_CONTEXT* cipher, const uint8_t* plain, size_t length);

#endif
