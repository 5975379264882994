/* The connection lifecycle: ZrStartConnection validates and adopts the
   caller's records and brings the connection up stage by stage on the
   caller's thread; ZrStopConnection takes down exactly the stages that
   completed, in reverse order; termination detected on any core thread
   reaches the caller once, on its own thread. */
#include "inputpackets.h"
#include "microphonestream.h"
#include "zrinternal.h"
#include "zrtesthooks.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#define AC3_DEFAULT_BITRATE 640000
#define EAC3_DEFAULT_BITRATE 384000
// PCM bitrate grows with the channel count: 2 channels give 1,536,000 bps and 6 give 4,608,000.
#define PCM_BITRATE_PER_CHANNEL 768000
// Six channels, the 5.1 layout, is the most AC3, E-AC3 and PCM are negotiated for; more falls back
// to Opus.
#define MAX_SURROUND_CODEC_CHANNELS 6

// Fixed packet sizes that resolveConnectionHost assigns once the automatic decision comes out
// remote, one for IPv4 (and NAT64) and one for IPv6.
#define REMOTE_IPV4_PACKET_SIZE 1024
#define REMOTE_IPV6_PACKET_SIZE 1184

/* Proof ports tried in turn for a host on the default RTSP port: HTTPS,
   HTTP, then RTSP itself. */
static const uint16_t defaultProofPorts[] = {47984, 47989, DEFAULT_RTSP_PORT};
// The delay before the one retry made for a host on a non-default RTSP port.
#define NAME_RESOLUTION_RETRY_DELAY_MS 1000

/* The description of the connection: filled in by the start, the name
   resolution and the RTSP handshake, then handed read-only to each stream's
   init. It stays in force until the next start. */
static ZR_CONNECTION connectionRecord;

/* The lifecycle: the last completed stage, and the two connection flags
   that every interruptible wait reads. */
static int stageCounter;
// Set by the first termination report and by every stop, so later reports are swallowed.
static bool connectionTerminatedFlag;
// Once set, connectionTerminatedAsync reports nothing; ZrStartConnection clears it again.
static bool connectionInterruptedFlag;

// Answers from the description of the last start, so it is meaningful only once a start has filled
// it in.
bool ZrIsDuduveriHost(void)
{
    return isDuduveriHost(&connectionRecord);
}

uint32_t ZrGetHostFeatureFlags(void)
{
    return connectionRecord.hostFeatureFlags;
}

bool isConnectionInterrupted(void)
{
    return readConnectionFlag(&connectionInterruptedFlag);
}

int zrTestStageCounter(void)
{
    return stageCounter;
}

void zrTestSetConnectionTerminated(bool terminated)
{
    writeConnectionFlag(&connectionTerminatedFlag, terminated);
}

void zrTestSetConnectionInterrupted(bool interrupted)
{
    writeConnectionFlag(&connectionInterruptedFlag, interrupted);
}

// One row per stage, indexed by stage number; start is handed the connection description, while
// stop takes no arguments and works from what its stage kept.
typedef struct _STAGE_ENTRY {
    const char* startText;
    /* Text logged instead of running the stage in control-only mode, or
       null when the stage always runs. */
    const char* controlOnlySkipText;
    /* Replaces "failed: %d\n" for this stage's failures, or null. */
    const char* failureFormat;
    /* Logged while tearing the stage down, or null when there is nothing
       to tear down. */
    const char* stopText;
    ZrStageStartFunction start;
    ZrStageStopFunction stop;
} STAGE_ENTRY;

// Non-null only while ZrStartConnection runs the stages, since the handshake is the one stage that
// needs the caller's server information.
static const SERVER_INFORMATION* startingServerInfo;

/* The stage bodies as the stage table calls them: the name resolution and
   the handshake fill in the description, the streams' inits are handed it
   read-only, the other stages work from what their init kept. */
static int audioInitStage(ZR_CONNECTION* connection)
{
    return audioStreamInit(connection);
}

static int rtspHandshakeStage(ZR_CONNECTION* connection)
{
    // The handshake fills in the description, such as the host ports and chosen formats, that
    // later stages read.
    return runRtspHandshake(connection, startingServerInfo);
}

static int controlPrepareStage(ZR_CONNECTION* connection)
{
    return prepareControlStream(connection);
}

static int videoInitStage(ZR_CONNECTION* connection)
{
    return videoStreamInit(connection);
}

static int inputPrepareStage(ZR_CONNECTION* connection)
{
    return prepareInputStream(connection, inputPacketFillIns());
}

static int microphoneStage(ZR_CONNECTION* connection)
{
    return openMicrophoneStream(connection);
}

int initializeMicrophoneStream(void)
{
    /* The application's microphone worker: only for a connection that is up
       and whose host named a microphone port. */
    if (stageCounter < STAGE_MICROPHONE_STREAM_INIT || connectionRecord.streamConfig.controlOnly ||
        connectionRecord.hostMicPort == 0) {
        // Because the stage counter passes the microphone stage even when it was skipped or
        // failed, this lets the application open the microphone later on a connection that is
        // already up.
        return -1;
    }
    return openMicrophoneStream(&connectionRecord);
}

static int platformStage(ZR_CONNECTION* connection)
{
    (void)connection;
    return platformStart();
}

static int controlOpenStage(ZR_CONNECTION* connection)
{
    (void)connection;
    return openControlStream();
}

static int videoStartStage(ZR_CONNECTION* connection)
{
    (void)connection;
    return videoStreamStart();
}

static int audioStartStage(ZR_CONNECTION* connection)
{
    (void)connection;
    return audioStreamStart();
}

static int inputOpenStage(ZR_CONNECTION* connection)
{
    (void)connection;
    return openInputStream();
}

// Rows are placed by stage number; the STAGE_NONE row stays zeroed. A row with a null stopText is
// neither logged nor stopped at teardown, though the counter still steps past it.
static const STAGE_ENTRY builtInStages[STAGE_MAX] = {
    [STAGE_PLATFORM_INIT] = {"Initializing platform...", NULL, NULL, "Cleaning up platform...", platformStage,
                             platformCleanup},
    [STAGE_NAME_RESOLUTION] = {"Resolving host name...", NULL, NULL, NULL, resolveConnectionHost, NULL},
    [STAGE_AUDIO_STREAM_INIT] = {"Initializing audio stream...",
                                 "Control-only mode: skipping audio stream initialization\n", NULL,
                                 "Cleaning up audio stream...", audioInitStage, audioStreamCleanup},
    [STAGE_RTSP_HANDSHAKE] = {"Starting RTSP handshake...", NULL, NULL, NULL, rtspHandshakeStage, NULL},
    [STAGE_CONTROL_STREAM_INIT] = {"Initializing control stream...", NULL, NULL, "Cleaning up control stream...",
                                   controlPrepareStage, destroyControlStream},
    [STAGE_VIDEO_STREAM_INIT] = {"Initializing video stream...",
                                 "Control-only mode: skipping video stream initialization\n", NULL,
                                 "Cleaning up video stream...", videoInitStage, videoStreamCleanup},
    [STAGE_INPUT_STREAM_INIT] = {"Initializing input stream...", NULL, NULL, "Cleaning up input stream...",
                                 inputPrepareStage, destroyInputStream},
    [STAGE_CONTROL_STREAM_START] = {"Starting control stream...", NULL, NULL, "Stopping control stream...",
                                    controlOpenStage, closeControlStream},
    [STAGE_VIDEO_STREAM_START] = {"Starting video stream...", "Control-only mode: skipping video stream start\n",
                                  "Video stream start failed: %d\n", "Stopping video stream...", videoStartStage,
                                  videoStreamStop},
    [STAGE_AUDIO_STREAM_START] = {"Starting audio stream...", "Control-only mode: skipping audio stream start\n",
                                  "Audio stream start failed: %d\n", "Stopping audio stream...", audioStartStage,
                                  audioStreamStop},
    [STAGE_INPUT_STREAM_START] = {"Starting input stream...", NULL, "Input stream start failed: %d\n",
                                  "Stopping input stream...", inputOpenStage, closeInputStream},
    [STAGE_MICROPHONE_STREAM_INIT] = {"Initializing microphone stream...", NULL,
                                      "failed: %d (microphone will be unavailable)\n", "Stopping microphone stream...",
                                      microphoneStage, stopMicrophoneStream},
};

// A writable copy of the built-in rows, so test hooks can swap start and stop functions without
// touching builtInStages.
static STAGE_ENTRY stages[STAGE_MAX];
static bool stagesInitialized;

// Start, stop and the test hooks each call this first, so the copy is made once, on whichever
// comes first.
static void ensureStages(void)
{
    if (!stagesInitialized) {
        memcpy(stages, builtInStages, sizeof(stages));
        stagesInitialized = true;
    }
}

void zrTestSetStage(int stage, ZrStageStartFunction start, ZrStageStopFunction stop)
{
    ensureStages();
    // Out-of-range stages are ignored, and a null function keeps the current one, so a test can
    // replace just one of the pair.
    if (stage <= STAGE_NONE || stage >= STAGE_MAX) {
        return;
    }
    if (start != NULL) {
        stages[stage].start = start;
    }
    if (stop != NULL) {
        stages[stage].stop = stop;
    }
}

void zrTestResetStages(void)
{
    memcpy(stages, builtInStages, sizeof(stages));
    stagesInitialized = true;
}

// A stage body may set this during its run to reword its own failure log; runStages clears it
// before each stage so one stage's text never leaks into the next.
static const char* stageFailureFormat;

void setStageFailureFormat(const char* format)
{
    stageFailureFormat = format;
}

/* The caller's connectionTerminated, kept aside: the listener copy carries
   connectionTerminatedAsync in its place. */
static ConnListenerConnectionTerminated callerConnectionTerminated;

typedef struct _TERMINATION_RECORD {
    ConnListenerConnectionTerminated callback;
    int errorCode;
} TERMINATION_RECORD;

// Runs the caller's callback on a thread of its own, away from the core thread that found the
// failure, and frees the record afterwards.
static void asyncTerminationThread(void* context)
{
    TERMINATION_RECORD* record = context;
    record->callback(record->errorCode);
    free(record);
}

void connectionTerminatedAsync(int errorCode)
{
    // After an interrupt or a stop the caller is already tearing down, so no termination is
    // reported.
    if (readConnectionFlag(&connectionInterruptedFlag)) {
        return;
    }
    // Several core threads can fail at the same moment: the first one to
    // claim the flag reports, so the caller hears of the termination once.
    if (__atomic_exchange_n(&connectionTerminatedFlag, true, __ATOMIC_ACQ_REL)) {
        return;
    }

    TERMINATION_RECORD* record = malloc(sizeof(*record));
    if (record == NULL) {
        // The claim is given back so a later failure can still be reported.
        writeConnectionFlag(&connectionTerminatedFlag, false);
        Zr_Log("Failed to create termination thread: %d\n", -1);
        return;
    }
    // The caller's callback was kept aside by adoptCallbackTables; the no-op default covers the
    // case where none is recorded.
    record->callback = callerConnectionTerminated != NULL ? callerConnectionTerminated
                                                          : defaultListenerCallbacks()->connectionTerminated;
    record->errorCode = errorCode;

    PLT_THREAD terminationThread;
    if (createThread("AsyncTerm", asyncTerminationThread, record, &terminationThread) != 0) {
        free(record);
        Zr_Log("Failed to create termination thread: %d\n", -1);
        return;
    }
    // From here on the record belongs to the new thread, which frees it after the callback.
    closeThread(&terminationThread);
}

// Only raises the flag; interruptible waits read it and give up, and the stages are taken down
// only by ZrStopConnection.
void ZrInterruptConnection(void)
{
    writeConnectionFlag(&connectionInterruptedFlag, true);
}

void ZrStopConnection(void)
{
    ensureStages();
    // Both flags are raised before anything is torn down, so a core thread that fails during the
    // teardown does not report a termination.
    writeConnectionFlag(&connectionTerminatedFlag, true);
    writeConnectionFlag(&connectionInterruptedFlag, true);

    // stageCounter counts the stages passed, so this walks them from the last back to the first. A
    // second stop finds the counter at STAGE_NONE and only frees the address again, which is then
    // null.
    while (stageCounter > STAGE_NONE) {
        const STAGE_ENTRY* stage = &stages[stageCounter];
        if (stage->stopText != NULL) {
            Zr_Log("%s", stage->stopText);
            if (stage->stop != NULL) {
                stage->stop();
            }
            Zr_Log("done\n");
        }
        stageCounter--;
    }

    free(connectionRecord.hostAddressText);
    connectionRecord.hostAddressText = NULL;
}

/* Fails a parameter check: the connection is taken down (nothing is up
   yet, but this keeps "every failure ends in a stop" true) and -1 returned. */
static int failValidation(void)
{
    // Nothing is running yet, so the stop only raises both flags and frees any copied host
    // address.
    ZrStopConnection();
    return -1;
}

// Opus with bitrate 0 is the fallback on every path. For example, an E-AC3 request to a Duduveri
// host with 6 channels and audioBitrate 0 gives E-AC3 at 384,000 bps, and a PCM request with 2
// channels gives PCM at 1,536,000 bps.
static void negotiateAudioCodec(void)
{
    int channelCount = (int)CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(connectionRecord.streamConfig.audioConfiguration);
    bool duduveri = isDuduveriHost(&connectionRecord);

    connectionRecord.negotiatedAudioCodec = AUDIO_CODEC_OPUS;
    connectionRecord.negotiatedAudioBitrate = 0;

    switch (connectionRecord.streamConfig.audioCodec) {
    case AUDIO_CODEC_OPUS: break;
    case AUDIO_CODEC_AC3:
    case AUDIO_CODEC_EAC3:
        if (!duduveri) {
            Zr_Log("Requested audio codec %d is not supported by GFE; falling back to Opus\n",
                   connectionRecord.streamConfig.audioCodec);
        }
        else if (channelCount < 2) {
            // AC3 and E-AC3 also need at least two channels; PCM has no such lower limit.
            Zr_Log("AC3/E-AC3 requires multichannel audio; falling back to Opus\n");
        }
        else if (channelCount > MAX_SURROUND_CODEC_CHANNELS) {
            Zr_Log("AC3/E-AC3 supports max 5.1 (6 channels); falling back to Opus for %d-channel config\n",
                   channelCount);
        }
        else {
            connectionRecord.negotiatedAudioCodec = connectionRecord.streamConfig.audioCodec;
            if (connectionRecord.streamConfig.audioBitrate > 0) {
                connectionRecord.negotiatedAudioBitrate = connectionRecord.streamConfig.audioBitrate;
            }
            else {
                connectionRecord.negotiatedAudioBitrate = connectionRecord.streamConfig.audioCodec == AUDIO_CODEC_AC3
                                                              ? AC3_DEFAULT_BITRATE
                                                              : EAC3_DEFAULT_BITRATE;
            }
        }
        break;
    case AUDIO_CODEC_PCM:
        if (!duduveri) {
            Zr_Log("PCM passthrough is only supported by Duduveri; falling back to Opus\n");
        }
        else if (channelCount > MAX_SURROUND_CODEC_CHANNELS) {
            Zr_Log("PCM passthrough capped at 5.1 (6 channels); falling back to Opus for %d-channel config\n",
                   channelCount);
        }
        else {
            connectionRecord.negotiatedAudioCodec = AUDIO_CODEC_PCM;
            connectionRecord.negotiatedAudioBitrate = channelCount * PCM_BITRATE_PER_CHANNEL;
        }
        break;
    default:
        Zr_Log("Unknown audio codec %d requested; falling back to Opus\n", connectionRecord.streamConfig.audioCodec);
        break;
    }

    Zr_Log("Negotiated audio codec: %d (bitrate %d bps)\n", connectionRecord.negotiatedAudioCodec,
           connectionRecord.negotiatedAudioBitrate);
}

// The caller's tables are filled in place and then copied, so the core keeps working from its
// copies even if the caller later changes its own tables.
static void adoptCallbackTables(PCONNECTION_LISTENER_CALLBACKS clCallbacks, PDECODER_RENDERER_CALLBACKS drCallbacks,
                                PAUDIO_RENDERER_CALLBACKS arCallbacks)
{
    if (clCallbacks != NULL) {
        fillListenerDefaults(clCallbacks);
        (*zrListenerForSetup()) = *clCallbacks;
    }
    else {
        (*zrListenerForSetup()) = *defaultListenerCallbacks();
    }
    // Read after the copy and before the swap below, so it picks up the caller's callback, or the
    // default one.
    callerConnectionTerminated = zrListener()->connectionTerminated;
    // Every termination reported through the listener now goes through connectionTerminatedAsync,
    // which reports once and on a thread of its own.
    zrListenerForSetup()->connectionTerminated = connectionTerminatedAsync;

    if (drCallbacks != NULL) {
        fillDecoderDefaults(drCallbacks);
        connectionRecord.decoderCallbacks = *drCallbacks;
    }
    else {
        connectionRecord.decoderCallbacks = *defaultDecoderCallbacks();
    }

    if (arCallbacks != NULL) {
        fillAudioDefaults(arCallbacks);
        connectionRecord.audioCallbacks = *arCallbacks;
    }
    else {
        connectionRecord.audioCallbacks = *defaultAudioCallbacks();
    }
}

/* Runs the stages in order; 0, or the error of the stage that failed (after
   the stop). */
static int runStages(void)
{
    // Every path that goes on to the next stage adds one to stageCounter, so a stop taken at any
    // point undoes exactly the rows passed, skipped ones included.
    for (int stage = STAGE_PLATFORM_INIT; stage < STAGE_MAX; stage++) {
        const STAGE_ENTRY* entry = &stages[stage];

        if (connectionRecord.streamConfig.controlOnly && entry->controlOnlySkipText != NULL) {
            Zr_Log("%s", entry->controlOnlySkipText);
            stageCounter++;
            continue;
        }
        // The microphone stage is skipped when control-only, not asked for, or when the host gave
        // no microphone port.
        if (stage == STAGE_MICROPHONE_STREAM_INIT &&
            (connectionRecord.streamConfig.controlOnly || !connectionRecord.streamConfig.enableMicrophone ||
             connectionRecord.hostMicPort == 0)) {
            stageCounter++;
            continue;
        }

        Zr_Log("%s", entry->startText);
        zrListener()->stageStarting(stage);
        // Cleared before each stage so that only a format the running stage sets can replace its
        // failure text.
        stageFailureFormat = NULL;
        int err = entry->start(&connectionRecord);
        if (err != 0) {
            const char* format = stageFailureFormat != NULL     ? stageFailureFormat
                                 : entry->failureFormat != NULL ? entry->failureFormat
                                                                : "failed: %d\n";
            Zr_Log(format, err);
            // A microphone failure counts as complete: the counter moves past it and the remaining
            // stages still run.
            if (stage == STAGE_MICROPHONE_STREAM_INIT) {
                /* The stream goes on without a microphone. */
                stageCounter++;
                zrListener()->stageComplete(stage);
                continue;
            }
            zrListener()->stageFailed(stage, err);
            // stageCounter has not moved past the failed stage, so the stop takes down only the
            // stages before it.
            ZrStopConnection();
            return err;
        }
        stageCounter++;
        zrListener()->stageComplete(stage);
        Zr_Log("done\n");
    }
    return 0;
}

int ZrStartConnection(const SERVER_INFORMATION* serverInfo, const STREAM_CONFIGURATION* streamConfigIn,
                      PCONNECTION_LISTENER_CALLBACKS clCallbacks, PDECODER_RENDERER_CALLBACKS drCallbacks,
                      PAUDIO_RENDERER_CALLBACKS arCallbacks, void* renderContext, int drFlags, void* audioContext,
                      int arFlags)
{
    // Each check below that fails goes through failValidation, so every refused start ends in a
    // stop and returns -1.
    ensureStages();

    /* Null records cannot describe a connection; refusing them keeps a
       caller's mistake from crashing the client. */
    if (serverInfo == NULL || streamConfigIn == NULL || serverInfo->address == NULL) {
        Zr_Log("SERVER_INFORMATION and STREAM_CONFIGURATION with a host address must be given\n");
        return failValidation();
    }

    // A null decoder table counts as no capabilities and no submitDecodeUnit, which passes both
    // renderer checks.
    int drCapabilities = drCallbacks != NULL ? drCallbacks->capabilities : 0;
    bool hasSubmitDecodeUnit = drCallbacks != NULL && drCallbacks->submitDecodeUnit != NULL;
    if ((drCapabilities & CAPABILITY_PULL_RENDERER) && hasSubmitDecodeUnit) {
        Zr_Log("CAPABILITY_PULL_RENDERER cannot be set with a submitDecodeUnit callback\n");
        return failValidation();
    }
    if ((drCapabilities & CAPABILITY_PULL_RENDERER) && (drCapabilities & CAPABILITY_DIRECT_SUBMIT)) {
        Zr_Log("CAPABILITY_PULL_RENDERER and CAPABILITY_DIRECT_SUBMIT cannot be set together\n");
        return failValidation();
    }
    if (clCallbacks != NULL && clCallbacks->hapticsPcm != NULL && clCallbacks->hapticsRumble != NULL) {
        Zr_Log("Physical and simulated DualSense haptics modes are mutually exclusive\n");
        return failValidation();
    }
    // Zero is refused outright, since this field must always be filled in by the caller.
    if (serverInfo->serverCodecModeSupport == 0) {
        Zr_Log("serverCodecModeSupport field in SERVER_INFORMATION must be set!\n");
        return failValidation();
    }

    parseHostVersion(serverInfo->appVersion, connectionRecord.hostVersion);

    adoptCallbackTables(clCallbacks, drCallbacks, arCallbacks);
    connectionRecord.decoderRenderContext = renderContext;
    connectionRecord.decoderRenderFlags = drFlags;
    connectionRecord.audioRenderContext = audioContext;
    connectionRecord.audioRenderFlags = arFlags;

    // These fields are reset because the description outlives each connection; otherwise values
    // from a previous connection would reach this one.
    connectionRecord.chosenVideoFormat = 0;
    connectionRecord.videoFecControlEnabled = false;
    connectionRecord.hostFeatureFlags = 0;
    connectionRecord.hostRfiSupported = false;
    memset(&connectionRecord.localAddress, 0, sizeof(connectionRecord.localAddress));
    connectionRecord.localAddressLength = 0;
    connectionRecord.streamConfig = *streamConfigIn;
    // The previous connection's copy is freed first; the new copy is freed by the next stop.
    free(connectionRecord.hostAddressText);
    connectionRecord.hostAddressText = strdup(serverInfo->address);
    if (connectionRecord.hostAddressText == NULL) {
        Zr_Log("Out of memory copying the host address\n");
        return failValidation();
    }

    // The range is FEC_PERCENTAGE_HOST_DEFAULT to 100 inclusive; a value outside it is refused
    // without a log line.
    if (connectionRecord.streamConfig.fecPercentage < FEC_PERCENTAGE_HOST_DEFAULT ||
        connectionRecord.streamConfig.fecPercentage > 100) {
        return failValidation();
    }

    connectionRecord.hostVideoPort = 0;
    connectionRecord.hostAudioPort = 0;
    connectionRecord.hostControlPort = 0;
    bool portParsed;
    connectionRecord.hostRtspPort = parseRtspPortFromSessionUrl(serverInfo->rtspSessionUrl, &portParsed);
    if (portParsed) {
        Zr_Log("RTSP port: %u\n", connectionRecord.hostRtspPort);
    }
    else {
        Zr_Log("RTSP port: %u (RTSP URL parsing failed)\n", connectionRecord.hostRtspPort);
    }

    // Cleared here, after the records are adopted; a later validation failure raises them again
    // through the stop.
    writeConnectionFlag(&connectionTerminatedFlag, false);
    writeConnectionFlag(&connectionInterruptedFlag, false);

    // The low byte must be the magic value, and the channel count decoded from the configuration
    // may not exceed the maximum.
    if ((connectionRecord.streamConfig.audioConfiguration & 0xFF) != AUDIO_CONFIGURATION_MAGIC ||
        CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(connectionRecord.streamConfig.audioConfiguration) >
            AUDIO_CONFIGURATION_MAX_CHANNEL_COUNT) {
        Zr_Log("Invalid audio configuration specified\n");
        return failValidation();
    }

    // Runs only after the configuration check, because it derives the channel count from it.
    negotiateAudioCodec();

    /* A negative size would pass the zero check and reach the video stream
       as a huge buffer length, so it is refused as well. */
    connectionRecord.streamConfig.packetSize -= connectionRecord.streamConfig.packetSize % 16;
    if (connectionRecord.streamConfig.packetSize <= 0) {
        Zr_Log("Invalid packet size specified\n");
        return failValidation();
    }

    if (connectionRecord.streamConfig.height % 2 != 0) {
        // Subtracting the remainder rounds an odd height down: 1081 becomes 1080.
        int evenHeight = connectionRecord.streamConfig.height - connectionRecord.streamConfig.height % 2;
        Zr_Log("Encoder height must not be odd. Rounding %d to %d\n", connectionRecord.streamConfig.height, evenHeight);
        connectionRecord.streamConfig.height = evenHeight;
    }

    // The 4K warning applies when the formats offered are only H.264 or Pyrowave; otherwise only
    // sizes over 8K are warned about.
    if ((connectionRecord.streamConfig.supportedVideoFormats & ~(VIDEO_FORMAT_MASK_H264 | VIDEO_FORMAT_PYROWAVE)) ==
            0 &&
        (connectionRecord.streamConfig.width > 4096 || connectionRecord.streamConfig.height > 4096)) {
        Zr_Log("WARNING: Streaming at resolutions above 4K using H.264 will likely fail! Trying anyway!\n");
    }
    else if (connectionRecord.streamConfig.width > 8192 || connectionRecord.streamConfig.height > 8192) {
        Zr_Log("WARNING: Streaming at resolutions above 8K will likely fail! Trying anyway!\n");
    }

    // Only the exact 3840x2160 size with a non-Duduveri host loses H.264 reference frame
    // invalidation; the change is made on the core's copy of the decoder table.
    if (connectionRecord.streamConfig.width == 3840 && connectionRecord.streamConfig.height == 2160 &&
        !isDuduveriHost(&connectionRecord) && (connectionRecord.decoderCallbacks.capabilities & CAPABILITY_RFI_H264)) {
        Zr_Log("Disabling reference frame invalidation for 4K streaming with GFE\n");
        connectionRecord.decoderCallbacks.capabilities &= ~CAPABILITY_RFI_H264;
    }

    // Set only around the stage run and cleared right after, so the caller's record is never
    // reached once ZrStartConnection returns.
    startingServerInfo = serverInfo;
    int err = runStages();
    startingServerInfo = NULL;
    if (err != 0) {
        return err;
    }

    /* Nudge the host's cursor so that it is drawn from the first frame. */
    ZrSendMouseMoveEvent(1, 1);
    sleepMs(10);
    ZrSendMouseMoveEvent(-1, -1);
    sleepMs(10);

    // Reached only when every stage succeeded or was skipped, after the cursor nudge has been
    // sent.
    zrListener()->connectionStarted();
    return 0;
}

/* Stage 2: resolve the host, proving the address by a TCP connect to one of
   its ports, find the local address the streams bind to, and settle the
   automatic local/remote decision. */
int resolveConnectionHost(ZR_CONNECTION* connection)
{
    int err;
    // On the default port, the proof ports are tried in order until one succeeds: if 47984 fails
    // and 47989 succeeds, the loop stops there. err starts at -1 so the loop runs at least once.
    if (connection->hostRtspPort == DEFAULT_RTSP_PORT) {
        err = -1;
        for (size_t i = 0; i < sizeof(defaultProofPorts) / sizeof(defaultProofPorts[0]) && err != 0; i++) {
            err = resolveHostName(connection->hostAddressText, AF_UNSPEC, defaultProofPorts[i],
                                  &connection->remoteAddress, &connection->remoteAddressLength);
        }
    }
    else {
        err = resolveHostName(connection->hostAddressText, AF_UNSPEC, connection->hostRtspPort,
                              &connection->remoteAddress, &connection->remoteAddressLength);
        // A host on a custom port gets a single retry one second later before the stage fails.
        if (err != 0) {
            sleepMs(NAME_RESOLUTION_RETRY_DELAY_MS);
            err = resolveHostName(connection->hostAddressText, AF_UNSPEC, connection->hostRtspPort,
                                  &connection->remoteAddress, &connection->remoteAddressLength);
        }
    }
    if (err != 0) {
        return err;
    }

    // Any failure below is logged with this text instead of the plain one; the text is cleared
    // again only on success.
    setStageFailureFormat("failed to resolve local addr: %d\n");
    // A UDP connect sends nothing, but it makes the system pick a route to the host, so
    // getsockname then yields the local address the streams bind to.
    SOCKET probe = createSocket(connection->remoteAddress.ss_family, SOCK_DGRAM, IPPROTO_UDP);
    if (probe == INVALID_SOCKET) {
        err = LastSocketFail();
        Zr_Log("socket() failed: %d\n", err);
        return err;
    }
    struct sockaddr_storage target = connection->remoteAddress;
    // The port is set on a copy, so remoteAddress keeps the port that resolveHostName stored.
    setAddressPort(&target, connection->hostRtspPort);
    if (connect(probe, (struct sockaddr*)&target, connection->remoteAddressLength) < 0) {
        err = LastSocketFail();
        Zr_Log("UDP connect() failed: %d\n", err);
        closeSocket(probe);
        return err;
    }
    connection->localAddressLength = sizeof(connection->localAddress);
    if (getsockname(probe, (struct sockaddr*)&connection->localAddress, &connection->localAddressLength) < 0) {
        err = LastSocketFail();
        Zr_Log("getsockname() failed: %d\n", err);
        closeSocket(probe);
        return err;
    }
    closeSocket(probe);
    setStageFailureFormat(NULL);

    // Only an automatic setting is decided here; an explicit local or remote choice from the
    // caller is kept.
    if (connection->streamConfig.streamingRemotely == STREAM_AUTO) {
        bool nat64 = isNat64SynthesizedAddress(&connection->remoteAddress);
        // A NAT64-synthesised address, or any address outside the private ranges, counts as
        // remote.
        if (nat64 || !isPrivateNetworkAddress(&connection->remoteAddress)) {
            connection->streamConfig.streamingRemotely = STREAM_REMOTE;
            if (connection->remoteAddress.ss_family == AF_INET || nat64) {
                Zr_Log("Packet size capped at 1024 bytes for remote IPv4 streaming\n");
                // The caller's packet size is replaced outright, even when it was smaller than
                // this value.
                connection->streamConfig.packetSize = REMOTE_IPV4_PACKET_SIZE;
            }
            else {
                Zr_Log("Packet size capped at 1184 bytes for remote IPv6 streaming\n");
                connection->streamConfig.packetSize = REMOTE_IPV6_PACKET_SIZE;
            }
        }
        else {
            connection->streamConfig.streamingRemotely = STREAM_LOCAL;
        }
    }
    return 0;
}
