/* PyroWave frame reassembly: packet parsing and checking, block collection
   and XOR repair. */
#include "pyrowave.h"

#include "byteorder.h"
#include "zrinternal.h"

#include <stdlib.h>
#include <string.h>

/* These are the four bytes every packet starts with, checked by both the header parser and the
   stream scanner. */
#define PYROWAVE_MAGIC "PYRF"
/* A drop message repeats at most this often for the same result. */
#define PYROWAVE_DROP_LOG_INTERVAL_US 1000000u

/* This gives the number of XOR groups, rounding up so that a partly filled last group still
   counts. Were PYROWAVE_GROUP_SIZE 4, 10 data blocks would give (10 + 3) / 4 = 3 groups. */
static uint16_t groupCountOf(uint32_t dataBlockCount)
{
    return (uint16_t)((dataBlockCount + PYROWAVE_GROUP_SIZE - 1) / PYROWAVE_GROUP_SIZE);
}

/* A new reassembly has no frame in progress (dataBlockCount 0) and no stream buffer. Its default
   capacity bounds every size a packet may declare. */
void pyroWaveInit(PYROWAVE_REASSEMBLY* reassembly)
{
    memset(reassembly, 0, sizeof(*reassembly));
    reassembly->capacity = PYROWAVE_DEFAULT_CAPACITY;
}

/* These are frame-wide rules for every packet whatever its kind. kindFieldsValid relies on them
   having passed, because pyroWaveValidateHeader chains the checks with short-circuiting &&. */
static bool frameFieldsValid(const PYROWAVE_PACKET_HEADER* h)
{
    if (h->version != PYROWAVE_VERSION || h->headerSize != PYROWAVE_HEADER_SIZE || h->flags >= PYROWAVE_FLAGS_LIMIT ||
        h->packetKind > PYROWAVE_KIND_PARITY || h->frameId == 0) {
        return false;
    }
    /* Without parity, totalBlockCount equals dataBlockCount. With parity the difference is the
       parity count, which schemeFieldsValid then ties to the group count. */
    if (h->totalBlockCount == 0 || h->dataBlockCount == 0 || h->dataBlockCount > h->totalBlockCount ||
        h->parityBlockCount != h->totalBlockCount - h->dataBlockCount) {
        return false;
    }
    /* The frame stream is the payload followed by the metadata. The sum is taken in 64 bits so
       that a large pair cannot wrap around into a match. */
    if (h->payloadSize == 0 || h->totalSize == 0 ||
        (uint64_t)h->totalSize != (uint64_t)h->payloadSize + h->metadataSize) {
        return false;
    }
    if (h->metadataFlags > PYROWAVE_METADATA_FLAGS_MAX ||
        (h->metadataFlags & (PYROWAVE_METADATA_FLAG_4 | PYROWAVE_METADATA_REQUIRED)) ==
            (PYROWAVE_METADATA_FLAG_4 | PYROWAVE_METADATA_REQUIRED)) {
        return false;
    }
    /* Metadata is present exactly when the packet flag says so, and then its flags must include
       PYROWAVE_METADATA_PRESENT. Without metadata every metadata flag must be clear. */
    bool hasMetadata = h->metadataSize != 0;
    if (hasMetadata != ((h->flags & PYROWAVE_FLAG_METADATA) != 0)) {
        return false;
    }
    if (hasMetadata ? (h->metadataFlags & PYROWAVE_METADATA_PRESENT) == 0 : h->metadataFlags != 0) {
        return false;
    }
    /* Every reserved field must be zero. */
    if (h->reserved7 != 0 || h->reserved31 != 0 || h->reserved38 != 0 || h->reserved49 != 0 || h->reserved52 != 0 ||
        h->reserved56 != 0) {
        return false;
    }
    if (h->blockSize == 0 || h->blockSize > PYROWAVE_MAX_PAYLOAD_LENGTH ||
        h->payloadLength > PYROWAVE_MAX_PAYLOAD_LENGTH) {
        return false;
    }
    /* The data blocks cut the frame stream into blockSize pieces, the last
       one non-empty. */
    uint64_t dataCapacity = (uint64_t)h->dataBlockCount * h->blockSize;
    /* totalSize must end inside the last block. With 3 data blocks of 1000 bytes, dataCapacity is
       3000 and totalSize must be 2001 to 3000. */
    if (dataCapacity - h->blockSize + 1 > h->totalSize || h->totalSize > dataCapacity) {
        return false;
    }
    return h->blockIndex < h->totalBlockCount;
}

/* Without FEC every group field is zero. With XOR there is one parity block per group, and data
   and parity packets must name an existing group with its true size. */
static bool schemeFieldsValid(const PYROWAVE_PACKET_HEADER* h)
{
    if (h->fecScheme == PYROWAVE_FEC_NONE) {
        return h->parityBlockCount == 0 && h->dataBlockCount == h->totalBlockCount && h->groupIndex == 0 &&
               h->groupSize == 0 && h->parityPerGroup == 0 && h->indexInGroup == 0;
    }
    if (h->fecScheme != PYROWAVE_FEC_XOR) {
        return false;
    }
    uint16_t groups = groupCountOf(h->dataBlockCount);
    if (h->parityBlockCount != groups) {
        return false;
    }
    /* A marker carries no group fields; kindFieldsValid requires them to be zero. */
    if (h->packetKind == PYROWAVE_KIND_MARKER) {
        return true;
    }
    if (h->parityPerGroup != 1 || h->groupIndex >= groups) {
        return false;
    }
    /* Only the last group can be short. Were the group size 4 with 10 data blocks, group 2 starts
       at block 8 and holds 10 - 8 = 2 blocks. groupIndex < groups keeps the subtraction from
       wrapping. */
    uint32_t blocksFromGroup = (uint32_t)h->dataBlockCount - (uint32_t)PYROWAVE_GROUP_SIZE * h->groupIndex;
    uint32_t expectedGroupSize = blocksFromGroup < PYROWAVE_GROUP_SIZE ? blocksFromGroup : PYROWAVE_GROUP_SIZE;
    return h->groupSize == expectedGroupSize;
}

/* frameFieldsValid has already limited packetKind to marker, data or parity, so the default case
   here is parity. */
static bool kindFieldsValid(const PYROWAVE_PACKET_HEADER* h)
{
    switch (h->packetKind) {
    case PYROWAVE_KIND_MARKER:
        /* A marker stands as block 0, flagged first but neither last nor parity. It carries a full
           block of payload and no group fields. */
        return h->blockIndex == 0 && (h->flags & PYROWAVE_FLAG_FIRST_BLOCK) != 0 &&
               (h->flags & (PYROWAVE_FLAG_LAST_BLOCK | PYROWAVE_FLAG_PARITY)) == 0 &&
               h->payloadLength == h->blockSize && h->groupIndex == 0 && h->groupSize == 0 && h->parityPerGroup == 0 &&
               h->indexInGroup == 0;

    case PYROWAVE_KIND_DATA: {
        if (h->blockIndex >= h->dataBlockCount || (h->flags & PYROWAVE_FLAG_PARITY) != 0 || h->payloadLength == 0 ||
            h->payloadLength > h->blockSize) {
            return false;
        }
        /* Every data block but the last must be full. */
        bool last = h->blockIndex == h->dataBlockCount - 1;
        if (!last && h->payloadLength != h->blockSize) {
            return false;
        }
        /* The last block must hold at least the rest of the frame stream. frameFieldsValid keeps
           totalSize above blockSize * blockIndex here, so this cannot wrap. With totalSize 2500
           and blocks of 1000, block 2 needs at least 500 bytes. */
        if (last && h->payloadLength < h->totalSize - (uint32_t)h->blockSize * h->blockIndex) {
            return false;
        }
        /* Under XOR, a block's index must follow from its group and its position: G * groupIndex +
           indexInGroup. */
        if (h->fecScheme == PYROWAVE_FEC_XOR &&
            (h->indexInGroup >= h->groupSize ||
             h->blockIndex != (uint32_t)PYROWAVE_GROUP_SIZE * h->groupIndex + h->indexInGroup)) {
            return false;
        }
        /* Block 0 needs the first-block flag and the last block the last-block flag, so a
           one-block frame needs both. */
        if (h->blockIndex == 0 && (h->flags & PYROWAVE_FLAG_FIRST_BLOCK) == 0) {
            return false;
        }
        return !last || (h->flags & PYROWAVE_FLAG_LAST_BLOCK) != 0;
    }

    /* A parity block sits after the data blocks, at dataBlockCount + groupIndex, one per group.
       Its position is just past its group's members, it has neither first nor last flag, and it is
       always a full block. */
    default: /* parity */
        return h->fecScheme == PYROWAVE_FEC_XOR && (h->flags & PYROWAVE_FLAG_PARITY) != 0 &&
               (h->flags & (PYROWAVE_FLAG_FIRST_BLOCK | PYROWAVE_FLAG_LAST_BLOCK)) == 0 &&
               h->blockIndex == (uint32_t)h->dataBlockCount + h->groupIndex && h->indexInGroup == h->groupSize &&
               h->payloadLength == h->blockSize;
    }
}

/* A null header fails, and a header passes only if all three rule sets pass. */
bool pyroWaveValidateHeader(const PYROWAVE_PACKET_HEADER* header)
{
    return header != NULL && frameFieldsValid(header) && schemeFieldsValid(header) && kindFieldsValid(header);
}

/* Decodes the big-endian header of one whole packet and returns 0 with the header and the payload
   that follows it. The errors are -1 for a null argument, -2 for a packet too short or cut off, -6
   for one too long, -3 for a wrong magic, -4 for a wrong version and -5 for any other malformed
   field. Nothing is written out on failure. */
int pyroWaveParseHeader(const uint8_t* bytes, size_t packetLength, PYROWAVE_PACKET_HEADER* header,
                        const uint8_t** payload)
{
    if (bytes == NULL || header == NULL || payload == NULL) {
        return -1;
    }
    if (packetLength < PYROWAVE_HEADER_SIZE) {
        return -2;
    }
    if (packetLength > PYROWAVE_MAX_PACKET_SIZE) {
        return -6;
    }
    if (memcmp(bytes, PYROWAVE_MAGIC, 4) != 0) {
        return -3;
    }

    /* The fields are decoded into a local copy, so the caller's header stays untouched when a
       check fails. The offsets read run up to byte 63. */
    PYROWAVE_PACKET_HEADER h;
    h.version = bytes[4];
    h.packetKind = bytes[5];
    h.flags = bytes[6];
    h.reserved7 = bytes[7];
    h.headerSize = getBe16(bytes + 8);
    h.metadataFlags = getBe16(bytes + 10);
    h.frameId = getBe32(bytes + 12);
    h.opaque = getBe32(bytes + 16);
    h.payloadSize = getBe32(bytes + 20);
    h.totalSize = getBe32(bytes + 24);
    h.metadataSize = getBe16(bytes + 28);
    h.fecScheme = bytes[30];
    h.reserved31 = bytes[31];
    h.dataBlockCount = getBe16(bytes + 32);
    h.parityBlockCount = getBe16(bytes + 34);
    h.blockSize = getBe16(bytes + 36);
    h.reserved38 = getBe16(bytes + 38);
    h.blockIndex = getBe16(bytes + 40);
    h.totalBlockCount = getBe16(bytes + 42);
    h.groupIndex = getBe16(bytes + 44);
    h.groupSize = bytes[46];
    h.parityPerGroup = bytes[47];
    h.indexInGroup = bytes[48];
    h.reserved49 = bytes[49];
    h.payloadLength = getBe16(bytes + 50);
    h.reserved52 = getBe32(bytes + 52);
    h.reserved56 = getBe64(bytes + 56);

    /* The last reserved field is tested before the version, so a packet that fails both reports
       -5. */
    if (h.reserved56 != 0) {
        return -5;
    }
    if (h.version != PYROWAVE_VERSION) {
        return -4;
    }
    if (h.headerSize != PYROWAVE_HEADER_SIZE) {
        return -5;
    }
    /* The payload must fill the rest of the packet exactly. A shortfall is a cut-off packet (-2),
       and trailing bytes are malformed (-5). */
    size_t available = packetLength - PYROWAVE_HEADER_SIZE;
    if (h.payloadLength > available) {
        return -2;
    }
    if (h.payloadLength != available || !pyroWaveValidateHeader(&h)) {
        return -5;
    }
    *header = h;
    *payload = bytes + PYROWAVE_HEADER_SIZE;
    return 0;
}

/* Absent blocks have null data, because the arrays come from calloc. */
static void freeBlocks(PYROWAVE_BLOCK* blocks, uint32_t count)
{
    if (blocks == NULL) {
        return;
    }
    for (uint32_t i = 0; i < count; i++) {
        free(blocks[i].data);
    }
    free(blocks);
}

/* Ends the current frame: it frees the block and parity arrays and zeroes the frame state, so
   dataBlockCount 0 again means no frame is in progress. The capacity and the stream buffer, with
   its unconsumed bytes, survive, because pyroWaveAddPacket clears here for a newer frame while
   pyroWaveFeed still holds later packets in that buffer. */
void pyroWaveClear(PYROWAVE_REASSEMBLY* reassembly)
{
    freeBlocks(reassembly->dataBlocks, reassembly->dataBlockCount);
    freeBlocks(reassembly->parity, reassembly->groupCount);

    uint32_t capacity = reassembly->capacity;
    uint8_t* streamBuffer = reassembly->streamBuffer;
    uint32_t streamFill = reassembly->streamFill;
    uint32_t streamSize = reassembly->streamSize;
    memset(reassembly, 0, sizeof(*reassembly));
    reassembly->capacity = capacity;
    reassembly->streamBuffer = streamBuffer;
    reassembly->streamFill = streamFill;
    reassembly->streamSize = streamSize;
}

/* Drops everything, the stream buffer included; every error path comes through here. A zero
   capacity goes back to the default. */
void pyroWaveReset(PYROWAVE_REASSEMBLY* reassembly)
{
    pyroWaveClear(reassembly);
    free(reassembly->streamBuffer);
    reassembly->streamBuffer = NULL;
    reassembly->streamFill = 0;
    reassembly->streamSize = 0;
    if (reassembly->capacity == 0) {
        reassembly->capacity = PYROWAVE_DEFAULT_CAPACITY;
    }
}

/* Allocates the per-frame arrays from a validated header and records the frame-wide fields that
   later packets are matched against. On an allocation failure it returns PYROWAVE_ERR_NO_MEMORY
   with no frame in progress. */
int pyroWaveBeginFrame(PYROWAVE_REASSEMBLY* reassembly, const PYROWAVE_PACKET_HEADER* header, uint64_t deadlineUs)
{
    bool xorParity = header->fecScheme == PYROWAVE_FEC_XOR;
    /* Without parity the header guarantees totalBlockCount == dataBlockCount. */
    uint16_t blockCount = xorParity ? header->dataBlockCount : header->totalBlockCount;
    uint16_t groupCount = xorParity ? groupCountOf(header->dataBlockCount) : 0;

    /* calloc leaves every block absent with null data. dataBlockCount is non-zero after
       validation, so the array is never empty. */
    reassembly->dataBlocks = calloc(blockCount, sizeof(PYROWAVE_BLOCK));
    reassembly->parity = groupCount != 0 ? calloc(groupCount, sizeof(PYROWAVE_BLOCK)) : NULL;
    if (reassembly->dataBlocks == NULL || (groupCount != 0 && reassembly->parity == NULL)) {
        free(reassembly->dataBlocks);
        free(reassembly->parity);
        reassembly->dataBlocks = NULL;
        reassembly->parity = NULL;
        pyroWaveClear(reassembly);
        return PYROWAVE_ERR_NO_MEMORY;
    }

    reassembly->frameId = header->frameId;
    reassembly->dataBlockCount = blockCount;
    reassembly->totalBlockCount = header->totalBlockCount;
    reassembly->groupCount = groupCount;
    reassembly->receivedBlocks = 0;
    reassembly->receivedBytes = 0;
    reassembly->totalSize = header->totalSize;
    reassembly->payloadSize = header->payloadSize;
    reassembly->metadataSize = header->metadataSize;
    reassembly->metadataFlags = header->metadataFlags;
    reassembly->blockSize = header->blockSize;
    reassembly->fecScheme = header->fecScheme;
    reassembly->xorParity = xorParity;
    reassembly->markerSeen = false;
    reassembly->deadlineUs = deadlineUs;
    return 0;
}

/* Each packet repeats the frame-wide fields. Any disagreement with the packet that began the frame
   means the packets do not belong together. */
static bool headerMatchesFrame(const PYROWAVE_REASSEMBLY* r, const PYROWAVE_PACKET_HEADER* h)
{
    return h->fecScheme == r->fecScheme && h->dataBlockCount == r->dataBlockCount &&
           h->totalBlockCount == r->totalBlockCount && h->payloadSize == r->payloadSize &&
           h->metadataSize == r->metadataSize && h->metadataFlags == r->metadataFlags && h->totalSize == r->totalSize &&
           h->blockSize == r->blockSize;
}

/* When a group's parity is in and exactly one of its data blocks is missing, the missing block is
   the parity XORed with every present member. For A, B, C and P = A ^ B ^ C, a missing B is P ^ A
   ^ C. This runs after every new block of the group, so repair happens as soon as the group is one
   short. */
void pyroWaveRepairGroup(PYROWAVE_REASSEMBLY* reassembly, uint16_t group)
{
    if (!reassembly->xorParity || group >= reassembly->groupCount || !reassembly->parity[group].present) {
        return;
    }
    const PYROWAVE_BLOCK* parity = &reassembly->parity[group];
    uint16_t blockSize = reassembly->blockSize;
    uint32_t first = (uint32_t)group * PYROWAVE_GROUP_SIZE;
    uint32_t end = first + PYROWAVE_GROUP_SIZE;
    if (end > reassembly->dataBlockCount) {
        end = reassembly->dataBlockCount;
    }

    /* missing ends up as the last absent index, which matters only when exactly one block is
       absent. */
    uint32_t missing = end;
    int missingCount = 0;
    for (uint32_t i = first; i < end; i++) {
        if (!reassembly->dataBlocks[i].present) {
            missing = i;
            missingCount++;
        }
    }
    /* Zero or several missing blocks cannot be rebuilt, and a parity shorter than a block cannot
       supply every byte. */
    if (missingCount != 1 || parity->length < blockSize) {
        return;
    }

    uint8_t* rebuilt = malloc(blockSize);
    if (rebuilt == NULL) {
        return;
    }
    memcpy(rebuilt, parity->data, blockSize);
    for (uint32_t i = first; i < end; i++) {
        const PYROWAVE_BLOCK* block = &reassembly->dataBlocks[i];
        if (!block->present) {
            continue;
        }
        /* A shorter (last) block was XORed as if padded with zeros. */
        uint16_t length = block->length < blockSize ? block->length : blockSize;
        for (uint16_t b = 0; b < length; b++) {
            rebuilt[b] ^= block->data[b];
        }
    }
    /* A rebuilt block is always a full blockSize, even when it stands for a shorter last block.
       receivedBytes can therefore pass totalSize by less than one block, which pyroWaveAddPacket
       allows for. */
    PYROWAVE_BLOCK* target = &reassembly->dataBlocks[missing];
    target->data = rebuilt;
    target->length = blockSize;
    target->present = true;
    reassembly->receivedBlocks++;
    reassembly->receivedBytes += blockSize;
}

static uint8_t* copyOf(const uint8_t* bytes, uint16_t length)
{
    /* A zero-length copy still gets its own allocation so that "present"
       always has data behind it. */
    uint8_t* copy = malloc(length != 0 ? length : 1);
    if (copy != NULL && length != 0) {
        memcpy(copy, bytes, length);
    }
    return copy;
}

/* The whole state is discarded, the frame and the stream buffer alike, before the error is passed
   back. */
static int failAndReset(PYROWAVE_REASSEMBLY* reassembly, int result)
{
    pyroWaveReset(reassembly);
    return result;
}

/* Adds one parsed packet to the frame in progress, starting a frame when none is. It reports
   incomplete, complete, duplicate, older frame or an error. Every error resets the whole state; a
   duplicate or an older frame leaves the state as it was. */
int pyroWaveAddPacket(PYROWAVE_REASSEMBLY* reassembly, const PYROWAVE_PACKET_HEADER* header, const uint8_t* payload,
                      uint64_t nowUs, uint64_t deadlineUs)
{
    /* A null reassembly returns without a reset, since there is nothing to reset. */
    if (reassembly == NULL) {
        return PYROWAVE_ERR_ARGUMENTS;
    }
    /* The payload may be null only when payloadLength is 0. */
    if (header == NULL || (payload == NULL && header->payloadLength != 0) || reassembly->capacity == 0) {
        return failAndReset(reassembly, PYROWAVE_ERR_ARGUMENTS);
    }
    if (!pyroWaveValidateHeader(header)) {
        return failAndReset(reassembly, PYROWAVE_ERR_INVALID);
    }
    /* Every size the packet declares must fit within the capacity. */
    uint32_t capacity = reassembly->capacity;
    if (header->payloadLength > capacity || header->totalSize > capacity || header->payloadSize > capacity ||
        header->blockSize > capacity) {
        return failAndReset(reassembly, PYROWAVE_ERR_SIZE);
    }

    /* A non-zero dataBlockCount means a frame is in progress. A zero nowUs or a zero stored
       deadline turns off the lateness test. */
    if (reassembly->dataBlockCount != 0) {
        if (nowUs != 0 && reassembly->deadlineUs != 0 && reassembly->deadlineUs < nowUs) {
            return failAndReset(reassembly, PYROWAVE_ERR_LATE);
        }
        if (header->frameId != reassembly->frameId) {
            /* Ids compare by signed difference so that they can wrap. From 0xFFFFFFFF, id 1 gives
               +2 and counts as newer, while 0xFFFFFFFE gives -1 and counts as older. An older
               packet is ignored; a newer one abandons the unfinished frame. */
            if ((int32_t)(header->frameId - reassembly->frameId) < 0) {
                return PYROWAVE_OLDER_FRAME;
            }
            pyroWaveClear(reassembly);
        }
    }
    /* A frame starts from whichever kind of packet arrives first. */
    if (reassembly->dataBlockCount == 0 && pyroWaveBeginFrame(reassembly, header, deadlineUs) != 0) {
        return failAndReset(reassembly, PYROWAVE_ERR_NO_MEMORY);
    }

    if (!headerMatchesFrame(reassembly, header)) {
        return failAndReset(reassembly, PYROWAVE_ERR_INVALID);
    }
    /* A frame begun without a deadline takes the first non-zero deadline that a later packet
       brings. */
    if (reassembly->deadlineUs == 0) {
        reassembly->deadlineUs = deadlineUs;
    }

    /* A marker only records that it was seen and holds no block. */
    if (header->packetKind == PYROWAVE_KIND_MARKER) {
        if (reassembly->markerSeen) {
            return PYROWAVE_DUPLICATE;
        }
        reassembly->markerSeen = true;
        return PYROWAVE_INCOMPLETE;
    }

    /* Parity exists only in XOR frames, and validation keeps groupIndex below the group count, so
       the index is in range. */
    if ((header->flags & PYROWAVE_FLAG_PARITY) != 0) {
        PYROWAVE_BLOCK* parity = &reassembly->parity[header->groupIndex];
        if (parity->present) {
            return PYROWAVE_DUPLICATE;
        }
        parity->data = copyOf(payload, header->payloadLength);
        if (parity->data == NULL) {
            return failAndReset(reassembly, PYROWAVE_ERR_NO_MEMORY);
        }
        parity->length = header->payloadLength;
        parity->present = true;
        pyroWaveRepairGroup(reassembly, header->groupIndex);
    }
    else {
        PYROWAVE_BLOCK* block = &reassembly->dataBlocks[header->blockIndex];
        if (block->present) {
            return PYROWAVE_DUPLICATE;
        }
        /* Repaired blocks count whole blocks, so with parity the data may
           pass totalSize by less than one block. */
        uint64_t byteLimit =
            reassembly->xorParity ? (uint64_t)reassembly->totalSize + reassembly->blockSize : reassembly->capacity;
        /* Without parity the limit is the capacity. With parity, a totalSize of 2500 and blocks of
           1000 allow up to 3500 counted bytes. */
        if (reassembly->receivedBytes + header->payloadLength > byteLimit) {
            return failAndReset(reassembly, PYROWAVE_ERR_SIZE);
        }
        block->data = copyOf(payload, header->payloadLength);
        if (block->data == NULL) {
            return failAndReset(reassembly, PYROWAVE_ERR_NO_MEMORY);
        }
        block->length = header->payloadLength;
        block->present = true;
        reassembly->receivedBlocks++;
        reassembly->receivedBytes += header->payloadLength;
        if (reassembly->xorParity) {
            pyroWaveRepairGroup(reassembly, header->groupIndex);
        }
    }

    /* A frame is complete once every data block is present, whether it arrived or was rebuilt.
       Markers and parity blocks do not count. */
    if (reassembly->receivedBlocks < reassembly->dataBlockCount) {
        return PYROWAVE_INCOMPLETE;
    }
    if (!reassembly->xorParity) {
        return PYROWAVE_COMPLETE;
    }
    /* With parity the count must lie in [totalSize, totalSize + blockSize). A totalSize of 2500
       with a rebuilt 1000-byte last block counts 3000 and is accepted; any other count means the
       blocks do not add up to the frame. */
    if (reassembly->receivedBytes >= reassembly->totalSize &&
        reassembly->receivedBytes < (uint64_t)reassembly->totalSize + reassembly->blockSize) {
        return PYROWAVE_COMPLETE;
    }
    return failAndReset(reassembly, PYROWAVE_ERR_INVALID);
}

/* True while a completed frame is held, until the next clear or reset. */
bool pyroWaveFrameReady(const PYROWAVE_REASSEMBLY* reassembly)
{
    return reassembly->dataBlockCount != 0 && reassembly->receivedBlocks >= reassembly->dataBlockCount;
}

/* Slides the remaining bytes to the front. Callers consume only a whole packet that is already
   buffered, so count never exceeds streamFill. */
static void consumeStreamBytes(PYROWAVE_REASSEMBLY* reassembly, uint32_t count)
{
    reassembly->streamFill -= count;
    memmove(reassembly->streamBuffer, reassembly->streamBuffer + count, reassembly->streamFill);
}

/* Takes any slice of a stream of back-to-back packets, buffers it, and passes each whole packet to
   pyroWaveAddPacket. It returns NEED_MORE when the buffer ends mid-packet, COMPLETE as soon as a
   frame completes, and otherwise the last packet's result. Bytes after a completing packet wait
   for the next call, which must bring at least one byte. */
int pyroWaveFeed(PYROWAVE_REASSEMBLY* reassembly, const uint8_t* data, size_t length, uint64_t nowUs,
                 uint64_t deadlineUs)
{
    if (reassembly == NULL) {
        return PYROWAVE_ERR_ARGUMENTS;
    }
    if (data == NULL || length == 0 || reassembly->capacity == 0) {
        return failAndReset(reassembly, PYROWAVE_ERR_ARGUMENTS);
    }
    /* The lateness test runs only while earlier bytes are waiting; a zero time or a zero deadline
       turns it off. */
    if (reassembly->streamFill != 0 && nowUs != 0 && deadlineUs != 0 && deadlineUs < nowUs) {
        return failAndReset(reassembly, PYROWAVE_ERR_LATE);
    }
    /* The buffer holds at most one maximal packet, so the waiting bytes plus the new ones must fit
       within PYROWAVE_MAX_PACKET_SIZE. */
    if (length > PYROWAVE_MAX_PACKET_SIZE || reassembly->streamFill + length > PYROWAVE_MAX_PACKET_SIZE) {
        return failAndReset(reassembly, PYROWAVE_ERR_SIZE);
    }
    /* The buffer is allocated on first use and then kept across frames by pyroWaveClear. */
    if (reassembly->streamBuffer == NULL) {
        reassembly->streamBuffer = malloc(PYROWAVE_MAX_PACKET_SIZE);
        if (reassembly->streamBuffer == NULL) {
            return failAndReset(reassembly, PYROWAVE_ERR_NO_MEMORY);
        }
        reassembly->streamSize = PYROWAVE_MAX_PACKET_SIZE;
        reassembly->streamFill = 0;
    }
    memcpy(reassembly->streamBuffer + reassembly->streamFill, data, length);
    reassembly->streamFill += (uint32_t)length;

    int result = PYROWAVE_NEED_MORE;
    while (reassembly->streamFill >= PYROWAVE_HEADER_SIZE) {
        const uint8_t* buffered = reassembly->streamBuffer;
        /* The magic and the big-endian headerSize at bytes 8 and 9 are checked before the payload
           length is trusted. A mismatch means the stream is out of step, so everything is dropped. */
        if (memcmp(buffered, PYROWAVE_MAGIC, 4) != 0 || buffered[8] != 0x00 || buffered[9] != PYROWAVE_HEADER_SIZE) {
            return failAndReset(reassembly, PYROWAVE_ERR_INVALID);
        }
        /* The packet length is the header plus the payloadLength field at byte 50. */
        uint32_t packetLength = PYROWAVE_HEADER_SIZE + (uint32_t)getBe16(buffered + 50);
        if (packetLength > PYROWAVE_MAX_PACKET_SIZE) {
            return failAndReset(reassembly, PYROWAVE_ERR_SIZE);
        }
        if (reassembly->streamFill < packetLength) {
            return PYROWAVE_NEED_MORE;
        }

        PYROWAVE_PACKET_HEADER header;
        const uint8_t* payload = NULL;
        /* A packet that fails the full header checks resets everything, because the stream can no
           longer be followed. */
        if (pyroWaveParseHeader(buffered, packetLength, &header, &payload) != 0) {
            return failAndReset(reassembly, PYROWAVE_ERR_INVALID);
        }
        /* A negative result returns at once without consuming the packet; errors have already
           reset the state. */
        result = pyroWaveAddPacket(reassembly, &header, payload, nowUs, deadlineUs);
        if (result < 0) {
            return result;
        }
        consumeStreamBytes(reassembly, packetLength);
        /* Feeding stops at a completed frame, since a later packet of a newer frame would clear
           it. */
        if (result == PYROWAVE_COMPLETE) {
            return result;
        }
    }
    return result;
}

/* Logs the first drop, any change of result and any call with nowUs 0. A repeating result is
   logged at most once per PYROWAVE_DROP_LOG_INTERVAL_US (1 s), so the same result 0.4 s after the
   last message stays silent. */
void pyroWaveLogDrop(PYROWAVE_DROP_LOG* log, const PYROWAVE_REASSEMBLY* reassembly, int result, uint32_t frame,
                     uint64_t nowUs)
{
    bool due = !log->logged || nowUs == 0 || result != log->lastResult ||
               nowUs - log->lastLogUs >= PYROWAVE_DROP_LOG_INTERVAL_US;
    if (!due) {
        return;
    }
    Zr_Log("PyroWave reassembly dropped frame %u: result=%d state_frame=%u blocks=%u received=%u bytes=%llu\n", frame,
           result, reassembly->frameId, (unsigned)reassembly->dataBlockCount, (unsigned)reassembly->receivedBlocks,
           (unsigned long long)reassembly->receivedBytes);
    log->logged = true;
    log->lastResult = result;
    log->lastLogUs = nowUs;
}
