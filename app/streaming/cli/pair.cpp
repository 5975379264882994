/*
 * Runs the pair action on the shared LauncherMachine. Execute moves Idle to Seeking, connects
 * pairingCompleted and draws a PIN if none was given. A found host moves to Pairing unless it is
 * already paired or the client could not keep a pairing. The manager's completion then ends in
 * Done with success, or in Failed with PairingFailed or NotSaved. Every failure is logged, emitted
 * as failed and kept for exitCode. Each public slot only wraps its arguments in an Event for
 * handleEvent.
 */
#include "streaming/cli/pair.h"

#include "hostmgmt/computermanager.h"
#include "streaming/cli/launcherparts.h"
#include "streaming/cli/pairingsave.h"

#include <QDebug>
#include <QRandomGenerator>

namespace CliPair {

namespace {

enum class EventType { ComputerFound = 0, Executed = 1, PairingCompleted = 2, Timeout = 3 };
enum class State { Idle = 0, Seeking = 1, Pairing = 2, Failed = 3, Done = 4 };

}  // namespace

class LauncherPrivate
    : public CliLaunch::LauncherMachine<LauncherPrivate, Launcher, EventType, State>
{
public:
    static constexpr EventType kFoundEvent = EventType::ComputerFound;
    static constexpr EventType kSeekTimeoutEvent = EventType::Timeout;
    static constexpr State kSeekingState = State::Seeking;
    static constexpr auto kSeekTimeoutSlot = &Launcher::onTimeout;

    LauncherPrivate(Launcher* launcher, QString computerName, QString pin)
        : LauncherMachine(launcher, std::move(computerName), Launcher::kSeekTimeoutMs),
          m_Pin(std::move(pin))
    {
    }

    QString m_Pin;
    QString m_HostName;

    // The machine's steps of this launcher.
    void beforeSeeking()
    {
        // Done once per launcher, since Executed is handled only in Idle. A completion that
        // arrives outside Pairing is dropped by handleOwnEvent.
        QObject::connect(m_ComputerManager, &ComputerManager::pairingCompleted, q,
                         &Launcher::onPairingCompleted);
        if (m_Pin.isEmpty()) {
            // The PIN is what keeps another machine from pairing in our
            // place, so it comes from the system's secure source.
            m_Pin = Launcher::pinFromRandom(QRandomGenerator::system()->generate());
        }
    }

    void seekingStarted() { emit q->searchingComputer(); }

    void hostFound(NvComputer* computer, const CliLaunch::HostSnapshot& host)
    {
        if (host.paired) {
            fail(CliExitCode::AlreadyPaired, Launcher::tr("%1 is already paired").arg(host.name));
            return;
        }
        // A non-empty reason fails with NotSaved before anything is sent to the host.
        const QString notSavable = PairingSave::reasonNotToPair(*m_ComputerManager);
        if (!notSavable.isEmpty()) {
            fail(CliExitCode::NotSaved, notSavable);
            return;
        }
        // Kept for saveAfterPairing, which runs only when the completion event arrives.
        m_HostName = host.name;
        m_State = State::Pairing;
        m_ComputerManager->startPairing(computer, m_Pin);
        emit q->pairing(host.name, m_Pin);
    }

    QString connectFailure() const
    {
        return Launcher::tr("Failed to connect to %1").arg(m_ComputerName);
    }

    void handleOwnEvent(const Event& event)
    {
        // Only one pairing runs per launcher, so the host is not compared.
        if (event.type == EventType::PairingCompleted && m_State == State::Pairing) {
            // A non-empty error from the manager means the host did not pair.
            if (!event.text.isEmpty()) {
                fail(CliExitCode::PairingFailed, event.text);
                return;
            }
            // A pairing the client cannot keep is no pairing.
            const QString unsaved = PairingSave::saveAfterPairing(*m_ComputerManager, m_HostName);
            if (!unsaved.isEmpty()) {
                fail(CliExitCode::NotSaved, unsaved);
                return;
            }
            m_State = State::Done;
            emit q->success();
        }
    }

    void reportFailure(const QString& text)
    {
        // Reached only through fail, so m_State is already Failed and m_ExitCode holds the code.
        qWarning().noquote() << "Pairing failed:" << text;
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
    return d->isExecuted();
}

int Launcher::exitCode() const
{
    return d->exitCode();
}

QString Launcher::pinFromRandom(quint32 random)
{
    // Widening to 64 bits before multiplying by 10000 and keeping the top 32 bits maps every
    // 32-bit value onto 0..9999. For example, 0 gives "0000", 2^31 gives 5000 and 4294967295 gives
    // 9999.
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
