/* The listener table the log reaches, the version rules and the plain
   accessors of the public interface. */
#include "zrinternal.h"
#include "zrtesthooks.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

/* One listener table for the whole process, zero-filled until setup writes into it; both accessors
   below hand out this same object. */
static CONNECTION_LISTENER_CALLBACKS listener;

const CONNECTION_LISTENER_CALLBACKS* zrListener(void)
{
    return &listener;
}

CONNECTION_LISTENER_CALLBACKS* zrListenerForSetup(void)
{
    return &listener;
}

/* Indexed by stage number, so the order of entries must follow the stage numbering, with entry 0
   for the no-stage value. */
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
    /* Negative or too-large stage numbers get a fixed text instead of a read past the table. */
    if (stage < 0 || stage >= STAGE_MAX) {
        return "unknown";
    }
    return stageNames[stage];
}

void parseHostVersion(const char* appVersion, int version[4])
{
    /* Components missing from the text stay 0, so "7.1" gives {7, 1, 0, 0}, and a null text gives
       all zeros. */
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
        /* Exactly one character is skipped after each component, whatever it is. A component that
           is not a number reads as 0 and consumes nothing, so "7.x.3" gives {7, 0, 0, 3}: the dot
           after x is read as a component of its own. */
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

int compareHostVersion(const ZR_CONNECTION* connection, int major, int minor, int patch)
{
    /* Compares major, then minor, then patch, and ignores the fourth component. Host 7.1.431
       against (7, 1, 415) differs first at patch and returns 1. */
    const int wanted[3] = {major, minor, patch};
    for (int i = 0; i < 3; i++) {
        if (connection->hostVersion[i] != wanted[i]) {
            return connection->hostVersion[i] < wanted[i] ? -1 : 1;
        }
    }
    return 0;
}

bool isReferenceFrameInvalidationEnabled(const ZR_CONNECTION* connection)
{
    if (!connection->hostRfiSupported) {
        return false;
    }
    /* The first codec family found in the chosen format decides, tested in the order H.264, H.265,
       AV1. The decoder must also claim the capability bit for that family. */
    if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_H264) {
        return (connection->decoderCallbacks.capabilities & CAPABILITY_RFI_H264) != 0;
    }
    if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_H265) {
        return (connection->decoderCallbacks.capabilities & CAPABILITY_RFI_HEVC) != 0;
    }
    if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_AV1) {
        return (connection->decoderCallbacks.capabilities & CAPABILITY_RFI_AV1) != 0;
    }
    return false;
}
