/*
 * Adapts the streaming core's C callbacks to whatever session is active. Each callback looks up
 * Session::activeSession and does nothing, or returns success, when there is none; onHapticsRumble
 * is the only one that needs no session. listener builds one static table on first use, and
 * setHapticsForwarded edits that same table. video and audio build a fresh table by value on each
 * call.
 */
#include "streaming/session/sessioncallbacks.h"

#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/feedback/connectionfeedback.h"
#include "streaming/session/remotecursormailbox.h"
#include "streaming/session/session.h"
#include "streaming/session/sessionhaptics.h"
#include "streaming/session/sessionhooks.h"

#include <cstdarg>

namespace {

// Connection listener

void onStageStarting(int stage)
{
    Session* session = Session::activeSession();
    if (session != nullptr) {
        emit session->stageStarting(QString::fromLocal8Bit(ZrGetStageName(stage)));
    }
}

void onStageFailed(int stage, int errorCode)
{
    Session* session = Session::activeSession();
    if (session == nullptr) {
        return;
    }
    // A session whose end was requested skips the port test as well as the failure signal.
    if (session->endRequested()) {
        // Ended on purpose: nothing failed.
        return;
    }
    const uint32_t portFlags = ConnectionFeedback::stagePortFlags(stage);
    // The port test runs even while reconnecting; only the signal is held back then.
    session->setPortTestResult(SessionHooks::testConnectivity(portFlags));
    // Every port of the stage is named, whatever the test found: the test
    // reaches an outside server, not this host.
    const QString ports = ConnectionFeedback::portListText(portFlags);
    if (!session->reconnecting()) {
        emit session->stageFailed(QString::fromLocal8Bit(ZrGetStageName(stage)), errorCode, ports);
    }
}

void onConnectionTerminated(int errorCode)
{
    Session* session = Session::activeSession();
    if (session == nullptr) {
        return;
    }
    // Only the no-video-traffic error names ports to test; every other error passes 0 flags.
    session->setPortTestResult(SessionHooks::testConnectivity(
        errorCode == CONN_ERROR_NO_VIDEO_TRAFFIC ? ConnectionFeedback::kNoVideoTrafficPortFlags
                                                 : 0));
    // A decoder that pulls its units never runs the submit callback, so the
    // core's byte counter also tells whether video arrived.
    if (ZrGetVideoBytesReceived() > 0) {
        session->noteVideoReceived();
    }
    session->connectionTerminated(errorCode);
}

// The declaration carries ZR_PRINTF_FORMAT, so the core's format strings can be checked against
// their arguments.
void onLogMessage(const char* format, ...) ZR_PRINTF_FORMAT(1, 2);
void onLogMessage(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The core's messages go to SDL's application category at info priority, whatever their
    // content.
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO, format, arguments);
    va_end(arguments);
}

void onConnectionStatusUpdate(int connectionStatus)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Connection status update: %d", connectionStatus);
    Session* session = Session::activeSession();
    if (session != nullptr) {
        session->showConnectionStatus(connectionStatus);
    }
}

void onSetHdrMode(bool enabled, const HDR_METADATA*)
{
    if (Session* session = Session::activeSession()) {
        session->setDecoderHdrMode(enabled);
    }
}

void onHostClipboardData(const char* data, int length)
{
    Session* session = Session::activeSession();
    // Null data or an empty frame never reaches the clipboard queue.
    if (session == nullptr || data == nullptr || length <= 0) {
        return;
    }
    session->clipboard()->queueHostFrame(data, length);
}

void onRemoteCursorUpdate(const HOST_CURSOR_UPDATE* report)
{
    Session* session = Session::activeSession();
    if (session == nullptr || report == nullptr) {
        return;
    }
    // A shared pointer is posted, so the mailbox and its reader can hold the update without
    // copying it again.
    auto update = std::make_shared<RemoteCursorUpdate>();
    update->hasImage = (report->flags & CURSOR_HAS_IMAGE) != 0;
    update->visible = (report->flags & CURSOR_VISIBLE) != 0;
    update->shapeId = report->cursorId;
    update->width = report->width;
    update->height = report->height;
    update->hotspotX = report->hotspotX;
    update->hotspotY = report->hotspotY;
    // The image is copied into a QByteArray, so the core's buffer need not outlive this call. An
    // image is taken only when the flag is set and the bytes are non-empty.
    if (update->hasImage && report->image != nullptr && report->imageSize != 0) {
        update->image =
            QByteArray(reinterpret_cast<const char*>(report->image), qsizetype(report->imageSize));
    }
    session->remoteCursor().post(std::move(update));
}

// Video

int onDecoderSetup(int videoFormat, int width, int height, int frameRate, void*, int)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Video stream is %dx%dx%d (format 0x%x)", width,
                height, frameRate, videoFormat);
    if (Session* session = Session::activeSession()) {
        session->setActiveVideo(videoFormat, width, height, frameRate);
    }
    // Set-up always reports success; the session only records the stream's format, size and rate.
    return 0;
}

int onSubmitDecodeUnit(PDECODE_UNIT decodeUnit)
{
    Session* session = Session::activeSession();
    // With no session the unit is reported as decoded, so the core is not told of a failure.
    return session != nullptr ? session->submitDecodeUnit(decodeUnit) : DECODE_STATUS_OK;
}

// Audio. The core never plays a packet before init returned or after
// clean-up began, so the audio state needs no lock.

int onAudioInit(int, const OPUS_MULTISTREAM_CONFIGURATION* format, void*, int)
{
    Session* session = Session::activeSession();
    // 0 with no session, matching SessionAudio::init, which also never fails.
    return session != nullptr ? session->audio().init(format) : 0;
}

void onAudioCleanup()
{
    if (Session* session = Session::activeSession()) {
        session->audio().cleanup();
    }
}

void onDecodeAndPlaySample(char* data, int length)
{
    if (Session* session = Session::activeSession()) {
        session->audio().decodeAndPlay(data, length);
    }
}

// DualSense haptics

void onHapticsPcm(const HAPTICS_PCM_PACKET* packet)
{
    Session* session = Session::activeSession();
    if (session != nullptr && packet != nullptr) {
        session->haptics().submitHostPcm(*packet);
    }
}

void onHapticsRumble(const HAPTICS_BAND_SUMMARY* summary)
{
    // Rumble is posted by controller number, so this needs no session.
    if (summary == nullptr) {
        return;
    }
    const ConnectionFeedback::MotorLevels levels =
        ConnectionFeedback::emulatedHapticsLevels(*summary);
    ConnectionFeedback::postRumble(summary->controllerNumber, levels.lowFrequency,
                                   levels.highFrequency);
}

}  // namespace

namespace SessionCallbacks {

CONNECTION_LISTENER_CALLBACKS& listener()
{
    // The function-local static is built once, on first call; later calls return the same table,
    // including any haptics entries set since.
    static CONNECTION_LISTENER_CALLBACKS callbacks = [] {
        CONNECTION_LISTENER_CALLBACKS table{};
        table.stageStarting = &onStageStarting;
        table.stageFailed = &onStageFailed;
        table.connectionTerminated = &onConnectionTerminated;
        table.logMessage = &onLogMessage;
        table.connectionStatusUpdate = &onConnectionStatusUpdate;
        table.setHdrMode = &onSetHdrMode;
        table.hostClipboardData = &onHostClipboardData;
        table.remoteCursorUpdate = &onRemoteCursorUpdate;
        // Adds the controller feedback entries on top of the ones set here.
        ConnectionFeedback::addControllerFeedback(table);
        return table;
    }();
    return callbacks;
}

void setHapticsForwarded(bool forwarded)
{
    CONNECTION_LISTENER_CALLBACKS& table = listener();
    // Exactly one of the two haptics entries is set, so the host's haptics arrive either as PCM or
    // as band summaries, never both.
    table.hapticsPcm = forwarded ? &onHapticsPcm : nullptr;
    table.hapticsRumble = forwarded ? nullptr : &onHapticsRumble;
}

DECODER_RENDERER_CALLBACKS video(int decoderCapabilities)
{
    DECODER_RENDERER_CALLBACKS callbacks{};
    callbacks.setup = &onDecoderSetup;
    callbacks.capabilities = decoderCapabilities;
    // A pulling decoder takes its decode units from the core itself, which
    // requires an empty submit entry.
    if ((decoderCapabilities & CAPABILITY_PULL_RENDERER) == 0) {
        callbacks.submitDecodeUnit = &onSubmitDecodeUnit;
    }
    return callbacks;
}

AUDIO_RENDERER_CALLBACKS audio()
{
    AUDIO_RENDERER_CALLBACKS callbacks{};
    callbacks.init = &onAudioInit;
    callbacks.cleanup = &onAudioCleanup;
    callbacks.decodeAndPlaySample = &onDecodeAndPlaySample;
    // Longer packets at low bitrates; decoding stays on the core's audio
    // thread, off its receive thread.
    callbacks.capabilities = CAPABILITY_LOW_BITRATE_LONG_PACKETS;
    return callbacks;
}

}  // namespace SessionCallbacks
