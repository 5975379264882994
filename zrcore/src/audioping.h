/* The audio socket and its AudioPing thread: bound by the RTSP handshake as
   soon as the host's audio port is known, so that the host's first audio
   datagrams already find a way through NAT. The audio stream receives on
   the socket and closes both in its clean-up. */
#ifndef ZRCORE_AUDIOPING_H
#define ZRCORE_AUDIOPING_H

#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AUDIO_PING_INTERVAL_MS 500

/* Binds the audio socket to the connection's local address and starts
   AudioPing towards hostAudioPort; the thread reads the description it is
   handed until closeAudioSocketAndPing. Failures are logged; the stream
   goes on without the socket or the thread. */
void openAudioSocketAndPing(const ZR_CONNECTION* connection);

/* Stops AudioPing and closes the socket; nothing to do when none is open. */
void closeAudioSocketAndPing(void);

/* The audio socket (INVALID_SOCKET when none). Tests hand the audio stream
   a socket of their own with setAudioSocket. */
SOCKET audioSocket(void);
void setAudioSocket(SOCKET boundSocket);
/* True while AudioPing runs. */
bool isAudioPingRunning(void);

/* The ping datagram: the 16 token bytes and the big-endian sequence (20
   bytes), or "PING" (4 bytes) without a token. Returns its length. */
int buildAudioPing(const PING_PAYLOAD* token, uint32_t sequence, uint8_t out[20]);

#ifdef __cplusplus
}
#endif

#endif
