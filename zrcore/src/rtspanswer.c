/* Joining, bounding and decoding the host's RTSP answers. */
#include "rtspanswer.h"

#include "rtspframing.h"
#include "zrinternal.h"

#include <stdlib.h>
#include <string.h>

/* Capacity grows by at most this many bytes each time the buffer fills: from empty, 64 steps reach
   1048576 bytes and a 65th adds the single spare byte, for 1048577 in all. */
#define RTSP_RECEIVE_GROWTH 16384

void initRtspAnswerBuffer(RTSP_ANSWER_BUFFER* buffer)
{
    memset(buffer, 0, sizeof(*buffer));
}

void releaseRtspAnswerBuffer(RTSP_ANSWER_BUFFER* buffer)
{
    free(buffer->data);
    initRtspAnswerBuffer(buffer);
}

char* reserveRtspAnswerSpace(RTSP_ANSWER_BUFFER* buffer, int* room, int* error)
{
    /* The buffer may hold one byte beyond the limit: that byte tells an
       answer of exactly the limit from a longer one. */
    if (buffer->filled > RTSP_MAX_RESPONSE_SIZE) {
        *error = SOCKERR_MESSAGE_TOO_LONG;
        Zr_Log("RTSP response exceeded maximum allowed size\n");
        return NULL;
    }
    if (buffer->filled == buffer->capacity) {
        /* The step is the distance to limit + 1, capped at the growth size. A full buffer of
           1048577 bytes never gets here, because its fill is already over the limit and the check
           above returns first, so growth is never zero. */
        int growth = RTSP_MAX_RESPONSE_SIZE + 1 - buffer->capacity;
        growth = growth < RTSP_RECEIVE_GROWTH ? growth : RTSP_RECEIVE_GROWTH;
        char* grown = realloc(buffer->data, (size_t)buffer->capacity + (size_t)growth);
        /* The old block stays in the buffer and is freed by releaseRtspAnswerBuffer. */
        if (grown == NULL) {
            return NULL;
        }
        buffer->data = grown;
        buffer->capacity += growth;
    }
    *room = buffer->capacity - buffer->filled;
    return buffer->data + buffer->filled;
}

void addRtspAnswerBytes(RTSP_ANSWER_BUFFER* buffer, int count)
{
    buffer->filled += count;
}

char* takeRtspAnswer(RTSP_ANSWER_BUFFER* buffer, int* length)
{
    char* data = buffer->data;
    *length = buffer->filled;
    /* The data goes to the caller without being freed here. It is null when nothing was ever
       reserved. */
    initRtspAnswerBuffer(buffer);
    return data;
}

static bool decodeAnswer(const char* data, int length, RTSP_MSG* response)
{
    if (decodeRtspMessage(response, data, length) != 0) {
        Zr_Log("Failed to parse RTSP response\n");
        return false;
    }
    return true;
}

bool readRtspTcpAnswer(const char* answer, int length, AES_GCM_CONTEXT* cipher, const uint8_t key[16],
                       RTSP_MSG* response)
{
    if (answer == NULL || length == 0) {
        return false;
    }
    /* Unencrypted sessions decode the bytes as received. */
    if (cipher == NULL) {
        return decodeAnswer(answer, length, response);
    }
    char* plain = NULL;
    int plainLength = 0;
    if (openRtspFrame(cipher, key, answer, length, &plain, &plainLength) != 0) {
        return false;
    }
    bool ok = decodeAnswer(plain, plainLength, response);
    /* The opened plaintext is freed once decoding has finished. */
    free(plain);
    return ok;
}

bool rtspAnswerFits(size_t taken, size_t adding)
{
    /* Taken is checked first, so the subtraction cannot wrap. For example, taken 1048000 and
       adding 600 fails, because only 576 bytes remain. */
    if (taken > RTSP_MAX_RESPONSE_SIZE || adding > RTSP_MAX_RESPONSE_SIZE - taken) {
        Zr_Log("RTSP response exceeded maximum allowed size\n");
        return false;
    }
    return true;
}

bool joinRtspEnetAnswer(const void* head, size_t headLength, const void* body, size_t bodyLength, RTSP_MSG* response)
{
    if (body == NULL) {
        bodyLength = 0;
    }
    /* The head is checked alone and then the body against it, so the sum stays within the limit.
       Both the allocation size below and the cast to int therefore cannot overflow. */
    if (!rtspAnswerFits(0, headLength) || !rtspAnswerFits(headLength, bodyLength)) {
        return false;
    }
    char* joined = malloc(headLength + bodyLength + 1);
    if (joined == NULL) {
        return false;
    }
    if (headLength > 0) {
        memcpy(joined, head, headLength);
    }
    if (bodyLength > 0) {
        memcpy(joined + headLength, body, bodyLength);
    }
    bool ok = decodeAnswer(joined, (int)(headLength + bodyLength), response);
    free(joined);
    return ok;
}
