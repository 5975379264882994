/* The audio stream: RTP audio from the host, repaired with a 4+2
   Reed-Solomon code, decrypted and handed in order to the audio renderer. */
#ifndef ZRCORE_AUDIOSTREAM_H
#define ZRCORE_AUDIOSTREAM_H

#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AUDIO_PAYLOAD_TYPE_DATA 97
#define AUDIO_PAYLOAD_TYPE_FEC 127
#define AUDIO_RTP_HEADER_SIZE 12
#define AUDIO_FEC_HEADER_SIZE 12
#define AUDIO_MAX_DATAGRAM 4096
#define AUDIO_QUEUE_BOUND 30
#define AUDIO_DATA_SHARDS 4
#define AUDIO_FEC_SHARDS 2
#define AUDIO_TOTAL_SHARDS (AUDIO_DATA_SHARDS + AUDIO_FEC_SHARDS)
/* Packets of the first half second are dropped so that playback does not
   start behind a backlog. */
#define AUDIO_INITIAL_RESYNC_MS 500

/* The parity rows the host computes its audio FEC shards with:
   AUDIO_FEC_SHARDS rows of AUDIO_DATA_SHARDS coefficients. */
const uint8_t* audioFecParityRows(void);

/* How long an incomplete head block may wait for its missing shards while
   out-of-sequence data keeps fast recovery off: 10 ms plus four packets. */
int64_t audioBlockWaitUs(void);

/* Handles one received datagram (any bytes, any length up to
   AUDIO_MAX_DATAGRAM; the buffer may be changed). False when the stream must
   end (the decode queue was shut down). The receive loop and the fuzz target
   call it. */
bool processAudioDatagram(uint8_t* datagram, int length);
/* A receive wait that ended without a datagram. */
void noteAudioReceiveTimeout(void);
/* Starts the resync period: AUDIO_INITIAL_RESYNC_MS worth of data packets
   at the negotiated audioPacketMs. The receive loop calls it when it
   starts, since the SDP offer settles the packet duration only after the
   stream's initialisation; whoever calls processAudioDatagram without the
   loop (tests, the fuzz target) calls it after audioStreamInit. */
void startAudioResync(void);
/* Data packets the resync period still drops (0 once it is over); any
   thread may read it. */
int audioResyncPacketsLeft(void);

#ifdef __cplusplus
}
#endif

#endif
