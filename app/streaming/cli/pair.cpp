#include "streaming/cli/pair.h"

#include "hostmgmt/computermanager.h"
#include "streaming/cli/launcherparts.h"

#include <QRandomGenerator>

namespace CliPair {

namespace {

enum class EventType { ComputerFound = 0, Executed = 1, PairingCompleted = 2, Timeout = 3 };
enum class State { Idle = 0, Seeking = 1, Pairing = 2, Failed = 3, Done = 4 };

using Event = CliLaunch::Event<EventType>;

}  // namespace

class LauncherPrivate
{
public:
    LauncherPrivate(Launcher* launcher, QString computerName, QString pin)
        : q(launcher), m_ComputerName(std::move(computerName)), m_Pin(std::move(pin))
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
            if (m_State == State::Seeking) {
                pairWith(event.computer);
            }
            break;
        case EventType::PairingCompleted:
            // Only one pairing runs per launcher, so the host is not compared.
            if (m_State == State::Pairing) {
                if (event.text.isEmpty()) {
                    m_State = State::Done;
                    emit q->success();
                }
                else {
                    fail(event.text);
                }
            }
            break;
        case EventType::Timeout:
            if (m_State == State::Seeking) {
                fail(Launcher::tr("Failed to connect to %1").arg(m_ComputerName));
            }
            break;
        }
    }

    Launcher* q;
    QString m_ComputerName;
    QString m_Pin;
    ComputerManager* m_ComputerManager = nullptr;
    ComputerSeeker* m_ComputerSeeker = nullptr;
    State m_State = State::Idle;
    int m_SeekTimeoutMs = Launcher::kSeekTimeoutMs;

private:
    void startSeeking(ComputerManager* manager)
    {
        m_State = State::Seeking;
        m_ComputerManager = manager;
        QObject::connect(manager, &ComputerManager::pairingCompleted, q,
                         &Launcher::onPairingCompleted);
        if (m_Pin.isEmpty()) {
            // The PIN is what keeps another machine from pairing in our
            // place, so it comes from the system's secure source.
            m_Pin = Launcher::pinFromRandom(QRandomGenerator::system()->generate());
        }
        m_ComputerSeeker =
            CliLaunch::startSeeker(manager, m_ComputerName, q, &Launcher::onComputerFound,
                                   &Launcher::onTimeout, m_SeekTimeoutMs);
        emit q->searchingComputer();
    }

    void pairWith(NvComputer* computer)
    {
        const CliLaunch::HostSnapshot host = CliLaunch::snapshotOf(computer);
        if (host.paired) {
            fail(Launcher::tr("%1 is already paired").arg(host.name));
            return;
        }
        m_State = State::Pairing;
        m_ComputerManager->startPairing(computer, m_Pin);
        emit q->pairing(host.name, m_Pin);
    }

    void fail(const QString& text)
    {
        m_State = State::Failed;
        emit q->failed(text);
    }
};

Launcher::Launcher(QString computerName, QString pin, QObject* parent)
    : QObject(parent),
      d(std::make_unique<LauncherPrivate>(this, std::move(computerName), std::move(pin)))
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

QString Launcher::pinFromRandom(quint32 random)
{
    const auto pin = static_cast<unsigned>((quint64(random) * 10000) >> 32);
    return QString::asprintf("%04u", pin);
}

void Launcher::onComputerFound(NvComputer* computer)
{
    d->handleEvent({EventType::ComputerFound, nullptr, computer, QString()});
}

void Launcher::onPairingCompleted(NvComputer* computer, QString error)
{
    d->handleEvent({EventType::PairingCompleted, nullptr, computer, error});
}

void Launcher::onTimeout()
{
    d->handleEvent({EventType::Timeout, nullptr, nullptr, QString()});
}

}  // namespace CliPair
