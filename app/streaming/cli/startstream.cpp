#include "streaming/cli/startstream.h"

#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"
#include "streaming/cli/launcherparts.h"
#include "streaming/session.h"

#include <QJSEngine>
#include <QReadLocker>
#include <QTimer>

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

using Event = CliLaunch::Event<EventType>;

// What one host update says about the wanted app, read under the record's lock.
struct AppLookup
{
    std::optional<NvApp> app;
    // The name of another app the host runs; empty when it runs none or the wanted one.
    QString otherRunningApp;
};

}  // namespace

class LauncherPrivate
{
public:
    LauncherPrivate(Launcher* launcher, QString computerName, QString appName,
                    StreamingPreferences* preferences)
        : q(launcher), m_ComputerName(std::move(computerName)), m_AppName(std::move(appName)),
          m_Preferences(preferences), m_AppSearchTimer(new QTimer(launcher))
    {
        m_AppSearchTimer->setSingleShot(true);
        QObject::connect(m_AppSearchTimer, &QTimer::timeout, q, &Launcher::onTimeout);
    }

    // The only place the state changes; an event the state does not expect is dropped.
    void handleEvent(const Event& event)
    {
        switch (event.type) {
        case EventType::Executed:
            if (m_State == State::Idle) {
                startSeeking(event.computerManager);
            }
            break;
        case EventType::ComputerFound:
            if (m_State == State::SeekingComputer) {
                startAppSearch(event.computer);
            }
            break;
        case EventType::ComputerUpdated:
            // Any host's update is a moment to look at the found host again.
            if (m_State == State::SeekingApp) {
                lookForApp();
            }
            break;
        case EventType::QuitAppRequested:
            if (m_State == State::SeekingApp) {
                m_ComputerManager->requestQuit(m_Computer);
            }
            break;
        case EventType::QuitAppCompleted:
            // A successful quit shows in the host's next update, which starts the session.
            if (m_State == State::SeekingApp && !event.text.isEmpty()) {
                fail(Launcher::tr("Quitting app failed, reason: %1").arg(event.text));
            }
            break;
        case EventType::Timeout:
            if (m_State == State::SeekingComputer) {
                fail(Launcher::tr("Failed to connect to %1").arg(m_ComputerName));
            }
            else if (m_State == State::SeekingApp) {
                fail(Launcher::tr("Failed to find application %1").arg(m_AppName));
            }
            break;
        }
    }

    Launcher* q;
    QString m_ComputerName;
    QString m_AppName;
    StreamingPreferences* m_Preferences;
    ComputerManager* m_ComputerManager = nullptr;
    ComputerSeeker* m_ComputerSeeker = nullptr;
    NvComputer* m_Computer = nullptr;
    State m_State = State::Idle;
    QTimer* m_AppSearchTimer;
    int m_SeekTimeoutMs = Launcher::kSeekTimeoutMs;
    int m_AppSearchTimeoutMs = Launcher::kAppSearchTimeoutMs;

private:
    void startSeeking(ComputerManager* manager)
    {
        m_State = State::SeekingComputer;
        m_ComputerManager = manager;
        m_ComputerSeeker =
            CliLaunch::startSeeker(manager, m_ComputerName, q, &Launcher::onComputerFound,
                                   &Launcher::onTimeout, m_SeekTimeoutMs);
        QObject::connect(manager, &ComputerManager::computerStateChanged, q,
                         &Launcher::onComputerUpdated);
        QObject::connect(manager, &ComputerManager::quitAppCompleted, q,
                         &Launcher::onQuitAppCompleted);
        emit q->searchingComputer();
    }

    void startAppSearch(NvComputer* computer)
    {
        const CliLaunch::HostSnapshot host = CliLaunch::snapshotOf(computer);
        if (!host.paired) {
            fail(Launcher::tr("Computer %1 has not been paired. Please open Corvantis to pair "
                              "before streaming.")
                     .arg(host.name));
            return;
        }
        m_State = State::SeekingApp;
        m_Computer = computer;
        m_AppSearchTimer->start(m_AppSearchTimeoutMs);
        emit q->searchingApp();
    }

    AppLookup lookUpApp()
    {
        AppLookup lookup;
        QReadLocker locker(&m_Computer->lock);
        for (const NvApp& app : m_Computer->appList) {
            // The whole name, in any case: "steam" finds "Steam" but not "Steam VR".
            if (app.name.compare(m_AppName, Qt::CaseInsensitive) == 0) {
                lookup.app = app;
                break;
            }
        }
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
        const AppLookup lookup = lookUpApp();
        if (!lookup.app) {
            return;
        }
        m_AppSearchTimer->stop();
        if (!lookup.otherRunningApp.isEmpty()) {
            // Asked again at every update while the other app runs.
            emit q->appQuitRequired(lookup.otherRunningApp);
            return;
        }
        m_State = State::StartingSession;
        auto* session =
            new Session(m_Computer, *lookup.app, m_Preferences, QString(), std::nullopt);
        // The page holds the only reference and drops it when the session is
        // done; the script engine then deletes the object.
        QJSEngine::setObjectOwnership(session, QJSEngine::JavaScriptOwnership);
        emit q->sessionCreated(lookup.app->name, session);
    }

    void fail(const QString& text)
    {
        m_State = State::Failed;
        m_AppSearchTimer->stop();
        emit q->failed(text);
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
    d->m_AppSearchTimeoutMs = timeoutMs;
}

void Launcher::execute(ComputerManager* manager)
{
    d->handleEvent({EventType::Executed, manager, nullptr, QString()});
}

void Launcher::quitRunningApp()
{
    d->handleEvent({EventType::QuitAppRequested, nullptr, nullptr, QString()});
}

bool Launcher::isExecuted() const
{
    return d->m_State != State::Idle;
}

void Launcher::onComputerFound(NvComputer* computer)
{
    d->handleEvent({EventType::ComputerFound, nullptr, computer, QString()});
}

void Launcher::onComputerUpdated(NvComputer* computer)
{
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
