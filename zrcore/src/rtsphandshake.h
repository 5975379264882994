/* The RTSP handshake (connection stage 4): OPTIONS, DESCRIBE, SETUP of each
   stream, ANNOUNCE with the SDP offer, PLAY. It learns the host's ports,
   ping tokens and session, and leaves the negotiation results in the
   connection description. runRtspHandshake itself is declared in zrinternal.h. */
#ifndef ZRCORE_RTSPHANDSHAKE_H
#define ZRCORE_RTSPHANDSHAKE_H

#include "rtspparser.h"
#include "rtspsession.h"
#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Settles rtspHostText and rtspRequestUrl from the session URL (or null)
   and the stream configuration (Host text "0.0.0.0" for streams the host
   must not send surround or high bit rates to by its own reckoning). */
void settleRtspAddressText(const ZR_CONNECTION* connection, const char* rtspSessionUrl);

/* Fills a request: protocol, command, target and the options CSeq,
   X-GS-ClientVersion and (over TCP) Host. False, with nothing left
   allocated, on an allocation failure. */
bool startRtspRequest(RTSP_MSG* request, const char* command, const char* target);

/* Adds one owned option; false on an allocation failure. */
bool addRtspOption(RTSP_MSG* request, const char* name, const char* value);

/* The "server_port=" of the answer's Transport option; true and *port
   written only for 1..65535. */
bool readTransportServerPort(const RTSP_MSG* response, uint16_t* port);

/* The answer's "X-SS-Ping-Payload" when it has exactly the token's length,
   else an all-zero token. */
void readRtspPingToken(const RTSP_MSG* response, PING_PAYLOAD* token);

/* The answer's "X-SS-Connect-Data" as a number (0 when absent). */
uint32_t readRtspConnectData(const RTSP_MSG* response);

/* The first ";"-separated token of the answer's Session option becomes the
   session id. 0, or -1 after logging. */
int takeRtspSessionId(const RTSP_MSG* response, const char* stream);

#ifdef __cplusplus
}
#endif

#endif
