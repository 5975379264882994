/* Runs the client's audio stream on a loopback UDP socket and prints what
   reaches the audio renderer, so that a test can send the test host's own
   packets to it and check what comes out.

   Usage: audio_tool APP_VERSION PACKET_MS KEY_HEX IV_HEX ENCRYPTED DIRECT
   Prints {"port": n} first, then {"sample": hex} per packet handed to
   decodeAndPlaySample, {"lost": true} per lost-packet marker and
   {"log": text} per log line. Stops when standard input closes. */
#include "audiostream.h"
#include "zrinternal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

/* Serializes every line written to standard output, so lines printed by the stream callbacks and
   by main never interleave halfway through a line. */
static pthread_mutex_t outputLock = PTHREAD_MUTEX_INITIALIZER;

static void printJsonString(const char* text)
{
    putchar('"');
    for (const char* p = text; *p != '\0'; p++) {
        if (*p == '"' || *p == '\\') {
            printf("\\%c", *p);
        }
        else if ((unsigned char)*p < 0x20) {
            printf("\\u%04x", (unsigned char)*p);
        }
        else {
            putchar(*p);
        }
    }
    putchar('"');
}

static void logLine(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    /* A message longer than 1023 characters is cut off, and the text is still NUL-terminated. */
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    pthread_mutex_lock(&outputLock);
    printf("{\"log\": ");
    printJsonString(text);
    printf("}\n");
    fflush(stdout);
    pthread_mutex_unlock(&outputLock);
}

static void playSample(char* data, int length)
{
    pthread_mutex_lock(&outputLock);
    /* A NULL data pointer is the lost-packet marker, and length is ignored in that case. */
    if (data == NULL) {
        printf("{\"lost\": true}\n");
    }
    else {
        printf("{\"sample\": \"");
        /* Each byte becomes two lowercase hex digits, so the bytes 0x0A 0xFF print as "0aff". */
        for (int i = 0; i < length; i++) {
            printf("%02x", (unsigned char)data[i]);
        }
        printf("\"}\n");
    }
    fflush(stdout);
    pthread_mutex_unlock(&outputLock);
}

static int rendererInit(int audioConfiguration, const OPUS_MULTISTREAM_CONFIGURATION* config, void* context,
                        int flags)
{
    (void)audioConfiguration;
    (void)context;
    (void)flags;
    pthread_mutex_lock(&outputLock);
    printf("{\"init\": {\"channels\": %d, \"samples_per_frame\": %d}}\n", config->channelCount,
           config->samplesPerFrame);
    fflush(stdout);
    pthread_mutex_unlock(&outputLock);
    return 0;
}

static void connectionTerminated(int errorCode)
{
    logLine("connection terminated: %d", errorCode);
}

static int parseHex(const char* text, uint8_t* out, int length)
{
    /* Requires exactly two hex digits per byte, so a 16-byte key must be a 32-character string.
       For example, "0a1b" with length 2 gives {0x0a, 0x1b}. */
    if ((int)strlen(text) != 2 * length) {
        return -1;
    }
    for (int i = 0; i < length; i++) {
        unsigned value;
        if (sscanf(text + 2 * i, "%2x", &value) != 1) {
            return -1;
        }
        out[i] = (uint8_t)value;
    }
    return 0;
}

int main(int argc, char** argv)
{
    /* Usage errors exit with 2, and socket or stream failures exit with 1. */
    if (argc != 7) {
        fprintf(stderr, "usage: %s APP_VERSION PACKET_MS KEY_HEX IV_HEX ENCRYPTED DIRECT\n", argv[0]);
        return 2;
    }
    listenerCallbacks.logMessage = logLine;
    listenerCallbacks.connectionTerminated = connectionTerminated;
    parseHostVersion(argv[1], hostVersion);
    /* atoi gives 0 for non-numeric text and reports no error. */
    audioPacketMs = atoi(argv[2]);
    if (parseHex(argv[3], streamConfig.remoteInputAesKey, 16) != 0 ||
        parseHex(argv[4], streamConfig.remoteInputAesIv, 16) != 0) {
        fprintf(stderr, "key and IV are 16 bytes each\n");
        return 2;
    }
    legacyAudioEncryption = atoi(argv[5]) != 0;
    audioCallbacks.init = rendererInit;
    audioCallbacks.decodeAndPlaySample = playSample;
    /* Any nonzero DIRECT argument turns on CAPABILITY_DIRECT_SUBMIT. */
    audioCallbacks.capabilities = atoi(argv[6]) != 0 ? CAPABILITY_DIRECT_SUBMIT : 0;
    fillAudioDefaults(&audioCallbacks);
    opusConfigNormal = (OPUS_MULTISTREAM_CONFIGURATION){48000, 2, 1, 1, 0, {0, 1}};

    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    /* Leaving sin_port at zero lets the kernel pick a free loopback port. getsockname then writes
       that port back into address so it can be printed. */
    struct sockaddr_in address = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    socklen_t length = sizeof(address);
    /* Room for a whole test run sent at once. */
    int size = 8 << 20;
    /* Asks for 8 MiB (8 << 20). SO_RCVBUFFORCE can exceed the system maximum but needs privilege.
       The SO_RCVBUF fallback is capped by the kernel, and its failure is ignored. */
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof(size)) != 0) {
        (void)setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    }
    if (bind(fd, (struct sockaddr*)&address, sizeof(address)) != 0 ||
        getsockname(fd, (struct sockaddr*)&address, &length) != 0) {
        perror("bind");
        return 1;
    }
    /* The stream must have its socket before audioStreamInit and audioStreamStart are called. */
    rtpAudioSocket = fd;

    if (audioStreamInit() != 0 || audioStreamStart() != 0) {
        fprintf(stderr, "the audio stream did not start\n");
        return 1;
    }
    /* The port is printed only after the stream has started, so a test that waits for this line
       sends packets only once they can be received. */
    pthread_mutex_lock(&outputLock);
    printf("{\"port\": %u}\n", ntohs(address.sin_port));
    fflush(stdout);
    pthread_mutex_unlock(&outputLock);

    char line[256];
    /* The empty loop discards input until end of file, and end of file is the stop signal. After
       it, the stream is stopped before it is cleaned up. */
    while (fgets(line, sizeof(line), stdin) != NULL) {
    }
    audioStreamStop();
    audioStreamCleanup();
    return 0;
}
