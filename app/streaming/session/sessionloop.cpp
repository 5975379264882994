// The stream's own event loop on the main thread: it opens the stream window,
// routes the window's and the input devices' events to the decoder, the
// overlay windows and the input handler, walks the session's features at
// each of its steps, and releases every stream-time object when the stream
// ends.
#include "hostcomm/nvcomputer.h"
#include "logging/logging.h"
#include "platform/memoryrelease.h"
#include "settings/streamingpreferences.h"
#include "streaming/display/displaybrightness.h"
#include "streaming/features/base/sessionfeature.h"
#include "streaming/features/base/sessionresults.h"
#include "streaming/features/overlaymenu/sessionoverlaymenu.h"
#include "streaming/features/presence/sessionpresence.h"
#include "streaming/feedback/connectionfeedback.h"
#include "streaming/haptics/dualsensehapticsworker.h"
#include "streaming/input/input.h"
#include "streaming/session/decoderchoice.h"
#include "streaming/session/session.h"
#include "streaming/session/streamwindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QQuickWindow>
#include <QReadLocker>
#include <QScreen>
#include <QSvgRenderer>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// How long the interface window stays visible behind a full-screen stream,
// so that the switch does not flash the desktop.
constexpr Uint32 kQtWindowHideDelayMs = 1200;
// The interface gets this long to draw its last state before the stream
// window covers it.
constexpr Uint32 kQtWindowSettleMs = 380;
// After the interface window hid, the memory its graphics freed is handed back
// to the system once this much later: its render thread finishes freeing after
// the hide returns, and by then the stream's decoder and renderer hold what
// they keep.
constexpr Uint32 kFreedMemoryReleaseDelayMs = 3000;
constexpr Uint32 kSdrCheckIntervalMs = 1000;
// While a feature needs Qt events: the longest wait, and the shortest time
// between two rounds of them after events.
constexpr int kQtEventsWaitMs = 10;
constexpr Uint32 kQtEventsIntervalMs = 10;
constexpr int kEndRequestCheckMs = 250;
constexpr int kWindowIconSize = 32;

const char* const kDecoderErrorText = QT_TRANSLATE_NOOP(
    "Session",
    "Unable to initialize video decoder. Please check your streaming settings and try again.");

bool ticksReached(Uint32 now, Uint32 target)
{
    return static_cast<Sint32>(target - now) <= 0;
}

// Refresh rate of a display's current mode; nullopt when it cannot be read.
std::optional<int> currentRefreshRate(int displayIndex)
{
    SDL_DisplayMode mode;
    if (displayIndex < 0 || SDL_GetCurrentDisplayMode(displayIndex, &mode) != 0) {
        return std::nullopt;
    }
    return mode.refresh_rate;
}

// Whether the hidden interface window may give back its platform window, and
// with it its drawing surface (two colour buffers of the window's size, which
// a hidden window keeps). X11 and Wayland make it anew when the window shows;
// on Windows the window chrome keeps the native handle it took at the start.
bool dropsPlatformWindowWhileHidden()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// Where the hidden interface's code and constant data come from: Qt's
// libraries, plugins and QML modules, and the program, which carries the
// interface's compiled QML and pictures. The stream runs little of them.
QStringList interfaceCodeLocations()
{
    return {QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt") +
                QString::number(QT_VERSION_MAJOR),
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1Char('/'),
            QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/'),
            QCoreApplication::applicationFilePath()};
}

}  // namespace

void Session::exec()
{
    if (!m_ConnectionStartResult) {
        abortStream();
        return;
    }
    if (endOnRequest()) {
        // Asked to end while the connection started: the stream ends before
        // its window opens.
        m_Loop = StreamLoopState();
        leaveStreamLoop();
        return;
    }
    if (!openStreamWindow()) {
        return;
    }
    try {
        runStreamLoop();
    }
    catch (...) {
        // The stream will not end the usual way: what lives outside the
        // session (the presence another program shows, the helpers) is let
        // go before the exception leaves.
        walkFeaturesInReverse(&SessionFeature::releaseHeld);
        throw;
    }
    leaveStreamLoop();
}

bool Session::openStreamWindow()
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Opening the stream window");
    m_Loop = StreamLoopState();

    // Let the interface finish what it has queued (its stream page) before
    // the loop holds the main thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents();

    int x = 0, y = 0, width = 0, height = 0;
    StreamWindow::findSdlDisplayForQtWindow(m_Window, m_QtWindow, m_Launch.config().width,
                                            m_Launch.config().height, x, y, width, height);
    if (m_IsFullScreen && m_QtWindow != nullptr) {
        // Full screen starts where the interface window is, so that the
        // switch happens on its display without a jump.
        const QRect client = StreamWindow::interfaceClientArea(m_QtWindow);
        if (client.isValid()) {
            x = client.x();
            y = client.y();
            width = client.width();
            height = client.height();
        }
    }

    if (m_QtWindow != nullptr) {
        const Uint32 settleStart = SDL_GetTicks();
        while (!ticksReached(SDL_GetTicks(), settleStart + kQtWindowSettleMs)) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            SDL_Delay(4);
        }
    }

    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!m_IsFullScreen && m_QtWindow != nullptr) {
        // A windowed stream takes over the interface window's state.
        const Qt::WindowStates states = m_QtWindow->windowStates();
        if (states & Qt::WindowMaximized) {
            flags |= SDL_WINDOW_MAXIMIZED;
        }
        if (states & Qt::WindowMinimized) {
            flags |= SDL_WINDOW_MINIMIZED;
        }
    }

    QString title;
    {
        QReadLocker locker(&m_Computer->lock);
        title = m_Computer->name + QStringLiteral(" - Corvantis");
    }
    const QByteArray titleUtf8 = title.toUtf8();
    m_Window =
        SDL_CreateWindow(titleUtf8.constData(), x, y, width, height, flags | SDL_WINDOW_VULKAN);
    if (m_Window == nullptr) {
        // Systems without Vulkan refuse the flag; a window without it is the
        // normal fallback.
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "SDL_CreateWindow() failed with platform flags: %s", SDL_GetError());
        m_Window = SDL_CreateWindow(titleUtf8.constData(), x, y, width, height, flags);
    }
    if (m_Window == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s failed: %s", "SDL_CreateWindow()",
                     SDL_GetError());
        abortStream();
        return false;
    }

    if (m_InputHandler) {
        m_InputHandler->setWindow(m_Window);
    }
    setWindowIcon();

    chooseFullScreenDisplayMode();
    bool wentFullScreen = false;
    if (m_IsFullScreen) {
        if (SDL_SetWindowFullscreen(m_Window, m_FullScreenFlag) == 0) {
            wentFullScreen = true;
        }
        else {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SDL_SetWindowFullscreen() failed: %s",
                        SDL_GetError());
        }
    }
    if (wentFullScreen) {
        // 0 means "no hide pending".
        m_Loop.qtWindowHideTicks = std::max<Uint32>(1, SDL_GetTicks() + kQtWindowHideDelayMs);
    }
    else if (m_QtWindow != nullptr) {
        hideQtWindow();
    }

    if (m_IsFullScreen || m_Preferences->absoluteMouseMode) {
        const char* driver = SDL_GetCurrentVideoDriver();
        // Wayland grants capture only to a window the pointer is in.
        m_Loop.captureOnFirstEnter = driver != nullptr && SDL_strcmp(driver, "wayland") == 0;
        m_Loop.captureOnFirstDecoder = !m_Loop.captureOnFirstEnter;
    }
    if (m_Preferences->keepAwake) {
        SDL_DisableScreenSaver();
    }
    if (QGuiApplication::platformName() == QStringLiteral("eglfs")) {
        // eglfs draws Qt's cursor above every window, the stream's too.
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    }
    SDL_SetHint("SDL_TIMER_RESOLUTION", "1");

    m_Loop.currentDisplay = SDL_GetWindowDisplayIndex(m_Window);
    m_UnexpectedTermination = false;

    const bool statsWanted = m_Preferences->showPerformanceOverlay;
    if (statsWanted != m_OverlayManager.isOverlayEnabled(Overlay::OverlayStats)) {
        m_OverlayManager.setOverlayEnabled(Overlay::OverlayStats, statsWanted);
        if (!statsWanted) {
            m_OverlayManager.setOverlayText(Overlay::OverlayStats, "");
        }
    }
    updateStatisticsWrapWidth();
    m_OverlayManager.refreshOverlay(Overlay::OverlayStats);

    walkFeatures(&SessionFeature::onLoopStarting);
    return true;
}

void Session::setWindowIcon()
{
    m_WindowIconImage = QImage(kWindowIconSize, kWindowIconSize, QImage::Format_RGBA8888);
    m_WindowIconImage.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/res/corvantis.svg"));
    if (!svg.isValid()) {
        m_WindowIconImage = QImage();
        return;
    }
    {
        QPainter painter(&m_WindowIconImage);
        svg.render(&painter);
    }
    // RGBA8888 keeps its bytes in the order ABGR8888 names on little- and
    // big-endian machines alike.
    m_WindowIcon = SDL_CreateRGBSurfaceWithFormatFrom(m_WindowIconImage.bits(), kWindowIconSize,
                                                      kWindowIconSize, 32, kWindowIconSize * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
    if (m_WindowIcon != nullptr) {
        SDL_SetWindowIcon(m_Window, m_WindowIcon);
    }
}

void Session::walkFeatures(void (SessionFeature::*hook)())
{
    for (SessionFeature* feature : m_Features) {
        (feature->*hook)();
    }
}

void Session::walkFeaturesInReverse(void (SessionFeature::*hook)())
{
    for (auto feature = m_Features.rbegin(); feature != m_Features.rend(); ++feature) {
        ((*feature)->*hook)();
    }
}

int Session::featureWaitMs() const
{
    // A request to end the process comes by a signal, which need not wake
    // the wait: it is looked for at least this often.
    int waitMs = kEndRequestCheckMs;
    for (const SessionFeature* feature : m_Features) {
        const int featureMs = feature->maxWaitMs();
        if (featureMs >= 0) {
            waitMs = std::min(waitMs, featureMs);
        }
    }
    return featuresNeedQtEvents() ? std::min(waitMs, kQtEventsWaitMs) : waitMs;
}

bool Session::featuresNeedQtEvents() const
{
    return std::any_of(m_Features.begin(), m_Features.end(),
                       [](const SessionFeature* feature) { return feature->needsQtEvents(); });
}

void Session::processQtEventsForFeatures()
{
    m_Loop.lastQtEventsTicks = SDL_GetTicks();
    walkFeatures(&SessionFeature::beforeQtEvents);
    QCoreApplication::processEvents();
}

void Session::runStreamLoop()
{
    // Log lines are written by the logger's own thread while the stream runs.
    StreamLoggingScope loggingScope;
    m_Loop.lastSdrCheckTicks = 0;

    for (;;) {
        if (endOnRequest()) {
            return;
        }
        m_Results->drain();
        hideQtWindowIfDue(false);
        walkFeatures(&SessionFeature::onPassStart);
        checkSdrWhiteLevel();

        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, featureWaitMs()) == 0) {
            walkFeatures(&SessionFeature::onIdle);
            if (featuresNeedQtEvents()) {
                processQtEventsForFeatures();
            }
            continue;
        }

        const LoopStep step = dispatchEvent(event);
        if (step == LoopStep::Leave) {
            return;
        }
        if (step == LoopStep::NextPass) {
            continue;
        }
        afterEvent();
    }
}

Session::LoopStep Session::dispatchEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        if (m_ReconnectPending && !m_QuitApplicationAfterCleanup) {
            m_ReconnectPending = false;
            if (reconnect()) {
                return LoopStep::NextPass;
            }
            // A quit the user asked for during the attempt needs no message.
            if (m_AppNoLongerRunning && !m_QuitApplicationAfterCleanup) {
                m_UnexpectedTermination = true;
                emit displayLaunchError(ConnectionFeedback::appNoLongerRunningText(m_App.name));
            }
            // Otherwise the host was silent for the whole reconnect window.
            else if (!m_QuitApplicationAfterCleanup) {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                             "Connection terminated: %d; the host stopped answering",
                             m_InterruptionError);
                m_UnexpectedTermination = true;
                QString address;
                {
                    QReadLocker locker(&m_Computer->lock);
                    address = m_Computer->activeAddress.toString();
                }
                emit displayLaunchError(ConnectionFeedback::hostStoppedAnsweringText(address));
            }
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Quit event received");
        return LoopStep::Leave;
    case SDL_DISPLAYEVENT:
        if ((event.display.event == SDL_DISPLAYEVENT_CONNECTED ||
             event.display.event == SDL_DISPLAYEVENT_DISCONNECTED) &&
            m_InputHandler) {
            m_InputHandler->updatePointerRegionLock();
        }
        break;
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKeyEvent(event.key); break;
    case SDL_MOUSEMOTION: handleMouseMotionEvent(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButtonEvent(event.button); break;
    case SDL_MOUSEWHEEL:
        if (m_InputHandler) {
            SDL_MouseWheelEvent wheel = event.wheel;
            m_InputHandler->handleMouseWheelEvent(wheel);
        }
        break;
    case SDL_JOYDEVICEADDED:
        if (m_InputHandler) {
            m_InputHandler->handleJoystickArrivalEvent(event.jdevice);
        }
        break;
    case SDL_JOYBATTERYUPDATED:
        if (m_InputHandler) {
            if (GamepadState* state = m_InputHandler->findGamepadState(event.jbattery.which)) {
                m_InputHandler->sendGamepadBatteryState(*state, event.jbattery.level);
            }
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (!m_OverlayMenu->takesControllerAxes() && m_InputHandler) {
            m_InputHandler->handleControllerAxisEvent(event.caxis);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        m_Presence->runCallbacks();
        if (!m_OverlayMenu->takeControllerButton(event.cbutton) && m_InputHandler) {
            m_InputHandler->handleControllerButtonEvent(event.cbutton);
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: handleControllerDeviceEvent(event.cdevice); break;
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
        if (m_InputHandler) {
            m_InputHandler->handleControllerTouchpadEvent(event.ctouchpad);
        }
        break;
    case SDL_CONTROLLERSENSORUPDATE:
        if (m_InputHandler) {
            m_InputHandler->handleControllerSensorEvent(event.csensor);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFingerEvent(event.tfinger); break;
    case SDL_RENDER_DEVICE_RESET:
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Recreating renderer by internal request: %d",
                    event.type);
        if (!recreateRenderer()) {
            return LoopStep::Leave;
        }
        break;
    case SDL_USEREVENT: handleUserEvent(event.user); break;
    default: break;
    }
    return LoopStep::Continue;
}

void Session::handleControllerDeviceEvent(const SDL_ControllerDeviceEvent& event)
{
    if (m_InputHandler) {
        m_InputHandler->handleControllerDeviceEvent(event, true);
    }
    updateHapticsTarget();
}

void Session::afterEvent()
{
    walkFeatures(&SessionFeature::afterEvent);
    if (featuresNeedQtEvents() &&
        ticksReached(SDL_GetTicks(), m_Loop.lastQtEventsTicks + kQtEventsIntervalMs)) {
        processQtEventsForFeatures();
    }
    if (m_Loop.freedMemoryReleaseTicks != 0 &&
        ticksReached(SDL_GetTicks(), m_Loop.freedMemoryReleaseTicks)) {
        m_Loop.freedMemoryReleaseTicks = 0;
        Platform::releaseFreedMemory();
        // The interface's pages, resident since it last drew, come back from
        // their files when it shows again.
        Platform::releaseMappedFilePages(interfaceCodeLocations());
    }
}

void Session::hideQtWindowIfDue(bool force)
{
    if (m_Loop.qtWindowHideTicks == 0 || m_QtWindow == nullptr) {
        return;
    }
    if (force || ticksReached(SDL_GetTicks(), m_Loop.qtWindowHideTicks)) {
        hideQtWindow();
        m_Loop.qtWindowHideTicks = 0;
    }
}

void Session::hideQtWindow()
{
    // Nothing of the interface shows while the stream runs: its scene graph
    // and graphics context (with a software GPU, tens of MB of textures and
    // buffers) are given back when it hides and made anew when it shows.
    m_QtWindow->setPersistentSceneGraph(false);
    m_QtWindow->setPersistentGraphics(false);
    m_QtWindow->setVisible(false);
    if (dropsPlatformWindowWhileHidden()) {
        m_QtWindow->destroy();
    }
    // The allocator would keep most of that resident for the whole stream.
    m_Loop.freedMemoryReleaseTicks =
        std::max<Uint32>(1, SDL_GetTicks() + kFreedMemoryReleaseDelayMs);
}

void Session::checkSdrWhiteLevel()
{
    if (m_Launch.config().hdrMode == 0 ||
        (ZrGetHostFeatureFlags() & HOST_FEATURE_SDR_WHITE_LEVEL) == 0 ||
        !ticksReached(SDL_GetTicks(), m_Loop.lastSdrCheckTicks + kSdrCheckIntervalMs)) {
        return;
    }
    m_Loop.lastSdrCheckTicks = SDL_GetTicks();
    QScreen* screen = StreamWindow::screenForSdlDisplay(SDL_GetWindowDisplayIndex(m_Window), true);
    if (screen == nullptr || screen->name().isEmpty()) {
        return;
    }
    const float level = DisplayBrightness::sdrWhiteLevel(screen->name(), false);
    if (level < 50 || std::fabs(level - m_SdrBrightness) < 0.5f) {
        return;
    }
    const int result = ZrSendClientSdrWhiteLevel(level);
    if (result == CONTROL_SEND_OK) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Updated host client SDR white level: %.1f nits",
                    level);
        m_SdrBrightness = level;
    }
    else if (result != CONTROL_SEND_UNSUPPORTED) {  // the host takes no white level
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Failed to update host client SDR white level: %d", result);
    }
}

void Session::chooseFullScreenDisplayMode()
{
    StreamWindow::chooseFullScreenDisplayMode(m_Window, m_ActiveVideoWidth, m_ActiveVideoHeight,
                                              m_Launch.config().fps);
}

bool Session::recreateRenderer()
{
    SDL_LockMutex(m_DecoderLock);
    m_VideoDecoder.reset();

    // Window events the old renderer caused are dropped until the barrier.
    flushWindowEvents();

    const int display = SDL_GetWindowDisplayIndex(m_Window);
    if (display != m_Loop.currentDisplay) {
        m_Loop.currentDisplay = display;
        chooseFullScreenDisplayMode();
    }

    SDL_PumpEvents();
    SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);

    bool enableVsync = m_Preferences->enableVsync;
    bool enableFramePacing = enableVsync && m_Preferences->framePacing;
    if (SdlDisplayHelpers::displayRefreshRate(m_Window) + 5 < m_Launch.config().fps) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Disabling V-sync because refresh rate limit exceeded");
        enableVsync = false;
        enableFramePacing = false;
    }

    if (!DecoderChoice::chooseDecoder(
            m_Preferences->videoDecoderSelection, m_Preferences->rendererSelection, m_Window,
            m_ActiveVideoFormat, m_ActiveVideoWidth, m_ActiveVideoHeight, m_ActiveVideoFrameRate,
            enableVsync, enableFramePacing, m_Preferences->videoEnhancement,
            m_Preferences->ignoreAspectRatio, false, m_VideoDecoder)) {
        SDL_UnlockMutex(m_DecoderLock);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to recreate decoder after reset");
        m_UnexpectedTermination = true;
        emit displayLaunchError(tr(kDecoderErrorText));
        return false;
    }

    if (m_InputHandler) {
        m_InputHandler->setWindow(m_Window);
        if (m_Loop.captureOnFirstDecoder) {
            m_InputHandler->setCaptureActive(true);
            m_Loop.captureOnFirstDecoder = false;
        }
    }
    ZrRequestIdrFrame();
    m_VideoDecoder->setHdrMode(ZrIsHostHdrModeEnabled());
    if (m_InputHandler) {
        m_InputHandler->updatePointerRegionLock();
    }
    SDL_UnlockMutex(m_DecoderLock);
    return true;
}

Session::LoopStep Session::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        hideQtWindowIfDue(true);
        m_OverlayMenu->syncWindows();
        updateStatisticsWrapWidth();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // A toast or menu page that closed or shrank uncovered some of the
        // window; without a compositor nothing else repaints it until the
        // next frame, which a still picture may never send.
        if (m_VideoDecoder) {
            m_VideoDecoder->redrawLastFrame();
        }
        break;
    case SDL_WINDOWEVENT_LEAVE:
        if (m_InputHandler) {
            m_InputHandler->updateMouseAutoCapture();
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (m_Preferences->muteOnFocusLoss) {
            m_Audio.setFocusMuted(false);
        }
        if (m_InputHandler) {
            m_InputHandler->disableIme();
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (m_Preferences->muteOnFocusLoss) {
            m_Audio.setFocusMuted(true);
        }
        if (m_InputHandler) {
            m_InputHandler->notifyFocusLost();
        }
        m_OverlayMenu->onFocusLost();
        break;
    default: break;
    }

    m_Presence->runCallbacks();
    if (m_Loop.captureOnFirstEnter && event.event == SDL_WINDOWEVENT_ENTER) {
        if (m_InputHandler) {
            m_InputHandler->setCaptureActive(true);
        }
        m_Loop.captureOnFirstEnter = false;
    }

    const bool sizeChanged = event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    const bool firstShown = event.event == SDL_WINDOWEVENT_SHOWN && !m_VideoDecoder;
    const bool displayChanged = event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED;
    if (!sizeChanged && !firstShown && !displayChanged) {
        return LoopStep::Continue;
    }
    if ((sizeChanged || firstShown) && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0) {
        return LoopStep::Continue;
    }
    if (m_PendingWindowFlushes > 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Dropping window event during flush: %d (%d %d)",
                    event.event, event.data1, event.data2);
        return LoopStep::Continue;
    }

    auto recreate = [&] {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Recreating renderer for window event: %d (%d %d)", event.event, event.data1,
                    event.data2);
        return recreateRenderer() ? LoopStep::Continue : LoopStep::Leave;
    };
    if (!m_VideoDecoder) {
        return recreate();
    }

    WindowStateChangeInfo info{};
    info.window = m_Window;
    if (sizeChanged) {
        info.stateChangeFlags |= WINDOW_STATE_CHANGE_SIZE;
        info.width = event.data1;
        info.height = event.data2;
    }
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    if (display != m_Loop.currentDisplay) {
        info.stateChangeFlags |= WINDOW_STATE_CHANGE_DISPLAY;
        info.displayIndex = display;
        // A renderer paced for one refresh rate cannot follow a move to a
        // display with another.
        const std::optional<int> oldRate = currentRefreshRate(m_Loop.currentDisplay);
        const std::optional<int> newRate = currentRefreshRate(display);
        if (!oldRate || !newRate || *oldRate != *newRate) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Forcing renderer recreation due to refresh rate change between displays");
            return recreate();
        }
    }

    if (!m_VideoDecoder->notifyWindowChanged(&info)) {
        return recreate();
    }
    if (info.stateChangeFlags & WINDOW_STATE_CHANGE_DISPLAY) {
        m_Loop.currentDisplay = display;
        chooseFullScreenDisplayMode();
    }
    return LoopStep::Continue;
}

void Session::handleKeyEvent(const SDL_KeyboardEvent& event)
{
    m_Presence->runCallbacks();
    if (!m_OverlayMenu->takeKey(event) && m_InputHandler) {
        m_InputHandler->handleKeyEvent(event);
    }
}

void Session::handleMouseMotionEvent(const SDL_MouseMotionEvent& event)
{
    if (!m_OverlayMenu->takeMouseMotion(event) && m_InputHandler) {
        m_InputHandler->handleMouseMotionEvent(event);
    }
}

void Session::handleMouseButtonEvent(const SDL_MouseButtonEvent& event)
{
    m_Presence->runCallbacks();
    if (!m_OverlayMenu->takeMouseButton(event) && m_InputHandler) {
        m_InputHandler->handleMouseButtonEvent(event);
    }
}

void Session::handleFingerEvent(const SDL_TouchFingerEvent& event)
{
    if (!m_OverlayMenu->takeFinger(event) && m_InputHandler) {
        // By the kind of touch device: pen, touch screen, touchpad.
        m_InputHandler->handleTouchFingerEvent(event);
    }
}

void Session::leaveStreamLoop()
{
    walkFeaturesInReverse(&SessionFeature::onLoopEnded);

    if (m_InputHandler) {
        m_InputHandler->setCaptureActive(false);
    }
    SDL_EnableScreenSaver();
    SDL_SetHint("SDL_TIMER_RESOLUTION", "0");
    if (QGuiApplication::platformName() == QStringLiteral("eglfs")) {
        QGuiApplication::restoreOverrideCursor();
    }

    // No key may stay held on the host.
    if (m_InputHandler) {
        m_InputHandler->raiseAllKeys(true);
    }
    m_Haptics.setTargetController(-1);
    discardPendingRumble();
    destroyInputHandler();

    SDL_LockMutex(m_DecoderLock);
    m_VideoDecoder.reset();
    SDL_UnlockMutex(m_DecoderLock);

    if (!m_IsFullScreen && m_QtWindow != nullptr && m_Window != nullptr) {
        // The interface window comes back in the state the stream window had.
        const Qt::WindowStates states = m_QtWindow->windowStates();
        if (StreamWindow::isStreamWindowMinimized(m_Window)) {
            m_QtWindow->setWindowStates(states | Qt::WindowMinimized);
        }
        else if (states & Qt::WindowMinimized) {
            m_QtWindow->setWindowStates(states & ~Qt::WindowMinimized);
        }
    }

    SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    if (m_WindowIcon != nullptr) {
        SDL_FreeSurface(m_WindowIcon);
        m_WindowIcon = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    startCleanupTask();
    m_WindowIconImage = QImage();
}
