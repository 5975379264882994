/* The input packets: one public sender per kind of input, each building its
   packet in a pooled holder with the exact layout of the host generation,
   and the coalescing state through which repeated calls merge into one
   pending packet until InputSend sends it. */
#ifndef ZRCORE_INPUTPACKETS_H
#define ZRCORE_INPUTPACKETS_H

#include "inputstream.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What InputSend fills in from the coalescing state of the senders; the
   input stage hands it to prepareInputStream. */
const INPUT_FILL_INS* inputPacketFillIns(void);

/* The magic of the packets whose value depends on the host generation. */
uint32_t relativeMoveMagic(void);
uint32_t controllerStateMagic(void);
uint32_t mouseButtonMagic(uint8_t action);
uint32_t verticalScrollMagic(void);

/* Controller capability bits the arrival packet adjusts. */
#define CC_TOUCHPAD 0x08
#define CC_MULTIPLE_TOUCHPADS 0x100

/* Controller slots and motion sensors the coalescing state tracks. */
#define INPUT_CONTROLLER_SLOTS 16
#define INPUT_MOTION_TYPES 2

/* The button that Duduveri-class hosts know as "misc" and older hosts see
   as the guide button. */
#define INPUT_BUTTON_MISC 0x200000
#define INPUT_BUTTON_GUIDE 0x400

/* A touchpad frame contact's 0..1 value as the host's uint16. */
uint16_t touchpadUnitToUint16(float value);

#ifdef __cplusplus
}
#endif

#endif
