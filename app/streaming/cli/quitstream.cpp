/*
 * Quit action for the command line, built as a CRTP state machine on CliLaunch::LauncherMachine
 * that every slot below feeds with an Event through handleEvent. execute starts the run with the
 * manager. Once the host is found, and is paired with an unchanged identity, the state becomes
 * QuittingApp and a quit is requested. The matching quitAppCompleted then either exits the event
 * loop with Success or fails with RequestFailed. Failures are logged as warnings and emitted
 * through failed.
 */
#include "streaming/cli/quitstream.h"

#include "hostmgmt/computermanager.h"
#include "streaming/cli/launcherparts.h"

#include <QCoreApplication>
#include <QDebug>

namespace CliQuitStream {

namespace {

// The event kinds the slots turn into Events: Executed carries the manager, ComputerFound the
// computer and QuitAppCompleted the error text.
enum class EventType {
    QuitAppCompleted = 0,
    ComputerFound = 1,
    ComputerSeekTimeout = 2,
    Executed = 3
};
enum class State { Idle = 0, SeekingComputer = 1, QuittingApp = 2, Failed = 3 };

}  // namespace

class LauncherPrivate
    : public CliLaunch::LauncherMachine<LauncherPrivate, Launcher, EventType, State>
{
public:
    // Constants and steps this class offers its CRTP base; the seek time-out is routed back
    // through onComputerSeekTimeout.
    static constexpr EventType kFoundEvent = EventType::ComputerFound;
    static constexpr EventType kSeekTimeoutEvent = EventType::ComputerSeekTimeout;
    static constexpr State kSeekingState = State::SeekingComputer;
    static constexpr auto kSeekTimeoutSlot = &Launcher::onComputerSeekTimeout;

    LauncherPrivate(Launcher* launcher, QString computerName)
        : LauncherMachine(launcher, std::move(computerName), Launcher::kSeekTimeoutMs)
    {
    }

    // The machine's steps of this launcher.
    void beforeSeeking()
    {
        // The quit result arrives asynchronously through this signal and is judged in
        // handleOwnEvent.
        QObject::connect(m_ComputerManager, &ComputerManager::quitAppCompleted, q,
                         &Launcher::onQuitAppCompleted);
    }

    void seekingStarted() { emit q->searchingComputer(); }

    void hostFound(NvComputer* computer, const CliLaunch::HostSnapshot& host)
    {
        // A changed identity and a missing pairing both end with HostNotFound, so no quit request
        // is sent in either case.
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
        // Set before the request, because a completion is only accepted while in QuittingApp.
        m_State = State::QuittingApp;
        emit q->quittingApp();
        m_ComputerManager->requestQuit(computer);
    }

    QString connectFailure() const
    {
        return Launcher::tr("Failed to connect to %1").arg(m_ComputerName);
    }

    void handleOwnEvent(const Event& event)
    {
        // Completions in any other state, for example after a failure, are dropped. An empty text
        // means success and ends the event loop directly.
        if (event.type == EventType::QuitAppCompleted && m_State == State::QuittingApp) {
            if (event.text.isEmpty()) {
                QCoreApplication::exit(CliExitCode::Success);
            }
            else {
                fail(CliExitCode::RequestFailed,
                     Launcher::tr("Quitting app failed, reason: %1").arg(event.text));
            }
        }
    }

    void reportFailure(const QString& text)
    {
        qWarning().noquote() << "Quit failed:" << text;
        emit q->failed(text);
    }
};

Launcher::Launcher(QString computerName, QObject* parent)
    : QObject(parent), d(std::make_unique<LauncherPrivate>(this, std::move(computerName)))
{
}

Launcher::~Launcher() = default;

void Launcher::setSeekTimeoutMs(int timeoutMs)
{
    d->m_SeekTimeoutMs = timeoutMs;
}

void Launcher::execute(ComputerManager* manager)
{
    // Event fields in order: type, manager, computer, text; only the manager is set here.
    d->handleEvent({EventType::Executed, manager, nullptr, QString()});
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

void Launcher::onComputerSeekTimeout()
{
    d->handleEvent({EventType::ComputerSeekTimeout, nullptr, nullptr, QString()});
}

void Launcher::onQuitAppCompleted(QVariant error)
{
    // A null QVariant converts to an empty string, which handleOwnEvent counts as success.
    d->handleEvent({EventType::QuitAppCompleted, nullptr, nullptr, error.toString()});
}

}  // namespace CliQuitStream
