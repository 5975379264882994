/* What every stage module of the core shares: the description of the one
   connection the core runs, the version rules, the default tables and the
   stage bodies. The lifecycle (stage counter, termination and interruption
   flags) belongs to connection.c, behind its functions. */
#ifndef ZRCORE_ZRINTERNAL_H
#define ZRCORE_ZRINTERNAL_H

#include "zrcore.h"

#include "blockingqueue.h"
#include "platform.h"
#include "platformsockets.h"
#include "zrlog.h"

#include "zrenet.h"

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A ping token of a SETUP answer: the 16 token characters (all zero when
   the host gave none) and the counter the ping sender writes big-endian. */
typedef struct _PING_PAYLOAD {
    uint8_t token[16];
    uint32_t sequence;
} PING_PAYLOAD;

#define DEFAULT_RTSP_PORT 48010

/* The description of the one connection the core runs: the caller's
   records as ZrStartConnection adopted them, the host's address and
   version, and what the RTSP handshake negotiated. connection.c owns it;
   ZrStartConnection, the name resolution and the handshake fill it in
   before any stream starts, and each stream's init is handed it read-only
   and keeps it. It stays in force until the next ZrStartConnection. */
typedef struct _ZR_CONNECTION {
    /* The core's copies of the caller's other tables and records (the
       listener table is in zrlog.h). */
    DECODER_RENDERER_CALLBACKS decoderCallbacks;
    AUDIO_RENDERER_CALLBACKS audioCallbacks;
    STREAM_CONFIGURATION streamConfig;
    void* decoderRenderContext;
    int decoderRenderFlags;
    void* audioRenderContext;
    int audioRenderFlags;

    /* Host version: the four integers of SERVER_INFORMATION::appVersion. */
    int hostVersion[4];
    /* The connection's own duplicate of the host address text. */
    char* hostAddressText;

    /* Ports: RTSP from the session URL; the media ports from the
       handshake. */
    uint16_t hostRtspPort;
    uint16_t hostVideoPort;
    uint16_t hostAudioPort;
    uint16_t hostControlPort;
    uint16_t hostMicPort;

    /* Audio codec negotiated before the handshake, read by the SDP offer. */
    int negotiatedAudioCodec;
    int negotiatedAudioBitrate;

    /* The host's address proved by stage 2, and the local address the
       streams bind to. */
    struct sockaddr_storage remoteAddress;
    socklen_t remoteAddressLength;
    struct sockaddr_storage localAddress;
    socklen_t localAddressLength;

    /* Negotiation results of the RTSP handshake. */
    int chosenVideoFormat;
    bool videoFecControlEnabled;
    uint32_t hostFeatureFlags;
    bool hostRfiSupported;
    /* STREAM_ENCRYPTION bits the host can encrypt and wants encrypted. */
    uint32_t hostEncryptionSupported;
    uint32_t hostEncryptionRequested;
    /* The Opus layouts of the host's description (sampleRate 48000;
       samplesPerFrame is set by the audio stream start). */
    OPUS_MULTISTREAM_CONFIGURATION opusConfigNormal;
    OPUS_MULTISTREAM_CONFIGURATION opusConfigHigh;
    bool hostOffersHighQualityAudio;
    /* The host's dynamic HDR format 0..5 from the ANNOUNCE answer, 0 for
       none, and the host's reason for a fallback (0 for none). */
    int dynamicHdrFormat;
    int dynamicHdrFallbackReason;

    /* The ping tokens of the audio and video SETUP answers. */
    PING_PAYLOAD audioPingToken;
    PING_PAYLOAD videoPingToken;
    /* "X-SS-Connect-Data" of the control SETUP answer, sent when
       connecting. */
    uint32_t controlConnectValue;

    /* Settled while the SDP offer is built: the STREAM_ENCRYPTION bits in
       force, audio encryption asked for by feature flag, the high-quality
       Opus layout and the audio packet duration in ms (5, 10 or 32). */
    uint32_t streamEncryption;
    bool legacyAudioEncryption;
    bool highQualityAudioChosen;
    int audioPacketMs;
} ZR_CONNECTION;

/* True for a Duduveri host, which marks itself by a negative fourth
   version component. */
static inline bool isDuduveriHost(const ZR_CONNECTION* connection)
{
    return connection->hostVersion[3] < 0;
}

/* The flags are single bytes without a lock: a set flag only has to become
   visible to the other threads, no ordering with other data is needed. */
static inline bool readConnectionFlag(const bool* flag)
{
    return __atomic_load_n(flag, __ATOMIC_RELAXED);
}
static inline void writeConnectionFlag(bool* flag, bool value)
{
    __atomic_store_n(flag, value, __ATOMIC_RELAXED);
}
/* True once the connection is being interrupted or stopped: every
   interruptible wait reads it. */
bool isConnectionInterrupted(void);

/* Parses "a.b.c.d" left to right: base-10 integers, one separator skipped
   after each, missing components read as 0. */
void parseHostVersion(const char* appVersion, int version[4]);

/* The RTSP port of a session URL: the digits after its last colon when they
   are 1..65535 (optionally followed by a path), else DEFAULT_RTSP_PORT with
   *parsed false. */
uint16_t parseRtspPortFromSessionUrl(const char* url, bool* parsed);

/* Compares the first three components of the connection's host version
   with a.b.c: negative, zero or positive. */
int compareHostVersion(const ZR_CONNECTION* connection, int major, int minor, int patch);
static inline bool hostVersionAtLeast(const ZR_CONNECTION* connection, int major, int minor, int patch)
{
    return compareHostVersion(connection, major, minor, patch) >= 0;
}

/* Writes the defaults into the empty slots of a caller's table. */
void fillListenerDefaults(PCONNECTION_LISTENER_CALLBACKS callbacks);
void fillDecoderDefaults(PDECODER_RENDERER_CALLBACKS callbacks);
void fillAudioDefaults(PAUDIO_RENDERER_CALLBACKS callbacks);
/* The static tables used in place of a null table. */
const CONNECTION_LISTENER_CALLBACKS* defaultListenerCallbacks(void);
const DECODER_RENDERER_CALLBACKS* defaultDecoderCallbacks(void);
const AUDIO_RENDERER_CALLBACKS* defaultAudioCallbacks(void);

/* The termination entry of every core thread (listener slot 4 of the core's
   copy): delivers at most one connectionTerminated, on its own thread. */
void connectionTerminatedAsync(int errorCode);

/* True when the host and the decoder both allow reference-frame invalidation
   for the family of the negotiated format. */
bool isReferenceFrameInvalidationEnabled(const ZR_CONNECTION* connection);

/* The ENet service of the connection's transports: services the host in
   slices of at most 100 ms until an event, an error or the time-out, and
   gives up with -1 (socket error SOCKERR_INTERRUPTED) once the connection is
   interrupted. */
int serviceEnetHostInterruptible(ENetHost* host, ENetEvent* event, uint32_t timeoutMs);

/* A stage body may replace the common "failed: %d\n" by its own text (one
   %d for the error), for the failure it is about to return. */
void setStageFailureFormat(const char* format);

/* Stage bodies, one start/stop pair per stage, in stage order. A start
   returns 0 or the stage's error; a stop must find nothing to do when its
   start was skipped (control-only mode) or failed. Name resolution and the
   handshake fill in the connection's description; every stream's init is
   handed it read-only and keeps it until the next init, so the description
   must outlive the stream. */
int resolveConnectionHost(ZR_CONNECTION* connection); /* stage 2 */
int audioStreamInit(const ZR_CONNECTION* connection); /* stage 3 */
void audioStreamCleanup(void);
int runRtspHandshake(ZR_CONNECTION* connection, const SERVER_INFORMATION* serverInfo); /* stage 4 */
int prepareControlStream(const ZR_CONNECTION* connection);                             /* stage 5 */
void destroyControlStream(void);
int videoStreamInit(const ZR_CONNECTION* connection); /* stage 6 */
void videoStreamCleanup(void);
/* stage 7: prepareInputStream (inputstream.h) */
int openControlStream(void); /* stage 8 */
void closeControlStream(void);
int videoStreamStart(void); /* stage 9 */
void videoStreamStop(void);
int audioStreamStart(void); /* stage 10 */
void audioStreamStop(void);
/* stage 11: openInputStream (inputstream.h) */
/* stage 12: openMicrophoneStream (microphonestream.h) / stopMicrophoneStream (zrcore.h) */

#ifdef __cplusplus
}
#endif

#endif
