/* RTSP handshake: negotiates the session with the host. Each request is
   built, exchanged and its answer read in turn; every failure ends the
   handshake with the transport error or the host's status. */
#include "rtsphandshake.h"

#include "audioping.h"
#include "hostdescription.h"
#include "rtsptransport.h"
#include "sdpoffer.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* State shared by every request builder in this file. runRtspHandshake resets it at the start of
   each handshake, so only one handshake can run at a time. */
static int rtspSequenceNumber;
static const char* controlStreamTarget;
static char* rtspSessionId;

/* Used when a SETUP answer has no readable server_port. */
#define DEFAULT_AUDIO_PORT 48000
#define DEFAULT_VIDEO_PORT 47998
#define DEFAULT_CONTROL_PORT 47999
#define DEFAULT_MIC_PORT 47996
#define PING_TOKEN_LENGTH 16
#define RTSP_STATUS_OK 200
#define RTSP_STATUS_UNSUPPORTED_MEDIA_TYPE 415
/* Below this the host would cut audio and video for a slow link anyway;
   the "0.0.0.0" Host text makes it pick its low-bandwidth profile. */
#define LOW_BITRATE_KBPS 15000
/* Sent with DESCRIBE and every SETUP. */
#define IF_MODIFIED_SINCE "Thu, 01 Jan 1970 00:00:00 GMT"

static void buildRequestUrl(const ZR_CONNECTION* connection)
{
    snprintf(rtspSessionForSetup()->rtspRequestUrl, sizeof(rtspSessionForSetup()->rtspRequestUrl), "rtsp%s://%s:%u",
             rtspSessionForSetup()->rtspOverEnet ? "ru" : "", rtspSessionForSetup()->rtspHostText,
             connection->hostRtspPort);
}

/* The host part of a session URL into rtspHostText and the URL itself into
   rtspRequestUrl; false when the URL is not usable. */
static bool takeSessionUrl(const char* url)
{
    if (strlen(url) > RTSP_REQUEST_URL_MAX) {
        return false;
    }
    const char* hostStart = strstr(url, "//");
    if (hostStart == NULL) {
        return false;
    }
    hostStart += 2;

    const char* hostEnd;
    const char* bracket = strchr(url, ']');
    const char* lastColon = strrchr(url, ':');
    if (bracket != NULL) {
        hostEnd = bracket + 1;
    }
    else if (lastColon != NULL && lastColon >= hostStart) {
        hostEnd = lastColon;
    }
    else if (lastColon != NULL) {
        /* Only the scheme's colon: the host part runs to the end. */
        hostEnd = url + strlen(url);
    }
    else {
        /* With no colon at all, the host runs to the first slash after "//" or to the end. */
        hostEnd = strchr(hostStart, '/');
        if (hostEnd == NULL) {
            hostEnd = url + strlen(url);
        }
    }
    /* A bracket found before "//" would put hostEnd ahead of hostStart, so that case is refused
       along with host text that is too long. */
    if (hostEnd < hostStart || (size_t)(hostEnd - hostStart) > RTSP_HOST_TEXT_MAX) {
        return false;
    }
    memcpy(rtspSessionForSetup()->rtspHostText, hostStart, (size_t)(hostEnd - hostStart));
    rtspSessionForSetup()->rtspHostText[hostEnd - hostStart] = '\0';
    snprintf(rtspSessionForSetup()->rtspRequestUrl, sizeof(rtspSessionForSetup()->rtspRequestUrl), "%s", url);
    return true;
}

void settleRtspAddressText(const ZR_CONNECTION* connection, const char* rtspSessionUrl)
{
    int channels = (int)CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(connection->streamConfig.audioConfiguration);
    if (connection->streamConfig.bitrate < LOW_BITRATE_KBPS ||
        (connection->audioCallbacks.capabilities & CAPABILITY_SLOW_OPUS_DECODER) ||
        (connection->streamConfig.streamingRemotely == STREAM_REMOTE && channels > 2)) {
        snprintf(rtspSessionForSetup()->rtspHostText, sizeof(rtspSessionForSetup()->rtspHostText), "0.0.0.0");
        buildRequestUrl(connection);
        return;
    }
    /* A usable session URL is kept verbatim, scheme and port included. */
    if (rtspSessionUrl != NULL && takeSessionUrl(rtspSessionUrl)) {
        return;
    }
    if (!formatRemoteAddressText(&connection->remoteAddress, rtspSessionForSetup()->rtspHostText,
                                 sizeof(rtspSessionForSetup()->rtspHostText))) {
        rtspSessionForSetup()->rtspHostText[0] = '\0';
    }
    buildRequestUrl(connection);
}

bool addRtspOption(RTSP_MSG* request, const char* name, const char* value)
{
    if (name == NULL || value == NULL) {
        return false;
    }
    RTSP_OPTION* option = malloc(sizeof(*option));
    if (option == NULL) {
        return false;
    }
    /* Both texts are copied and owned by the option, so callers may pass short-lived buffers such
       as a number formatted on the stack. */
    option->flags = RTSP_OPTION_OWNS_TEXTS;
    option->name = strdup(name);
    option->value = strdup(value);
    option->next = NULL;
    /* A partial failure frees whichever copy succeeded, since free(NULL) does nothing. */
    if (option->name == NULL || option->value == NULL) {
        free(option->name);
        free(option->value);
        free(option);
        return false;
    }
    putRtspOption(&request->options, option);
    return true;
}

bool startRtspRequest(RTSP_MSG* request, const char* command, const char* target)
{
    memset(request, 0, sizeof(*request));
    request->type = RTSP_MSG_TYPE_REQUEST;
    request->flags = RTSP_FLAG_OWNS_OPTIONS;
    /* Protocol, command and target are stored as given, not copied, so they must stay valid until
       the request is released. */
    request->protocol = (char*)RTSP_PROTOCOL;
    request->command = (char*)command;
    request->target = (char*)target;

    char number[16];
    /* The CSeq number is used up even if building the request fails later. */
    snprintf(number, sizeof(number), "%d", rtspSequenceNumber++);
    bool ok = addRtspOption(request, "CSeq", number);
    snprintf(number, sizeof(number), "%d", rtspSession()->rtspClientVersion);
    ok = ok && addRtspOption(request, "X-GS-ClientVersion", number);
    /* The Host option goes only on TCP transports. */
    if (!rtspSession()->rtspOverEnet) {
        ok = ok && addRtspOption(request, "Host", rtspSession()->rtspHostText);
    }
    if (!ok) {
        releaseRtspMessage(request);
        /* The options are cleared so that the failed request holds no pointers to freed options. */
        request->options = NULL;
    }
    return ok;
}

bool readTransportServerPort(const RTSP_MSG* response, uint16_t* port)
{
    const char* transport = findRtspOption(response->options, "Transport");
    if (transport == NULL) {
        return false;
    }
    const char* found = strstr(transport, "server_port=");
    if (found == NULL) {
        return false;
    }
    found += strlen("server_port=");
    /* A digit is required because strtoul would otherwise accept leading spaces and signs. For
       example, "server_port=48000-48001" reads as 48000, since strtoul stops at the '-'. */
    if (*found < '0' || *found > '9') {
        return false;
    }
    unsigned long value = strtoul(found, NULL, 10);
    /* Zero, and anything out of 16-bit range, counts as unreadable. */
    if (value < 1 || value > 65535) {
        return false;
    }
    *port = (uint16_t)value;
    return true;
}

/* Builds and exchanges one request with the options given as name/value
   pairs (a null name ends them). A request that cannot be built fails
   like an exchange with error -1. */
static bool sendRtspRequest(const char* command, const char* target, const char* const* options, char* payload,
                            int payloadLength, bool expectingPayload, RTSP_MSG* response, int* error)
{
    *error = -1;
    RTSP_MSG request;
    if (!startRtspRequest(&request, command, target)) {
        return false;
    }
    bool ok = true;
    /* Options are taken in name/value pairs. A null value makes addRtspOption fail, so the request
       is never sent and *error stays -1. This is how ANNOUNCE and PLAY fail when there is no
       session ID. */
    for (int i = 0; options != NULL && options[i] != NULL && ok; i += 2) {
        ok = addRtspOption(&request, options[i], options[i + 1]);
    }
    if (ok) {
        request.payload = payload;
        /* Without a payload the length is forced to zero, whatever the caller passed. */
        request.payloadLength = payload != NULL ? payloadLength : 0;
        /* The exchange overwrites *error with the transport's error. */
        ok = exchangeRtspMessage(&request, response, expectingPayload, error);
    }
    releaseRtspMessage(&request);
    return ok;
}

static bool sendRtspOptions(RTSP_MSG* response, int* error)
{
    return sendRtspRequest("OPTIONS", rtspSession()->rtspRequestUrl, NULL, NULL, 0, false, response, error);
}

static bool sendRtspDescribe(RTSP_MSG* response, int* error)
{
    const char* options[] = {"Accept", "application/sdp", "If-Modified-Since", IF_MODIFIED_SINCE, NULL};
    /* Only DESCRIBE waits for a payload: the host's SDP description. */
    return sendRtspRequest("DESCRIBE", rtspSession()->rtspRequestUrl, options, NULL, 0, true, response, error);
}

static bool sendRtspSetup(const ZR_CONNECTION* connection, const char* target, RTSP_MSG* response, int* error)
{
    /* Hosts of major version 6 or later get the client port range. Older hosts get a single-space
       value. */
    const char* transport = connection->hostVersion[0] >= 6 ? "unicast;X-GS-ClientPort=50000-50001" : " ";
    const char* withSession[] = {"Session",           rtspSessionId,     "Transport", transport,
                                 "If-Modified-Since", IF_MODIFIED_SINCE, NULL};
    /* Until an ID exists, starting two entries in skips the Session pair, so the first SETUP
       carries no Session option. */
    return sendRtspRequest("SETUP", target, rtspSessionId != NULL ? withSession : withSession + 2, NULL, 0, false,
                           response, error);
}

static bool sendRtspAnnounce(ZR_CONNECTION* connection, RTSP_MSG* response, int* error)
{
    *error = -1;
    int offerLength = 0;
    char* offer = buildSdpOffer(connection, &offerLength);
    if (offer == NULL) {
        return false;
    }
    char length[16];
    snprintf(length, sizeof(length), "%d", offerLength);
    /* Without a session the request cannot be built: the Session option
       has no value. */
    const char* options[] = {"Session", rtspSessionId, "Content-type", "application/sdp", "Content-length",
                             length,    NULL};
    /* Hosts from 7.1.431 announce on the control target; older ones announce on the video stream. */
    const char* target = hostVersionAtLeast(connection, 7, 1, 431) ? controlStreamTarget : "streamid=video";
    bool ok = sendRtspRequest("ANNOUNCE", target, options, offer, offerLength, false, response, error);
    free(offer);
    return ok;
}

static bool sendRtspPlay(const char* target, RTSP_MSG* response, int* error)
{
    const char* options[] = {"Session", rtspSessionId, NULL};
    return sendRtspRequest("PLAY", target, options, NULL, 0, false, response, error);
}

/* Runs one step: the exchange and its status check. On failure logs the
   step's line and leaves the result in *result. */
static bool exchangeStep(bool exchanged, const RTSP_MSG* response, int error, const char* failureFormat, int* result)
{
    /* On failure, *result gets either the transport error or the host's non-200 status, for
       example 404. The handshake returns that value. */
    if (!exchanged) {
        Zr_Log(failureFormat, error);
        *result = error;
        return false;
    }
    if (response->statusCode != RTSP_STATUS_OK) {
        Zr_Log(failureFormat, response->statusCode);
        *result = response->statusCode;
        return false;
    }
    return true;
}

void readRtspPingToken(const RTSP_MSG* response, PING_PAYLOAD* token)
{
    memset(token, 0, sizeof(*token));
    const char* value = findRtspOption(response->options, "X-SS-Ping-Payload");
    /* The token stays all zero unless the header is exactly 16 characters long. */
    if (value != NULL && strlen(value) == PING_TOKEN_LENGTH) {
        memcpy(token->token, value, PING_TOKEN_LENGTH);
    }
}

static void readServerPort(const RTSP_MSG* response, const char* what, uint16_t defaultPort, uint16_t* port)
{
    if (readTransportServerPort(response, port)) {
        Zr_Log("%s port: %u\n", what, *port);
    }
    else {
        *port = defaultPort;
        Zr_Log("%s port: %u (RTSP parsing failed)\n", what, *port);
    }
}

uint32_t readRtspConnectData(const RTSP_MSG* response)
{
    const char* connectData = findRtspOption(response->options, "X-SS-Connect-Data");
    /* Base 0 accepts decimal, "0x" hexadecimal or leading-zero octal. A missing header gives 0. */
    return connectData != NULL ? (uint32_t)strtoul(connectData, NULL, 0) : 0;
}

/* The first length characters of text as a string of their own (the Windows
   C runtime has no strndup). */
static char* copyTextPrefix(const char* text, size_t length)
{
    char* copy = malloc(length + 1);
    if (copy != NULL) {
        memcpy(copy, text, length);
        copy[length] = '\0';
    }
    return copy;
}

int takeRtspSessionId(const RTSP_MSG* response, const char* stream)
{
    const char* value = findRtspOption(response->options, "Session");
    if (value == NULL) {
        Zr_Log("RTSP SETUP %s is missing session attribute\n", stream);
        return -1;
    }
    /* Leading semicolons are skipped and the ID runs to the next one: "abc123;timeout=90" gives
       "abc123". An empty ID fails like an allocation failure. */
    value += strspn(value, ";");
    size_t length = strcspn(value, ";");
    /* The previous ID is freed first, so a failure leaves no session ID at all. */
    free(rtspSessionId);
    rtspSessionId = length > 0 ? copyTextPrefix(value, length) : NULL;
    if (rtspSessionId == NULL) {
        Zr_Log("Failed to duplicate session ID string\n");
        return -1;
    }
    return 0;
}

/* The requests of the handshake in order (OPTIONS, DESCRIBE, the SETUPs,
   ANNOUNCE, PLAY); the caller owns opening and closing the transport. */
static int negotiateSession(ZR_CONNECTION* connection, const SERVER_INFORMATION* serverInfo)
{
    RTSP_MSG response;
    int error;
    int result = 0;
    bool ok;
    /* Hosts of major version 5 or later use the longer stream IDs and need a control SETUP. */
    bool newStreamIds = connection->hostVersion[0] >= 5;

    ok = sendRtspOptions(&response, &error);
    if (!exchangeStep(ok, &response, error, "RTSP OPTIONS request failed: %d\n", &result)) {
        goto failed;
    }
    /* Each response is released before the next exchange reuses the same struct. */
    releaseRtspMessage(&response);

    ok = sendRtspDescribe(&response, &error);
    if (!exchangeStep(ok, &response, error, "RTSP DESCRIBE request failed: %d\n", &result)) {
        goto failed;
    }
    if (response.payload == NULL) {
        Zr_Log("RTSP DESCRIBE no content in response\n");
        result = -1;
        goto failed;
    }
    readHostDescription(connection, response.payload, serverInfo->serverCodecModeSupport);
    connection->streamEncryption = 0;
    /* A non-zero result from the surround configurations ends the handshake with that value. */
    result = readOpusSurroundConfigurations(connection, &response);
    if (result != 0) {
        goto failed;
    }
    releaseRtspMessage(&response);

    /* Control-only sessions skip the audio and video SETUPs. */
    if (!connection->streamConfig.controlOnly) {
        ok = sendRtspSetup(connection, newStreamIds ? "streamid=audio/0/0" : "streamid=audio", &response, &error);
        if (!exchangeStep(ok, &response, error, "RTSP SETUP streamid=audio request failed: %d\n", &result)) {
            goto failed;
        }
        readServerPort(&response, "Audio", DEFAULT_AUDIO_PORT, &connection->hostAudioPort);
        readRtspPingToken(&response, &connection->audioPingToken);
        /* The audio socket is opened and pinged only after the port and token are stored in the
           connection, and before the video SETUP. */
        openAudioSocketAndPing(connection);
        /* The audio SETUP gives the session ID, which every later request carries. */
        result = takeRtspSessionId(&response, "streamid=audio");
        if (result != 0) {
            goto failed;
        }
        releaseRtspMessage(&response);

        ok = sendRtspSetup(connection, newStreamIds ? "streamid=video/0/0" : "streamid=video", &response, &error);
        if (!exchangeStep(ok, &response, error, "RTSP SETUP streamid=video request failed: %d\n", &result)) {
            goto failed;
        }
        readRtspPingToken(&response, &connection->videoPingToken);
        readServerPort(&response, "Video", DEFAULT_VIDEO_PORT, &connection->hostVideoPort);
        releaseRtspMessage(&response);
    }

    /* The microphone SETUP runs even in control-only sessions. */
    if (connection->streamConfig.enableMicrophone) {
        ok = sendRtspSetup(connection, newStreamIds ? "streamid=mic/0/0" : "streamid=mic", &response, &error);
        if (!exchangeStep(ok, &response, error, "RTSP SETUP streamid=mic request failed: %d\n", &result)) {
            goto failed;
        }
        readServerPort(&response, "Microphone", DEFAULT_MIC_PORT, &connection->hostMicPort);
        releaseRtspMessage(&response);
    }

    if (newStreamIds) {
        ok = sendRtspSetup(connection, controlStreamTarget, &response, &error);
        if (!exchangeStep(ok, &response, error, "RTSP SETUP streamid=control request failed: %d\n", &result)) {
            goto failed;
        }
        connection->controlConnectValue = readRtspConnectData(&response);
        readServerPort(&response, "Control", DEFAULT_CONTROL_PORT, &connection->hostControlPort);
        /* In control-only sessions no audio SETUP ran, so the session ID has to come from the
           control answer. */
        if (connection->streamConfig.controlOnly && rtspSessionId == NULL) {
            result = takeRtspSessionId(&response, "streamid=control");
            if (result != 0) {
                goto failed;
            }
        }
        releaseRtspMessage(&response);
    }

    ok = sendRtspAnnounce(connection, &response, &error);
    if (!exchangeStep(ok, &response, error, "RTSP ANNOUNCE request failed: %d\n", &result)) {
        goto failed;
    }
    if (!readDynamicHdrAnswer(connection, &response)) {
        /* Failing to read the dynamic HDR answer ends the handshake with status 415. */
        result = RTSP_STATUS_UNSUPPORTED_MEDIA_TYPE;
        goto failed;
    }
    releaseRtspMessage(&response);

    if (connection->streamConfig.controlOnly) {
        Zr_Log("Control-only mode: skipping PLAY for video/audio streams\n");
        return 0;
    }

    if (hostVersionAtLeast(connection, 7, 1, 431)) {
        ok = sendRtspPlay("/", &response, &error);
        /* A transport failure returns its error directly, because there is no response to release. */
        if (!ok) {
            Zr_Log("RTSP PLAY request failed: %d\n", error);
            return error;
        }
        /* Here the exchange has succeeded, so only the status is checked. */
        if (!exchangeStep(ok, &response, error, "RTSP PLAY failed: %d\n", &result)) {
            goto failed;
        }
        releaseRtspMessage(&response);
        return 0;
    }

    static const struct {
        const char* target;
        const char* requestFailed;
        const char* failed;
    } plays[] = {
        {"streamid=video", "RTSP PLAY streamid=video request failed: %d\n", "RTSP PLAY streamid=video failed: %d\n"},
        {"streamid=audio", "RTSP PLAY streamid=audio request failed: %d\n", "RTSP PLAY streamid=audio failed: %d\n"},
        {"streamid=mic", "RTSP PLAY streamid=mic request failed: %d\n", "RTSP PLAY streamid=mic failed: %d\n"},
    };
    /* PLAY is sent for video, then audio, then the microphone only when it is enabled. */
    int playCount = connection->streamConfig.enableMicrophone ? 3 : 2;
    for (int i = 0; i < playCount; i++) {
        ok = sendRtspPlay(plays[i].target, &response, &error);
        if (!ok) {
            Zr_Log(plays[i].requestFailed, error);
            return error;
        }
        if (!exchangeStep(ok, &response, error, plays[i].failed, &result)) {
            goto failed;
        }
        releaseRtspMessage(&response);
    }
    return 0;

failed:
    /* The response is released only when its exchange succeeded. After a failed exchange or build
       it holds nothing to release. */
    if (ok) {
        releaseRtspMessage(&response);
    }
    return result;
}

int runRtspHandshake(ZR_CONNECTION* connection, const SERVER_INFORMATION* serverInfo)
{
    /* With no server information, the address text is still settled, but the handshake returns -1
       before the transport opens. */
    const char* sessionUrl = serverInfo != NULL ? serverInfo->rtspSessionUrl : NULL;

    /* Reliable UDP is used for host majors 5 to 7 whose third version number is below 404. For
       example, 7.1.403 uses it and 7.1.431 does not. */
    rtspSessionForSetup()->rtspOverEnet =
        connection->hostVersion[0] >= 5 && connection->hostVersion[0] <= 7 && connection->hostVersion[2] < 404;
    free(rtspSessionId);
    rtspSessionId = NULL;
    rtspSequenceNumber = 1;
    /* The control target is chosen once, because both the control SETUP and ANNOUNCE use it. */
    controlStreamTarget = hostVersionAtLeast(connection, 7, 1, 431) ? "streamid=control/13/0" : "streamid=control/1/0";
    connection->legacyAudioEncryption = false;
    connection->streamEncryption = 0;
    connection->hostMicPort = 0;
    rtspSessionForSetup()->rtspEncrypted = sessionUrl != NULL && strstr(sessionUrl, "rtspenc://") != NULL;
    memset(&connection->audioPingToken, 0, sizeof(connection->audioPingToken));
    memset(&connection->videoPingToken, 0, sizeof(connection->videoPingToken));
    connection->controlConnectValue = 0;
    /* This must follow the transport choice above, because it picks the URL scheme. */
    settleRtspAddressText(connection, sessionUrl);
    rtspSessionForSetup()->rtspClientVersion = rtspClientVersionForMajor(connection->hostVersion[0]);

    if (serverInfo == NULL || openRtspTransport(connection) != 0) {
        return -1;
    }
    int result = negotiateSession(connection, serverInfo);

    /* The transport is closed and the session ID freed whatever the result. */
    closeRtspTransport();
    free(rtspSessionId);
    rtspSessionId = NULL;
    return result;
}
