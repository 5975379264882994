/* What the handshake settles about the RTSP session before its first
   request, read by the transport (how requests travel) and the SDP offer
   (the client version and the address text). A module of its own so that
   neither depends on the handshake that uses them. */
#ifndef ZRCORE_RTSPSESSION_H
#define ZRCORE_RTSPSESSION_H

#include "zrinternal.h"

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Longest address text (an IPv6 literal with scope, in brackets) and
   request URL the handshake writes. */
#define RTSP_HOST_TEXT_MAX 66
#define RTSP_REQUEST_URL_MAX 255

typedef struct _RTSP_SESSION {
    /* "X-GS-ClientVersion" and the SDP session id. */
    int rtspClientVersion;
    /* Requests travel over the reliable-UDP peer, or (rtspEncrypted) in
       the "rtspenc://" framing. */
    bool rtspOverEnet;
    bool rtspEncrypted;
    /* The host's address as the requests name it, and the request URL. */
    char rtspHostText[RTSP_HOST_TEXT_MAX + 1];
    char rtspRequestUrl[RTSP_REQUEST_URL_MAX + 1];
} RTSP_SESSION;

/* The session settings, for reading; the handshake writes them through
   rtspSessionForSetup before its first request. */
const RTSP_SESSION* rtspSession(void);
RTSP_SESSION* rtspSessionForSetup(void);

/* The value of "X-GS-ClientVersion" and of the SDP session id for a host
   major version. */
int rtspClientVersionForMajor(int major);

/* The remote address in numeric form, bracketed for IPv6; false when it
   cannot be written into size bytes. */
bool formatRemoteAddressText(const struct sockaddr_storage* address, char* text, size_t size);

#ifdef __cplusplus
}
#endif

#endif
