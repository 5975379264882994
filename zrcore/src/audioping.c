/* The audio socket and the AudioPing thread body. */
#include "audioping.h"

#include <string.h>

/* The handshake sets this in openAudioSocketAndPing, the audio stream reads it through
   audioSocket, and closeAudioSocketAndPing resets it; INVALID_SOCKET means none is open. */
static SOCKET rtpAudioSocket = INVALID_SOCKET;
static PLT_THREAD audioPingThread;
/* Set only after createThread succeeds, so closeAudioSocketAndPing joins only a thread that
   exists. */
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
    /* A zero first token byte selects the 4-byte form. Otherwise, for sequence 0x01020304, bytes
       16 to 19 become 01 02 03 04. */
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
    const ZR_CONNECTION* connection = context;
    /* A copy, so that the port can be replaced by the host's audio port without changing the
       connection. */
    struct sockaddr_storage target = connection->remoteAddress;
    setAddressPort(&target, connection->hostAudioPort);

    /* Pre-incremented in the loop, so the first ping carries sequence 1. */
    uint32_t sequence = 0;
    while (!isThreadInterrupted(&audioPingThread)) {
        uint8_t datagram[20];
        int length = buildAudioPing(&connection->audioPingToken, ++sequence, datagram);
        /* A lost ping is made good by the next one. */
        (void)sendSocketTo(rtpAudioSocket, datagram, length, (struct sockaddr*)&target,
                           connection->remoteAddressLength);
        /* The interruptible sleep lets closeAudioSocketAndPing end the wait at once instead of
           after up to 500 ms. */
        sleepMsInterruptible(&audioPingThread, AUDIO_PING_INTERVAL_MS);
    }
}

void openAudioSocketAndPing(const ZR_CONNECTION* connection)
{
    /* A socket still open belongs to an earlier handshake whose audio
       clean-up never ran; this connection must not ping through it. */
    closeAudioSocketAndPing();
    /* Local port 0 lets the system choose the port. */
    rtpAudioSocket = bindUdpSocket(connection->remoteAddress.ss_family, &connection->localAddress,
                                   connection->localAddressLength, 0, SOCK_QOS_TYPE_AUDIO);
    if (rtpAudioSocket == INVALID_SOCKET) {
        return;
    }
    if (createThread("AudioPing", audioPingThreadProc, (void*)connection, &audioPingThread) != 0) {
        Zr_Log("Failed to start the audio ping thread: %d\n", LastSocketFail());
        /* The socket stays open, so the audio stream can still receive on it without pings. */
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
        /* The thread is interrupted and joined before the socket is closed, so it never sends on a
           closed socket. */
        interruptThread(&audioPingThread);
        joinThread(&audioPingThread);
        audioPingThreadStarted = false;
    }
    closeSocket(rtpAudioSocket);
    rtpAudioSocket = INVALID_SOCKET;
}
