/* Control message tables of the five host generations. */
#include "controlstreamtables.h"

#include "zrinternal.h"

#include <stddef.h>

/* NONE only shortens the table rows; it is CONTROL_TYPE_NONE, the int16 value -1. */
#define NONE CONTROL_TYPE_NONE

/* Every table holds CMI_COUNT entries indexed by the CMI_* values. Generations 3 and 4 give
   CMI_IDR_REQUEST (index 9) the same type as CMI_START_A (index 0), so controlMessageIndex on that
   type returns 0, the first match. */
static const int16_t generation3Types[CMI_COUNT] = {0x1407, 0x1410, 0x1404, 0x140c, 0x1417, NONE, NONE, NONE, NONE,
                                                    0x1407, NONE,   NONE,   NONE,   NONE,   NONE, NONE, NONE, NONE,
                                                    NONE,   NONE,   NONE,   NONE,   NONE,   NONE, NONE};
static const int16_t generation4Types[CMI_COUNT] = {0x0606, 0x0609, 0x0604, 0x060a, 0x0611, NONE, NONE, NONE, NONE,
                                                    0x0606, NONE,   NONE,   NONE,   NONE,   NONE, NONE, NONE, NONE,
                                                    NONE,   NONE,   NONE,   NONE,   NONE,   NONE, NONE};
/* Generation 5 has types only for indices 0 to 5; every message from CMI_RUMBLE on is absent. */
static const int16_t generation5Types[CMI_COUNT] = {0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0207, NONE, NONE, NONE,
                                                    NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE, NONE, NONE,
                                                    NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE};
/* Generation 7 adds indices 6, 7 and CMI_HDR_MODE (11) but has no CMI_IDR_REQUEST entry. */
static const int16_t generation7Types[CMI_COUNT] = {
    0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010b, 0x0100, NONE, NONE, NONE, 0x010e, NONE,
    NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE, NONE, NONE, NONE};
/* Only this table fills every index. Three of its entries equal literal constants in the header
   (0x0200 at CMI_PING, 0x0001 at CMI_ENCRYPTED, 0x5502 at CMI_CONTROLLER_LED), so
   controlMessageIndex maps those literals back to these indices. */
static const int16_t generation7ETypes[CMI_COUNT] = {
    0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010b, 0x0109, 0x0200, 0x0302, 0x0001, 0x010e, 0x5500,
    0x5501, 0x5502, 0x5503, 0x5504, 0x5505, 0x5506, 0x5507, 0x5508, 0x5509, 0x550a, 0x550b, 0x550c};

/* Payload lengths of the fixed messages; -1 where the sender builds it. */
static const int16_t generation3Lengths[CMI_COUNT] = {2,  16, 24, 32, 64, -1, -1, -1, -1, 2,  -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
/* Differs from generation 3 only at CMI_START_B: 1 byte instead of 16, matching the sizes of
   oneZeroByte and generation3StartB. */
static const int16_t generation4Lengths[CMI_COUNT] = {2,  1,  24, 32, 64, -1, -1, -1, -1, 2,  -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
/* Generation 5 fixes no CMI_IDR_REQUEST length (-1 at index 9), which agrees with its preset table
   having no payload there. */
static const int16_t generation5Lengths[CMI_COUNT] = {2,  1,  24, 32, 80, -1, -1, -1, -1, -1, -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
/* There is no generation 7 length table; selectControlTables pairs generation 7 with
   generation5Lengths. */
static const int16_t generation7ELengths[CMI_COUNT] = {2,  1,  24, 32, 80, -1, -1, -1, -1, 2,  -1, -1, -1,
                                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

/* For any index that has a preset, the length given in the matching length table must not exceed
   the size of its buffer: 2, 16 or 1 bytes here. */
static const uint8_t twoZeroBytes[2] = {0, 0};
static const uint8_t oneZeroByte[1] = {0};
/* Twelve zero bytes and the little-endian uint32 10. */
static const uint8_t generation3StartB[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0};

/* Designated initialisers leave every other slot null. An index with a null preset but a
   non-negative length, such as CMI_INVALIDATE_REFS with 24, has a fixed length but no preset
   bytes. */
static const uint8_t* const generation3Presets[CMI_COUNT] = {
    [CMI_START_A] = twoZeroBytes, [CMI_START_B] = generation3StartB, [CMI_IDR_REQUEST] = twoZeroBytes};
static const uint8_t* const generation4Presets[CMI_COUNT] = {
    [CMI_START_A] = twoZeroBytes, [CMI_START_B] = oneZeroByte, [CMI_IDR_REQUEST] = twoZeroBytes};
static const uint8_t* const generation5Presets[CMI_COUNT] = {[CMI_START_A] = twoZeroBytes, [CMI_START_B] = oneZeroByte};
static const uint8_t* const generation7EPresets[CMI_COUNT] = {
    [CMI_START_A] = twoZeroBytes, [CMI_START_B] = oneZeroByte, [CMI_IDR_REQUEST] = twoZeroBytes};

/* The tables in force: null until the control stream is initialised. */
static const int16_t* controlMessageTypes;
/* selectControlTables sets all three pointers together; before that all are null, and only
   controlMessageType and controlMessageIndex check for that. */
static const int16_t* controlPayloadLengths;
static const uint8_t* const* controlPresetPayloads;

/* Host majors 3, 4 and 5 map directly. Any other major, including 2 or 6, falls to the default and
   becomes 7E when hostVersionAtLeast accepts 7, 1, 431, otherwise 7. */
CONTROL_GENERATION controlGenerationOfHost(const ZR_CONNECTION* connection)
{
    switch (connection->hostVersion[0]) {
    case 3: return CONTROL_GENERATION_3;
    case 4: return CONTROL_GENERATION_4;
    case 5: return CONTROL_GENERATION_5;
    default: return hostVersionAtLeast(connection, 7, 1, 431) ? CONTROL_GENERATION_7E : CONTROL_GENERATION_7;
    }
}

/* A value outside the five cases matches nothing and leaves the previous tables in force. */
void selectControlTables(CONTROL_GENERATION generation)
{
    switch (generation) {
    case CONTROL_GENERATION_3:
        controlMessageTypes = generation3Types;
        controlPayloadLengths = generation3Lengths;
        controlPresetPayloads = generation3Presets;
        break;
    case CONTROL_GENERATION_4:
        controlMessageTypes = generation4Types;
        controlPayloadLengths = generation4Lengths;
        controlPresetPayloads = generation4Presets;
        break;
    case CONTROL_GENERATION_5:
        controlMessageTypes = generation5Types;
        controlPayloadLengths = generation5Lengths;
        controlPresetPayloads = generation5Presets;
        break;
    case CONTROL_GENERATION_7:
        /* Generation 7 has the fixed messages of generation 5. */
        controlMessageTypes = generation7Types;
        controlPayloadLengths = generation5Lengths;
        controlPresetPayloads = generation5Presets;
        break;
    case CONTROL_GENERATION_7E:
        controlMessageTypes = generation7ETypes;
        controlPayloadLengths = generation7ELengths;
        controlPresetPayloads = generation7EPresets;
        break;
    }
}

int16_t controlMessageType(int index)
{
    /* Out-of-range indices and unselected tables both give CONTROL_TYPE_NONE instead of reading
       memory. */
    if (controlMessageTypes == NULL || index < 0 || index >= CMI_COUNT) {
        return CONTROL_TYPE_NONE;
    }
    return controlMessageTypes[index];
}

/* Scans from index 0, so the lowest matching index wins. NONE entries are skipped, so a type of
   0xFFFF (which is -1 as uint16) never matches an absent message. */
int controlMessageIndex(uint16_t type)
{
    if (controlMessageTypes == NULL) {
        return -1;
    }
    for (int index = 0; index < CMI_COUNT; index++) {
        if (controlMessageTypes[index] != CONTROL_TYPE_NONE && (uint16_t)controlMessageTypes[index] == type) {
            return index;
        }
    }
    return -1;
}

const uint8_t* controlPresetPayload(int index)
{
    /* Neither accessor checks anything; callers must have selected tables and pass an index from 0
       to CMI_COUNT - 1. */
    return controlPresetPayloads[index];
}

int16_t controlPresetPayloadLength(int index)
{
    return controlPayloadLengths[index];
}
