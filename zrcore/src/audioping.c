/* The audio socket and the AudioPing thread body. */
#include "audioping.h"

#include <string.h>

static SOCKET rtpAudioSocket = INVALID_SOCKET;
static PLT_THREAD audioPingThread;
static bool audioPingThreadStarted;

SOCKET audioSocket(void)
{
    return rtpAudioSocket;
}

void setAudioSocket(SOCKET boundSocket)
{
    rtpAudioSocket = boundSocket;
}

bool isAudioPingRunning(void)
{
    return audioPingThreadStarted;
}

int buildAudioPing(const PING_PAYLOAD* token, uint32_t sequence, uint8_t out[20])
{
    if (token->token[0] == 0) {
        memcpy(out, "PING", 4);
        return 4;
    }
    memcpy(out, token->token, sizeof(token->token));
    out[16] = (uint8_t)(sequence >> 24);
    out[17] = (uint8_t)(sequence >> 16);
    out[18] = (uint8_t)(sequence >> 8);
    out[19] = (uint8_t)sequence;
    return 20;
}

static void audioPingThreadProc(void* context)
{
    (void)context;
    struct sockaddr_storage target = zrConnection()->remoteAddress;
    setAddressPort(&target, zrConnection()->hostAudioPort);

    uint32_t sequence = 0;
    while (!isThreadInterrupted(&audioPingThread)) {
        uint8_t datagram[20];
        int length = buildAudioPing(&zrConnection()->audioPingToken, ++sequence, datagram);
        /* A lost ping is made good by the next one. */
        (void)sendSocketTo(rtpAudioSocket, datagram, length, (struct sockaddr*)&target,
                           zrConnection()->remoteAddressLength);
        sleepMsInterruptible(&audioPingThread, AUDIO_PING_INTERVAL_MS);
    }
}

void openAudioSocketAndPing(void)
{
    /* A socket still open belongs to an earlier handshake whose audio
       clean-up never ran; this connection must not ping through it. */
    closeAudioSocketAndPing();
    rtpAudioSocket = bindUdpSocket(zrConnection()->remoteAddress.ss_family, &zrConnection()->localAddress,
                                   zrConnection()->localAddressLength, 0, SOCK_QOS_TYPE_AUDIO);
    if (rtpAudioSocket == INVALID_SOCKET) {
        return;
    }
    if (createThread("AudioPing", audioPingThreadProc, NULL, &audioPingThread) != 0) {
        Zr_Log("Failed to start the audio ping thread: %d\n", LastSocketFail());
        return;
    }
    audioPingThreadStarted = true;
}

void closeAudioSocketAndPing(void)
{
    if (rtpAudioSocket == INVALID_SOCKET) {
        return;
    }
    if (audioPingThreadStarted) {
        interruptThread(&audioPingThread);
        joinThread(&audioPingThread);
        audioPingThreadStarted = false;
    }
    closeSocket(rtpAudioSocket);
    rtpAudioSocket = INVALID_SOCKET;
}
