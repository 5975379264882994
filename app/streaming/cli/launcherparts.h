// What the command-line launchers share: the event record their slots hand
// to the private part, what they read of a found host before they decide,
// and the state machine every launcher runs from execute until its host is
// found or the search for it has failed.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "streaming/cli/cliexitcodes.h"
#include "streaming/cli/computerseeker.h"

#include <QCoreApplication>
#include <QObject>
#include <QReadLocker>
#include <QString>

class ComputerManager;

namespace CliLaunch {

// One event for a launcher's handleEvent: only the fields its type uses are set.
template <typename EventType>
struct Event
{
    EventType type;
    ComputerManager* computerManager = nullptr;
    NvComputer* computer = nullptr;
    QString text;  // the error of a completion event
};

struct HostSnapshot
{
    QString name;
    bool paired = false;
    // Answered with another certificate than the pinned one (never paired then).
    bool identityChanged = false;
};

// Name and pairing of a found host, read together under its lock.
inline HostSnapshot snapshotOf(NvComputer* computer)
{
    QReadLocker locker(&computer->lock);
    return {computer->name, computer->pairState == NvComputer::PairStatus::Paired,
            computer->identityChanged};
}

// Why a host whose identity changed cannot be used, and how to trust it again.
inline QString identityChangedText(const QString& hostName)
{
    return QCoreApplication::translate(
               "CliLaunch",
               "The identity of %1 has changed since it was paired: it was reinstalled, or "
               "another computer answers at its address. Pairing again will trust its new "
               "identity.")
        .arg(hostName);
}

// The part of the state machine all launchers have in common, as the base of
// a launcher's private part (Derived). The launcher keeps its own event and
// state enums; the machine uses EventType::Executed, State::Idle and
// State::Failed by name, and these of Derived:
//   kFoundEvent, kSeekTimeoutEvent: the seeker's two answers as events;
//   kSeekingState: the state while the host is sought;
//   kSeekTimeoutSlot: the launcher's slot that turns the time-out into its event.
// Executed in Idle keeps the manager and starts the seeker (the launcher's
// onComputerFound receives the host); a found host in the seeking state goes
// to Derived::hostFound; the time-out in the seeking state fails with
// Derived::connectFailure (exit code HostNotFound), and a target that refused
// the connection fails with it followed by the reason. Every other event goes to Derived::handleOwnEvent,
// which drops what its state does not expect. Derived also supplies
// beforeSeeking (after the manager is kept, before the seeker starts),
// seekingStarted (after it started) and reportFailure (the state is Failed
// by then).
template <typename Derived, typename Launcher, typename EventType, typename State>
class LauncherMachine
{
public:
    using Event = CliLaunch::Event<EventType>;

    LauncherMachine(Launcher* launcher, QString computerName, int seekTimeoutMs)
        : q(launcher), m_ComputerName(std::move(computerName)), m_SeekTimeoutMs(seekTimeoutMs)
    {
    }

    // The only place the state changes; an event the state does not expect is dropped.
    void handleEvent(const Event& event)
    {
        if (event.type == EventType::Executed && m_State == State::Idle) {
            startSeeking(event.computerManager);
        }
        else if (event.type == Derived::kFoundEvent && m_State == Derived::kSeekingState) {
            self().hostFound(event.computer, snapshotOf(event.computer));
        }
        else if (event.type == Derived::kSeekTimeoutEvent && m_State == Derived::kSeekingState) {
            fail(CliExitCode::HostNotFound,
                 event.text.isEmpty() ? self().connectFailure()
                                      : self().connectFailure() + QStringLiteral(": ") + event.text);
        }
        else {
            self().handleOwnEvent(event);
        }
    }

    bool isExecuted() const { return m_State != State::Idle; }

    // The exit code of the failure reported, Success while there is none.
    int exitCode() const { return m_ExitCode; }

    Launcher* q;
    QString m_ComputerName;
    ComputerManager* m_ComputerManager = nullptr;
    ComputerSeeker* m_ComputerSeeker = nullptr;
    State m_State = State::Idle;
    int m_SeekTimeoutMs;
    int m_ExitCode = CliExitCode::Success;

protected:
    void fail(CliExitCode::Code exitCode, const QString& text)
    {
        m_State = State::Failed;
        m_ExitCode = exitCode;
        self().reportFailure(text);
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }

    void startSeeking(ComputerManager* manager)
    {
        m_State = Derived::kSeekingState;
        m_ComputerManager = manager;
        self().beforeSeeking();
        // Owned by the launcher; each of its signals comes at most once.
        m_ComputerSeeker = new ComputerSeeker(manager, m_ComputerName, q);
        QObject::connect(m_ComputerSeeker, &ComputerSeeker::computerFound, q,
                         &Launcher::onComputerFound);
        QObject::connect(m_ComputerSeeker, &ComputerSeeker::errorTimeout, q,
                         Derived::kSeekTimeoutSlot);
        // The private part lives as long as the launcher, the context.
        QObject::connect(m_ComputerSeeker, &ComputerSeeker::errorRefused, q,
                         [this](const QString& reason) {
                             Event event{Derived::kSeekTimeoutEvent};
                             event.text = reason;
                             handleEvent(event);
                         });
        m_ComputerSeeker->start(m_SeekTimeoutMs);
        self().seekingStarted();
    }
};

}  // namespace CliLaunch
