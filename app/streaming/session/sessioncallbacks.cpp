// The streaming core's callbacks into the session: the connection listener,
// the video set-up and submit, the audio table and the DualSense haptics. They
// run on the core's threads, reach the session only through
// Session::activeSession, never touch a window, a renderer or a controller,
// and hand work to the main thread as user events or under the session's
// locks.
#include "settings/streamingpreferences.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/feedback/connectionfeedback.h"
#include "streaming/haptics/dualsensehapticsworker.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/hapticsrouting.h"
#include "streaming/session/session.h"

#include <cstdarg>

CONNECTION_LISTENER_CALLBACKS Session::s_ListenerCallbacks = [] {
    CONNECTION_LISTENER_CALLBACKS callbacks{};
    callbacks.stageStarting = &Session::onStageStarting;
    callbacks.stageFailed = &Session::onStageFailed;
    callbacks.connectionTerminated = &Session::onConnectionTerminated;
    callbacks.logMessage = &Session::onLogMessage;
    callbacks.connectionStatusUpdate = &Session::onConnectionStatusUpdate;
    callbacks.setHdrMode = &Session::onSetHdrMode;
    callbacks.hostClipboardData = &Session::onHostClipboardData;
    callbacks.remoteCursorUpdate = &Session::onRemoteCursorUpdate;
    ConnectionFeedback::addControllerFeedback(callbacks);
    return callbacks;
}();

// Connection listener

void Session::onStageStarting(int stage)
{
    Session* session = activeSession();
    if (session != nullptr) {
        emit session->stageStarting(QString::fromLocal8Bit(ZrGetStageName(stage)));
    }
}

void Session::onStageFailed(int stage, int errorCode)
{
    Session* session = activeSession();
    if (session == nullptr) {
        return;
    }
    if (session->m_EndRequested) {
        // Ended on purpose: nothing failed.
        return;
    }
    const uint32_t portFlags = ConnectionFeedback::stagePortFlags(stage);
    session->m_PortTestResult = testConnectivity(portFlags);
    // Every port of the stage is named, whatever the test found: the test
    // reaches an outside server, not this host.
    const QString ports = ConnectionFeedback::portListText(portFlags);
    if (!session->m_Reconnecting) {
        emit session->stageFailed(QString::fromLocal8Bit(ZrGetStageName(stage)), errorCode, ports);
    }
}

void Session::onConnectionTerminated(int errorCode)
{
    Session* session = activeSession();
    if (session == nullptr) {
        return;
    }
    session->m_PortTestResult = testConnectivity(errorCode == CONN_ERROR_NO_VIDEO_TRAFFIC
                                                     ? ConnectionFeedback::kNoVideoTrafficPortFlags
                                                     : 0);

    // A decoder that pulls its units never runs the submit callback, so the
    // core's byte counter also tells whether video arrived.
    if (ZrGetVideoBytesReceived() > 0) {
        session->m_VideoReceived = true;
    }

    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.timestamp = SDL_GetTicks();
    const bool ends = errorCode == 0 || errorCode == CONN_ERROR_PROTECTED_CONTENT ||
                      errorCode == CONN_ERROR_HOST_ENCODER || !session->m_VideoReceived ||
                      session->m_QuitApplicationAfterCleanup || session->m_ReconnectPending;
    if (ends) {
        session->terminationMessage(errorCode);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Connection terminated: %d", errorCode);
    }
    else {
        session->m_InterruptionError = errorCode;
        session->m_ReconnectPending = true;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Connection interrupted (error %d); attempting to reconnect", errorCode);
    }
    pushEvent(event);
}

void Session::onLogMessage(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO, format, arguments);
    va_end(arguments);
}

void Session::onConnectionStatusUpdate(int connectionStatus)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Connection status update: %d", connectionStatus);
    Session* session = activeSession();
    if (session != nullptr) {
        session->showConnectionStatus(connectionStatus);
    }
}

void Session::onSetHdrMode(bool enabled, const HDR_METADATA*)
{
    Session* session = activeSession();
    if (session == nullptr) {
        return;
    }
    // Only tried: a decoder being replaced on the main thread takes the
    // stream's HDR state when it is built.
    if (SDL_TryLockMutex(session->m_DecoderLock) != 0) {
        return;
    }
    if (session->m_VideoDecoder) {
        session->m_VideoDecoder->setHdrMode(enabled);
    }
    SDL_UnlockMutex(session->m_DecoderLock);
}

void Session::onHostClipboardData(const char* data, int length)
{
    Session* session = activeSession();
    if (session == nullptr || data == nullptr || length <= 0) {
        return;
    }
    session->m_Clipboard->queueHostFrame(data, length);
}

void Session::onRemoteCursorUpdate(const HOST_CURSOR_UPDATE* report)
{
    Session* session = activeSession();
    if (session == nullptr || report == nullptr) {
        return;
    }
    auto update = std::make_shared<RemoteCursorUpdate>();
    update->hasImage = (report->flags & CURSOR_HAS_IMAGE) != 0;
    update->visible = (report->flags & CURSOR_VISIBLE) != 0;
    update->shapeId = report->cursorId;
    update->width = report->width;
    update->height = report->height;
    update->hotspotX = report->hotspotX;
    update->hotspotY = report->hotspotY;
    if (update->hasImage && report->image != nullptr && report->imageSize != 0) {
        update->image =
            QByteArray(reinterpret_cast<const char*>(report->image), qsizetype(report->imageSize));
    }

    bool post = false;
    {
        std::lock_guard<std::mutex> guard(session->m_CursorUpdateLock);
        session->m_LatestCursorUpdate = std::move(update);
        if (!session->m_CursorUpdatePending) {
            session->m_CursorUpdatePending = true;
            post = true;
        }
    }
    if (!post) {
        return;  // the queued event takes this newer update
    }
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(StreamUserEvent::RemoteCursorChanged);
    if (SDL_PushEvent(&event) != 1) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to queue SDL event (type=0x%x): %s",
                     event.type, SDL_GetError());
        // The next update posts again.
        std::lock_guard<std::mutex> guard(session->m_CursorUpdateLock);
        session->m_CursorUpdatePending = false;
    }
}

// Video

int Session::onDecoderSetup(int videoFormat, int width, int height, int frameRate, void*, int)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Video stream is %dx%dx%d (format 0x%x)", width,
                height, frameRate, videoFormat);
    Session* session = activeSession();
    if (session != nullptr) {
        session->m_ActiveVideoFormat = videoFormat;
        session->m_ActiveVideoWidth = width;
        session->m_ActiveVideoHeight = height;
        session->m_ActiveVideoFrameRate = frameRate;
    }
    return 0;
}

int Session::onSubmitDecodeUnit(PDECODE_UNIT decodeUnit)
{
    Session* session = activeSession();
    if (session == nullptr) {
        return DECODE_STATUS_OK;
    }
    session->m_VideoReceived = true;
    // Only tried: a decoder being replaced on the main thread never blocks
    // the video thread; its units are dropped meanwhile.
    if (SDL_TryLockMutex(session->m_DecoderLock) != 0) {
        return DECODE_STATUS_OK;
    }
    const int status = session->m_VideoDecoder
                           ? session->m_VideoDecoder->submitDecodeUnit(decodeUnit)
                           : DECODE_STATUS_OK;
    SDL_UnlockMutex(session->m_DecoderLock);
    return status;
}

// Audio. The core never plays a packet before init returned or after
// clean-up began, so the audio state needs no lock.

AUDIO_RENDERER_CALLBACKS Session::audioCallbacks()
{
    AUDIO_RENDERER_CALLBACKS callbacks{};
    callbacks.init = &Session::onAudioInit;
    callbacks.cleanup = &Session::onAudioCleanup;
    callbacks.decodeAndPlaySample = &Session::onDecodeAndPlaySample;
    // Longer packets at low bitrates; decoding stays on the core's audio
    // thread, off its receive thread.
    callbacks.capabilities = CAPABILITY_LOW_BITRATE_LONG_PACKETS;
    return callbacks;
}

int Session::onAudioInit(int, const OPUS_MULTISTREAM_CONFIGURATION* format, void*, int)
{
    Session* session = activeSession();
    return session != nullptr ? session->m_Audio.init(format) : 0;
}

void Session::onAudioCleanup()
{
    if (Session* session = activeSession()) {
        session->m_Audio.cleanup();
    }
}

void Session::onDecodeAndPlaySample(char* data, int length)
{
    if (Session* session = activeSession()) {
        session->m_Audio.decodeAndPlay(data, length);
    }
}

// DualSense haptics

void Session::onHapticsPcm(const HAPTICS_PCM_PACKET* packet)
{
    Session* session = activeSession();
    if (session == nullptr || packet == nullptr) {
        return;
    }
    // The worker outlives the connection: the clean-up stops the core first.
    std::lock_guard<std::mutex> guard(session->m_HapticsWorkerLock);
    DualSenseHapticsWorker* worker = session->m_HapticsWorker.get();
    if (worker == nullptr) {
        return;
    }
    DualSenseHapticsPacket copy;
    if (HapticsRouting::acceptHostPcm(*packet, worker->targetController(), copy)) {
        worker->submitPacket(std::move(copy));
    }
}

void Session::onHapticsRumble(const HAPTICS_BAND_SUMMARY* summary)
{
    if (summary == nullptr) {
        return;
    }
    const ConnectionFeedback::MotorLevels levels =
        ConnectionFeedback::emulatedHapticsLevels(*summary);
    ConnectionFeedback::postRumble(summary->controllerNumber, levels.lowFrequency,
                                   levels.highFrequency);
}
