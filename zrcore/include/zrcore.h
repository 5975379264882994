/*
 * Corvantis streaming core: the one public interface of the plain-C engine.
 *
 * The caller hands the core the host's description, the stream parameters and
 * three callback tables; the core runs one connection at a time in
 * process-wide state, on its own named threads, and reports back only through
 * the callbacks.
 *
 * Result convention of every public operation: 0 on success, -1 for invalid
 * parameters, other negative codes listed per operation (for example
 * ERROR_UNSUPPORTED_BY_HOST), or, where an operation says so, the platform's
 * positive socket error code.
 */
#ifndef ZRCORE_H
#define ZRCORE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__) || defined(__clang__)
#define ZR_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define ZR_PRINTF_FORMAT(fmt, args)
#endif

/* ------------------------------------------------------------------------ */
/* Host description                                                         */
/* ------------------------------------------------------------------------ */

/* What the caller knows of the host; read once by ZrStartConnection. */
typedef struct _SERVER_INFORMATION {
    /* Host name or address literal; the core keeps its own duplicate. */
    const char* address;
    /* Four integers separated by single characters, e.g. "7.1.431.-1".
       A negative fourth component marks a Duduveri-class host. */
    const char* appVersion;
    /* The host software's own version text; may be null; not read. */
    const char* gfeVersion;
    /* Session URL returned at launch, or null; the digits after its last
       colon are the RTSP port when they parse to 1..65535, else 48010. */
    const char* rtspSessionUrl;
    /* CODEC_MODE_* bits of the host; must be non-zero. */
    uint32_t serverCodecModeSupport;
} SERVER_INFORMATION, *PSERVER_INFORMATION;

/* Host codec-mode bits (serverCodecModeSupport). */
#define CODEC_MODE_H264 0x00000001
#define CODEC_MODE_HEVC 0x00000100
#define CODEC_MODE_HEVC_MAIN10 0x00000200
#define CODEC_MODE_AV1_MAIN8 0x00010000
#define CODEC_MODE_AV1_MAIN10 0x00020000
#define CODEC_MODE_H264_HIGH8_444 0x00040000
#define CODEC_MODE_HEVC_REXT8_444 0x00080000
#define CODEC_MODE_HEVC_REXT10_444 0x00100000
#define CODEC_MODE_AV1_HIGH8_444 0x00200000
#define CODEC_MODE_AV1_HIGH10_444 0x00400000

/* ------------------------------------------------------------------------ */
/* Stream configuration                                                     */
/* ------------------------------------------------------------------------ */

/* STREAMING_MODE values of STREAM_CONFIGURATION::streamingRemotely. */
#define STREAM_LOCAL 0
#define STREAM_REMOTE 1
#define STREAM_AUTO 2

/* Client encryption wishes (STREAM_CONFIGURATION::encryptionFlags). */
#define CLIENT_ENCRYPT_AUDIO 0x01
#define CLIENT_ENCRYPT_VIDEO 0x02
#define CLIENT_ENCRYPT_ALL 0xFF

/* Audio codecs (STREAM_CONFIGURATION::audioCodec). */
#define AUDIO_CODEC_OPUS 0
#define AUDIO_CODEC_AC3 1
#define AUDIO_CODEC_EAC3 2
#define AUDIO_CODEC_PCM 3

/* AUDIO_CONFIGURATION: channel mask << 16 | channel count << 8 | 0xCA. */
#define AUDIO_CONFIGURATION_MAGIC 0xCA
#define MAKE_AUDIO_CONFIGURATION(channelCount, channelMask)                                                            \
    ((int)(((uint32_t)(channelMask) << 16) | ((uint32_t)(channelCount) << 8) | AUDIO_CONFIGURATION_MAGIC))
#define CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(config) (((uint32_t)(config) >> 8) & 0xFF)
#define CHANNEL_MASK_FROM_AUDIO_CONFIGURATION(config) (((uint32_t)(config) >> 16) & 0xFFFF)
#define AUDIO_CONFIGURATION_MAX_CHANNEL_COUNT 12
#define AUDIO_CONFIGURATION_STEREO MAKE_AUDIO_CONFIGURATION(2, 0x3)
#define AUDIO_CONFIGURATION_51_SURROUND MAKE_AUDIO_CONFIGURATION(6, 0x3F)
#define AUDIO_CONFIGURATION_71_SURROUND MAKE_AUDIO_CONFIGURATION(8, 0x63F)
#define AUDIO_CONFIGURATION_714_SURROUND MAKE_AUDIO_CONFIGURATION(12, 0xF63F)

/* Colour space and range (STREAM_CONFIGURATION::colorSpace, colorRange). */
#define COLORSPACE_REC_601 0
#define COLORSPACE_REC_709 1
#define COLORSPACE_REC_2020 2
#define COLOR_RANGE_LIMITED 0
#define COLOR_RANGE_FULL 1

/* Video FEC percentage meaning "the host's default". */
#define FEC_PERCENTAGE_HOST_DEFAULT (-2)

/* The stream parameters; the core copies the record and adjusts its copy. */
typedef struct _STREAM_CONFIGURATION {
    int width;
    int height; /* an odd value is rounded down to even */
    int fps;
    int bitrate;               /* kbps */
    int packetSize;            /* video payload bytes, multiple of 16 */
    int streamingRemotely;     /* STREAM_LOCAL, STREAM_REMOTE, STREAM_AUTO */
    int audioConfiguration;    /* AUDIO_CONFIGURATION value */
    int supportedVideoFormats; /* VIDEO_FORMAT_* bits */
    int clientRefreshRateX100;
    int colorSpace; /* COLORSPACE_* */
    int colorRange; /* COLOR_RANGE_* */
    int hdrMode;    /* 0 SDR, 1 or 2 HDR signal modes */
    int dynamicHdrCaps;
    int dolbyVisionDirectSurface;
    int dynamicHdrPreference;
    int encryptionFlags; /* CLIENT_ENCRYPT_* */
    uint8_t remoteInputAesKey[16];
    uint8_t remoteInputAesIv[16]; /* first 4 bytes (big-endian) are the key id */
    bool enableMicrophone;
    bool controlOnly;  /* no audio or video streams */
    int audioCodec;    /* AUDIO_CODEC_* */
    int audioBitrate;  /* bit/s for AC-3 and E-AC-3; <= 0: default */
    int fecPercentage; /* FEC_PERCENTAGE_HOST_DEFAULT or 0..100 */
} STREAM_CONFIGURATION, *PSTREAM_CONFIGURATION;

/* ------------------------------------------------------------------------ */
/* Video                                                                    */
/* ------------------------------------------------------------------------ */

#define VIDEO_FORMAT_H264 0x00001
#define VIDEO_FORMAT_H264_HIGH8_444 0x00004
#define VIDEO_FORMAT_H265 0x00100
#define VIDEO_FORMAT_H265_MAIN10 0x00200
#define VIDEO_FORMAT_H265_REXT8_444 0x00400
#define VIDEO_FORMAT_H265_REXT10_444 0x00800
#define VIDEO_FORMAT_AV1_MAIN8 0x01000
#define VIDEO_FORMAT_AV1_MAIN10 0x02000
#define VIDEO_FORMAT_AV1_HIGH8_444 0x04000
#define VIDEO_FORMAT_AV1_HIGH10_444 0x08000
#define VIDEO_FORMAT_PYROWAVE 0x10000

#define VIDEO_FORMAT_MASK_H264 0x000F
#define VIDEO_FORMAT_MASK_H265 0x0F00
#define VIDEO_FORMAT_MASK_AV1 0xF000
#define VIDEO_FORMAT_MASK_10BIT 0xAA00
#define VIDEO_FORMAT_MASK_YUV444 0xCC04

/* Capability bits of DECODER_RENDERER_CALLBACKS / AUDIO_RENDERER_CALLBACKS. */
#define CAPABILITY_DIRECT_SUBMIT 0x01
#define CAPABILITY_RFI_H264 0x02
#define CAPABILITY_RFI_HEVC 0x04
#define CAPABILITY_SLOW_OPUS_DECODER 0x08
#define CAPABILITY_LOW_BITRATE_LONG_PACKETS 0x10
#define CAPABILITY_PULL_RENDERER 0x20
#define CAPABILITY_RFI_AV1 0x40
#define CAPABILITY_KEEP_HEVC_SEI 0x80
#define CAPABILITY_PYROWAVE 0x100
/* Slices per frame wished from the host, in the top byte. */
#define CAPABILITY_SLICES_PER_FRAME(n) ((int)((uint32_t)(uint8_t)(n) << 24))
#define SLICES_PER_FRAME_FROM_CAPABILITIES(caps) ((int)(((uint32_t)(caps) >> 24) & 0xFF))

#define FRAME_TYPE_PFRAME 0
#define FRAME_TYPE_IDR 1

#define BUFFER_TYPE_PICDATA 0
#define BUFFER_TYPE_SPS 1
#define BUFFER_TYPE_PPS 2
#define BUFFER_TYPE_VPS 3

/* DECODE_STATUS: what the decoder tells the core about each unit. */
#define DECODE_STATUS_OK 0
#define DECODE_STATUS_NEED_IDR (-1)

/* Link of the core's internal queues, embedded in each queued item. */
typedef struct _BLOCKING_QUEUE_LINK {
    struct _BLOCKING_QUEUE_LINK* flink;
    struct _BLOCKING_QUEUE_LINK* blink;
    void* data;
} BLOCKING_QUEUE_LINK, *PBLOCKING_QUEUE_LINK;

typedef struct _DECODE_BUFFER {
    struct _DECODE_BUFFER* next;
    uint8_t* data;
    int length;
    int bufferType;   /* BUFFER_TYPE_* */
    void* allocation; /* the core's own block, freed by the core */
} DECODE_BUFFER, *PDECODE_BUFFER;

/* One video frame, built, queued and freed by the core. */
typedef struct _DECODE_UNIT {
    int frameNumber;
    int frameType;                       /* FRAME_TYPE_* */
    uint16_t frameHostProcessingLatency; /* tenths of a millisecond; 0 when unknown */
    uint64_t receiveTimeUs;              /* ZrGetMicroseconds at the first packet */
    uint64_t enqueueTimeUs;              /* when the unit was queued */
    uint64_t presentationTimeUs;
    uint32_t rtpTimestamp;
    int fullLength; /* sum of the buffer lengths */
    PDECODE_BUFFER bufferList;
    bool hdrActive;                /* the host's HDR mode when queued */
    uint8_t colorspace;            /* COLORSPACE_* */
    const uint8_t* pyroWaveFrame;  /* PyroWave metadata entries, or null */
    uint16_t pyroWaveFrameInfo;    /* their length in bytes */
    BLOCKING_QUEUE_LINK queueLink; /* core-private */
} DECODE_UNIT, *PDECODE_UNIT;

typedef int (*DecoderRendererSetup)(int videoFormat, int width, int height, int redrawRate, void* context, int drFlags);
typedef void (*DecoderRendererStart)(void);
typedef void (*DecoderRendererStop)(void);
typedef void (*DecoderRendererCleanup)(void);
typedef int (*DecoderRendererSubmitDecodeUnit)(PDECODE_UNIT decodeUnit);

typedef struct _DECODER_RENDERER_CALLBACKS {
    DecoderRendererSetup setup;                       /* default: returns 0 */
    DecoderRendererStart start;                       /* default: no-op */
    DecoderRendererStop stop;                         /* default: no-op */
    DecoderRendererCleanup cleanup;                   /* default: no-op */
    DecoderRendererSubmitDecodeUnit submitDecodeUnit; /* default: returns 0 */
    int capabilities;                                 /* CAPABILITY_* */
} DECODER_RENDERER_CALLBACKS, *PDECODER_RENDERER_CALLBACKS;

/* ------------------------------------------------------------------------ */
/* Audio                                                                    */
/* ------------------------------------------------------------------------ */

#define OPUS_MAX_CHANNEL_COUNT 12

typedef struct _OPUS_MULTISTREAM_CONFIGURATION {
    int sampleRate; /* 48000 */
    int channelCount;
    int streams;
    int coupledStreams;
    int samplesPerFrame;
    uint8_t mapping[OPUS_MAX_CHANNEL_COUNT];
} OPUS_MULTISTREAM_CONFIGURATION, *POPUS_MULTISTREAM_CONFIGURATION;

typedef int (*AudioRendererInit)(int audioConfiguration, const OPUS_MULTISTREAM_CONFIGURATION* opusConfig,
                                 void* context, int arFlags);
typedef void (*AudioRendererStart)(void);
typedef void (*AudioRendererStop)(void);
typedef void (*AudioRendererCleanup)(void);
/* (null, 0) marks a lost packet. */
typedef void (*AudioRendererDecodeAndPlaySample)(char* sampleData, int sampleLength);

typedef struct _AUDIO_RENDERER_CALLBACKS {
    AudioRendererInit init;                               /* default: returns 0 */
    AudioRendererStart start;                             /* default: no-op */
    AudioRendererStop stop;                               /* default: no-op */
    AudioRendererCleanup cleanup;                         /* default: no-op */
    AudioRendererDecodeAndPlaySample decodeAndPlaySample; /* default: no-op */
    int capabilities;                                     /* CAPABILITY_* */
} AUDIO_RENDERER_CALLBACKS, *PAUDIO_RENDERER_CALLBACKS;

/* ------------------------------------------------------------------------ */
/* Connection stages, errors and status                                     */
/* ------------------------------------------------------------------------ */

#define STAGE_NONE 0
#define STAGE_PLATFORM_INIT 1
#define STAGE_NAME_RESOLUTION 2
#define STAGE_AUDIO_STREAM_INIT 3
#define STAGE_RTSP_HANDSHAKE 4
#define STAGE_CONTROL_STREAM_INIT 5
#define STAGE_VIDEO_STREAM_INIT 6
#define STAGE_INPUT_STREAM_INIT 7
#define STAGE_CONTROL_STREAM_START 8
#define STAGE_VIDEO_STREAM_START 9
#define STAGE_AUDIO_STREAM_START 10
#define STAGE_INPUT_STREAM_START 11
#define STAGE_MICROPHONE_STREAM_INIT 12
#define STAGE_MAX 13

/* Termination codes given to connectionTerminated; 0 is a graceful end, other
   values are host reason codes or socket errors. */
#define CONN_ERROR_NO_VIDEO_TRAFFIC (-100)
#define CONN_ERROR_NO_VIDEO_FRAME (-101)
#define CONN_ERROR_UNEXPECTED_EARLY_TERMINATION (-102)
#define CONN_ERROR_PROTECTED_CONTENT (-103)
#define CONN_ERROR_HOST_ENCODER (-104)

#define CONN_STATUS_OKAY 0
#define CONN_STATUS_POOR 1

/* STREAM_ENCRYPTION bits negotiated per stream. */
#define STREAM_ENCRYPTION_CONTROL 0x01
#define STREAM_ENCRYPTION_VIDEO 0x02
#define STREAM_ENCRYPTION_AUDIO 0x04
#define STREAM_ENCRYPTION_MICROPHONE 0x08

/* HOST_FEATURE bits announced in the host's description. */
#define HOST_FEATURE_PEN_TOUCH 0x001
#define HOST_FEATURE_CONTROLLER_TOUCH 0x002
#define HOST_FEATURE_TOUCHPAD_EVENTS 0x010
#define HOST_FEATURE_TOUCHPAD_FRAMES 0x020
#define HOST_FEATURE_CURSOR_SYNC 0x040
#define HOST_FEATURE_SDR_WHITE_LEVEL 0x100

/* Result of a sender whose message the host does not support. */
#define ERROR_UNSUPPORTED_BY_HOST (-5501)

/* ------------------------------------------------------------------------ */
/* Records handed to the listener                                           */
/* ------------------------------------------------------------------------ */

typedef struct _HDR_XY {
    uint16_t x;
    uint16_t y;
} HDR_XY;

/* Thirteen uint16 values in the order of the host's HDR mode message. */
typedef struct _HDR_METADATA {
    HDR_XY displayPrimaries[3];
    HDR_XY whitePoint;
    uint16_t maxDisplayLuminance;
    uint16_t minDisplayLuminance;
    uint16_t maxContentLightLevel;
    uint16_t maxFrameAverageLightLevel;
    uint16_t trailingValue;
} HDR_METADATA, *PHDR_METADATA;

#define CURSOR_HAS_IMAGE 0x01
#define CURSOR_VISIBLE 0x02

/* Valid only during the remoteCursorUpdate call. */
typedef struct _HOST_CURSOR_UPDATE {
    uint8_t flags; /* CURSOR_HAS_IMAGE, CURSOR_VISIBLE */
    uint32_t cursorId;
    uint16_t width;
    uint16_t height;
    int16_t hotspotX;
    int16_t hotspotY;
    const uint8_t* image; /* width x height pixels of 4 bytes; null without image */
    uint32_t imageSize;
} HOST_CURSOR_UPDATE, *PHOST_CURSOR_UPDATE;

/* Valid only during the hapticsPcm call. */
typedef struct _HAPTICS_PCM_PACKET {
    uint8_t flags;
    uint16_t controllerNumber;
    uint32_t sequence;
    uint64_t passThrough64;
    uint32_t sampleRate;    /* 48000 */
    uint16_t frameCount;    /* at most 480 */
    uint8_t channels;       /* 2 */
    uint8_t bitsPerSample;  /* 16 */
    const uint8_t* samples; /* interleaved 16-bit stereo */
    uint32_t byteLength;    /* frameCount x 4 */
} HAPTICS_PCM_PACKET, *PHAPTICS_PCM_PACKET;

typedef struct _HAPTICS_BAND {
    float level;       /* 0..1 */
    float peak;        /* level..1 */
    float mixA;        /* 0..1 */
    float mixB;        /* 0..1 */
    float frequencyHz; /* 0..48000 */
} HAPTICS_BAND;

/* Valid only during the hapticsRumble call. */
typedef struct _HAPTICS_BAND_SUMMARY {
    uint8_t flags;
    uint16_t controllerNumber;
    uint32_t sequence;
    uint64_t passThrough64;
    uint32_t passThrough32;
    HAPTICS_BAND bands[2];
    float signedValue; /* -1..1 */
} HAPTICS_BAND_SUMMARY, *PHAPTICS_BAND_SUMMARY;

/* ------------------------------------------------------------------------ */
/* Connection listener                                                      */
/* ------------------------------------------------------------------------ */

typedef void (*ConnListenerStageStarting)(int stage);
typedef void (*ConnListenerStageComplete)(int stage);
typedef void (*ConnListenerStageFailed)(int stage, int errorCode);
typedef void (*ConnListenerConnectionStarted)(void);
typedef void (*ConnListenerConnectionTerminated)(int errorCode);
typedef void (*ConnListenerLogMessage)(const char* format, ...) ZR_PRINTF_FORMAT(1, 2);
typedef void (*ConnListenerRumble)(uint16_t controllerNumber, uint16_t lowFreqMotor, uint16_t highFreqMotor);
typedef void (*ConnListenerConnectionStatusUpdate)(int connectionStatus);
typedef void (*ConnListenerSetHdrMode)(bool enabled, const HDR_METADATA* metadata);
typedef void (*ConnListenerRumbleTriggers)(uint16_t controllerNumber, uint16_t leftTriggerMotor,
                                           uint16_t rightTriggerMotor);
typedef void (*ConnListenerSetMotionEventState)(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz);
typedef void (*ConnListenerSetControllerLed)(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b);
typedef void (*ConnListenerSetAdaptiveTriggers)(uint16_t controllerNumber, uint8_t eventFlags, uint8_t typeLeft,
                                                uint8_t typeRight, uint8_t* left, uint8_t* right);
typedef void (*ConnListenerHostValueNotification)(uint32_t value1, uint32_t value2);
typedef void (*ConnListenerHostClipboardData)(const char* data, int length);
typedef void (*ConnListenerRemoteCursorUpdate)(const HOST_CURSOR_UPDATE* update);
typedef void (*ConnListenerHapticsPcm)(const HAPTICS_PCM_PACKET* packet);
typedef void (*ConnListenerHapticsRumble)(const HAPTICS_BAND_SUMMARY* summary);

/* Eighteen slots in this order. The core writes no-op defaults into the empty
   slots 0 to 13 of the caller's table; slots 14 to 17 stay empty (an empty
   slot changes what the SDP offer announces) and are tested before each call.
   Slots 16 and 17 must not both be set. */
typedef struct _CONNECTION_LISTENER_CALLBACKS {
    ConnListenerStageStarting stageStarting;                   /* 0 */
    ConnListenerStageComplete stageComplete;                   /* 1 */
    ConnListenerStageFailed stageFailed;                       /* 2 */
    ConnListenerConnectionStarted connectionStarted;           /* 3 */
    ConnListenerConnectionTerminated connectionTerminated;     /* 4 */
    ConnListenerLogMessage logMessage;                         /* 5 */
    ConnListenerRumble rumble;                                 /* 6 */
    ConnListenerConnectionStatusUpdate connectionStatusUpdate; /* 7 */
    ConnListenerSetHdrMode setHdrMode;                         /* 8 */
    ConnListenerRumbleTriggers rumbleTriggers;                 /* 9 */
    ConnListenerSetMotionEventState setMotionEventState;       /* 10 */
    ConnListenerSetControllerLed setControllerLed;             /* 11 */
    ConnListenerSetAdaptiveTriggers setAdaptiveTriggers;       /* 12 */
    ConnListenerHostValueNotification hostValueNotification;   /* 13 */
    ConnListenerHostClipboardData hostClipboardData;           /* 14 */
    ConnListenerRemoteCursorUpdate remoteCursorUpdate;         /* 15 */
    ConnListenerHapticsPcm hapticsPcm;                         /* 16 */
    ConnListenerHapticsRumble hapticsRumble;                   /* 17 */
} CONNECTION_LISTENER_CALLBACKS, *PCONNECTION_LISTENER_CALLBACKS;

/* ------------------------------------------------------------------------ */
/* Connection lifecycle                                                     */
/* ------------------------------------------------------------------------ */

/* Validates and adopts the records, negotiates the audio codec, resolves the
   host and brings the connection up through the stages, reporting each to the
   listener. Returns 0 when every stage completed, -1 for invalid parameters,
   otherwise the failing stage's error (after tearing everything down). */
int ZrStartConnection(const SERVER_INFORMATION* serverInfo, const STREAM_CONFIGURATION* streamConfig,
                      PCONNECTION_LISTENER_CALLBACKS clCallbacks, PDECODER_RENDERER_CALLBACKS drCallbacks,
                      PAUDIO_RENDERER_CALLBACKS arCallbacks, void* renderContext, int drFlags, void* audioContext,
                      int arFlags);

/* Tears down exactly what is up; safe when nothing is up and a second time.
   Must not run on a core thread that the core joins. */
void ZrStopConnection(void);

/* Breaks off the core's interruptible network waits and suppresses
   connectionTerminated; callable from any thread. The caller still stops. */
void ZrInterruptConnection(void);

/* Name text of a stage 0..12 ("platform initialization", ...); "unknown"
   outside that range. */
const char* ZrGetStageName(int stage);

/* True when the host version's fourth component is negative. */
bool ZrIsDuduveriHost(void);

/* HOST_FEATURE_* bits the host announced for the current connection. */
uint32_t ZrGetHostFeatureFlags(void);

/* Monotonic microseconds since the clock was first read; shared by every core
   thread and the application. */
int64_t ZrGetMicroseconds(void);

/* ------------------------------------------------------------------------ */
/* Audio and microphone                                                     */
/* ------------------------------------------------------------------------ */

/* Queued audio in milliseconds (queue size times packet duration). */
int ZrGetPendingAudioDuration(void);

/* Microphone upstream, opened by the connection's start when the stream
   configuration enables the microphone, or by initializeMicrophoneStream for
   the current connection: 0 (also when it is open already), -1 when no
   connection is up, or the socket error. */
int initializeMicrophoneStream(void);
/* Bytes sent, or -1 (also when the upstream is not open). */
int sendMicrophoneOpusData(const uint8_t* opusData, int length);
void stopMicrophoneStream(void);

/* ------------------------------------------------------------------------ */
/* Connection tester and STUN                                               */
/* ------------------------------------------------------------------------ */

/* PORT_FLAG bits: bits 0..7 TCP, 8 and above UDP. */
#define PORT_FLAG_TCP_47984 0x0001
#define PORT_FLAG_TCP_47989 0x0002
#define PORT_FLAG_TCP_48010 0x0004
#define PORT_FLAG_UDP_47998 0x0100
#define PORT_FLAG_UDP_47999 0x0200
#define PORT_FLAG_UDP_48000 0x0400
#define PORT_FLAG_UDP_48010 0x0800
#define PORT_FLAG_ALL 0x0F07
#define PORT_FLAGS_MAX_COUNT 32

/* The PORT_FLAG bits that failed (0 when all worked), or
   PORT_TEST_NOT_RUN when the test itself could not run (no socket, no test
   server): that proves nothing about the ports. */
#define PORT_TEST_NOT_RUN (-1)
int ZrTestClientConnectivity(const char* testServer, uint16_t referencePort, uint32_t portFlags);
/* "%s%s %u" (separator, protocol, port) per set bit; the last formatting result. */
int ZrStringifyPortFlags(uint32_t portFlags, const char* separator, char* outputBuffer, int outputBufferLength);

/* 0 with the client's public IPv4 address in network byte order, else an error. */
int ZrQueryExternalIp4Address(const char* stunServer, uint16_t stunPort, uint32_t* externalAddress);

/* ------------------------------------------------------------------------ */
/* Control stream                                                           */
/* ------------------------------------------------------------------------ */

/* One message on the control peer; false when it could not be sent. */
bool sendControlMessage(int16_t type, int payloadLength, const void* payload, uint8_t channel, uint32_t packetFlags,
                        bool moreData);

/* Round-trip time and variance of the control peer in ms; either may be null. */
bool ZrGetControlRttInfo(uint32_t* rttMs, uint32_t* rttVarianceMs);

/* Results of ZrSendClipboardData, ZrSendLocalCursorMode and
   ZrSendClientSdrWhiteLevel. */
#define CONTROL_SEND_OK 0
#define CONTROL_SEND_BAD_ARGUMENT (-1)
/* The host does not support the message. */
#define CONTROL_SEND_UNSUPPORTED (-2)
/* The control peer does not exist or is not connected. */
#define CONTROL_SEND_NOT_CONNECTED (-3)
#define CONTROL_SEND_FAILED (-4)

int ZrSendClipboardData(const char* data, int length);
#define LOCAL_CURSOR_MODE_HOST_DRAWS 0
#define LOCAL_CURSOR_MODE_CLIENT_DRAWS 1
int ZrSendLocalCursorMode(uint32_t mode);
int ZrSendClientSdrWhiteLevel(float nits);

bool ZrIsHostHdrModeEnabled(void);
/* Copies the last HDR metadata of a Duduveri-class host; false otherwise. */
bool ZrGetHdrMetadata(PHDR_METADATA metadata);

/* Drops pending reference-frame invalidations and asks the host for an IDR. */
void ZrRequestIdrFrame(void);

/* ------------------------------------------------------------------------ */
/* Input                                                                    */
/* ------------------------------------------------------------------------ */

/* Results common to all senders (ERROR_UNSUPPORTED_BY_HOST: the host lacks
   the feature). */
/* Queued, or nothing to send. */
#define INPUT_SEND_OK 0
/* No packet could be had. */
#define INPUT_SEND_NO_PACKET (-1)
#define INPUT_SEND_NOT_STARTED (-2)
/* An argument out of its range (controller motion type, touchpad frame
   contacts). */
#define INPUT_SEND_BAD_ARGUMENT (-3)
/* The queue refused the packet: shut down, or full. */
#define INPUT_SEND_QUEUE_SHUT_DOWN 1
#define INPUT_SEND_QUEUE_FULL 2

#define TOUCH_EVENT_HOVER 0x00
#define TOUCH_EVENT_DOWN 0x01
#define TOUCH_EVENT_UP 0x02
#define TOUCH_EVENT_MOVE 0x03
#define TOUCH_EVENT_CANCEL 0x04
#define TOUCH_EVENT_HOVER_LEAVE 0x06
#define TOUCH_EVENT_CANCEL_ALL 0x07

#define PEN_TOOL_NONE 0x00
#define PEN_TOOL_PEN 0x01
#define PEN_TOOL_ERASER 0x02
#define PEN_ROTATION_UNKNOWN 0xFFFF
#define PEN_TILT_UNKNOWN 0xFF

#define MOUSE_ACTION_PRESS 0x07
#define MOUSE_ACTION_RELEASE 0x08
#define BUTTON_LEFT 0x01
#define BUTTON_MIDDLE 0x02
#define BUTTON_RIGHT 0x03
#define BUTTON_X1 0x04
#define BUTTON_X2 0x05

#define KEY_ACTION_DOWN 0x03
#define KEY_ACTION_UP 0x04
#define KEY_MODIFIER_SHIFT 0x01
#define KEY_MODIFIER_CTRL 0x02
#define KEY_MODIFIER_ALT 0x04
#define KEY_MODIFIER_META 0x08

#define MOTION_TYPE_ACCEL 0x01
#define MOTION_TYPE_GYRO 0x02

#define WHEEL_NOTCH_AMOUNT 120
#define MAX_TOUCHPAD_FRAME_CONTACTS 5

int ZrSendMouseMoveEvent(int16_t deltaX, int16_t deltaY);
int ZrSendMousePositionEvent(int16_t x, int16_t y, int16_t referenceWidth, int16_t referenceHeight);
int ZrSendMouseButtonEvent(uint8_t action, int button);
int ZrSendKeyboardEvent2(int16_t keyCode, uint8_t keyAction, uint8_t modifiers, uint8_t flags);
int ZrSendUtf8TextEvent(const char* text, int length);
int ZrSendHighResScrollEvent(int16_t amount);
int ZrSendHighResHScrollEvent(int16_t amount);
int ZrSendMultiControllerEvent(int16_t controllerNumber, int16_t activeGamepadMask, int32_t buttonFlags,
                               uint8_t leftTrigger, uint8_t rightTrigger, int16_t leftStickX, int16_t leftStickY,
                               int16_t rightStickX, int16_t rightStickY);
int ZrSendControllerArrivalEvent(uint8_t controllerNumber, int16_t activeGamepadMask, uint8_t type,
                                 uint32_t supportedButtonFlags, uint16_t capabilities);
int ZrSendControllerBatteryEvent(uint8_t controllerNumber, uint8_t batteryState, uint8_t batteryPercentage);
int ZrSendControllerTouchEvent(uint8_t controllerNumber, uint8_t eventType, uint8_t touchpadIndex, uint32_t pointerId,
                               float x, float y, float pressure);
int ZrSendControllerMotionEvent(uint8_t controllerNumber, uint8_t motionType, float x, float y, float z);
int ZrSendTouchEvent(uint8_t eventType, uint32_t pointerId, float x, float y, float pressureOrDistance,
                     float contactAreaMajor, float contactAreaMinor, uint16_t rotation);
int ZrSendPenEvent(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x, float y, float pressureOrDistance,
                   float contactAreaMajor, float contactAreaMinor, uint16_t rotation, uint8_t tilt);
int ZrSendTouchpadEvent(uint8_t eventType, uint8_t buttons, uint32_t pointerId, uint16_t touchpadInfoA,
                        uint16_t touchpadInfoB, float x, float y, float pressure);

/* One contact of a touchpad frame. */
typedef struct _TOUCHPAD_CONTACT {
    uint8_t eventType; /* TOUCH_EVENT_* */
    uint32_t pointerId;
    float x;
    float y;
    float pressure;
} TOUCHPAD_CONTACT, *PTOUCHPAD_CONTACT;

int ZrSendTouchpadFrameEvent(int contactCount, const TOUCHPAD_CONTACT* contacts, uint8_t buttons,
                             uint16_t touchpadInfoA, uint16_t touchpadInfoB);

/* ------------------------------------------------------------------------ */
/* Video statistics and the decode-unit queue                               */
/* ------------------------------------------------------------------------ */

/* Bytes of video datagrams received since the video stream started. */
uint64_t ZrGetVideoBytesReceived(void);

#define VIDEO_PACKET_COUNTER_COUNT 7
/* [0] data shards announced, [1] parity shards announced, [2..6] further counters. */
void ZrGetVideoPacketCounters(uint32_t counters[VIDEO_PACKET_COUNTER_COUNT]);

/* Pull renderers only: blocks for the next unit; false when the queue is shut
   down, woken by ZrWakeDecodeUnitWaiters (the wake is consumed) or drained. */
bool ZrWaitForDecodeUnit(PDECODE_UNIT* decodeUnit);
/* The same without waiting: false when the queue is empty or stopped. */
bool ZrPollForDecodeUnit(PDECODE_UNIT* decodeUnit);
void ZrWakeDecodeUnitWaiters(void);
/* Called before every submission; changes nothing the decoder depends on. */
void ZrScanDecodeUnitSei(PDECODE_UNIT decodeUnit);
/* Hands a unit back with its DECODE_STATUS; frees it. */
void ZrCompleteDecodeUnit(PDECODE_UNIT decodeUnit, int status);

#ifdef __cplusplus
}
#endif

#endif /* ZRCORE_H */
