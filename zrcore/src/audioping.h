/* The audio socket and its AudioPing thread: bound by the RTSP handshake as
   soon as the host's audio port is known, so that the host's first audio
   datagrams already find a way through NAT. The state itself is declared in
   zrinternal.h (the audio stream receives on the socket). */
#ifndef ZRCORE_AUDIOPING_H
#define ZRCORE_AUDIOPING_H

#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AUDIO_PING_INTERVAL_MS 500

/* Binds the audio socket to the connection's local address and starts
   AudioPing towards hostAudioPort. Failures are logged; the stream goes on
   without the socket or the thread. */
void openAudioSocketAndPing(void);

/* The ping datagram: the 16 token bytes and the big-endian sequence (20
   bytes), or "PING" (4 bytes) without a token. Returns its length. */
int buildAudioPing(const PING_PAYLOAD* token, uint32_t sequence, uint8_t out[20]);

#ifdef __cplusplus
}
#endif

#endif
