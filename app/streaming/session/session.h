// One launch or resume of an app on a host, as a stream. The interface makes
// it from a host or app row and hands it to the stream page, which drives it
// through initialize, start and interrupt and drops it on readyForDeletion.
// Only one session streams at a time: start takes the single permit of
// sessionSemaphore and the clean-up task gives it back.
//
// Threads and hand-offs. The session lives on the main thread, and so do its
// stream loop and every feature hook but one. The connection start runs on
// its own thread (AsyncConnectionStartThread; also each reconnect attempt)
// and ends with the features' onConnectionStarted; the main thread reads its
// result once that thread has finished. The core's callbacks
// (sessioncallbacks.h) run on the core's threads: they reach the session
// through the record of the running session and the narrow methods it offers
// them, take the locks of what they hand over (the host cursor's mailbox, the
// haptics worker, the clipboard frames) and wake the loop with a
// StreamUserEvent. Work a feature runs off the main thread (host requests,
// the USB preflight) posts its result to the session's SessionResultQueue,
// which the loop drains at the top of each pass; nothing else is handed
// back. The clean-up after the loop runs on a pool thread.
#pragma once

#include "hostcomm/nvaddress.h"
#include "streaming/input/inputsession.h"
#include "streaming/seam/activesession.h"
#include "streaming/session/launchplan.h"
#include "streaming/session/launchprobes.h"
#include "streaming/session/remotecursormailbox.h"
#include "streaming/session/sessionaudio.h"
#include "streaming/session/sessionhaptics.h"
#include "streaming/video/decoder.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/streamsession.h"

#include <QImage>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QStringList>

#include <SDL.h>
#include <zrcore.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct EndRequest;
class NvComputer;
class NvHttpCanceller;
class QQuickWindow;
class SessionBitrate;
class SessionClipboard;
class SessionFeature;
class SessionHostFiles;
class SessionMicrophone;
class SessionOverlayMenu;
class SessionPresence;
class SessionResultQueue;
class SessionStallNotice;
class SessionUsbForwarding;
class StreamInputHandler;
class StreamingPreferences;

class Session : public QObject, public ActiveSession, public IStreamSession, public IInputSession
{
    Q_OBJECT
    Q_PROPERTY(QStringList launchWarnings READ launchWarnings WRITE setLaunchWarnings NOTIFY
                   launchWarningsChanged)

public:
    // What sessionFinished and the network test report when the port test
    // could not run: it then proves nothing about the ports.
    enum PortTestResult { PortTestNotRun = PORT_TEST_NOT_RUN };
    Q_ENUM(PortTestResult)

    // Starts nothing yet. A null preferences means the process-wide ones.
    // displayId is empty for none; virtualDisplayRequest unset leaves the
    // virtual-display choice to the host.
    Session(NvComputer* computer, NvApp app, StreamingPreferences* preferences = nullptr,
            QString displayId = QString(),
            std::optional<bool> virtualDisplayRequest = std::nullopt);
    ~Session() override;

    // Prepares the launch: stream parameters, the order of the video formats
    // and the launch checks. False when the stream cannot start; a blocking
    // reason has then been emitted as displayLaunchError.
    Q_INVOKABLE bool initialize(QQuickWindow* qtWindow);
    // Blocks while an earlier session is still cleaning up, then connects;
    // the stream window opens as soon as the connection has started.
    Q_INVOKABLE void start();
    Q_INVOKABLE void interrupt();

    QStringList launchWarnings() const { return m_LaunchWarnings; }
    void setLaunchWarnings(const QStringList& warnings);

    NvComputer* computer() const { return m_Computer; }
    const NvApp& app() const { return m_App; }
    StreamingPreferences* preferences() const { return m_Preferences; }
    const QString& displayId() const { return m_DisplayId; }
    const std::optional<bool>& virtualDisplayRequest() const { return m_VirtualDisplayRequest; }
    // The stream's parameters, formats and launch checks; tests run the
    // checks on it directly.
    StreamLaunchPlan& launchPlan() { return m_Launch; }
    const StreamLaunchPlan& launchPlan() const { return m_Launch; }
    // Whether the stream is to fill the screen, and with which SDL flag.
    bool fullScreenChosen() const { return m_IsFullScreen; }
    bool hasInputHandler() const { return m_InputHandler != nullptr; }
    bool hapticsForwarded() const { return m_HapticsForwarded; }
    // Points the haptics worker at the one PlayStation 5 pad of the input
    // handler (or none): at the start, after every controller arrival or
    // removal and after a reconnect.
    void updateHapticsTarget();
    // The clock of the reconnect window and its back-off waits, in
    // milliseconds; tests run it faster. Default: SDL's tick count.
    void setReconnectClock(std::function<uint64_t()> clock);

    // The running session, or null between sessions: the record of
    // streaming/seam/activesession.h, entered by start and left at the end of the
    // clean-up.
    static Session* activeSession();
    static QSemaphore sessionSemaphore;
    // The failing ports of the last port test (SessionHooks), or
    // PORT_TEST_NOT_RUN.
    int portTestResult() const { return m_PortTestResult; }
    // Ends the session still running when the application's event loop has
    // ended, whatever ended it (a request to end the process, the window
    // closed), and waits until its clean-up is done: its connection is
    // stopped and its core callbacks have returned, so nothing they reach
    // may be destroyed before. False when it did not end within the time.
    // Main thread.
    static bool finishRunningSession(int timeoutMs);

    // Launch probes made for the test window at initialize; the real ones
    // unless a caller replaced the factory (the launch rules' tests do).
    using LaunchProbesFactory =
        std::function<std::unique_ptr<LaunchProbes>(SDL_Window* testWindow)>;
    void setLaunchProbesFactory(LaunchProbesFactory factory)
    {
        m_ProbesFactory = std::move(factory);
    }

    // ActiveSession, IStreamSession and IInputSession
    IStreamSession* streamView() override { return this; }
    IInputSession* inputView() override { return this; }
    Overlay::OverlayManager* overlayManager() override { return &m_OverlayManager; }
    void flushWindowEvents() override;
    QWindow* qtWindow() override { return nullptr; }  // the stream has an SDL window
    SDL_Window* sdlWindow() override { return m_Window; }
    Uint32 fullScreenFlag() override { return m_FullScreenFlag; }
    bool isFullScreen() override;
    void destroyDecoderForWindowChange() override;
    void requestQuitAndExit() override;
    void updateGamepadMouseNotice(bool active) override;
    // The gamepad's long Start press: no anchor, opened as by the mouse.
    void showOverlayMenu() override;

    // Main thread: what the core's threads and the timers posted as user events.
    void handleUserEvent(const SDL_UserEvent& event);
    // What the core's callbacks hand the running session, on the core's
    // threads (sessioncallbacks.h).
    bool endRequested() const { return m_EndRequested; }
    bool reconnecting() const { return m_Reconnecting; }
    void setPortTestResult(int result) { m_PortTestResult = result; }
    void noteVideoReceived() { m_VideoReceived = true; }
    // The connection ended: the stream ends, or it reconnects when video had
    // come and nobody chose the end.
    void connectionTerminated(int errorCode);
    void setActiveVideo(int format, int width, int height, int frameRate);
    // Only tried: a decoder being replaced on the main thread never blocks
    // the core; its units are dropped meanwhile.
    int submitDecodeUnit(PDECODE_UNIT decodeUnit);
    void setDecoderHdrMode(bool enabled);
    // The status overlay's answer to a connection-quality report.
    void showConnectionStatus(int connectionStatus);
    SessionAudio& audio() { return m_Audio; }
    SessionHaptics& haptics() { return m_Haptics; }
    RemoteCursorMailbox& remoteCursor() { return m_RemoteCursor; }
    // The input handler of a started stream, null before and after.
    StreamInputHandler* inputHandler() const { return m_InputHandler.get(); }
    // The session's features (main thread): USB forwarding, host files, the
    // clipboard, the microphone, the overlay menu and its windows, the bitrate.
    SessionUsbForwarding* usbForwarding() const { return m_Usb.get(); }
    SessionHostFiles* hostFiles() const { return m_HostFiles.get(); }
    SessionClipboard* clipboard() const { return m_Clipboard.get(); }
    SessionMicrophone* microphone() const { return m_Microphone.get(); }
    SessionOverlayMenu* overlayMenu() const { return m_OverlayMenu.get(); }
    SessionBitrate* bitrate() const { return m_Bitrate.get(); }
    // Where any thread hands the running stream a function to run on the
    // main thread at the loop's next pass.
    const std::shared_ptr<SessionResultQueue>& resultQueue() const { return m_Results; }

    void discardPendingRumble();

    // The connection start, on the thread of AsyncConnectionStartThread; the
    // result is read once that thread has finished.
    void runConnectionStart();
    // The clean-up after the stream loop, on a pool thread
    // (DeferredSessionCleanupTask::run): the end signals, the core's stop,
    // the haptics worker's stop and the host's quit request.
    void runDeferredCleanup();
    // The clean-up task's last step: leaves the record of the running
    // session, lets the next session start and tells the page.
    void finishDeferredCleanup();

signals:
    void stageStarting(QString stage);
    void stageFailed(QString stage, int errorCode, QString failingPorts);
    void connectionStarted();
    void displayLaunchError(QString text);
    void quitStarting();
    void sessionFinished(int portTestResult);
    void readyForDeletion();
    void launchWarningsChanged();

private slots:
    // The stream's own loop on the main thread, once the connection start ended.
    void exec();

private:
    void appendLaunchWarning(const QString& text);
    bool populateDecoderProperties(SDL_Window* testWindow);
    bool startConnectionAsync();
    // Starts the connection again after an interruption; true when the
    // stream goes on in the same window (sessionreconnect.cpp).
    bool reconnect();
    // Stops the interrupted or failed connection and what it fed.
    void stopConnectionForReconnect();
    // Handles pending SDL and Qt events while an attempt runs or its
    // back-off passes; true when the user asked to quit.
    bool handleEventsDuringReconnect();
    // Ends the running attempt's host requests and core start.
    void endReconnectAttempt();
    uint64_t reconnectNow() const;

    // The stream loop and its event routing (sessionloop.cpp).
    enum class LoopStep { Continue, NextPass, Leave };
    bool openStreamWindow();
    void setWindowIcon();
    void runStreamLoop();
    LoopStep dispatchEvent(const SDL_Event& event);
    void afterEvent();
    void leaveStreamLoop();
    // Builds the list of features once, in the order a pass serves them.
    void createFeatures();
    // Calls the hook on every feature, in the list's order or in reverse.
    void walkFeatures(void (SessionFeature::*hook)());
    void walkFeaturesInReverse(void (SessionFeature::*hook)());
    // The loop's wait: bounded by what each feature has due.
    int featureWaitMs() const;
    bool featuresNeedQtEvents() const;
    void processQtEventsForFeatures();
    // Hides the interface window once its hide time has come (at once when
    // forced); nothing when no hide is pending.
    void hideQtWindowIfDue(bool force);
    void hideQtWindow();
    void checkSdrWhiteLevel();
    // The display mode that suits the stream's video, for full screen.
    void chooseFullScreenDisplayMode();
    // Replaces the decoder for the window; false (after telling the user)
    // when no decoder could be made, which ends the stream.
    bool recreateRenderer();
    LoopStep handleWindowEvent(const SDL_WindowEvent& event);
    void handleKeyEvent(const SDL_KeyboardEvent& event);
    void handleMouseMotionEvent(const SDL_MouseMotionEvent& event);
    void handleMouseButtonEvent(const SDL_MouseButtonEvent& event);
    void handleFingerEvent(const SDL_TouchFingerEvent& event);
    // A pad came or went: the input handler and the haptics worker follow it.
    void handleControllerDeviceEvent(const SDL_ControllerDeviceEvent& event);
    // The overlay menu's toast and Host Files row (sessionoverlay.cpp).
    void showOverlayToast(const QString& text, int durationMs);
    // A toast about the connection, which a less urgent one does not replace.
    void showConnectionToast(const QString& text, int durationMs);
    void updateHostFilesRow();
    void toggleGamepadMouseFromMenu();
    // The statistics wrap within the window, clear of the menu button.
    void updateStatisticsWrapWidth();

    // Ends a stream whose loop never ran (no connection, no window).
    void abortStream();
    void startCleanupTask();
    void createInputHandler(bool hapticsForwarded);
    void destroyInputHandler();

    // The user's text for a termination code, as displayLaunchError; any
    // non-zero code marks the end as unexpected.
    void terminationMessage(int errorCode);

    // Whether a request to end the process came: the stream then ends as the
    // user's quit would, and the application with it where the request asks.
    bool endOnRequest();
    // Notes a request to end the process; nothing when it holds none.
    void noteEndRequest(const EndRequest& request);
    // A request the event loop read while the session runs.
    void answerEndRequest(const EndRequest& request);
    // Ends the stream at its next step: the connection start is ended, and a
    // stream waiting for its window ends at once. Main thread.
    void endStreamSoon();

    // Launch inputs
    StreamingPreferences* m_Preferences;
    NvComputer* m_Computer;
    NvApp m_App;
    QString m_DisplayId;
    std::optional<bool> m_VirtualDisplayRequest;
    QQuickWindow* m_QtWindow = nullptr;
    QString m_QtScreenName;

    // Full-screen choice
    bool m_IsFullScreen = false;
    Uint32 m_FullScreenFlag = 0;

    // Stream parameters
    StreamLaunchPlan m_Launch;
    QStringList m_LaunchWarnings;
    LaunchProbesFactory m_ProbesFactory;

    // Connection state
    std::atomic<bool> m_UnexpectedTermination{false};
    std::atomic<bool> m_QuitApplicationAfterCleanup{false};
    std::atomic<bool> m_ReconnectPending{false};
    std::atomic<bool> m_Reconnecting{false};
    // A reconnect attempt learned that the host no longer runs the app.
    std::atomic<bool> m_AppNoLongerRunning{false};
    // Ends the host requests of the running connection start: a reconnect
    // attempt once the window is over or the user quit, any start on a
    // request to end the process. Set only while a start runs.
    NvHttpCanceller* m_AttemptCanceller = nullptr;
    // The canceller of the first connection start.
    std::unique_ptr<NvHttpCanceller> m_StartCanceller;
    // A request to end the process came: the stream ends at its next step.
    std::atomic<bool> m_EndRequested{false};
    // The stream has ended and its clean-up task was started. Main thread.
    bool m_CleanupStarted = false;
    std::atomic<bool> m_VideoReceived{false};
    int m_InterruptionError = 0;
    std::atomic<bool> m_ConnectionStartResult{false};
    std::atomic<int> m_PortTestResult{0};
    float m_SdrBrightness = 0;
    int m_ActiveVideoFormat = 0;
    int m_ActiveVideoWidth = 0;
    int m_ActiveVideoHeight = 0;
    int m_ActiveVideoFrameRate = 0;

    // Video
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<IVideoDecoder> m_VideoDecoder;
    SDL_mutex* m_DecoderLock;
    Overlay::OverlayManager m_OverlayManager;

    // Audio: the core's audio callbacks reach it through the active session.
    SessionAudio m_Audio;

    // Input and feedback
    std::unique_ptr<StreamInputHandler> m_InputHandler;
    bool m_HapticsForwarded = false;
    SessionHaptics m_Haptics;
    // Read by the core's status callback: the gamepad-mouse notice owns the
    // status overlay while it is above 0.
    std::atomic<int> m_GamepadMouseCount{0};
    // Window events that come before the last FlushBarrier are dropped.
    int m_PendingWindowFlushes = 0;
    RemoteCursorMailbox m_RemoteCursor;

    // The features, made with the session; m_Features lists them in the
    // order a pass of the loop serves them.
    std::shared_ptr<SessionResultQueue> m_Results;
    std::unique_ptr<SessionUsbForwarding> m_Usb;
    std::unique_ptr<SessionBitrate> m_Bitrate;
    std::unique_ptr<SessionHostFiles> m_HostFiles;
    std::unique_ptr<SessionClipboard> m_Clipboard;
    std::unique_ptr<SessionPresence> m_Presence;
    std::unique_ptr<SessionOverlayMenu> m_OverlayMenu;
    std::unique_ptr<SessionMicrophone> m_Microphone;
    std::unique_ptr<SessionStallNotice> m_StallNotice;
    std::vector<SessionFeature*> m_Features;

    std::function<uint64_t()> m_ReconnectClock;

    // One run of the stream loop.
    struct StreamLoopState
    {
        Uint32 qtWindowHideTicks = 0;        // 0: no hide pending
        Uint32 freedMemoryReleaseTicks = 0;  // 0: nothing to hand back
        int currentDisplay = 0;
        Uint32 lastSdrCheckTicks = 0;
        Uint32 lastQtEventsTicks = 0;
        bool captureOnFirstDecoder = false;
        bool captureOnFirstEnter = false;
    };
    StreamLoopState m_Loop;
    QImage m_WindowIconImage;
    SDL_Surface* m_WindowIcon = nullptr;
};
