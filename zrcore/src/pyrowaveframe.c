/* PyroWave frame hand-off: metadata checks and the layout of a complete frame
   in its decode buffer. */
#include "pyrowaveframe.h"

#include "byteorder.h"
#include <stdlib.h>
#include <string.h>

/* One dynamic HDR entry type, with the bytes its value must begin with (the first prefixLength of
   prefix) and the shortest value length accepted. */
typedef struct _DYNAMIC_HDR_KIND {
    uint16_t type;
    uint8_t prefixLength;
    uint8_t minimumLength;
    uint8_t prefix[6];
} DYNAMIC_HDR_KIND;

static const DYNAMIC_HDR_KIND dynamicHdrKinds[] = {
    {PYROWAVE_META_HDR10PLUS, 6, 8, {0xB5, 0x00, 0x3C, 0x00, 0x01, 0x04}},
    {PYROWAVE_META_T35_HDR, 5, 7, {0x26, 0x00, 0x04, 0x00, 0x05}},
    {PYROWAVE_META_SHORT_HDR, 2, 3, {0x7C, 0x01}},
};

/* The entry type the negotiated dynamic HDR format puts in every frame, or 0. */
static uint16_t expectedDynamicHdrType(int dynamicHdrFormat)
{
    /* Formats 2 and 3 share one type, as do 4 and 5; any other value, 0 included, expects no
       dynamic HDR entry. */
    switch (dynamicHdrFormat) {
    case 1: return PYROWAVE_META_HDR10PLUS;
    case 2:
    case 3: return PYROWAVE_META_T35_HDR;
    case 4:
    case 5: return PYROWAVE_META_SHORT_HDR;
    default: return 0;
    }
}

/* Linear search; a type not in the table gives NULL, so the caller handles it with the other entry
   kinds. */
static const DYNAMIC_HDR_KIND* dynamicHdrKind(uint16_t type)
{
    for (size_t i = 0; i < sizeof(dynamicHdrKinds) / sizeof(dynamicHdrKinds[0]); i++) {
        if (dynamicHdrKinds[i].type == type) {
            return &dynamicHdrKinds[i];
        }
    }
    return NULL;
}

static bool hasFlags(uint16_t flags, uint16_t wanted)
{
    /* True only when every bit of wanted is set in flags. */
    return (flags & wanted) == wanted;
}

bool pyroWaveValidateMetadata(const uint8_t* metadata, size_t length, uint16_t metadataFlags,
                              const PYROWAVE_HDR_RULES* rules, uint16_t* hostLatency)
{
    if (rules == NULL || !rules->formatAllowed || (metadata == NULL && length != 0)) {
        return false;
    }
    uint16_t expectedType = expectedDynamicHdrType(rules->dynamicHdrFormat);
    /* The HLG companion entry is demanded only alongside an expected dynamic HDR entry and with
       hdrMode 2. */
    bool companionExpected = expectedType != 0 && rules->hdrMode == 2;
    bool seenDynamicHdr = false;
    bool seenCompanion = false;
    uint16_t latency = 0;
    const uint16_t markedRequired = PYROWAVE_METADATA_PRESENT | PYROWAVE_METADATA_REQUIRED;

    size_t offset = 0;
    /* Each entry is an 8-byte big-endian header (type, flags, value length) followed by its value,
       and any entry running past length fails the whole block. Example: with length 12, one
       latency entry ends at offset 10, and the 2 bytes left are fewer than a header, so validation
       fails. */
    while (offset < length) {
        if (length - offset < PYROWAVE_META_ENTRY_HEADER_SIZE) {
            return false;
        }
        const uint8_t* entry = metadata + offset;
        uint16_t type = getBe16(entry);
        uint16_t entryFlags = getBe16(entry + 2);
        uint32_t valueLength = getBe32(entry + 4);
        offset += PYROWAVE_META_ENTRY_HEADER_SIZE;
        /* Compared with the bytes remaining rather than with offset + valueLength, so a large
           32-bit length cannot wrap the sum. */
        if (valueLength > length - offset) {
            return false;
        }
        /* Flags above 15, or carrying both 0x4 and REQUIRED, reject the block whatever the entry
           type. */
        if (entryFlags > PYROWAVE_METADATA_FLAGS_MAX ||
            hasFlags(entryFlags, PYROWAVE_METADATA_FLAG_4 | PYROWAVE_METADATA_REQUIRED)) {
            return false;
        }
        const uint8_t* value = metadata + offset;
        offset += valueLength;

        const DYNAMIC_HDR_KIND* kind = dynamicHdrKind(type);
        if (kind != NULL) {
            /* A known dynamic HDR type must be the negotiated one, appear once, be marked present
               and required, and begin with its prefix; every minimumLength is at least its
               prefixLength, so memcmp stays inside the value. */
            if (type != expectedType || seenDynamicHdr || !hasFlags(entryFlags, markedRequired) ||
                valueLength < kind->minimumLength || memcmp(value, kind->prefix, kind->prefixLength) != 0) {
                return false;
            }
            seenDynamicHdr = true;
        }
        else if (type == PYROWAVE_META_HLG_COMPANION) {
            if (!companionExpected || seenCompanion || !hasFlags(entryFlags, markedRequired) || valueLength != 2 ||
                getBe16(value) == 0) {
                return false;
            }
            seenCompanion = true;
        }
        else if (type == PYROWAVE_META_HOST_LATENCY) {
            if (valueLength != 2) {
                return false;
            }
            /* A repeated latency entry is accepted, and the last one wins. */
            latency = getBe16(value);
        }
        else if ((metadataFlags & PYROWAVE_METADATA_REQUIRED) != 0 || (entryFlags & PYROWAVE_METADATA_REQUIRED) != 0) {
            /* An entry this client does not know, that the frame cannot be
               shown without. */
            return false;
        }
    }

    /* A missing expected entry fails the block even when every entry that was present was well
       formed. */
    if ((expectedType != 0 && !seenDynamicHdr) || (companionExpected && !seenCompanion)) {
        return false;
    }
    /* hostLatency is written only on success. */
    if (hostLatency != NULL) {
        *hostLatency = latency;
    }
    return true;
}

/* Copies the part of every block that lies in [start, start + count) of the
   frame stream to destination; returns the bytes copied. */
static uint64_t copyStreamRange(const PYROWAVE_REASSEMBLY* r, uint64_t start, uint64_t count, uint8_t* destination)
{
    /* Block j starts at j * blockSize in the stream and holds block->length bytes; its overlap
       with the window goes to the same place relative to start. Example: blockSize 1000, start
       200, count 1000: block 0 gives bytes 200..999 to destination 0..799, and block 1 gives
       1000..1199 to 800..999. */
    uint64_t copied = 0;
    uint64_t end = start + count;
    /* Stops once count bytes are copied; a smaller return means part of the range lies outside the
       stored blocks. */
    for (uint32_t j = 0; j < r->dataBlockCount && copied < count; j++) {
        const PYROWAVE_BLOCK* block = &r->dataBlocks[j];
        uint64_t blockStart = (uint64_t)j * r->blockSize;
        uint64_t blockEnd = blockStart + block->length;
        uint64_t from = blockStart > start ? blockStart : start;
        uint64_t to = blockEnd < end ? blockEnd : end;
        if (from >= to) {
            continue;
        }
        memcpy(destination + (from - start), block->data + (from - blockStart), (size_t)(to - from));
        copied += to - from;
    }
    return copied;
}

int pyroWaveAssembleFrame(PYROWAVE_REASSEMBLY* reassembly, const PYROWAVE_HDR_RULES* rules,
                          PYROWAVE_FRAME_BUFFER** frame, uint16_t* hostLatency)
{
    if (reassembly == NULL || rules == NULL || frame == NULL || !pyroWaveFrameReady(reassembly)) {
        return PYROWAVE_ERR_ARGUMENTS;
    }
    uint32_t payloadSize = reassembly->payloadSize;
    uint16_t metadataSize = reassembly->metadataSize;

    /* One allocation holds the descriptor followed by receivedBytes of data, so freeing block
       releases both. */
    PYROWAVE_FRAME_BUFFER* block = malloc(sizeof(PYROWAVE_FRAME_BUFFER) + reassembly->receivedBytes);
    if (block == NULL) {
        return PYROWAVE_ERR_NO_MEMORY;
    }
    uint8_t* data = (uint8_t*)(block + 1);
    /* The stream carries the metadata first and the payload after it, but the buffer puts the
       payload at data and the metadata right behind it. */
    uint8_t* metadata = data + payloadSize;

    /* The buffer holds receivedBytes; payload and metadata must both fit. */
    if (reassembly->receivedBytes < payloadSize || reassembly->receivedBytes - payloadSize < metadataSize) {
        free(block);
        return PYROWAVE_ERR_TOO_LONG;
    }
    uint16_t latency = 0;
    /* The metadata is copied and checked before the payload, so invalid metadata fails before the
       larger copy. */
    if (copyStreamRange(reassembly, 0, metadataSize, metadata) != metadataSize ||
        !pyroWaveValidateMetadata(metadata, metadataSize, reassembly->metadataFlags, rules, &latency)) {
        free(block);
        return PYROWAVE_ERR_INVALID;
    }
    if (copyStreamRange(reassembly, metadataSize, payloadSize, data) != payloadSize) {
        free(block);
        pyroWaveClear(reassembly);
        return PYROWAVE_ERR_INVALID;
    }

    /* Zeroed first so every descriptor field not set below starts at zero. */
    memset(&block->buffer, 0, sizeof(block->buffer));
    block->buffer.data = data;
    block->buffer.length = (int)payloadSize;
    block->buffer.bufferType = BUFFER_TYPE_PICDATA;
    /* allocation points back at the block itself, the pointer that releases descriptor and data
       together. */
    block->buffer.allocation = block;
    block->metadata = metadataSize != 0 ? metadata : NULL;
    block->metadataLength = metadataSize;

    /* The next frame starts on a fresh RTP packet: what is still buffered
       belongs to no frame, but the buffer itself is kept for the connection. */
    pyroWaveClear(reassembly);
    /* Needed because pyroWaveClear keeps the stream buffer's bytes; the buffer itself stays
       allocated. */
    reassembly->streamFill = 0;

    *frame = block;
    if (hostLatency != NULL) {
        *hostLatency = latency;
    }
    return 0;
}
