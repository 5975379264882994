/* Input: one selector byte, then a control packet from the host.
   Selector bits 0-2 choose the host version (generation 5, 7 or 7E, GFE or
   Duduveri-class), bit 3 the negotiated control encryption, bit 4 whether
   the packet is sealed with the test key first (so that the message itself
   is reached through the wrapper) or opened as it stands. The message goes
   through the same handling as on ControlRecv, with every listener slot
   set; queued callbacks are delivered and freed after each input. */
#include "controlstream.h"
#include "controlstreamstate.h"
#include "zrtesthooks.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The description the control stream is handed. */
static ZR_CONNECTION fuzzConnection;

static const char* const versions[] = {"5.0.0.0",    "7.1.0.0",    "7.1.415.0", "7.1.431.0",
                                       "7.1.431.-1", "7.1.450.-1", "3.0.0.0",   "7.1.431.-5"};
static const uint8_t key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

static void formatLog(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
}

static volatile uint32_t sink;

static void onRumble(uint16_t c, uint16_t l, uint16_t h)
{
    sink += c + l + h;
}
static void onHdr(bool enabled, const HDR_METADATA* m)
{
    sink += enabled + (m != NULL ? m->trailingValue : 0);
}
static void onTriggers(uint16_t c, uint16_t l, uint16_t r)
{
    sink += c + l + r;
}
static void onMotion(uint16_t c, uint8_t t, uint16_t r)
{
    sink += c + t + r;
}
static void onLed(uint16_t c, uint8_t r, uint8_t g, uint8_t b)
{
    sink += c + r + g + b;
}
static void onAdaptive(uint16_t c, uint8_t f, uint8_t tl, uint8_t tr, uint8_t* left, uint8_t* right)
{
    sink += c + f + tl + tr + left[9] + right[9];
}
static void onValues(uint32_t a, uint32_t b)
{
    sink += a + b;
}
static void onClipboard(const char* data, int length)
{
    sink += (uint8_t)data[length - 1];
}
static void onCursor(const HOST_CURSOR_UPDATE* u)
{
    /* Touch every byte the update claims, so a short image is found. */
    for (uint32_t i = 0; i < u->imageSize; i++) {
        sink += u->image[i];
    }
}
static void onPcm(const HAPTICS_PCM_PACKET* p)
{
    for (uint32_t i = 0; i < p->byteLength; i++) {
        sink += p->samples[i];
    }
}
static void onBands(const HAPTICS_BAND_SUMMARY* s)
{
    sink += s->sequence;
}

static bool initialised;

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 70000) {
        return 0;
    }
    uint8_t selector = data[0];
    data++;
    size--;

    parseHostVersion(versions[selector & 7], fuzzConnection.hostVersion);
    memset(zrListenerForSetup(), 0, sizeof(*zrListenerForSetup()));
    fillListenerDefaults(zrListenerForSetup());
    zrListenerForSetup()->logMessage = formatLog;
    zrListenerForSetup()->rumble = onRumble;
    zrListenerForSetup()->setHdrMode = onHdr;
    zrListenerForSetup()->rumbleTriggers = onTriggers;
    zrListenerForSetup()->setMotionEventState = onMotion;
    zrListenerForSetup()->setControllerLed = onLed;
    zrListenerForSetup()->setAdaptiveTriggers = onAdaptive;
    zrListenerForSetup()->hostValueNotification = onValues;
    zrListenerForSetup()->hostClipboardData = onClipboard;
    zrListenerForSetup()->remoteCursorUpdate = onCursor;
    if (selector & 0x20) {
        zrListenerForSetup()->hapticsRumble = onBands;
    }
    else {
        zrListenerForSetup()->hapticsPcm = onPcm;
    }
    memcpy(fuzzConnection.streamConfig.remoteInputAesKey, key, sizeof(key));
    fuzzConnection.streamEncryption = (selector & 0x08) ? STREAM_ENCRYPTION_CONTROL : 0;
    /* A termination message must not start a real termination thread. */
    zrTestSetConnectionTerminated(true);

    /* The control state is made fresh for each input. */
    if (initialised) {
        destroyControlStream();
    }
    if (prepareControlStream(&fuzzConnection) != 0) {
        return 0;
    }
    initialised = true;

    uint8_t* packet = NULL;
    size_t packetLength = size;
    if (controlStreamState()->encrypted && (selector & 0x10) && size >= 2 &&
        size - 2 <= CONTROL_MAX_ENCRYPTED_PAYLOAD) {
        /* Seal {type, payload} the way the host would, so the handling
           behind the wrapper is reached; the receive cipher opens it. */
        packetLength = size - 2 + CONTROL_ENCRYPTED_OVERHEAD;
        packet = malloc(packetLength);
        AES_GCM_CONTEXT cipher;
        createAesGcmContext(&cipher);
        uint16_t type = (uint16_t)(data[0] | (data[1] << 8));
        /* The short IV form is the same in both directions; with control
           encryption negotiated the host's form differs and opening must
           fail cleanly. */
        if (!sealControlMessage(&cipher, key, false, 0, type, data + 2, (int)(size - 2), packet)) {
            packetLength = 0;
        }
        destroyAesGcmContext(&cipher);
    }
    else {
        packet = malloc(size > 0 ? size : 1);
        memcpy(packet, data, size);
    }

    if (packetLength >= 2) {
        if (controlStreamState()->encrypted) {
            uint8_t* work = malloc(packetLength);
            const uint8_t* message;
            int messageLength;
            if (openControlPacket(&controlStreamState()->receiveCipher, key, (selector & 0x08) != 0, packet,
                                  (int)packetLength, work, &message, &messageLength)) {
                handleHostControlMessage(message, messageLength);
            }
            free(work);
        }
        else {
            handleHostControlMessage(packet, (int)packetLength);
        }
    }
    free(packet);

    drainBlockingQueue(&controlStreamState()->asyncCallbackQueue);
    runAsyncCallbackLoop();
    return 0;
}
