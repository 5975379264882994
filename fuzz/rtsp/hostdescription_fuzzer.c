/* Feeds host-controlled bytes to everything the handshake reads from the
   host: the first bytes choose the client's side (channel count, formats,
   HDR mode, host class), the rest is the DESCRIBE answer's description, an
   ANNOUNCE answer and an encrypted answer frame. Half of the frames are
   sealed with the test key as the host seals them, so that the opened
   answer is read as well. */
#include "hostdescription.h"
#include "rtspframing.h"
#include "sealedanswer.h"

#include <stdlib.h>
#include <string.h>

/* The description the answers are read into. */
static ZR_CONNECTION fuzzConnection;

static const int channelCounts[] = {2, 6, 8, 12, 1, 3};
static const char* const hostVersions[] = {"7.1.431.-1", "7.1.431.0", "5.0.1.0", "3.0.0.0"};

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) {
        return 0;
    }
    uint8_t choice = data[0];
    uint8_t formats = data[1];
    uint8_t hdr = data[2];
    uint8_t codecModes = data[3];
    data += 4;
    size -= 4;

    memset(&fuzzConnection.streamConfig, 0, sizeof(fuzzConnection.streamConfig));
    memset(&fuzzConnection.decoderCallbacks, 0, sizeof(fuzzConnection.decoderCallbacks));
    int channels = channelCounts[choice % 6];
    fuzzConnection.streamConfig.audioConfiguration = MAKE_AUDIO_CONFIGURATION(channels, 0x3F);
    fuzzConnection.streamConfig.supportedVideoFormats =
        VIDEO_FORMAT_H264 | ((formats & 1) ? VIDEO_FORMAT_H265 : 0) | ((formats & 2) ? VIDEO_FORMAT_H265_MAIN10 : 0) |
        ((formats & 4) ? VIDEO_FORMAT_AV1_MAIN8 | VIDEO_FORMAT_AV1_HIGH10_444 : 0) |
        ((formats & 8) ? VIDEO_FORMAT_PYROWAVE : 0);
    fuzzConnection.decoderCallbacks.capabilities = (formats & 16) ? CAPABILITY_PYROWAVE : 0;
    fuzzConnection.streamConfig.width = (formats & 32) ? 5120 : 1920;
    fuzzConnection.streamConfig.hdrMode = hdr % 3;
    fuzzConnection.streamConfig.dynamicHdrCaps = (hdr >> 2) & 0x1F;
    fuzzConnection.streamConfig.dynamicHdrPreference = (hdr >> 7) ? 3 : 0;
    fuzzConnection.streamConfig.colorRange = (choice >> 3) & 1;
    parseHostVersion(hostVersions[(choice >> 4) % 4], fuzzConnection.hostVersion);

    /* The description is a NUL-terminated text, as a decoded payload is. */
    char* text = malloc(size + 1);
    if (text == NULL) {
        return 0;
    }
    memcpy(text, data, size);
    text[size] = '\0';

    readHostDescription(&fuzzConnection, text, (uint32_t)codecModes << 16 | codecModes);
    RTSP_MSG describe;
    memset(&describe, 0, sizeof(describe));
    describe.payload = text;
    describe.payloadLength = (int)size;
    (void)readOpusSurroundConfigurations(&fuzzConnection, &describe);

    RTSP_MSG announce;
    if (decodeRtspMessage(&announce, (const char*)data, (int)size) == 0) {
        (void)readDynamicHdrAnswer(&fuzzConnection, &announce);
        releaseRtspMessage(&announce);
    }

    AES_GCM_CONTEXT cipher;
    if (createAesGcmContext(&cipher)) {
        /* Half of the inputs are sealed as the host seals its answers, so
           that the opened answer is read like a plain one. */
        uint8_t* frame = (choice & 0x40) ? sealHostAnswer(&cipher, data, size) : NULL;
        const char* framed = frame != NULL ? (const char*)frame : (const char*)data;
        int framedLength = frame != NULL ? (int)(size + RTSP_FRAME_HEADER_SIZE) : (int)size;
        char* plain = NULL;
        int plainLength = 0;
        if (openRtspFrame(&cipher, sealedAnswerTestKey, framed, framedLength, &plain, &plainLength) == 0) {
            RTSP_MSG answer;
            if (decodeRtspMessage(&answer, plain, plainLength) == 0) {
                if (answer.payload != NULL) {
                    readHostDescription(&fuzzConnection, answer.payload, (uint32_t)codecModes << 16 | codecModes);
                }
                (void)readOpusSurroundConfigurations(&fuzzConnection, &answer);
                (void)readDynamicHdrAnswer(&fuzzConnection, &answer);
                releaseRtspMessage(&answer);
            }
            free(plain);
        }
        free(frame);
        destroyAesGcmContext(&cipher);
    }
    free(text);
    return 0;
}
