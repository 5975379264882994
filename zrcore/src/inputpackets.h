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

/* Magic values of the packets; where a host generation changes one, the
   function below picks it. */
#define INPUT_MAGIC_KEY_DOWN 0x03
#define INPUT_MAGIC_KEY_UP 0x04
#define INPUT_MAGIC_ABSOLUTE_POSITION 0x05
#define INPUT_MAGIC_UTF8_TEXT 0x17
#define INPUT_MAGIC_OPENING 0x0D
#define INPUT_MAGIC_HSCROLL 0x55000001
#define INPUT_MAGIC_TOUCH 0x55000002
#define INPUT_MAGIC_PEN 0x55000003
#define INPUT_MAGIC_CONTROLLER_ARRIVAL 0x55000004
#define INPUT_MAGIC_CONTROLLER_TOUCH 0x55000005
#define INPUT_MAGIC_CONTROLLER_MOTION 0x55000006
#define INPUT_MAGIC_CONTROLLER_BATTERY 0x55000007
#define INPUT_MAGIC_TOUCHPAD 0x55000009
#define INPUT_MAGIC_TOUCHPAD_FRAME 0x5500000A

uint32_t relativeMoveMagic(void);
uint32_t mouseButtonMagic(uint8_t action);
uint32_t verticalScrollMagic(void);
uint32_t controllerStateMagic(void);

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
