/* The connection state every stage shares, the version rules and the plain
   accessors of the public interface. */
#include "zrinternal.h"
#include "zrtesthooks.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

CONNECTION_LISTENER_CALLBACKS listenerCallbacks;
DECODER_RENDERER_CALLBACKS decoderCallbacks;
AUDIO_RENDERER_CALLBACKS audioCallbacks;
STREAM_CONFIGURATION streamConfig;
void* decoderRenderContext;
int decoderRenderFlags;
void* audioRenderContext;
int audioRenderFlags;

int hostVersion[4];
char* hostAddressText;

uint16_t hostRtspPort;
uint16_t hostVideoPort;
uint16_t hostAudioPort;
uint16_t hostControlPort;
uint16_t hostMicPort;

int negotiatedAudioCodec;
int negotiatedAudioBitrate;

struct sockaddr_storage remoteAddress;
socklen_t remoteAddressLength;
struct sockaddr_storage localAddress;
socklen_t localAddressLength;

int chosenVideoFormat;
bool videoFecControlEnabled;
uint32_t hostFeatureFlags;
bool hostRfiSupported;

int stageCounter;
bool connectionTerminatedFlag;
bool connectionInterruptedFlag;

static const char* const stageNames[STAGE_MAX] = {
    "none",
    "platform initialization",
    "name resolution",
    "audio stream initialization",
    "RTSP handshake",
    "control stream initialization",
    "video stream initialization",
    "input stream initialization",
    "control stream establishment",
    "video stream establishment",
    "audio stream establishment",
    "input stream establishment",
    "microphone stream initialization",
};

const char* ZrGetStageName(int stage)
{
    if (stage < 0 || stage >= STAGE_MAX) {
        return "unknown";
    }
    return stageNames[stage];
}

bool ZrIsDuduveriHost(void)
{
    return hostVersion[3] < 0;
}

uint32_t ZrGetHostFeatureFlags(void)
{
    return hostFeatureFlags;
}

int zrTestStageCounter(void)
{
    return stageCounter;
}

void parseHostVersion(const char* appVersion, int version[4])
{
    for (int i = 0; i < 4; i++) {
        version[i] = 0;
    }
    if (appVersion == NULL) {
        return;
    }

    const char* cursor = appVersion;
    for (int i = 0; i < 4 && *cursor != '\0'; i++) {
        char* end;
        errno = 0;
        long value = strtol(cursor, &end, 10);
        /* Out-of-range components saturate rather than wrap, so a huge
           component can never turn negative and change the host's class. */
        if (value > INT_MAX) {
            value = INT_MAX;
        }
        else if (value < INT_MIN) {
            value = INT_MIN;
        }
        version[i] = (int)value;
        cursor = end;
        if (*cursor != '\0') {
            cursor++;
        }
    }
}

uint16_t parseRtspPortFromSessionUrl(const char* url, bool* parsed)
{
    *parsed = false;
    if (url == NULL) {
        return DEFAULT_RTSP_PORT;
    }
    const char* colon = strrchr(url, ':');
    if (colon == NULL || colon[1] < '0' || colon[1] > '9') {
        return DEFAULT_RTSP_PORT;
    }
    char* end;
    errno = 0;
    unsigned long port = strtoul(colon + 1, &end, 10);
    if (errno != 0 || port < 1 || port > 65535 || (*end != '\0' && *end != '/')) {
        return DEFAULT_RTSP_PORT;
    }
    *parsed = true;
    return (uint16_t)port;
}

int compareHostVersion(int major, int minor, int patch)
{
    const int wanted[3] = {major, minor, patch};
    for (int i = 0; i < 3; i++) {
        if (hostVersion[i] != wanted[i]) {
            return hostVersion[i] < wanted[i] ? -1 : 1;
        }
    }
    return 0;
}

bool isReferenceFrameInvalidationEnabled(void)
{
    if (!hostRfiSupported) {
        return false;
    }
    if (chosenVideoFormat & VIDEO_FORMAT_MASK_H264) {
        return (decoderCallbacks.capabilities & CAPABILITY_RFI_H264) != 0;
    }
    if (chosenVideoFormat & VIDEO_FORMAT_MASK_H265) {
        return (decoderCallbacks.capabilities & CAPABILITY_RFI_HEVC) != 0;
    }
    if (chosenVideoFormat & VIDEO_FORMAT_MASK_AV1) {
        return (decoderCallbacks.capabilities & CAPABILITY_RFI_AV1) != 0;
    }
    return false;
}
