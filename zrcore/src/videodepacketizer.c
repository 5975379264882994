/* Depacketizer and decode-unit queue. */
#include "videodepacketizer.h"

#include "blockingqueue.h"
#include "hostdescription.h"
#include "pyrowave.h"
#include "pyrowaveframe.h"
#include "videocontrolreports.h"
#include "zrinternal.h"

#include <stdlib.h>
#include <string.h>

/* Frames in a row that may be dropped before an IDR frame is forced. */
#define CONSECUTIVE_DROP_LIMIT 120
/* A PyroWave frame must be whole this long after its first packet. */
#define PYROWAVE_FRAME_DEADLINE_US 100000

/* All of this is written by the receive thread, except the fields marked as written by the
   consumer thread. */
typedef struct _DEPACKETIZER_STATE {
    /* Fixed at initialisation. */
    bool isH264;
    bool isHevc;
    bool isPyroWave;
    bool keepHevcSei;
    bool directSubmit;
    bool rfiUnavailable;

    /* Frames numbered below nextFrameNumber are ignored. lastPacketInStream is a 24-bit stream
       packet index. */
    uint32_t nextFrameNumber;
    uint32_t lastPacketInStream;
    bool decodingFrame;
    int frameType;
    bool waitingForIdr; /* also written by the consumer thread */
    bool waitingForRfi;
    bool waitingForNextSuccessfulFrame;
    bool waitingForDecoderIdr; /* also written by the consumer thread */
    bool idrDecodedOnce;       /* written by the consumer thread */
    int consecutiveDrops;

    /* The buffers of the frame being built, in order. chainLength is the sum of their lengths and
       becomes the unit's fullLength. */
    PDECODE_BUFFER chainHead;
    PDECODE_BUFFER chainTail;
    int chainLength;

    uint64_t frameReceiveTimeUs;
    uint64_t firstFrameReceiveTimeUs;
    uint64_t presentationTimeUs;
    uint32_t rtpTimestamp;
    uint16_t frameHostProcessingLatency;
    uint16_t lastPayloadLength;
    int frameHeaderSkipped;

    bool receivedFirstFrame;

    PYROWAVE_REASSEMBLY pyroWave;
    PYROWAVE_DROP_LOG pyroWaveDropLog;
} DEPACKETIZER_STATE;

/* One static state means one video stream at a time, set up by depacketizerInit. */
static DEPACKETIZER_STATE state;
/* The connection's description, handed over by depacketizerInit. */
static const ZR_CONNECTION* connection;
static BLOCKING_QUEUE decodeUnitQueue;
static bool decodeUnitQueueReady;
/* The stack record of the direct-submit path, never freed. */
static PDECODE_UNIT directSubmitUnit;

/* The flags the consumer thread writes are single bytes read by the receive
   thread; they only need to become visible. */
static bool readFlag(const bool* flag)
{
    /* Relaxed atomics give visibility without ordering. No other data is handed over through these
       flags. */
    return __atomic_load_n(flag, __ATOMIC_RELAXED);
}
static void writeFlag(bool* flag, bool value)
{
    __atomic_store_n(flag, value, __ATOMIC_RELAXED);
}

/* ---- NAL units (H.264 and HEVC) ---------------------------------------- */

#define NAL_NONE (-1)

/* A 4-byte code needs 5 bytes left and a 3-byte code needs 4, so the NAL header byte after any
   code found is always inside length. */
static int startCodeLength(const uint8_t* data, int offset, int length)
{
    int left = length - offset;
    if (left >= 5 && data[offset] == 0 && data[offset + 1] == 0 && data[offset + 2] == 0 && data[offset + 3] == 1) {
        return 4;
    }
    if (left >= 4 && data[offset] == 0 && data[offset + 1] == 0 && data[offset + 2] == 1) {
        return 3;
    }
    return 0;
}

/* Type of the NAL unit whose start code is at offset, or NAL_NONE. */
static int nalTypeAt(const uint8_t* data, int offset, int length)
{
    int codeLength = startCodeLength(data, offset, length);
    if (codeLength == 0) {
        return NAL_NONE;
    }
    uint8_t header = data[offset + codeLength];
    /* The HEVC type is bits 1 to 6 of the first header byte; the H.264 type is its low 5 bits. */
    return state.isHevc ? (header >> 1) & 0x3F : header & 0x1F;
}

/* Steps over the start code at offset, if any, then to the next start code
   or the end. */
static int skipToNextStartCode(const uint8_t* data, int offset, int length)
{
    /* Example: at the code 00 00 01 of one unit, this returns the offset of the next 00 00 01 or
       00 00 00 01, or length when none follows. */
    offset += startCodeLength(data, offset, length);
    while (offset < length) {
        /* memchr jumps to each candidate zero byte, and only positions where a start code is found
           stop the scan. */
        const uint8_t* zero = memchr(data + offset, 0, (size_t)(length - offset));
        if (zero == NULL) {
            return length;
        }
        offset = (int)(zero - data);
        if (startCodeLength(data, offset, length) != 0) {
            return offset;
        }
        offset++;
    }
    return length;
}

static bool isAccessUnitDelimiter(int type)
{
    return type == (state.isHevc ? 35 : 9);
}
static bool isSei(int type)
{
    return type == (state.isHevc ? 39 : 6);
}
static bool isParameterSetStart(int type)
{
    return type == (state.isHevc ? 32 : 7);
}
static bool isPps(int type)
{
    return type == (state.isHevc ? 34 : 8);
}
static bool isKeyFrameSlice(int type)
{
    return state.isHevc ? type >= 16 && type <= 21 : type == 5;
}
static bool dropsSei(void)
{
    /* SEI units are kept only for HEVC streams whose decoder declared CAPABILITY_KEEP_HEVC_SEI. In
       every other case they are dropped. */
    return !(state.isHevc && state.keepHevcSei);
}

static int bufferTypeOf(const uint8_t* data, int length)
{
    /* Streams that are neither H.264 nor HEVC have no NAL units, so every buffer is picture data. */
    if (!(state.isH264 || state.isHevc)) {
        return BUFFER_TYPE_PICDATA;
    }
    int type = nalTypeAt(data, 0, length);
    if (state.isHevc) {
        switch (type) {
        case 32: return BUFFER_TYPE_VPS;
        case 33: return BUFFER_TYPE_SPS;
        case 34: return BUFFER_TYPE_PPS;
        default: return BUFFER_TYPE_PICDATA;
        }
    }
    switch (type) {
    case 7: return BUFFER_TYPE_SPS;
    case 8: return BUFFER_TYPE_PPS;
    default: return BUFFER_TYPE_PICDATA;
    }
}

/* ---- the frame chain --------------------------------------------------- */

static void freeBufferList(PDECODE_BUFFER buffer)
{
    while (buffer != NULL) {
        PDECODE_BUFFER next = buffer->next;
        free(buffer->allocation);
        buffer = next;
    }
}

static void linkBuffer(PDECODE_BUFFER buffer)
{
    buffer->next = NULL;
    if (state.chainTail != NULL) {
        state.chainTail->next = buffer;
    }
    else {
        state.chainHead = buffer;
    }
    state.chainTail = buffer;
    state.chainLength += buffer->length;
}

/* Appends bytes to the frame: over the packet's own block while the packet
   has not given its block away yet (and no copy is asked for), else as a
   copy. False when the copy cannot be allocated. */
static bool appendBuffer(uint8_t* data, int length, PVIDEO_QUEUE_ENTRY* entryRef, bool copy)
{
    PDECODE_BUFFER buffer;
    if (!copy && entryRef != NULL && *entryRef != NULL) {
        PVIDEO_QUEUE_ENTRY entry = *entryRef;
        void* block = entry->packet;
        /* The queue entry's own storage becomes the buffer record. The packet block becomes its
           allocation, which freeBufferList frees. */
        buffer = (PDECODE_BUFFER)(void*)entry;
        buffer->allocation = block;
        buffer->data = data;
        *entryRef = NULL;
    }
    else {
        /* The record and its bytes share one allocation, and allocation points at the record, so
           one free releases both. */
        buffer = malloc(sizeof(DECODE_BUFFER) + (size_t)length);
        if (buffer == NULL) {
            return false;
        }
        buffer->allocation = buffer;
        buffer->data = (uint8_t*)(buffer + 1);
        memcpy(buffer->data, data, (size_t)length);
    }
    buffer->length = length;
    buffer->bufferType = bufferTypeOf(buffer->data, length);
    linkBuffer(buffer);
    return true;
}

static bool chainHoldsKeyFrame(void)
{
    /* A chain counts as a key frame when it was marked IDR, or when it starts with a parameter set
       rather than picture data. */
    return state.chainHead != NULL &&
           (state.frameType == FRAME_TYPE_IDR || state.chainHead->bufferType != BUFFER_TYPE_PICDATA);
}

/* Picks the repair before freeing the chain. PyroWave clears every wait. Otherwise an IDR frame is
   needed when RFI is off, no IDR has been decoded yet, an IDR wait is already on, or the dropped
   frame held a key frame; in all other cases an RFI frame is awaited. */
static void dropFrameState(void)
{
    writeFlag(&state.waitingForDecoderIdr, false);

    if (state.isPyroWave) {
        writeFlag(&state.waitingForIdr, false);
        state.waitingForRfi = false;
        state.waitingForNextSuccessfulFrame = false;
        pyroWaveReset(&state.pyroWave);
    }
    else if (state.rfiUnavailable || !readFlag(&state.idrDecodedOnce) || readFlag(&state.waitingForIdr) ||
             chainHoldsKeyFrame()) {
        writeFlag(&state.waitingForIdr, true);
    }
    else {
        state.waitingForRfi = true;
    }

    /* Example: the 120th drop with no queued frame in between resets the count and asks for an IDR
       frame. queueDecodeUnit resets the count on every frame it hands on. */
    if (++state.consecutiveDrops == CONSECUTIVE_DROP_LIMIT) {
        Zr_Log("Reached consecutive drop limit\n");
        state.consecutiveDrops = 0;
        writeFlag(&state.waitingForIdr, true);
        videoControlReports()->requestIdrFrame();
    }

    freeBufferList(state.chainHead);
    state.chainHead = state.chainTail = NULL;
    state.chainLength = 0;
}

/* Gives the frame up and asks the host for what repairs the stream. */
static void abandonFrame(uint32_t frameIndex)
{
    /* Packets still arriving for this frame fall below nextFrameNumber and are ignored. */
    state.nextFrameNumber = frameIndex + 1;
    state.decodingFrame = false;
    dropFrameState();
    if (readFlag(&state.waitingForIdr)) {
        videoControlReports()->requestIdrFrame();
    }
    else {
        /* Invalidation covers the frames after the last completed one up to this frame. */
        videoControlReports()->queueReferenceInvalidation(frameIndex);
    }
}

/* ---- the decode-unit queue --------------------------------------------- */

static void freeDecodeUnit(PDECODE_UNIT unit)
{
    freeBufferList(unit->bufferList);
    /* The direct-submit unit lives on queueDecodeUnit's stack, so only its buffers are freed. */
    if (unit != directSubmitUnit) {
        free(unit);
    }
}

/* Completes every queued unit; the queue stays usable. */
static void completeUnitList(PBLOCKING_QUEUE_LINK link, int status)
{
    /* ZrCompleteDecodeUnit frees each unit, so next is read before the call. */
    while (link != NULL) {
        PBLOCKING_QUEUE_LINK next = link->flink;
        ZrCompleteDecodeUnit((PDECODE_UNIT)link->data, status);
        link = next;
    }
}

static void completeQueuedUnits(int status)
{
    completeUnitList(detachBlockingQueueItems(&decodeUnitQueue), status);
}

static void fillDecodeUnit(PDECODE_UNIT unit, uint32_t frameIndex)
{
    memset(unit, 0, sizeof(*unit));
    unit->frameNumber = (int)frameIndex;
    /* The unit is IDR when the chain starts with a parameter set or the frame was marked IDR, the
       same test as chainHoldsKeyFrame. */
    unit->frameType = (state.chainHead->bufferType != BUFFER_TYPE_PICDATA || state.frameType == FRAME_TYPE_IDR)
                          ? FRAME_TYPE_IDR
                          : FRAME_TYPE_PFRAME;
    unit->frameHostProcessingLatency = state.frameHostProcessingLatency;
    unit->receiveTimeUs = state.frameReceiveTimeUs;
    unit->enqueueTimeUs = (uint64_t)ZrGetMicroseconds();
    unit->presentationTimeUs = state.presentationTimeUs;
    unit->rtpTimestamp = state.rtpTimestamp;
    unit->fullLength = state.chainLength;
    unit->bufferList = state.chainHead;
    unit->hdrActive = ZrIsHostHdrModeEnabled();
    if (state.isPyroWave) {
        /* hdrMode 1 or 2 selects Rec. 2020; any other value selects Rec. 709. */
        unit->colorspace = (connection->streamConfig.hdrMode == 1 || connection->streamConfig.hdrMode == 2)
                               ? COLORSPACE_REC_2020
                               : COLORSPACE_REC_709;
        /* For PyroWave the chain head is the buffer linked by processPyroWavePayload, so it is
           read back as the frame record that holds the metadata. */
        const PYROWAVE_FRAME_BUFFER* frame = (const PYROWAVE_FRAME_BUFFER*)(const void*)state.chainHead;
        unit->pyroWaveFrame = frame->metadata;
        unit->pyroWaveFrameInfo = frame->metadataLength;
    }
    else {
        unit->colorspace = unit->hdrActive ? COLORSPACE_REC_2020 : (uint8_t)connection->streamConfig.colorSpace;
    }
}

static void queueDecodeUnit(uint32_t frameIndex, bool ltrWanted)
{
    /* A frame whose packets gave no bytes, for instance only headers and dropped units, yields no
       unit. */
    if (state.chainHead == NULL) {
        return;
    }

    DECODE_UNIT localUnit;
    /* Direct submit uses a stack unit that never outlives this call. Queued units are allocated
       and freed by ZrCompleteDecodeUnit. */
    PDECODE_UNIT unit = state.directSubmit ? &localUnit : malloc(sizeof(DECODE_UNIT));
    if (unit == NULL) {
        /* Without a unit the frame is lost like any other. */
        Zr_Log("Video decode unit allocation failed (frame %u)\n", frameIndex);
        dropFrameState();
        videoControlReports()->requestIdrFrame();
        return;
    }
    fillDecodeUnit(unit, frameIndex);
    if (unit->frameType == FRAME_TYPE_IDR) {
        state.receivedFirstFrame = true;
    }
    /* The chain now belongs to the unit. The state starts the next frame empty. */
    state.chainHead = state.chainTail = NULL;
    state.chainLength = 0;

    if (state.directSubmit) {
        directSubmitUnit = unit;
        ZrScanDecodeUnitSei(unit);
        /* The decoder's status goes straight into ZrCompleteDecodeUnit, so a
           DECODE_STATUS_NEED_IDR answer sets the IDR waits before the next packet is handled. */
        ZrCompleteDecodeUnit(unit, connection->decoderCallbacks.submitDecodeUnit(unit));
        directSubmitUnit = NULL;
    }
    else {
        int result =
            decodeUnitQueueReady ? offerQueueItem(&decodeUnitQueue, unit, &unit->queueLink) : QUEUE_INTERRUPTED;
        /* The overflowing frame's chain is put back so dropFrameState frees it, and the IDR wait
           is set first so the drop keeps it. Every queued unit is then freed without completion,
           and an IDR frame is asked for to restart the stream. */
        if (result == QUEUE_FULL) {
            Zr_Log("Video decode unit queue overflow\n");
            state.chainHead = unit->bufferList;
            state.chainTail = NULL;
            writeFlag(&state.waitingForIdr, true);
            dropFrameState();
            free(unit);
            PBLOCKING_QUEUE_LINK link = detachBlockingQueueItems(&decodeUnitQueue);
            while (link != NULL) {
                PBLOCKING_QUEUE_LINK next = link->flink;
                freeDecodeUnit((PDECODE_UNIT)link->data);
                link = next;
            }
            videoControlReports()->requestIdrFrame();
            return;
        }
        /* QUEUE_INTERRUPTED, including a queue that was never made, frees the unit and ends the
           call before the completion report. */
        if (result != QUEUE_OK) {
            /* The stream is stopping (or its queue could not be made):
               nobody will take the unit. */
            freeDecodeUnit(unit);
            return;
        }
    }

    videoControlReports()->noteFrameCompleted(frameIndex);
    /* An LTR acknowledgement goes out only when bit 0 of the extra flags asked for it, the host
       passes isDuduveriHost and RFI is enabled. */
    if (ltrWanted && isDuduveriHost(connection) && isReferenceFrameInvalidationEnabled(connection)) {
        videoControlReports()->queueLtrFrameAcknowledgement(frameIndex);
    }
    /* Reached only for a frame that was handed on, which ends a run of drops. */
    state.consecutiveDrops = 0;
}

/* ---- per-frame header ---------------------------------------------------- */

static int frameHeaderLength(uint8_t headerType)
{
    /* The header length depends on the host version and, on newer hosts, on the first header byte.
       Example: host 7.1.446 with a first byte of 1 gives 8, with any other byte 41. Hosts below
       version 5 send no header. */
    if (hostVersionAtLeast(connection, 7, 1, 450)) {
        return headerType == 1 ? 8 : 44;
    }
    if (hostVersionAtLeast(connection, 7, 1, 446)) {
        return headerType == 1 ? 8 : 41;
    }
    if (hostVersionAtLeast(connection, 7, 1, 415)) {
        return headerType == 1 ? 8 : 24;
    }
    if (hostVersionAtLeast(connection, 7, 1, 350)) {
        return 8;
    }
    if (hostVersionAtLeast(connection, 7, 1, 320)) {
        return 12;
    }
    if (connection->hostVersion[0] >= 5) {
        return 8;
    }
    return 0;
}

static void handleFrameType(uint8_t frameType, uint32_t frameIndex)
{
    /* Types 1 and 0x68 change nothing. Type 2 on a stream that is neither H.264 nor HEVC marks the
       frame IDR and ends the IDR wait, then, like 4 and 5, ends any RFI wait. */
    switch (frameType) {
    case 1:
    case 0x68: return;
    case 2:
        if (!(state.isH264 || state.isHevc)) {
            writeFlag(&state.waitingForIdr, false);
            state.waitingForNextSuccessfulFrame = false;
            state.frameType = FRAME_TYPE_IDR;
        }
        /* fall through */
    case 4:
    case 5:
        if (state.waitingForRfi) {
            Zr_Log("Next post-invalidation frame is: %d (%s-frame)\n", frameIndex, frameType == 5 ? "P" : "I");
            state.waitingForRfi = false;
            state.waitingForNextSuccessfulFrame = false;
        }
        return;
    default: Zr_Log("Unrecognized frame type: %d", frameType); return;
    }
}

/* Reads the header at the start of a frame's first payload and returns how
   many bytes it takes. */
static int readFrameHeader(const uint8_t* data, int length, uint32_t frameIndex)
{
    /* The host processing latency sits little-endian in bytes 1 and 2. */
    if (isDuduveriHost(connection) && length > 2) {
        state.frameHostProcessingLatency = getLe16(data + 1);
    }
    if (hostVersionAtLeast(connection, 7, 1, 350) && length >= 4) {
        handleFrameType(data[3], frameIndex);
    }
    else if (state.waitingForRfi) {
        /* Hosts before 7.1.350 send no frame type, so an RFI wait becomes an invalidation up to
           the previous frame and ends at once. */
        videoControlReports()->queueReferenceInvalidation(frameIndex - 1);
        state.waitingForRfi = false;
        state.waitingForNextSuccessfulFrame = false;
    }
    if (!(state.isH264 || state.isHevc) && length > 5) {
        /* For streams that are neither H.264 nor HEVC, bytes 4 and 5 give the payload length of
           the frame's last packet, used at 1327. */
        state.lastPayloadLength = getLe16(data + 4);
    }
    int headerLength = frameHeaderLength(data[0]);
    /* A header longer than the data is not skipped; 0 is returned. */
    return headerLength <= length ? headerLength : 0;
}

/* ---- parameter sets ------------------------------------------------------ */

/* Splits a key frame's first packet: parameter sets become copied buffers of
   their own, the key-frame slice and everything after it one buffer over
   the packet. */
static bool splitParameterSets(uint8_t* data, int offset, int length, PVIDEO_QUEUE_ENTRY* entryRef)
{
    while (offset < length) {
        if (startCodeLength(data, offset, length) == 0) {
            offset = skipToNextStartCode(data, offset, length);
            continue;
        }
        int type = nalTypeAt(data, offset, length);
        if (isAccessUnitDelimiter(type) || (isSei(type) && dropsSei())) {
            offset = skipToNextStartCode(data, offset, length);
            continue;
        }
        if (isKeyFrameSlice(type)) {
            state.frameType = FRAME_TYPE_IDR;
            writeFlag(&state.waitingForIdr, false);
            state.waitingForRfi = false;
            state.waitingForNextSuccessfulFrame = false;
            /* The key-frame slice and everything after it take over the packet block, which ends
               the split. */
            return appendBuffer(data + offset, length - offset, entryRef, false);
        }
        int end = skipToNextStartCode(data, offset, length);
        /* Parameter sets are copied because the packet block is kept for the slice. */
        if (!appendBuffer(data + offset, end - offset, entryRef, true)) {
            return false;
        }
        offset = end;
    }
    return true;
}

/* The bitstream of a frame's first H.264 or HEVC packet. */
static bool appendFirstAnnexBPacket(uint8_t* data, int offset, int length, PVIDEO_QUEUE_ENTRY* entryRef)
{
    int type = nalTypeAt(data, offset, length);
    if (isParameterSetStart(type)) {
        return splitParameterSets(data, offset, length, entryRef);
    }
    /* When kept SEI units come before a parameter set, the split path is used, so the SEI units
       become copied buffers in front of the parameter sets. */
    if (!dropsSei()) {
        int past = offset;
        while (isSei(nalTypeAt(data, past, length))) {
            past = skipToNextStartCode(data, past, length);
        }
        if (isParameterSetStart(nalTypeAt(data, past, length))) {
            return splitParameterSets(data, offset, length, entryRef);
        }
    }
    /* A first packet that starts with a PPS and no parameter set before it loses that PPS. */
    if (isPps(type)) {
        offset = skipToNextStartCode(data, offset, length);
    }
    if (offset >= length) {
        return true;
    }
    return appendBuffer(data + offset, length - offset, entryRef, false);
}

/* ---- packets ------------------------------------------------------------- */

static bool isBefore24(uint32_t a, uint32_t b)
{
    /* Compares 24-bit indices across wrap. Example: a = 0xFFFFFE, b = 0x000001 gives 0xFFFFFD,
       which is at least 0x800000, so a comes before b. */
    return ((a - b) & 0xFFFFFF) >= 0x800000;
}

static void logFrameDrops(uint32_t frameIndex)
{
    /* Example: nextFrameNumber 10 and frame 13 give 3 missing frames, 10 to 12. */
    uint32_t missing = frameIndex - state.nextFrameNumber;
    if (missing == 1) {
        Zr_Log("Network dropped 1 frame (frame %d)\n", frameIndex - 1);
    }
    else {
        Zr_Log("Network dropped %d frames (frames %d to %d)\n", missing, state.nextFrameNumber, frameIndex - 1);
    }
}

static void processPyroWavePayload(const uint8_t* data, int length, uint64_t receiveTimeUs, uint32_t frameIndex)
{
    /* A frame must be whole 100 ms after its first packet arrived. */
    int result = pyroWaveFeed(&state.pyroWave, data, (size_t)length, receiveTimeUs,
                              state.frameReceiveTimeUs + PYROWAVE_FRAME_DEADLINE_US);
    /* Frame numbers move past the dropped frame, so its late packets are ignored. */
    if (result == PYROWAVE_OLDER_FRAME || result < 0) {
        pyroWaveLogDrop(&state.pyroWaveDropLog, &state.pyroWave, result, frameIndex, receiveTimeUs);
        state.nextFrameNumber = frameIndex + 1;
        state.decodingFrame = false;
        dropFrameState();
        return;
    }
    if (state.pyroWave.dataBlockCount == 0 || !pyroWaveFrameReady(&state.pyroWave)) {
        return;
    }

    state.nextFrameNumber = frameIndex + 1;
    state.decodingFrame = false;
    PYROWAVE_HDR_RULES rules = {
        .dynamicHdrFormat = connection->dynamicHdrFormat,
        .hdrMode = connection->streamConfig.hdrMode,
        .formatAllowed =
            isDynamicHdrFormatAllowed((uint32_t)connection->dynamicHdrFormat, connection->streamConfig.hdrMode),
    };
    PYROWAVE_FRAME_BUFFER* frame = NULL;
    uint16_t latency = 0;
    result = pyroWaveAssembleFrame(&state.pyroWave, &rules, &frame, &latency);
    if (result != 0) {
        pyroWaveLogDrop(&state.pyroWaveDropLog, &state.pyroWave, result, frameIndex, receiveTimeUs);
        dropFrameState();
        return;
    }
    state.frameHostProcessingLatency = latency;
    /* Each assembled PyroWave frame is queued as an IDR frame and ends every wait. The reassembly
       is reset only after the frame's buffer has been linked. */
    linkBuffer(&frame->buffer);
    pyroWaveReset(&state.pyroWave);
    writeFlag(&state.waitingForIdr, false);
    state.waitingForRfi = false;
    state.waitingForNextSuccessfulFrame = false;
    state.frameType = FRAME_TYPE_IDR;
    queueDecodeUnit(frameIndex, false);
}

void processVideoPayload(uint8_t* payload, int length, uint64_t receiveTimeUs, uint64_t presentationTimeUs,
                         uint32_t rtpTimestamp, PVIDEO_QUEUE_ENTRY* entryRef)
{
    if (length < VIDEO_PACKET_HEADER_SIZE) {
        return;
    }
    /* The 24-bit stream packet index sits in the upper three bytes of this field. */
    uint32_t streamPacketIndex = getLe32(payload + VPH_STREAM_PACKET_INDEX) >> 8;
    uint32_t frameIndex = getLe32(payload + VPH_FRAME_INDEX);
    uint8_t flags = payload[VPH_FLAGS];
    uint8_t extraFlags = payload[VPH_EXTRA_FLAGS];
    /* The FEC block is in bits 4 and 5; the frame's last block is in bits 6 and 7. */
    int block = (payload[VPH_MULTI_FEC_BLOCKS] >> 4) & 0x3;
    int lastBlock = (payload[VPH_MULTI_FEC_BLOCKS] >> 6) & 0x3;
    bool firstPacket = (flags & VIDEO_PACKET_SOF) && !(flags & VIDEO_PACKET_INVALID_FLAGS) && block == 0;
    bool lastPacket = (flags & VIDEO_PACKET_EOF) && block == lastBlock;
    uint8_t* data = payload + VIDEO_PACKET_HEADER_SIZE;
    int dataLength = length - VIDEO_PACKET_HEADER_SIZE;
    int offset = 0;

    /* The signed difference handles wrap. Frames already passed, including frame 0 after init set
       nextFrameNumber to 1, are ignored. */
    if ((int32_t)(frameIndex - state.nextFrameNumber) < 0) {
        return;
    }

    if (state.isPyroWave) {
        /* A packet of another frame while one is being assembled means the current frame can never
           be completed. For PyroWave, firstPacket then means that no frame is in progress,
           whatever the flags say. */
        if (state.decodingFrame && frameIndex != state.nextFrameNumber) {
            pyroWaveLogDrop(&state.pyroWaveDropLog, &state.pyroWave, PYROWAVE_ASSEMBLY_INCOMPLETE,
                            state.nextFrameNumber, receiveTimeUs);
            state.decodingFrame = false;
            state.nextFrameNumber++;
            dropFrameState();
        }
        firstPacket = !state.decodingFrame;
    }
    else {
        /* Starting from lastPacketInStream 0xFFFFFF, the first expected index is 0. An older
           packet, or a non-SOF packet that does not follow the previous one, abandons the frame;
           an SOF packet may skip ahead. */
        uint32_t expected = (state.lastPacketInStream + 1) & 0xFFFFFF;
        if (isBefore24(streamPacketIndex, expected) || (!(flags & VIDEO_PACKET_SOF) && streamPacketIndex != expected)) {
            Zr_Log("Depacketizer detected corrupt frame: %d", frameIndex);
            abandonFrame(frameIndex);
            return;
        }
    }

    if (firstPacket) {
        /* A gap before this frame means frames were lost. waitingForNextSuccessfulFrame makes 1362
           ask for an IDR frame if this frame must be dropped too. */
        if ((int32_t)(frameIndex - state.nextFrameNumber) > 0) {
            logFrameDrops(frameIndex);
            state.waitingForNextSuccessfulFrame = true;
            state.nextFrameNumber = frameIndex;
            dropFrameState();
        }
        state.frameType = FRAME_TYPE_PFRAME;
        state.decodingFrame = true;
        state.frameReceiveTimeUs = receiveTimeUs;
        if (state.firstFrameReceiveTimeUs == 0) {
            state.firstFrameReceiveTimeUs = receiveTimeUs;
        }
        state.presentationTimeUs = presentationTimeUs;
        /* Without a host time, the time is relative to the first frame. Example: the first frame
           at 1,000,000 µs and this frame at 1,016,000 µs give 16,000. */
        if (presentationTimeUs == 0 && frameIndex != 0) {
            state.presentationTimeUs = receiveTimeUs - state.firstFrameReceiveTimeUs;
        }
        state.rtpTimestamp = rtpTimestamp;
        state.frameHeaderSkipped = 0;

        if (!state.isPyroWave && dataLength > 0) {
            state.frameHeaderSkipped = readFrameHeader(data, dataLength, frameIndex);
            offset = state.frameHeaderSkipped;
        }
        if (state.isH264 || state.isHevc) {
            /* Leading bytes before the first start code are skipped, then one access unit
               delimiter, then any SEI units that are dropped. */
            if (startCodeLength(data, offset, dataLength) == 0) {
                offset = skipToNextStartCode(data, offset, dataLength);
            }
            if (isAccessUnitDelimiter(nalTypeAt(data, offset, dataLength))) {
                offset = skipToNextStartCode(data, offset, dataLength);
            }
            if (dropsSei()) {
                while (isSei(nalTypeAt(data, offset, dataLength))) {
                    offset = skipToNextStartCode(data, offset, dataLength);
                }
            }
        }
    }

    /* Updated only for packets that passed the sequence check, so the next check runs against the
       latest accepted packet. */
    state.lastPacketInStream = streamPacketIndex;

    if (state.isPyroWave) {
        processPyroWavePayload(data, dataLength, receiveTimeUs, frameIndex);
        return;
    }

    bool appended = true;
    if ((state.isH264 || state.isHevc) && firstPacket) {
        appended = appendFirstAnnexBPacket(data, offset, dataLength, entryRef);
    }
    else if (!(state.isH264 || state.isHevc) && lastPacket) {
        /* The header counts in lastPayloadLength only when the last packet is also the first.
           Example: a header of 8 and a last length of 108 take 100 bytes from offset, and the rest
           of the packet is ignored. */
        int header = firstPacket ? state.frameHeaderSkipped : 0;
        int last = state.lastPayloadLength;
        int left = dataLength - offset;
        if (header < last && last - header <= left) {
            appended = appendBuffer(data + offset, last - header, entryRef, false);
        }
        else {
            if (header < last) {
                Zr_Log("Invalid last payload length for packet size on frame %u: %u > %u", frameIndex, last - header,
                       left);
            }
            else {
                Zr_Log("Invalid last payload length for header on frame %u: %u <= %u", frameIndex, last, header);
            }
            abandonFrame(frameIndex);
            return;
        }
    }
    else if (dataLength > offset) {
        appended = appendBuffer(data + offset, dataLength - offset, entryRef, false);
    }
    if (!appended) {
        /* A frame missing a piece would only corrupt the picture. */
        Zr_Log("Video buffer allocation failed (frame %u)\n", frameIndex);
        abandonFrame(frameIndex);
        return;
    }

    /* Only a frame's last packet decides its fate. */
    if (!lastPacket) {
        return;
    }
    state.nextFrameNumber = frameIndex + 1;
    state.decodingFrame = false;
    if (readFlag(&state.waitingForIdr)) {
        Zr_Log("Waiting for IDR frame\n");
        /* An IDR frame is asked for here only when frames were lost just before this one.
           Otherwise the earlier request stands. */
        if (state.waitingForNextSuccessfulFrame) {
            videoControlReports()->requestIdrFrame();
        }
        state.waitingForNextSuccessfulFrame = false;
        dropFrameState();
    }
    else if (state.waitingForRfi) {
        Zr_Log("Waiting for RFI frame\n");
        videoControlReports()->queueReferenceInvalidation(frameIndex);
        state.waitingForNextSuccessfulFrame = false;
        dropFrameState();
    }
    else if (readFlag(&state.waitingForDecoderIdr)) {
        /* While the decoder awaits an IDR frame, only a frame marked IDR is passed on; every other
           frame is dropped. */
        if (state.chainHead != NULL && state.frameType == FRAME_TYPE_IDR) {
            writeFlag(&state.waitingForDecoderIdr, false);
            queueDecodeUnit(frameIndex, extraFlags & 1);
        }
        else {
            dropFrameState();
        }
    }
    else {
        queueDecodeUnit(frameIndex, extraFlags & 1);
    }
}

void notifyFrameLoss(uint32_t frameIndex, bool speculative)
{
    /* The frame in progress is dropped first, so the waits below reflect that drop. PyroWave and
       IDR waits send no invalidation. */
    dropFrameState();
    if (state.isPyroWave || readFlag(&state.waitingForIdr)) {
        return;
    }
    if (speculative) {
        Zr_Log("Sending speculative RFI request for predicted loss of frame %d\n", frameIndex);
    }
    else {
        Zr_Log("Sending RFI request for unrecoverable frame %d\n", frameIndex);
    }
    state.nextFrameNumber = frameIndex + 1;
    videoControlReports()->queueReferenceInvalidation(frameIndex);
}

/* ---- lifecycle ------------------------------------------------------------- */

void depacketizerInit(const ZR_CONNECTION* description)
{
    /* waitingForIdr starts true, so the stream starts at a key frame. nextFrameNumber 1 ignores
       frame 0. */
    memset(&state, 0, sizeof(state));
    connection = description;
    state.isH264 = (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_H264) != 0;
    state.isHevc = (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_H265) != 0;
    state.isPyroWave = connection->chosenVideoFormat == VIDEO_FORMAT_PYROWAVE;
    state.keepHevcSei = (connection->decoderCallbacks.capabilities & CAPABILITY_KEEP_HEVC_SEI) != 0;
    state.directSubmit = !state.isPyroWave && (connection->decoderCallbacks.capabilities & CAPABILITY_DIRECT_SUBMIT);
    state.rfiUnavailable = !state.isPyroWave && !isReferenceFrameInvalidationEnabled(connection);
    state.nextFrameNumber = 1;
    state.lastPacketInStream = 0xFFFFFF;
    state.waitingForIdr = true;
    pyroWaveInit(&state.pyroWave);

    /* A second init first completes and frees whatever the old queue still held. */
    if (decodeUnitQueueReady) {
        depacketizerCleanup();
    }
    /* If the queue cannot be made, it stays not ready: queued frames are freed at 1035, and
       waiters get false at once. */
    decodeUnitQueueReady = initializeBlockingQueue(&decodeUnitQueue, DECODE_UNIT_QUEUE_BOUND) == 0;
}

void depacketizerShutdownQueue(void)
{
    if (decodeUnitQueueReady) {
        shutdownBlockingQueue(&decodeUnitQueue);
    }
}

void depacketizerCleanup(void)
{
    if (decodeUnitQueueReady) {
        decodeUnitQueueReady = false;
        /* Units left in the queue are completed as not decoded, so their buffers are freed. */
        completeUnitList(destroyBlockingQueue(&decodeUnitQueue), DECODE_STATUS_NOT_DECODED);
    }
    freeBufferList(state.chainHead);
    state.chainHead = state.chainTail = NULL;
    state.chainLength = 0;
    pyroWaveReset(&state.pyroWave);
}

bool depacketizerWaitForUnit(PDECODE_UNIT* unit)
{
    void* data = NULL;
    *unit = NULL;
    if (!decodeUnitQueueReady || waitForQueueElement(&decodeUnitQueue, &data) != QUEUE_OK) {
        return false;
    }
    *unit = data;
    return true;
}

bool depacketizerReceivedFirstFrame(void)
{
    return state.receivedFirstFrame;
}

/* ---- public decode-unit operations --------------------------------------- */

bool ZrWaitForDecodeUnit(PDECODE_UNIT* decodeUnit)
{
    return depacketizerWaitForUnit(decodeUnit);
}

bool ZrPollForDecodeUnit(PDECODE_UNIT* decodeUnit)
{
    void* data = NULL;
    *decodeUnit = NULL;
    if (!decodeUnitQueueReady || pollQueueElement(&decodeUnitQueue, &data) != QUEUE_OK) {
        return false;
    }
    *decodeUnit = data;
    return true;
}

void ZrWakeDecodeUnitWaiters(void)
{
    if (decodeUnitQueueReady) {
        wakeBlockingQueue(&decodeUnitQueue);
    }
}

void ZrScanDecodeUnitSei(PDECODE_UNIT decodeUnit)
{
    /* The SEI units kept in front of an HEVC key frame are read by the
       decoder itself; the core has nothing to take from them or to change,
       so the unit passes as it is. */
    (void)decodeUnit;
}

void ZrCompleteDecodeUnit(PDECODE_UNIT decodeUnit, int status)
{
    if (decodeUnit == NULL) {
        return;
    }
    /* Queued units are completed as not decoded, so the decoder gets no frame that depends on a
       broken one. Their NOT_DECODED status cannot bring the call back here. waitingForDecoderIdr
       then lets only a key frame through at 1375. */
    if (status == DECODE_STATUS_NEED_IDR) {
        Zr_Log("Requesting IDR frame on behalf of DR\n");
        writeFlag(&state.waitingForIdr, true);
        if (decodeUnitQueueReady) {
            completeQueuedUnits(DECODE_STATUS_NOT_DECODED);
        }
        writeFlag(&state.waitingForDecoderIdr, true);
        videoControlReports()->requestIdrFrame();
    }
    else if (status == DECODE_STATUS_OK && decodeUnit->frameType == FRAME_TYPE_IDR) {
        /* Once an IDR frame has been decoded, dropFrameState may choose RFI instead of IDR. */
        writeFlag(&state.idrDecodedOnce, true);
    }
    freeDecodeUnit(decodeUnit);
}
