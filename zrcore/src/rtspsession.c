/* The RTSP session settings shared by the handshake, the transport and the
   SDP offer. */
#include "rtspsession.h"

#include <stdio.h>

/* A single process-wide record; rtspSession and rtspSessionForSetup return the same storage,
   read-only and writable. */
static RTSP_SESSION session;

const RTSP_SESSION* rtspSession(void)
{
    return &session;
}

RTSP_SESSION* rtspSessionForSetup(void)
{
    return &session;
}

int rtspClientVersionForMajor(int major)
{
    switch (major) {
    case 3: return 10;
    case 4: return 11;
    case 5: return 12;
    case 6: return 13;
    default: return 14;
    }
}

bool formatRemoteAddressText(const struct sockaddr_storage* address, char* text, size_t size)
{
    char numeric[INET6_ADDRSTRLEN];
    int written;
    /* IPv6 is written bracketed, e.g. "[::1]", and IPv4 bare; any other family fails. */
    if (address->ss_family == AF_INET6) {
        const struct sockaddr_in6* v6 = (const struct sockaddr_in6*)address;
        if (inet_ntop(AF_INET6, &v6->sin6_addr, numeric, sizeof(numeric)) == NULL) {
            return false;
        }
        written = snprintf(text, size, "[%s]", numeric);
    }
    else if (address->ss_family == AF_INET) {
        const struct sockaddr_in* v4 = (const struct sockaddr_in*)address;
        if (inet_ntop(AF_INET, &v4->sin_addr, numeric, sizeof(numeric)) == NULL) {
            return false;
        }
        written = snprintf(text, size, "%s", numeric);
    }
    else {
        return false;
    }
    /* Fails on an snprintf error or on truncation, e.g. an 11-character text with size 10. */
    return written >= 0 && (size_t)written < size;
}
