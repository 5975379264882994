/* How one RTSP request reaches the host and its answer comes back: a TCP
   connection per request (plain or in the "rtspenc://" framing), or the
   reliable-UDP peer of the host generations that speak RTSP over it. */
#ifndef ZRCORE_RTSPTRANSPORT_H
#define ZRCORE_RTSPTRANSPORT_H

#include "rtspanswer.h"
#include "rtspparser.h"
#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Counter of encrypted requests: starts at 0 with the process and keeps
   counting across handshakes. */
uint32_t rtspFrameSequence(void);

/* Creates the cipher contexts and, over reliable UDP, connects the peer to
   the host of the connection's description, which the exchanges read until
   the next open. 0, or -1 (after logging) with everything released again. */
int openRtspTransport(const ZR_CONNECTION* connection);
/* Disconnects and destroys the peer and frees the cipher contexts. */
void closeRtspTransport(void);

/* Sends one request and decodes the answer into response (to be released
   by the caller). False on failure, with *error -1 or the socket error. */
bool exchangeRtspMessage(RTSP_MSG* request, RTSP_MSG* response, bool expectingPayload, int* error);

#ifdef __cplusplus
}
#endif

#endif
