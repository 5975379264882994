/* PyroWave frame hand-off: once every data block of a frame is present, the
   frame is laid out in one allocation behind its decode-buffer descriptor
   (payload first, the metadata entries right after it), and its metadata is
   checked against the dynamic HDR format negotiated for the stream. */
#ifndef ZRCORE_PYROWAVEFRAME_H
#define ZRCORE_PYROWAVEFRAME_H

#include "pyrowave.h"
#include "zrcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Metadata entry types. */
#define PYROWAVE_META_HDR10PLUS 0x0001 /* T.35 HDR10+ dynamic metadata */
#define PYROWAVE_META_T35_HDR 0x0004   /* T.35 dynamic metadata of the other form */
#define PYROWAVE_META_SHORT_HDR 0x0005 /* dynamic metadata led by 7C 01 */
#define PYROWAVE_META_HLG_COMPANION 0x0006
#define PYROWAVE_META_HOST_LATENCY 0x0100
#define PYROWAVE_META_ENTRY_HEADER_SIZE 8

/* What the stream negotiated about dynamic HDR. */
typedef struct _PYROWAVE_HDR_RULES {
    int dynamicHdrFormat; /* 0..5 from the host's ANNOUNCE answer */
    int hdrMode;          /* the stream configuration's hdrMode */
    bool formatAllowed;   /* the format is allowed with hdrMode */
} PYROWAVE_HDR_RULES;

/* The decode buffer of one PyroWave frame: descriptor and data in a single
   block that buffer.allocation points at (free it to release both). */
typedef struct _PYROWAVE_FRAME_BUFFER {
    DECODE_BUFFER buffer;
    const uint8_t* metadata; /* null without metadata */
    uint16_t metadataLength;
} PYROWAVE_FRAME_BUFFER;

/* Checks the metadata entries; on success writes the host processing
   latency (0 without a latency entry). */
bool pyroWaveValidateMetadata(const uint8_t* metadata, size_t length, uint16_t metadataFlags,
                              const PYROWAVE_HDR_RULES* rules, uint16_t* hostLatency);

/* Lays out the ready frame (pyroWaveFrameReady). 0 with the frame buffer and
   the latency written and the reassembler cleared for the next frame; else
   -2 (not ready), -3 (invalid metadata or payload), -4 (out of memory) or -6
   (too few bytes for the metadata), nothing allocated, and the caller logs the
   drop and resets the reassembler. */
int pyroWaveAssembleFrame(PYROWAVE_REASSEMBLY* reassembly, const PYROWAVE_HDR_RULES* rules,
                          PYROWAVE_FRAME_BUFFER** frame, uint16_t* hostLatency);

#ifdef __cplusplus
}
#endif

#endif
