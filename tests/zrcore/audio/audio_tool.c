/* Runs the client's audio stream on a loopback UDP socket and prints what
   reaches the audio renderer, so that a test can send the test host's own
   packets to it and check what comes out.

   Usage: audio_tool APP_VERSION PACKET_MS KEY_HEX IV_HEX ENCRYPTED DIRECT
   Prints {"port": n} first, then {"sample": hex} per packet handed to
   decodeAndPlaySample, {"lost": true} per lost-packet marker and
   {"log": text} per log line. Stops when standard input closes. */
#include "audioping.h"
#include "audiostream.h"
#include "streamtesttool.h"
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

/* The description the audio stream is handed. */
static ZR_CONNECTION toolConnection;

static void playSample(char* data, int length)
{
    pthread_mutex_lock(&toolOutputLock);
    if (data == NULL) {
        printf("{\"lost\": true}\n");
    }
    else {
        printf("{\"sample\": \"");
        toolPrintHex((const uint8_t*)data, length);
        printf("\"}\n");
    }
    fflush(stdout);
    pthread_mutex_unlock(&toolOutputLock);
}

static int rendererInit(int audioConfiguration, const OPUS_MULTISTREAM_CONFIGURATION* config, void* context, int flags)
{
    (void)audioConfiguration;
    (void)context;
    (void)flags;
    toolPrintLine("{\"init\": {\"channels\": %d, \"samples_per_frame\": %d}}\n", config->channelCount,
                  config->samplesPerFrame);
    return 0;
}

static void connectionTerminated(int errorCode)
{
    toolLogJson("connection terminated: %d", errorCode);
}

int main(int argc, char** argv)
{
    if (argc != 7) {
        fprintf(stderr, "usage: %s APP_VERSION PACKET_MS KEY_HEX IV_HEX ENCRYPTED DIRECT\n", argv[0]);
        return 2;
    }
    zrListenerForSetup()->logMessage = toolLogJson;
    zrListenerForSetup()->connectionTerminated = connectionTerminated;
    parseHostVersion(argv[1], toolConnection.hostVersion);
    toolConnection.audioPacketMs = atoi(argv[2]);
    if (!toolSetKeyAndIv(&toolConnection, argv[3], argv[4])) {
        return 2;
    }
    toolConnection.legacyAudioEncryption = atoi(argv[5]) != 0;
    toolConnection.audioCallbacks.init = rendererInit;
    toolConnection.audioCallbacks.decodeAndPlaySample = playSample;
    toolConnection.audioCallbacks.capabilities = atoi(argv[6]) != 0 ? CAPABILITY_DIRECT_SUBMIT : 0;
    fillAudioDefaults(&toolConnection.audioCallbacks);
    toolConnection.opusConfigNormal = (OPUS_MULTISTREAM_CONFIGURATION){48000, 2, 1, 1, 0, {0, 1}};

    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    struct sockaddr_in address = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    socklen_t length = sizeof(address);
    /* Room for a whole test run sent at once. */
    int size = 8 << 20;
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof(size)) != 0) {
        (void)setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    }
    if (bind(fd, (struct sockaddr*)&address, sizeof(address)) != 0 ||
        getsockname(fd, (struct sockaddr*)&address, &length) != 0) {
        perror("bind");
        return 1;
    }
    setAudioSocket(fd);

    if (audioStreamInit(&toolConnection) != 0 || audioStreamStart() != 0) {
        fprintf(stderr, "the audio stream did not start\n");
        return 1;
    }
    toolPrintLine("{\"port\": %u}\n", ntohs(address.sin_port));

    char line[256];
    while (fgets(line, sizeof(line), stdin) != NULL) {
    }
    audioStreamStop();
    audioStreamCleanup();
    return 0;
}
