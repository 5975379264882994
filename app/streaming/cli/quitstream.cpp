#include "streaming/cli/quitstream.h"

#include "hostmgmt/computermanager.h"
#include "streaming/cli/launcherparts.h"

#include <QCoreApplication>

namespace CliQuitStream {

namespace {

enum class EventType {
    QuitAppCompleted = 0,
    ComputerFound = 1,
    ComputerSeekTimeout = 2,
    Executed = 3
};
enum class State { Idle = 0, SeekingComputer = 1, QuittingApp = 2, Failed = 3 };

using Event = CliLaunch::Event<EventType>;

}  // namespace

class LauncherPrivate
{
public:
    LauncherPrivate(Launcher* launcher, QString computerName)
        : q(launcher), m_ComputerName(std::move(computerName))
    {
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
                quitOn(event.computer);
            }
            break;
        case EventType::ComputerSeekTimeout:
            if (m_State == State::SeekingComputer) {
                fail(Launcher::tr("Failed to connect to %1").arg(m_ComputerName));
            }
            break;
        case EventType::QuitAppCompleted:
            if (m_State == State::QuittingApp) {
                if (event.text.isEmpty()) {
                    QCoreApplication::exit(0);
                }
                else {
                    fail(Launcher::tr("Quitting app failed, reason: %1").arg(event.text));
                }
            }
            break;
        }
    }

    Launcher* q;
    ComputerManager* m_ComputerManager = nullptr;
    QString m_ComputerName;
    ComputerSeeker* m_ComputerSeeker = nullptr;
    State m_State = State::Idle;
    int m_SeekTimeoutMs = Launcher::kSeekTimeoutMs;

private:
    void startSeeking(ComputerManager* manager)
    {
        m_State = State::SeekingComputer;
        m_ComputerManager = manager;
        QObject::connect(manager, &ComputerManager::quitAppCompleted, q,
                         &Launcher::onQuitAppCompleted);
        m_ComputerSeeker =
            CliLaunch::startSeeker(manager, m_ComputerName, q, &Launcher::onComputerFound,
                                   &Launcher::onComputerSeekTimeout, m_SeekTimeoutMs);
        emit q->searchingComputer();
    }

    void quitOn(NvComputer* computer)
    {
        const CliLaunch::HostSnapshot host = CliLaunch::snapshotOf(computer);
        if (!host.paired) {
            fail(Launcher::tr("Computer %1 has not been paired. Please open Corvantis to pair "
                              "before streaming.")
                     .arg(host.name));
            return;
        }
        m_State = State::QuittingApp;
        emit q->quittingApp();
        m_ComputerManager->requestQuit(computer);
    }

    void fail(const QString& text)
    {
        m_State = State::Failed;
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
    d->handleEvent({EventType::Executed, manager, nullptr, QString()});
}

bool Launcher::isExecuted() const
{
    return d->m_State != State::Idle;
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
    d->handleEvent({EventType::QuitAppCompleted, nullptr, nullptr, error.toString()});
}

}  // namespace CliQuitStream
