/* Input: a STREAM_CONFIGURATION image, four bytes of decoder capabilities,
   then the host's application version, the session URL and the host address
   as NUL-separated texts, then the host's RTSP answers, each ended by a NUL
   (over reliable UDP each is one packet, so a DESCRIBE answer takes two).
   The connection runs through its checks and adoption, resolves every name
   to the loopback address and performs the whole RTSP handshake against
   those answers; the control stream stage that would follow fails, so that
   nothing else touches the network. Answers of "rtspenc://" sessions are
   sealed with the test key, as the host seals them. */
#include "audioping.h"
#include "sealedanswer.h"
#include "zrinternal.h"
#include "zrtesthooks.h"

#include <netdb.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Formats every line as a client would; CONNECTION_FUZZ_LOG=1 shows them,
   to see how far a seed gets. */
static void formatLog(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    static int show = -1;
    if (show < 0) {
        show = getenv("CONNECTION_FUZZ_LOG") != NULL;
    }
    if (show) {
        fputs(line, stderr);
    }
}

static int succeed(ZR_CONNECTION* connection)
{
    (void)connection;
    return 0;
}

static void nothingToStop(void) {}

static int failControlStream(ZR_CONNECTION* connection)
{
    (void)connection;
    return -9;
}

/* Every name is the loopback address: the handshake's audio ping goes
   nowhere else. */
static int resolveToLoopback(const char* node, const char* service, const struct addrinfo* hints,
                             struct addrinfo** result)
{
    (void)node;
    struct addrinfo numeric = *hints;
    numeric.ai_family = AF_INET;
    numeric.ai_flags |= AI_NUMERICHOST | AI_NUMERICSERV;
    return getaddrinfo("127.0.0.1", service, &numeric, result);
}

static const ZR_RESOLVER loopbackResolver = {resolveToLoopback, freeaddrinfo};

/* The answers still to give and whether to seal them. */
static const uint8_t* pendingAnswers;
static size_t pendingSize;
static int sealAnswers;
static AES_GCM_CONTEXT sealingCipher;

/* Takes the next NUL-terminated text (or the rest) as its own copy. */
static char* takeText(const uint8_t** data, size_t* size)
{
    const uint8_t* end = memchr(*data, 0, *size);
    size_t length = end != NULL ? (size_t)(end - *data) : *size;
    char* text = malloc(length + 1);
    memcpy(text, *data, length);
    text[length] = '\0';
    size_t consumed = end != NULL ? length + 1 : length;
    *data += consumed;
    *size -= consumed;
    return text;
}

static char* nextAnswer(int* length)
{
    if (pendingSize == 0) {
        return NULL;
    }
    char* text = takeText(&pendingAnswers, &pendingSize);
    size_t textLength = strlen(text);
    if (!sealAnswers) {
        *length = (int)textLength;
        return text;
    }
    uint8_t* frame = sealHostAnswer(&sealingCipher, (const uint8_t*)text, textLength);
    free(text);
    if (frame == NULL) {
        return NULL;
    }
    *length = (int)(textLength + RTSP_FRAME_HEADER_SIZE);
    return (char*)frame;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int initialized;
    if (!initialized) {
        zrTestSetStage(STAGE_PLATFORM_INIT, succeed, nothingToStop);
        zrTestSetStage(STAGE_AUDIO_STREAM_INIT, succeed, closeAudioSocketAndPing);
        zrTestSetStage(STAGE_CONTROL_STREAM_INIT, failControlStream, nothingToStop);
        zrTestSetResolver(&loopbackResolver);
        zrTestSetRtspAnswerSource(nextAnswer);
        if (!createAesGcmContext(&sealingCipher)) {
            abort();
        }
        initialized = 1;
    }

    STREAM_CONFIGURATION config;
    memset(&config, 0, sizeof(config));
    size_t configBytes = size < sizeof(config) ? size : sizeof(config);
    memcpy(&config, data, configBytes);
    data += configBytes;
    size -= configBytes;
    /* Callers hand real booleans; the image may not. */
    config.enableMicrophone = ((const uint8_t*)&config.enableMicrophone)[0] & 1;
    config.controlOnly = ((const uint8_t*)&config.controlOnly)[0] & 1;

    int capabilities = 0;
    if (size >= sizeof(capabilities)) {
        memcpy(&capabilities, data, sizeof(capabilities));
        data += sizeof(capabilities);
        size -= sizeof(capabilities);
    }

    char* appVersion = takeText(&data, &size);
    char* sessionUrl = takeText(&data, &size);
    char* address = takeText(&data, &size);

    sealAnswers = strstr(sessionUrl, "rtspenc://") != NULL;
    if (sealAnswers) {
        memcpy(config.remoteInputAesKey, sealedAnswerTestKey, sizeof(config.remoteInputAesKey));
    }
    pendingAnswers = data;
    pendingSize = size;

    SERVER_INFORMATION serverInfo = {
        .address = address,
        .appVersion = appVersion,
        .gfeVersion = NULL,
        .rtspSessionUrl = sessionUrl[0] != '\0' ? sessionUrl : NULL,
        .serverCodecModeSupport = CODEC_MODE_H264,
    };
    CONNECTION_LISTENER_CALLBACKS listener = {.logMessage = formatLog};
    DECODER_RENDERER_CALLBACKS decoder = {.capabilities = capabilities};
    AUDIO_RENDERER_CALLBACKS audio = {0};

    (void)ZrStartConnection(&serverInfo, &config, &listener, &decoder, &audio, NULL, 0, NULL, 0);
    ZrStopConnection();

    free(appVersion);
    free(sessionUrl);
    free(address);
    return 0;
}
