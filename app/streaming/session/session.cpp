/*
 * Runs one streaming session. initialize probes this PC through a hidden test window and lets
 * StreamLaunchPlan fix the stream's parameters and formats. start waits for any earlier session,
 * runs the connection start on its own thread and then enters exec on the main thread. The decode
 * thread and the main thread share the video decoder under m_DecoderLock, and flags such as
 * m_EndRequested, m_ReconnectPending and m_CleanupStarted steer how the stream ends. abortStream
 * releases the session's objects on the main thread and hands the rest to a thread-pool task; only
 * that task's end lets the next session start.
 */
#include "streaming/session/session.h"

#include "bridging/usbforwarding/usbforwardingbackend.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "platform/memoryrelease.h"
#include "settings/streamingpreferences.h"
#include "streaming/audio/audiorenderer.h"
#include "streaming/features/base/sessionresults.h"
#include "streaming/features/bitrate/sessionbitrate.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/features/hostfiles/sessionhostfiles.h"
#include "streaming/features/microphone/sessionmicrophone.h"
#include "streaming/features/overlaymenu/sessionoverlaymenu.h"
#include "streaming/features/presence/sessionpresence.h"
#include "streaming/features/stallnotice/sessionstallnotice.h"
#include "streaming/features/usb/sessionusb.h"
#include "streaming/feedback/connectionfeedback.h"
#include "streaming/haptics/dualsensehapticsworker.h"
#include "streaming/input/input.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/connectionstartthread.h"
#include "streaming/session/decoderchoice.h"
#include "streaming/session/hapticsrouting.h"
#include "streaming/session/sessioncallbacks.h"
#include "streaming/session/sessionhooks.h"
#include "streaming/session/streamwindow.h"
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/streamsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QReadLocker>
#include <QRunnable>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>

// A single permit: start takes it, finishDeferredCleanup gives it back, and finishRunningSession
// only tests it by taking and returning it at once.
QSemaphore Session::sessionSemaphore(1);

namespace {

// The real probes: decoders built for the hidden test window, SDL's audio
// device, the attached gamepads and the haptics endpoint.
class SessionLaunchProbes : public LaunchProbes
{
public:
    // The test window is borrowed; initialize destroys it only after the probes are gone.
    explicit SessionLaunchProbes(SDL_Window* testWindow) : m_TestWindow(testWindow) {}

    DecoderAvailability decoderAvailability(int videoDecoderSelection, int videoFormat, int width,
                                            int height, int frameRate) override
    {
        return DecoderChoice::probeDecoderAvailability(m_TestWindow, videoDecoderSelection,
                                                       videoFormat, width, height, frameRate);
    }

    bool audioOutputOpens(int audioConfiguration) override
    {
        return SessionAudio::outputOpens(audioConfiguration);
    }

    bool unmappedGamepadsAttached() override
    {
        return !StreamInputHandler::getUnmappedGamepads().isEmpty();
    }

    bool dualSenseConnected() override { return StreamInputHandler::dualSenseAttached(); }

    bool dualSenseEndpointPresent() override { return DualSenseHapticsWorker::isEndpointPresent(); }

private:
    SDL_Window* m_TestWindow;
};

// SDL event filter that drops queued controller rumble and keeps the rest.
int dropRumbleEvents(void*, SDL_Event* event)
{
    // Matches only user events whose code is one of the two rumble kinds; returning 0 removes an
    // event from SDL's queue.
    if (event->type == SDL_USEREVENT &&
        (event->user.code == static_cast<Sint32>(StreamUserEvent::ControllerRumble) ||
         event->user.code == static_cast<Sint32>(StreamUserEvent::ControllerTriggerRumble))) {
        return 0;
    }
    return 1;
}

// An integer environment value; nullopt when unset or not a number.
std::optional<int> environmentInt(const char* name)
{
    bool ok = false;
    // ok is false both when the variable is unset and when it is not an integer, so an unset
    // variable never compares equal to 0.
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The last steps of a session on the global thread pool: signals, the core's
// stop, the host's quit request; its destructor lets the next session start.
class DeferredSessionCleanupTask : public QRunnable
{
public:
    explicit DeferredSessionCleanupTask(Session* session) : m_Session(session) {}
    // The thread pool deletes the task after run() returns, so this runs on the pool thread after
    // runDeferredCleanup, as the very last step.
    ~DeferredSessionCleanupTask() override { m_Session->finishDeferredCleanup(); }
    void run() override { m_Session->runDeferredCleanup(); }

private:
    Session* m_Session;
};

}  // namespace

Session::Session(NvComputer* computer, NvApp app, StreamingPreferences* preferences,
                 QString displayId, std::optional<bool> virtualDisplayRequest)
    : m_Preferences(preferences != nullptr ? preferences : StreamingPreferences::get()),
      m_Computer(computer), m_App(std::move(app)), m_DisplayId(std::move(displayId)),
      m_VirtualDisplayRequest(virtualDisplayRequest),
      m_Launch(StreamLaunchPlan::Context{
          m_Preferences, m_Computer, &m_App,
          [this](const QString& text) { appendLaunchWarning(text); },
          [this](const QString& text) { emit displayLaunchError(text); }}),
      m_DecoderLock(SDL_CreateMutex())
{
    // Without a desktop (a console or a kiosk) even a windowed stream fills
    // the screen.
    m_IsFullScreen = m_Preferences->windowMode != StreamingPreferences::WM_WINDOWED ||
                     environmentInt("HAS_DESKTOP_ENVIRONMENT") == 0;
    // initialize builds its probes through this factory, so the probes can be swapped for a table
    // of answers.
    m_ProbesFactory = [](SDL_Window* testWindow) {
        return std::make_unique<SessionLaunchProbes>(testWindow);
    };
    createFeatures();
}

// Results from workers still running find the queue closed. USB forwarding's stop updates the
// menu's panel, so the features release what they hold while every feature still exists.
Session::~Session()
{
    // Results of workers still running find the queue closed.
    m_Results->close();
    // Before the memory hand-back below, while every feature still exists
    // (USB forwarding's stop updates the menu's panel).
    walkFeaturesInReverse(&SessionFeature::releaseHeld);
    m_Haptics.stopWorker();
    // Destroyed only here, after the haptics worker has stopped.
    SDL_DestroyMutex(m_DecoderLock);
    // The stream's decoder, renderer and threads are gone by now; glibc
    // keeps what they freed in their arenas unless asked to hand it back.
    Platform::releaseFreedMemory();
}

void Session::createFeatures()
{
    // One queue shared by the features. start opens it, and both startCleanupTask and the
    // destructor close it.
    m_Results = std::make_shared<SessionResultQueue>();
    const auto toast = [this](const QString& text, int durationMs) {
        showOverlayToast(text, durationMs);
    };

    SessionUsbForwarding::Context usb;
    usb.preferences = m_Preferences;
    usb.computer = m_Computer;
    usb.backend = UsbForwardingBackend::instance();
    // These callbacks name features built later in this method, such as the menu and host files.
    // That works only because nothing calls them before createFeatures returns.
    usb.panel = [this] { return m_OverlayMenu->panel(); };
    usb.toast = toast;
    usb.results = m_Results;
    m_Usb = std::make_unique<SessionUsbForwarding>(std::move(usb));

    SessionBitrate::Context bitrate;
    bitrate.preferences = m_Preferences;
    bitrate.computer = m_Computer;
    bitrate.results = m_Results;
    // Reads the launch configuration at call time, so it sees the bitrate that
    // prepareStreamParameters sets after construction.
    bitrate.streamBitrateKbps = [this] { return m_Launch.config().bitrate; };
    bitrate.videoFrameRate = [this] { return m_ActiveVideoFrameRate; };
    bitrate.toast = toast;
    bitrate.bitrateChanged = [this](int kbps) { m_OverlayMenu->setStreamBitrate(kbps); };
    m_Bitrate = std::make_unique<SessionBitrate>(std::move(bitrate));

    m_Presence =
        std::make_unique<SessionPresence>(SessionPresence::Context{m_Preferences, m_App.name});

    SessionOverlayMenu::Context menu;
    menu.preferences = m_Preferences;
    menu.window = [this] { return m_Window; };
    menu.streamArea = [this] { return StreamWindow::streamAreaRect(m_Window); };
    menu.streamPointToGlobal = [this](int x, int y) {
        return StreamWindow::mapStreamPointToGlobal(m_Window, x, y);
    };
    menu.input = [this] { return m_InputHandler.get(); };
    menu.usb = m_Usb.get();
    menu.hostFilesRow = [this] {
        return std::make_pair(m_HostFiles->state(), m_HostFiles->statusText());
    };
    menu.hostFilesAction = [this] { m_HostFiles->handleAction(); };
    menu.microphoneRunning = [this] { return m_Microphone->running(); };
    menu.microphoneNote = [this] { return m_Microphone->unavailableNote(); };
    menu.toggleMicrophone = [this] { m_Microphone->requestToggle(); };
    menu.toggleGamepadMouse = [this] { toggleGamepadMouseFromMenu(); };
    menu.bitrateChosen = [this](int kbps) { m_Bitrate->onRuntimeBitrateRequested(kbps); };
    menu.streamBitrateKbps = [this] { return m_Bitrate->currentBitrateKbps(); };
    m_OverlayMenu = std::make_unique<SessionOverlayMenu>(std::move(menu));

    SessionHostFiles::Context hostFiles;
    hostFiles.computer = m_Computer;
    hostFiles.results = m_Results;
    hostFiles.toast = toast;
    hostFiles.stateChanged = [this] { updateHostFilesRow(); };
    m_HostFiles = std::make_unique<SessionHostFiles>(std::move(hostFiles));
    m_Clipboard = std::make_unique<SessionClipboard>(SessionClipboard::Context{m_Computer});
    SessionMicrophone::Context microphone;
    microphone.preferences = m_Preferences;
    microphone.streamCarriesMicrophone = [this] { return m_Launch.config().enableMicrophone; };
    microphone.switched = [this](bool running) { m_OverlayMenu->setMicrophoneActive(running); };
    microphone.toast = toast;
    m_Microphone = std::make_unique<SessionMicrophone>(std::move(microphone));

    SessionStallNotice::Context stallNotice;
    stallNotice.preferences = m_Preferences;
    // Plain functions for bytes received and for the clock, which the stall notice calls.
    stallNotice.videoBytesReceived = &ZrGetVideoBytesReceived;
    stallNotice.noticeText = &ConnectionFeedback::poorConnectionText;
    stallNotice.connectionToast = [this](const QString& text, int durationMs) {
        showConnectionToast(text, durationMs);
    };
    stallNotice.now = &SDL_GetTicks64;
    m_StallNotice = std::make_unique<SessionStallNotice>(std::move(stallNotice));

    // One pass: the bitrate feedback, host files, the clipboard and a stalled
    // picture's notice before the wait, presence when it timed out, the
    // overlay windows and USB as Qt events are processed, the microphone
    // switch after an event.
    m_Features = {m_Bitrate.get(),  m_HostFiles.get(),   m_Clipboard.get(), m_StallNotice.get(),
                  m_Presence.get(), m_OverlayMenu.get(), m_Usb.get(),       m_Microphone.get()};
}

// Null when nothing runs, or when the running object is not a Session.
Session* Session::activeSession()
{
    // A test stand-in may play the running session; it is no Session.
    return dynamic_cast<Session*>(ActiveSession::current());
}

void Session::setLaunchWarnings(const QStringList& warnings)
{
    // Emits only on a real change, so setting the same list again causes no update.
    if (warnings != m_LaunchWarnings) {
        m_LaunchWarnings = warnings;
        emit launchWarningsChanged();
    }
}

void Session::appendLaunchWarning(const QString& text)
{
    // With configuration warnings turned off, warnings are dropped without a trace and nothing is
    // emitted.
    if (!m_Preferences->configurationWarnings) {
        return;
    }
    m_LaunchWarnings.append(text);
    emit launchWarningsChanged();
}

bool Session::initialize(QQuickWindow* qtWindow)
{
    m_QtWindow = qtWindow;
    if (qtWindow != nullptr && qtWindow->screen() != nullptr) {
        m_QtScreenName = qtWindow->screen()->name();
    }

    // Set before SDL's video subsystem starts.
    SDL_SetHint("SDL_TRACKPAD_IS_TOUCH_ONLY", m_Preferences->enableNativeTouchpad ? "1" : "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_VIDEO) failed: %s",
                     SDL_GetError());
        return false;
    }
    SDL_StopTextInput();

    // If the test window cannot be made, video is shut down again, so a failed initialize leaves
    // nothing running.
    SDL_Window* testWindow = SdlDisplayHelpers::createTestWindow();
    if (testWindow == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "Failed to create window for hardware decode test: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }

    {
        // The read lock is held only while the host's details are logged.
        QReadLocker locker(&m_Computer->lock);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Server GPU: %s",
                    qPrintable(m_Computer->gpuType));
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Server GFE version: %s",
                    qPrintable(m_Computer->gfeVersion));
    }

    m_Launch.videoCallbacks() = SessionCallbacks::video(0);

    // Its failure is recorded but not acted on yet; the short circuit below then skips the launch
    // plan.
    const bool streamParametersReady = m_Launch.prepareStreamParameters();

    std::unique_ptr<LaunchProbes> probes = m_ProbesFactory(testWindow);

    // Exclusive full screen where a desktop-sized window would be slow or
    // where there is no desktop to share the screen with.
    const auto windowMode = m_Preferences->windowMode;
    // Examples: windowed with GL_IS_SLOW=1 and a desktop gets exclusive full screen; desktop full
    // screen with GL_IS_SLOW=1 keeps desktop mode; HAS_DESKTOP_ENVIRONMENT=0 makes every mode
    // exclusive. An unset variable changes nothing.
    if (windowMode == StreamingPreferences::WM_FULLSCREEN) {
        m_FullScreenFlag = SDL_WINDOW_FULLSCREEN;
    }
    else {
        m_FullScreenFlag = SDL_WINDOW_FULLSCREEN_DESKTOP;
        const std::optional<int> glIsSlow = environmentInt("GL_IS_SLOW");
        if (environmentInt("HAS_DESKTOP_ENVIRONMENT") == 0 ||
            (windowMode != StreamingPreferences::WM_FULLSCREEN_DESKTOP && glIsSlow.has_value() &&
             *glIsSlow != 0)) {
            m_FullScreenFlag = SDL_WINDOW_FULLSCREEN;
        }
    }

    // Each step runs only if the one before it succeeded, so the decoder properties are read only
    // for a launch that passed its checks.
    const bool ok = streamParametersReady && m_Launch.planLaunch(*probes) &&
                    populateDecoderProperties(testWindow);

    // The probes hold the test window's pointer, so they go before the window is destroyed.
    probes.reset();
    SDL_DestroyWindow(testWindow);
    if (!ok) {
        // On success the video subsystem stays up for the stream; only a failed initialize shuts
        // it down.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return ok;
}

void Session::start()
{
    // Waits for the previous session's clean-up, which ends with its core stop
    // and its quit request to the host.
    sessionSemaphore.acquire();
    // Registered only after the permit is taken, so at most one running session is current.
    ActiveSession::setCurrent(this);
    m_Results->open();

    m_Clipboard->startHelper();

    // Haptics are forwarded in every mode except emulated; only then does the worker run and take
    // a target controller.
    const bool hapticsForwarded =
        m_Preferences->dualSenseHapticsMode != StreamingPreferences::DSHM_EMULATED;
    SessionCallbacks::setHapticsForwarded(hapticsForwarded);
    if (hapticsForwarded) {
        m_Haptics.startWorker();
    }

    // Built from the launch configuration's size, so initialize must have completed first.
    createInputHandler(hapticsForwarded);
    updateHapticsTarget();

    // From here until the clean-up starts, a request to end the process is
    // this session's to answer, whatever stage the stream is in.
    m_EndRequested = false;
    m_CleanupStarted = false;
    const SessionHooks::EndRequestSource endRequests = SessionHooks::endRequestSource();
    if (endRequests.listen) {
        endRequests.listen([this](EndRequest request) { answerEndRequest(request); });
    }
    // While the connection start runs, m_AttemptCanceller points at this canceller; the finished
    // handler clears it before exec.
    m_StartCanceller = std::make_unique<NvHttpCanceller>();
    m_AttemptCanceller = m_StartCanceller.get();

    auto* thread = new AsyncConnectionStartThread(this);
    // Because this connection has a receiver object living on the main thread, the handler runs on
    // the main thread after the start thread ends.
    connect(thread, &QThread::finished, this, [this] {
        m_AttemptCanceller = nullptr;
        exec();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void Session::interrupt()
{
    // The core's connection is interrupted first; the SDL_QUIT event then wakes the stream loop so
    // it can see the end.
    ZrInterruptConnection();

    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.timestamp = SDL_GetTicks();
    pushStreamEvent(event);
}

void Session::abortStream()
{
    // Released here on the main thread, never from the clean-up task: the main
    // thread may be blocked in the next session's start by then.
    walkFeaturesInReverse(&SessionFeature::onStreamAborted);
    // The haptics target is cleared and queued rumble is dropped before the input handler goes, so
    // no rumble reaches a destroyed handler.
    m_Haptics.setTargetController(-1);
    discardPendingRumble();
    destroyInputHandler();
    // Video stops on the main thread, before the clean-up task is queued.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    startCleanupTask();
}

void Session::startCleanupTask()
{
    // The features have stopped: what their workers post from here on is
    // dropped.
    m_Results->close();
    // From here, finishRunningSession stops asking the stream to end and only waits.
    m_CleanupStarted = true;
    // From here a request to end the process quits the application, which
    // waits for this clean-up (finishRunningSession).
    const SessionHooks::EndRequestSource endRequests = SessionHooks::endRequestSource();
    if (endRequests.listen) {
        endRequests.listen(nullptr);
    }
    // The task's run and its destructor do the rest on a pool thread.
    QThreadPool::globalInstance()->start(new DeferredSessionCleanupTask(this));
}

void Session::updateHapticsTarget()
{
    // Does nothing when haptics are emulated or the worker has stopped.
    if (!m_Haptics.workerRunning()) {
        return;
    }
    std::vector<HapticsRouting::OpenPad> pads;
    if (m_InputHandler) {
        pads = HapticsRouting::openPads(m_InputHandler->gamepadSlots());
    }
    const int target =
        HapticsRouting::chooseTarget(pads, m_HapticsForwarded, m_Preferences->multiController);
    m_Haptics.setTargetController(target);
}

void Session::createInputHandler(bool hapticsForwarded)
{
    m_HapticsForwarded = hapticsForwarded;
    m_InputHandler = std::make_unique<StreamInputHandler>(
        m_Preferences, m_Launch.config().width, m_Launch.config().height, hapticsForwarded);
}

void Session::destroyInputHandler()
{
    m_InputHandler.reset();
}

bool Session::isFullScreen()
{
    // In SDL2 the desktop full-screen flag contains the full-screen bit, so this is true in both
    // full-screen modes.
    return m_Window != nullptr && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Session::destroyDecoderForWindowChange()
{
    // Blocks while a decode unit is being submitted; submitDecodeUnit's try-lock then drops units
    // until the lock is released.
    SDL_LockMutex(m_DecoderLock);
    m_VideoDecoder.reset();
    SDL_UnlockMutex(m_DecoderLock);
}

void Session::requestQuitAndExit()
{
    // The preference is set too, so runDeferredCleanup quits the app on the host unless the stream
    // ended unexpectedly.
    m_Preferences->quitAppAfter = true;
    m_QuitApplicationAfterCleanup = true;
}

void Session::flushWindowEvents()
{
    SDL_PumpEvents();
    // Each barrier raises the count, and handling its event lowers it again, so a nonzero count
    // means barriers are still queued.
    m_PendingWindowFlushes++;

    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(StreamUserEvent::FlushBarrier);
    pushStreamEvent(event);
}

void Session::discardPendingRumble()
{
    SDL_FilterEvents(dropRumbleEvents, nullptr);
    if (m_InputHandler) {
        m_InputHandler->stopRumble();
    }
}

bool Session::endOnRequest()
{
    const SessionHooks::EndRequestSource source = SessionHooks::endRequestSource();
    // The request is pulled only when the hook source provides a way to take one.
    if (source.take) {
        noteEndRequest(source.take());
    }
    return m_EndRequested;
}

void Session::noteEndRequest(const EndRequest& request)
{
    // A signal number of 0 means no request, and nothing changes.
    if (request.signalNumber == 0) {
        return;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Stream ended by signal %d", request.signalNumber);
    m_EndRequested = true;
    // No reconnect and no message; the host quits the app only where the
    // quit-after choice says so.
    m_ReconnectPending = false;
    if (request.endsApplication) {
        m_QuitApplicationAfterCleanup = true;
    }
}

void Session::answerEndRequest(const EndRequest& request)
{
    noteEndRequest(request);
    if (m_EndRequested) {
        // Only a real request ends the stream; m_EndRequested stays set once a request has been
        // noted.
        endStreamSoon();
    }
}

void Session::endStreamSoon()
{
    m_EndRequested = true;
    m_ReconnectPending = false;
    // A connection start (the first or a reconnect attempt) ends at once;
    // exec() then ends the stream when its thread has finished.
    endReconnectAttempt();
}

bool Session::finishRunningSession(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    auto finished = [] {
        // Taking and at once returning the permit only tests whether the running session has
        // finished its clean-up.
        if (!sessionSemaphore.tryAcquire()) {
            return false;
        }
        sessionSemaphore.release();
        return true;
    };
    if (finished()) {
        return true;
    }
    Session* session = activeSession();
    if (session != nullptr && !session->m_CleanupStarted) {
        // The application is ending already: the stream ends with it.
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Ending the stream: the application ends");
        // A session already in clean-up is left alone; the wait below covers it.
        session->endStreamSoon();
    }
    // Wakes the wait below now and then, to look at the permit and the time.
    QTimer wake;
    // The 50 ms timer keeps the wait from sleeping past the deadline when no other event arrives.
    // For example, a 3000 ms limit is checked about every 50 ms.
    wake.start(50);
    while (!finished()) {
        if (deadline.hasExpired()) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "The stream did not end within %d ms",
                         timeoutMs);
            return false;
        }
        // Runs what ends the stream: exec() after the connection start, the
        // clean-up's signals.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Session::connectionTerminated(int errorCode)
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.timestamp = SDL_GetTicks();
    // Example: error 5 after video arrived, with no quit request and no reconnect pending, leads
    // to a reconnect. A second error while that reconnect is pending ends the stream.
    const bool ends = errorCode == 0 || errorCode == CONN_ERROR_PROTECTED_CONTENT ||
                      errorCode == CONN_ERROR_HOST_ENCODER || !m_VideoReceived ||
                      m_QuitApplicationAfterCleanup || m_ReconnectPending;
    if (ends) {
        terminationMessage(errorCode);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Connection terminated: %d", errorCode);
    }
    else {
        m_InterruptionError = errorCode;
        m_ReconnectPending = true;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Connection interrupted (error %d); attempting to reconnect", errorCode);
    }
    // Pushed in both cases, so the loop wakes and either reconnects or ends.
    pushStreamEvent(event);
}

void Session::setActiveVideo(int format, int width, int height, int frameRate)
{
    m_ActiveVideoFormat = format;
    m_ActiveVideoWidth = width;
    m_ActiveVideoHeight = height;
    m_ActiveVideoFrameRate = frameRate;
}

int Session::submitDecodeUnit(PDECODE_UNIT decodeUnit)
{
    // Set before the try-lock, so a unit dropped during a decoder change still counts as video
    // received.
    m_VideoReceived = true;
    // Units that arrive while the main thread holds the lock are reported as decoded and dropped.
    if (SDL_TryLockMutex(m_DecoderLock) != 0) {
        return DECODE_STATUS_OK;
    }
    const int status =
        m_VideoDecoder ? m_VideoDecoder->submitDecodeUnit(decodeUnit) : DECODE_STATUS_OK;
    SDL_UnlockMutex(m_DecoderLock);
    return status;
}

void Session::setDecoderHdrMode(bool enabled)
{
    // Only tried: a decoder being replaced on the main thread takes the
    // stream's HDR state when it is built.
    if (SDL_TryLockMutex(m_DecoderLock) != 0) {
        return;
    }
    if (m_VideoDecoder) {
        m_VideoDecoder->setHdrMode(enabled);
    }
    SDL_UnlockMutex(m_DecoderLock);
}

void Session::terminationMessage(int errorCode)
{
    if (errorCode == 0) {
        return;
    }
    m_UnexpectedTermination = true;
    emit displayLaunchError(ConnectionFeedback::terminationText(errorCode));
}

void Session::handleUserEvent(const SDL_UserEvent& event)
{
    // data1 carries the controller number; data2 carries a 32-bit payload split into upper and
    // lower 16-bit halves.
    const auto controller = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(event.data1));
    const auto payload = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event.data2));
    const auto upper = static_cast<uint16_t>(payload >> 16);
    const auto lower = static_cast<uint16_t>(payload & 0xFFFF);

    switch (static_cast<StreamUserEvent>(event.code)) {
    case StreamUserEvent::FrameReady:
        // Straight to the pacer that posted it; a pacer drops its queued
        // events when it goes.
        if (auto* pacer = static_cast<Pacer*>(event.data1)) {
            pacer->renderOnMainThread();
        }
        break;
    case StreamUserEvent::FlushBarrier: m_PendingWindowFlushes--; break;
    case StreamUserEvent::ControllerRumble:
        if (m_InputHandler) {
            m_InputHandler->applyRumble(controller, upper, lower);
        }
        break;
    case StreamUserEvent::ControllerTriggerRumble:
        if (m_InputHandler) {
            m_InputHandler->applyTriggerRumble(controller, upper, lower);
        }
        break;
    case StreamUserEvent::ControllerMotionRate:
        if (m_InputHandler) {
            // The handler applies the environment's rate limit.
            m_InputHandler->setMotionReportRate(controller, static_cast<uint8_t>(upper & 0xFF),
                                                lower);
        }
        break;
    case StreamUserEvent::ControllerLed:
        if (m_InputHandler) {
            // The three colour bytes come from bits 16 to 23, 8 to 15 and 0 to 7; for example,
            // payload 0x00FF8000 gives 0xFF, 0x80 and 0x00.
            m_InputHandler->applyControllerLed(controller, static_cast<uint8_t>(payload >> 16),
                                               static_cast<uint8_t>(payload >> 8),
                                               static_cast<uint8_t>(payload));
        }
        break;
    case StreamUserEvent::ControllerTriggerEffect: {
        // The event owns the block. It is freed here when no input handler exists to take it.
        auto* block = static_cast<uint8_t*>(event.data2);
        if (m_InputHandler) {
            m_InputHandler->applyAdaptiveTriggers(controller, block);  // frees the block
        }
        else {
            SDL_free(block);
        }
        break;
    }
    case StreamUserEvent::TouchpadFlush:
        if (m_InputHandler) {
            m_InputHandler->handleTouchpadFlushEvent();
        }
        break;
    case StreamUserEvent::RemoteCursorChanged: {
        // take() re-arms the mailbox, so an update posted after this point queues a new event.
        const std::shared_ptr<RemoteCursorUpdate> update = m_RemoteCursor.take();
        if (update && m_InputHandler) {
            m_InputHandler->applyRemoteCursorUpdate(*update);
        }
        break;
    }
    case StreamUserEvent::CursorHideTimer:
        if (m_InputHandler) {
            m_InputHandler->onCursorHideTimer();
        }
        break;
    case StreamUserEvent::OverlayWake:
    // These events only wake the loop; the loop's passes do the work.
    case StreamUserEvent::ResultPosted: break;
    }
}

void Session::runConnectionStart()
{
    m_ConnectionStartResult = startConnectionAsync();
}

void Session::runDeferredCleanup()
{
    // The app on the host is quit only after an expected end, when the preference asks for it.
    const bool quitApp = !m_UnexpectedTermination && m_Preferences->quitAppAfter;
    if (quitApp) {
        emit quitStarting();
    }
    else {
        emit sessionFinished(m_PortTestResult);
    }

    m_Haptics.setTargetController(-1);
    // The haptics target is cleared first; after the core stops, rumble it queued is removed from
    // SDL's queue, and then the worker stops.
    ZrStopConnection();
    SDL_FilterEvents(dropRumbleEvents, nullptr);
    m_Haptics.stopWorker();

    if (quitApp) {
        try {
            // Failure is logged and the clean-up continues. sessionFinished is emitted after the
            // attempt either way.
            NvHTTP http(m_Computer);
            http.cancelRunningGame();
        }
        catch (const std::exception& e) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Quitting the app on the host failed: %s",
                        e.what());
        }
        emit sessionFinished(m_PortTestResult);
    }

    if (m_QuitApplicationAfterCleanup) {
        // Queued, so the application quits from the main thread's event loop rather than from this
        // pool thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
}

void Session::finishDeferredCleanup()
{
    ActiveSession::setCurrent(nullptr);
    // Released before readyForDeletion, so a waiting start or finishRunningSession can go ahead.
    sessionSemaphore.release();
    emit readyForDeletion();
}
