/* The bytes of a TCP connection to the host's RTSP server as the receive
   loop gathers them until the host closes: the first byte chooses the
   session (plain, or "rtspenc://" with half of the answers sealed as the
   host seals them) and the second the size of each read; the rest is what
   the host sends. */
#include "rtspanswer.h"
#include "sealedanswer.h"

#include <stdlib.h>
#include <string.h>

static void check(int condition)
{
    if (!condition) {
        abort();
    }
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const uint8_t session = data[0];
    const size_t readSize = (size_t)data[1] + 1;
    data += 2;
    size -= 2;

    AES_GCM_CONTEXT cipher;
    const int encrypted = (session & 1) != 0;
    if (encrypted && !createAesGcmContext(&cipher)) {
        return 0;
    }
    uint8_t* frame = encrypted && (session & 2) ? sealHostAnswer(&cipher, data, size) : NULL;
    const uint8_t* sent = frame != NULL ? frame : data;
    const size_t sentLength = frame != NULL ? size + RTSP_FRAME_HEADER_SIZE : size;

    RTSP_ANSWER_BUFFER buffer;
    initRtspAnswerBuffer(&buffer);
    size_t offset = 0;
    int error = 0;
    int whole = 1;
    while (offset < sentLength) {
        int room = 0;
        char* space = reserveRtspAnswerSpace(&buffer, &room, &error);
        if (space == NULL) {
            whole = 0;
            break;
        }
        check(room > 0);
        size_t chunk = sentLength - offset;
        chunk = chunk < readSize ? chunk : readSize;
        chunk = chunk < (size_t)room ? chunk : (size_t)room;
        memcpy(space, sent + offset, chunk);
        addRtspAnswerBytes(&buffer, (int)chunk);
        offset += chunk;
    }
    if (whole) {
        int length = 0;
        char* answer = takeRtspAnswer(&buffer, &length);
        check((size_t)length == sentLength);
        check(answer == NULL || memcmp(answer, sent, sentLength) == 0);
        RTSP_MSG response;
        if (readRtspTcpAnswer(answer, length, encrypted ? &cipher : NULL, sealedAnswerTestKey, &response)) {
            releaseRtspMessage(&response);
        }
        free(answer);
    }
    releaseRtspAnswerBuffer(&buffer);
    free(frame);
    if (encrypted) {
        destroyAesGcmContext(&cipher);
    }
    return 0;
}
