/* Control receive: the ControlRecv thread services the control ENet host,
   unwraps and authenticates each message from the host and turns it into
   core state or a listener callback; it also sees the end of the
   connection (termination, disconnection, loss, interruption).

   Host messages are read leniently (a field that no longer fits reads as
   0), except cursor and haptics messages, which are validated field by
   field and dropped on any failed check. Nothing a host sends is read
   beyond its message. */
#include "byteorder.h"
#include "controlstream.h"
#include "controlstreamstate.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

/* How long ControlRecv keeps servicing after a lone DISCONNECT was held back. The shorter wait
   applies while the intercept hook is still installed; the longer one applies once it has been
   removed, and if that wait also ends with no event the connection is reported terminated with -1. */
#define PENDING_DISCONNECT_HOOK_WAIT_MS 100
#define PENDING_DISCONNECT_FINAL_WAIT_MS 1000

/* The short form of a termination reason (a payload under 4 bytes) is compared with this. The
   three 32-bit values below are compared with a big-endian reason read from a longer payload. */
#define TERMINATION_GRACEFUL_SHORT 0x0100
#define TERMINATION_GRACEFUL 0x80030023u
#define TERMINATION_PROTECTED_CONTENT 0x800E9302u
#define TERMINATION_HOST_ENCODER 0x800E9403u

/* A cursor payload is a 28-byte header followed by one chunk of image bytes. The largest image
   allowed is 256 × 256 × 4 = 262144 bytes. */
#define CURSOR_HEADER_SIZE 28
#define CURSOR_MESSAGE_VERSION 1
#define CURSOR_FLAG_IMAGE_CHUNK 0x01
#define CURSOR_FLAG_VISIBLE 0x02
#define CURSOR_MAX_DIMENSION 256
#define CURSOR_MAX_IMAGE_SIZE (CURSOR_MAX_DIMENSION * CURSOR_MAX_DIMENSION * 4)

/* A PCM payload is a header of at least 28 bytes followed by frameCount stereo 16-bit frames, so
   each frame is 4 bytes. A bands message is exactly 74 bytes including the 2-byte type, which
   leaves a 72-byte payload. */
#define HAPTICS_PCM_HEADER_SIZE 28
#define HAPTICS_PCM_VERSION 1
#define HAPTICS_PCM_MAX_FRAMES 480
#define HAPTICS_SAMPLE_RATE 48000
#define HAPTICS_BANDS_MESSAGE_SIZE 74
#define HAPTICS_BANDS_HEADER_SIZE 72
#define HAPTICS_BANDS_VERSION 2
#define HAPTICS_MAX_FREQUENCY_HZ 48000.0f

/* One cursor image at a time, assembled from its chunks. */
static struct {
    /* Owned by the assembly and freed only by discardCursorAssembly. It is non-NULL only between
       an accepted first chunk and the completion or rejection of that image. */
    uint8_t* image;
    uint32_t cursorId;
    uint32_t totalSize;
    /* The offset the next chunk must start at. The image is complete when this reaches totalSize. */
    uint32_t receivedBytes;
    uint16_t width;
    uint16_t height;
    int16_t hotspotX;
    int16_t hotspotY;
    bool visible;
} cursorAssembly;

/* Frees the partial image and zeroes every field. A later chunk with a nonzero offset then fails
   the image == NULL check, and only an offset-0 chunk can start a new image. */
void discardCursorAssembly(void)
{
    free(cursorAssembly.image);
    memset(&cursorAssembly, 0, sizeof(cursorAssembly));
}

/* Clears the HDR state and any half-built cursor, so nothing from an earlier connection is
   delivered on the next one. */
void resetControlReceiveState(void)
{
    controlStreamState()->hostHdrEnabled = false;
    memset(&controlStreamState()->hostHdrMetadata, 0, sizeof(controlStreamState()->hostHdrMetadata));
    discardCursorAssembly();
}

bool ZrIsHostHdrModeEnabled(void)
{
    return controlStreamState()->hostHdrEnabled;
}

/* Gives metadata only when the host is a Duduveri host and HDR mode is on. These are the same
   conditions under which handleHdrMode stores it. */
bool ZrGetHdrMetadata(PHDR_METADATA metadata)
{
    if (metadata == NULL || !isDuduveriHost(controlStreamState()->connection) ||
        !controlStreamState()->hostHdrEnabled) {
        return false;
    }
    *metadata = controlStreamState()->hostHdrMetadata;
    return true;
}

/* ---- lenient reading ------------------------------------------------------ */

/* A field that does not fit in what remains reads as zero and leaves the
   position where it is. */
typedef struct _MESSAGE_READER {
    const uint8_t* data;
    int length;
    int position;
} MESSAGE_READER;

/* On a short read, out is zero-filled and the position stays put. Every later read of a larger or
   equal size then fails too, so a truncated message yields zeros from the first missing field
   onward. */
static bool readerTake(MESSAGE_READER* reader, void* out, int size)
{
    if (reader->length - reader->position < size) {
        memset(out, 0, (size_t)size);
        return false;
    }
    memcpy(out, reader->data + reader->position, (size_t)size);
    reader->position += size;
    return true;
}

/* value is always written by readerTake, either copied or zeroed, so the return is never
   uninitialised. */
static uint8_t readU8(MESSAGE_READER* reader)
{
    uint8_t value;
    readerTake(reader, &value, 1);
    return value;
}

static uint16_t readU16(MESSAGE_READER* reader)
{
    uint8_t bytes[2];
    readerTake(reader, bytes, 2);
    return getLe16(bytes);
}

static uint32_t readU32(MESSAGE_READER* reader)
{
    uint8_t bytes[4];
    readerTake(reader, bytes, 4);
    return getLe32(bytes);
}

/* A little-endian float at a position already checked to lie in the message. */
static float floatAt(const uint8_t* p)
{
    /* The bytes are reinterpreted through memcpy rather than a pointer cast, which keeps the
       conversion free of alignment and aliasing problems. */
    uint32_t bits = getLe32(p);
    float value;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

/* ---- callback items ---------------------------------------------------------- */

static CONTROL_CALLBACK_ITEM* newCallbackItem(int kind)
{
    /* calloc zeroes every field, so the fields a kind does not fill read as 0. */
    CONTROL_CALLBACK_ITEM* item = calloc(1, sizeof(*item));
    if (item != NULL) {
        item->kind = kind;
    }
    return item;
}

/* Fills a callback item from the payload by kind and queues it. It never rejects a message:
   missing fields read as 0. For example, a 4-byte rumble payload gives controller 0 with both
   motors 0. */
static void queueControllerMessage(int kind, MESSAGE_READER* reader)
{
    CONTROL_CALLBACK_ITEM* item = newCallbackItem(kind);
    if (item == NULL) {
        return;
    }
    switch (kind) {
    case CMI_RUMBLE:
        (void)readU32(reader);
        item->controllerNumber = readU16(reader);
        item->rumble.lowFreqMotor = readU16(reader);
        item->rumble.highFreqMotor = readU16(reader);
        break;
    case CMI_TRIGGER_RUMBLE:
        item->controllerNumber = readU16(reader);
        item->triggerRumble.leftTriggerMotor = readU16(reader);
        item->triggerRumble.rightTriggerMotor = readU16(reader);
        break;
    case CMI_MOTION_STATE:
        item->controllerNumber = readU16(reader);
        item->motion.reportRateHz = readU16(reader);
        item->motion.motionType = readU8(reader);
        break;
    case CMI_CONTROLLER_LED:
        item->controllerNumber = readU16(reader);
        item->led.r = readU8(reader);
        item->led.g = readU8(reader);
        item->led.b = readU8(reader);
        break;
    case CMI_ADAPTIVE_TRIGGERS:
        item->controllerNumber = readU16(reader);
        item->adaptiveTriggers.eventFlags = readU8(reader);
        item->adaptiveTriggers.typeLeft = readU8(reader);
        item->adaptiveTriggers.typeRight = readU8(reader);
        /* The two trigger parameter blocks are copied raw, each filling its whole array or reading
           as zeros. */
        readerTake(reader, item->adaptiveTriggers.left, sizeof(item->adaptiveTriggers.left));
        readerTake(reader, item->adaptiveTriggers.right, sizeof(item->adaptiveTriggers.right));
        break;
    default: break;
    }
    queueAsyncCallback(item);
}

static void queueStateCallback(int kind)
{
    CONTROL_CALLBACK_ITEM* item = newCallbackItem(kind);
    if (item != NULL) {
        queueAsyncCallback(item);
    }
}

static void handleHdrMode(MESSAGE_READER* reader)
{
    /* Any nonzero byte enables HDR. A missing byte reads as 0, which disables it. */
    controlStreamState()->hostHdrEnabled = readU8(reader) != 0;
    if (isDuduveriHost(controlStreamState()->connection)) {
        /* 13 little-endian 16-bit values, 26 bytes, copied in order into the metadata.
           Non-Duduveri hosts leave the stored metadata untouched. */
        uint16_t values[13];
        for (int i = 0; i < 13; i++) {
            values[i] = readU16(reader);
        }
        HDR_METADATA metadata;
        metadata.displayPrimaries[0].x = values[0];
        metadata.displayPrimaries[0].y = values[1];
        metadata.displayPrimaries[1].x = values[2];
        metadata.displayPrimaries[1].y = values[3];
        metadata.displayPrimaries[2].x = values[4];
        metadata.displayPrimaries[2].y = values[5];
        metadata.whitePoint.x = values[6];
        metadata.whitePoint.y = values[7];
        metadata.maxDisplayLuminance = values[8];
        metadata.minDisplayLuminance = values[9];
        metadata.maxContentLightLevel = values[10];
        metadata.maxFrameAverageLightLevel = values[11];
        metadata.trailingValue = values[12];
        controlStreamState()->hostHdrMetadata = metadata;
    }
    /* The callback carries no data: its handler reads hostHdrEnabled at delivery, so two quick
       changes both report the later state. */
    queueStateCallback(CMI_HDR_MODE);
}

/* ---- cursor ------------------------------------------------------------------ */

static void handleCursor(const uint8_t* payload, int payloadLength)
{
    /* Without a listener nothing is parsed, and a partial assembly is left as it is. Payloads
       shorter than the header are ignored the same way. */
    if (zrListener()->remoteCursorUpdate == NULL || payloadLength < CURSOR_HEADER_SIZE) {
        return;
    }
    uint8_t version = payload[0];
    uint8_t flags = payload[1];
    uint16_t headerSize = getLe16(payload + 2);
    uint32_t cursorId = getLe32(payload + 4);
    uint16_t width = getLe16(payload + 8);
    uint16_t height = getLe16(payload + 10);
    int16_t hotspotX = (int16_t)getLe16(payload + 12);
    int16_t hotspotY = (int16_t)getLe16(payload + 14);
    uint32_t totalSize = getLe32(payload + 16);
    uint32_t chunkOffset = getLe32(payload + 20);
    /* The chunk length is a 16-bit field, so one chunk carries at most 65535 bytes. A 256 × 256
       image therefore takes at least 5 chunks. */
    uint32_t chunkLength = getLe16(payload + 24);
    bool visible = (flags & CURSOR_FLAG_VISIBLE) != 0;

    /* A wrong version, unknown flag bits, an unexpected header size, or a chunk length that
       disagrees with the bytes actually present all abandon any image in progress. */
    if (version != CURSOR_MESSAGE_VERSION || (flags & ~(CURSOR_FLAG_IMAGE_CHUNK | CURSOR_FLAG_VISIBLE)) != 0 ||
        headerSize != CURSOR_HEADER_SIZE || chunkLength != (uint32_t)(payloadLength - CURSOR_HEADER_SIZE)) {
        discardCursorAssembly();
        return;
    }

    /* A message without the chunk flag always ends any assembly. It is delivered only when every
       size field is zero, as a visibility and id update with no image; otherwise it is dropped. */
    if (!(flags & CURSOR_FLAG_IMAGE_CHUNK)) {
        bool empty = width == 0 && height == 0 && totalSize == 0 && chunkOffset == 0 && chunkLength == 0;
        discardCursorAssembly();
        if (empty) {
            HOST_CURSOR_UPDATE update = {0};
            update.flags = visible ? CURSOR_VISIBLE : 0;
            update.cursorId = cursorId;
            zrListener()->remoteCursorUpdate(&update);
        }
        return;
    }

    /* Rejects any chunk whose header is inconsistent. The hotspot must lie inside the image, and
       totalSize must equal width × height × 4 (a 32 × 32 cursor needs 4096). The chunk must also
       fit in the image: offset 4000 with length 96 passes, while length 97 fails. The subtraction
       form avoids overflow in offset + length. */
    if (width < 1 || width > CURSOR_MAX_DIMENSION || height < 1 || height > CURSOR_MAX_DIMENSION || hotspotX < 0 ||
        hotspotX >= width || hotspotY < 0 || hotspotY >= height || totalSize < 1 || totalSize > CURSOR_MAX_IMAGE_SIZE ||
        totalSize != (uint32_t)width * height * 4 || chunkLength == 0 || chunkOffset > totalSize ||
        chunkLength > totalSize - chunkOffset) {
        discardCursorAssembly();
        return;
    }

    /* A chunk at offset 0 always starts a new image and discards any unfinished one. If malloc
       fails, image stays NULL and the later chunks of that image are dropped by the check below. */
    if (chunkOffset == 0) {
        discardCursorAssembly();
        cursorAssembly.image = malloc(totalSize);
        if (cursorAssembly.image == NULL) {
            return;
        }
        cursorAssembly.cursorId = cursorId;
        cursorAssembly.totalSize = totalSize;
        cursorAssembly.width = width;
        cursorAssembly.height = height;
        cursorAssembly.hotspotX = hotspotX;
        cursorAssembly.hotspotY = hotspotY;
        cursorAssembly.visible = visible;
        cursorAssembly.receivedBytes = 0;
    }

    /* Every later chunk must repeat the first chunk's header and continue exactly where the last
       one ended. Any gap, overlap or header change drops the whole image. */
    if (cursorAssembly.image == NULL || cursorAssembly.cursorId != cursorId || cursorAssembly.totalSize != totalSize ||
        cursorAssembly.width != width || cursorAssembly.height != height || cursorAssembly.hotspotX != hotspotX ||
        cursorAssembly.hotspotY != hotspotY || cursorAssembly.visible != visible ||
        cursorAssembly.receivedBytes != chunkOffset) {
        discardCursorAssembly();
        return;
    }
    memcpy(cursorAssembly.image + chunkOffset, payload + CURSOR_HEADER_SIZE, chunkLength);
    cursorAssembly.receivedBytes += chunkLength;

    /* The image is handed over only once complete. It is freed right after the callback, so the
       listener must copy what it keeps. */
    if (cursorAssembly.receivedBytes == cursorAssembly.totalSize) {
        HOST_CURSOR_UPDATE update;
        update.flags = CURSOR_HAS_IMAGE | (cursorAssembly.visible ? CURSOR_VISIBLE : 0);
        update.cursorId = cursorAssembly.cursorId;
        update.width = cursorAssembly.width;
        update.height = cursorAssembly.height;
        update.hotspotX = cursorAssembly.hotspotX;
        update.hotspotY = cursorAssembly.hotspotY;
        update.image = cursorAssembly.image;
        update.imageSize = cursorAssembly.totalSize;
        zrListener()->remoteCursorUpdate(&update);
        discardCursorAssembly();
    }
}

/* ---- haptics ----------------------------------------------------------------- */

static void handleHapticsPcm(const uint8_t* payload, int payloadLength)
{
    /* Nothing is kept between messages: each PCM packet is validated and delivered on its own. */
    if (zrListener()->hapticsPcm == NULL || payloadLength < HAPTICS_PCM_HEADER_SIZE) {
        return;
    }
    uint16_t headerSize = getLe16(payload + 2);
    uint16_t frameCount = getLe16(payload + 6);
    /* All header fields are fixed except the ones passed through, and the payload must hold
       exactly the declared frames. For example, headerSize 28 with 480 frames requires exactly 28
       + 1920 = 1948 bytes. A larger headerSize skips the extra header bytes. */
    if (payload[0] != HAPTICS_PCM_VERSION || (payload[1] & 0xF8) != 0 || headerSize < HAPTICS_PCM_HEADER_SIZE ||
        headerSize > payloadLength || frameCount > HAPTICS_PCM_MAX_FRAMES ||
        getLe32(payload + 20) != HAPTICS_SAMPLE_RATE || payload[24] != 2 || payload[25] != 16 ||
        getLe16(payload + 26) != 0 || payloadLength != headerSize + frameCount * 4) {
        return;
    }
    HAPTICS_PCM_PACKET packet;
    packet.flags = payload[1];
    packet.controllerNumber = getLe16(payload + 4);
    packet.sequence = getLe32(payload + 8);
    packet.passThrough64 = getLe64(payload + 12);
    packet.sampleRate = HAPTICS_SAMPLE_RATE;
    packet.frameCount = frameCount;
    packet.channels = 2;
    packet.bitsPerSample = 16;
    /* samples points into the received message, so it is valid only during the callback. */
    packet.samples = payload + headerSize;
    packet.byteLength = (uint32_t)frameCount * 4;
    zrListener()->hapticsPcm(&packet);
}

/* isfinite rejects NaN and infinities, which the two comparisons alone would let through. */
static bool inRange(float value, float low, float high)
{
    return isfinite(value) && value >= low && value <= high;
}

static void handleHapticsBands(const uint8_t* payload, int payloadLength)
{
    /* payloadLength + 2 counts the 2-byte type, so only a 72-byte payload passes. */
    if (zrListener()->hapticsRumble == NULL || payloadLength + 2 != HAPTICS_BANDS_MESSAGE_SIZE) {
        return;
    }
    if (payload[0] != HAPTICS_BANDS_VERSION || (payload[1] & 0xF0) != 0 ||
        getLe16(payload + 2) != HAPTICS_BANDS_HEADER_SIZE || getLe16(payload + 6) != 0 || getLe32(payload + 68) != 0) {
        return;
    }
    HAPTICS_BAND_SUMMARY summary;
    /* Two 20-byte bands, at offsets 24 and 44. A band's peak may not be below its own level. The
       first out-of-range value drops the whole message. */
    for (int band = 0; band < 2; band++) {
        const uint8_t* p = payload + 24 + band * 20;
        HAPTICS_BAND* out = &summary.bands[band];
        out->level = floatAt(p);
        out->peak = floatAt(p + 4);
        out->mixA = floatAt(p + 8);
        out->mixB = floatAt(p + 12);
        out->frequencyHz = floatAt(p + 16);
        if (!inRange(out->level, 0.0f, 1.0f) || !inRange(out->peak, out->level, 1.0f) ||
            !inRange(out->mixA, 0.0f, 1.0f) || !inRange(out->mixB, 0.0f, 1.0f) ||
            !inRange(out->frequencyHz, 0.0f, HAPTICS_MAX_FREQUENCY_HZ)) {
            return;
        }
    }
    /* The signed value sits at offset 64, after the two bands. Offsets 68 to 71 were already
       required to be zero. */
    summary.signedValue = floatAt(payload + 64);
    if (!inRange(summary.signedValue, -1.0f, 1.0f)) {
        return;
    }
    summary.flags = payload[1];
    summary.controllerNumber = getLe16(payload + 4);
    summary.sequence = getLe32(payload + 8);
    summary.passThrough64 = getLe64(payload + 12);
    summary.passThrough32 = getLe32(payload + 20);
    zrListener()->hapticsRumble(&summary);
}

/* ---- termination ------------------------------------------------------------- */

static int terminationError(const uint8_t* payload, int payloadLength)
{
    /* A payload under 4 bytes carries a little-endian 16-bit reason, or 0 if under 2 bytes. A
       longer one carries a big-endian 32-bit reason. The two content errors map to their own
       connection errors; any other reason is returned as is, except that a graceful one becomes 0
       or the early-termination error. */
    bool graceful;
    int error;
    if (payloadLength + 2 < 6) {
        uint16_t reason = payloadLength >= 2 ? getLe16(payload) : 0;
        Zr_Log("Server notified termination reason: 0x%04x\n", reason);
        graceful = reason == TERMINATION_GRACEFUL_SHORT;
        error = reason;
    }
    else {
        uint32_t reason = getBe32(payload);
        Zr_Log("Server notified termination reason: 0x%08x\n", reason);
        graceful = reason == TERMINATION_GRACEFUL;
        if (reason == TERMINATION_PROTECTED_CONTENT) {
            return CONN_ERROR_PROTECTED_CONTENT;
        }
        if (reason == TERMINATION_HOST_ENCODER) {
            return CONN_ERROR_HOST_ENCODER;
        }
        error = (int)reason;
    }
    if (graceful) {
        /* A graceful end before any video frame arrived is not one the user
           asked for. */
        return lastSeenFrameNumber() != 0 ? 0 : CONN_ERROR_UNEXPECTED_EARLY_TERMINATION;
    }
    return error;
}

/* ---- dispatch ---------------------------------------------------------------- */

bool handleHostControlMessage(const uint8_t* message, int messageLength)
{
    /* Returns false only for a termination message; every other message, known, unknown or
       malformed, keeps ControlRecv running. */
    if (messageLength < 2) {
        return true;
    }
    /* The 2-byte type is little-endian and is mapped to an index; the rest of the message is the
       payload. */
    int index = controlMessageIndex(getLe16(message));
    const uint8_t* payload = message + 2;
    int payloadLength = messageLength - 2;
    MESSAGE_READER reader = {payload, payloadLength, 0};

    switch (index) {
    case CMI_RUMBLE:
    case CMI_TRIGGER_RUMBLE:
    case CMI_MOTION_STATE:
    case CMI_CONTROLLER_LED:
    case CMI_ADAPTIVE_TRIGGERS: queueControllerMessage(index, &reader); break;
    case CMI_HDR_MODE: handleHdrMode(&reader); break;
    /* Both values are stored before the callback is queued, so the callback reads them at
       delivery. A short payload stores zeros. */
    case CMI_VALUE_NOTIFY:
        controlStreamState()->hostValue1 = readU32(&reader);
        controlStreamState()->hostValue2 = readU32(&reader);
        queueStateCallback(CMI_VALUE_NOTIFY);
        break;
    /* A selector of 0, or a payload too short to hold one, is handled like CMI_VALUE_NOTIFY on the
       8 bytes that follow. Any other selector is ignored. */
    case CMI_VALUE_SET: {
        uint32_t selector = readU32(&reader);
        if (payloadLength < 4 || selector == 0) {
            controlStreamState()->hostValue1 = readU32(&reader);
            controlStreamState()->hostValue2 = readU32(&reader);
            queueStateCallback(CMI_VALUE_NOTIFY);
        }
        break;
    }
    case CMI_CLIPBOARD:
        /* The payload is handed over with its length and no added terminator, so the listener must
           not treat it as a C string. */
        if (payloadLength >= 1 && zrListener()->hostClipboardData != NULL) {
            zrListener()->hostClipboardData((const char*)payload, payloadLength);
        }
        break;
    case CMI_CURSOR: handleCursor(payload, payloadLength); break;
    case CMI_HAPTICS_PCM: handleHapticsPcm(payload, payloadLength); break;
    case CMI_HAPTICS_BANDS: handleHapticsBands(payload, payloadLength); break;
    case CMI_TERMINATION: {
        int error = terminationError(payload, payloadLength);
        /* Reported before the peer goes: a send of another thread that fails
           on the dropped peer would otherwise report first and hide the
           host's reason. */
        connectionTerminatedAsync(error);
        /* The peer is dropped under the ENet lock, like every other ENet call, and returning false
           stops ControlRecv. */
        pthread_mutex_lock(&controlStreamState()->enetLock);
        if (controlStreamState()->peer != NULL) {
            enet_peer_disconnect_now(controlStreamState()->peer);
        }
        pthread_mutex_unlock(&controlStreamState()->enetLock);
        return false;
    }
    default:
        /* Unknown types and the messages a client never handles. */
        break;
    }
    return true;
}

/* ---- receive ----------------------------------------------------------------- */

/* A datagram that only says goodbye: the protocol header, then nothing but
   one DISCONNECT command and acknowledgements. A lone DISCONNECT is the
   common form; the host may bundle the acknowledgement of our last message
   with it, and that datagram must be held back just the same, or the
   DISCONNECT discards the host's last message before it is delivered. */
bool isDisconnectDatagram(const uint8_t* data, size_t length)
{
    /* The first 2 bytes are the big-endian ENet protocol header. A compressed datagram cannot be
       inspected, so it is never held back. */
    if (length < 2) {
        return false;
    }
    uint16_t header = getBe16(data);
    if (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) {
        return false;
    }
    /* When the sent-time flag is set, 2 more header bytes follow before the first command. */
    size_t position = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
    int disconnects = 0;
    while (position < length) {
        uint8_t command = data[position] & ENET_PROTOCOL_COMMAND_MASK;
        size_t size = enet_protocol_command_size(command);
        /* A size of 0 marks an unknown command. A command that runs past the datagram also
           disqualifies it, so only well-formed datagrams are held back. */
        if (size == 0 || length - position < size) {
            return false;
        }
        if (command == ENET_PROTOCOL_COMMAND_DISCONNECT) {
            disconnects++;
        }
        else if (command != ENET_PROTOCOL_COMMAND_ACKNOWLEDGE) {
            return false;
        }
        position += size;
    }
    /* Exactly one DISCONNECT is required. A datagram of acknowledgements alone, or one with two
       DISCONNECT commands, passes through. */
    return disconnects == 1;
}

/* Used as the ENet host's intercept hook. Returning 1 makes ENet treat the datagram as handled, so
   the DISCONNECT never reaches the peer and only the pending flag records it. */
int interceptHostDisconnect(ENetHost* host, ENetEvent* event)
{
    if (isDisconnectDatagram(host->receivedData, host->receivedDataLength)) {
        Zr_Log("ENet disconnect event pending\n");
        /* Any thread's service call may get here; ControlRecv reads it. */
        writeConnectionFlag(&controlStreamState()->disconnectPending, true);
        if (event != NULL) {
            event->type = ENET_EVENT_TYPE_NONE;
        }
        return 1;
    }
    return 0;
}

/* Handles one received packet; false when the message ended the
   connection. The packet is destroyed. */
static bool receiveControlPacket(ENetPacket* packet)
{
    /* Every path destroys the packet exactly once. A runt packet or a failed allocation is skipped
       rather than ending the connection. */
    int packetLength = (int)packet->dataLength;
    if (packetLength < 2) {
        Zr_Log("Discarding runt control packet: %d < %d\n", packetLength, 2);
        enet_packet_destroy(packet);
        return true;
    }
    if (!controlStreamState()->encrypted) {
        bool goOn = handleHostControlMessage(packet->data, packetLength);
        enet_packet_destroy(packet);
        return goOn;
    }

    /* The work buffer matches the packet size and holds the opened message that message points
       into. It is freed only after that message has been handled. */
    uint8_t* work = malloc((size_t)packetLength);
    if (work == NULL) {
        enet_packet_destroy(packet);
        return true;
    }
    const uint8_t* message;
    int messageLength;
    /* The final flag tells openControlPacket whether control encryption was negotiated. A packet
       that fails to open is dropped and ControlRecv goes on. */
    bool opened = openControlPacket(
        &controlStreamState()->receiveCipher, controlStreamState()->connection->streamConfig.remoteInputAesKey,
        (controlStreamState()->connection->streamEncryption & STREAM_ENCRYPTION_CONTROL) != 0, packet->data,
        packetLength, work, &message, &messageLength);
    if (opened) {
        /* Only an authenticated message may move the peer to a new
           address. */
        pthread_mutex_lock(&controlStreamState()->enetLock);
        if (controlStreamState()->peer != NULL) {
            enet_peer_confirm_address(controlStreamState()->peer, packet);
        }
        pthread_mutex_unlock(&controlStreamState()->enetLock);
    }
    enet_packet_destroy(packet);
    /* When opened is false, the short-circuit keeps message from being read. */
    bool goOn = !opened || handleHostControlMessage(message, messageLength);
    free(work);
    return goOn;
}

/* Milliseconds ControlRecv may wait for the socket before the peer's next
   timer falls due. Called with the ENet lock held. */
static uint32_t receiveWaitMs(void)
{
    /* Returns the time until the peer's next timeout, plus 1 ms, capped by the time left before a
       ping is due. A timeout already past (the unsigned difference wraps) gives 10 ms. For
       example, with pingInterval 500 and the last traffic 480 ms ago, the wait is at most 20 ms;
       at 500 ms or more it is 0. */
    ENetPeer* peer = controlStreamState()->peer;
    uint32_t now = controlStreamState()->enetHost->serviceTime;
    uint32_t wait = peer->nextTimeout - now + 1;
    if (peer->nextTimeout - now >= ENET_TIME_OVERFLOW) {
        wait = 10;
    }
    /* The idle time counts only once both a send and a receive have happened; before that the full
       ping interval is the cap. */
    if (peer->lastReceiveTime != 0 && peer->lastSendTime != 0) {
        uint32_t sinceReceive = ENET_TIME_DIFFERENCE(now, peer->lastReceiveTime);
        uint32_t sinceSend = ENET_TIME_DIFFERENCE(now, peer->lastSendTime);
        uint32_t idle = sinceReceive < sinceSend ? sinceReceive : sinceSend;
        if (idle >= peer->pingInterval) {
            wait = 0;
        }
        else if (peer->pingInterval - idle < wait) {
            wait = peer->pingInterval - idle;
        }
    }
    else if (peer->pingInterval < wait) {
        wait = peer->pingInterval;
    }
    return wait;
}

/* Hosts before generation 5 use the TCP transport and get no ENet receive thread. Otherwise the
   ENet lock is held only while servicing, never during the socket wait, so senders can use the
   peer meanwhile. */
void controlReceiveThread(void* context)
{
    PLT_THREAD* self = context;
    if (controlStreamState()->connection->hostVersion[0] < 5) {
        return;
    }

    while (!isThreadInterrupted(self)) {
        ENetEvent event;
        pthread_mutex_lock(&controlStreamState()->enetLock);
        /* A zero timeout only processes what has already arrived; the real wait happens without
           the lock below. */
        int result = serviceEnetHostInterruptible(controlStreamState()->enetHost, &event, 0);
        if (result == 0) {
            uint32_t wait = receiveWaitMs();
            pthread_mutex_unlock(&controlStreamState()->enetLock);
            /* disconnectPending is set by the intercept hook inside any thread's service call, so
               it is read through the connection-flag accessor. */
            if (!readConnectionFlag(&controlStreamState()->disconnectPending)) {
                uint32_t condition = ENET_SOCKET_WAIT_RECEIVE;
                enet_socket_wait(controlStreamState()->enetHost->socket, &condition, wait);
                continue;
            }

            /* A lone DISCONNECT was held back: give the host's earlier
               messages time to arrive, then let the disconnection through. */
            pthread_mutex_lock(&controlStreamState()->enetLock);
            /* The first pending wait keeps the hook. If 100 ms pass with nothing, the hook is
               removed and the loop repeats, so a repeated DISCONNECT reaches ENet and produces the
               disconnect event. If a further 1000 ms bring nothing, the thread gives up. */
            bool hookInstalled = controlStreamState()->enetHost->intercept != NULL;
            result = serviceEnetHostInterruptible(controlStreamState()->enetHost, &event,
                                                  hookInstalled ? PENDING_DISCONNECT_HOOK_WAIT_MS
                                                                : PENDING_DISCONNECT_FINAL_WAIT_MS);
            if (result == 0) {
                if (hookInstalled) {
                    controlStreamState()->enetHost->intercept = NULL;
                    pthread_mutex_unlock(&controlStreamState()->enetLock);
                    continue;
                }
                pthread_mutex_unlock(&controlStreamState()->enetLock);
                Zr_Log("Disconnect event timeout expired\n");
                connectionTerminatedAsync(-1);
                return;
            }
        }
        /* Every path that reaches here holds the ENet lock exactly once, whether from the first
           service call or from the pending-disconnect one. */
        pthread_mutex_unlock(&controlStreamState()->enetLock);

        if (result < 0) {
            int err = LastSocketFail();
            Zr_Log("Control stream connection failed: %d\n", err);
            connectionTerminatedAsync(err);
            return;
        }
        /* Any disconnect event ends the thread, including the one let through after the pending
           wait. */
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Zr_Log("Control stream received unexpected disconnect event\n");
            connectionTerminatedAsync(-1);
            return;
        }
        /* A packet whose message ended the connection stops the thread. The termination was
           already reported by handleHostControlMessage. */
        if (event.type == ENET_EVENT_TYPE_RECEIVE && !receiveControlPacket(event.packet)) {
            return;
        }
    }
}
