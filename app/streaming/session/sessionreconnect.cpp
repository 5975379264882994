// Starting the connection again after the streaming core reported an
// interruption of a stream that had already shown video.
#include "hostcomm/nvhttp.h"
#include "streaming/features/base/sessionfeature.h"
#include "streaming/features/clipboard/sessionclipboard.h"
#include "streaming/features/microphone/sessionmicrophone.h"
#include "streaming/haptics/dualsensehapticsworker.h"
#include "streaming/input/input.h"
#include "streaming/seam/streamuserevent.h"
#include "streaming/session/connectionstartthread.h"
#include "streaming/session/session.h"

#include <QCoreApplication>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr uint64_t kReconnectWindowMs = 60000;
constexpr int kFirstBackoffMs = 1000;
constexpr int kLongestBackoffMs = 8000;
constexpr int kEventPollMs = 10;
// The countdown is shown again at every change of its seconds; each showing
// outlasts the next second, so that a busy main thread leaves no gap.
constexpr int kCountdownToastMs = 2500;

}  // namespace

void Session::setReconnectClock(std::function<uint64_t()> clock)
{
    m_ReconnectClock = std::move(clock);
}

uint64_t Session::reconnectNow() const
{
    return m_ReconnectClock ? m_ReconnectClock() : SDL_GetTicks64();
}

void Session::stopConnectionForReconnect()
{
    discardPendingRumble();
    m_Haptics.setTargetController(-1);
    ZrStopConnection();
    discardPendingRumble();
    m_Haptics.flush();
}

void Session::endReconnectAttempt()
{
    // The attempt thread polls the core's flag and its requests end at
    // once; the flag is set again on every call, since a core start that
    // begins later clears it.
    if (m_AttemptCanceller != nullptr) {
        m_AttemptCanceller->cancel();
    }
    ZrInterruptConnection();
}

bool Session::handleEventsDuringReconnect()
{
    bool userQuit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: userQuit = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                userQuit = true;
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                userQuit = true;
            }
            else if (m_InputHandler) {
                // The quit combos end the stream here as they do in the
                // stream loop; other keys and combos go nowhere while no
                // connection runs.
                const std::optional<KeyCombo> combo = m_InputHandler->specialKeyCombo(event.key);
                if (combo == KC_QUIT_AND_EXIT) {
                    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                                "Detected quitAndExit key combo while reconnecting");
                    requestQuitAndExit();
                    userQuit = true;
                }
                else if (combo == KC_QUIT) {
                    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                                "Detected quit key combo while reconnecting");
                    userQuit = true;
                }
            }
            break;
        case SDL_USEREVENT: handleUserEvent(event.user); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: handleControllerDeviceEvent(event.cdevice); break;
        default: break;
        }
    }
    if (endOnRequest()) {
        // A request to end the process ends the attempt as the user's quit does.
        userQuit = true;
    }
    if (userQuit) {
        endReconnectAttempt();
    }
    processQtEventsForFeatures();
    QCoreApplication::processEvents();
    return userQuit;
}

bool Session::reconnect()
{
    walkFeaturesInReverse(&SessionFeature::onConnectionInterrupted);
    if (m_InputHandler) {
        // The keys stay marked as held so the new connection can release them.
        m_InputHandler->raiseAllKeys(false);
    }

    SDL_LockMutex(m_DecoderLock);
    m_VideoDecoder.reset();
    SDL_UnlockMutex(m_DecoderLock);

    stopConnectionForReconnect();

    const uint64_t startTick = reconnectNow();
    m_Reconnecting = true;
    m_AppNoLongerRunning = false;
    int backoffMs = kFirstBackoffMs;
    bool userQuit = false;
    bool reconnected = false;

    // The seconds left of the window keep counting down while an attempt
    // runs and while its back-off passes.
    uint64_t shownSecondsLeft = 0;
    const auto showCountdown = [&] {
        const uint64_t elapsed = std::min(reconnectNow() - startTick, kReconnectWindowMs - 1);
        const uint64_t secondsLeft = (kReconnectWindowMs + 999 - elapsed) / 1000;
        if (secondsLeft != shownSecondsLeft) {
            shownSecondsLeft = secondsLeft;
            showConnectionToast(
                tr("Connection interrupted. Reconnecting... (%1s)").arg(secondsLeft),
                kCountdownToastMs);
        }
    };

    while (reconnectNow() - startTick < kReconnectWindowMs) {
        const uint64_t elapsed = reconnectNow() - startTick;
        showCountdown();

        m_ConnectionStartResult = false;
        m_VideoReceived = false;
        updateHapticsTarget();

        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Reconnect attempt after %llu ms",
                    static_cast<unsigned long long>(elapsed));
        // A host that stops answering holds a request until its own time-out,
        // far beyond the window: the attempt is ended when the window is.
        NvHttpCanceller canceller;
        m_AttemptCanceller = &canceller;
        const auto attempt = std::make_unique<AsyncConnectionStartThread>(this);
        attempt->start(QThread::InheritPriority);
        while (!attempt->wait(kEventPollMs)) {
            if (handleEventsDuringReconnect()) {
                userQuit = true;
            }
            if (!userQuit && reconnectNow() - startTick >= kReconnectWindowMs) {
                endReconnectAttempt();
            }
            else if (!userQuit) {
                showCountdown();
            }
        }
        m_AttemptCanceller = nullptr;
        if (userQuit) {
            break;
        }

        if (!m_ConnectionStartResult) {
            stopConnectionForReconnect();
            if (m_AppNoLongerRunning) {
                // No later attempt can resume what the host does not run.
                break;
            }
            const uint64_t failedAt = reconnectNow();
            while (reconnectNow() - failedAt < static_cast<uint64_t>(backoffMs) &&
                   reconnectNow() - startTick < kReconnectWindowMs) {
                if (handleEventsDuringReconnect()) {
                    userQuit = true;
                    break;
                }
                showCountdown();
                SDL_Delay(kEventPollMs);
            }
            if (userQuit) {
                break;
            }
            backoffMs = std::min(2 * backoffMs, kLongestBackoffMs);
            continue;
        }

        reconnected = true;
        m_Clipboard->resendConfiguration();
        if (m_InputHandler) {
            m_InputHandler->announceGamepadsAgain();
            m_InputHandler->raiseAllKeys(true);
        }
        break;
    }

    m_Reconnecting = false;

    if (reconnected) {
        SDL_Event reset{};
        reset.type = SDL_RENDER_DEVICE_RESET;
        pushStreamEvent(reset);
        m_UnexpectedTermination = false;
        m_Microphone->onReconnected();
        showConnectionToast(tr("Reconnected"), 1500);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Reconnected");
        return true;
    }
    if (userQuit) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Reconnect ended by the user");
        m_UnexpectedTermination = false;
        m_QuitApplicationAfterCleanup = true;
        return false;
    }
    if (m_AppNoLongerRunning) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Reconnecting stopped after %llu ms: the host no longer runs the app",
                    static_cast<unsigned long long>(reconnectNow() - startTick));
        return false;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Reconnecting gave up after %llu ms",
                static_cast<unsigned long long>(reconnectNow() - startTick));
    return false;
}
