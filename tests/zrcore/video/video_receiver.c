/* Runs the client's video stream on loopback for a test in another
   language: binds the video socket, pings the given host port, writes every
   decode unit to a file and, once the host said how many bytes it sent and
   they all arrived, stops and prints what the stream reported as JSON.

   video_receiver FORMAT VERSION PACKET_SIZE HOST_PORT OUTPUT [rfi] [key=HEX32]
   FORMAT is h264, hevc, hevc10 or av1. */
#include "videostream.h"

#include <arpa/inet.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_RECORDS 4096

/* The description the video stream is handed. */
static ZR_CONNECTION receiverConnection;
static FILE* unitsFile;
static int deliveredFrames[MAX_RECORDS];
static int deliveredCount;
static uint32_t invalidations[MAX_RECORDS];
static int invalidationCount;
static int idrRequests;

static void logToStderr(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vfprintf(stderr, format, args);
    va_end(args);
}

static int writeUnit(PDECODE_UNIT unit)
{
    for (PDECODE_BUFFER buffer = unit->bufferList; buffer != NULL; buffer = buffer->next) {
        fwrite(buffer->data, 1, (size_t)buffer->length, unitsFile);
    }
    if (deliveredCount < MAX_RECORDS) {
        deliveredFrames[deliveredCount++] = unit->frameNumber;
    }
    return DECODE_STATUS_OK;
}

static void recordInvalidation(uint32_t endFrame)
{
    if (invalidationCount < MAX_RECORDS) {
        invalidations[invalidationCount++] = endFrame;
    }
}

static void recordIdrRequest(void)
{
    idrRequests++;
}

static int formatOf(const char* name)
{
    if (strcmp(name, "h264") == 0)
        return VIDEO_FORMAT_H264;
    if (strcmp(name, "hevc") == 0)
        return VIDEO_FORMAT_H265;
    if (strcmp(name, "hevc10") == 0)
        return VIDEO_FORMAT_H265_MAIN10;
    if (strcmp(name, "av1") == 0)
        return VIDEO_FORMAT_AV1_MAIN8;
    return 0;
}

static bool parseKey(const char* hex, uint8_t key[16])
{
    if (strlen(hex) != 32)
        return false;
    for (int i = 0; i < 16; i++) {
        unsigned value;
        if (sscanf(hex + 2 * i, "%2x", &value) != 1)
            return false;
        key[i] = (uint8_t)value;
    }
    return true;
}

int main(int argc, char** argv)
{
    if (argc < 6 || formatOf(argv[1]) == 0) {
        fprintf(stderr, "usage: %s h264|hevc|hevc10|av1 VERSION PACKET_SIZE HOST_PORT OUTPUT [rfi] [key=HEX]\n",
                argv[0]);
        return 2;
    }
    bool rfi = false;
    memset(&receiverConnection.streamConfig, 0, sizeof(receiverConnection.streamConfig));
    receiverConnection.streamEncryption = 0;
    for (int i = 6; i < argc; i++) {
        if (strcmp(argv[i], "rfi") == 0) {
            rfi = true;
        }
        else if (strncmp(argv[i], "key=", 4) == 0 &&
                 parseKey(argv[i] + 4, receiverConnection.streamConfig.remoteInputAesKey)) {
            receiverConnection.streamEncryption = STREAM_ENCRYPTION_VIDEO;
        }
        else {
            fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    unitsFile = fopen(argv[5], "wb");
    if (unitsFile == NULL) {
        perror(argv[5]);
        return 2;
    }

    parseHostVersion(argv[2], receiverConnection.hostVersion);
    receiverConnection.chosenVideoFormat = formatOf(argv[1]);
    receiverConnection.hostRfiSupported = rfi;
    receiverConnection.streamConfig.packetSize = atoi(argv[3]);
    receiverConnection.streamConfig.width = 128;
    receiverConnection.streamConfig.height = 72;
    receiverConnection.streamConfig.fps = 30;
    receiverConnection.streamConfig.colorSpace = COLORSPACE_REC_709;

    fillListenerDefaults(zrListenerForSetup());
    zrListenerForSetup()->logMessage = logToStderr;
    fillDecoderDefaults(&receiverConnection.decoderCallbacks);
    receiverConnection.decoderCallbacks.submitDecodeUnit = writeUnit;
    receiverConnection.decoderCallbacks.capabilities =
        CAPABILITY_DIRECT_SUBMIT | (rfi ? CAPABILITY_RFI_H264 | CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1 : 0);
    VIDEO_CONTROL_REPORTS reports = {.queueReferenceInvalidation = recordInvalidation,
                                     .requestIdrFrame = recordIdrRequest};
    setVideoControlReports(&reports);

    struct sockaddr_in host = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    memcpy(&receiverConnection.remoteAddress, &host, sizeof(host));
    receiverConnection.remoteAddressLength = sizeof(host);
    memcpy(&receiverConnection.localAddress, &host, sizeof(host));
    receiverConnection.localAddressLength = sizeof(host);
    receiverConnection.hostVideoPort = (uint16_t)atoi(argv[4]);

    videoStreamInit(&receiverConnection);
    if (videoStreamStart() != 0) {
        fprintf(stderr, "video stream start failed\n");
        return 1;
    }
    printf("READY\n");
    fflush(stdout);

    /* The host sends everything, then the byte count; the receive thread
       counts a datagram before it handles it, so the count is only complete
       once a last small marker datagram (which it drops) was counted too. */
    unsigned long long expected = 0;
    if (scanf("%llu", &expected) != 1) {
        fprintf(stderr, "no byte count on standard input\n");
        return 1;
    }
    uint64_t waitedMs = 0;
    while (ZrGetVideoBytesReceived() < expected && waitedMs < 30000) {
        sleepMs(2);
        waitedMs += 2;
    }
    uint64_t received = ZrGetVideoBytesReceived();

    videoStreamStop();
    uint32_t counters[VIDEO_PACKET_COUNTER_COUNT];
    ZrGetVideoPacketCounters(counters);
    videoStreamCleanup();
    fclose(unitsFile);

    printf("{\"bytes\": %llu, \"frames\": [", (unsigned long long)received);
    for (int i = 0; i < deliveredCount; i++)
        printf("%s%d", i ? ", " : "", deliveredFrames[i]);
    printf("], \"invalidations\": [");
    for (int i = 0; i < invalidationCount; i++)
        printf("%s%u", i ? ", " : "", invalidations[i]);
    printf("], \"idr_requests\": %d, \"counters\": [", idrRequests);
    for (int i = 0; i < VIDEO_PACKET_COUNTER_COUNT; i++)
        printf("%s%u", i ? ", " : "", counters[i]);
    printf("]}\n");
    return received >= expected ? 0 : 1;
}
