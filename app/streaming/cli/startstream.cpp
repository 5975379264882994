/*
 * Stream action for the command line, a CRTP state machine on CliLaunch::LauncherMachine fed by
 * the slots below. After the host is found and checked as paired, it stays in SeekingApp and
 * re-reads the host's app list at each computer update. This goes on until the named app appears
 * or the app-search timer fires. If another app is running, it emits appQuitRequired and waits for
 * quitRunningApp. Once the wanted app can start, it creates a Session, moves to StartingSession
 * and hands the session to the page through sessionCreated. Failures stop the app timer and are
 * emitted through failed.
 */
#include "streaming/cli/startstream.h"

#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"
#include "streaming/cli/launcherparts.h"
#include "streaming/session/session.h"

#include <QJSEngine>
#include <QReadLocker>
#include <QTimer>

#include <SDL.h>

#include <cstdint>

#include <optional>

namespace CliStartStream {

namespace {

enum class EventType {
    QuitAppCompleted = 0,
    QuitAppRequested = 1,
    ComputerFound = 2,
    ComputerUpdated = 3,
    Executed = 4,
    Timeout = 5
};
enum class State { Idle = 0, SeekingComputer = 1, SeekingApp = 2, StartingSession = 3, Failed = 4 };

// What one host update says about the wanted app, read under the record's lock.
struct AppLookup
{
    // Left empty when the app list holds no app of that name; otherRunningApp is then not looked
    // at.
    std::optional<NvApp> app;
    // The name of another app the host runs; empty when it runs none or the wanted one.
    QString otherRunningApp;
};

}  // namespace

class LauncherPrivate
    : public CliLaunch::LauncherMachine<LauncherPrivate, Launcher, EventType, State>
{
public:
    static constexpr EventType kFoundEvent = EventType::ComputerFound;
    static constexpr EventType kSeekTimeoutEvent = EventType::Timeout;
    static constexpr State kSeekingState = State::SeekingComputer;
    static constexpr auto kSeekTimeoutSlot = &Launcher::onTimeout;

    // The app-search timer is parented to the launcher, so it is destroyed with it. It is
    // single-shot and shares onTimeout with the host-seek time-out.
    LauncherPrivate(Launcher* launcher, QString computerName, QString appName,
                    StreamingPreferences* preferences)
        : LauncherMachine(launcher, std::move(computerName), Launcher::kSeekTimeoutMs),
          m_AppName(std::move(appName)), m_Preferences(preferences),
          m_AppSearchTimer(new QTimer(launcher))
    {
        m_AppSearchTimer->setSingleShot(true);
        QObject::connect(m_AppSearchTimer, &QTimer::timeout, q, &Launcher::onTimeout);
    }

    QString m_AppName;
    StreamingPreferences* m_Preferences;
    NvComputer* m_Computer = nullptr;
    QTimer* m_AppSearchTimer;
    int m_AppSearchTimeoutMs = Launcher::kAppSearchTimeoutMs;
    // Both values are changed only through the Launcher setters. A rate of 1 or less leaves the
    // session on its own clock.
    int m_ReconnectClockRate = 1;

    // The machine's steps of this launcher.
    void beforeSeeking() {}

    void seekingStarted()
    {
        // Connected only once seeking starts, so updates and completions sent earlier are not
        // seen.
        QObject::connect(m_ComputerManager, &ComputerManager::computerStateChanged, q,
                         &Launcher::onComputerUpdated);
        QObject::connect(m_ComputerManager, &ComputerManager::quitAppCompleted, q,
                         &Launcher::onQuitAppCompleted);
        emit q->searchingComputer();
    }

    void hostFound(NvComputer* computer, const CliLaunch::HostSnapshot& host)
    {
        if (host.identityChanged) {
            fail(CliExitCode::HostNotFound, CliLaunch::identityChangedText(host.name));
            return;
        }
        if (!host.paired) {
            fail(CliExitCode::HostNotFound,
                 Launcher::tr("Computer %1 has not been paired. Please open Corvantis to pair "
                              "before streaming.")
                     .arg(host.name));
            return;
        }
        // The timer stops when the app is listed or a failure is reported. If it fires, the app
        // did not show up within m_AppSearchTimeoutMs.
        m_State = State::SeekingApp;
        m_Computer = computer;
        m_AppSearchTimer->start(m_AppSearchTimeoutMs);
        emit q->searchingApp();
    }

    QString connectFailure() const
    {
        return Launcher::tr("Failed to connect to %1").arg(m_ComputerName);
    }

    // Every event after the host was found happens while the app is sought.
    void handleOwnEvent(const Event& event)
    {
        // Events in any other state are dropped. Examples are a late update after the session was
        // created, or a host-seek time-out while still in SeekingComputer.
        if (m_State != State::SeekingApp) {
            return;
        }
        switch (event.type) {
        case EventType::ComputerUpdated:
            // Any host's update is a moment to look at the found host again.
            lookForApp();
            break;
        // Sent when the page answers appQuitRequired. The state stays SeekingApp until a later
        // update finds the app free.
        case EventType::QuitAppRequested: m_ComputerManager->requestQuit(m_Computer); break;
        case EventType::QuitAppCompleted:
            // A successful quit shows in the host's next update, which starts the session.
            if (!event.text.isEmpty()) {
                fail(CliExitCode::RequestFailed,
                     Launcher::tr("Quitting app failed, reason: %1").arg(event.text));
            }
            break;
        // Only the app timer can reach this case. A Timeout while seeking the host is stopped by
        // the state check above.
        case EventType::Timeout:
            fail(CliExitCode::AppNotFound,
                 Launcher::tr("Failed to find application %1").arg(m_AppName));
            break;
        case EventType::ComputerFound:
        case EventType::Executed: break;
        }
    }

    void reportFailure(const QString& text)
    {
        m_AppSearchTimer->stop();
        emit q->failed(text);
    }

private:
    AppLookup lookUpApp()
    {
        AppLookup lookup;
        // The host record is read under its read lock. The matching app is copied into the
        // optional, so it stays usable after the lock is released.
        QReadLocker locker(&m_Computer->lock);
        for (const NvApp& app : m_Computer->appList) {
            // The whole name, in any case: "steam" finds "Steam" but not "Steam VR".
            if (app.name.compare(m_AppName, Qt::CaseInsensitive) == 0) {
                lookup.app = app;
                break;
            }
        }
        // An id of 0 counts as nothing running. A running app with a different id is named from
        // the list, or "<UNKNOWN>" when the list lacks it; for example, wanted id 5 and running id
        // 7 with no app 7 listed gives "<UNKNOWN>".
        const int runningId = m_Computer->currentGameId;
        if (lookup.app && runningId != 0 && runningId != lookup.app->id) {
            lookup.otherRunningApp = QStringLiteral("<UNKNOWN>");
            for (const NvApp& app : m_Computer->appList) {
                if (app.id == runningId) {
                    lookup.otherRunningApp = app.name;
                    break;
                }
            }
        }
        return lookup;
    }

    void lookForApp()
    {
        // An update that does not list the app leaves the timer running.
        const AppLookup lookup = lookUpApp();
        if (!lookup.app) {
            return;
        }
        // The timer stops as soon as the app is listed, even if another app must quit first.
        // Waiting for the user's answer to appQuitRequired therefore cannot end in AppNotFound.
        m_AppSearchTimer->stop();
        if (!lookup.otherRunningApp.isEmpty()) {
            // Asked again at every update while the other app runs.
            emit q->appQuitRequired(lookup.otherRunningApp);
            return;
        }
        // Leaving SeekingApp makes handleOwnEvent ignore later updates, so only one session is
        // created.
        m_State = State::StartingSession;
        auto* session =
            new Session(m_Computer, *lookup.app, m_Preferences, QString(), std::nullopt);
        // The page holds the only reference and drops it when the session is
        // done; the script engine then deletes the object.
        QJSEngine::setObjectOwnership(session, QJSEngine::JavaScriptOwnership);
        if (m_ReconnectClockRate > 1) {
            // Multiplies the real tick count. For example, at rate 4, 1000 ms of real time reads
            // as 4000 ms, so the reconnect's waits pass four times faster.
            session->setReconnectClock(
                [rate = uint64_t(m_ReconnectClockRate)] { return SDL_GetTicks64() * rate; });
        }
        // Either ends in the page's error dialog, after which the action has failed.
        QObject::connect(session, &Session::displayLaunchError, q,
                         [this] { m_ExitCode = CliExitCode::StreamFailed; });
        // Unlike fail, these handlers only set m_ExitCode and emit nothing. Passing q as the
        // context ties the connections to the launcher's lifetime.
        QObject::connect(session, &Session::stageFailed, q,
                         [this] { m_ExitCode = CliExitCode::StreamFailed; });
        // The session is created without a parent, and JavaScript ownership was set above.
        emit q->sessionCreated(lookup.app->name, session);
    }
};

Launcher::Launcher(QString computerName, QString appName, StreamingPreferences* preferences,
                   QObject* parent)
    : QObject(parent), d(std::make_unique<LauncherPrivate>(this, std::move(computerName),
                                                           std::move(appName), preferences))
{
}

Launcher::~Launcher() = default;

void Launcher::setSeekTimeoutMs(int timeoutMs)
{
    d->m_SeekTimeoutMs = timeoutMs;
}

void Launcher::setAppSearchTimeoutMs(int timeoutMs)
{
    // Read when the host is found, so a change after that does not affect the running search.
    d->m_AppSearchTimeoutMs = timeoutMs;
}

void Launcher::setReconnectClockRate(int rate)
{
    // Read only when the session is created.
    d->m_ReconnectClockRate = rate;
}

void Launcher::execute(ComputerManager* manager)
{
    d->handleEvent({EventType::Executed, manager, nullptr, QString()});
}

void Launcher::quitRunningApp()
{
    // Acted on only in SeekingApp; in any other state the request is dropped.
    d->handleEvent({EventType::QuitAppRequested, nullptr, nullptr, QString()});
}

bool Launcher::isExecuted() const
{
    return d->isExecuted();
}

int Launcher::exitCode() const
{
    return d->exitCode();
}

void Launcher::onComputerFound(NvComputer* computer)
{
    d->handleEvent({EventType::ComputerFound, nullptr, computer, QString()});
}

void Launcher::onComputerUpdated(NvComputer* computer)
{
    // The pointer is carried but not compared with the found host; lookForApp always reads
    // m_Computer.
    d->handleEvent({EventType::ComputerUpdated, nullptr, computer, QString()});
}

void Launcher::onTimeout()
{
    d->handleEvent({EventType::Timeout, nullptr, nullptr, QString()});
}

void Launcher::onQuitAppCompleted(QVariant error)
{
    d->handleEvent({EventType::QuitAppCompleted, nullptr, nullptr, error.toString()});
}

}  // namespace CliStartStream
