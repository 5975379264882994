/* PyroWave frame reassembly: the host sends each frame as a series of
   PyroWave packets (a 64-byte header plus a block of the frame) carried back
   to back in the video RTP payloads. The reassembler buffers RTP payload
   bytes until a whole packet is there, collects the frame's data blocks,
   repairs one lost block per group of 16 from the group's XOR parity, and
   reports when the frame is complete. Everything runs on the video receive
   thread; there is no locking. */
#ifndef ZRCORE_PYROWAVE_H
#define ZRCORE_PYROWAVE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PYROWAVE_HEADER_SIZE 64
#define PYROWAVE_MAX_PACKET_SIZE 65536
#define PYROWAVE_MAX_PAYLOAD_LENGTH (PYROWAVE_MAX_PACKET_SIZE - PYROWAVE_HEADER_SIZE)
#define PYROWAVE_VERSION 2
/* Size and data limit of one frame, for the whole connection. */
#define PYROWAVE_DEFAULT_CAPACITY 0x1000000u
#define PYROWAVE_GROUP_SIZE 16

/* packetKind */
#define PYROWAVE_KIND_MARKER 0
#define PYROWAVE_KIND_DATA 1
#define PYROWAVE_KIND_PARITY 2

/* flags; 0x04 is carried but not interpreted */
#define PYROWAVE_FLAG_FIRST_BLOCK 0x01
#define PYROWAVE_FLAG_LAST_BLOCK 0x02
#define PYROWAVE_FLAG_PARITY 0x08
#define PYROWAVE_FLAG_METADATA 0x10
#define PYROWAVE_FLAGS_LIMIT 0x20

/* metadataFlags (also the entry flags of a metadata entry) */
#define PYROWAVE_METADATA_PRESENT 0x1
#define PYROWAVE_METADATA_FLAG_4 0x4
#define PYROWAVE_METADATA_REQUIRED 0x8
#define PYROWAVE_METADATA_FLAGS_MAX 15

/* fecScheme */
#define PYROWAVE_FEC_NONE 0
#define PYROWAVE_FEC_XOR 1

/* Results of the reassembler. Every negative result has reset it. */
#define PYROWAVE_INCOMPLETE 0
#define PYROWAVE_COMPLETE 1
#define PYROWAVE_DUPLICATE 2
#define PYROWAVE_OLDER_FRAME 3
#define PYROWAVE_ASSEMBLY_INCOMPLETE 4 /* the depacketizer's: frame given up unfinished */
#define PYROWAVE_NEED_MORE 5
#define PYROWAVE_ERR_LATE (-1)
#define PYROWAVE_ERR_ARGUMENTS (-2)
#define PYROWAVE_ERR_INVALID (-3)
#define PYROWAVE_ERR_NO_MEMORY (-4)
#define PYROWAVE_ERR_SIZE (-5)
#define PYROWAVE_ERR_TOO_LONG (-6)

/* One packet header with its fields in host order. */
typedef struct _PYROWAVE_PACKET_HEADER {
    uint8_t version;
    uint8_t packetKind;
    uint8_t flags;
    uint8_t reserved7;
    uint16_t headerSize;
    uint16_t metadataFlags;
    uint32_t frameId;
    uint32_t opaque;
    uint32_t payloadSize;
    uint32_t totalSize;
    uint16_t metadataSize;
    uint8_t fecScheme;
    uint8_t reserved31;
    uint16_t dataBlockCount;
    uint16_t parityBlockCount;
    uint16_t blockSize;
    uint16_t reserved38;
    uint16_t blockIndex;
    uint16_t totalBlockCount;
    uint16_t groupIndex;
    uint8_t groupSize;
    uint8_t parityPerGroup;
    uint8_t indexInGroup;
    uint8_t reserved49;
    uint16_t payloadLength;
    uint32_t reserved52;
    uint64_t reserved56;
} PYROWAVE_PACKET_HEADER;

/* A received (or repaired) block: its own copy of the bytes. */
typedef struct _PYROWAVE_BLOCK {
    uint8_t* data;
    uint16_t length;
    bool present;
} PYROWAVE_BLOCK;

/* The frame being rebuilt, and the bytes of a packet not yet complete. */
typedef struct _PYROWAVE_REASSEMBLY {
    PYROWAVE_BLOCK* dataBlocks; /* dataBlockCount entries */
    PYROWAVE_BLOCK* parity;     /* groupCount entries, XOR scheme only */

    uint16_t dataBlockCount; /* non-zero while a frame is in progress */
    uint16_t totalBlockCount;
    uint16_t receivedBlocks;
    uint16_t groupCount;
    uint32_t frameId;
    uint64_t receivedBytes; /* a repaired block counts blockSize bytes */
    uint32_t totalSize;
    uint32_t payloadSize;
    uint16_t metadataSize;
    uint16_t metadataFlags;
    uint16_t blockSize;
    uint8_t fecScheme;
    bool xorParity;
    bool markerSeen;
    uint64_t deadlineUs; /* 0: none named yet */

    uint32_t capacity; /* limit of every size and of an unprotected frame's data */

    uint8_t* streamBuffer; /* PYROWAVE_MAX_PACKET_SIZE bytes once allocated */
    uint32_t streamFill;
    uint32_t streamSize;
} PYROWAVE_REASSEMBLY;

/* The time and result of the last drop message, for rate limiting. */
typedef struct _PYROWAVE_DROP_LOG {
    bool logged;
    int lastResult;
    uint64_t lastLogUs;
} PYROWAVE_DROP_LOG;

/* Zeroes the reassembler and gives it the connection's capacity. */
void pyroWaveInit(PYROWAVE_REASSEMBLY* reassembly);

/* Appends RTP payload bytes and takes every complete packet. nowUs and
   deadlineUs may be 0 (not given). Returns after the packet that completes a
   frame; later bytes stay buffered. */
int pyroWaveFeed(PYROWAVE_REASSEMBLY* reassembly, const uint8_t* data, size_t length, uint64_t nowUs,
                 uint64_t deadlineUs);

/* Reads the header of one whole packet of packetLength bytes: 0, or -1 (null
   arguments), -2 (too short, or payload past the end), -3 (magic), -4
   (version), -5 (header invalid or length not that of the header), -6 (too
   long). */
int pyroWaveParseHeader(const uint8_t* bytes, size_t packetLength, PYROWAVE_PACKET_HEADER* header,
                        const uint8_t** payload);

bool pyroWaveValidateHeader(const PYROWAVE_PACKET_HEADER* header);

int pyroWaveAddPacket(PYROWAVE_REASSEMBLY* reassembly, const PYROWAVE_PACKET_HEADER* header, const uint8_t* payload,
                      uint64_t nowUs, uint64_t deadlineUs);

/* 0, or -4 with the frame cleared. */
int pyroWaveBeginFrame(PYROWAVE_REASSEMBLY* reassembly, const PYROWAVE_PACKET_HEADER* header, uint64_t deadlineUs);

/* Rebuilds the one missing data block of a group from its parity. */
void pyroWaveRepairGroup(PYROWAVE_REASSEMBLY* reassembly, uint16_t group);

/* True when a frame is in progress and every data block is present. */
bool pyroWaveFrameReady(const PYROWAVE_REASSEMBLY* reassembly);

/* Frees the frame's blocks and zeroes the frame fields; the stream buffer,
   its bytes and the capacity stay. */
void pyroWaveClear(PYROWAVE_REASSEMBLY* reassembly);

/* Clears and frees the stream buffer; a capacity of 0 becomes the default. */
void pyroWaveReset(PYROWAVE_REASSEMBLY* reassembly);

/* The drop message, at most once a second for a repeated result (nowUs 0
   always logs). */
void pyroWaveLogDrop(PYROWAVE_DROP_LOG* log, const PYROWAVE_REASSEMBLY* reassembly, int result, uint32_t frame,
                     uint64_t nowUs);

#ifdef __cplusplus
}
#endif

#endif
