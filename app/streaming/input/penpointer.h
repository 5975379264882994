// What the pen path needs of Windows pointer messages, without Windows
// headers: the message and flag values, one pen sample as the pointer API
// reports it, the few pointer queries (behind a table: the program uses the
// system's, which only Windows has; tests install their own), and the pure
// rules that turn samples into pen events.
#pragma once

#include <cstddef>
#include <cstdint>

// Pointer messages; the pointer id is the low word of wParam.
constexpr unsigned int kWmPointerUpdate = 0x0245;
constexpr unsigned int kWmPointerDown = 0x0246;
constexpr unsigned int kWmPointerUp = 0x0247;
constexpr unsigned int kWmPointerEnter = 0x0249;
constexpr unsigned int kWmPointerLeave = 0x024A;
constexpr unsigned int kWmPointerCaptureChanged = 0x024C;
// The new-pointer flag in the high word of wParam.
constexpr uintptr_t kPointerWParamNew = uintptr_t(1) << 16;

constexpr uint32_t kPointerTypePen = 3;
constexpr uint32_t kPointerFlagInContact = 0x0004;
constexpr uint32_t kPointerFlagCanceled = 0x8000;
constexpr uint32_t kPenFlagBarrel = 0x1;
constexpr uint32_t kPenFlagInverted = 0x2;
constexpr uint32_t kPenFlagEraser = 0x4;
constexpr uint32_t kPenMaskPressure = 0x1;
constexpr uint32_t kPenMaskTiltX = 0x4;
constexpr uint32_t kPenMaskTiltY = 0x8;

// Pen state bits of one sample, compared between samples of a history.
constexpr uint32_t kPenStateInContact = 1;
constexpr uint32_t kPenStateCancelled = 2;
constexpr uint32_t kPenStateBarrel = 4;
constexpr uint32_t kPenStateEraser = 8;

// Longest history replayed from one message, and the newest part of it kept.
constexpr uint32_t kPenHistoryCapacity = 128;
constexpr uint32_t kPenRecentHistoryMs = 16;
constexpr uint32_t kPenRecentHistoryLimit = 16;

// One pen sample: the fields of the system's pen information that matter.
struct PenPointerSample
{
    uint32_t pointerFlags = 0;
    int32_t screenX = 0, screenY = 0;  // pixel location on the screen
    uint32_t time = 0;                 // milliseconds of the system's tick count
    uint32_t historyCount = 0;
    uint32_t penFlags = 0;
    uint32_t penMask = 0;
    uint32_t pressure = 0;         // 0..1024
    int32_t tiltX = 0, tiltY = 0;  // degrees, -90..90
};

// The pointer queries of the pen path. window is the native window handle.
struct PenPointerQueries
{
    bool (*pointerType)(uint32_t pointerId, uint32_t* type);
    bool (*penInfo)(uint32_t pointerId, PenPointerSample* sample);
    // Newest entry first; *count holds the room on entry and the entries
    // the system has on return.
    bool (*penInfoHistory)(uint32_t pointerId, PenPointerSample* entries, uint32_t* count);
    bool (*clientSize)(void* window, int* width, int* height);
    bool (*screenToClient)(void* window, int* x, int* y);
    uint32_t (*tickCount)();
};

// The system's queries; elsewhere than on Windows every query fails.
extern const PenPointerQueries kSystemPenPointerQueries;
const PenPointerQueries& penPointerQueries();
// Null restores the system's table. The table must outlive its use.
void setPenPointerQueries(const PenPointerQueries* queries);

// The core's pen sender, with the argument order of ZrSendPenEvent. Tests
// put a refusal in front of it: a full input queue cannot be had on demand.
using PenEventSender = int (*)(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x,
                               float y, float pressureOrDistance, float contactAreaMajor,
                               float contactAreaMinor, uint16_t rotation, uint8_t tilt);
PenEventSender penEventSender();
// Null restores the core's sender.
void setPenEventSender(PenEventSender sender);

uint32_t penStateBits(const PenPointerSample& sample);

// Tilt in degrees (0..90, 255 when unknown) and the direction of the lean
// (0..359, 0xFFFF when unknown) from the sample's two tilt angles.
struct PenTilt
{
    uint8_t tilt;
    uint16_t rotation;
};
PenTilt penTiltOf(const PenPointerSample& sample);

// 0..1 while in contact with a pressure reading, else 0.
float penPressureOf(const PenPointerSample& sample);

// The history entries to replay: indices into the history (entry 0 the
// newest), oldest first.
struct PenHistorySelection
{
    uint32_t indices[kPenHistoryCapacity];
    uint32_t count = 0;
};
PenHistorySelection selectPenHistorySamples(const uint32_t* times, const uint32_t* states,
                                            size_t count, uint32_t nowTicks, bool hasLast,
                                            uint32_t lastState);
