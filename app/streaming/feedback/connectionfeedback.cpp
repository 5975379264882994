/*
 * Turns the streaming core's reports into text for the user and into controller feedback. Stage
 * codes map to port flags, port flags to a readable list, and termination and status codes to
 * translated messages. addControllerFeedback installs the posting functions in the listener table.
 * Each of them packs its small arguments into one pointer-sized value, with the controller number
 * in data1. The adaptive-trigger effect is the exception: it hands over a heap block that the
 * receiver frees. All texts share the "Session" translation context.
 */
#include "streaming/feedback/connectionfeedback.h"

#include "streaming/seam/streamuserevent.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ConnectionFeedback {

namespace {

// The session's texts; declared so that the catalogue tools find them under
// the context they are looked up in.
struct Text
{
    // Makes Text::tr look strings up under "Session", the same context that the direct
    // QCoreApplication::translate calls below use.
    Q_DECLARE_TR_FUNCTIONS(Session)
};

}  // namespace

uint32_t stagePortFlags(int stage)
{
    // Only these two stages name ports; every other stage, unknown values included, yields 0.
    switch (stage) {
    case STAGE_RTSP_HANDSHAKE:
        return PORT_FLAG_TCP_48010 | PORT_FLAG_UDP_48000 | PORT_FLAG_UDP_48010;
    case STAGE_CONTROL_STREAM_START: return PORT_FLAG_UDP_47999;
    default: return 0;
    }
}

QString portListText(uint32_t portFlags)
{
    char text[128];
    // A negative result counts as failure and gives an empty QString rather than partial text; the
    // buffer holds at most 127 characters plus the terminator.
    if (ZrStringifyPortFlags(portFlags, ", ", text, sizeof(text)) < 0) {
        return QString();
    }
    return QString::fromUtf8(text);
}

QString terminationText(int errorCode)
{
    // Known codes get advice, 0 yields an empty string, and every other code falls through to the
    // generic message below.
    switch (errorCode) {
    case 0: return QString();
    case CONN_ERROR_HOST_ENCODER:
        return Text::tr("The host PC reported a fatal video encoding error.") + "\n\n" +
               Text::tr(
                   "Try disabling HDR mode, changing the streaming resolution, or changing your "
                   "host PC's display resolution.");
    case CONN_ERROR_PROTECTED_CONTENT:
    case CONN_ERROR_UNEXPECTED_EARLY_TERMINATION:
        return Text::tr("Something went wrong on your host PC when starting the stream.") + "\n\n" +
               Text::tr(
                   "Make sure you don't have any DRM-protected content open on your host PC. You "
                   "can also try restarting your host PC.");
    case CONN_ERROR_NO_VIDEO_FRAME:
        return Text::tr("Your network connection isn't performing well. Reduce your video bitrate "
                        "setting or try a faster connection.");
    case CONN_ERROR_NO_VIDEO_TRAFFIC:
        return Text::tr("No video received from host.") + "\n\n" +
               Text::tr("Check your firewall and port forwarding rules for port(s): %1")
                   .arg(portListText(kNoVideoTrafficPortFlags));
    default: break;
    }
    // Small codes are the core's own; large ones are system error numbers,
    // which read best in hexadecimal.
    const qint64 code = errorCode;
    // Magnitudes up to 1000 print in decimal; larger ones print as at least eight zero-padded hex
    // digits, so 5000 becomes "00001388" while 1000 stays "1000". Widening to qint64 first lets
    // llabs take the magnitude of INT_MIN without overflow.
    const QString number = std::llabs(code) <= 1000
                               ? QString::number(code)
                               : QStringLiteral("%1").arg(code, 8, 16, QChar('0'));
    return Text::tr("Connection terminated") + "\n\n" + Text::tr("Error code: %1").arg(number);
}

QString hostStoppedAnsweringText(const QString& address)
{
    return QCoreApplication::translate("Session", "The host stopped answering (%1).").arg(address) +
           "\n\n" +
           QCoreApplication::translate("Session",
                                       "Check that it is on and connected to the network, then "
                                       "start the stream again.");
}

QString appNoLongerRunningText(const QString& appName)
{
    return QCoreApplication::translate("Session", "%1 is no longer running on the host.")
               .arg(appName) +
           "\n\n" +
           QCoreApplication::translate("Session",
                                       "Start it again from the host's app list to go on "
                                       "streaming.");
}

QString connectionStatusText(int connectionStatus, int bitrateKbps)
{
    // Every status other than CONN_STATUS_POOR clears the overlay text.
    if (connectionStatus != CONN_STATUS_POOR) {
        return QString();
    }
    // A high bitrate is the likeliest cause the user can change.
    return bitrateKbps > 5000 ? QCoreApplication::translate(
                                    "Session", "Slow connection to PC\nReduce your bitrate")
                              : poorConnectionText();
}

QString poorConnectionText()
{
    return QCoreApplication::translate("Session", "Poor connection to PC");
}

MotorLevels emulatedHapticsLevels(const HAPTICS_BAND_SUMMARY& summary)
{
    MotorLevels levels;
    // Either of these two flag bits leaves both motors at 0.
    if ((summary.flags & (0x4 | 0x8)) != 0) {
        return levels;
    }
    float low = 0;
    float high = 0;
    // With one band at level 1 and mixA = mixB = 0, the loop ends with low = 0.35 and high = 0.65.
    for (const HAPTICS_BAND& band : summary.bands) {
        // mixB shifts a band's level from the light motor to the heavy one;
        // mixA adds to the light one alone.
        low += (band.mixB * 0.65f + 0.35f) * band.level;
        high += (1.0f - band.mixB) * band.level * 0.65f + band.mixA * 0.35f;
    }
    // Clamps to [0, 1] and maps through a square root onto the full 16-bit range, which lifts weak
    // levels; 0.25 gives 32767.
    const auto motor = [](float level) {
        const float clamped = std::clamp(level, 0.0f, 1.0f);
        return static_cast<uint16_t>(std::sqrt(clamped) * 65535.0f);
    };
    // The sums are halved before the curve: the one-band example gives motor(0.175) = 27415 and
    // motor(0.325) = 37360.
    levels.lowFrequency = motor(0.5f * low);
    levels.highFrequency = motor(0.5f * high);
    return levels;
}

uint8_t* makeTriggerEffectBlock(uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight,
                                const uint8_t* left, const uint8_t* right)
{
    auto* block = static_cast<uint8_t*>(SDL_malloc(kTriggerEffectBlockSize));
    if (block == nullptr) {
        return nullptr;
    }
    // Zeroing leaves every byte not set below at 0, which is bytes 1 to 9 and 32 to 46 of the 47.
    std::memset(block, 0, kTriggerEffectBlockSize);
    // Only bits 0x04 and 0x08 of the event flags are kept.
    block[0] = eventFlags & 0x0C;
    block[10] = typeRight;
    // The right trigger's type sits at byte 10 and its ten parameter bytes at 11 to 20; the left
    // follows at 21 and 22 to 31. Both parameter arrays must hold at least ten bytes.
    std::memcpy(block + 11, right, 10);
    block[21] = typeLeft;
    std::memcpy(block + 22, left, 10);
    return block;
}

namespace {

bool postControllerEvent(StreamUserEvent code, uint16_t controller, void* payload)
{
    // The controller number travels as the pointer value itself, not as an address; the poster's
    // boolean result is passed on unchanged.
    return postStreamUserEvent(code, reinterpret_cast<void*>(static_cast<uintptr_t>(controller)),
                               payload);
}

void* packed(uintptr_t value)
{
    return reinterpret_cast<void*>(value);
}

void postTriggerRumble(uint16_t controller, uint16_t leftTrigger, uint16_t rightTrigger)
{
    // Both 16-bit trigger levels share one value: left in bits 16 to 31, right in bits 0 to 15.
    postControllerEvent(StreamUserEvent::ControllerTriggerRumble, controller,
                        packed((uintptr_t(leftTrigger) << 16) | rightTrigger));
}

void postMotionRate(uint16_t controller, uint8_t motionType, uint16_t reportRateHz)
{
    // The motion type lands in bits 16 to 23 and the report rate in bits 0 to 15.
    postControllerEvent(StreamUserEvent::ControllerMotionRate, controller,
                        packed(((uintptr_t(motionType) << 16) & 0xFFFFFF) | reportRateHz));
}

void postControllerLed(uint16_t controller, uint8_t r, uint8_t g, uint8_t b)
{
    // Packs the colour as 0xRRGGBB, so r = 255, g = 0, b = 128 gives 0xFF0080.
    postControllerEvent(StreamUserEvent::ControllerLed, controller,
                        packed((uintptr_t(r) << 16) | (uintptr_t(g) << 8) | b));
}

void postTriggerEffect(uint16_t controller, uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight,
                       uint8_t* left, uint8_t* right)
{
    uint8_t* block = makeTriggerEffectBlock(eventFlags, typeLeft, typeRight, left, right);
    if (block == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_INPUT,
                     "Unable to allocate DualSense adaptive trigger report");
        return;
    }
    // The receiver frees the block; an event that never arrives frees it here.
    if (!postControllerEvent(StreamUserEvent::ControllerTriggerEffect, controller, block)) {
        SDL_LogError(SDL_LOG_CATEGORY_INPUT,
                     "Unable to queue DualSense adaptive trigger effect: %s", SDL_GetError());
        SDL_free(block);
    }
}

}  // namespace

void postRumble(uint16_t controller, uint16_t lowFreqMotor, uint16_t highFreqMotor)
{
    // The low-frequency motor goes in bits 16 to 31 and the high-frequency motor in bits 0 to 15,
    // the same layout postTriggerRumble uses.
    postControllerEvent(StreamUserEvent::ControllerRumble, controller,
                        packed((uintptr_t(lowFreqMotor) << 16) | highFreqMotor));
}

void addControllerFeedback(CONNECTION_LISTENER_CALLBACKS& listener)
{
    // Of these handlers, only postRumble can be reached from outside this file.
    listener.rumble = &postRumble;
    listener.rumbleTriggers = &postTriggerRumble;
    listener.setMotionEventState = &postMotionRate;
    listener.setControllerLed = &postControllerLed;
    listener.setAdaptiveTriggers = &postTriggerEffect;
}

}  // namespace ConnectionFeedback
