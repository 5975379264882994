/* An answer of the host over reliable UDP: a header packet and, when the
   request expects one, a payload packet, joined and decoded. The first byte
   says whether a payload packet comes, the next two where the header packet
   ends; the rest is the bytes of both packets. */
#include "rtspanswer.h"

#include <stdlib.h>
#include <string.h>

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) {
        return 0;
    }
    const int withBody = data[0] & 1;
    size_t split = (size_t)data[1] << 8 | data[2];
    data += 3;
    size -= 3;
    split = split < size ? split : size;

    /* Each packet in a buffer of its own size, so that a read past either
       is caught. */
    uint8_t* head = malloc(split ? split : 1);
    uint8_t* body = malloc(size - split ? size - split : 1);
    if (head == NULL || body == NULL) {
        free(head);
        free(body);
        return 0;
    }
    memcpy(head, data, split);
    memcpy(body, data + split, size - split);

    RTSP_MSG response;
    if (joinRtspEnetAnswer(head, split, withBody ? body : NULL, size - split, &response)) {
        releaseRtspMessage(&response);
    }
    free(head);
    free(body);
    return 0;
}
