/* Input packets: the public senders and their coalescing state. */
#include "inputpackets.h"

#include <math.h>
#include <pthread.h>
#include <string.h>

/* The queue's refusals are the senders' results as they are. */
_Static_assert(QUEUE_OK == INPUT_SEND_OK && QUEUE_INTERRUPTED == INPUT_SEND_QUEUE_SHUT_DOWN &&
                   QUEUE_FULL == INPUT_SEND_QUEUE_FULL,
               "input sender results follow the queue status");

/* The connection's description, handed over when the input stream is
   prepared. Before the first connection the senders read an empty one: no
   host features, the oldest host generation. */
static const ZR_CONNECTION noConnection;
/* The description every sender reads host version and feature flags from. Until
   prepareInputSenders swaps it, it points at noConnection, whose zero hostVersion selects the
   lowest-version magic values below and whose zero feature flags make the feature-gated senders
   refuse. */
static const ZR_CONNECTION* connection = &noConnection;

/* Coalescing state, guarded by inputLock. The lock is never held while a
   holder is taken or queued. */
static pthread_mutex_t inputLock = PTHREAD_MUTEX_INITIALIZER;
/* Sums wider than the int32 of the wire description, so that a flood of
   large deltas between two sends cannot overflow. */
static int64_t relativeSumX;
static int64_t relativeSumY;
/* True while a relative-move packet sits in the queue waiting for its values; further moves only
   add to the sums and do not queue another packet. */
static bool relativePending;
/* Only the newest absolute position is kept: each call overwrites these, and fillAbsolutePosition
   copies whatever is here when the queued packet is filled. */
static int16_t absoluteX, absoluteY, absoluteWidth, absoluteHeight;
static bool absolutePending;
/* Per slot, the newest controller-state holder still waiting in the queue, so that a later stick
   or trigger change can rewrite it in place. The entry is cleared by releaseControllerSlot or by a
   refused offer, never freed here. */
static PINPUT_PACKET_HOLDER pendingController[INPUT_CONTROLLER_SLOTS];
/* Latest x, y, z per controller and sensor, indexed by motionType - 1; fillMotionSample sends
   whatever is here when the packet is filled. */
static float motionSample[INPUT_CONTROLLER_SLOTS][INPUT_MOTION_TYPES][3];
static bool motionPending[INPUT_CONTROLLER_SLOTS][INPUT_MOTION_TYPES];
/* In notch mode, the high-resolution scroll amount not yet sent as whole notches, signed by
   direction. */
static int32_t scrollAccumulator;
/* Button bytes of the previous pen and touchpad packets, compared by reliableUnlessUnchangedMotion
   to decide whether a motion packet may be lost. */
static uint8_t lastPenButtons;
static uint8_t lastTouchpadButtons;

/* Clears every coalescing field under the lock. pendingController is only zeroed: the holders it
   pointed at are not freed here. */
static void resetInputCoalescing(void)
{
    pthread_mutex_lock(&inputLock);
    relativeSumX = relativeSumY = 0;
    relativePending = false;
    absoluteX = absoluteY = absoluteWidth = absoluteHeight = 0;
    absolutePending = false;
    memset(pendingController, 0, sizeof(pendingController));
    memset(motionSample, 0, sizeof(motionSample));
    memset(motionPending, 0, sizeof(motionPending));
    scrollAccumulator = 0;
    lastPenButtons = 0;
    lastTouchpadButtons = 0;
    pthread_mutex_unlock(&inputLock);
}

/* The description is set first and the state cleared after it, so sums, positions or pending flags
   left from an earlier connection cannot reach the new connection's first packets. */
static void prepareInputSenders(const ZR_CONNECTION* description)
{
    connection = description;
    resetInputCoalescing();
}

static void destroyInputCoalescing(void)
{
    /* The holders the slots pointed at are freed with the queue. */
    resetInputCoalescing();
}

static bool isStarted(void)
{
    return isInputStreamStarted();
}

/* Chosen by the host's major version: 5 or later gives 0x07, anything lower (including the empty
   description's 0) gives 0x06. */
uint32_t relativeMoveMagic(void)
{
    return connection->hostVersion[0] >= 5 ? 0x07 : 0x06;
}

/* On major version 5 or later the action is shifted up by one, e.g. action 0x08 becomes magic
   0x09; older hosts take the action unchanged. */
uint32_t mouseButtonMagic(uint8_t action)
{
    return connection->hostVersion[0] >= 5 ? (uint32_t)action + 1 : action;
}

uint32_t verticalScrollMagic(void)
{
    return connection->hostVersion[0] >= 5 ? 0x0A : 0x09;
}

/* Three tiers by major version: 5 or later gives 0x0C, exactly 4 gives 0x0D, and below 4
   (including the empty description) gives 0x0A. */
uint32_t controllerStateMagic(void)
{
    if (connection->hostVersion[0] >= 5) {
        return 0x0C;
    }
    return connection->hostVersion[0] == 4 ? 0x0D : 0x0A;
}

/* Copies the float's bit pattern through memcpy rather than a pointer cast, then writes it
   little-endian like any 32-bit field. */
static void putFloat(uint8_t* p, float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof(bits));
    putLe32(p, bits);
}

/* Clamps to [0, 1] and scales to the full 16-bit range with rounding: 0.5 gives 0.5 * 65535 + 0.5
   = 32768, -1 gives 0, and 2 gives 65535. */
uint16_t touchpadUnitToUint16(float value)
{
    /* NaN counts as 0 so that the conversion below is always defined. */
    if (!(value > 0.0f)) {
        value = 0.0f;
    }
    if (value > 1.0f) {
        value = 1.0f;
    }
    return (uint16_t)(value * 65535.0f + 0.5f);
}

/* A holder with its header set and its payload cleared. */
static PINPUT_PACKET_HOLDER newPacket(uint32_t magic, int payloadLength, uint8_t channel, bool reliable)
{
    PINPUT_PACKET_HOLDER holder = allocInputPacket(0);
    if (holder == NULL) {
        return NULL;
    }
    holder->channel = channel;
    holder->reliable = reliable ? 1 : 0;
    setInputPacketHeader(holder, magic, payloadLength);
    /* The whole payload is zeroed, so bytes that no writer touches (padding, unused touchpad
       contacts, the tail of the scroll and key payloads) go out as zero. */
    memset(holder->payload, 0, (size_t)payloadLength);
    return holder;
}

/* Builds, fills and queues one packet that needs no coalescing. */
typedef void (*PayloadWriter)(uint8_t* payload, const void* arguments);
/* The start check comes before any allocation, so a stopped stream costs nothing. The writer runs
   synchronously, so the arguments need only live for this call; the queue's status is returned as
   it is. */
static int sendSimplePacket(uint32_t magic, int payloadLength, uint8_t channel, bool reliable, PayloadWriter write,
                            const void* arguments)
{
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    PINPUT_PACKET_HOLDER holder = newPacket(magic, payloadLength, channel, reliable);
    if (holder == NULL) {
        return INPUT_SEND_NO_PACKET;
    }
    write(holder->payload, arguments);
    return queueInputPacket(holder);
}

/* Queues a packet whose values InputSend fills in; clears *pending when no
   packet could be queued, so that the next call starts a new one. */
static int queueCoalescedPacket(uint32_t magic, int payloadLength, uint8_t channel, bool* pending,
                                const uint8_t* prefix, int prefixLength)
{
    /* The payload stays zero apart from the prefix; the fill-in callbacks write the latest
       coalesced values when the packet is taken. Clearing *pending on failure matters: otherwise
       every later event would only accumulate, waiting for a packet that was never queued. */
    PINPUT_PACKET_HOLDER holder = newPacket(magic, payloadLength, channel, true);
    if (holder == NULL) {
        pthread_mutex_lock(&inputLock);
        *pending = false;
        pthread_mutex_unlock(&inputLock);
        return INPUT_SEND_NO_PACKET;
    }
    if (prefixLength > 0) {
        memcpy(holder->payload, prefix, (size_t)prefixLength);
    }
    /* Unlike sendSimplePacket's path, a refused holder is freed here by the caller. */
    int status = offerInputPacket(holder);
    if (status != QUEUE_OK) {
        pthread_mutex_lock(&inputLock);
        *pending = false;
        pthread_mutex_unlock(&inputLock);
        Zr_Log("Input queue reached maximum size limit\n");
        freeInputPacket(holder);
    }
    return status;
}

/* ---- mouse ----------------------------------------------------------------- */

int ZrSendMouseMoveEvent(int16_t deltaX, int16_t deltaY)
{
    /* A zero move returns success before the start check, so it never queues or fails. */
    if (deltaX == 0 && deltaY == 0) {
        return INPUT_SEND_OK;
    }
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    pthread_mutex_lock(&inputLock);
    /* Deltas are added even when a packet is already waiting, so nothing is lost between sends;
       the 64-bit sums absorb any number of int16 deltas. */
    relativeSumX += deltaX;
    relativeSumY += deltaY;
    if (relativePending) {
        pthread_mutex_unlock(&inputLock);
        return INPUT_SEND_OK;
    }
    relativePending = true;
    pthread_mutex_unlock(&inputLock);
    /* The 4-byte payload is left empty here; takeRelativeMovePiece supplies the values when the
       packet is sent. */
    return queueCoalescedPacket(relativeMoveMagic(), 4, INPUT_CHANNEL_MOUSE, &relativePending, NULL, 0);
}

/* Takes at most one int16's worth from the sum and leaves the rest: a sum of 40000 yields 32767
   and leaves 7233; a sum of -40000 yields -32768 and leaves -7232; a sum of 100 yields 100 and
   leaves 0. */
static int16_t takePiece(int64_t* sum)
{
    if (*sum > INT16_MAX) {
        *sum -= INT16_MAX;
        return INT16_MAX;
    }
    if (*sum < INT16_MIN) {
        *sum -= INT16_MIN;
        return INT16_MIN;
    }
    int16_t piece = (int16_t)*sum;
    *sum = 0;
    return piece;
}

/* Hands out the next clamped piece of the accumulated motion. When the sums are zero (e.g. +5 then
   -5 before the send) it returns false and clears relativePending, so the next move queues a new
   packet. *split reports whether a remainder is still left after this piece. */
static bool takeRelativeMovePiece(int16_t* deltaX, int16_t* deltaY, bool* split)
{
    pthread_mutex_lock(&inputLock);
    if (relativeSumX == 0 && relativeSumY == 0) {
        relativePending = false;
        pthread_mutex_unlock(&inputLock);
        return false;
    }
    *deltaX = takePiece(&relativeSumX);
    *deltaY = takePiece(&relativeSumY);
    *split = relativeSumX != 0 || relativeSumY != 0;
    pthread_mutex_unlock(&inputLock);
    return true;
}

/* No zero shortcut here: a position of (0, 0) is a real position and is always queued or merged. */
int ZrSendMousePositionEvent(int16_t x, int16_t y, int16_t referenceWidth, int16_t referenceHeight)
{
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    pthread_mutex_lock(&inputLock);
    absoluteX = x;
    absoluteY = y;
    absoluteWidth = referenceWidth;
    absoluteHeight = referenceHeight;
    if (absolutePending) {
        pthread_mutex_unlock(&inputLock);
        return INPUT_SEND_OK;
    }
    absolutePending = true;
    pthread_mutex_unlock(&inputLock);
    /* The 10-byte payload is filled by fillAbsolutePosition with the newest position at send time. */
    return queueCoalescedPacket(INPUT_MAGIC_ABSOLUTE_POSITION, 10, INPUT_CHANNEL_MOUSE, &absolutePending, NULL, 0);
}

/* Writes big-endian x, y, a zero word, then the reference size minus one: a 1920 by 1080 reference
   goes out as 1919 and 1079. Clearing absolutePending lets the next position queue a fresh packet. */
static void fillAbsolutePosition(PINPUT_PACKET_HOLDER holder)
{
    pthread_mutex_lock(&inputLock);
    putBe16(holder->payload, (uint16_t)absoluteX);
    putBe16(holder->payload + 2, (uint16_t)absoluteY);
    putBe16(holder->payload + 4, 0);
    putBe16(holder->payload + 6, (uint16_t)(absoluteWidth - 1));
    putBe16(holder->payload + 8, (uint16_t)(absoluteHeight - 1));
    absolutePending = false;
    pthread_mutex_unlock(&inputLock);
}

static void writeButton(uint8_t* payload, const void* arguments)
{
    payload[0] = *(const uint8_t*)arguments;
}

/* The action selects the magic and the button is truncated to one byte. */
int ZrSendMouseButtonEvent(uint8_t action, int button)
{
    uint8_t buttonByte = (uint8_t)button;
    return sendSimplePacket(mouseButtonMagic(action), 1, INPUT_CHANNEL_MOUSE, true, writeButton, &buttonByte);
}

/* The same amount is written twice, big-endian, at offsets 0 and 2; the remaining two bytes of the
   6-byte payload stay zero. */
static void writeVerticalScroll(uint8_t* payload, const void* arguments)
{
    int16_t amount = *(const int16_t*)arguments;
    putBe16(payload, (uint16_t)amount);
    putBe16(payload + 2, (uint16_t)amount);
}

static int sendVerticalScroll(int16_t amount)
{
    return sendSimplePacket(verticalScrollMagic(), 6, INPUT_CHANNEL_MOUSE, true, writeVerticalScroll, &amount);
}

/* Without notch mode the amount is sent as it is; in notch mode it is accumulated and only whole
   notches of WHEEL_NOTCH_AMOUNT are sent. */
int ZrSendHighResScrollEvent(int16_t amount)
{
    if (amount == 0) {
        return INPUT_SEND_OK;
    }
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    if (!inputScrollNotchMode()) {
        return sendVerticalScroll(amount);
    }

    pthread_mutex_lock(&inputLock);
    /* A change of direction drops the leftover of the old direction: with +60 accumulated, an
       amount of -30 leaves -30 rather than +30. */
    if ((scrollAccumulator > 0 && amount < 0) || (scrollAccumulator < 0 && amount > 0)) {
        scrollAccumulator = 0;
    }
    scrollAccumulator += amount;
    pthread_mutex_unlock(&inputLock);

    /* These hosts scroll by whole notches only. */
    for (;;) {
        pthread_mutex_lock(&inputLock);
        /* Sends one notch per pass while the accumulator holds at least a whole notch in either
           direction; e.g. 2.5 notches' worth sends two notches and keeps half a notch. */
        if (scrollAccumulator < WHEEL_NOTCH_AMOUNT && scrollAccumulator > -WHEEL_NOTCH_AMOUNT) {
            pthread_mutex_unlock(&inputLock);
            return INPUT_SEND_OK;
        }
        int16_t notch = scrollAccumulator > 0 ? WHEEL_NOTCH_AMOUNT : -WHEEL_NOTCH_AMOUNT;
        /* The lock is released before queueing, keeping the rule that it is never held while a
           holder is taken or queued. */
        pthread_mutex_unlock(&inputLock);

        int status = sendVerticalScroll(notch);
        if (status != 0) {
            return status;
        }
        pthread_mutex_lock(&inputLock);
        /* The notch is subtracted only after it was queued; on a failed send the amount stays
           accumulated and the status is returned, so a later call can send it. */
        scrollAccumulator -= notch;
        pthread_mutex_unlock(&inputLock);
    }
}

static void writeHorizontalScroll(uint8_t* payload, const void* arguments)
{
    putBe16(payload, (uint16_t) * (const int16_t*)arguments);
}

/* The host check comes before the zero check and before the start check inside sendSimplePacket,
   so an unsupported host always gets ERROR_UNSUPPORTED_BY_HOST. */
int ZrSendHighResHScrollEvent(int16_t amount)
{
    if (!isDuduveriHost(connection)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    if (amount == 0) {
        return INPUT_SEND_OK;
    }
    return sendSimplePacket(INPUT_MAGIC_HSCROLL, 2, INPUT_CHANNEL_MOUSE, true, writeHorizontalScroll, &amount);
}

/* ---- keyboard and text ------------------------------------------------------ */

typedef struct {
    uint8_t flags;
    int16_t keyCode;
    uint8_t modifiers;
} KEY_ARGUMENTS;

/* Flags at byte 0, key code little-endian at bytes 1-2, modifiers at byte 3; bytes 4-5 of the
   6-byte payload stay zero. */
static void writeKey(uint8_t* payload, const void* arguments)
{
    const KEY_ARGUMENTS* key = arguments;
    payload[0] = key->flags;
    putLe16(payload + 1, (uint16_t)key->keyCode);
    payload[3] = key->modifiers;
}

/* keyAction is used directly as the packet's magic. */
int ZrSendKeyboardEvent2(int16_t keyCode, uint8_t keyAction, uint8_t modifiers, uint8_t flags)
{
    KEY_ARGUMENTS key = {flags, keyCode, modifiers};
    if (!isDuduveriHost(connection)) {
        /* Older hosts take the modifier state from the packet, including the
           change the key itself makes. */
        switch (keyCode & 0xFF) {
        case 0x5B:
        case 0x5C: key.modifiers &= ~KEY_MODIFIER_META; break;
        case 0xA0: key.modifiers |= KEY_MODIFIER_SHIFT; break;
        case 0xA1: key.modifiers &= ~KEY_MODIFIER_SHIFT; break;
        case 0xA2: key.modifiers |= KEY_MODIFIER_CTRL; break;
        case 0xA3: key.modifiers &= ~KEY_MODIFIER_CTRL; break;
        case 0xA4: key.modifiers |= KEY_MODIFIER_ALT; break;
        case 0xA5: key.modifiers &= ~KEY_MODIFIER_ALT; break;
        default: break;
        }
        /* For these hosts bit 0x10 of the modifiers is always cleared and the flags byte is always
           sent as zero. */
        key.modifiers &= ~0x10;
        key.flags = 0;
    }
    return sendSimplePacket(keyAction, 6, INPUT_CHANNEL_KEYBOARD, true, writeKey, &key);
}

/* The start check comes before the argument check, so a stopped stream reports NOT_STARTED even
   for empty text. The bytes are copied as they are, without a terminator, and length sets both the
   allocation and the header. */
int ZrSendUtf8TextEvent(const char* text, int length)
{
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    if (length <= 0 || text == NULL) {
        return INPUT_SEND_OK;
    }
    PINPUT_PACKET_HOLDER holder = allocInputPacket(length);
    if (holder == NULL) {
        return INPUT_SEND_NO_PACKET;
    }
    holder->channel = INPUT_CHANNEL_KEYBOARD;
    holder->reliable = 1;
    setInputPacketHeader(holder, INPUT_MAGIC_UTF8_TEXT, length);
    memcpy(holder->payload, text, (size_t)length);
    return queueInputPacket(holder);
}

/* ---- controllers ------------------------------------------------------------- */

static void writeControllerSticks(uint8_t* payload, uint8_t leftTrigger, uint8_t rightTrigger, int16_t leftStickX,
                                  int16_t leftStickY, int16_t rightStickX, int16_t rightStickY)
{
    /* Ten bytes: two trigger bytes, then the four stick axes as little-endian 16-bit values.
       Written at offset 4 in the old layout and at offset 10 in the new one. */
    payload[0] = leftTrigger;
    payload[1] = rightTrigger;
    putLe16(payload + 2, (uint16_t)leftStickX);
    putLe16(payload + 4, (uint16_t)leftStickY);
    putLe16(payload + 6, (uint16_t)rightStickX);
    putLe16(payload + 8, (uint16_t)rightStickY);
}

int ZrSendMultiControllerEvent(int16_t controllerNumber, int16_t activeGamepadMask, int32_t buttonFlags,
                               uint8_t leftTrigger, uint8_t rightTrigger, int16_t leftStickX, int16_t leftStickY,
                               int16_t rightStickX, int16_t rightStickY)
{
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    bool duduveri = isDuduveriHost(connection);
    /* The unsigned view keeps the slot in range for any controller number. */
    int slot = (int)((uint16_t)controllerNumber % (duduveri ? 16u : 4u));
    uint32_t buttons = (uint32_t)buttonFlags;
    /* A negative value keeps only its low 16 bits, e.g. -1 becomes 0xFFFF with no high buttons
       set. */
    if (buttonFlags < 0) {
        buttons &= 0xFFFF;
    }
    /* Hosts that are not isDuduveriHost get a 4-bit gamepad mask and no high buttons, and MISC is
       also reported as GUIDE. */
    if (!duduveri) {
        activeGamepadMask &= 0xF;
        if (buttons & INPUT_BUTTON_MISC) {
            buttons |= INPUT_BUTTON_GUIDE;
        }
    }
    uint16_t lowButtons = (uint16_t)buttons;
    uint16_t highButtons = duduveri ? (uint16_t)(buttons >> 16) : 0;
    uint8_t channel = (uint8_t)(INPUT_CHANNEL_CONTROLLER_BASE + slot);

    /* Hosts below major version 4 get the 20-byte layout, queued on every call with no coalescing
       and no pendingController entry. */
    if (connection->hostVersion[0] < 4) {
        PINPUT_PACKET_HOLDER holder = newPacket(controllerStateMagic(), 20, channel, true);
        if (holder == NULL) {
            return INPUT_SEND_NO_PACKET;
        }
        putLe16(holder->payload, 0x1400);
        putLe16(holder->payload + 2, lowButtons);
        writeControllerSticks(holder->payload + 4, leftTrigger, rightTrigger, leftStickX, leftStickY, rightStickX,
                              rightStickY);
        putLe32(holder->payload + 14, 0x9C);
        putLe16(holder->payload + 18, 0x55);
        return queueInputPacket(holder);
    }

    /* A change of sticks or triggers only rewrites the packet still waiting
       for this slot. */
    pthread_mutex_lock(&inputLock);
    PINPUT_PACKET_HOLDER pending = pendingController[slot];
    if (pending != NULL && getLe16(pending->payload + 4) == (uint16_t)activeGamepadMask &&
        getLe16(pending->payload + 8) == lowButtons && getLe16(pending->payload + 22) == highButtons) {
        writeControllerSticks(pending->payload + 10, leftTrigger, rightTrigger, leftStickX, leftStickY, rightStickX,
                              rightStickY);
        pthread_mutex_unlock(&inputLock);
        return INPUT_SEND_OK;
    }
    /* The lock is dropped before allocating and queueing the new holder, per the rule above. */
    pthread_mutex_unlock(&inputLock);

    PINPUT_PACKET_HOLDER holder = newPacket(controllerStateMagic(), 26, channel, true);
    if (holder == NULL) {
        return INPUT_SEND_NO_PACKET;
    }
    uint8_t* p = holder->payload;
    putLe16(p, 0x1A);
    putLe16(p + 2, (uint16_t)slot);
    putLe16(p + 4, (uint16_t)activeGamepadMask);
    putLe16(p + 6, 0x14);
    putLe16(p + 8, lowButtons);
    writeControllerSticks(p + 10, leftTrigger, rightTrigger, leftStickX, leftStickY, rightStickX, rightStickY);
    putLe16(p + 20, 0x9C);
    putLe16(p + 22, highButtons);
    putLe16(p + 24, 0x55);

    pthread_mutex_lock(&inputLock);
    /* Registered before the offer: once offered, the holder can be taken and released at any
       moment, so registering afterwards could leave the slot pointing at a holder that is no
       longer waiting. */
    pendingController[slot] = holder;
    pthread_mutex_unlock(&inputLock);

    int status = offerInputPacket(holder);
    if (status != QUEUE_OK) {
        pthread_mutex_lock(&inputLock);
        /* Cleared only if still ours: another call may already have registered a newer holder for
           this slot. */
        if (pendingController[slot] == holder) {
            pendingController[slot] = NULL;
        }
        pthread_mutex_unlock(&inputLock);
        Zr_Log("Input queue reached maximum size limit\n");
        freeInputPacket(holder);
    }
    return status;
}

/* Reads the slot back from payload bytes 2-3 of the 26-byte layout. The mask keeps the index
   inside pendingController only when INPUT_CONTROLLER_SLOTS is a power of two. The slot is cleared
   only when it still points at this holder. */
static void releaseControllerSlot(PINPUT_PACKET_HOLDER holder)
{
    int slot = getLe16(holder->payload + 2) & (INPUT_CONTROLLER_SLOTS - 1);
    pthread_mutex_lock(&inputLock);
    if (pendingController[slot] == holder) {
        pendingController[slot] = NULL;
    }
    pthread_mutex_unlock(&inputLock);
}

typedef struct {
    uint8_t controllerNumber;
    uint8_t type;
    uint16_t capabilities;
    uint32_t supportedButtonFlags;
} ARRIVAL_ARGUMENTS;

static void writeArrival(uint8_t* payload, const void* arguments)
{
    const ARRIVAL_ARGUMENTS* a = arguments;
    payload[0] = a->controllerNumber;
    payload[1] = a->type;
    putLe16(payload + 2, a->capabilities);
    putLe32(payload + 4, a->supportedButtonFlags);
}

/* Only isDuduveriHost hosts get the arrival packet, and a multi-touchpad capability also sets
   CC_TOUCHPAD. A failed arrival returns at once and skips the state packet. */
int ZrSendControllerArrivalEvent(uint8_t controllerNumber, int16_t activeGamepadMask, uint8_t type,
                                 uint32_t supportedButtonFlags, uint16_t capabilities)
{
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    if (isDuduveriHost(connection)) {
        if (capabilities & CC_MULTIPLE_TOUCHPADS) {
            capabilities |= CC_TOUCHPAD;
        }
        ARRIVAL_ARGUMENTS arrival = {controllerNumber, type, capabilities, supportedButtonFlags};
        int status = sendSimplePacket(INPUT_MAGIC_CONTROLLER_ARRIVAL, 8,
                                      (uint8_t)(INPUT_CHANNEL_CONTROLLER_BASE + (controllerNumber & 0xF)), true,
                                      writeArrival, &arrival);
        if (status != 0) {
            return status;
        }
    }
    /* The host shows the controller once it has a state. */
    return ZrSendMultiControllerEvent(controllerNumber, activeGamepadMask, 0, 0, 0, 0, 0, 0, 0);
}

static void writeBattery(uint8_t* payload, const void* arguments)
{
    memcpy(payload, arguments, 3);
}

/* The three bytes are copied into a 4-byte payload, leaving the last byte zero. There is no start
   check before the host check; sendSimplePacket performs it. */
int ZrSendControllerBatteryEvent(uint8_t controllerNumber, uint8_t batteryState, uint8_t batteryPercentage)
{
    if (!isDuduveriHost(connection)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    uint8_t battery[3] = {controllerNumber, batteryState, batteryPercentage};
    return sendSimplePacket(INPUT_MAGIC_CONTROLLER_BATTERY, 4,
                            (uint8_t)(INPUT_CHANNEL_CONTROLLER_BASE + (controllerNumber & 0xF)), true, writeBattery,
                            battery);
}

static bool isHoverOrMove(uint8_t eventType)
{
    return eventType == TOUCH_EVENT_HOVER || eventType == TOUCH_EVENT_MOVE;
}

typedef struct {
    uint8_t controllerNumber;
    uint8_t eventType;
    uint8_t touchpadIndex;
    uint32_t pointerId;
    float x, y, pressure;
} CONTROLLER_TOUCH_ARGUMENTS;

/* Only the controller number's low 4 bits are written; byte 2 stays zero and the floats are
   written raw, not scaled. */
static void writeControllerTouch(uint8_t* payload, const void* arguments)
{
    const CONTROLLER_TOUCH_ARGUMENTS* t = arguments;
    payload[0] = t->controllerNumber & 0xF;
    payload[1] = t->eventType;
    payload[3] = t->touchpadIndex;
    putLe32(payload + 4, t->pointerId);
    putFloat(payload + 8, t->x);
    putFloat(payload + 12, t->y);
    putFloat(payload + 16, t->pressure);
}

/* Hover and move events are sent unreliably and every other event type reliably. */
int ZrSendControllerTouchEvent(uint8_t controllerNumber, uint8_t eventType, uint8_t touchpadIndex, uint32_t pointerId,
                               float x, float y, float pressure)
{
    if (!(connection->hostFeatureFlags & HOST_FEATURE_CONTROLLER_TOUCH)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    CONTROLLER_TOUCH_ARGUMENTS touch = {controllerNumber, eventType, touchpadIndex, pointerId, x, y, pressure};
    return sendSimplePacket(INPUT_MAGIC_CONTROLLER_TOUCH, 20,
                            (uint8_t)(INPUT_CHANNEL_CONTROLLER_BASE + (controllerNumber & 0xF)),
                            !isHoverOrMove(eventType), writeControllerTouch, &touch);
}

/* Checks run in this order: bad motion type, unsupported host, stream not started. The two prefix
   bytes carry controller and type so that fillMotionSample can find the sample again. */
int ZrSendControllerMotionEvent(uint8_t controllerNumber, uint8_t motionType, float x, float y, float z)
{
    if (motionType != MOTION_TYPE_ACCEL && motionType != MOTION_TYPE_GYRO) {
        return INPUT_SEND_BAD_ARGUMENT;
    }
    if (!(connection->hostFeatureFlags & HOST_FEATURE_CONTROLLER_TOUCH)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    int controller = controllerNumber & 0xF;
    int sensor = motionType - 1;
    pthread_mutex_lock(&inputLock);
    motionSample[controller][sensor][0] = x;
    motionSample[controller][sensor][1] = y;
    motionSample[controller][sensor][2] = z;
    if (motionPending[controller][sensor]) {
        pthread_mutex_unlock(&inputLock);
        return INPUT_SEND_OK;
    }
    motionPending[controller][sensor] = true;
    pthread_mutex_unlock(&inputLock);

    uint8_t prefix[2] = {(uint8_t)controller, motionType};
    return queueCoalescedPacket(INPUT_MAGIC_CONTROLLER_MOTION, 16, (uint8_t)(INPUT_CHANNEL_MOTION_BASE + controller),
                                &motionPending[controller][sensor], prefix, sizeof(prefix));
}

/* The controller and type come back from the prefix. Only a gyroscope sample of exactly (0, 0, 0)
   is sent reliably; any other sample may be lost, since a newer one follows. */
static void fillMotionSample(PINPUT_PACKET_HOLDER holder)
{
    int controller = holder->payload[0] & 0xF;
    int motionType = holder->payload[1];
    if (motionType != MOTION_TYPE_ACCEL && motionType != MOTION_TYPE_GYRO) {
        return;
    }
    int sensor = motionType - 1;
    pthread_mutex_lock(&inputLock);
    const float* sample = motionSample[controller][sensor];
    putFloat(holder->payload + 4, sample[0]);
    putFloat(holder->payload + 8, sample[1]);
    putFloat(holder->payload + 12, sample[2]);
    /* A gyroscope at rest must reach the host, or the last motion sticks. */
    holder->reliable = motionType == MOTION_TYPE_GYRO && sample[0] == 0.0f && sample[1] == 0.0f && sample[2] == 0.0f;
    motionPending[controller][sensor] = false;
    pthread_mutex_unlock(&inputLock);
}

/* ---- touch, pen and touchpad -------------------------------------------------- */

typedef struct {
    uint8_t eventType;
    uint32_t pointerId;
    float x, y, pressureOrDistance, contactAreaMajor, contactAreaMinor;
    uint16_t rotation;
} TOUCH_ARGUMENTS;

/* Byte 1 stays zero; rotation goes to bytes 2-3 and the five floats follow raw from byte 8. */
static void writeTouch(uint8_t* payload, const void* arguments)
{
    const TOUCH_ARGUMENTS* t = arguments;
    payload[0] = t->eventType;
    putLe16(payload + 2, t->rotation);
    putLe32(payload + 4, t->pointerId);
    putFloat(payload + 8, t->x);
    putFloat(payload + 12, t->y);
    putFloat(payload + 16, t->pressureOrDistance);
    putFloat(payload + 20, t->contactAreaMajor);
    putFloat(payload + 24, t->contactAreaMinor);
}

/* Unlike the pen, touchpad and controller touch senders, only MOVE is unreliable here; HOVER is
   sent reliably. */
int ZrSendTouchEvent(uint8_t eventType, uint32_t pointerId, float x, float y, float pressureOrDistance,
                     float contactAreaMajor, float contactAreaMinor, uint16_t rotation)
{
    if (!(connection->hostFeatureFlags & HOST_FEATURE_PEN_TOUCH)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    TOUCH_ARGUMENTS touch = {eventType,        pointerId,        x,       y, pressureOrDistance,
                             contactAreaMajor, contactAreaMinor, rotation};
    return sendSimplePacket(INPUT_MAGIC_TOUCH, 28, INPUT_CHANNEL_TOUCH, eventType != TOUCH_EVENT_MOVE, writeTouch,
                            &touch);
}

typedef struct {
    uint8_t eventType, toolType, penButtons;
    float x, y, pressureOrDistance, contactAreaMajor, contactAreaMinor;
    uint16_t rotation;
    uint8_t tilt;
} PEN_ARGUMENTS;

/* Bytes 3 and 19 stay zero; tilt is a single byte at 18 between the rotation and the contact
   areas. */
static void writePen(uint8_t* payload, const void* arguments)
{
    const PEN_ARGUMENTS* pen = arguments;
    payload[0] = pen->eventType;
    payload[1] = pen->toolType;
    payload[2] = pen->penButtons;
    putFloat(payload + 4, pen->x);
    putFloat(payload + 8, pen->y);
    putFloat(payload + 12, pen->pressureOrDistance);
    putLe16(payload + 16, pen->rotation);
    payload[18] = pen->tilt;
    putFloat(payload + 20, pen->contactAreaMajor);
    putFloat(payload + 24, pen->contactAreaMinor);
}

/* Hover and move without a button change may be lost; anything else must
   arrive. Remembers the buttons for the next packet. */
static bool reliableUnlessUnchangedMotion(bool allHoverOrMove, uint8_t buttons, uint8_t* lastButtons)
{
    pthread_mutex_lock(&inputLock);
    bool reliable = !(allHoverOrMove && buttons == *lastButtons);
    *lastButtons = buttons;
    pthread_mutex_unlock(&inputLock);
    return reliable;
}

int ZrSendPenEvent(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x, float y, float pressureOrDistance,
                   float contactAreaMajor, float contactAreaMinor, uint16_t rotation, uint8_t tilt)
{
    if (!(connection->hostFeatureFlags & HOST_FEATURE_PEN_TOUCH)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    PEN_ARGUMENTS pen = {eventType,          toolType,         penButtons,       x,        y,
                         pressureOrDistance, contactAreaMajor, contactAreaMinor, rotation, tilt};
    bool reliable = reliableUnlessUnchangedMotion(isHoverOrMove(eventType), penButtons, &lastPenButtons);
    return sendSimplePacket(INPUT_MAGIC_PEN, 28, INPUT_CHANNEL_PEN, reliable, writePen, &pen);
}

typedef struct {
    uint8_t eventType, buttons;
    uint32_t pointerId;
    uint16_t touchpadInfoA, touchpadInfoB;
    float x, y, pressure;
} TOUCHPAD_ARGUMENTS;

/* The 32-byte payload has a fixed 0xFFFF at bytes 2-3; the floats are raw, and bytes 24-31 stay
   zero. */
static void writeTouchpad(uint8_t* payload, const void* arguments)
{
    const TOUCHPAD_ARGUMENTS* t = arguments;
    payload[0] = t->eventType;
    payload[1] = t->buttons;
    putLe16(payload + 2, 0xFFFF);
    putLe32(payload + 4, t->pointerId);
    putLe16(payload + 8, t->touchpadInfoA);
    putLe16(payload + 10, t->touchpadInfoB);
    putFloat(payload + 12, t->x);
    putFloat(payload + 16, t->y);
    putFloat(payload + 20, t->pressure);
}

int ZrSendTouchpadEvent(uint8_t eventType, uint8_t buttons, uint32_t pointerId, uint16_t touchpadInfoA,
                        uint16_t touchpadInfoB, float x, float y, float pressure)
{
    if (!(connection->hostFeatureFlags & HOST_FEATURE_TOUCHPAD_EVENTS)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    TOUCHPAD_ARGUMENTS touchpad = {eventType, buttons, pointerId, touchpadInfoA, touchpadInfoB, x, y, pressure};
    /* lastTouchpadButtons is shared with ZrSendTouchpadFrameEvent, so single touchpad events and
       frames are compared against each other's buttons. */
    bool reliable = reliableUnlessUnchangedMotion(isHoverOrMove(eventType), buttons, &lastTouchpadButtons);
    return sendSimplePacket(INPUT_MAGIC_TOUCHPAD, 32, INPUT_CHANNEL_TOUCH, reliable, writeTouchpad, &touchpad);
}

typedef struct {
    int contactCount;
    const TOUCHPAD_CONTACT* contacts;
    uint8_t buttons;
    uint16_t touchpadInfoA, touchpadInfoB;
} TOUCHPAD_FRAME_ARGUMENTS;

/* An 8-byte header followed by one 12-byte slot per contact at 8 + 12 * i, e.g. contact 2 starts
   at byte 32. Pressure and coordinates go through touchpadUnitToUint16, unlike the raw floats of
   writeTouchpad; unused slots stay zero. */
static void writeTouchpadFrame(uint8_t* payload, const void* arguments)
{
    const TOUCHPAD_FRAME_ARGUMENTS* frame = arguments;
    payload[0] = (uint8_t)frame->contactCount;
    payload[1] = frame->buttons;
    putLe16(payload + 2, 0xFFFF);
    putLe16(payload + 4, frame->touchpadInfoA);
    putLe16(payload + 6, frame->touchpadInfoB);
    for (int i = 0; i < frame->contactCount; i++) {
        const TOUCHPAD_CONTACT* contact = &frame->contacts[i];
        uint8_t* slot = payload + 8 + 12 * i;
        slot[0] = contact->eventType;
        putLe16(slot + 2, touchpadUnitToUint16(contact->pressure));
        putLe32(slot + 4, contact->pointerId);
        putLe16(slot + 8, touchpadUnitToUint16(contact->x));
        putLe16(slot + 10, touchpadUnitToUint16(contact->y));
    }
}

/* Checks run in this order: stream not started, feature missing, bad arguments. Zero contacts are
   accepted: allHoverOrMove stays true, so an empty frame with unchanged buttons is sent
   unreliably. */
int ZrSendTouchpadFrameEvent(int contactCount, const TOUCHPAD_CONTACT* contacts, uint8_t buttons,
                             uint16_t touchpadInfoA, uint16_t touchpadInfoB)
{
    if (!isStarted()) {
        return INPUT_SEND_NOT_STARTED;
    }
    if (!(connection->hostFeatureFlags & HOST_FEATURE_TOUCHPAD_FRAMES)) {
        return ERROR_UNSUPPORTED_BY_HOST;
    }
    if (contactCount > MAX_TOUCHPAD_FRAME_CONTACTS || contactCount < 0 || (contactCount > 0 && contacts == NULL)) {
        return INPUT_SEND_BAD_ARGUMENT;
    }
    bool allHoverOrMove = true;
    for (int i = 0; i < contactCount; i++) {
        allHoverOrMove = allHoverOrMove && isHoverOrMove(contacts[i].eventType);
    }
    bool reliable = reliableUnlessUnchangedMotion(allHoverOrMove, buttons, &lastTouchpadButtons);
    TOUCHPAD_FRAME_ARGUMENTS frame = {contactCount, contacts, buttons, touchpadInfoA, touchpadInfoB};
    return sendSimplePacket(INPUT_MAGIC_TOUCHPAD_FRAME, 68, INPUT_CHANNEL_TOUCH, reliable, writeTouchpadFrame, &frame);
}

/* The callbacks the input stream code calls: magic selection, preparing and tearing down the
   coalescing state, and filling or releasing queued packets with the newest values. */
static const INPUT_FILL_INS packetFillIns = {
    .relativeMoveMagic = relativeMoveMagic,
    .controllerStateMagic = controllerStateMagic,
    .prepareSenders = prepareInputSenders,
    .destroyCoalescing = destroyInputCoalescing,
    .takeRelativeMovePiece = takeRelativeMovePiece,
    .fillAbsolutePosition = fillAbsolutePosition,
    .releaseControllerSlot = releaseControllerSlot,
    .fillMotionSample = fillMotionSample,
};

/* Returns the address of the one static table, which stays valid for the program's lifetime. */
const INPUT_FILL_INS* inputPacketFillIns(void)
{
    return &packetFillIns;
}
