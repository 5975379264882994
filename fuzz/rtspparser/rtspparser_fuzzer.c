/* Feeds arbitrary bytes to the RTSP decoder. Whatever decodes must encode,
 * and the encoding must decode back to the same message. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "rtspparser.h"

/* Two absent texts count as equal; an absent text never equals a present one. */
static int sameText(const char* a, const char* b)
{
    if (a == NULL || b == NULL) {
        return a == b;
    }
    return strcmp(a, b) == 0;
}

static void check(int condition)
{
    if (!condition) {
        abort();
    }
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    /* Inputs over 64 KiB are skipped, which keeps the length well within the int the decoder
       takes. */
    if (size > 65536) {
        return 0;
    }
    /* An exact copy, so that a read past the length is caught. */
    char* input = malloc(size ? size : 1);
    if (input == NULL) {
        return 0;
    }
    memcpy(input, data, size);

    RTSP_MSG first;
    int result = decodeRtspMessage(&first, input, (int)size);
    free(input);
    /* Any result other than success or a malformed message is a fault of the decoder itself. */
    check(result == 0 || result == RTSP_ERROR_MALFORMED);
    if (result != 0) {
        return 0;
    }

    int length = 0;
    char* encoded = encodeRtspMessage(&first, &length);
    check(encoded != NULL);
    /* The encoding must carry a NUL one byte past its reported length. */
    check(encoded[length] == '\0');

    RTSP_MSG second;
    check(decodeRtspMessage(&second, encoded, length) == 0);
    check(first.type == second.type);
    check(first.sequenceNumber == second.sequenceNumber);
    check(sameText(first.protocol, second.protocol));
    /* Requests carry a command and target, answers a status code and text, so only the fields of
       the decoded type are compared. */
    if (first.type == RTSP_MSG_TYPE_REQUEST) {
        check(sameText(first.command, second.command));
        check(sameText(first.target, second.target));
    }
    else {
        check(first.statusCode == second.statusCode);
        check(sameText(first.statusText, second.statusText));
    }
    RTSP_OPTION* a = first.options;
    RTSP_OPTION* b = second.options;
    /* Options are compared pairwise in order; the check after the loop catches either list ending
       early. */
    for (; a != NULL && b != NULL; a = a->next, b = b->next) {
        check(sameText(a->name, b->name));
        check(sameText(a->value, b->value));
    }
    check(a == NULL && b == NULL);
    check(first.payloadLength == second.payloadLength);
    /* An empty payload is not compared, so its pointer is never read. */
    check(first.payloadLength == 0 || memcmp(first.payload, second.payload, (size_t)first.payloadLength) == 0);

    free(encoded);
    releaseRtspMessage(&second);
    releaseRtspMessage(&first);
    return 0;
}
