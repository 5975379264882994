/* Defaults of the three callback tables: empty slots of a caller's table get
   a no-op (or a success for setup and init); listener slots 14 to 17 stay
   empty, because an empty slot changes what the SDP offer announces. */
#include "zrinternal.h"

/* Each no-op ignores its arguments, so a caller may leave any of these slots empty without a crash
   when the core calls it. */
static void noopStageStarting(int stage) {}
static void noopStageComplete(int stage) {}
static void noopStageFailed(int stage, int errorCode) {}
static void noopConnectionStarted(void) {}
static void noopConnectionTerminated(int errorCode) {}
static void noopLogMessage(const char* format, ...) {}
static void noopRumble(uint16_t controllerNumber, uint16_t lowFreqMotor, uint16_t highFreqMotor) {}
static void noopConnectionStatusUpdate(int connectionStatus) {}
static void noopSetHdrMode(bool enabled, const HDR_METADATA* metadata) {}
static void noopRumbleTriggers(uint16_t controllerNumber, uint16_t leftTriggerMotor, uint16_t rightTriggerMotor) {}
static void noopSetMotionEventState(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz) {}
static void noopSetControllerLed(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b) {}
static void noopSetAdaptiveTriggers(uint16_t controllerNumber, uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight,
                                    uint8_t* left, uint8_t* right)
{}
static void noopHostValueNotification(uint32_t value1, uint32_t value2) {}

/* The designated initializers leave every slot not named here null, so the four slots after
   hostValueNotification stay empty. */
static const CONNECTION_LISTENER_CALLBACKS defaultListenerTable = {
    .stageStarting = noopStageStarting,
    .stageComplete = noopStageComplete,
    .stageFailed = noopStageFailed,
    .connectionStarted = noopConnectionStarted,
    .connectionTerminated = noopConnectionTerminated,
    .logMessage = noopLogMessage,
    .rumble = noopRumble,
    .connectionStatusUpdate = noopConnectionStatusUpdate,
    .setHdrMode = noopSetHdrMode,
    .rumbleTriggers = noopRumbleTriggers,
    .setMotionEventState = noopSetMotionEventState,
    .setControllerLed = noopSetControllerLed,
    .setAdaptiveTriggers = noopSetAdaptiveTriggers,
    .hostValueNotification = noopHostValueNotification,
    /* hostClipboardData, remoteCursorUpdate, hapticsPcm and hapticsRumble
       stay empty. */
};

/* Only empty slots are filled, and in the caller's own table, so each callback the caller gave
   survives and the caller sees the filled table afterwards. */
void fillListenerDefaults(PCONNECTION_LISTENER_CALLBACKS callbacks)
{
/* The macro writes one null check per slot and is undefined again right after the list, so it is
   not visible past this function. */
#define FILL_DEFAULT(slot)                                                                                             \
    if (callbacks->slot == NULL) {                                                                                     \
        callbacks->slot = defaultListenerTable.slot;                                                                   \
    }
    FILL_DEFAULT(stageStarting)
    FILL_DEFAULT(stageComplete)
    FILL_DEFAULT(stageFailed)
    FILL_DEFAULT(connectionStarted)
    FILL_DEFAULT(connectionTerminated)
    FILL_DEFAULT(logMessage)
    FILL_DEFAULT(rumble)
    FILL_DEFAULT(connectionStatusUpdate)
    FILL_DEFAULT(setHdrMode)
    FILL_DEFAULT(rumbleTriggers)
    FILL_DEFAULT(setMotionEventState)
    FILL_DEFAULT(setControllerLed)
    FILL_DEFAULT(setAdaptiveTriggers)
    FILL_DEFAULT(hostValueNotification)
#undef FILL_DEFAULT
}

/* Returning 0 reports a successful setup, so a connection with no decoder still gets through its
   video stages. */
static int defaultDecoderSetup(int videoFormat, int width, int height, int redrawRate, void* context, int drFlags)
{
    return 0;
}
static void defaultDecoderStart(void) {}
static void defaultDecoderStop(void) {}
static void defaultDecoderCleanup(void) {}
/* Each decode unit is reported as handled and then dropped. */
static int defaultSubmitDecodeUnit(PDECODE_UNIT decodeUnit)
{
    return DECODE_STATUS_OK;
}

/* With capabilities 0 the default decoder claims no extra abilities, so nothing beyond the basic
   path is turned on for it. */
static const DECODER_RENDERER_CALLBACKS defaultDecoderTable = {
    .setup = defaultDecoderSetup,
    .start = defaultDecoderStart,
    .stop = defaultDecoderStop,
    .cleanup = defaultDecoderCleanup,
    .submitDecodeUnit = defaultSubmitDecodeUnit,
    .capabilities = 0,
};

/* Only the callback slots are filled; the caller's capabilities stay as given, and they steer the
   submitDecodeUnit rule below. */
void fillDecoderDefaults(PDECODER_RENDERER_CALLBACKS callbacks)
{
    if (callbacks->setup == NULL) {
        callbacks->setup = defaultDecoderSetup;
    }
    if (callbacks->start == NULL) {
        callbacks->start = defaultDecoderStart;
    }
    if (callbacks->stop == NULL) {
        callbacks->stop = defaultDecoderStop;
    }
    if (callbacks->cleanup == NULL) {
        callbacks->cleanup = defaultDecoderCleanup;
    }
    /* A pull renderer has no submitDecodeUnit and must keep it empty: the
       decode path tells the two models apart by it. */
    if (callbacks->submitDecodeUnit == NULL && !(callbacks->capabilities & CAPABILITY_PULL_RENDERER)) {
        callbacks->submitDecodeUnit = defaultSubmitDecodeUnit;
    }
}

/* Returning 0 lets audio initialisation succeed when the caller has no renderer. */
static int defaultAudioInit(int audioConfiguration, const OPUS_MULTISTREAM_CONFIGURATION* opusConfig, void* context,
                            int arFlags)
{
    return 0;
}
static void defaultAudioStart(void) {}
static void defaultAudioStop(void) {}
static void defaultAudioCleanup(void) {}
/* Samples handed here are dropped without being decoded. */
static void defaultDecodeAndPlaySample(char* sampleData, int sampleLength) {}

static const AUDIO_RENDERER_CALLBACKS defaultAudioTable = {
    .init = defaultAudioInit,
    .start = defaultAudioStart,
    .stop = defaultAudioStop,
    .cleanup = defaultAudioCleanup,
    .decodeAndPlaySample = defaultDecodeAndPlaySample,
    .capabilities = 0,
};

/* Unlike the decoder table, every audio slot gets a default, because the audio path has no second
   model that relies on an empty slot. */
void fillAudioDefaults(PAUDIO_RENDERER_CALLBACKS callbacks)
{
    if (callbacks->init == NULL) {
        callbacks->init = defaultAudioInit;
    }
    if (callbacks->start == NULL) {
        callbacks->start = defaultAudioStart;
    }
    if (callbacks->stop == NULL) {
        callbacks->stop = defaultAudioStop;
    }
    if (callbacks->cleanup == NULL) {
        callbacks->cleanup = defaultAudioCleanup;
    }
    if (callbacks->decodeAndPlaySample == NULL) {
        callbacks->decodeAndPlaySample = defaultDecodeAndPlaySample;
    }
}

/* The three getters return pointers to static tables that live for the whole program; callers copy
   from them rather than change them. */
const CONNECTION_LISTENER_CALLBACKS* defaultListenerCallbacks(void)
{
    return &defaultListenerTable;
}

const DECODER_RENDERER_CALLBACKS* defaultDecoderCallbacks(void)
{
    return &defaultDecoderTable;
}

const AUDIO_RENDERER_CALLBACKS* defaultAudioCallbacks(void)
{
    return &defaultAudioTable;
}
