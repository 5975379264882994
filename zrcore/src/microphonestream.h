/* The microphone stream: Opus packets from the application's microphone
   worker, wrapped in the microphone datagram and sent to the host's
   microphone port. Sending and stopping are public (zrcore.h). */
#ifndef ZRCORE_MICROPHONESTREAM_H
#define ZRCORE_MICROPHONESTREAM_H

#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MIC_HEADER_SIZE 12
#define MIC_MAX_DATAGRAM 1400
#define MIC_MAX_OPUS_PACKET (MIC_MAX_DATAGRAM - MIC_HEADER_SIZE)
#define MIC_PAYLOAD_TYPE 0x61
#define MIC_SSRC 0x12345678u

/* Opens the microphone upstream to the host's microphone port of the
   connection's description, which it keeps until the stream stops: 0 (also
   when already open), -1, or the socket error. The public
   initializeMicrophoneStream (zrcore.h) opens it for the current connection. */
int openMicrophoneStream(const ZR_CONNECTION* connection);

#ifdef __cplusplus
}
#endif

#endif
