/* Input: a STREAM_CONFIGURATION image, four bytes of decoder capabilities,
   then the host's application version, the session URL and the host address
   as NUL-separated texts. The platform stage is replaced by one that fails,
   so that everything before the network runs and nothing after it. */
#include "zrinternal.h"
#include "zrtesthooks.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void formatLog(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
}

static int failPlatform(void)
{
    return -9;
}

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

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int initialized;
    if (!initialized) {
        zrTestSetStage(STAGE_PLATFORM_INIT, failPlatform, NULL);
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
