// The session's reading of the core's reports: stage ports and their text,
// termination texts, the connection-quality notice, the emulated-haptics
// motor levels and the trigger effect block.
#include "hostcomm/nvcomputer.h"
#include "pseudotranslation.h"
#include "scopedenvironment.h"
#include "sdllogcapture.h"
#include "settings/streamingpreferences.h"
#include "streaming/feedback/connectionfeedback.h"
#include "streaming/input/gamepadmath/gamepadmath.h"
#include "streaming/input/input.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/session.h"
#include "streaming/session/sessioncallbacks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace ConnectionFeedback;

namespace {

TEST(ConnectionFeedback, FailedStagesNameTheirPorts)
{
    // Each case maps one stage, or a ready-made mask, to its port text. TCP ports come before UDP
    // ports, each in ascending order and separated by commas; a stage without ports gives an empty
    // text.
    const struct {
        const char* name;
        uint32_t flags;
        const char* text;
    } cases[] = {
        {"RTSP handshake", stagePortFlags(STAGE_RTSP_HANDSHAKE), "TCP 48010, UDP 48000, UDP 48010"},
        {"control stream start", stagePortFlags(STAGE_CONTROL_STREAM_START), "UDP 47999"},
        {"other stages", stagePortFlags(STAGE_AUDIO_STREAM_INIT), ""},
        {"no video traffic", kNoVideoTrafficPortFlags, "UDP 47998, UDP 48000"},
        {"every port", PORT_FLAG_ALL, "TCP 47984, TCP 47989, TCP 48010, UDP 47998, UDP 47999, UDP 48000, UDP 48010"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(portListText(c.flags).toStdString(), c.text) << c.name;
    }
}

TEST(ConnectionFeedback, TerminationTexts)
{
    const struct {
        const char* name;
        int code;
        // A null start means the code must produce an empty text, which is how a normal end shows
        // no dialog.
        const char* start; // null: no text at all
        const char* end;
    } cases[] = {
        {"normal end", 0, nullptr, nullptr},
        {"socket error in hexadecimal", 10054, "Connection terminated\n\n", "Error code: 00002746"},
        {"small code in decimal", 25, "Connection terminated\n\n", "Error code: 25"},
        {"negative small code", -1000, "Connection terminated\n\n", "Error code: -1000"},
        {"no video traffic", CONN_ERROR_NO_VIDEO_TRAFFIC, "No video received from host.\n\n",
         "port(s): UDP 47998, UDP 48000"},
        {"no video frame", CONN_ERROR_NO_VIDEO_FRAME, "Your network connection isn't performing",
         "try a faster connection."},
        {"early end", CONN_ERROR_UNEXPECTED_EARLY_TERMINATION, "Something went wrong on your host PC",
         "try restarting your host PC."},
        {"protected content", CONN_ERROR_PROTECTED_CONTENT, "Something went wrong on your host PC",
         "try restarting your host PC."},
        {"encoder", CONN_ERROR_HOST_ENCODER, "The host PC reported a fatal video encoding error.",
         "changing your host PC's display resolution."},
    };
    for (const auto& c : cases) {
        const QString text = terminationText(c.code);
        if (c.start == nullptr) {
            EXPECT_TRUE(text.isEmpty()) << c.name;
            continue;
        }
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.start))) << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.end))) << c.name << ": " << text.toStdString();
    }
}

// Builds a band whose peak equals its level, with the two mix weights given.
HAPTICS_BAND band(float level, float mixA, float mixB)
{
    HAPTICS_BAND result{};
    result.level = level;
    result.peak = level;
    result.mixA = mixA;
    result.mixB = mixB;
    return result;
}

TEST(ConnectionFeedback, ConnectionStatusTexts)
{
    const struct {
        const char* name;
        int status;
        int bitrateKbps;
        const char* text;
    } cases[] = {
        {"poor at a high bitrate", CONN_STATUS_POOR, 5001, "Slow connection to PC\nReduce your bitrate"},
        {"poor at 5000 kbps", CONN_STATUS_POOR, 5000, "Poor connection to PC"},
        {"okay", CONN_STATUS_OKAY, 20000, ""},
        {"unknown status", 7, 20000, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connectionStatusText(c.status, c.bitrateKbps).toStdString(), c.text) << c.name;
    }
}

// Each text the session shows a person, with the pseudo-translation
// installed: no word outside the marks but the port names.
TEST(ConnectionFeedback, TextsAPersonReadsAreTranslated)
{
    // The pseudo-translation stays installed while this object lives, so every text below is built
    // through it.
    const PseudoTranslation::Scoped translation;
    ASSERT_TRUE(translation.loaded());
    // Port names are the only words allowed outside the translation marks.
    const QStringList shownAsIs = {QStringLiteral("TCP"), QStringLiteral("UDP")};
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"host encoder", terminationText(CONN_ERROR_HOST_ENCODER)},
        {"protected content", terminationText(CONN_ERROR_PROTECTED_CONTENT)},
        {"no video frame", terminationText(CONN_ERROR_NO_VIDEO_FRAME)},
        {"no video traffic", terminationText(CONN_ERROR_NO_VIDEO_TRAFFIC)},
        {"other code", terminationText(42)},
        {"host stopped answering", hostStoppedAnsweringText(QStringLiteral("192.168.1.5"))},
        {"slow connection", connectionStatusText(CONN_STATUS_POOR, 20000)},
        {"poor connection", connectionStatusText(CONN_STATUS_POOR, 1000)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.text.isEmpty()) << c.name;
        // unmarkedRest returns what is left outside the marks once the allowed words are removed;
        // an empty rest means the whole text went through translation.
        EXPECT_EQ(PseudoTranslation::unmarkedRest(c.text, shownAsIs).toStdString(), "")
            << c.name << ": " << c.text.toStdString();
    }
}

// The status overlay follows the reports, unless the user turned the
// warnings off or the gamepad-mouse notice holds the overlay.
TEST(ConnectionFeedback, StatusOverlayFollowsTheReports)
{
    using Overlay::OverlayStatus;
    // The preferences are a process-wide singleton, so the two fields changed below are saved here
    // and restored after the loop.
    StreamingPreferences* prefs = StreamingPreferences::get();
    const bool savedWarnings = prefs->connectionWarnings;
    const int savedBitrate = prefs->bitrateKbps;
    const struct {
        const char* name;
        bool warnings;
        bool gamepadMouse;
        std::vector<int> reports;
        bool shown;
        const char* text;
    } cases[] = {
        {"poor", true, false, {CONN_STATUS_POOR}, true, "Slow connection to PC\nReduce your bitrate"},
        {"poor, then okay", true, false, {CONN_STATUS_POOR, CONN_STATUS_OKAY}, false, ""},
        {"warnings off", false, false, {CONN_STATUS_POOR}, false, ""},
        // The notice keeps the status overlay: the warning does not replace it.
        {"gamepad-mouse notice showing",
         true,
         true,
         {CONN_STATUS_POOR},
         true,
         "Gamepad mouse mode active\nLong press Start to deactivate"},
    };
    for (const auto& c : cases) {
        prefs->connectionWarnings = c.warnings;
        // At 20000 kbps a poor report gives the bitrate advice text.
        prefs->bitrateKbps = 20000;
        // A fresh host and session for each case keep overlay state from carrying over between
        // cases.
        NvComputer host;
        Session session(&host, NvApp(), prefs);
        // The stream parameters are prepared, and must succeed, before any status is shown.
        ASSERT_TRUE(session.launchPlan().prepareStreamParameters());
        if (c.gamepadMouse) {
            session.updateGamepadMouseNotice(true);
        }
        for (int report : c.reports) {
            // Reports are applied in order, so an okay report after a poor one clears the overlay.
            session.showConnectionStatus(report);
        }
        Overlay::OverlayManager& overlay = *session.overlayManager();
        EXPECT_EQ(overlay.isOverlayEnabled(OverlayStatus), c.shown) << c.name;
        EXPECT_STREQ(overlay.overlayText(OverlayStatus), c.text) << c.name;
    }
    prefs->connectionWarnings = savedWarnings;
    prefs->bitrateKbps = savedBitrate;
}

TEST(ConnectionFeedback, MotionReportRateAndInterval)
{
    const struct {
        const char* name;
        // The interval is 1000 ms over the rate, rounded up: 250 Hz gives 4, 300 Hz gives 3.33,
        // rounded to 4, and 60 Hz gives 16.67, rounded to 17. A rate of 0 gives 0.
        const char* limit; // SENSOR_REPORT_RATE_LIMIT_HZ; null: unset
        uint16_t requested;
        uint16_t rate;
        uint32_t intervalMs;
        int warnings;
    } cases[] = {
        {"250 Hz", nullptr, 250, 250, 4, 0},       {"off", nullptr, 0, 0, 0, 0},
        {"rounded up", nullptr, 300, 300, 4, 0},   {"capped by the limit", "100", 250, 100, 10, 1},
        {"under the limit", "100", 60, 60, 17, 0}, {"limit not a number", "fast", 250, 250, 4, 0},
    };
    for (const auto& c : cases) {
        // Left empty when the case has no limit, so the variable is set only for the cases that
        // name one.
        std::unique_ptr<ScopedEnvironment> limit;
        if (c.limit != nullptr) {
            limit = std::make_unique<ScopedEnvironment>("SENSOR_REPORT_RATE_LIMIT_HZ", c.limit);
        }
        // Captures SDL log output for the whole case, so the warning is counted only when the
        // limit actually lowers the rate.
        SdlLogCapture log;
        const uint16_t rate = StreamInputHandler::limitedMotionReportRate(c.requested);
        EXPECT_EQ(rate, c.rate) << c.name;
        EXPECT_EQ(GamepadMath::sensorReportIntervalMs(rate), c.intervalMs) << c.name;
        // A limit that is not a number is ignored and logs nothing.
        EXPECT_EQ(log.count("Sensor report rate limited to 100 Hz by environment variable"), c.warnings) << c.name;
    }
}

TEST(ConnectionFeedback, EmulatedHapticsMotorLevels)
{
    const struct {
        const char* name;
        uint8_t flags;
        HAPTICS_BAND first, second;
        // Expected motor levels on the 0 to 65535 scale. A mixB of 1 sends the band wholly to the
        // low-frequency motor, and a mixA of 1 fills the high-frequency motor.
        uint16_t low, high;
    } cases[] = {
        {"silence", 0, band(0, 0, 0), band(0, 0, 0), 0, 0},
        {"one band without mix", 0, band(1, 0, 0), band(0, 0, 0), 27415, 37360},
        {"all in the heavy motor", 0, band(1, 0, 1), band(1, 0, 1), 65535, 0},
        {"both bands mixed", 0, band(0.5f, 0.2f, 0.4f), band(0.25f, 0.8f, 1), 34522, 34210},
        {"light motor only", 0, band(1, 1, 0), band(1, 1, 0), 38771, 65535},
        // Out-of-range host data never wraps the motor level.
        {"clamped above full", 0, band(2, 0, 1), band(2, 0, 1), 65535, 0},
        {"flag 0x4 stops the motors", 0x4, band(1, 1, 1), band(1, 1, 1), 0, 0},
        {"flag 0x8 stops the motors", 0x8, band(1, 1, 1), band(1, 1, 1), 0, 0},
    };
    for (const auto& c : cases) {
        HAPTICS_BAND_SUMMARY summary{};
        summary.flags = c.flags;
        summary.bands[0] = c.first;
        summary.bands[1] = c.second;
        // Only the flags and the first two bands are set; the rest of the summary stays zeroed.
        const MotorLevels levels = emulatedHapticsLevels(summary);
        EXPECT_EQ(levels.lowFrequency, c.low) << c.name;
        EXPECT_EQ(levels.highFrequency, c.high) << c.name;
    }
}

TEST(ConnectionFeedback, TriggerEffectBlockLayout)
{
    const uint8_t left[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const uint8_t right[10] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // The block is allocated with SDL's allocator, so it is released with SDL_free through the
    // unique_ptr deleter.
    std::unique_ptr<uint8_t, decltype(&SDL_free)> block(makeTriggerEffectBlock(0xFF, 0x21, 0x26, left, right),
                                                        &SDL_free);
    ASSERT_NE(block, nullptr);
    // Every byte not set below must be zero.
    uint8_t expected[kTriggerEffectBlockSize] = {};
    expected[0] = 0x0C; // only the trigger bits of the event flags
    // Byte 10 holds the third argument and bytes 11 to 20 the right effect; byte 21 holds the
    // second argument and bytes 22 to 31 the left effect.
    expected[10] = 0x26;
    std::memcpy(expected + 11, right, 10);
    expected[21] = 0x21;
    std::memcpy(expected + 22, left, 10);
    for (int i = 0; i < kTriggerEffectBlockSize; i++) {
        EXPECT_EQ(block.get()[i], expected[i]) << "byte " << i;
    }
}

// The core calls the listener table on its own threads; each controller
// feedback call arrives in SDL's queue as one user event for the loop.
TEST(ConnectionFeedback, ControllerFeedbackBecomesUserEvents)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops any user events already queued, so that exactly the five events raised below are
    // counted.
    SDL_FlushEvent(SDL_USEREVENT);
    const CONNECTION_LISTENER_CALLBACKS& listener = SessionCallbacks::listener();
    uint8_t left[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    uint8_t right[10] = {};
    // Each call packs two 16-bit values into one word, high then low: 0x1234 and 0xABCD become
    // 0x1234ABCD.
    listener.rumble(3, 0x1234, 0xABCD);
    listener.rumbleTriggers(1, 0x0102, 0x0304);
    // Motion events pack the first value above 16 bits: 2 and 250 become 0x200FA.
    listener.setMotionEventState(2, 2, 250);
    // LED colours pack one byte each: 0x11, 0x22 and 0x33 become 0x112233.
    listener.setControllerLed(0, 0x11, 0x22, 0x33);
    // The event flags 0x0F are masked down to the trigger bits 0x0C when the block is built.
    listener.setAdaptiveTriggers(4, 0x0F, 0x21, 0x26, left, right);

    const struct {
        const char* name;
        StreamUserEvent code;
        uintptr_t controller;
        // For the trigger effect, data2 holds a block that the receiver must free.
        uintptr_t payload; // not compared for the trigger effect block
    } expected[] = {
        {"rumble", StreamUserEvent::ControllerRumble, 3, 0x1234ABCD},
        {"trigger rumble", StreamUserEvent::ControllerTriggerRumble, 1, 0x01020304},
        {"motion rate", StreamUserEvent::ControllerMotionRate, 2, 0x200FA},
        {"LED", StreamUserEvent::ControllerLed, 0, 0x112233},
        {"trigger effect", StreamUserEvent::ControllerTriggerEffect, 4, 0},
    };
    SDL_Event events[8];
    const int count = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT);
    ASSERT_EQ(count, 5);
    // Events come out in the order the listener calls were made.
    for (int i = 0; i < count; i++) {
        const auto& e = expected[i];
        EXPECT_EQ(events[i].user.code, static_cast<Sint32>(e.code)) << e.name;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(events[i].user.data1), e.controller) << e.name;
        if (e.code == StreamUserEvent::ControllerTriggerEffect) {
            auto* block = static_cast<uint8_t*>(events[i].user.data2);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block[0], 0x0C);
            EXPECT_EQ(block[21], 0x21);
            // Byte 22 is the first byte of the left effect, which is 1.
            EXPECT_EQ(block[22], 1);
            // The receiver owns the block, so it is freed here once checked.
            SDL_free(block);
        }
        else {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(events[i].user.data2), e.payload) << e.name;
        }
    }
    // Balances the SDL_InitSubSystem call at the start of the test.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
