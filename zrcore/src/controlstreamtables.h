/* The control message tables: for each host generation the type number of
   every control message (indexed by CMI_*), the payload lengths of the
   fixed messages and their preset payloads. */
#ifndef ZRCORE_CONTROLSTREAMTABLES_H
#define ZRCORE_CONTROLSTREAMTABLES_H

#include "zrinternal.h"

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    CMI_START_A = 0,
    CMI_START_B = 1,
    CMI_INVALIDATE_REFS = 2,
    CMI_LOSS_STATS = 3,
    CMI_FRAME_STATS = 4,
    CMI_INPUT = 5,
    CMI_RUMBLE = 6,
    CMI_TERMINATION = 7,
    CMI_PING = 8,
    CMI_IDR_REQUEST = 9,
    CMI_ENCRYPTED = 10,
    CMI_HDR_MODE = 11,
    CMI_TRIGGER_RUMBLE = 12,
    CMI_MOTION_STATE = 13,
    CMI_CONTROLLER_LED = 14,
    CMI_ADAPTIVE_TRIGGERS = 15,
    CMI_RESERVED_16 = 16,
    CMI_RESERVED_17 = 17,
    CMI_VALUE_SET = 18,
    CMI_VALUE_NOTIFY = 19,
    CMI_CLIPBOARD = 20,
    CMI_CURSOR = 21,
    CMI_HAPTICS_PCM = 22,
    CMI_HAPTICS_BANDS = 23,
    CMI_RESERVED_24 = 24,
    CMI_COUNT = 25
};

/* A table entry for a message the generation does not have. */
#define CONTROL_TYPE_NONE ((int16_t)-1)

/* Type numbers written as literals, outside the tables. */
#define CONTROL_TYPE_PERIODIC_PING 0x0200
#define CONTROL_TYPE_LTR_ACK 0x0350
#define CONTROL_TYPE_FRAME_FEC_STATUS 0x5502
#define CONTROL_TYPE_FEC_COUNTERS 0x5510
#define CONTROL_TYPE_ENCRYPTED 0x0001

typedef enum {
    CONTROL_GENERATION_3,
    CONTROL_GENERATION_4,
    CONTROL_GENERATION_5,
    CONTROL_GENERATION_7,
    CONTROL_GENERATION_7E
} CONTROL_GENERATION;

/* The generation of the connection's host version. */
CONTROL_GENERATION controlGenerationOfHost(const ZR_CONNECTION* connection);

/* Puts a generation's tables in force (none are until the control stream
   is initialised). */
void selectControlTables(CONTROL_GENERATION generation);

/* The type number of a message index, CONTROL_TYPE_NONE when the tables
   are not chosen or the generation has no such message. */
int16_t controlMessageType(int index);
/* The index whose type matches, or -1. */
int controlMessageIndex(uint16_t type);
/* The fixed payload of a message index (null when it has none) and its
   length (-1 when the generation fixes none). The tables must be chosen. */
const uint8_t* controlPresetPayload(int index);
int16_t controlPresetPayloadLength(int index);

#ifdef __cplusplus
}
#endif

#endif
