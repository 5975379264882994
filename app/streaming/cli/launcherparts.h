// What the command-line launchers share: the event record their slots hand
// to the private part, the host seeker started on the launcher's behalf,
// and what they read of a found host before they decide.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "streaming/cli/computerseeker.h"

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

// A seeker for target, owned by the launcher, reporting to two of its slots
// (each at most once), already started.
template <typename Launcher>
ComputerSeeker* startSeeker(ComputerManager* manager, const QString& target, Launcher* launcher,
                            void (Launcher::*onFound)(NvComputer*), void (Launcher::*onTimeout)(),
                            int timeoutMs)
{
    auto* seeker = new ComputerSeeker(manager, target, launcher);
    QObject::connect(seeker, &ComputerSeeker::computerFound, launcher, onFound);
    QObject::connect(seeker, &ComputerSeeker::errorTimeout, launcher, onTimeout);
    seeker->start(timeoutMs);
    return seeker;
}

struct HostSnapshot
{
    QString name;
    bool paired = false;
};

// Name and pairing of a found host, read together under its lock.
inline HostSnapshot snapshotOf(NvComputer* computer)
{
    QReadLocker locker(&computer->lock);
    return {computer->name, computer->pairState == NvComputer::PairStatus::Paired};
}

}  // namespace CliLaunch
