/* Host-controlled bytes as the handshake reads them: an RTSP answer whose
   options give the transport server port, the session id, the ping token and
   the connect data, and the same bytes as the session URL a launch returned
   (the host text and request URL the handshake settles from it). */
#include "rtsphandshake.h"

#include <stdlib.h>
#include <string.h>

/* The description the address text is settled from. */
static ZR_CONNECTION fuzzConnection;

static void check(int condition)
{
    if (!condition) {
        abort();
    }
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536) {
        return 0;
    }
    /* An exact copy, so that a read past the length is caught; and a
       NUL-terminated one for the texts. */
    char* input = malloc(size ? size : 1);
    char* text = malloc(size + 1);
    if (input == NULL || text == NULL) {
        free(input);
        free(text);
        return 0;
    }
    memcpy(input, data, size);
    memcpy(text, data, size);
    text[size] = '\0';

    RTSP_MSG response;
    if (decodeRtspMessage(&response, input, (int)size) == 0) {
        uint16_t port = 0;
        if (readTransportServerPort(&response, &port)) {
            check(port >= 1);
        }
        PING_PAYLOAD token;
        readRtspPingToken(&response, &token);
        (void)readRtspConnectData(&response);
        (void)takeRtspSessionId(&response, "streamid=audio");
        releaseRtspMessage(&response);
    }
    free(input);

    /* A session URL: the host part must fit its text, the URL its buffer. */
    memset(&fuzzConnection.streamConfig, 0, sizeof(fuzzConnection.streamConfig));
    fuzzConnection.streamConfig.bitrate = 20000;
    fuzzConnection.streamConfig.audioConfiguration = MAKE_AUDIO_CONFIGURATION(2, 0x3);
    settleRtspAddressText(&fuzzConnection, text);
    check(strlen(rtspSessionForSetup()->rtspHostText) <= RTSP_HOST_TEXT_MAX);
    check(strlen(rtspSessionForSetup()->rtspRequestUrl) <= RTSP_REQUEST_URL_MAX);
    free(text);
    return 0;
}
