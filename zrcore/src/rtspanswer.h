/* The host's RTSP answer as the transports collect it: the bytes of a TCP
   connection gathered until the host closes it, or the header and payload
   packets of the reliable-UDP peer, joined, bounded and decoded. Kept apart
   from the sockets so that every byte path can be driven without them. */
#ifndef ZRCORE_RTSPANSWER_H
#define ZRCORE_RTSPANSWER_H

#include "rtspparser.h"
#include "streamcipher.h"

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Largest answer taken, in bytes. */
#define RTSP_MAX_RESPONSE_SIZE 1048576

/* The bytes of a TCP answer received so far. */
typedef struct _RTSP_ANSWER_BUFFER {
    char* data;
    int capacity;
    int filled;
} RTSP_ANSWER_BUFFER;

void initRtspAnswerBuffer(RTSP_ANSWER_BUFFER* buffer);
void releaseRtspAnswerBuffer(RTSP_ANSWER_BUFFER* buffer);

/* Room for the next read (*room bytes at the returned place), or null when
   the answer is already over the limit (*error set, logged) or memory ran
   out (*error untouched). */
char* reserveRtspAnswerSpace(RTSP_ANSWER_BUFFER* buffer, int* room, int* error);
/* Counts the bytes a read placed into the reserved room. */
void addRtspAnswerBytes(RTSP_ANSWER_BUFFER* buffer, int count);
/* Hands over the collected bytes (free() them) and empties the buffer. */
char* takeRtspAnswer(RTSP_ANSWER_BUFFER* buffer, int* length);

/* A TCP answer as the host closed it: opened with cipher and key when the
   session is encrypted (cipher not null), then decoded into response.
   False for an empty answer or one that does not open or parse (logged). */
bool readRtspTcpAnswer(const char* answer, int length, AES_GCM_CONTEXT* cipher, const uint8_t key[16],
                       RTSP_MSG* response);

/* Whether adding more bytes to an answer of taken bytes stays within the
   limit; logs when it does not. */
bool rtspAnswerFits(size_t taken, size_t adding);

/* A reliable-UDP answer: the header packet and, when one was expected, the
   payload packet (body null otherwise), joined and decoded into response. */
bool joinRtspEnetAnswer(const void* head, size_t headLength, const void* body, size_t bodyLength, RTSP_MSG* response);

#ifdef __cplusplus
}
#endif

#endif
